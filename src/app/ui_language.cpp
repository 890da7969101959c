#include "app/ui_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

#include "build_config.h"

namespace halvane {

namespace {

// Qt lays every window out right to left when this text's translation is "RTL"; each
// translation of the program carries it, so that the direction does not hang on Qt's own
// translation being installed.
//: "LTR" in a language written left to right, "RTL" in one written right to left (Arabic):
//: Qt lays the windows out in that direction.
[[maybe_unused]] constexpr const char* kLayoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The names a translation of `uiLanguage` ("zh-Hans-CN", "de-DE", "ar") may have on disk, the
// closest first: "zh_Hans_CN", "zh_CN", "zh".
QStringList fileNamesFor(const QString& uiLanguage) {
    QStringList names;
    const auto add = [&names](const QString& name) {
        if (!name.isEmpty() && !names.contains(name)) {
            names << name;
        }
    };
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    add(name);
    const QLocale locale(uiLanguage);
    if (locale.language() != QLocale::C) {
        add(locale.name());
        add(locale.name().section(QLatin1Char('_'), 0, 0));
    }
    return names;
}

// The file itself, in the first place that has it: QTranslator's own search would also take
// "halvane_zh.qm" for "halvane_zh_TW", a language that file is not for.
bool loadFrom(QTranslator& translator, const QString& file, const QStringList& places) {
    for (const QString& place : places) {
        const QString path = QDir(place).filePath(file + QStringLiteral(".qm"));
        if (QFileInfo(path).isFile() && translator.load(path)) {
            return true;
        }
    }
    return false;
}

}  // namespace

UiLanguage::Places UiLanguage::programPlaces() {
    return placesFor(QCoreApplication::applicationDirPath(),
                     QStringLiteral(HALVANE_INSTALLED_HELP_BASE "/translations"));
}

UiLanguage::Places UiLanguage::placesFor(const QString& programDir, const QString& installedDir) {
    const QDir program(programDir);
    Places places;
    places.program = {
        QStringLiteral(":/translations"),
        QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../translations"))),
        QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/halvane/translations")))};
    if (!installedDir.isEmpty()) {
        places.program << installedDir;
    }
    places.toolkit = {QStringLiteral(":/qt_translations"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    return places;
}

UiLanguage::UiLanguage(const QLocale& locale, const Places& places) {
    for (const QString& uiLanguage : locale.uiLanguages()) {
        if (QLocale(uiLanguage).language() == QLocale::English) {
            return;  // the sources' own language comes before any translation
        }
        for (const QString& name : fileNamesFor(uiLanguage)) {
            if (loadFrom(program_, QStringLiteral("halvane_") + name, places.program)) {
                name_ = name;
                loadFrom(toolkit_, QStringLiteral("qtbase_") + name, places.toolkit);
                return;
            }
        }
    }
}

void UiLanguage::install() {
    if (name_.isEmpty()) {
        return;
    }
    // The one installed last is asked first: the program's own texts before Qt's.
    if (!toolkit_.isEmpty()) {
        QCoreApplication::installTranslator(&toolkit_);
    }
    QCoreApplication::installTranslator(&program_);
}

QStringList UiLanguage::helpFolders() const {
    QStringList folders;
    if (!name_.isEmpty()) {
        folders << name_;
        const QString language = name_.section(QLatin1Char('_'), 0, 0);
        if (language != name_) {
            folders << language;
        }
    }
    return folders;
}

}  // namespace halvane
