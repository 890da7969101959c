#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include "platform/script_line.h"
#include "settings/trigger_limits.h"

namespace halvane {

// What the program's command line asks for.
struct CommandLine {
    enum class Mode {
        Run,      // no option of ours: the program starts as it always did
        Request,  // a request for the running instance (a Start arms a new one when none runs)
        Help,     // print `text` and end
        Version,  // print `text` and end
        Invalid,  // bad arguments: `text` says why
    };

    Mode mode = Mode::Run;
    platform::ScriptRequest request;
    QString text;

    // Whether the request starts a trigger.
    bool startsTrigger() const;
};

// Parses the program's arguments (the program's own name first). `now` tells whether an --at
// moment lies ahead. The toolkit's own options (-platform, -display, -style, ...) pass through
// for QApplication.
CommandLine parseCommandLine(const QStringList& arguments, const QDateTime& now);

// A DURATION: "90" or "90s", "45m", "1h30m", "1h30m15s", "01:30:00", at most 23:59:59.
// Minutes or seconds over 59 are refused when a larger unit comes before them ("1h99m"); on
// their own they are fine ("90m"). Any number past `limit` seconds (23:59:59 unless another is
// given) is TooLong, however many digits.
struct ParsedDuration {
    enum class Problem { None, Malformed, Over59, TooLong };
    Problem problem = Problem::None;
    qint64 seconds = 0;  // when there is no problem

    bool operator==(const ParsedDuration&) const = default;
};
ParsedDuration parseDuration(const QString& text, qint64 limit = kMaxCountdownSeconds);

// A local date and time "YYYY-MM-DD HH:MM[:SS]" (a "T" may stand for the blank).
struct ParsedDateTime {
    enum class Problem { None, Malformed, NoSuchDate, NotLocal };
    Problem problem = Problem::None;
    QDateTime value;  // local time, when there is no problem
};
ParsedDateTime parseLocalDateTime(const QString& text);

// The text of --help.
QString commandLineHelp();

}  // namespace halvane
