#include "app/display_guard.h"

#include <cstdio>
#include <cstdlib>

#include <QStringList>

namespace halvane {

namespace {

// The state of the one guard that may be active: the message handler is a plain function.
struct GuardState {
    QString unfinished;
    QStringList heldBack;
    QString firstPlatformWarning;  // the platform plugin's first word names the cause
};
GuardState* activeGuard = nullptr;

void onToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    GuardState& state = *activeGuard;
    if (type != QtFatalMsg) {
        state.heldBack << qFormatLogMessage(type, context, text);
        const bool platform = QLatin1String(context.category).startsWith(QLatin1String("qt.qpa"));
        if (platform && state.firstPlatformWarning.isEmpty()) {
            state.firstPlatformWarning = text;
        }
        return;
    }
    // The platform plugin's first warning names the cause ("could not connect to display",
    // "Could not find the Qt platform plugin"); the fatal text only adds advice about
    // reinstalling.
    const QString reason = state.firstPlatformWarning.isEmpty() ? text : state.firstPlatformWarning;
    const QByteArray line =
        (DisplayGuard::failureLine(reason, state.unfinished) + u'\n').toLocal8Bit();
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(DisplayGuard::kExitNoDisplay);
}

}  // namespace

DisplayGuard::DisplayGuard(QString unfinished) {
    activeGuard = new GuardState{std::move(unfinished), {}, {}};
    previous_ = qInstallMessageHandler(onToolkitMessage);
}

DisplayGuard::~DisplayGuard() {
    qInstallMessageHandler(previous_);
    for (const QString& message : activeGuard->heldBack) {
        const QByteArray text = (message + u'\n').toLocal8Bit();
        std::fputs(text.constData(), stderr);
    }
    delete activeGuard;
    activeGuard = nullptr;
}

QString DisplayGuard::failureLine(const QString& toolkitReason, const QString& unfinished) {
    QString reason = toolkitReason.simplified();
    if (reason.isEmpty()) {
        reason = QStringLiteral("the window toolkit could not start");
    }
    QString line = QStringLiteral("halvane: no display to show windows on (%1)").arg(reason);
    if (!unfinished.isEmpty()) {
        line += QStringLiteral("; ") + unfinished;
    }
    return line + u'.';
}

}  // namespace halvane
