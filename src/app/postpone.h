#pragma once

#include <QString>

#include <optional>

namespace halvane {

// How far the tray's and a notice's "Postpone" move the armed moments.
inline constexpr qint64 kQuickPostponeSeconds = 15 * 60;
// The most a script or the command line may postpone by at once.
inline constexpr qint64 kMaxPostponeSeconds = 24 * 3600;

// Why a script's or the command line's amount cannot be postponed by (0, or past 24 hours);
// nothing when it can.
std::optional<QString> postponeAmountProblem(qint64 seconds);
// What is said when nothing armed has a moment to move.
QString nothingToPostponeMessage();

// The command line's --postpone DURATION: "15m", "90s", "1h", "01:30:00", from 1 second to
// 24 hours. Either the seconds or why not.
struct PostponeArgument {
    qint64 seconds = 0;
    QString problem;  // empty: `seconds` holds the amount
};
PostponeArgument parsePostponeArgument(const QString& text);

}  // namespace halvane
