#include <gtest/gtest.h>

#include <QSet>

#include "actions/action_executor.h"
#include "app/tray_commands.h"
#include "engine/trigger_engine.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

using testing::FakeMessageBox;
using testing::FakePower;

// Records the icon operations and every peer call into one log, so that orders can be checked.
struct RecordingIcon : TrayIconOperations {
    QStringList& log;
    explicit RecordingIcon(QStringList& l) : log(l) {}
    void addIcon() override { log << "addIcon"; }
    void deleteIcon() override { log << "deleteIcon"; }
    void endProgram() override { log << "endProgram"; }
};

struct TrayCommandsFixture : ::testing::Test {
    QStringList log;
    RecordingIcon icon{log};
    TrayCommands commands{icon};
    FakePower power;
    FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    TriggerEngine engine{executor};
    bool mainVisible = false;

    void SetUp() override {
        TrayPeers peers;
        peers.performNow = [this](ActionKind kind) {
            log << QStringLiteral("perform %1").arg(statusName(kind));
            engine.performNow(kind);
        };
        auto record = [this](const char* name) {
            return [this, name] { log << QString::fromLatin1(name); };
        };
        peers.openReference = record("openReference");
        peers.showTipOfDay = record("showTipOfDay");
        peers.checkUpdates = record("checkUpdates");
        peers.sendEmail = record("sendEmail");
        peers.showAbout = record("showAbout");
        peers.stopTimers = record("stopTimers");
        peers.applySettings = record("applySettings");
        peers.mainWindowVisible = [this] { return mainVisible; };
        peers.showMainWindow = [this] {
            log << "showMainWindow";
            mainVisible = true;
        };
        commands.setPeers(peers);
    }
};

TEST_F(TrayCommandsFixture, ActionItemsRunAtOnceThroughTheEngine) {
    // The force flag as the options have it now, for the three that use it; suspend and
    // hibernate ignore it.
    struct Case {
        ActionKind action;
        bool forceChecked;
        const char* effect;
    };
    const Case cases[] = {
        {ActionKind::PowerOff, true, "PowerOff forced"},
        {ActionKind::PowerOff, false, "PowerOff"},
        {ActionKind::Reboot, true, "Reboot forced"},
        {ActionKind::Reboot, false, "Reboot"},
        {ActionKind::LogOff, true, "LogOff forced"},
        {ActionKind::LogOff, false, "LogOff"},
        {ActionKind::Suspend, true, "Suspend"},
        {ActionKind::Suspend, false, "Suspend"},
        {ActionKind::Hibernate, true, "Hibernate"},
        {ActionKind::Hibernate, false, "Hibernate"},
    };
    for (const Case& c : cases) {
        power.calls.clear();
        log.clear();
        engine.setOptions({true, c.forceChecked, false});
        commands.run(c.action);
        EXPECT_EQ(power.effects(), QStringList{QString::fromLatin1(c.effect)})
            << c.effect << " force " << c.forceChecked;
        ASSERT_EQ(log.size(), 1) << log.join(", ").toStdString();  // nothing else happens
        EXPECT_TRUE(log[0].startsWith(QLatin1String("perform"))) << log[0].toStdString();
    }
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(TrayCommandsFixture, OtherItemsReachTheirOwnPeerOnly) {
    const std::pair<TrayItem, const char*> cases[] = {
        {TrayItem::Reference, "openReference"},   {TrayItem::TipOfDay, "showTipOfDay"},
        {TrayItem::CheckUpdates, "checkUpdates"}, {TrayItem::SendEmail, "sendEmail"},
        {TrayItem::About, "showAbout"},           {TrayItem::StopTimer, "stopTimers"},
    };
    for (const auto& [item, peer] : cases) {
        log.clear();
        commands.run(item);
        EXPECT_EQ(log, QStringList{QString::fromLatin1(peer)});
    }
    EXPECT_TRUE(power.calls.isEmpty());
}

TEST_F(TrayCommandsFixture, ExitAppliesThenRemovesTheIconThenEnds) {
    commands.run(TrayItem::Exit);
    EXPECT_EQ(log, (QStringList{"applySettings", "deleteIcon", "endProgram"}));
    log.clear();
    commands.closeHost();  // the main window's real close: nothing is applied
    EXPECT_EQ(log, (QStringList{"deleteIcon", "endProgram"}));
}

// While something is planned, Exit asks first: "Keep running" changes nothing (nothing applied,
// the icon kept); "Quit" goes on as Exit does. A second Exit while the question is on the
// screen (the tray's while Esc asked) asks nothing more and ends nothing.
TEST_F(TrayCommandsFixture, ExitAsksFirstAndKeepRunningChangesNothing) {
    struct Case {
        bool quit;
        QStringList log;
    };
    const Case cases[] = {
        {false, {"confirmExit"}},
        {true, {"confirmExit", "applySettings", "deleteIcon", "endProgram"}},
    };
    for (const Case& c : cases) {
        log.clear();
        TrayPeers peers = commands.peers();
        peers.confirmExit = [this, quit = c.quit] {
            log << "confirmExit";
            commands.run(TrayItem::Exit);  // asked again while the question is open
            return quit;
        };
        commands.setPeers(peers);
        commands.run(TrayItem::Exit);
        EXPECT_EQ(log, c.log) << "quit " << c.quit;
    }
    // The real close never asks.
    log.clear();
    commands.closeHost();
    EXPECT_EQ(log, (QStringList{"deleteIcon", "endProgram"}));
}

TEST_F(TrayCommandsFixture, ClicksOnTheIcon) {
    struct Case {
        TrayClick click;
        bool visibleBefore;
        QStringList log;
    };
    const Case cases[] = {
        {TrayClick::Left, false, {"showMainWindow", "addIcon"}},
        {TrayClick::DoubleLeft, false, {"showMainWindow", "addIcon"}},
        // Visible already: it stays as it is and the icon is only re-added.
        {TrayClick::Left, true, {"addIcon"}},
        {TrayClick::DoubleLeft, true, {"addIcon"}},
        // The right click's menu is the icon's own business; other buttons are ignored.
        {TrayClick::Right, false, {}},
        {TrayClick::Other, false, {}},
    };
    for (const Case& c : cases) {
        log.clear();
        mainVisible = c.visibleBefore;
        commands.iconClicked(c.click);
        EXPECT_EQ(log, c.log) << static_cast<int>(c.click) << " visible " << c.visibleBefore;
    }
}

TEST_F(TrayCommandsFixture, KeepingTheIconReAddsIt) {
    commands.keepIcon();
    commands.keepIcon();
    EXPECT_EQ(log, (QStringList{"addIcon", "addIcon"}));
}

TEST(TrayCommands, UnsetPeersDoNothing) {
    QStringList log;
    RecordingIcon icon{log};
    TrayCommands commands{icon};
    for (const TrayMenuRow& row : trayMenuRows()) {
        if (row.item && *row.item != TrayItem::Exit) {
            commands.run(*row.item);
        }
        if (row.action) {
            commands.run(*row.action);
        }
    }
    commands.iconClicked(TrayClick::Left);  // no main window known: treated as hidden
    EXPECT_EQ(log, QStringList{"addIcon"});
}

// Each item has a mnemonic of its own: a letter of its caption, marked once, no two alike.
TEST(TrayMenuRows, EveryItemHasAMnemonicOfItsOwn) {
    QSet<QChar> keys;
    for (const TrayMenuRow& row : trayMenuRows()) {
        if (!row.item && !row.action) {
            continue;
        }
        const QString caption = QString::fromLatin1(row.caption);
        const QString text = withMnemonic(caption, QLatin1Char(row.key));
        EXPECT_EQ(text.count(u'&'), 1) << row.caption;
        EXPECT_EQ(QString(text).remove(u'&'), caption) << row.caption;
        EXPECT_FALSE(keys.contains(QChar(row.key).toLower())) << row.caption;
        keys.insert(QChar(row.key).toLower());
    }
    EXPECT_EQ(withMnemonic(QStringLiteral("Exit"), u'x'), QStringLiteral("E&xit"));
    EXPECT_EQ(withMnemonic(QStringLiteral("Exit"), u'q'), QStringLiteral("Exit"));
}

TEST(TrayMenuRows, CaptionsAndSeparatorsTopToBottom) {
    QStringList captions;
    for (const TrayMenuRow& row : trayMenuRows()) {
        captions << QString::fromLatin1(row.caption);
        EXPECT_EQ(row.item.has_value() || row.action.has_value(),
                  captions.last() != QLatin1String("-"));
        EXPECT_FALSE(row.item && row.action) << row.caption;
    }
    EXPECT_EQ(captions,
              (QStringList{"Power off", "Reboot", "Log off", "Suspend", "Hibernate", "-",
                           "Reference", "Tip of Day", "Check updates", "Send email to support",
                           "About...", "-", "Stop timer", "-", "Exit"}));
}

}  // namespace
}  // namespace halvane
