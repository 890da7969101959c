#include "dialogs/open_target.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace halvane {

namespace {

// Not a URL ("https:", "mailto:"; a scheme has two letters at least, unlike a drive), not rooted
// ("/x", "\x") and without a drive ("C:\x").
bool isRelativePath(const QString& target) {
    static const QRegularExpression schemeOrDrive(
        QStringLiteral("^(?:[A-Za-z][A-Za-z0-9+.-]+:|[A-Za-z]:)"));
    return !target.isEmpty() && !target.startsWith(QLatin1Char('/')) &&
           !target.startsWith(QLatin1Char('\\')) && !schemeOrDrive.match(target).hasMatch();
}

// The page `path` ("data/1.html") of the first language folder that holds it
// ("data/de/1.html"), else `path` itself.
QString translatedPage(const QDir& base, const QString& path, const QStringList& folders) {
    const QString data = QStringLiteral("data/");
    if (!path.startsWith(data, Qt::CaseInsensitive)) {
        return path;
    }
    for (const QString& folder : folders) {
        const QString translated = data + folder + u'/' + path.mid(data.size());
        if (QFileInfo(base.filePath(translated)).isFile()) {
            return translated;
        }
    }
    return path;
}

}  // namespace

TargetOpener::TargetOpener(platform::ShellOperations* shell, QString helpBase,
                           platform::MessageBoxOperations* messages)
    : shell_(shell), helpBase_(std::move(helpBase)), messages_(messages) {}

QString TargetOpener::resolve(const QString& target) const {
    if (target.contains(QLatin1Char('@'))) {
        return QStringLiteral("mailto:") + target;
    }
    if (isRelativePath(target) && !helpBase_.isEmpty()) {
        // The stored forms use backslashes; the folder's own separators go to the handler.
        const QString path =
            QDir::cleanPath(QString(target).replace(QLatin1Char('\\'), QLatin1Char('/')));
        const QDir base(helpBase_);
        return QDir::toNativeSeparators(
            QDir::cleanPath(base.filePath(translatedPage(base, path, helpFolders_))));
    }
    return target;
}

void TargetOpener::openTarget(const QString& target) const {
    openAddress(resolve(target));
}

void TargetOpener::openAddress(const QString& address) const {
    if (shell_ == nullptr || address.isEmpty() || shell_->openTarget(address)) {
        return;
    }
    if (messages_ != nullptr) {
        messages_->show(
            QCoreApplication::translate("OpenTarget",
                                        "%1 could not be opened: no program to show it was found.",
                                        "a web address, a help page's file or an e-mail address")
                .arg(address),
            QStringLiteral("Halvane"));
    }
}

}  // namespace halvane
