/*
 * Connects the script endpoint to the running program: requests go through ScriptCommands against
 * an EngineScriptTarget, and the engine's and executor's signals go back out as fired, failed and
 * stopped notices and status refreshes. RunNow requests made through handleLater wait in
 * pendingRuns_ until one of three things happens. The executor settles after the action is handed
 * over, it reports a failure, or a timer runs out; other requests are answered at once. endpoint_
 * may be null, so every use of it is guarded.
 */
#include "app/scripting.h"

#include <QTimer>

#include "actions/power_messages.h"
#include "app/application.h"

namespace halvane {

Scripting::Scripting(Application& program, platform::ScriptEndpoint* endpoint,
                     ScriptCommands::Clock now, StatusPublisher::Clock monotonicMs)
    : executor_(program.executor()),
      endpoint_(endpoint),
      target_(program.engine(), program.executor()),
      commands_(target_, std::move(now)),
      publisher_([this] { return commands_.status(); },
                 [this](const platform::ScriptStatus& status, const QStringList& changed) {
                     if (endpoint_ != nullptr) {
                         endpoint_->statusChanged(status, changed);
                     }
                 },
                 std::move(monotonicMs)) {
    TriggerEngine& engine = program.engine();
    target_.setAnnounceRunNow([this](ActionKind kind) {
        // Marks the oldest run of this kind not yet handed over; pendingRun searches from the
        // front, so requests of one kind are matched in the order they came.
        if (PendingRun* run = pendingRun(kind, false)) {
            run->handedOver = true;
        }
        if (endpoint_ != nullptr) {
            endpoint_->fired(scriptActionName(kind));
        }
    });
    target_.setRunNowHandedOver([this](ActionKind kind) {
        // The id is captured rather than the entry's address, since a failure or the timeout may
        // erase the entry before the executor settles.
        if (PendingRun* run = pendingRun(kind, true)) {
            executor_.whenSettled([this, id = run->id] { answerRun(id, {}); });
        }
    });
    connect(&engine, &TriggerEngine::triggerFired, this, [this](TriggerKind, ActionKind kind) {
        if (endpoint_ != nullptr) {
            endpoint_->fired(scriptActionName(kind));
        }
        statusMayHaveChanged();
    });
    // A failure answers the oldest handed-over run of the same kind with kFailed and the reason;
    // runs not yet handed over wait for their timeout.
    executor_.setFailureListener([this](ActionKind kind, const QString& reason) {
        if (endpoint_ != nullptr) {
            endpoint_->failed(scriptActionName(kind), reason);
        }
        if (PendingRun* run = pendingRun(kind, true)) {
            answerRun(run->id, {ScriptCommands::kFailed, failedSentence(kind, reason)});
        }
    });
    // Stopped is announced only when something was armed; the status is refreshed either way.
    connect(&engine, &TriggerEngine::triggersStopped, this, [this](bool wasArmed) {
        if (wasArmed && endpoint_ != nullptr) {
            endpoint_->stopped();
        }
        statusMayHaveChanged();
    });
    // A start, a stop, a firing, a move or another action of a trigger; the ticks in between
    // change nothing that is reported (the seconds left are computed when read).
    // Queued: what happens around the change (the Stop's own report) comes first, and a change
    // and its consequences go out as one report.
    connect(&engine, &TriggerEngine::triggersChanged, this, &Scripting::statusMayHaveChanged,
            Qt::QueuedConnection);
}

Scripting::~Scripting() {
    // The listener's lambda captures this, so it is cleared before the object goes away.
    executor_.setFailureListener({});
}

bool Scripting::publish() {
    // The refresh goes out only after the endpoint has taken this object as its handler.
    if (endpoint_ == nullptr || !endpoint_->publish(*this)) {
        return false;
    }
    publisher_.refresh();
    return true;
}

platform::ScriptResult Scripting::handle(const platform::ScriptRequest& request) {
    const platform::ScriptResult result = commands_.handle(request);
    // Only a request that succeeded refreshes the published status; a refusal changed nothing.
    if (result.done()) {
        publisher_.refresh();
    }
    return result;
}

void Scripting::handleLater(const platform::ScriptRequest& request, Answer answer) {
    const platform::ScriptResult result = handle(request);
    // Held back only for a successful RunNow with a known action name; everything else, refusals
    // included, is answered at once.
    const std::optional<ActionKind> kind = scriptAction(request.action);
    if (request.method != platform::ScriptRequest::Method::RunNow || !result.done() || !kind) {
        answer(result);
        return;
    }
    // Ids start at 1 and only grow, so a late timeout or settle for a run already answered finds
    // no entry and does nothing.
    const quint64 id = ++nextRunId_;
    pendingRuns_.push_back({id, *kind, std::move(answer), false});
    // The timer has this object as context, so it does not fire once Scripting is destroyed.
    QTimer::singleShot(kLongestRunNowWaitMs, this, [this, id] { answerRun(id, {}); });
}

Scripting::PendingRun* Scripting::pendingRun(ActionKind kind, bool handedOver) {
    for (PendingRun& run : pendingRuns_) {
        if (run.kind == kind && run.handedOver == handedOver) {
            return &run;
        }
    }
    return nullptr;
}

void Scripting::answerRun(quint64 id, const platform::ScriptResult& result) {
    for (auto run = pendingRuns_.begin(); run != pendingRuns_.end(); ++run) {
        // The answer is moved out and the entry erased before calling it, so the callback sees the
        // list without that run.
        if (run->id == id) {
            const Answer answer = std::move(run->answer);
            pendingRuns_.erase(run);
            answer(result);
            return;
        }
    }
}

void Scripting::statusMayHaveChanged() {
    publisher_.refresh();
}

}  // namespace halvane
