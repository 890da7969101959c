// The command line: DURATION and date parsing, and what each set of arguments asks for.
#include <gtest/gtest.h>

#include <time.h>

#include "app/command_line.h"

namespace halvane {
namespace {

using Method = platform::ScriptRequest::Method;
using Mode = CommandLine::Mode;
using Problem = ParsedDateTime::Problem;

TEST(ParseDuration, GoodAndBadTexts) {
    const std::pair<const char*, std::optional<qint64>> cases[] = {
        // seconds
        {"90", 90},
        {"90s", 90},
        {"0", 0},
        {" 45 ", 45},
        {"100000", 100000},  // any length: the caller checks the range
        // hours, minutes, seconds
        {"45m", 2700},
        {"1h", 3600},
        {"1h30m", 5400},
        {"1h30m15s", 5415},
        {"2h15s", 7215},
        {"90m", 5400},
        {"1H30M", 5400},
        {"25h", 90000},
        // a clock reading
        {"01:30:00", 5400},
        {"1:30:00", 5400},
        {"23:59:59", 86399},
        {"24:00:00", 86400},
        // not a duration
        {"", std::nullopt},
        {"s", std::nullopt},
        {"h", std::nullopt},
        {"abc", std::nullopt},
        {"-5", std::nullopt},
        {"+5", std::nullopt},
        {"1.5h", std::nullopt},
        {"1h 30m", std::nullopt},
        {"30m1h", std::nullopt},
        {"1h1h", std::nullopt},
        {"5x", std::nullopt},
        {"1d", std::nullopt},
        {"01:30", std::nullopt},  // hours and minutes, or minutes and seconds?
        {"01:60:00", std::nullopt},
        {"01:00:60", std::nullopt},
        {"1:2:3", std::nullopt},
        {"123:00:00", std::nullopt},
        {"9999999999", std::nullopt},
    };
    for (const auto& [text, seconds] : cases) {
        EXPECT_EQ(parseDuration(QString::fromLatin1(text)), seconds) << text;
    }
}

TEST(ParseLocalDateTime, TheFormAndTheCalendar) {
    struct Case {
        const char* text;
        Problem problem;
        QDateTime value;
    };
    const Case cases[] = {
        {"2030-05-06 07:08", Problem::None, QDateTime(QDate(2030, 5, 6), QTime(7, 8))},
        {"2030-05-06 07:08:09", Problem::None, QDateTime(QDate(2030, 5, 6), QTime(7, 8, 9))},
        {"2030-05-06T07:08:09", Problem::None, QDateTime(QDate(2030, 5, 6), QTime(7, 8, 9))},
        {" 2030-12-31 23:59:59 ", Problem::None, QDateTime(QDate(2030, 12, 31), QTime(23, 59, 59))},
        {"2032-02-29 12:00", Problem::None, QDateTime(QDate(2032, 2, 29), QTime(12, 0))},
        {"2030-02-29 12:00", Problem::NoSuchDate, {}},
        {"2030-13-01 12:00", Problem::NoSuchDate, {}},
        {"2030-05-06 24:00", Problem::NoSuchDate, {}},
        {"2030-05-06 12:60", Problem::NoSuchDate, {}},
        {"2030-05-06 12:00:60", Problem::NoSuchDate, {}},
        {"2030-5-6 7:08", Problem::Malformed, {}},
        {"2030-05-06", Problem::Malformed, {}},
        {"07:08", Problem::Malformed, {}},
        {"2030-05-06  07:08", Problem::Malformed, {}},
        {"2030-05-06 07:08:09.5", Problem::Malformed, {}},
        {"06.05.2030 07:08", Problem::Malformed, {}},
        {"tomorrow", Problem::Malformed, {}},
        {"", Problem::Malformed, {}},
    };
    for (const Case& c : cases) {
        const ParsedDateTime parsed = parseLocalDateTime(QString::fromLatin1(c.text));
        EXPECT_EQ(parsed.problem, c.problem) << c.text;
        EXPECT_EQ(parsed.value, c.value) << c.text;
    }
}

TEST(ParseLocalDateTime, AMomentTheClocksSkipDoesNotExist) {
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    // Only where the C library knows the zone by that name (Wine's does not).
    if (QDateTime(QDate(2030, 7, 1), QTime(12, 0)).offsetFromUtc() == 7200) {
        // On 2030-03-31 the clocks in Berlin go from 02:00 straight to 03:00.
        EXPECT_EQ(parseLocalDateTime(QStringLiteral("2030-03-31 02:30")).problem,
                  Problem::NotLocal);
        EXPECT_EQ(parseLocalDateTime(QStringLiteral("2030-03-31 03:30")).problem, Problem::None);
    }
    if (hadZone) {
        qputenv("TZ", zone);
    } else {
        qunsetenv("TZ");
    }
    ::tzset();
}

// The arguments with the program's name put before them.
CommandLine parse(QStringList arguments, const QDateTime& now) {
    arguments.prepend(QStringLiteral("halvane"));
    return parseCommandLine(arguments, now);
}

TEST(ParseCommandLine, RequestsOfGoodArguments) {
    const QDateTime now(QDate(2030, 1, 1), QTime(12, 0));
    const qint64 oneOClock = QDateTime(QDate(2030, 1, 1), QTime(13, 0)).toSecsSinceEpoch();
    struct Case {
        QStringList arguments;
        Method method;
        qint64 seconds, unixSeconds, minutes, percent;
        const char* action;
    };
    const Case cases[] = {
        {{"--in", "1h30m"}, Method::StartCountdown, 5400, 0, 0, 0, "poweroff"},
        {{"--in", "0"}, Method::StartCountdown, 0, 0, 0, 0, "poweroff"},
        {{"--in", "23:59:59"}, Method::StartCountdown, 86399, 0, 0, 0, "poweroff"},
        {{"--in=45m", "--action", "hibernate"}, Method::StartCountdown, 2700, 0, 0, 0, "hibernate"},
        {{"--action", "alarm-clock", "--in", "90"},
         Method::StartCountdown,
         90,
         0,
         0,
         0,
         "alarm-clock"},
        {{"--at", "2030-01-01 13:00"}, Method::StartAt, 0, oneOClock, 0, 0, "poweroff"},
        {{"--at", "2030-01-01T13:00:00", "--action", "reboot"},
         Method::StartAt,
         0,
         oneOClock,
         0,
         0,
         "reboot"},
        {{"--when-idle", "5", "--below", "20"}, Method::StartCpuIdle, 0, 0, 5, 20, "poweroff"},
        {{"--below", "100", "--when-idle", "100", "--action", "monitor-off"},
         Method::StartCpuIdle,
         0,
         0,
         100,
         100,
         "monitor-off"},
        {{"--when-idle", "1", "--below", "1", "--action", "logoff"},
         Method::StartCpuIdle,
         0,
         0,
         1,
         1,
         "logoff"},
        {{"--status"}, Method::Status, 0, 0, 0, 0, ""},
        {{"--stop"}, Method::Stop, 0, 0, 0, 0, ""},
        {{"--now", "poweroff"}, Method::RunNow, 0, 0, 0, 0, "poweroff"},
        {{"--now=monitor-off"}, Method::RunNow, 0, 0, 0, 0, "monitor-off"},
        // The toolkit's own options pass through.
        {{"--in", "90", "-platform", "offscreen"}, Method::StartCountdown, 90, 0, 0, 0, "poweroff"},
        {{"-display", ":1", "--status"}, Method::Status, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.arguments, now);
        const std::string name = c.arguments.join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(line.mode, Mode::Request) << name << ": " << line.text.toStdString();
        EXPECT_EQ(line.request.method, c.method) << name;
        EXPECT_EQ(line.request.seconds, c.seconds) << name;
        EXPECT_EQ(line.request.unixSeconds, c.unixSeconds) << name;
        EXPECT_EQ(line.request.minutes, c.minutes) << name;
        EXPECT_EQ(line.request.percent, c.percent) << name;
        EXPECT_EQ(line.request.action, QLatin1String(c.action)) << name;
        EXPECT_EQ(line.startsTrigger(), c.method != Method::Status && c.method != Method::Stop &&
                                            c.method != Method::RunNow)
            << name;
    }
}

TEST(ParseCommandLine, WithoutOptionsOfOursTheProgramStartsAsAlways) {
    const QDateTime now = QDateTime::currentDateTime();
    for (const QStringList& arguments :
         {QStringList{}, QStringList{"-platform", "offscreen"}, QStringList{"--platform=xcb"},
          QStringList{"-session", "1234_5", "-reverse"}, QStringList{"-style", "fusion"}}) {
        const CommandLine line = parse(arguments, now);
        EXPECT_EQ(line.mode, Mode::Run)
            << arguments.join(QLatin1Char(' ')).toStdString() << ": " << line.text.toStdString();
        EXPECT_FALSE(line.startsTrigger());
    }
}

TEST(ParseCommandLine, HelpAndVersion) {
    const QDateTime now = QDateTime::currentDateTime();
    for (const char* option : {"--help", "-h", "-?"}) {
        const CommandLine line = parse({QLatin1String(option)}, now);
        EXPECT_EQ(line.mode, Mode::Help) << option;
        EXPECT_TRUE(line.text.startsWith(QLatin1String("Usage: halvane [--in DURATION"))) << option;
    }
    // Help wins over whatever else stands there.
    EXPECT_EQ(parse({"--in", "nonsense", "--help"}, now).mode, Mode::Help);
    for (const char* option : {"--version", "-v"}) {
        const CommandLine line = parse({QLatin1String(option)}, now);
        EXPECT_EQ(line.mode, Mode::Version) << option;
        EXPECT_EQ(line.text, QStringLiteral("halvane " HALVANE_VERSION "\n"));
    }
}

TEST(ParseCommandLine, BadArgumentsSayWhy) {
    const QDateTime now(QDate(2030, 1, 1), QTime(12, 0));
    const std::pair<QStringList, const char*> cases[] = {
        {{"--in"}, "Missing value after '--in'"},
        {{"--in", "soon"}, "\"soon\" is not a duration; write for example 90, 90s"},
        {{"--in", "24h"}, "\"24h\" is longer than a countdown's 23:59:59; use --at"},
        {{"--in", "24:00:00"}, "longer than a countdown's 23:59:59"},
        {{"--in", "5", "--in", "6"}, "--in is given more than once"},
        {{"--in", "5", "--action", "shutdown"}, "--action: Unknown action \"shutdown\""},
        {{"--in", "5", "--action", "PowerOff"}, "Unknown action \"PowerOff\""},
        {{"--in", "5", "--action", ""}, "Unknown action \"\""},
        {{"--at", "2030-01-01 11:59"}, "\"2030-01-01 11:59\" has already passed"},
        {{"--at", "2030-01-01 12:00"}, "has already passed"},
        {{"--at", "2030-01-01 12:00:01"}, "less than two seconds ahead"},
        {{"--at", "2200-01-01 12:00"}, "lies too far ahead"},
        {{"--at", "2030-01-01", "13:00"},
         "Quote the date and time of --at, as in --at "
         "\"2030-01-01 13:00\""},
        {{"--at", "1.1.2030 13:00"},
         "is not a date and time of the form \"YYYY-MM-DD HH:MM[:SS]\""},
        {{"--at", "2030-02-30 13:00"}, "is no date and time of the calendar"},
        {{"--when-idle", "5"}, "--when-idle needs --below PERCENT"},
        {{"--when-idle", "0", "--below", "5"}, "\"0\" is not a number of minutes from 1 to 100"},
        {{"--when-idle", "101", "--below", "5"}, "from 1 to 100"},
        {{"--when-idle", "ten", "--below", "5"}, "\"ten\" is not a number of minutes"},
        {{"--when-idle", "5", "--below", "0"}, "--below: \"0\" is not a percentage from 1 to 100"},
        {{"--when-idle", "5", "--below", "50%"}, "\"50%\" is not a percentage"},
        {{"--below", "5"}, "--below goes with --when-idle"},
        {{"--action", "poweroff"}, "--action goes with --in, --at or --when-idle"},
        {{"--now"}, "Missing value after '--now'"},
        {{"--now", "shutdown"}, "--now: Unknown action \"shutdown\""},
        {{"--now", "reboot", "--now", "reboot"}, "--now is given more than once"},
        {{"--stop", "--now", "reboot"}, "--stop and --now cannot be combined"},
        {{"--now", "reboot", "--in", "5"}, "--in and --now cannot be combined"},
        {{"--now", "reboot", "--action", "poweroff"}, "--action goes with --in, --at or"},
        {{"--status", "--action", "reboot"}, "--action goes with --in, --at or --when-idle"},
        {{"--status", "--stop"}, "--status and --stop cannot be combined"},
        {{"--in", "5", "--at", "2030-01-01 13:00"}, "--in and --at cannot be combined"},
        {{"--when-idle", "5", "--below", "5", "--in", "5"},
         "--in and --when-idle cannot be "
         "combined"},
        {{"--frobnicate"}, "Unknown option 'frobnicate'"},
        {{"now"}, "Unexpected argument \"now\""},
    };
    for (const auto& [arguments, reason] : cases) {
        const CommandLine line = parse(arguments, now);
        const std::string name = arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(line.mode, Mode::Invalid) << name;
        EXPECT_TRUE(line.text.contains(QLatin1String(reason)))
            << name << ": " << line.text.toStdString();
        EXPECT_FALSE(line.startsTrigger()) << name;
    }
}

}  // namespace
}  // namespace halvane
