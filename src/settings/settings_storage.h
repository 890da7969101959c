#pragma once

#include "settings/settings.h"

namespace halvane::settings {

// The moments at which the program saves its settings; each writes its own list of values.
enum class SaveMoment {
    Apply,          // "Apply" (and once shortly after start)
    TimerStart,     // a trigger's Start
    WindowState,    // the real close: the page and the time-left window's position
    TimeLeftPlace,  // the time-left window was moved, or the program ends: its position alone
};

// Where the settings are kept between runs. Loading overlays what is stored on the values it
// is given: a value that is missing or unreadable leaves that value as it was.
class SettingsStorage {
  public:
    virtual ~SettingsStorage() = default;

    // At start, before the CD drive lists are filled; then writes the autorun entry.
    virtual void loadAtStart(Settings& settings) = 0;
    // At start, once the drive lists hold `driveCount` entries: the drive selections, the side
    // bar's sections and the time-left position. True on a first run (the marker is written).
    virtual bool loadAfterDriveLists(Settings& settings, int driveCount) = 0;
    // Cancel: the saved copy comes back; then writes the autorun entry.
    virtual void reload(Settings& settings, int driveCount) = 0;
    // One save: the values that `moment` stores.
    virtual void save(const Settings& settings, SaveMoment moment) = 0;
};

}  // namespace halvane::settings
