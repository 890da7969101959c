#pragma once

#include <QString>

namespace halvane::platform {

// The power requests a system may refuse; each is asked about on its own.
enum class PowerRequest { PowerOff, Reboot, LogOff, Suspend, Hibernate, MonitorOff };

// Whether "force open programs to close" means anything for `request`: power off, reboot and
// log off. Suspend and hibernate keep the programs; the monitor has none to close.
constexpr bool takesForce(PowerRequest request) {
    return request == PowerRequest::PowerOff || request == PowerRequest::Reboot ||
           request == PowerRequest::LogOff;
}

// Why the system refuses a power request, or why one failed once it was sent.
enum class PowerRefusal {
    Allowed,        // "yes", or "challenge" (the desktop asks for a password)
    NotSupported,   // this machine cannot do it at all ("na", a sleep state it does not offer)
    NotAuthorised,  // this user may not ("no", or the password was not given)
    Inhibited,      // a program blocks it; `detail` names the programs and their reasons
    NoService,      // nothing on the system takes power requests
    NoAnswer,       // the service did not answer in time
    NoSession,      // no login session of this program is known (log off)
    Other,          // any other error; `detail` holds the system's own message
};

struct PowerVerdict {
    PowerRefusal refusal = PowerRefusal::Allowed;
    QString detail;

    bool allowed() const { return refusal == PowerRefusal::Allowed; }
    bool operator==(const PowerVerdict&) const = default;
};

}  // namespace halvane::platform
