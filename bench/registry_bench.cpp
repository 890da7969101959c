// How long the registry file takes for what the settings store does: about 60 string writes
// per Apply (first with every value new or changed, then with nothing changed) and about 60
// reads at start-up, with and without syncing every write to disk.
//
//   registry_bench [FOLDER] [ROUNDS]
//
// FOLDER (default: the system's temporary folder) should be on the disk the settings live on;
// a tmpfs makes syncing free.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/linux/registry_file.h"
#include "settings/registry_values.h"

using halvane::platform::RegistryFile;
using halvane::platform::RegistryRoot;
using Clock = std::chrono::steady_clock;

namespace {

// The number of writes per Apply and of reads per Load, and the figure the header line prints.
constexpr int kValuesPerApply = 60;

// Names and texts shaped like the settings: most in the options key, a few in the product key.
struct Setting {
    QString key;
    QString name;
};

std::vector<Setting> settingsLayout() {
    std::vector<Setting> layout;
    const QString options = halvane::settings::kOptionsKey;
    const QString product = halvane::settings::kProductKey;
    // Gives Hk1..Hk7, CB1..CB7 and RBC1..RBC7, the last being the countdown tab's stored names in
    // kActionTable.
    for (int i = 1; i <= 7; ++i) {
        layout.push_back({options, QStringLiteral("Hk%1").arg(i)});
        layout.push_back({options, QStringLiteral("CB%1").arg(i)});
        layout.push_back({options, QStringLiteral("RBC%1").arg(i)});
    }
    // RadioButton1..RadioButton5 match the date tab's stored names.
    for (int i = 1; i <= 5; ++i) {
        layout.push_back({options, QStringLiteral("RadioButton%1").arg(i)});
        layout.push_back({options, QStringLiteral("CheckBox%1").arg(i)});
    }
    for (const char* name : {"minutes", "Proc", "page", "Hours", "d1", "d2", "cd1", "cd2", "start",
                             "stop", "Date", "sound", "spare1", "spare2", "spare3", "spare4"}) {
        layout.push_back({options, QString::fromLatin1(name)});
    }
    for (const char* name : {"p1", "p2", "H", "W", "fistrun", "p1again", "p2again"}) {
        layout.push_back({product, QString::fromLatin1(name)});
    }
    // Makes both the write loop and the read loop run exactly kValuesPerApply times, whatever the
    // lists above add up to.
    layout.resize(kValuesPerApply);
    return layout;
}

double milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Figures {
    double median = 0;
    double worst = 0;
};

// The middle element after sorting: for 20 rounds, index 10, the upper of the two middle values.
// The sample list is never empty because rounds is at least 1.
Figures summarize(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return {samples[samples.size() / 2], samples.back()};
}

// Each timed call gets its round number, so a Work can write different values on each round.
template <typename Work>
Figures measure(int rounds, Work work) {
    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round) {
        const auto start = Clock::now();
        work(round);
        samples.push_back(milliseconds(Clock::now() - start));
    }
    return summarize(samples);
}

void print(const char* what, const Figures& figures) {
    std::printf("  %-44s median %8.2f ms   worst %8.2f ms\n", what, figures.median, figures.worst);
}

}  // namespace

int main(int argc, char** argv) {
    const QString base = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::tempPath();
    // Clamped to at least 1; a non-numeric argument makes atoi return 0, which becomes one round.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    const auto layout = settingsLayout();

    std::printf("registry file: %d values per Apply, %d rounds, folder %s\n", kValuesPerApply,
                rounds, qPrintable(base));
    // Each mode gets its own new folder, so the second pass also starts with no file rather than
    // reusing the first pass's.
    for (const auto durability :
         {RegistryFile::Durability::Rename, RegistryFile::Durability::Sync}) {
        // QTemporaryDir fills in the Xs and removes the folder when dir goes out of scope, at the
        // end of each pass.
        QTemporaryDir dir(base + QStringLiteral("/registry-bench-XXXXXX"));
        if (!dir.isValid()) {
            std::fprintf(stderr, "cannot make a folder in %s\n", qPrintable(base));
            return 1;
        }
        RegistryFile registry(dir.filePath(QStringLiteral("halvane/registry.reg")), durability);
        std::printf("%s\n", durability == RegistryFile::Durability::Rename
                                ? "write + rename"
                                : "write + fdatasync + rename + fsync of the folder");

        // Round r writes r*1000+24656 into every value: round 0 writes 24656 and round 1 writes
        // 25656, so each round changes every value the previous one wrote.
        const auto apply = [&](int round) {
            for (const Setting& setting : layout) {
                halvane::settings::writeStringValue(registry, RegistryRoot::LocalMachine,
                                                    setting.key, setting.name,
                                                    QString::number(round * 1000 + 24656));
            }
        };
        print("Apply, every value changed", measure(rounds, apply));
        // Repeats the last round's values, which the timed run above has just written: with 20
        // rounds every write stores 43656 again.
        print("Apply, nothing changed", measure(rounds, [&](int) { apply(rounds - 1); }));
        // Runs after the writes, so every name it reads has been written.
        print("Load, 60 reads", measure(rounds, [&](int) {
                  for (const Setting& setting : layout) {
                      halvane::settings::readStringValue(registry, RegistryRoot::LocalMachine,
                                                         setting.key, setting.name);
                  }
              }));
    }
    return 0;
}
