#include "platform/windows/win_sleep_inhibitor.h"

#include <windows.h>

namespace halvane::platform {

WinSleepInhibitor::~WinSleepInhibitor() {
    release();
}

void WinSleepInhibitor::hold(const QString& /*why*/) {
    // The state belongs to the calling thread: the GUI thread, which lives as long as the
    // program. Windows keeps no reason for it.
    if (!held_) {
        held_ = SetThreadExecutionState(ES_CONTINUOUS | ES_SYSTEM_REQUIRED) != 0;
    }
}

void WinSleepInhibitor::release() {
    if (held_) {
        SetThreadExecutionState(ES_CONTINUOUS);
        held_ = false;
    }
}

}  // namespace halvane::platform
