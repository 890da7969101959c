// What one Apply costs when it changes every stored value: the real main window (offscreen) and
// settings store over the real registry file and autostart entry, every control switched between
// two complete sets of values before each Apply. The same program, looping, stands in for the
// program being killed in the middle of an Apply (tests/platform).
//
//   apply_bench [ROUNDS]
//       prints `apply_ms: <median> ms` over ROUNDS Applies (default 40) in a temporary folder
//   apply_bench --loop CONFIG_FOLDER
//       applies without end into CONFIG_FOLDER/halvane/registry.reg (the autostart entry into
//       CONFIG_FOLDER/autostart) and prints the number of every finished Apply on a line
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTime>

#include "actions/action_executor.h"
#include "app/main_window.h"
#include "platform/linux/desktop_autorun.h"
#include "platform/linux/registry_file.h"
#include "platform/message_box.h"
#include "platform/power_operations.h"
#include "settings/settings_store.h"

namespace {

using namespace halvane;

// Nothing here runs an action; the executor only needs something to hold.
class NoPower final : public platform::PowerOperations {
  public:
    platform::PowerVerdict verdict(platform::PowerRequest) override {
        return {platform::PowerRefusal::NotSupported, {}};
    }
    void perform(platform::PowerRequest, bool) override {}
};

class NoMessages final : public platform::MessageBoxOperations {
  public:
    void show(const QString&, const QString&, platform::MessageKind) override {}
    bool ask(const QString&, const QString&, const QString&, const QString&) override {
        return false;
    }
};

// Every stored control set to one of two complete sets of values: from one set to the other,
// every value an Apply writes changes.
void setEveryControl(MainWindow& window, int variant) {
    MainWindowControls& ui = window.controls();
    const bool on = variant % 2 == 1;
    const auto pick = [on](auto& buttons) { buttons[on ? 0 : 1]->setChecked(true); };
    for (QComboBox* drives : {ui.optionsTab->openDriveList, ui.optionsTab->closeDriveList}) {
        if (drives->count() < 2) {
            drives->clear();
            drives->addItems({QStringLiteral("/dev/sr0"), QStringLiteral("/dev/sr1")});
        }
        drives->setCurrentIndex(on ? 1 : 0);
    }
    window.setHelpExpanded(on);
    window.setQuickStartExpanded(on);
    ui.countdownTab->duration->setTime(on ? QTime(1, 2, 3) : QTime(4, 5, 6));
    pick(ui.countdownTab->actions);
    ui.countdownTab->start->setChecked(on);
    ui.countdownTab->stop->setChecked(!on);
    ui.dateTimerTab->date->setDate(QDate(2030, 1, on ? 1 : 2));
    pick(ui.dateTimerTab->actions);
    for (QCheckBox* box :
         {ui.optionsTab->autorunBox, ui.optionsTab->trayOnlyBox, ui.optionsTab->timeLeftBox,
          ui.optionsTab->forceCloseBox, ui.optionsTab->warningBox}) {
        box->setChecked(on);
    }
    for (std::size_t i = 0; i < ui.optionsTab->hotkeyBoxes.size(); ++i) {
        ui.optionsTab->hotkeyBoxes[i]->setChecked(on);
        const auto key = static_cast<HotkeyWord>('A' + i);
        ui.optionsTab->hotkeyEdits[i]->setValue(
            static_cast<HotkeyWord>((on ? kHotkeyCtrl : kHotkeyAlt) | key));
    }
    ui.tabs->setCurrentIndex(on ? 1 : 2);
}

struct Program {
    NoPower power;
    NoMessages messages;
    ActionExecutor executor{power, messages};
    TriggerEngine engine{executor};
    platform::RegistryFile registry;
    platform::DesktopAutorun autorun;
    settings::SettingsStore store;
    MainWindow window;

    explicit Program(const QString& configFolder)
        : registry(configFolder + QStringLiteral("/halvane/registry.reg")),
          autorun(configFolder + QStringLiteral("/autostart")),
          store(registry, autorun, QCoreApplication::applicationFilePath()),
          window(engine, &store, nullptr) {
        window.controls().applyAfterStartTimer->stop();  // Applies come from here only
        window.controls().statusTimer->stop();
    }
};

double medianOf(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

int measure(int rounds) {
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fputs("apply_bench: cannot make a temporary folder\n", stderr);
        return 1;
    }
    Program program(folder.path());
    std::vector<double> samples;
    for (int round = 0; round <= rounds; ++round) {
        setEveryControl(program.window, round);
        const auto start = std::chrono::steady_clock::now();
        program.window.onApplyClicked();
        const auto end = std::chrono::steady_clock::now();
        if (round > 0) {  // the first creates the file and the keys
            samples.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    std::printf("apply_ms: %.2f ms\n", medianOf(samples));
    return 0;
}

[[noreturn]] void loop(const QString& configFolder) {
    Program program(configFolder);
    for (long round = 1;; ++round) {
        setEveryControl(program.window, static_cast<int>(round));
        program.window.onApplyClicked();
        std::printf("%ld\n", round);
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--loop") == 0) {
        loop(QString::fromLocal8Bit(argv[2]));
    }
    if (argc > 2) {
        std::fputs("usage: apply_bench [ROUNDS] | apply_bench --loop CONFIG_FOLDER\n", stderr);
        return 2;
    }
    return measure(argc > 1 ? std::max(1, std::atoi(argv[1])) : 40);
}
