#pragma once

#include "platform/script_line.h"

namespace halvane::platform {

// The command line's end on Windows: whether an instance runs is told by the instance lock of
// WinInstanceChannel; the request goes to its WinScriptEndpoint window as a WM_COPYDATA message,
// and the answer comes back to a message-only window of this process while it waits. An
// instance that holds the lock but has no script window yet (it is still starting) is asked
// again until the answer timeout.
class WinScriptClient final : public ScriptClient {
  public:
    explicit WinScriptClient(int answerTimeoutMs = 5000);

    Answer send(const ScriptRequest& request) override;

  private:
    int answerTimeoutMs_;
};

}  // namespace halvane::platform
