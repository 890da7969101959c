// The Options tab on desktops that hand out global keys themselves or offer none: the desktop's
// note below the rows, the keys it gave beside each row, and rows that cannot do anything off.
#include <gtest/gtest.h>

#include <QTest>
#include <map>

#include "app/application.h"
#include "app/main_window.h"
#include "support/fake_devices.h"
#include "support/fake_power.h"
#include "support/recording_settings.h"

namespace halvane {
namespace {

// A desktop that takes every combination (when it has a way at all) and answers later with
// the keys it chose.
class DesktopKeys final : public platform::HotkeyOperations {
  public:
    // Whether the desktop offers any way to take global keys; registration and available() follow
    // it.
    bool way = true;
    QString note = QStringLiteral("This desktop hands out global keys itself.");
    // Keys the desktop chose, by hotkey id; an id with no entry has no answer yet.
    std::map<int, QString> given;
    // Set by the program and called with an id whenever the keys given for that id change.
    std::function<void(int)> listener;

    // Presses never come through this desktop, so the handler is dropped.
    void setHandler(std::function<void(int)>) override {}
    // Ignores the modifiers and key. With a way, each id is held and the assignment yields true;
    // without one, nothing is held.
    bool registerHotkey(int id, unsigned, unsigned) override { return way && (held[id] = true); }
    // Giving a key back also forgets the desktop's answer and tells the listener, so the row's
    // notice can go.
    void unregisterHotkey(int id) override {
        held.erase(id);
        given.erase(id);
        if (listener) {
            listener(id);
        }
    }
    bool available() const override { return way; }
    // An empty string when the desktop has not answered for this id.
    QString assignedKeys(int id) const override {
        const auto it = given.find(id);
        return it == given.end() ? QString() : it->second;
    }
    void setAssignmentListener(std::function<void(int)> l) override { listener = std::move(l); }
    QString desktopNote() const override { return note; }
    void setWayListener(std::function<void()> l) override { wayListener = std::move(l); }
    // The desktop's way failed and the next one has none (its portal refused, nothing after it).
    void loseWay() {
        way = false;
        note = QStringLiteral("This desktop does not let programs take global keys.");
        wayListener();
    }
    std::function<void()> wayListener;
    // Stores the chosen keys before notifying, so the listener can read them through assignedKeys.
    void answer(int id, const QString& keys) {
        given[id] = keys;
        listener(id);
    }
    std::map<int, bool> held;
};

// Builds a whole Application on a platform whose hotkeys are a DesktopKeys; the platform owns that
// object and keys points into it.
struct Program {
    platform::Platform platform;
    DesktopKeys* keys;
    std::unique_ptr<Application> app;

    explicit Program(bool way) {
        platform.power = std::make_unique<testing::FakePower>();
        platform.messageBox = std::make_unique<testing::FakeMessageBox>();
        platform.hotkeys = std::make_unique<DesktopKeys>();
        keys = static_cast<DesktopKeys*>(platform.hotkeys.get());
        keys->way = way;
        // Set before the Application is built, so it reads this note at start.
        if (!way) {
            keys->note = QStringLiteral("This desktop does not let programs take global keys.");
        }
        app =
            std::make_unique<Application>(platform, std::make_unique<testing::RecordingSettings>());
        // Stops the timed Apply after start, so Apply runs only when clicked.
        app->mainWindow().controls().applyAfterStartTimer->stop();
        // Ticks row 0 and applies it.
        QTest::mouseClick(tab().hotkeyBoxes[0], Qt::LeftButton);  // nothing bound yet
        app->mainWindow().controls().applyButton->click();
    }
    // Hides every top-level window so none is left shown for the next test.
    ~Program() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
        }
    }
    OptionsTab& tab() { return *app->mainWindow().controls().optionsTab; }
};

TEST(DesktopKeysRows, TheDesktopsNoteAndTheKeysItGaveBesideEachRow) {
    Program program(true);
    OptionsTab& tab = program.tab();
    program.app->mainWindow().controls().applyButton->click();
    EXPECT_FALSE(tab.desktopNote->isHidden());
    EXPECT_EQ(tab.desktopNote->text(), program.keys->note) << "said once, after every Apply";
    EXPECT_TRUE(tab.hotkeyBoxes[0]->isEnabled());
    ASSERT_TRUE(tab.hotkeyBoxes[0]->isChecked());

    // Hotkey id 1 belongs to row 0, so row 0's notice shows the keys and row 1's stays hidden.
    program.keys->answer(1, QStringLiteral("Meta+P"));
    EXPECT_FALSE(tab.hotkeyNotices[0]->isHidden());
    EXPECT_EQ(tab.hotkeyNotices[0]->text(), QStringLiteral("Desktop keys: Meta+P"));
    EXPECT_TRUE(tab.hotkeyNotices[1]->isHidden());

    // Unticking unregisters id 1, which clears the given keys and calls the listener.
    tab.hotkeyBoxes[0]->click();  // unticked: given back, nothing beside the row
    EXPECT_TRUE(tab.hotkeyNotices[0]->isHidden());
    EXPECT_TRUE(tab.hotkeyNotices[0]->text().isEmpty());
}

TEST(DesktopKeysRows, AWayThatFailsLaterChangesTheNoteInPlaceAndTurnsTheRowsOff) {
    Program program(true);
    OptionsTab& tab = program.tab();
    program.keys->answer(1, QStringLiteral("Meta+P"));
    // Losing the way after an answer rewrites the note and disables every row.
    program.keys->loseWay();
    EXPECT_EQ(tab.desktopNote->text(),
              QStringLiteral("This desktop does not let programs take global keys."))
        << "the portal's line is gone";
    for (std::size_t row = 0; row < tab.hotkeyBoxes.size(); ++row) {
        EXPECT_FALSE(tab.hotkeyBoxes[row]->isEnabled()) << row;
    }
}

TEST(DesktopKeysRows, WithoutAnyWayTheRowsAreOffAndTheNoteSaysWhy) {
    Program program(false);
    OptionsTab& tab = program.tab();
    EXPECT_EQ(tab.desktopNote->text(),
              QStringLiteral("This desktop does not let programs take global keys."));
    EXPECT_FALSE(tab.desktopNote->isHidden());
    // Both the tick box and the key editor of every row are disabled.
    for (std::size_t row = 0; row < tab.hotkeyBoxes.size(); ++row) {
        EXPECT_FALSE(tab.hotkeyBoxes[row]->isEnabled()) << row;
        EXPECT_FALSE(tab.hotkeyEdits[row]->isEnabled()) << row;
    }
}

}  // namespace
}  // namespace halvane
