#pragma once

struct _XDisplay;
typedef struct _XDisplay Display;  // NOLINT(modernize-use-using): the name Xlib declares

namespace halvane::platform {

// The monitor power levels that SC_MONITORPOWER names (lParam -1, 1 and 2).
enum class MonitorPowerLevel { On, LowPower, Off };

// Switches the monitor's power level.
class MonitorPower {
  public:
    virtual ~MonitorPower() = default;
    // Whether the request could be taken now: the display or service that does it is there.
    virtual bool available() const = 0;
    // True when the display took the request; false when it cannot switch its power.
    virtual bool setLevel(MonitorPowerLevel level) = 0;
};

// X11 DPMS: enables DPMS, then forces the level (low power = standby). Uses the X connection
// of the running Qt application unless it is given a display of its own. Without an X11
// display (Wayland, offscreen) or without the DPMS extension (virtual X servers) it does nothing.
class DpmsMonitor final : public MonitorPower {
  public:
    explicit DpmsMonitor(Display* display = nullptr) : display_(display) {}
    bool available() const override;
    bool setLevel(MonitorPowerLevel level) override;

  private:
    Display* display_;
};

}  // namespace halvane::platform
