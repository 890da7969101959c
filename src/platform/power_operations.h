#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QString>

#include "platform/power_verdict.h"

namespace halvane::platform {

// A process token handle; 0 means "no token".
using TokenHandle = std::uintptr_t;

// A locally unique identifier of a privilege.
struct Luid {
    std::uint32_t lowPart = 0;
    std::int32_t highPart = 0;
};

// How AdjustTokenPrivileges is called: with a 16-byte buffer for the previous state (the caller
// then reads only the last error), or with no buffer (the caller reads only the boolean result).
enum class PreviousState { Requested, NotRequested };

// The shutdown and power calls of the platform, one method per call the executor makes.
// Results mean what the Win32 calls' results mean; every implementation keeps that meaning.
class PowerOperations {
  public:
    virtual ~PowerOperations() = default;

    // GetVersionExA: the dwPlatformId it fills in, or nothing when the call fails.
    virtual std::optional<std::uint32_t> versionPlatformId() = 0;
    // GetCurrentProcess + OpenProcessToken with the given access; 0 on failure.
    virtual TokenHandle openProcessToken(std::uint32_t access) = 0;
    // LookupPrivilegeValueA on the local system.
    virtual std::optional<Luid> lookupPrivilegeValue(const QString& name) = 0;
    // AdjustTokenPrivileges with one privilege (count 1, the LUID, the attributes).
    virtual bool adjustTokenPrivileges(TokenHandle token, const Luid& luid,
                                       std::uint32_t attributes, PreviousState previousState) = 0;
    // GetLastError, read right after adjustTokenPrivileges.
    virtual std::uint32_t lastError() = 0;
    virtual void closeToken(TokenHandle token) = 0;

    // ExitWindowsEx(flags, reason); the platform ends the logon asynchronously.
    virtual void exitWindowsEx(std::uint32_t flags, std::uint32_t reason) = 0;
    // SetSystemPowerState(fSuspend, fForce).
    virtual void setSystemPowerState(bool suspend, bool force) = 0;
    // WM_SYSCOMMAND / SC_MONITORPOWER with the given lParam, sent to the application's window.
    virtual void sendMonitorPower(int lParam) = 0;

    // Whether the system would carry out `request` for this user now. Nothing where the
    // platform has no such question to ask: the privilege steps above then decide, and the
    // action calls report their own failures.
    virtual std::optional<PowerVerdict> verdict(PowerRequest) { return std::nullopt; }
    // Where a request that the system refuses or fails after it was sent is reported, from the
    // event loop. Platforms that cannot tell never call it.
    using FailureHandler = std::function<void(PowerRequest, const PowerVerdict&)>;
    virtual void setFailureHandler(FailureHandler) {}
    // Calls `settled` from the event loop once every request sent so far has the system's answer
    // (a failure among them has gone to the failure handler first). At once where the calls
    // above answer before they return, as they do on Windows.
    virtual void whenSettled(std::function<void()> settled) { settled(); }
};

}  // namespace halvane::platform
