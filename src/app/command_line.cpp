/*
 * Turns the program's argument list into a CommandLine: help or version text, a refusal with its
 * reason, a script request for the running instance, or a default CommandLine when no option of
 * ours is given. parseCommandLine registers our options and the toolkit's so that
 * QCommandLineParser accepts both. It then refuses repeated values, clashing commands, stray
 * arguments and options that lack their partner. Finally it fills the request for the single
 * command or trigger given. parseDuration and parseLocalDateTime read the values of --in and --at;
 * WhenDoneOptions reads the "when done" conditions. Each refusal passes through invalid(), which
 * sets Mode::Invalid and the reason text.
 */
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <array>

#include "app/postpone.h"
#include "app/script_commands.h"
#include "app/when_done_options.h"
#include "engine/local_instant.h"
#include "schedulers/time_left_text.h"
#include "settings/trigger_limits.h"

namespace halvane {

using platform::ScriptRequest;

namespace {

// The context the command line's texts are translated in. Their option names, action names and
// value names in capitals (DURATION) stay as they are.
struct CommandLineText {
    // Gives tr() the context "CommandLine", the same context the help text's struct declares, so
    // both files share one translation context.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The toolkit's own options, which QApplication takes out of the arguments itself.
constexpr std::array<const char*, 16> kToolkitValueOptions = {"platform",
                                                              "platformpluginpath",
                                                              "platformtheme",
                                                              "plugin",
                                                              "qwindowgeometry",
                                                              "geometry",
                                                              "qwindowicon",
                                                              "icon",
                                                              "qwindowtitle",
                                                              "title",
                                                              "session",
                                                              "display",
                                                              "name",
                                                              "style",
                                                              "stylesheet",
                                                              "qmljsdebugger"};
// Registered without a value, so that "-sync" is not reported as an unknown option.
constexpr std::array<const char*, 6> kToolkitFlags = {"reverse", "nograb",      "dograb",
                                                      "sync",    "widgetcount", "testability"};

// Shown in the refusal of a malformed --in value; every form listed here is one that parseDuration
// accepts.
const QString kDurationExamples = QStringLiteral("90, 90s, 45m, 1h30m, 1h30m15s or 01:30:00");

// Leaves request at its default; callers read only mode and text for an Invalid line.
CommandLine invalid(const QString& reason) {
    CommandLine line;
    line.mode = CommandLine::Mode::Invalid;
    line.text = reason;
    return line;
}

// A whole number of a few digits, or nothing.
std::optional<qint64> wholeNumber(const QString& text) {
    // Leading and trailing blanks are trimmed first. "+5", "-1", an empty text and ten or more
    // digits all give nothing. Nine digits at most fit easily in qint64. Callers still check the
    // range.
    static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
    if (!digits.match(text.trimmed()).hasMatch()) {
        return std::nullopt;
    }
    return text.trimmed().toLongLong();
}

// Every user-typed value echoed in a message goes through here, so messages show it in one
// consistent form.
QString quoted(const QString& text) {
    return quotedInput(text);
}

}  // namespace

// False for Status, Stop, Postpone and RunNow, and for any mode other than Request.
// sendToRunningInstance uses it to decide whether a missing instance means starting the program
// armed.
bool CommandLine::startsTrigger() const {
    return mode == Mode::Request && (request.method == ScriptRequest::Method::StartCountdown ||
                                     request.method == ScriptRequest::Method::StartAt ||
                                     request.method == ScriptRequest::Method::StartCpuIdle ||
                                     request.method == ScriptRequest::Method::StartWhenDone);
}

// The patterns are tried in a set order. "90" and "90s" must hit `seconds` before `units`, which
// would also take "90s". A value exactly equal to `limit` is accepted. Example: "1h30m15s" goes
// through `units` to 3600 + 1800 + 15 = 5415.
ParsedDuration parseDuration(const QString& input, qint64 limit) {
    using Problem = ParsedDuration::Problem;
    const QString text = input.trimmed();
    static const QRegularExpression seconds(QStringLiteral("^(\\d+)s?$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression units(QStringLiteral("^(?:(\\d+)h)?(?:(\\d+)m)?(?:(\\d+)s)?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression clock(QStringLiteral("^(\\d+):([0-5]\\d):([0-5]\\d)$"));
    // A number of any length, held at a value past every limit once it is past them.
    const auto number = [](const QString& digits) {
        // value stays at or below 10^12, so the next value * 10 + 9 is at most about 10^13. Hours
        // times 3600 then stay near 3.6 * 10^15. Both are far inside qint64.
        constexpr qint64 kBeyond = 1'000'000'000'000LL;
        qint64 value = 0;
        for (QChar digit : digits) {
            value = std::min(kBeyond, value * 10 + digit.digitValue());
        }
        return value;
    };
    // Only strictly more than `limit` is TooLong. With a limit of 86399, "23:59:59" gives None
    // with 86399 seconds.
    const auto within = [limit](qint64 total) {
        return total > limit ? ParsedDuration{Problem::TooLong, 0}
                             : ParsedDuration{Problem::None, total};
    };
    // "0" passes here as zero seconds with no problem. sendToRunningInstance refuses a zero
    // countdown.
    if (const auto match = seconds.match(text); match.hasMatch()) {
        return within(number(match.captured(1)));
    }
    // The regex itself limits minutes and seconds to 00–59, so "1:99:00" matches no pattern and
    // becomes Malformed, not Over59. Example: "01:30:00" gives 3600 + 1800 = 5400.
    if (const auto match = clock.match(text); match.hasMatch()) {
        return within(number(match.captured(1)) * 3600 + number(match.captured(2)) * 60 +
                      number(match.captured(3)));
    }
    // Every group of `units` is optional, so the empty text would match; the isEmpty test sends it
    // to Malformed instead. A bare unit such as "h" does not match, because each unit needs
    // digits.
    if (const auto match = units.match(text); match.hasMatch() && !text.isEmpty()) {
        // hasCaptured tells an absent unit from one that is present. Only a present larger unit
        // caps the smaller ones at 59.
        const bool hasHours = match.hasCaptured(1);
        const bool hasMinutes = match.hasCaptured(2);
        const qint64 h = number(match.captured(1));
        const qint64 m = number(match.captured(2));
        const qint64 sec = number(match.captured(3));
        // "1h99m" and "5m75s" are Over59, and so is "1h75s", which has no minutes. "90m" alone is
        // 5400 seconds.
        if ((hasHours && m > 59) || ((hasHours || hasMinutes) && sec > 59)) {
            return {Problem::Over59, 0};
        }
        return within(h * 3600 + m * 60 + sec);
    }
    return {Problem::Malformed, 0};
}

// The regex checks only the shape. QDate and QTime then check the ranges, so month 13 or hour 24
// gives NoSuchDate rather than Malformed.
ParsedDateTime parseLocalDateTime(const QString& input) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})[ T](\\d{2}):(\\d{2})(?::(\\d{2}))?$"));
    const auto match = form.match(input.trimmed());
    if (!match.hasMatch()) {
        return {ParsedDateTime::Problem::Malformed, {}};
    }
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).isEmpty() ? 0 : match.captured(6).toInt());
    if (!date.isValid() || !time.isValid()) {
        return {ParsedDateTime::Problem::NoSuchDate, {}};
    }
    // The date tab's rule: a time the clocks skip is none, one they pass twice is the first.
    const std::optional<qint64> moment = localInstantMs(date, time);
    if (!moment) {
        return {ParsedDateTime::Problem::NotLocal, {}};
    }
    // localInstantMs gives milliseconds since the epoch; the QDateTime built from them is in local
    // time.
    return {ParsedDateTime::Problem::None, QDateTime::fromMSecsSinceEpoch(*moment)};
}

CommandLine parseCommandLine(const QStringList& arguments, const QDateTime& now) {
    QCommandLineParser parser;
    // "-platform xcb" and "--platform xcb" alike, as the toolkit reads them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The descriptions are left empty because --help prints commandLineHelp() instead of the
    // parser's own help.
    const QCommandLineOption in(QStringLiteral("in"), QString(), QStringLiteral("DURATION"));
    const QCommandLineOption at(QStringLiteral("at"), QString(), QStringLiteral("DATE TIME"));
    const QCommandLineOption whenIdle(QStringLiteral("when-idle"), QString(),
                                      QStringLiteral("MINUTES"));
    const QCommandLineOption below(QStringLiteral("below"), QString(), QStringLiteral("PERCENT"));
    const QCommandLineOption action(QStringLiteral("action"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption status(QStringLiteral("status"));
    const QCommandLineOption stop(QStringLiteral("stop"));
    const QCommandLineOption runNow(QStringLiteral("now"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption postpone(QStringLiteral("postpone"), QString(),
                                      QStringLiteral("DURATION"));
    // "-?" also asks for help, alongside -h and --help.
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions(
        {in, at, whenIdle, below, action, status, stop, runNow, postpone, help, version});
    const WhenDoneOptions whenDone;
    // Adds the "when done" conditions (--when-ends, --for and the others) to the same parser, so
    // that they are parsed, counted and refused together with ours.
    whenDone.addTo(parser);
    // Declared with a value, so "-style fusion" takes "fusion" as its value. Otherwise it would be
    // left as a stray positional argument and refused. Nothing below reads these options.
    for (const char* name : kToolkitValueOptions) {
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("v")));
    }
    for (const char* name : kToolkitFlags) {
        parser.addOption(QCommandLineOption(QLatin1String(name)));
    }

    // An unknown option gets our message naming the first one. Other failures, such as an option
    // with a missing value, keep the parser's own text.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        return invalid(
            unknown.isEmpty()
                ? parser.errorText()
                : CommandLineText::tr("Unknown option %1.").arg(quoted(unknown.constFirst())));
    }
    // Help and version are answered before any of the checks below, so "--help --in 5 --stop"
    // prints help. A parse error still comes first.
    if (parser.isSet(help)) {
        CommandLine line;
        line.mode = CommandLine::Mode::Help;
        line.text = commandLineHelp();
        return line;
    }
    if (parser.isSet(version)) {
        CommandLine line;
        line.mode = CommandLine::Mode::Version;
        line.text = QStringLiteral("halvane %1\n").arg(QLatin1String(HALVANE_VERSION));
        return line;
    }

    // Matches `commands` index by index; the two lists must keep the same order and length.
    const QStringList commandNames = {QStringLiteral("--in"),        QStringLiteral("--at"),
                                      QStringLiteral("--when-idle"), QStringLiteral("--status"),
                                      QStringLiteral("--stop"),      QStringLiteral("--now"),
                                      QStringLiteral("--postpone")};
    const std::array<const QCommandLineOption*, 7> commands = {&in,   &at,     &whenIdle, &status,
                                                               &stop, &runNow, &postpone};
    QStringList given;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        if (parser.isSet(*commands[i])) {
            given << commandNames[static_cast<int>(i)];
        }
    }
    // --below without --when-idle is the processor's condition of the "when done" trigger.
    std::optional<QString> whenDoneGiven = whenDone.firstGiven(parser);
    // With --when-idle, --below is the idle trigger's percent. Without it, --below is a "when
    // done" condition and counts as a command of its own.
    if (!whenDoneGiven && parser.isSet(below) && !parser.isSet(whenIdle)) {
        whenDoneGiven = QStringLiteral("--below");
    }
    if (whenDoneGiven) {
        given << *whenDoneGiven;
    }
    // Only options that take values are checked. "--in 5 --in 6" is refused, while "--status
    // --status" passes.
    std::vector<const QCommandLineOption*> valuedOptions = {&in,     &at,     &whenIdle, &below,
                                                            &action, &runNow, &postpone};
    for (const QCommandLineOption* option : whenDone.valued()) {
        valuedOptions.push_back(option);
    }
    for (const QCommandLineOption* valued : valuedOptions) {
        if (parser.values(*valued).size() > 1) {
            return invalid(CommandLineText::tr("--%1 is given more than once.")
                               .arg(valued->names().constFirst()));
        }
    }
    // The first two in `given` order are named. For example, "--stop --in 5m" reports "--in and
    // --stop cannot be combined."
    if (given.size() > 1) {
        return invalid(
            CommandLineText::tr("%1 and %2 cannot be combined.").arg(given[0], given[1]));
    }
    const QStringList extra = parser.positionalArguments();
    // An unquoted "--at DATE TIME" leaves TIME as a positional argument. The hint rebuilds the
    // quoted form from both parts.
    if (!extra.isEmpty()) {
        QString reason =
            CommandLineText::tr("Unexpected argument %1.").arg(quoted(extra.constFirst()));
        if (parser.isSet(at)) {
            reason += CommandLineText::tr(" Quote the date and time of --at, as in --at %1.")
                          .arg(quoted(parser.value(at) + u' ' + extra.constFirst()));
        }
        return invalid(reason);
    }
    const bool startsTrigger =
        parser.isSet(in) || parser.isSet(at) || parser.isSet(whenIdle) || whenDoneGiven.has_value();
    // --for needs a "when done" condition. A lone --below counts, since it set whenDoneGiven
    // above.
    if (parser.isSet(whenDone.hold) && !whenDoneGiven) {
        return invalid(
            CommandLineText::tr("--for goes with --when-ends, --when-net-below, --when-disk-below, "
                                "--when-away or --below."));
    }
    // --action alone, or with a command such as --stop, is refused.
    if (parser.isSet(action) && !startsTrigger) {
        return invalid(CommandLineText::tr("--action goes with --in, --at or --when-idle."));
    }
    // Reached only when none of our options is set, because each option not in `given` was refused
    // above without its partner. Toolkit options alone land here too.
    if (given.isEmpty()) {
        return {};  // the program as it always starts
    }

    CommandLine line;
    line.mode = CommandLine::Mode::Request;
    ScriptRequest& request = line.request;
    // At most one command is in `given`, so at most one of these branches can apply.
    if (parser.isSet(status)) {
        request.method = ScriptRequest::Method::Status;
        return line;
    }
    if (parser.isSet(stop)) {
        request.method = ScriptRequest::Method::Stop;
        return line;
    }
    if (parser.isSet(postpone)) {
        // Refusal texts for --postpone come from parsePostponeArgument as they are.
        const PostponeArgument amount = parsePostponeArgument(parser.value(postpone));
        if (!amount.problem.isEmpty()) {
            return invalid(amount.problem);
        }
        request.method = ScriptRequest::Method::Postpone;
        request.seconds = amount.seconds;
        return line;
    }
    if (parser.isSet(runNow)) {
        request.method = ScriptRequest::Method::RunNow;
        request.action = parser.value(runNow);
        if (!scriptAction(request.action)) {
            return invalid(QStringLiteral("--now: ") + unknownActionMessage(request.action));
        }
        return line;
    }

    // Without --action, the trigger's action is poweroff.
    request.action = parser.isSet(action) ? parser.value(action) : QStringLiteral("poweroff");
    if (!scriptAction(request.action)) {
        return invalid(QStringLiteral("--action: ") + unknownActionMessage(request.action));
    }
    if (parser.isSet(in)) {
        const QString text = parser.value(in);
        // Uses the default limit, the longest countdown allowed.
        const ParsedDuration duration = parseDuration(text);
        switch (duration.problem) {
            case ParsedDuration::Problem::None:
                break;
            case ParsedDuration::Problem::Malformed:
                return invalid(
                    CommandLineText::tr("--in: %1 is not a duration; write for example %2.")
                        .arg(quoted(text), kDurationExamples));
            case ParsedDuration::Problem::Over59:
                return invalid(
                    CommandLineText::tr("--in: %1 has minutes or seconds over 59 after a "
                                        "larger unit; write for example 2h39m.")
                        .arg(quoted(text)));
            case ParsedDuration::Problem::TooLong:
                return invalid(CommandLineText::tr("--in: %1 is too long (at most %2; use --at).")
                                   .arg(quoted(text), formatTimeLeft(kMaxCountdownSeconds)));
        }
        request.method = ScriptRequest::Method::StartCountdown;
        request.seconds = duration.seconds;
        return line;
    }
    if (whenDoneGiven) {
        request.method = ScriptRequest::Method::StartWhenDone;
        // read() fills request.whenDone from the parser. A returned text is the reason for
        // refusing.
        if (const auto why = whenDone.read(parser, below, request.whenDone)) {
            return invalid(*why);
        }
        return line;
    }
    if (parser.isSet(at)) {
        const QString text = parser.value(at);
        const ParsedDateTime parsed = parseLocalDateTime(text);
        switch (parsed.problem) {
            case ParsedDateTime::Problem::None:
                break;
            case ParsedDateTime::Problem::Malformed:
                return invalid(CommandLineText::tr("--at: %1 is not a date and time of the form "
                                                   "\"YYYY-MM-DD HH:MM[:SS]\".")
                                   .arg(quoted(text)));
            case ParsedDateTime::Problem::NoSuchDate:
                return invalid(CommandLineText::tr("--at: %1 is no date and time of the calendar.")
                                   .arg(quoted(text)));
            case ParsedDateTime::Problem::NotLocal:
                return invalid(CommandLineText::tr("--at: %1 does not exist in the local time zone "
                                                   "(the clocks skip it).")
                                   .arg(quoted(text)));
        }
        // The moment is checked in whole seconds against `now`. The TooClose case refuses a target
        // less than two seconds ahead.
        const qint64 target = parsed.value.toSecsSinceEpoch();
        switch (checkTarget(target, now)) {
            case TargetCheck::Fine:
                break;
            case TargetCheck::Unshowable:
                return invalid(
                    CommandLineText::tr("--at: %1 lies outside the dates Halvane can show "
                                        "(%2 to %3).")
                        .arg(quoted(text), firstShownDate().toString(Qt::ISODate),
                             lastShownDate().toString(Qt::ISODate)));
            case TargetCheck::Passed:
                return invalid(
                    CommandLineText::tr("--at: %1 has already passed.").arg(quoted(text)));
            case TargetCheck::TooClose:
                return invalid(CommandLineText::tr("--at: %1 is less than two seconds ahead.")
                                   .arg(quoted(text)));
            case TargetCheck::TooFar:
                return invalid(
                    CommandLineText::tr("--at: %1 lies too far ahead.").arg(quoted(text)));
        }
        request.method = ScriptRequest::Method::StartAt;
        request.unixSeconds = target;
        return line;
    }
    // --when-idle
    if (!parser.isSet(below)) {
        // Only --when-idle remains at this point, since each other command returned above.
        return invalid(CommandLineText::tr("--when-idle needs --below PERCENT."));
    }
    // Both values must be plain whole numbers within the same limits the CPU timer tab's spin
    // boxes use.
    const auto minutes = wholeNumber(parser.value(whenIdle));
    if (!minutes || *minutes < kMinCpuMinutes || *minutes > kMaxCpuMinutes) {
        return invalid(
            CommandLineText::tr("--when-idle: %1 is not a number of minutes from %2 to %3.")
                .arg(quoted(parser.value(whenIdle)))
                .arg(kMinCpuMinutes)
                .arg(kMaxCpuMinutes));
    }
    const auto percent = wholeNumber(parser.value(below));
    if (!percent || *percent < kMinCpuPercent || *percent > kMaxCpuPercent) {
        return invalid(CommandLineText::tr("--below: %1 is not a percentage from %2 to %3.")
                           .arg(quoted(parser.value(below)))
                           .arg(kMinCpuPercent)
                           .arg(kMaxCpuPercent));
    }
    request.method = ScriptRequest::Method::StartCpuIdle;
    request.minutes = *minutes;
    request.percent = *percent;
    return line;
}

}  // namespace halvane
