// How long loading the settings takes from a large settings file: the registry file opened and
// the first value read, as at the program's start (every later query uses what was read).
//
//   settings_load_bench [ROUNDS]
//
// Prints `settings_load_ms` for a 10 MB file of many keys and `settings_load_one_key_ms` for
// 100 000 values in one key, medians of ROUNDS loads (default 9), in a temporary folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include "platform/linux/registry_file.h"
#include "settings/registry_values.h"

namespace {

using halvane::platform::RegistryFile;
using halvane::platform::RegistryRoot;

const QByteArray kHead = "Windows Registry Editor Version 5.00\n\n";

// The program's own options key, then keys of other values until the file holds `bytes`.
QByteArray manyKeys(qsizetype bytes) {
    QByteArray text = kHead +
                      "[HKEY_LOCAL_MACHINE\\Software\\Corvessa\\Halvane_Zuri\\options]\n"
                      "\"Hours\"=\"01:02:03\"\n\n";
    for (int key = 0; text.size() < bytes; ++key) {
        text += "[HKEY_LOCAL_MACHINE\\Software\\Other\\Key" + QByteArray::number(key) + "]\n";
        for (int value = 0; value < 8; ++value) {
            text += "\"Value" + QByteArray::number(value) + "\"=\"some text of a setting " +
                    QByteArray::number(key * 8 + value) + "\"\n";
        }
        text += "\"Data\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f\n\n";
    }
    return text;
}

QByteArray oneKey(int values) {
    QByteArray text = kHead + "[HKEY_LOCAL_MACHINE\\Software\\Corvessa\\Halvane_Zuri\\options]\n";
    for (int i = 0; i < values; ++i) {
        text += "\"value" + QByteArray::number(i) + "\"=\"" + QByteArray::number(i) + "\"\n";
    }
    return text + "\"Hours\"=\"01:02:03\"\n";
}

double medianLoadMs(const QString& path, int rounds) {
    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        RegistryFile registry(path);
        const auto hours = halvane::settings::readStringValue(registry, RegistryRoot::LocalMachine,
                                                              halvane::settings::OptionsKey,
                                                              QStringLiteral("Hours"));
        const auto end = std::chrono::steady_clock::now();
        if (hours != QStringLiteral("01:02:03")) {
            std::fputs("settings_load_bench: the value was not read back\n", stderr);
            std::exit(1);
        }
        samples.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    QTemporaryDir folder;
    const QString large = folder.filePath(QStringLiteral("large.reg"));
    const QString wide = folder.filePath(QStringLiteral("wide.reg"));
    if (!folder.isValid() || !writeFile(large, manyKeys(10 * 1024 * 1024)) ||
        !writeFile(wide, oneKey(100000))) {
        std::fputs("settings_load_bench: cannot write the files\n", stderr);
        return 1;
    }
    std::printf("settings_load_ms: %.1f ms\n", medianLoadMs(large, rounds));
    std::printf("settings_load_one_key_ms: %.1f ms\n", medianLoadMs(wide, rounds));
    return 0;
}
