#pragma once

#include <optional>

#include <QHash>
#include <QString>
#include <QStringList>

namespace halvane::testing {

// The threads of this process at one moment and how much each has run so far, to tell which
// threads were woken between two moments: a thread that ran, or one that started meanwhile.
class ThreadActivity {
  public:
    // Empty where the system does not tell (then a test has nothing to compare).
    static std::optional<ThreadActivity> now();

    // The threads other than the one that took both snapshots that ran since `earlier`, by name
    // where the system gives one.
    QStringList othersWokenSince(const ThreadActivity& earlier) const;

  private:
    struct Thread {
        QString name;
        quint64 runs = 0;  // grows each time the thread is given the processor
    };
    QHash<quint64, Thread> threads_;
    quint64 caller_ = 0;
};

}  // namespace halvane::testing
