#pragma once

#include <QString>

#include <optional>

#include "platform/script_line.h"

namespace halvane::platform {

// The command line's end of the scripting interface: a connection of its own to the session
// bus, one call to the running instance, and the connection closed again. An instance that is
// still starting is waited for until the answer timeout: one that holds the one-instance lock
// but not yet the bus name (it takes the lock first), and one that holds the name but has not
// yet exported the interface. Where the instance runs without a session bus (on the local
// socket), it cannot be reached: the answer says so. The lock's folder is checked as the
// program checks it; without a bus, a folder that fails the check is a refusal that says why.
class DBusScriptClient final : public ScriptClient {
  public:
    // `socketFolder`: where an instance without a session bus holds its lock; `busAddress`: the
    // bus to use instead of the session bus (tests).
    explicit DBusScriptClient(QString socketFolder, QString busAddress = QString(),
                              int answerTimeoutMs = 5000);

    Answer send(const ScriptRequest& request) override;

  private:
    // What the one-instance lock tells when nobody holds the bus name: the answer, or nothing
    // when an instance holds the lock and there is a bus to wait on (`busHere`).
    std::optional<Answer> lockAnswer(bool busHere) const;

    QString socketFolder_;
    QString busAddress_;
    int answerTimeoutMs_;
};

}  // namespace halvane::platform
