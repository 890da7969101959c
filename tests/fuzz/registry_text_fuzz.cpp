// libFuzzer target for the settings file's parser: any bytes either parse (some lines may be left
// out, each counted with a reason) or are refused with a reason; whatever parses writes back to
// text that reads back, without leaving out a line, to the same keys and values. Read strictly,
// the same bytes parse exactly when no line was left out.
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "platform/linux/registry_text_format.h"

using halvane::platform::registry::formatRegistryText;
using halvane::platform::registry::ParseError;
using halvane::platform::registry::parseRegistryText;
using halvane::platform::registry::SkippedLines;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ParseError error;
    SkippedLines skipped;
    const auto keys = parseRegistryText(bytes, error, &skipped);
    if (!keys) {
        if (error.reason.isEmpty()) {
            std::abort();  // a refusal always says why
        }
        return 0;
    }
    if (skipped.count > 0 && skipped.first.reason.isEmpty()) {
        std::abort();  // a line left out always says why
    }
    ParseError strictError;
    if (parseRegistryText(bytes, strictError).has_value() != (skipped.count == 0)) {
        std::abort();
    }
    const QByteArray written = formatRegistryText(*keys);
    ParseError rereadError;
    SkippedLines rereadSkipped;
    const auto reread = parseRegistryText(written, rereadError, &rereadSkipped);
    if (!reread || rereadSkipped.count != 0 || formatRegistryText(*reread) != written) {
        std::abort();  // what was read did not survive being written
    }
    return 0;
}
