// A later start of the program, as the running instance's windows see it; and the icon they
// all wear.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QSystemTrayIcon>

#include "app/app_icon.h"
#include "app/application.h"
#include "app/main_window.h"
#include "app/single_instance.h"
#include "app/tray_host.h"
#include "settings/settings_storage.h"
#include "support/fake_instance_channel.h"
#include "support/fake_power.h"

namespace halvane {
namespace {

// Settings that start the program in the tray and record every save.
class RecordingSettings final : public settings::SettingsStorage {
  public:
    explicit RecordingSettings(QStringList& calls) : calls_(calls) {}
    void loadAtStart(settings::Settings& s) override { s.trayOnly = true; }
    bool loadAfterDriveLists(settings::Settings&, int) override { return false; }
    void reload(settings::Settings&, int) override { calls_ << "reload"; }
    void save(const settings::Settings&, settings::SaveMoment moment) override {
        switch (moment) {
            case settings::SaveMoment::Apply:
                calls_ << "apply";
                break;
            case settings::SaveMoment::TimerStart:
                calls_ << "saveOnTimerStart";
                break;
            case settings::SaveMoment::WindowState:
                calls_ << "saveWindowState";
                break;
            case settings::SaveMoment::TimeLeftPlace:
                calls_ << "saveTimeLeftPlace";
                break;
        }
    }

  private:
    QStringList& calls_;
};

struct RunningInstance : ::testing::Test {
    platform::Platform platform = [] {
        platform::Platform p;
        p.power = std::make_unique<testing::FakePower>();
        p.messageBox = std::make_unique<testing::FakeMessageBox>();
        return p;
    }();
    QStringList saves;
    Application app{platform, std::make_unique<RecordingSettings>(saves)};
    MainWindow& main = app.mainWindow();
    testing::FakeInstanceChannel channel;
    testing::FakeLaunchFeedback feedback;
    SingleInstance instance{channel, feedback};

    void SetUp() override {
        ASSERT_EQ(instance.start(platform::ActivationRequest{}), SingleInstance::Start::Run);
        instance.setBringToFront([this] { app.bringMainWindowToFront(); });
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
        }
    }
};

TEST_F(RunningInstance, LaterStartShowsTheHiddenMainWindowActiveWithoutSaving) {
    main.hide();
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();

    channel.handler(platform::ActivationRequest{"later"});
    QApplication::processEvents();
    EXPECT_TRUE(main.isVisible());
    // The minimal platform (the window tests under Wine) has no window activation.
    if (QGuiApplication::platformName() != QLatin1String("minimal")) {
        EXPECT_EQ(QApplication::activeWindow(), &main);
    }
    EXPECT_TRUE(saves.isEmpty()) << saves.join(u',').toStdString();
    EXPECT_EQ(feedback.finished, QStringList{"later"});

    // Already in front: it stays so.
    channel.handler(platform::ActivationRequest{});
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(saves.isEmpty());
}

TEST_F(RunningInstance, WindowAndTrayWearTheIconAtEverySizeTheyAreDrawn) {
    const QList<QSize> sizes = appIcon().availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
    // Launchers take the installed icon at larger sizes; the window system is not handed them.
    for (const QSize& size : sizes) {
        EXPECT_LE(size.width(), 64) << size.width();
    }
    EXPECT_EQ(main.windowIcon().availableSizes(), sizes);
    EXPECT_EQ(app.trayHost().trayIcon()->icon().availableSizes(), sizes);
    // The picture inside the windows is the same drawing as the 64-pixel icon.
    EXPECT_EQ(
        QImage(QStringLiteral(":/halvane.png"))
            .convertToFormat(QImage::Format_ARGB32_Premultiplied),
        appIcon().pixmap(64, 64).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

}  // namespace
}  // namespace halvane
