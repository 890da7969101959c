/*
 * Compares two thread snapshots and names the threads, other than the caller, that started or ran
 * between them.
 */
#include "support/thread_activity.h"

namespace halvane::testing {

QStringList ThreadActivity::othersWokenSince(const ThreadActivity& earlier) const {
    QStringList woken;
    for (auto it = threads_.cbegin(); it != threads_.cend(); ++it) {
        // Skipped because taking the snapshots runs it.
        if (it.key() == caller_) {
            continue;
        }
        const auto before = earlier.threads_.constFind(it.key());
        // An id missing from the earlier snapshot counts as started.
        if (before == earlier.threads_.cend()) {
            woken << QStringLiteral("%1 (started)").arg(it->name);
        } else if (it->runs != before->runs) {
            // Runs 10 then 15 gives "(ran 5 times)".
            woken << QStringLiteral("%1 (ran %2 times)").arg(it->name).arg(it->runs - before->runs);
        }
    }
    return woken;
}

}  // namespace halvane::testing
