#include <QApplication>
#include <QLocale>
#include <QStringDecoder>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

#include "app/app_icon.h"
#include "app/application.h"
#include "app/command_line.h"
#include "app/command_line_client.h"
#include "app/display_guard.h"
#include "app/scripting.h"
#include "app/single_instance.h"
#include "app/toolkit_defaults.h"
#include "app/tray_host.h"
#include "app/ui_language.h"
#include "dialogs/open_target.h"
#include "platform/platform.h"
#include "settings/settings_store.h"

namespace {

// The arguments as given: a byte order mark in front of one is kept (the usual decoding drops
// it), so that "\ufeffpoweroff" is not taken for an action name.
QStringList programArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        QStringDecoder decoder(QStringDecoder::System, QStringDecoder::Flag::ConvertInitialBom);
        arguments << decoder.decode(QByteArrayView(argv[i]));
    }
    return arguments;
}

}  // namespace

int main(int argc, char** argv) {
    halvane::platform::connectStandardStreams();
    // The toolkit takes the launch-feedback id out of the environment while it starts.
    const halvane::platform::ActivationRequest thisStart{qgetenv("DESKTOP_STARTUP_ID")};
    QTextStream out(stdout);
    QTextStream err(stderr);

    // The command line is read and answered in the user's language, without a display: a core
    // application holds the translation until the window toolkit starts, which happens only when
    // this process becomes the running instance. A request goes to the running instance first.
    std::optional<QCoreApplication> core(std::in_place, argc, argv);
    halvane::UiLanguage language(QLocale::system(), halvane::UiLanguage::programPlaces());
    language.install();
    const halvane::CommandLine command =
        halvane::parseCommandLine(programArguments(argc, argv), QDateTime::currentDateTime());
    std::optional<halvane::platform::ScriptRequest> armed;
    switch (command.mode) {
        case halvane::CommandLine::Mode::Run:
            break;
        case halvane::CommandLine::Mode::Help:
        case halvane::CommandLine::Mode::Version:
            out << command.text;
            return halvane::kExitDone;
        case halvane::CommandLine::Mode::Invalid:
            err << "halvane: " << command.text << '\n'
                << QCoreApplication::translate("CommandLine",
                                               "Try 'halvane --help' for more information.")
                << '\n';
            return halvane::kExitBadArguments;
        case halvane::CommandLine::Mode::Request: {
            auto client = halvane::platform::createScriptClient();
            if (auto code = halvane::sendToRunningInstance(command, client.get(), out, err)) {
                return *code;
            }
            armed = command.request;  // none runs: this start becomes it, with the trigger armed
            break;
        }
    }

    // What is lost when the program cannot start: the request of the command line.
    QString unfinished;
    if (armed) {
        unfinished =
            QCoreApplication::translate("CommandLine", "\"halvane %1\" was not carried out",
                                        "the command line's arguments")
                .arg(programArguments(argc, argv).mid(1).join(u' '));
    }
    core.reset();
    halvane::ToolkitDefaults toolkitDefaults;
    auto displayGuard = std::make_unique<halvane::DisplayGuard>(unfinished);
    QApplication app(argc, argv);
    language.install();  // before any window is made
    displayGuard.reset();
    toolkitDefaults.forgetForChildren();
    QApplication::setApplicationName(QStringLiteral("Halvane"));
    QApplication::setApplicationVersion(QStringLiteral(HALVANE_VERSION));
    QApplication::setWindowIcon(halvane::appIcon());
    // Lets the desktop match the windows with the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.halvane.Halvane"));
    // Hidden windows and a closed main window must not end the program: only Application does
    // (Exit, the real close).
    QApplication::setQuitOnLastWindowClosed(false);

    // Settled before anything reads or writes the settings: a second start only brings the
    // running instance to the front.
    auto channel = halvane::platform::createInstanceChannel();
    auto feedback = halvane::platform::createLaunchFeedback();
    halvane::SingleInstance instance(*channel, *feedback);
    switch (instance.start(thisStart)) {
        case halvane::SingleInstance::Start::AlreadyRunning:
            if (armed) {
                // Another start became the running instance meanwhile: the request goes to it.
                auto client = halvane::platform::createScriptClient();
                if (auto code = halvane::sendToRunningInstance(command, client.get(), out, err)) {
                    return *code;
                }
                err << "halvane: "
                    << QCoreApplication::translate(
                           "CommandLine",
                           "Halvane is running, but the command line cannot reach it.")
                    << '\n';
                return halvane::kExitRefused;
            }
            return 0;
        case halvane::SingleInstance::Start::NotAnswering:
            err << (instance.problem().isEmpty()
                        ? QCoreApplication::translate("CommandLine",
                                                      "Halvane is already running but does not "
                                                      "answer.")
                        : QCoreApplication::translate("CommandLine",
                                                      "Halvane is already running but does not "
                                                      "answer: %1.",
                                                      "why, in words for developers")
                              .arg(instance.problem()))
                << '\n';
            if (!unfinished.isEmpty()) {
                err << "halvane: " << unfinished << ".\n";
            }
            return 1;
        case halvane::SingleInstance::Start::Run:
            if (!instance.problem().isEmpty()) {
                err << "halvane: " << instance.problem() << '\n';
            }
            err.flush();
            break;
    }

    auto platform = halvane::platform::createPlatform();
    auto settings = std::make_unique<halvane::settings::SettingsStore>(
        *platform->registry, *platform->autorun, QCoreApplication::applicationFilePath(),
        platform->messageBox.get());
    auto program = std::make_unique<halvane::Application>(*platform, std::move(settings));
    program->targetOpener().setHelpFolders(language.helpFolders());
    instance.setBringToFront([&program] { program->bringMainWindowToFront(); });

    // Scripts reach the running program over the session bus where there is one (on Windows
    // over the instance channel).
    auto scriptEndpoint = halvane::platform::createScriptEndpoint();
    halvane::Scripting scripting(*program, scriptEndpoint.get());
    if (armed) {
        const halvane::platform::ScriptResult result = scripting.handle(*armed);
        if (!result.done()) {
            err << "halvane: " << result.message << '\n';
            return halvane::kExitRefused;
        }
    }
    scripting.publish();
    instance.launchDone();
    if (program->ending()) {
        return 0;  // the end was asked for before the event loop ran, which exit() cannot reach
    }
    return QApplication::exec();
}
