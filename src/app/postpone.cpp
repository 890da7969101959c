/*
 * Checks postponement amounts and builds their translated messages for both scripts and the
 * command line. parsePostponeArgument first lets parseDuration reject malformed text, over-59
 * parts or more than 24 hours. It then applies postponeAmountProblem, so a zero amount is refused
 * with the same words a script gets, after the option name. Each result holds either the seconds
 * with an empty problem, or 0 with a problem.
 */
#include "app/postpone.h"

#include <QCoreApplication>

#include "app/command_line.h"
#include "app/script_commands.h"

namespace halvane {

std::optional<QString> postponeAmountProblem(qint64 seconds) {
    // Negative amounts also land here and get the zero message; only 1 to kMaxPostponeSeconds
    // passes both tests.
    if (seconds <= 0) {
        return QCoreApplication::translate(
            "Postpone", "A postponement of 0 seconds moves nothing: give at least 1 second.");
    }
    // The test is strictly greater, so 86400 is accepted while 86401 is refused with both numbers
    // in the text.
    if (seconds > kMaxPostponeSeconds) {
        return QCoreApplication::translate("Postpone",
                                           "A timer is postponed by at most 24 hours (%1 "
                                           "seconds) at once; %2 seconds is longer.")
            .arg(kMaxPostponeSeconds)
            .arg(seconds);
    }
    return std::nullopt;
}

QString nothingToPostponeMessage() {
    return QCoreApplication::translate(
        "Postpone",
        "No timer is counting towards a moment, so there is nothing to postpone (the CPU timer "
        "waits for an idle processor, not for a moment).");
}

PostponeArgument parsePostponeArgument(const QString& text) {
    // duration.seconds is read only after the switch, so only when the parser reported no problem.
    const ParsedDuration duration = parseDuration(text, kMaxPostponeSeconds);
    // Quoted once up front: every refusal shows the typed text through quotedInput, cut at
    // kMaxQuotedChars and with invisible characters escaped.
    const QString quoted = quotedInput(text);
    switch (duration.problem) {
        case ParsedDuration::Problem::None:
            break;
        case ParsedDuration::Problem::Malformed:
            //: %1 is what was typed after --postpone.
            return {0, QCoreApplication::translate(
                           "Postpone",
                           "--postpone: %1 is not a duration; write for example 15m, 90s, 1h "
                           "or 01:30:00.")
                           .arg(quoted)};
        case ParsedDuration::Problem::Over59:
            return {0, QCoreApplication::translate(
                           "Postpone",
                           "--postpone: %1 has minutes or seconds over 59 after a larger unit; "
                           "write for example 1h30m.")
                           .arg(quoted)};
        case ParsedDuration::Problem::TooLong:
            return {
                0, QCoreApplication::translate("Postpone",
                                               "--postpone: %1 is longer than 24 hours, the most a "
                                               "timer is postponed by at once.")
                       .arg(quoted)};
    }
    // No case above covers a duration of 0 seconds, so it is refused here with
    // postponeAmountProblem's words after the option name.
    if (const auto problem = postponeAmountProblem(duration.seconds)) {
        return {0, QStringLiteral("--postpone: ") + *problem};
    }
    return {duration.seconds, QString()};
}

}  // namespace halvane
