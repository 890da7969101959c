#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace halvane {

// The language of the program's texts. The system's UI languages are tried in the user's order
// of preference (QLocale::uiLanguages: LANGUAGE, LC_ALL, LC_MESSAGES and LANG on Linux, the
// user's UI languages on Windows); the first that has a translation of the program wins, and
// English, the texts of the sources, when English comes first or none has one. Qt's own texts
// (standard buttons, the file chooser) then come from Qt's translation of that same language.
class UiLanguage {
  public:
    // The folders searched, first to last: the program's .qm files (halvane_<language>.qm) and
    // Qt's (qtbase_<language>.qm). Resource folders (":/...") are tried like any other.
    struct Places {
        QStringList program;
        QStringList toolkit;
    };
    // The places of a program in `programDir`: the translations embedded in the program
    // (":/translations", ":/qt_translations": the Windows build), the build tree
    // (bin/../translations), an installation beside the program (../share/halvane/translations)
    // and `installedDir`; Qt's from QLibraryInfo's translations folder.
    static Places placesFor(const QString& programDir, const QString& installedDir);
    // This program's, with the installation folder chosen when it was built. Needs the
    // QCoreApplication.
    static Places programPlaces();

    UiLanguage(const QLocale& locale, const Places& places);
    UiLanguage(const UiLanguage&) = delete;
    UiLanguage& operator=(const UiLanguage&) = delete;

    // Hands the translators to the QCoreApplication that exists now; again for each new one.
    void install();

    // The translation's name as its file has it ("de", "zh_CN"); empty for English.
    const QString& name() const { return name_; }
    // Qt's translation of the same language was found as well.
    bool hasToolkitTranslation() const { return !toolkit_.isEmpty(); }
    // The folder names a translated page may sit in for this language, the closest first
    // ("zh_CN", "zh"); empty for English.
    QStringList helpFolders() const;

  private:
    QTranslator program_;
    QTranslator toolkit_;
    QString name_;
};

}  // namespace halvane
