// Writes registry values in a loop through RegistryFile, for the crash and concurrency tests.
//
//   registry_writer FILE PREFIX FIRST COUNT [PAD_BYTES]
//
// For each i from FIRST to FIRST+COUNT-1: when PAD_BYTES > 0, sets the binary value
// "pad-PREFIX" to PAD_BYTES bytes that all equal i % 256; then sets the string value
// "PREFIX-i" to the decimal text of i and prints "i" on a line of its own. A printed number
// means the value is in the file. Exits with 1 when a write fails.
#include <cstdio>
#include <cstdlib>

#include <QByteArray>
#include <QString>

#include "platform/linux/registry_file.h"

using halvane::platform::RegistryFile;
using halvane::platform::RegistryRoot;
using halvane::platform::RegistryType;

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fputs("usage: registry_writer FILE PREFIX FIRST COUNT [PAD_BYTES]\n", stderr);
        return 2;
    }
    RegistryFile registry(QString::fromLocal8Bit(argv[1]));
    const QString prefix = QString::fromLocal8Bit(argv[2]);
    const long first = std::strtol(argv[3], nullptr, 10);
    const long count = std::strtol(argv[4], nullptr, 10);
    const long padBytes = argc > 5 ? std::strtol(argv[5], nullptr, 10) : 0;

    for (long i = first; i < first + count; ++i) {
        const auto key =
            registry.createKey(RegistryRoot::LocalMachine, QStringLiteral("Software\\Writers"),
                               halvane::platform::kKeyAllAccess);
        bool ok = key != 0;
        if (ok && padBytes > 0) {
            ok = registry.setValue(key, QStringLiteral("pad-") + prefix, RegistryType::Binary,
                                   QByteArray(padBytes, static_cast<char>(i % 256)));
        }
        if (ok) {
            QByteArray text = QByteArray::number(static_cast<qlonglong>(i));
            text.append('\0');
            ok = registry.setValue(key, prefix + u'-' + QString::number(i), RegistryType::String,
                                   text);
        }
        registry.closeKey(key);
        if (!ok) {
            std::fprintf(stderr, "write %ld failed\n", i);
            return 1;
        }
        std::printf("%ld\n", i);
        std::fflush(stdout);
    }
    return 0;
}
