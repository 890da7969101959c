#pragma once

#include <map>
#include <memory>

#include "platform/activity_sources.h"

namespace halvane::testing {

// Processes on paper: `running` are the ones there; end(pid) ends one and tells its watches.
class FakeProcessWatcher final : public platform::ProcessWatcher {
  public:
    std::vector<platform::RunningProgram> running;
    int watchesMade = 0;

    std::vector<platform::RunningProgram> runningPrograms() override { return running; }
    bool runs(qint64 pid) override { return find(pid) != running.end(); }
    std::vector<qint64> processesNamed(const QString& name) override {
        std::vector<qint64> pids;
        for (const auto& program : running) {
            if (program.name == name) {
                pids.push_back(program.pid);
            }
        }
        return pids;
    }
    std::unique_ptr<platform::ProcessEndWatch> watch(qint64 pid,
                                                     std::function<void()> ended) override {
        if (!runs(pid)) {
            return nullptr;
        }
        ++watchesMade;
        return std::make_unique<Watch>(*this, pid, std::move(ended));
    }

    // The process ends: its watches are told, as the event loop would tell them.
    void end(qint64 pid) {
        if (auto it = find(pid); it != running.end()) {
            running.erase(it);
        }
        for (auto it = listeners_.lower_bound(pid); it != listeners_.end() && it->first == pid;) {
            auto told = it->second;
            it = listeners_.erase(it);
            told();
        }
    }
    // The watches alive now.
    std::size_t watching() const { return listeners_.size(); }

  private:
    class Watch final : public platform::ProcessEndWatch {
      public:
        Watch(FakeProcessWatcher& owner, qint64 pid, std::function<void()> ended)
            : owner_(owner), it_(owner.listeners_.emplace(pid, std::move(ended))) {}
        ~Watch() override {
            for (auto it = owner_.listeners_.begin(); it != owner_.listeners_.end(); ++it) {
                if (it == it_) {
                    owner_.listeners_.erase(it);
                    break;
                }
            }
        }

      private:
        FakeProcessWatcher& owner_;
        std::multimap<qint64, std::function<void()>>::iterator it_;
    };

    std::vector<platform::RunningProgram>::iterator find(qint64 pid) {
        for (auto it = running.begin(); it != running.end(); ++it) {
            if (it->pid == pid) {
                return it;
            }
        }
        return running.end();
    }

    std::multimap<qint64, std::function<void()>> listeners_;
};

// A byte counter that grows by what the test says between ticks; nothing while `readable` is
// false.
template <typename Interface>
class FakeCounter final : public Interface {
  public:
    std::uint64_t bytes = 1'000'000;
    bool readable = true;
    std::optional<std::uint64_t> transferredBytes() override {
        return readable ? std::optional(bytes) : std::nullopt;
    }
};
using FakeNetworkCounters = FakeCounter<platform::NetworkCounters>;
using FakeDiskCounters = FakeCounter<platform::DiskCounters>;

// Input idleness that the test sets; `reason` non-empty: no source answers.
class FakeInputIdleness final : public platform::InputIdleness {
  public:
    std::optional<qint64> idle = 0;
    QString reason;
    std::optional<qint64> idleMs() override { return reason.isEmpty() ? idle : std::nullopt; }
    QString unavailableReason() override { return reason; }
};

}  // namespace halvane::testing
