#pragma once

#include <QObject>

#include <deque>

#include "actions/action_executor.h"
#include "app/engine_script_target.h"
#include "app/script_commands.h"
#include "app/status_publisher.h"

namespace halvane {

class Application;

// The running program's scripting interface: the commands act on the engine, and what happens
// to the triggers, whoever started or stopped them, goes out to the listeners.
class Scripting final : public QObject, public platform::ScriptHandler {
    Q_OBJECT
  public:
    // `endpoint` may be null (no line on this system): the commands still serve the command
    // line's start with a trigger armed.
    Scripting(Application& program, platform::ScriptEndpoint* endpoint,
              ScriptCommands::Clock now = &QDateTime::currentDateTime,
              StatusPublisher::Clock monotonicMs = {});
    ~Scripting() override;

    // Starts taking requests over the endpoint; false where there is none.
    bool publish();

    platform::ScriptResult handle(const platform::ScriptRequest& request) override;
    platform::ScriptStatus status() const override { return commands_.status(); }
    // RunNow is answered once the system has taken the action (done) or refused it, or it failed
    // (kFailed, with the reason); at the latest kLongestRunNowWaitMs after the request, while the
    // system still asks (an authentication dialog): done. The rest at once.
    void handleLater(const platform::ScriptRequest& request, Answer answer) override;

    static constexpr int kLongestRunNowWaitMs = 20000;

    StatusPublisher& publisher() { return publisher_; }

  private:
    // A RunNow whose answer waits for the system. The actions are handed over in the order the
    // requests came.
    struct PendingRun {
        quint64 id = 0;
        ActionKind kind = ActionKind::PowerOff;
        Answer answer;
        bool handedOver = false;
    };

    void statusMayHaveChanged();
    PendingRun* pendingRun(ActionKind kind, bool handedOver);
    void answerRun(quint64 id, const platform::ScriptResult& result);

    ActionExecutor& executor_;
    platform::ScriptEndpoint* endpoint_;
    EngineScriptTarget target_;
    ScriptCommands commands_;
    StatusPublisher publisher_;
    std::deque<PendingRun> pendingRuns_;
    quint64 nextRunId_ = 0;
};

}  // namespace halvane
