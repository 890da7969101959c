#include <gtest/gtest.h>

#include <QTest>

#include "app/application.h"
#include "app/main_window.h"
#include "support/fake_devices.h"
#include "support/fake_power.h"
#include "support/recording_settings.h"

namespace halvane {
namespace {

using testing::FakeCdDrives;
using testing::FakeHotkeys;
using testing::FakeMessageBox;
using testing::FakePower;

// Settings that tick the stored rows at loading and register the hotkeys on Apply, as the
// settings store does.
class StoredRows final : public testing::RecordingSettings {
  public:
    std::vector<int> tickedRows;
    std::vector<std::pair<int, HotkeyWord>> words;
    void loadAtStart(settings::Settings& s) override {
        s.trayOnly = true;  // the window stays hidden
        for (int row : tickedRows) {
            s.hotkeyEnabled[static_cast<std::size_t>(row)] = true;
        }
        for (const auto& [row, word] : words) {
            s.hotkeys[static_cast<std::size_t>(row)] = word;
        }
    }
};

struct Program {
    platform::Platform platform;
    FakePower* power;
    FakeHotkeys* keys;
    FakeCdDrives* drives;
    std::unique_ptr<Application> app;

    explicit Program(QStringList cdDrives, std::unique_ptr<StoredRows> stored = nullptr) {
        platform.power = std::make_unique<FakePower>();
        platform.messageBox = std::make_unique<FakeMessageBox>();
        platform.hotkeys = std::make_unique<FakeHotkeys>();
        platform.cdDrives = std::make_unique<FakeCdDrives>();
        power = static_cast<FakePower*>(platform.power.get());
        keys = static_cast<FakeHotkeys*>(platform.hotkeys.get());
        drives = static_cast<FakeCdDrives*>(platform.cdDrives.get());
        drives->drives = std::move(cdDrives);
        app = std::make_unique<Application>(
            platform, stored ? std::move(stored) : std::make_unique<StoredRows>());
        app->mainWindow().controls().applyAfterStartTimer->stop();
    }
    ~Program() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
        }
    }
    MainWindowControls& ui() { return app->mainWindow().controls(); }
    bool rowShown(int row) {
        const auto r = static_cast<std::size_t>(row);
        EXPECT_EQ(ui().optionsTab->hotkeyBoxes[r]->isHidden(),
                  ui().optionsTab->hotkeyEdits[r]->isHidden())
            << row;
        return !ui().optionsTab->hotkeyBoxes[r]->isHidden();
    }
};

TEST(HotkeyRows, DoorRowsFollowTheNumberOfCdDrives) {
    const std::tuple<QStringList, bool, bool> cases[] = {
        {{}, false, false},
        {{"/dev/sr0"}, true, false},
        {{"/dev/sr0", "/dev/sr1"}, true, true},
    };
    for (const auto& [cdDrives, open, close] : cases) {
        Program p(cdDrives);
        const auto what = cdDrives.size();
        EXPECT_EQ(p.rowShown(5), open) << what;
        EXPECT_EQ(p.rowShown(6), close) << what;
        for (int row = 0; row < 5; ++row) {
            EXPECT_TRUE(p.rowShown(row)) << row;
        }
        EXPECT_EQ(p.ui().optionsTab->openDriveList->count(), cdDrives.size());
        EXPECT_EQ(p.ui().optionsTab->closeDriveList->count(), cdDrives.size());
        EXPECT_TRUE(p.ui().optionsTab->openDriveList->isHidden());
        EXPECT_TRUE(p.ui().optionsTab->closeDriveList->isHidden());
        if (open) {
            EXPECT_EQ(p.ui().optionsTab->openDriveList->currentIndex(), 0) << what;
        }
        if (close) {
            EXPECT_EQ(p.ui().optionsTab->closeDriveList->currentIndex(), 1) << what;
        }
    }
}

TEST(HotkeyRows, OnlyStoredTickedRowsAreGrabbedAtStartEvenWhenHidden) {
    auto stored = std::make_unique<StoredRows>();
    stored->tickedRows = {0, 5};
    stored->words = {{5, 0x4000 | 'O'}};
    Program p({}, std::move(stored));
    EXPECT_FALSE(p.rowShown(5));  // no CD drive
    EXPECT_EQ(p.keys->calls, (QStringList{"register 1 6 0x50", "register 8 2 0x4f"}));
    EXPECT_TRUE(p.keys->press(2, 'O'));
    EXPECT_EQ(p.drives->doors, QStringList{"open"});
}

TEST(HotkeyRows, TickingAndUntickingTakesEffectAtOnce) {
    Program p({});
    EXPECT_TRUE(p.keys->calls.isEmpty());
    p.ui().optionsTab->hotkeyBoxes[1]->click();
    EXPECT_EQ(p.keys->calls, QStringList{"register 2 6 0x52"});
    EXPECT_TRUE(p.keys->press(6, 0x52));
    EXPECT_EQ(p.power->effects(), QStringList{"ExitWindowsEx(6,0)"});
    p.ui().optionsTab->hotkeyBoxes[1]->click();
    EXPECT_EQ(p.keys->calls.last(), QStringLiteral("unregister 2"));
    EXPECT_FALSE(p.keys->press(6, 0x52));
}

TEST(HotkeyRows, PressesUseTheLiveForceFlag) {
    auto stored = std::make_unique<StoredRows>();
    stored->tickedRows = {0};
    Program p({}, std::move(stored));
    p.ui().optionsTab->forceCloseBox->setChecked(false);
    EXPECT_TRUE(p.keys->press(6, 0x50));
    p.ui().optionsTab->forceCloseBox->setChecked(true);
    EXPECT_TRUE(p.keys->press(6, 0x50));
    EXPECT_EQ(p.power->effects(), (QStringList{"ExitWindowsEx(8,0)", "ExitWindowsEx(12,0)"}));
}

TEST(HotkeyRows, ANewCombinationReplacesTheOldOneAtApply) {
    auto stored = std::make_unique<StoredRows>();
    stored->tickedRows = {0};
    Program p({}, std::move(stored));
    HotkeyEdit* hk1 = p.ui().optionsTab->hotkeyEdits[0];
    QTest::keyClick(hk1, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(hk1->text(), QStringLiteral("Ctrl+Alt+K"));
    EXPECT_TRUE(p.keys->press(6, 0x50)) << "a key editor takes effect only at Apply";
    p.keys->calls.clear();
    p.ui().applyButton->click();
    EXPECT_EQ(p.keys->calls, (QStringList{"unregister 1", "register 1 3 0x4b"}));
    EXPECT_FALSE(p.keys->press(6, 0x50));
    EXPECT_TRUE(p.keys->press(3, 0x4B));
}

TEST(HotkeyRows, KeyEditorsFollowTheirRules) {
    Program p({});
    struct Case {
        int row;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
    };
    const Case cases[] = {
        // The log-off row takes a bare key.
        {2, Qt::Key_L, Qt::NoModifier, "L"},
        // The others keep the modifiers they hold for a bare key or Shift+key.
        {0, Qt::Key_K, Qt::NoModifier, "Ctrl+Shift+K"},
        {1, Qt::Key_F5, Qt::ShiftModifier, "Ctrl+Shift+F5"},
        {3, Qt::Key_7, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+Num 7"},
        {4, Qt::Key_Delete, Qt::NoModifier, "None"},
        // An empty row gets Alt.
        {5, Qt::Key_O, Qt::NoModifier, "Alt+O"},
        {6, Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    };
    for (const Case& c : cases) {
        HotkeyEdit* edit = p.ui().optionsTab->hotkeyEdits[static_cast<std::size_t>(c.row)];
        QTest::keyClick(edit, static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text)) << c.row;
        EXPECT_EQ(hotkeyText(edit->value()), QString::fromLatin1(c.text)) << c.row;
    }
}

TEST(HotkeyRows, AKeyEditorKeepsTheWindowsMenuShortcutsFromFiring) {
    Program p({});
    MainWindow& window = p.app->mainWindow();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    int references = 0;
    QObject::connect(p.ui().menuReference, &QAction::triggered, [&] { ++references; });
    p.ui().optionsTab->autorunBox->setFocus();
    QTest::keyClick(p.ui().optionsTab->autorunBox, Qt::Key_F1);
    ASSERT_EQ(references, 1) << "F1 is the window's shortcut for \"Reference\"";

    HotkeyEdit* edit = p.ui().optionsTab->hotkeyEdits[0];
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F1, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(edit->text(), QStringLiteral("Ctrl+F1"));
    EXPECT_EQ(references, 1);
}

}  // namespace
}  // namespace halvane
