// How long loading the settings takes from a large settings file: the registry file opened and
// the first value read, as at the program's start (every later query uses what was read).
//
//   settings_load_bench [ROUNDS]
//
// Prints `settings_load_ms` for a 10 MB file of many keys and `settings_load_one_key_ms` for
// 100 000 values in one key, medians of ROUNDS loads (default 9), in a temporary folder; then
// `settings_load_deep_ms` for one key nested 12 500, 25 000, 50 000 and 100 000 levels deep (a
// linear reader doubles its time with the depth, a quadratic one quadruples it), and
// `settings_load_bad_lines_ms` for the 10 MB file with a bad line in every key (each load copies
// the file aside and writes it again, as a start does once).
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

// A key `depth` levels below the options key's neighbour, holding one value.
QByteArray deepKey(int depth) {
    QByteArray text = kHead +
                      "[HKEY_LOCAL_MACHINE\\Software\\Corvessa\\Halvane_Zuri\\options]\n"
                      "\"Hours\"=\"01:02:03\"\n\n[HKEY_LOCAL_MACHINE\\Software\\Deep";
    for (int level = 0; level < depth; ++level) {
        text += "\\a";
    }
    return text + "]\n\"v\"=\"x\"\n";
}

bool writeFile(const QString& path, const QByteArray& bytes);

// `before` runs ahead of every load, untimed (to put a file back that a load replaced).
template <typename Before>
double medianLoadMs(const QString& path, int rounds, Before before) {
    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round) {
        before();
        const auto start = std::chrono::steady_clock::now();
        RegistryFile registry(path);
        const auto hours = halvane::settings::readStringValue(registry, RegistryRoot::LocalMachine,
                                                              halvane::settings::kOptionsKey,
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

double medianLoadMs(const QString& path, int rounds) {
    return medianLoadMs(path, rounds, [] {});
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
    for (int depth : {12500, 25000, 50000, 100000}) {
        const QString deep = folder.filePath(QStringLiteral("deep%1.reg").arg(depth));
        if (!writeFile(deep, deepKey(depth))) {
            return 1;
        }
        std::printf("settings_load_deep_ms (%d levels): %.1f ms\n", depth,
                    medianLoadMs(deep, rounds));
    }
    const QString damaged = folder.filePath(QStringLiteral("damaged.reg"));
    QByteArray badLines = manyKeys(10 * 1024 * 1024);
    badLines.replace("\"Data\"=hex:", "\"Data\"=hex:zz,");
    std::printf("settings_load_bad_lines_ms: %.1f ms\n",
                medianLoadMs(damaged, rounds, [&] { writeFile(damaged, badLines); }));
    return 0;
}
