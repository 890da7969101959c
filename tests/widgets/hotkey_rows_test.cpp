/*
 * Checks the Options tab's hotkey rows through a whole Application built on fake power, message
 * box, hotkeys and CD drives, with StoredRows supplying the rows ticked and words stored at start.
 * Program builds and owns that Application, stops the timed Apply so Apply runs only when clicked,
 * and counts requests to end the program. The tests cover which rows show for the number of CD
 * drives and which ticked rows register at start. They also check that ticking takes effect at
 * once while an edited combination waits for Apply or Cancel, which keys an editor refuses, the
 * notice beside each row, and how focus in an editor lets go of the held keys. In the fake's call
 * log a row's hotkey id is its row plus one; modifier 6 is Ctrl+Shift and 3 is Ctrl+Alt, as the
 * combinations typed and shown beside them bear out.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "app/application.h"
#include "app/hotkey_binding.h"
#include "app/main_window.h"
#include "app/tray_host.h"
#include "support/fake_devices.h"
#include "support/fake_power.h"
#include "support/recording_settings.h"
#include "widgets/hotkey_edit.h"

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
    // Rows ticked in the loaded settings.
    std::vector<int> tickedRows;
    // Stored words by row, written over the rows' defaults.
    std::vector<std::pair<int, HotkeyWord>> words;
    // Runs at loading: the window stays hidden, the listed rows are ticked and their words set,
    // and the loaded words are kept for Cancel.
    void loadAtStart(settings::Settings& s) override {
        s.trayOnly = true;  // the window stays hidden
        for (int row : tickedRows) {
            s.hotkeyEnabled[static_cast<std::size_t>(row)] = true;
        }
        for (const auto& [row, word] : words) {
            s.hotkeys[static_cast<std::size_t>(row)] = word;
        }
        kept_ = s.hotkeys;
    }
    // Apply keeps the words, Cancel brings back those kept.
    void save(const settings::Settings& s, settings::SaveMoment moment) override {
        testing::RecordingSettings::save(s, moment);
        kept_ = s.hotkeys;
    }
    // After the base reload, puts back the kept words, dropping edits made since the last Apply.
    void reload(settings::Settings& s, int drives) override {
        testing::RecordingSettings::reload(s, drives);
        s.hotkeys = kept_;
    }

  private:
    // Words as of the last load or save.
    decltype(settings::Settings::hotkeys) kept_{};
};

struct Program {
    platform::Platform platform;
    FakePower* power;
    FakeHotkeys* keys;
    FakeCdDrives* drives;
    std::unique_ptr<Application> app;

    // A FakeHotkeys passed in is owned by the platform from here on; the caller may keep its
    // pointer, e.g. to change taken, while the Program lives.
    explicit Program(QStringList cdDrives, std::unique_ptr<StoredRows> stored = nullptr,
                     FakeHotkeys* hotkeys = nullptr) {
        platform.power = std::make_unique<FakePower>();
        platform.messageBox = std::make_unique<FakeMessageBox>();
        platform.hotkeys.reset(hotkeys != nullptr ? hotkeys : new FakeHotkeys);
        platform.cdDrives = std::make_unique<FakeCdDrives>();
        power = static_cast<FakePower*>(platform.power.get());
        keys = static_cast<FakeHotkeys*>(platform.hotkeys.get());
        drives = static_cast<FakeCdDrives*>(platform.cdDrives.get());
        drives->drives = std::move(cdDrives);
        app = std::make_unique<Application>(
            platform, stored ? std::move(stored) : std::make_unique<StoredRows>());
        app->mainWindow().controls().applyAfterStartTimer->stop();
        // Ending the program only counts, so Esc can be checked without quitting.
        app->setEndProgram([this] { ++ended; });
    }
    int ended = 0;  // times the program was told to end
    ~Program() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
        }
    }
    MainWindowControls& ui() { return app->mainWindow().controls(); }
    // A row's box and editor must hide together; the row counts as shown when its box is.
    bool rowShown(int row) {
        const auto r = static_cast<std::size_t>(row);
        EXPECT_EQ(ui().optionsTab->hotkeyBoxes[r]->isHidden(),
                  ui().optionsTab->hotkeyEdits[r]->isHidden())
            << row;
        return !ui().optionsTab->hotkeyBoxes[r]->isHidden();
    }
};

// Row 5 needs one CD drive and row 6 needs two. Rows 0 to 4 always show, and both drive lists hold
// every drive but stay hidden.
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
        // With drives present, the open list starts on the first drive and the close list on the
        // second.
        if (open) {
            EXPECT_EQ(p.ui().optionsTab->openDriveList->currentIndex(), 0) << what;
        }
        if (close) {
            EXPECT_EQ(p.ui().optionsTab->closeDriveList->currentIndex(), 1) << what;
        }
    }
}

TEST(HotkeyRows, OnlyStoredTickedShownRowsAreGrabbedAtStart) {
    auto stored = std::make_unique<StoredRows>();
    // Row 5's stored tick and word must not register while the row is hidden.
    stored->tickedRows = {0, 5};
    stored->words = {{5, 0x4000 | 'O'}};
    Program p({}, std::move(stored));
    EXPECT_FALSE(p.rowShown(5));  // no CD drive: its stored tick takes nothing
    // Only row 0 registers: id 1 with Ctrl+Shift+P, key 0x50 being 'P'.
    EXPECT_EQ(p.keys->calls, (QStringList{"register 1 6 0x50"}));
    EXPECT_FALSE(p.keys->press(2, 'O'));
    // No door was moved.
    EXPECT_TRUE(p.drives->doors.isEmpty());
    // Apply registers nothing for the hidden row either.
    p.ui().applyButton->click();  // nor does Apply
    EXPECT_FALSE(p.keys->press(2, 'O'));
}

TEST(HotkeyRows, TickingAndUntickingTakesEffectAtOnce) {
    Program p({});
    // Nothing is ticked, so nothing is registered at start.
    EXPECT_TRUE(p.keys->calls.isEmpty());
    p.ui().optionsTab->hotkeyBoxes[1]->click();
    // Row 1 registers as id 2 on Ctrl+Shift+R, and its press reboots at once, forced, with the
    // force box as it starts.
    EXPECT_EQ(p.keys->calls, QStringList{"register 2 6 0x52"});
    EXPECT_TRUE(p.keys->press(6, 0x52));
    EXPECT_EQ(p.power->effects(), QStringList{"Reboot forced"});
    p.ui().optionsTab->hotkeyBoxes[1]->click();
    // Unticking unregisters id 2, and the same press then runs nothing.
    EXPECT_EQ(p.keys->calls.last(), QStringLiteral("unregister 2"));
    EXPECT_FALSE(p.keys->press(6, 0x52));
}

TEST(HotkeyRows, PressesUseTheLiveForceFlag) {
    auto stored = std::make_unique<StoredRows>();
    stored->tickedRows = {0};
    Program p({}, std::move(stored));
    // The press reads the force box at the moment it happens: an unforced power-off first, then a
    // forced one.
    p.ui().optionsTab->forceCloseBox->setChecked(false);
    EXPECT_TRUE(p.keys->press(6, 0x50));
    p.ui().optionsTab->forceCloseBox->setChecked(true);
    EXPECT_TRUE(p.keys->press(6, 0x50));
    EXPECT_EQ(p.power->effects(), (QStringList{"PowerOff", "PowerOff forced"}));
}

TEST(HotkeyRows, ANewCombinationReplacesTheOldOneAtApply) {
    auto stored = std::make_unique<StoredRows>();
    stored->tickedRows = {0};
    Program p({}, std::move(stored));
    HotkeyEdit* hk1 = p.ui().optionsTab->hotkeyEdits[0];
    // Typing changes only the editor; the held Ctrl+Shift+P still powers off until Apply.
    QTest::keyClick(hk1, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(hk1->text(), QStringLiteral("Ctrl+Alt+K"));
    EXPECT_TRUE(p.keys->press(6, 0x50)) << "a key editor takes effect only at Apply";
    p.keys->calls.clear();
    p.ui().applyButton->click();
    // Apply lets go of the old keys before taking Ctrl+Alt+K, key 0x4b being 'K'.
    EXPECT_EQ(p.keys->calls, (QStringList{"unregister 1", "register 1 3 0x4b"}));
    EXPECT_FALSE(p.keys->press(6, 0x50));
    EXPECT_TRUE(p.keys->press(3, 0x4B));
}

TEST(HotkeyRows, NoRowTakesAKeyWithoutCtrlAltOrSuper) {
    Program p({});
    struct Case {
        int row;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;  // what the editor holds afterwards
        bool refused;
    };
    // The cases run in order on one Program, so a row's later case starts from what an earlier one
    // left, and a refused key leaves the previous text. Shift alone does not count, and a keypad
    // key keeps its Num name, e.g. keypad End with Alt reads Alt+Num 1.
    const Case cases[] = {
        // Refused in every row, the log-off row too: the value stays and the row says why.
        {2, Qt::Key_Q, Qt::NoModifier, "Ctrl+Shift+L", true},
        {0, Qt::Key_K, Qt::NoModifier, "Ctrl+Shift+P", true},
        {1, Qt::Key_F5, Qt::ShiftModifier, "Ctrl+Shift+R", true},
        {5, Qt::Key_O, Qt::NoModifier, "None", true},
        // Taken as typed with Ctrl or Alt; keypad keys stay keypad keys, Num Lock on or off.
        {3, Qt::Key_7, Qt::ControlModifier | Qt::KeypadModifier, "Ctrl+Num 7", false},
        {1, Qt::Key_End, Qt::AltModifier | Qt::KeypadModifier, "Alt+Num 1", false},
        {2, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier, "Shift+Alt+Q", false},
        {6, Qt::Key_C, Qt::ControlModifier, "Ctrl+C", false},
        // Delete alone empties the row.
        {4, Qt::Key_Delete, Qt::NoModifier, "None", false},
    };
    // Each key goes into the row's editor. Its text and the text of its value must agree, and the
    // row's notice is the modifier hint for a refused key or "not applied" for a taken one.
    for (const Case& c : cases) {
        HotkeyEdit* edit = p.ui().optionsTab->hotkeyEdits[static_cast<std::size_t>(c.row)];
        QTest::keyClick(edit, static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text)) << c.row;
        EXPECT_EQ(hotkeyText(edit->value()), QString::fromLatin1(c.text)) << c.row;
        EXPECT_EQ(p.app->hotkeyBinding().rowNotice(c.row),
                  c.refused ? HotkeyEdit::needsModifierHint() : HotkeyBinding::notAppliedNotice())
            << c.row;
    }
    // The Super key counts as much as Ctrl or Alt.
    HotkeyEdit* logOff = p.ui().optionsTab->hotkeyEdits[2];
    // With Super, the value is kHotkeySuper joined to 'K', and the text uses superKeyName() for
    // the key.
    QTest::keyClick(logOff, Qt::Key_K, Qt::MetaModifier);
    EXPECT_EQ(logOff->text(), superKeyName() + QStringLiteral("+K"));
    EXPECT_EQ(logOff->value(), kHotkeySuper | 'K');
    EXPECT_EQ(p.app->hotkeyBinding().rowNotice(2), HotkeyBinding::notAppliedNotice());
}

TEST(HotkeyRows, AnEditedFieldSaysItIsNotAppliedUntilApplyOrCancel) {
    // CtrlAltK edits the power-off row, PlainQ is refused, and BackToLive retypes the live
    // Ctrl+Shift+P.
    enum class Step { CtrlAltK, PlainQ, BackToLive, Apply, Cancel };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        const char* text;    // what the power-off field shows at the end
        const char* notice;  // beside it ("hint": the one for a key without Ctrl, Alt or Super)
        bool newKeysLive;    // Ctrl+Alt+K runs the row's command
    };
    const Case cases[] = {
        {"a valid change", {Step::CtrlAltK}, "Ctrl+Alt+K", "Not applied yet", false},
        {"then Apply", {Step::CtrlAltK, Step::Apply}, "Ctrl+Alt+K", "", true},
        {"then Cancel", {Step::CtrlAltK, Step::Cancel}, "Ctrl+Shift+P", "", false},
        {"a refused key", {Step::PlainQ}, "Ctrl+Shift+P", "hint", false},
        {"a refused key, then a valid one",
         {Step::PlainQ, Step::CtrlAltK},
         "Ctrl+Alt+K",
         "Not applied yet",
         false},
        {"a change, then the live keys again",
         {Step::CtrlAltK, Step::BackToLive},
         "Ctrl+Shift+P",
         "",
         false},
        {"a refused key after Apply",
         {Step::CtrlAltK, Step::Apply, Step::PlainQ},
         "Ctrl+Alt+K",
         "hint",
         true},
    };
    // Each case starts a fresh Program with only row 0 ticked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stored = std::make_unique<StoredRows>();
        stored->tickedRows = {0};
        Program p({}, std::move(stored));
        HotkeyEdit* edit = p.ui().optionsTab->hotkeyEdits[0];
        QLabel* notice = p.ui().optionsTab->hotkeyNotices[0];
        // Width before any step, to check that a notice never widens the field.
        const int fieldWidth = edit->sizeHint().width();
        for (Step step : c.steps) {
            switch (step) {
                case Step::CtrlAltK:
                    QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
                    break;
                case Step::PlainQ:
                    QTest::keyClick(edit, Qt::Key_Q);
                    break;
                case Step::BackToLive:
                    QTest::keyClick(edit, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
                    break;
                case Step::Apply:
                    p.ui().applyButton->click();
                    break;
                case Step::Cancel:
                    p.ui().cancelButton->click();
                    break;
            }
        }
        // "hint" in a case stands for the modifier hint, whose text comes from HotkeyEdit.
        const QString expected = QLatin1String(c.notice) == QLatin1String("hint")
                                     ? HotkeyEdit::needsModifierHint()
                                     : QString::fromLatin1(c.notice);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(p.app->hotkeyBinding().rowNotice(0), expected);
        // One place beside the field says it; the field keeps its width.
        EXPECT_EQ(notice->text(), expected);
        EXPECT_EQ(notice->isHidden(), expected.isEmpty());
        EXPECT_EQ(edit->accessibleDescription(), expected);
        EXPECT_EQ(edit->sizeHint().width(), fieldWidth);
        // Ctrl+Alt+K works only after Apply, and then Ctrl+Shift+P stops; otherwise the old keys
        // stay live.
        EXPECT_EQ(p.keys->press(3, 'K'), c.newKeysLive);
        EXPECT_EQ(p.keys->press(6, 'P'), !c.newKeysLive);
    }
}

TEST(HotkeyRows, AStoredWordWithoutCtrlOrAltIsShownButNotTaken) {
    auto stored = std::make_unique<StoredRows>();
    stored->tickedRows = {2};
    // A word of plain 'Q' on the log-off row.
    stored->words = {{2, 'Q'}};
    Program p({}, std::move(stored));
    EXPECT_EQ(p.ui().optionsTab->hotkeyEdits[2]->text(), QStringLiteral("Q"));
    // A word with no modifier is not even tried, so no call reaches the fake.
    EXPECT_TRUE(p.keys->calls.isEmpty()) << p.keys->calls.join(' ').toStdString();
    EXPECT_EQ(p.app->hotkeyBinding().rowNotice(2), HotkeyEdit::needsModifierHint());
    // A proper combination and Apply take it, and the notice goes.
    QTest::keyClick(p.ui().optionsTab->hotkeyEdits[2], Qt::Key_Q,
                    Qt::ControlModifier | Qt::AltModifier);
    p.ui().applyButton->click();
    // Nothing was held, so Apply only registers: id 3, Ctrl+Alt, 0x51 being 'Q'.
    EXPECT_EQ(p.keys->calls, QStringList{"register 3 3 0x51"});
    EXPECT_EQ(p.app->hotkeyBinding().rowNotice(2), QString());
}

TEST(HotkeyRows, ARowThatCannotTakeItsKeysSaysWhyUntilATakeSucceeds) {
    auto stored = std::make_unique<StoredRows>();
    stored->tickedRows = {0, 2, 3};
    stored->words = {{3, 24656}};  // the suspend row on the power-off row's Ctrl+Shift+P
    auto* keys = new FakeHotkeys;
    // The fake refuses Ctrl+Shift+L, the log-off row's default, as held elsewhere.
    keys->taken = {{6, 'L'}};  // another program holds Ctrl+Shift+L
    Program p({}, std::move(stored), keys);
    HotkeyBinding& rows = p.app->hotkeyBinding();
    QStringList told;
    // Set after start, so only later changes are heard.
    rows.setRowNoticeListener([&told](int row, const QString& notice) {
        told << QStringLiteral("%1 %2").arg(row).arg(notice);
    });
    EXPECT_EQ(rows.rowNotice(0), QString());
    // Row 2's keys are taken elsewhere and row 3 repeats row 0's, so neither row is held.
    EXPECT_EQ(rows.rowNotice(2), QStringLiteral("In use by another program"));
    EXPECT_EQ(rows.rowNotice(3), QStringLiteral("Same keys as Power off"));
    EXPECT_FALSE(p.app->hotkeys().isHeld(2));
    EXPECT_FALSE(p.app->hotkeys().isHeld(3));

    // The other program lets go: the notice stays until a tick takes it.
    keys->taken.clear();
    // The notice leaves only when a registration succeeds.
    p.app->mainWindow().registerHotkeys();  // what Apply does last
    EXPECT_EQ(rows.rowNotice(2), QString());
    EXPECT_TRUE(p.app->hotkeys().isHeld(2));
    // An untick ends the row's notice; the suspend row still shares the keys.
    p.ui().optionsTab->hotkeyBoxes[3]->click();
    EXPECT_EQ(rows.rowNotice(3), QString());
    p.ui().optionsTab->hotkeyBoxes[0]->click();
    p.ui().optionsTab->hotkeyBoxes[3]->click();
    EXPECT_EQ(rows.rowNotice(3), QString());
    EXPECT_TRUE(p.app->hotkeys().isHeld(3));
    // The listener heard each change once.
    EXPECT_EQ(told, (QStringList{"2 ", "3 "}));
}

TEST(HotkeyRows, WithoutAKeyboardToTakeKeysFromNoOtherProgramIsBlamed) {
    auto stored = std::make_unique<StoredRows>();
    stored->tickedRows = {0};
    auto* keys = new FakeHotkeys;
    // With no keyboard to grab from, the failure is put down to the session, not to another
    // program.
    keys->keyboard = false;  // a session without X11
    Program p({}, std::move(stored), keys);
    EXPECT_EQ(p.app->hotkeyBinding().rowNotice(0), QStringLiteral("Hotkeys need an X11 session"));
}

TEST(HotkeyRows, WhileAnEditorHasTheFocusTheProgramsKeysMakeWay) {
    auto stored = std::make_unique<StoredRows>();
    stored->tickedRows = {0, 3};
    Program p({}, std::move(stored));
    MainWindow& window = p.app->mainWindow();
    window.show();
    window.activateWindow();
    // Focus changes need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto held = [&p] { return p.keys->held.size(); };
    ASSERT_EQ(held(), 2u);

    // Typing the suspend row's combination into the log-off editor runs nothing: it is the
    // editor's.
    p.ui().optionsTab->hotkeyEdits[2]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(held(), 0u);
    // Ctrl+Shift+S belongs to the suspend row, yet nothing runs while the editor has focus, and
    // the typed keys end up in the editor.
    EXPECT_FALSE(p.keys->press(6, 'S'));
    QTest::keyClick(p.ui().optionsTab->hotkeyEdits[2], Qt::Key_S,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(p.ui().optionsTab->hotkeyEdits[2]->text(), QStringLiteral("Ctrl+Shift+S"));
    // From one editor to the next, they stay away.
    p.ui().optionsTab->hotkeyEdits[3]->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(held(), 0u);
    // Back when no editor has the focus.
    p.ui().optionsTab->autorunBox->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(held(), 2u);
    EXPECT_TRUE(p.keys->press(6, 'S'));
    EXPECT_EQ(p.power->effects(), QStringList{"Suspend"});
}

TEST(HotkeyRows, EscInAnEditorCancelsTheEditAndEndsNothing) {
    Program p({});
    MainWindow& window = p.app->mainWindow();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    HotkeyEdit* edit = p.ui().optionsTab->hotkeyEdits[1];
    edit->setFocus();
    // Two taken combinations and a refused key, then Esc drops the whole edit.
    QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_Q);  // refused: a hint shows
    QTest::keyClick(edit, Qt::Key_Escape);
    // Back to the live Ctrl+Shift+R (word 24658), with no notice, and the program was not told to
    // end.
    EXPECT_EQ(edit->text(), QStringLiteral("Ctrl+Shift+R"));
    EXPECT_EQ(edit->value(), 24658);
    EXPECT_EQ(p.app->hotkeyBinding().rowNotice(1), QString());
    EXPECT_EQ(p.ended, 0);
    // Elsewhere in the window Esc is still "File" / "Exit".
    p.ui().optionsTab->autorunBox->setFocus();
    // Outside the editors, Esc ends the program once.
    QTest::keyClick(p.ui().optionsTab->autorunBox, Qt::Key_Escape);
    EXPECT_EQ(p.ended, 1);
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
    // F1 outside an editor triggers Reference once.
    QTest::keyClick(p.ui().optionsTab->autorunBox, Qt::Key_F1);
    ASSERT_EQ(references, 1) << "F1 is the window's shortcut for \"Reference\"";

    HotkeyEdit* edit = p.ui().optionsTab->hotkeyEdits[0];
    edit->setFocus();
    // In an editor, Ctrl+F1 is taken as keys and plain F1 is refused; neither reaches the menu.
    QTest::keyClick(edit, Qt::Key_F1, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_F1);
    EXPECT_EQ(edit->text(), QStringLiteral("Ctrl+F1"));
    EXPECT_EQ(references, 1);
}

}  // namespace
}  // namespace halvane
