/*
 * A settings storage for tests that keeps nothing and appends one name per call to `calls`, so a
 * test can check which storage calls were made and in what order.
 */
#pragma once

#include <QStringList>

#include "settings/settings_storage.h"

namespace halvane::testing {

// Settings storage that keeps nothing and records each call ("loadBefore", "loadAfter",
// "apply", "saveOnStart", "saveWindowState", "reload"). Tests override what they need.
class RecordingSettings : public settings::SettingsStorage {
  public:
    // Names pile up in call order until a test clears the list.
    QStringList calls;
    void loadAtStart(settings::Settings&) override { calls << "loadBefore"; }
    bool loadAfterDriveLists(settings::Settings&, int) override {
        calls << "loadAfter";
        // Every call answers false, whatever the settings or the number passed.
        return false;
    }
    void reload(settings::Settings&, int) override { calls << "reload"; }
    // Each save moment is recorded under its own name, so a test can tell which moment led to the
    // save.
    void save(const settings::Settings&, settings::SaveMoment moment) override {
        switch (moment) {
            case settings::SaveMoment::Apply:
                calls << "apply";
                break;
            case settings::SaveMoment::TimerStart:
                calls << "saveOnStart";
                break;
            case settings::SaveMoment::WindowState:
                calls << "saveWindowState";
                break;
            case settings::SaveMoment::TimeLeftPlace:
                calls << "saveTimeLeftPlace";
                break;
        }
    }
};

}  // namespace halvane::testing
