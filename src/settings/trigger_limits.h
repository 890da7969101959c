#pragma once

namespace halvane {

// What the trigger tabs' controls accept; the scripting interface and the command line check
// against the same figures.
inline constexpr int kMaxCountdownSeconds = 23 * 3600 + 59 * 60 + 59;  // 23:59:59
inline constexpr int kMinCpuMinutes = 1;
inline constexpr int kMaxCpuMinutes = 100;
inline constexpr int kMinCpuPercent = 1;
inline constexpr int kMaxCpuPercent = 100;
// The "when done" tab's.
inline constexpr int kMinHoldMinutes = 1;
inline constexpr int kMaxHoldMinutes = 999;
inline constexpr int kMaxNetworkKbps = 1'000'000;
inline constexpr int kMaxDiskMbps = 100'000;
inline constexpr int kMaxAwayMinutes = 999;

}  // namespace halvane
