#pragma once

#include <QObject>

#include "app/script_commands.h"
#include "app/status_publisher.h"
#include "app/window_script_target.h"

namespace halvane {

class Application;

// The running program's scripting interface: the commands act on the main window, and what
// happens to the triggers, whoever started or stopped them, goes out to the listeners.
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

    StatusPublisher& publisher() { return publisher_; }

  private:
    void statusMayHaveChanged();

    ActionExecutor& executor_;
    platform::ScriptEndpoint* endpoint_;
    WindowScriptTarget target_;
    ScriptCommands commands_;
    StatusPublisher publisher_;
};

}  // namespace halvane
