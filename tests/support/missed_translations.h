// Records the texts the program asks a translation for and does not find in it: a text whose
// lookup context differs from the one lupdate filed it under never shows translated, though
// every file is complete. Installed over the tests' pseudo-language, where every text of the
// sources has a translation.
#pragma once

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QTranslator>

namespace halvane::testing {

class MissedTranslations final : public QTranslator {
  public:
    // False when the pseudo-language is not built here (the test then skips).
    bool install(const QString& pseudoLanguageFile) {
        if (pseudoLanguageFile.isEmpty() || !load(pseudoLanguageFile)) {
            return false;
        }
        return QCoreApplication::installTranslator(this);
    }
    ~MissedTranslations() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        QString found = QTranslator::translate(context, source, disambiguation, n);
        const QString name = QString::fromUtf8(context);
        // Qt's own texts are not the program's (they come from Qt's translations).
        if (found.isEmpty() && !name.startsWith(u'Q')) {
            missed_.insert(name + QStringLiteral(": ") + QString::fromUtf8(source));
        }
        return found;
    }
    QSet<QString> missed() const { return missed_; }

  private:
    mutable QSet<QString> missed_;
};

}  // namespace halvane::testing
