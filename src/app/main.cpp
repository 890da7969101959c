#include <QApplication>

#include <cstdio>

#include "app/app_icon.h"
#include "app/application.h"
#include "app/single_instance.h"
#include "app/toolkit_defaults.h"
#include "platform/platform.h"
#include "schedulers/cpu_usage_sampler.h"
#include "settings/settings_store.h"

int main(int argc, char** argv) {
    // The toolkit takes the launch-feedback id out of the environment while it starts.
    const halvane::platform::ActivationRequest thisStart{qgetenv("DESKTOP_STARTUP_ID")};
    halvane::ToolkitDefaults toolkitDefaults;
    QApplication app(argc, argv);
    toolkitDefaults.forgetForChildren();
    QApplication::setApplicationName(QStringLiteral("Halvane"));
    QApplication::setApplicationVersion(QStringLiteral(HALVANE_VERSION));
    QApplication::setWindowIcon(halvane::appIcon());
    // Lets the desktop match the windows with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.halvane.Halvane"));
    // Hidden windows and a closed main window must not end the program: only the tray host does.
    QApplication::setQuitOnLastWindowClosed(false);

    // Settled before anything reads or writes the settings: a second start only brings the
    // running instance to the front.
    auto channel = halvane::platform::createInstanceChannel();
    auto feedback = halvane::platform::createLaunchFeedback();
    halvane::SingleInstance instance(*channel, *feedback);
    switch (instance.start(thisStart)) {
        case halvane::SingleInstance::Start::AlreadyRunning:
            return 0;
        case halvane::SingleInstance::Start::NotAnswering:
            std::fputs("Halvane is already running but does not answer.\n", stderr);
            return 1;
        case halvane::SingleInstance::Start::Run:
            break;
    }

    auto platform = halvane::platform::createPlatform();
    auto settings = std::make_unique<halvane::settings::SettingsStore>(
        *platform->registry, *platform->autorun, QCoreApplication::applicationFilePath());
    std::unique_ptr<halvane::Application> program;
    try {
        program = std::make_unique<halvane::Application>(*platform, std::move(settings));
    } catch (const halvane::CpuSamplerError& error) {
        // The CPU usage sampler could not start: the program does not either.
        platform->messageBox->show(QString::fromLatin1(error.what()), QStringLiteral("Halvane"));
        return 1;
    }
    instance.setBringToFront([&program] { program->bringMainWindowToFront(); });
    instance.launchDone();
    return QApplication::exec();
}
