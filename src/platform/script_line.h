#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace halvane::platform {

// What StartWhenDone waits for, as the request names it (checked by the running instance).
struct WhenDoneRequest {
    QString program;                    // "program": every process of this name ends
    std::optional<qint64> pid;          // "pid": this process ends
    std::optional<qint64> networkKbps;  // "network_kbps"
    std::optional<qint64> diskMbps;     // "disk_mbps"
    std::optional<qint64> awayMinutes;  // "away_minutes"
    std::optional<qint64> cpuPercent;   // "cpu_percent"
    qint64 holdMinutes = 1;             // "hold_minutes"
    QString problem;  // what the request's map got wrong (an unknown key, a wrong type)

    bool operator==(const WhenDoneRequest&) const = default;
};

// One request of the scripting interface, as a script or the command line sends it.
struct ScriptRequest {
    enum class Method {
        StartCountdown,
        StartAt,
        StartCpuIdle,
        Stop,
        RunNow,
        Status,
        StartWhenDone,
        Postpone
    };

    Method method = Method::Status;
    qint64 seconds = 0;             // StartCountdown, Postpone
    qint64 unixSeconds = 0;         // StartAt
    qint64 minutes = 0;             // StartCpuIdle
    qint64 percent = 0;             // StartCpuIdle
    QString action;                 // the Start methods and RunNow
    WhenDoneRequest whenDone = {};  // StartWhenDone
};

// What the running instance shows of its triggers: the properties of the interface.
struct ScriptStatus {
    QString trigger = QStringLiteral("none");  // "none", "countdown", "date", "cpu-idle"
    QString action;                            // an action name; empty with no trigger
    quint32 secondsLeft = 0;                   // computed when read
    qint64 deadline = 0;  // the moment of firing, microseconds since 1970 UTC; 0 with no trigger

    bool operator==(const ScriptStatus&) const = default;
    // The same trigger, action and moment: what listeners are told of. The seconds left follow
    // from the moment.
    bool sameStory(const ScriptStatus& other) const {
        return trigger == other.trigger && action == other.action && deadline == other.deadline;
    }
};

// The running instance's answer to a request: done, or refused with an error.
struct ScriptResult {
    QString errorName;  // empty: done
    QString message;

    bool done() const { return errorName.isEmpty(); }
};

// What the running instance does with the requests that come over the line.
class ScriptHandler {
  public:
    using Answer = std::function<void(const ScriptResult& result)>;

    virtual ~ScriptHandler() = default;
    // Checks and carries out a request other than Status.
    virtual ScriptResult handle(const ScriptRequest& request) = 0;
    virtual ScriptStatus status() const = 0;
    // The same, for a line that can answer later: `answer` is called once, from the event loop,
    // when the outcome is known (RunNow: once the system took the action or refused it). By
    // default the answer of handle(), at once.
    virtual void handleLater(const ScriptRequest& request, Answer answer) {
        answer(handle(request));
    }
};

// The running instance's end of the line: it hands the requests to a handler and tells every
// listener what changes.
class ScriptEndpoint {
  public:
    virtual ~ScriptEndpoint() = default;
    // Starts taking requests for `handler`; false where this instance cannot be reached.
    virtual bool publish(ScriptHandler& handler) = 0;
    // The properties named in `changed` have taken the values of `status`.
    virtual void statusChanged(const ScriptStatus& status, const QStringList& changed) = 0;
    // A trigger, or RunNow, hands `action` to the executor.
    virtual void fired(const QString& action) = 0;
    // The shared Stop ended a running trigger.
    virtual void stopped() = 0;
    // The system refused `action`, or it failed once asked for; `reason` in plain words.
    virtual void failed(const QString& /*action*/, const QString& /*reason*/) {}
};

// A start's end of the line: sends one request to the running instance and waits for its answer.
class ScriptClient {
  public:
    struct Answer {
        enum class Outcome {
            Done,         // carried out; `status` holds the answer to Status
            Refused,      // the running instance refused it: `message` says why
            NoInstance,   // no instance is running
            Unreachable,  // one runs but cannot be reached from here: `message` says why
        };
        Outcome outcome = Outcome::NoInstance;
        QString message;
        ScriptStatus status;
    };

    virtual ~ScriptClient() = default;
    virtual Answer send(const ScriptRequest& request) = 0;
};

}  // namespace halvane::platform
