#include <QApplication>
#include <QIcon>

#include "app/application.h"
#include "platform/platform.h"
#include "schedulers/cpu_usage_sampler.h"
#include "settings/settings_store.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Halvane"));
    QApplication::setApplicationVersion(QStringLiteral(HALVANE_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/halvane.png")));
    // Hidden windows and a closed main window must not end the program: only the tray host does.
    QApplication::setQuitOnLastWindowClosed(false);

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
    return QApplication::exec();
}
