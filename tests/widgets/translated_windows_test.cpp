// The windows in a language whose texts are 40 % longer than the English (the tests'
// pseudo-language, made from the sources at build time) and laid out right to left: every text
// is whole, windows sized by their texts grow with them, and the layout follows the direction
// the translation names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimeEdit>
#include <QTranslator>

#include <functional>
#include <memory>

#include "actions/action_executor.h"
#include "app/main_window.h"
#include "dialogs/about_window.h"
#include "dialogs/tip_window.h"
#include "schedulers/alarm_window.h"
#include "schedulers/time_left_window.h"
#include "schedulers/warning_window.h"
#include "support/fake_clocks.h"
#include "support/fake_devices.h"
#include "support/fake_power.h"
#include "support/missed_translations.h"
#include "support/recording_settings.h"
#include "support/text_fit.h"
#include "widgets/shown_time.h"

namespace halvane {
namespace {

using testing::expectNoTextCut;

void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

// A translation installed for one scope, as the program installs the user's before it makes
// its windows.
class ScopedTranslation {
  public:
    explicit ScopedTranslation(const QString& file) {
        loaded_ = translator_.load(file) && QCoreApplication::installTranslator(&translator_);
        settle();
    }
    ~ScopedTranslation() {
        QCoreApplication::removeTranslator(&translator_);
        settle();
    }
    bool loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

struct Main {
    testing::FakePower power;
    testing::FakeMessageBox messages;
    ActionExecutor executor{power, messages};
    testing::RecordingSettings settings;
    testing::FakeClocks clocks;
    TriggerEngine engine{executor, clocks.triggerClocks()};
    MainWindow window{engine, &settings};
    MainWindowControls& ui = window.controls();
};

// Every tab of the main window, and every other window, shown and checked.
void expectEveryWindowWhole() {
    Main m;
    m.window.show();
    settle();
    for (int tab = 0; tab < m.ui.tabs->count(); ++tab) {
        SCOPED_TRACE(tab);
        m.ui.tabs->setCurrentIndex(tab);
        settle();
        expectNoTextCut(m.window);
    }
    QTabBar* tabs = m.ui.tabs->tabBar();
    EXPECT_GE(tabs->width(), tabs->sizeHint().width()) << "tabs cut or scrolled";
    m.window.hide();

    testing::FakeSound sound;
    const std::function<std::unique_ptr<QWidget>()> others[] = {
        [] { return std::make_unique<AboutWindow>(MakerSite{}, nullptr); },
        [] { return std::make_unique<TipWindow>(nullptr, 0); },
        [&sound] {
            return std::make_unique<AlarmWindow>(
                &sound, [] { return QString(); }, nullptr);
        },
        [] { return std::make_unique<WarningWindow>(); },
        [] { return std::make_unique<TimeLeftWindow>(0, 0); },
    };
    for (const auto& make : others) {
        const std::unique_ptr<QWidget> window = make();
        SCOPED_TRACE(window->metaObject()->className());
        window->show();
        settle();
        expectNoTextCut(*window);
        window->hide();
    }
}

bool pseudoLanguageBuilt() {
    return !QLatin1String(HALVANE_PSEUDO_TRANSLATION).isEmpty();
}

TEST(TranslatedWindows, LongerTextsAreNeverCut) {
    if (!pseudoLanguageBuilt()) {
        GTEST_SKIP() << "the pseudo-language is built only where the tests run natively";
    }
    const ScopedTranslation pseudo(QStringLiteral(HALVANE_PSEUDO_TRANSLATION));
    ASSERT_TRUE(pseudo.loaded());
    // Every text the windows ask for is found where lupdate filed it.
    testing::MissedTranslations lookups;
    ASSERT_TRUE(lookups.install(QStringLiteral(HALVANE_PSEUDO_TRANSLATION)));
    {
        Main m;  // the texts are the translation's, not the English
        EXPECT_NE(m.ui.countdownTab->start->text(), QStringLiteral("Start"));
        EXPECT_TRUE(m.ui.countdownTab->start->text().contains(u'ẋ'));
    }
    expectEveryWindowWhole();
    EXPECT_TRUE(lookups.missed().isEmpty()) << lookups.missed().values().join(u'|').toStdString();
}

TEST(TranslatedWindows, ARightToLeftTranslationMirrorsTheWindows) {
    if (!pseudoLanguageBuilt()) {
        GTEST_SKIP() << "the pseudo-language is built only where the tests run natively";
    }
    Main english;
    english.window.show();
    settle();
    const bool sideBarLeftInEnglish =
        english.ui.sideBar->geometry().center().x() < english.ui.tabs->geometry().center().x();
    english.window.hide();
    {
        const ScopedTranslation rtl(QStringLiteral(HALVANE_PSEUDO_RTL_TRANSLATION));
        ASSERT_TRUE(rtl.loaded());
        EXPECT_TRUE(QApplication::isRightToLeft());
        Main m;
        m.window.show();
        settle();
        EXPECT_EQ(m.window.layoutDirection(), Qt::RightToLeft);
        const bool sideBarLeft =
            m.ui.sideBar->geometry().center().x() < m.ui.tabs->geometry().center().x();
        EXPECT_NE(sideBarLeft, sideBarLeftInEnglish);
        // The time fields keep their order: an hour is not shown as "00:00:01".
        EXPECT_EQ(m.ui.countdownTab->duration->text(), QStringLiteral("01:00:00"));
        const QTime noon(12, 34, 56);
        m.ui.dateTimerTab->time->setTime(noon);
        EXPECT_EQ(m.ui.dateTimerTab->time->text(), shownTimeWithSeconds(noon));
        const QDate day(2026, 12, 14);
        m.ui.dateTimerTab->date->setDate(day);
        EXPECT_EQ(m.ui.dateTimerTab->date->text(), shownDate(day));
        m.window.hide();
        expectEveryWindowWhole();
    }
    EXPECT_TRUE(QApplication::isLeftToRight());  // back with the English
}

}  // namespace
}  // namespace halvane
