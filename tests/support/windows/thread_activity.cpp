/*
 * Takes a Tool Help snapshot of all threads, keeps those of this process, and records each one's
 * processor cycle count as its runs, keyed by thread id and named "thread <id>". The caller's id
 * is kept so that comparisons can skip it.
 */
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

#include "support/thread_activity.h"

namespace halvane::testing {

std::optional<ThreadActivity> ThreadActivity::now() {
    // The snapshot holds every process's threads; if it cannot be taken, no activity is reported.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    ThreadActivity activity;
    activity.caller_ = GetCurrentThreadId();
    const DWORD process = GetCurrentProcessId();
    THREADENTRY32 entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != process) {
            continue;
        }
        const HANDLE thread =
            OpenThread(THREAD_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ThreadID);
        if (thread == nullptr) {
            continue;  // ended meanwhile
        }
        // The processor cycles the thread has used: they grow whenever it runs.
        ULONG64 cycles = 0;
        // A thread whose cycle time cannot be read is left out of the snapshot.
        if (QueryThreadCycleTime(thread, &cycles)) {
            activity.threads_.insert(entry.th32ThreadID,
                                     {QStringLiteral("thread %1").arg(entry.th32ThreadID), cycles});
        }
        CloseHandle(thread);
        // Set to the structure's size again before each Thread32Next call.
        entry.dwSize = sizeof(entry);
    }
    CloseHandle(snapshot);
    return activity;
}

}  // namespace halvane::testing
