#pragma once

#include <QString>

#include "platform/script_line.h"

namespace halvane::platform {

// The command line's end of the scripting interface: a connection of its own to the session
// bus, one call to the running instance, and the connection closed again. A running instance
// that has taken the name but not yet exported the interface (it is still starting) is asked
// again until the answer timeout. Where the instance runs without a session bus (on the local
// socket), it cannot be reached: the answer says so.
class DBusScriptClient final : public ScriptClient {
  public:
    // `socketFolder`: where an instance without a session bus holds its lock; `busAddress`: the
    // bus to use instead of the session bus (tests).
    explicit DBusScriptClient(QString socketFolder, QString busAddress = QString(),
                              int answerTimeoutMs = 5000);

    Answer send(const ScriptRequest& request) override;

  private:
    // The answer when the session bus cannot be reached.
    Answer withoutSessionBus() const;

    QString socketFolder_;
    QString busAddress_;
    int answerTimeoutMs_;
};

}  // namespace halvane::platform
