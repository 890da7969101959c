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
    using P = ParsedDuration::Problem;
    // Each text is paired with the expected problem and seconds; every refused text expects 0
    // seconds, so a parse that fails reports no amount.
    const std::pair<const char*, ParsedDuration> cases[] = {
        // seconds
        {"90", {P::None, 90}},
        {"90s", {P::None, 90}},
        {"0", {P::None, 0}},
        {" 45 ", {P::None, 45}},
        {"86399", {P::None, 86399}},
        {"000000000000090", {P::None, 90}},  // leading zeros are no length
        // hours, minutes, seconds
        {"45m", {P::None, 2700}},
        {"1h", {P::None, 3600}},
        {"1h30m", {P::None, 5400}},
        {"1h30m15s", {P::None, 5415}},
        {"2h15s", {P::None, 7215}},
        {"1H30M", {P::None, 5400}},
        {"1h59m59s", {P::None, 7199}},
        // a unit over 59 alone is a plain amount
        {"90m", {P::None, 5400}},
        {"1439m", {P::None, 86340}},
        // ... but not after a larger unit
        {"1h99m", {P::Over59, 0}},
        {"1h60m", {P::Over59, 0}},
        {"5m75s", {P::Over59, 0}},
        {"1h75s", {P::Over59, 0}},
        // a clock reading
        {"01:30:00", {P::None, 5400}},
        {"1:30:00", {P::None, 5400}},
        {"23:59:59", {P::None, 86399}},
        // past 23:59:59, however it is written and however many digits
        {"86400", {P::TooLong, 0}},
        {"24h", {P::TooLong, 0}},
        {"24:00:00", {P::TooLong, 0}},
        {"123:00:00", {P::TooLong, 0}},
        {"1440m", {P::TooLong, 0}},
        {"9999999999", {P::TooLong, 0}},
        {"99999999999999999999999999999", {P::TooLong, 0}},
        {"99999999999999999999h", {P::TooLong, 0}},
        // not a duration
        {"", {P::Malformed, 0}},
        {"s", {P::Malformed, 0}},
        {"h", {P::Malformed, 0}},
        {"abc", {P::Malformed, 0}},
        {"-5", {P::Malformed, 0}},
        {"+5", {P::Malformed, 0}},
        {"1.5h", {P::Malformed, 0}},
        {"1h 30m", {P::Malformed, 0}},
        {"30m1h", {P::Malformed, 0}},
        {"1h1h", {P::Malformed, 0}},
        {"5x", {P::Malformed, 0}},
        {"1d", {P::Malformed, 0}},
        {"01:30", {P::Malformed, 0}},  // hours and minutes, or minutes and seconds?
        {"01:60:00", {P::Malformed, 0}},
        {"01:00:60", {P::Malformed, 0}},
        {"1:2:3", {P::Malformed, 0}},
        {"\u0661\u0662", {P::Malformed, 0}},  // digits of another script
    };
    for (const auto& [text, expected] : cases) {
        // The texts are decoded as UTF-8 because the last case holds non-Latin digits; the date
        // cases below are plain ASCII and use Latin-1.
        const ParsedDuration parsed = parseDuration(QString::fromUtf8(text));
        EXPECT_EQ(parsed.problem, expected.problem) << text;
        EXPECT_EQ(parsed.seconds, expected.seconds) << text;
    }
}

TEST(ParseLocalDateTime, TheFormAndTheCalendar) {
    struct Case {
        const char* text;
        Problem problem;
        // Built without a zone, so the expected values are local times, the same zone the parser
        // reads the text in.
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
        // Refused texts are compared with a default QDateTime, so a failed parse must leave the
        // value invalid.
        EXPECT_EQ(parsed.value, c.value) << c.text;
    }
}

TEST(ParseLocalDateTime, AMomentTheClocksSkipDoesNotExist) {
    const QByteArray zone = qgetenv("TZ");
    // Kept apart from the value because qgetenv returns an empty array both for an unset TZ and
    // for an empty one, and the two must be restored differently.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    // tzset makes the C library reread TZ; without it local-time conversions could keep the old
    // zone.
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    // Only where the C library knows the zone by that name (Wine's does not).
    if (QDateTime(QDate(2030, 7, 1), QTime(12, 0)).offsetFromUtc() == 7200) {
        // On 2030-03-31 the clocks in Berlin go from 02:00 straight to 03:00.
        EXPECT_EQ(parseLocalDateTime(QStringLiteral("2030-03-31 02:30")).problem,
                  Problem::NotLocal);
        // Half past three lies after the jump, so it exists.
        EXPECT_EQ(parseLocalDateTime(QStringLiteral("2030-03-31 03:30")).problem, Problem::None);
        // On 2030-10-27 they go from 03:00 back to 02:00: 02:30 is the first one, in summer time.
        const ParsedDateTime twice = parseLocalDateTime(QStringLiteral("2030-10-27 02:30"));
        EXPECT_EQ(twice.problem, Problem::None);
        // Summer time is UTC+2, so 02:30 in summer is 00:30 UTC; taking the later, winter 02:30
        // would give 01:30 UTC.
        EXPECT_EQ(twice.value.toUTC(), QDateTime(QDate(2030, 10, 27), QTime(0, 30), Qt::UTC));
    }
    // Restores TZ as it was, so later tests in the same process see their usual zone.
    if (hadZone) {
        qputenv("TZ", zone);
    } else {
        qunsetenv("TZ");
    }
    ::tzset();
}

// The arguments with the program's name put before them.
CommandLine parse(QStringList arguments, const QDateTime& now) {
    // The cases list only the options, and this puts the name first, as in a real argument list.
    arguments.prepend(QStringLiteral("halvane"));
    return parseCommandLine(arguments, now);
}

TEST(ParseCommandLine, RequestsOfGoodArguments) {
    // A fixed now of 2030-01-01 12:00 keeps the --at cases stable; 13:00 is one hour ahead of it.
    const QDateTime now(QDate(2030, 1, 1), QTime(12, 0));
    // Computed in the same local zone the parser uses, so the expectation holds whatever zone the
    // test runs in.
    const qint64 oneOClock = QDateTime(QDate(2030, 1, 1), QTime(13, 0)).toSecsSinceEpoch();
    struct Case {
        QStringList arguments;
        Method method;
        // Fields a method does not use are expected to be 0.
        qint64 seconds, unixSeconds, minutes, percent;
        const char* action;
    };
    // Status, Stop and Postpone carry no action and expect an empty one; the starts default to
    // poweroff. --postpone accepts 24h and 24:00:00 as 86400, although --in refuses both.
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
        {{"--postpone", "15m"}, Method::Postpone, 900, 0, 0, 0, ""},
        {{"--postpone=90s"}, Method::Postpone, 90, 0, 0, 0, ""},
        {{"--postpone", "1"}, Method::Postpone, 1, 0, 0, 0, ""},
        {{"--postpone", "24h"}, Method::Postpone, 86400, 0, 0, 0, ""},
        {{"--postpone", "24:00:00"}, Method::Postpone, 86400, 0, 0, 0, ""},
        // The toolkit's own options pass through.
        {{"--in", "90", "-platform", "offscreen"}, Method::StartCountdown, 90, 0, 0, 0, "poweroff"},
        {{"-display", ":1", "--status"}, Method::Status, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const CommandLine line = parse(c.arguments, now);
        const std::string name = c.arguments.join(QLatin1Char(' ')).toStdString();
        // Without Request mode the other fields mean nothing; the ASSERT ends the whole test at
        // the first such case and prints the parser's message.
        ASSERT_EQ(line.mode, Mode::Request) << name << ": " << line.text.toStdString();
        EXPECT_EQ(line.request.method, c.method) << name;
        EXPECT_EQ(line.request.seconds, c.seconds) << name;
        EXPECT_EQ(line.request.unixSeconds, c.unixSeconds) << name;
        EXPECT_EQ(line.request.minutes, c.minutes) << name;
        EXPECT_EQ(line.request.percent, c.percent) << name;
        EXPECT_EQ(line.request.action, QLatin1String(c.action)) << name;
        // Only the start methods start a trigger; Status, Stop, RunNow and Postpone act on one
        // that runs.
        EXPECT_EQ(line.startsTrigger(), c.method != Method::Status && c.method != Method::Stop &&
                                            c.method != Method::RunNow &&
                                            c.method != Method::Postpone)
            << name;
    }
}

// Whatever is refused, the message quotes at most 64 characters of it.
TEST(ParseCommandLine, MessagesQuoteAShortPieceOfHugeInput) {
    const QDateTime now(QDate(2030, 1, 1), QTime(12, 0));
    // 20 × 1024 × 1024 = 20,971,520 characters.
    const QString huge(20 * 1024 * 1024, u'x');
    // An opening quote, 64 characters, a closing quote and three dots: longer input is cut to 64
    // characters and marked as cut.
    const QString quotedPiece = u'"' + QString(64, u'x') + QStringLiteral("\"...");
    // The huge text stands in each place a message can quote: the action, a duration, a date, the
    // minutes, the percentage, a stray argument and an option's name.
    for (const QStringList& arguments :
         {QStringList{"--in", "5", "--action", huge}, QStringList{"--in", huge},
          QStringList{"--at", huge}, QStringList{"--when-idle", huge, "--below", "5"},
          QStringList{"--when-idle", "5", "--below", huge}, QStringList{huge},
          QStringList{"--" + huge}}) {
        const CommandLine line = parse(arguments, now);
        EXPECT_EQ(line.mode, Mode::Invalid);
        EXPECT_TRUE(line.text.contains(quotedPiece)) << line.text.left(200).toStdString();
        // Bounds the whole message, not just the quotation.
        EXPECT_LT(line.text.size(), 400) << line.text.left(200).toStdString();
    }
}

TEST(ParseCommandLine, WithoutOptionsOfOursTheProgramStartsAsAlways) {
    // The real time is fine here, since none of these lines holds a date.
    const QDateTime now = QDateTime::currentDateTime();
    // Toolkit options written with one or two dashes, with and without values, all leave the
    // program in Run mode.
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
        // Every spelling gives the same text, beginning with the usage line.
        EXPECT_TRUE(line.text.startsWith(QLatin1String("Usage: halvane [--in DURATION"))) << option;
    }
    // Help wins over whatever else stands there.
    EXPECT_EQ(parse({"--in", "nonsense", "--help"}, now).mode, Mode::Help);
    for (const char* option : {"--version", "-v"}) {
        const CommandLine line = parse({QLatin1String(option)}, now);
        EXPECT_EQ(line.mode, Mode::Version) << option;
        // HALVANE_VERSION must expand to a string literal, joined to the surrounding ones at
        // compile time.
        EXPECT_EQ(line.text, QStringLiteral("halvane " HALVANE_VERSION "\n"));
    }
}

TEST(ParseCommandLine, BadArgumentsSayWhy) {
    const QDateTime now(QDate(2030, 1, 1), QTime(12, 0));
    const std::pair<QStringList, const char*> cases[] = {
        {{"--in"}, "Missing value after '--in'"},
        {{"--in", "soon"}, "\"soon\" is not a duration; write for example 90, 90s"},
        {{"--in", "24h"}, "\"24h\" is too long (at most 23:59:59; use --at)"},
        {{"--in", "24:00:00"}, "too long (at most 23:59:59; use --at)"},
        {{"--in", "99999999999"}, "\"99999999999\" is too long (at most 23:59:59; use --at)"},
        {{"--in", "1h99m"}, "\"1h99m\" has minutes or seconds over 59 after a larger unit"},
        {{"--in", "10m60s"}, "has minutes or seconds over 59 after a larger unit"},
        {{"--in", "5", "--in", "6"}, "--in is given more than once"},
        {{"--in", "5", "--action", "shutdown"}, "--action: Unknown action \"shutdown\""},
        {{"--in", "5", "--action", "PowerOff"}, "Unknown action \"PowerOff\""},
        {{"--in", "5", "--action", ""}, "Unknown action \"\""},
        // Names match exactly: invisible characters are shown, blanks are not trimmed.
        // (built by hand: decoding a literal drops a leading byte order mark)
        {{"--in", "5", "--action", QChar(0xFEFF) + QStringLiteral("poweroff")},
         "Unknown action \"\\ufeffpoweroff\""},
        {{"--in", "5", "--action", "poweroff\u200B"}, "Unknown action \"poweroff\\u200b\""},
        {{"--in", "5", "--action", " poweroff"}, "Unknown action \" poweroff\""},
        {{"--in", "5", "--action", "poweroff\t"}, "Unknown action \"poweroff\\u0009\""},
        {{"--at", "0001-01-01 00:00"}, "lies outside the dates Halvane can show (1752-09-14 to "},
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
        {{"--for", "5"}, "--for goes with --when-ends"},
        {{"--when-away", "ten"}, "--when-away: \"ten\" is not a whole number"},
        {{"--when-ends", "x", "--for", "1h"}, "--for: \"1h\" is not a whole number"},
        {{"--when-ends", " "}, "--when-ends needs a program's name or a process id"},
        {{"--below", "0"}, "cpu_percent goes from 1 to 100; 0 is out of range"},
        {{"--when-away", "5", "--for", "1000"}, "hold_minutes goes from 1 to 999"},
        {{"--when-ends", "x", "--in", "5"}, "--in and --when-ends cannot be combined"},
        {{"--when-idle", "5", "--below", "5", "--when-away", "3"},
         "--when-idle and --when-away cannot be combined"},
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
        {{"--postpone", "0"}, "--postpone: A postponement of 0 seconds moves nothing"},
        {{"--postpone", "0m"}, "moves nothing"},
        {{"--postpone", "24h1s"}, "--postpone: \"24h1s\" is longer than 24 hours"},
        {{"--postpone", "86401"}, "is longer than 24 hours"},
        {{"--postpone", "soon"}, "--postpone: \"soon\" is not a duration"},
        {{"--postpone", "1h75m"}, "minutes or seconds over 59"},
        {{"--postpone"}, "Missing value after '--postpone'"},
        {{"--postpone", "5m", "--stop"}, "--stop and --postpone cannot be combined"},
        {{"--postpone", "5m", "--action", "reboot"}, "--action goes with --in, --at or"},
        {{"--frobnicate"}, "Unknown option \"frobnicate\""},
        {{"now"}, "Unexpected argument \"now\""},
    };
    for (const auto& [arguments, reason] : cases) {
        const CommandLine line = parse(arguments, now);
        const std::string name = arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(line.mode, Mode::Invalid) << name;
        EXPECT_TRUE(line.text.contains(QLatin1String(reason)))
            << name << ": " << line.text.toStdString();
        // A refused line never starts a trigger.
        EXPECT_FALSE(line.startsTrigger()) << name;
    }
}

TEST(ParseCommandLine, WhenDoneConditionsCombine) {
    const QDateTime now = QDateTime::currentDateTime();
    // Builds the expected request field by field; an empty optional means that condition was not
    // given.
    auto request = [](std::optional<qint64> pid, QString program, std::optional<qint64> network,
                      std::optional<qint64> disk, std::optional<qint64> away,
                      std::optional<qint64> cpu, qint64 hold) {
        platform::WhenDoneRequest r;
        r.pid = pid;
        r.program = std::move(program);
        r.networkKbps = network;
        r.diskMbps = disk;
        r.awayMinutes = away;
        r.cpuPercent = cpu;
        // The --for value, which defaults to 1 when absent.
        r.holdMinutes = hold;
        return r;
    };
    // A numeric --when-ends is taken as a process id and any other text as a program's name.
    // --below without --when-idle becomes the cpuPercent condition of this request, not a CPU-idle
    // trigger.
    const struct {
        QStringList arguments;
        platform::WhenDoneRequest expected;
        const char* action;
    } cases[] = {
        {{"--when-ends", "4242"}, request(4242, {}, {}, {}, {}, {}, 1), "poweroff"},
        {{"--when-ends", "ffmpeg", "--when-net-below", "50", "--for", "3", "--action", "suspend"},
         request({}, "ffmpeg", 50, {}, {}, {}, 3),
         "suspend"},
        {{"--when-disk-below", "2", "--when-away", "15", "--below", "20"},
         request({}, {}, {}, 2, 15, 20, 1),
         "poweroff"},
        {{"--below", "100", "--for", "999"}, request({}, {}, {}, {}, {}, 100, 999), "poweroff"},
    };
    for (const auto& c : cases) {
        const CommandLine line = parse(c.arguments, now);
        const std::string name = c.arguments.join(QLatin1Char(' ')).toStdString();
        ASSERT_EQ(line.mode, Mode::Request) << name << ": " << line.text.toStdString();
        EXPECT_EQ(line.request.method, Method::StartWhenDone) << name;
        // Compares the whole request, so a condition set by mistake fails the case as surely as
        // one that is missing.
        EXPECT_EQ(line.request.whenDone, c.expected) << name;
        EXPECT_EQ(line.request.action, QLatin1String(c.action)) << name;
        // A when-done request starts a trigger like the other starts.
        EXPECT_TRUE(line.startsTrigger()) << name;
    }
}

}  // namespace
}  // namespace halvane
