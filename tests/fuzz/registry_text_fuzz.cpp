// libFuzzer target for the settings file's parser: any bytes either parse or are refused with a
// reason, and whatever parses writes back to text that reads back to the same keys and values.
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "platform/linux/registry_text_format.h"

using halvane::platform::registry::formatRegistryText;
using halvane::platform::registry::ParseError;
using halvane::platform::registry::parseRegistryText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ParseError error;
    const auto keys = parseRegistryText(bytes, error);
    if (!keys) {
        if (error.reason.isEmpty()) {
            std::abort();  // a refusal always says why
        }
        return 0;
    }
    const QByteArray written = formatRegistryText(*keys);
    ParseError rereadError;
    const auto reread = parseRegistryText(written, rereadError);
    if (!reread || formatRegistryText(*reread) != written) {
        std::abort();  // what was read did not survive being written
    }
    return 0;
}
