#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "platform/message_box.h"

namespace halvane::settings {

// Tells the user what became of the stored settings that they should know of: a damaged
// settings file kept aside, lines of it that could not be read, an autostart entry that is left
// alone. Each notice comes here once (its source forgets it when it hands it over); what comes
// together is shown in one box, once the event loop runs, so that a box during start-up does
// not hold the window back. Also on stderr where its source did not write it there already.
class SettingsNotice {
  public:
    explicit SettingsNotice(platform::MessageBoxOperations* messageBox = nullptr)
        : messageBox_(messageBox) {}

    void setMessageBox(platform::MessageBoxOperations* messageBox) { messageBox_ = messageBox; }

    // Shows the notices (nothing when there are none).
    void tell(const QStringList& notices);

  private:
    platform::MessageBoxOperations* messageBox_;
    QStringList pending_;  // waiting for the event loop
    QObject context_;      // ends the waiting when the store goes
};

}  // namespace halvane::settings
