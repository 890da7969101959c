// A request from outside to close the program (a signal, the session's end), whenever it comes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "app/application.h"
#include "app/tray_host.h"
#include "platform/close_requests.h"
#include "settings/settings_storage.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

// Hands the request over at once when `pending` (a signal that came before it was watched for,
// or while a start-up box ran its own loop), else when `ask` is called.
class FakeCloseRequests final : public platform::CloseRequests {
  public:
    explicit FakeCloseRequests(bool pending) : pending_(pending) {}
    void watch(std::function<void()> onCloseRequest) override {
        windowsWhenWatched = QApplication::topLevelWidgets().size();
        onClose_ = std::move(onCloseRequest);
        if (pending_) {
            onClose_();
        }
    }
    void ask() { onClose_(); }
    qsizetype windowsWhenWatched = -1;

  private:
    bool pending_;
    std::function<void()> onClose_;
};

class TrayOnlySettings final : public settings::SettingsStorage {
  public:
    explicit TrayOnlySettings(QStringList& saves) : saves_(saves) {}
    void loadAtStart(settings::Settings& s) override { s.trayOnly = true; }
    bool loadAfterDriveLists(settings::Settings&, int) override { return false; }
    void reload(settings::Settings&, int) override {}
    void save(const settings::Settings&, settings::SaveMoment moment) override {
        if (moment == settings::SaveMoment::WindowState) {
            saves_ << "window state";
        }
    }

  private:
    QStringList& saves_;
};

// Requests are watched for before any window is made (a signal before that would end the
// program at once, saving nothing). Early or late, a request ends the program for real with the
// window's state saved; an early one is carried out once every part is in place, by the event
// loop.
TEST(CloseRequest, EndsTheProgramWhetherItCameDuringTheStartOrLater) {
    for (const bool early : {true, false}) {
        SCOPED_TRACE(early ? "during the start" : "later");
        platform::Platform platform;
        platform.power = std::make_unique<testing::FakePower>();
        platform.messageBox = std::make_unique<testing::FakeMessageBox>();
        auto requests = std::make_unique<FakeCloseRequests>(early);
        FakeCloseRequests& closeRequests = *requests;
        platform.closeRequests = std::move(requests);
        QStringList saves;
        const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
        Application app{platform, std::make_unique<TrayOnlySettings>(saves)};
        EXPECT_EQ(closeRequests.windowsWhenWatched, windowsBefore);
        int ended = 0;
        app.setEndProgram([&ended] { ++ended; });
        EXPECT_TRUE(saves.isEmpty()) << "closed before every part was in place";
        if (!early) {
            closeRequests.ask();
        }
        QApplication::processEvents();
        EXPECT_TRUE(app.ending());
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(saves, QStringList{"window state"});
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
        }
    }
}

}  // namespace
}  // namespace halvane
