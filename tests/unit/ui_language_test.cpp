// The language of the texts: the first of the system's UI languages with a translation, the
// closest file name first, English when English comes first or nothing matches; Qt's own
// translation of the same language beside it.
#include "app/ui_language.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace halvane {
namespace {

struct UiLanguageTest : ::testing::Test {
    QTemporaryDir dir;
    UiLanguage::Places places;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        if (QLatin1String(HALVANE_PSEUDO_TRANSLATION).isEmpty()) {
            GTEST_SKIP() << "the tests' pseudo-language is built only where the tests run natively";
        }
        const QString program = dir.filePath(QStringLiteral("program"));
        const QString toolkit = dir.filePath(QStringLiteral("toolkit"));
        QDir().mkpath(program);
        QDir().mkpath(toolkit);
        // Any valid translation file stands in for each language.
        const QString qm = QStringLiteral(HALVANE_PSEUDO_TRANSLATION);
        for (const char* name : {"de", "zh_CN", "pt_BR", "ar"}) {
            ASSERT_TRUE(QFile::copy(
                qm, program + QStringLiteral("/halvane_%1.qm").arg(QLatin1String(name))));
        }
        for (const char* name : {"de", "zh_CN", "ar"}) {
            ASSERT_TRUE(QFile::copy(
                qm, toolkit + QStringLiteral("/qtbase_%1.qm").arg(QLatin1String(name))));
        }
        // A folder that does not exist is passed over.
        places.program = {dir.filePath(QStringLiteral("none")), program};
        places.toolkit = {toolkit};
    }
};

TEST_F(UiLanguageTest, TheSystemsLanguageWithATranslationElseEnglish) {
    const struct {
        const char* locale;
        const char* name;  // empty: English
        bool toolkit;
        QStringList helpFolders;
    } cases[] = {
        {"de_DE", "de", true, {QStringLiteral("de")}},
        {"de_AT", "de", true, {QStringLiteral("de")}},
        {"zh_CN", "zh_CN", true, {QStringLiteral("zh_CN"), QStringLiteral("zh")}},
        {"pt_BR", "pt_BR", false, {QStringLiteral("pt_BR"), QStringLiteral("pt")}},
        {"ar_EG", "ar", true, {QStringLiteral("ar")}},
        // A country the translation is not for, and no translation of the language itself.
        {"pt_PT", "", false, {}},
        {"zh_TW", "", false, {}},
        {"en_US", "", false, {}},
        {"en_GB", "", false, {}},
        {"C", "", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const UiLanguage language(QLocale(QLatin1String(c.locale)), places);
        EXPECT_EQ(language.name(), QLatin1String(c.name));
        EXPECT_EQ(language.hasToolkitTranslation(), c.toolkit);
        EXPECT_EQ(language.helpFolders(), c.helpFolders);
    }
}

TEST_F(UiLanguageTest, InstalledTheTextsAreTranslatedUntilItGoes) {
    const QString english = QStringLiteral("Start");
    {
        UiLanguage language(QLocale(QStringLiteral("de_DE")), places);
        language.install();
        EXPECT_NE(
            QCoreApplication::translate("halvane::TriggerTab", "Start", "starts the tab's timer"),
            english);
        UiLanguage none(QLocale(QStringLiteral("en_US")), places);
        none.install();  // installs nothing
        EXPECT_NE(
            QCoreApplication::translate("halvane::TriggerTab", "Start", "starts the tab's timer"),
            english);
    }
    EXPECT_EQ(QCoreApplication::translate("halvane::TriggerTab", "Start", "starts the tab's timer"),
              english);
}

TEST(UiLanguage, ThisBuildsTranslationsAreFound) {
    // The test programs sit beside the program in the build tree's bin/.
    const UiLanguage german(QLocale(QStringLiteral("de_DE")), UiLanguage::programPlaces());
    EXPECT_EQ(german.name(), QStringLiteral("de"));
}

}  // namespace
}  // namespace halvane
