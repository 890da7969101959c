// Dates and times read the same in every window: the status bar's time and the date tab's
// pickers in the locale's forms (the status bar's date in its fixed "dd.MM.yyyy").
#include <gtest/gtest.h>

#include "actions/action_executor.h"
#include "app/main_window.h"
#include "support/fake_clocks.h"
#include "support/fake_power.h"
#include "support/recording_settings.h"
#include "support/scoped_locale.h"
#include "widgets/shown_time.h"

namespace halvane {
namespace {

using testing::FakeClocks;
using testing::FakeMessageBox;
using testing::FakePower;
using testing::ScopedLocale;

TEST(ShownForms, TheStatusBarAndTheDatePickersAgreeInEveryLocale) {
    struct Case {
        const char* locale;
        const char* time;  // 17:36:44 as the time picker shows it
        const char* date;  // 2026-12-13 as the date picker shows it
    };
    const Case cases[] = {
        {"C", "17:36:44", "13 Dec 2026"},        {"en_US", "5:36:44 PM", "12/13/2026"},
        {"de_DE", "17:36:44", "13.12.2026"},     {"en_GB", "17:36:44", "13/12/2026"},
        {"ja_JP", "17時36分44秒", "2026/12/13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const QLocale locale(QString::fromLatin1(c.locale));
        const ScopedLocale scoped(locale);
        FakePower power;
        FakeMessageBox messages;
        ActionExecutor executor{power, messages};
        testing::RecordingSettings settings;
        FakeClocks clocks;
        TriggerEngine engine{executor, clocks.triggerClocks()};
        MainWindow window{engine, &settings};
        MainWindowControls& ui = window.controls();

        ui.dateTimerTab->time->setTime(QTime(17, 36, 44));
        ui.dateTimerTab->date->setDate(QDate(2026, 12, 13));
        const auto spaced = [](QString text) { return text.replace(QChar(0x202F), u' '); };
        EXPECT_EQ(spaced(ui.dateTimerTab->time->text()), QString::fromUtf8(c.time));
        EXPECT_EQ(ui.dateTimerTab->date->text(), QString::fromUtf8(c.date));

        // The status bar writes the present moment in the forms of the pickers.
        window.statusBarUpdater().tick();
        window.statusBarUpdater().catchUp();
        const QString date = ui.statusBar->panels[1]->text();
        const QString time = ui.statusBar->panels[3]->text();
        EXPECT_TRUE(QDate::fromString(date, QStringLiteral("dd.MM.yyyy")).isValid())
            << date.toStdString();
        const QTime read = locale.toTime(time, ui.dateTimerTab->time->displayFormat());
        ASSERT_TRUE(read.isValid()) << time.toStdString();
        EXPECT_EQ(time, shownTimeWithSeconds(read));
        ui.dateTimerTab->time->setTime(read);
        EXPECT_EQ(ui.dateTimerTab->time->text(), time);
    }
}

}  // namespace
}  // namespace halvane
