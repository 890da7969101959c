/*
 * Gives the power fake its text log: each request has a fixed name, verdict questions are logged
 * and answered from the `verdicts` map, requests are logged with " forced" when forced, and
 * effects() keeps only the requests.
 */
#include "support/fake_power.h"

namespace halvane::testing {

QString requestName(platform::PowerRequest request) {
    switch (request) {
        case platform::PowerRequest::PowerOff:
            return QStringLiteral("PowerOff");
        case platform::PowerRequest::Reboot:
            return QStringLiteral("Reboot");
        case platform::PowerRequest::LogOff:
            return QStringLiteral("LogOff");
        case platform::PowerRequest::Suspend:
            return QStringLiteral("Suspend");
        case platform::PowerRequest::Hibernate:
            return QStringLiteral("Hibernate");
        case platform::PowerRequest::MonitorOff:
            return QStringLiteral("MonitorOff");
    }
    // Reached only for a value outside the listed enumerators, which is named as an empty string.
    return {};
}

platform::PowerVerdict FakePower::verdict(platform::PowerRequest request) {
    calls << QStringLiteral("Verdict(%1)").arg(requestName(request));
    const auto found = verdicts.find(request);
    // A request with no verdict set gets a default-constructed verdict.
    return found == verdicts.end() ? platform::PowerVerdict{} : found->second;
}

void FakePower::perform(platform::PowerRequest request, bool force) {
    calls << requestName(request) + (force ? QStringLiteral(" forced") : QString());
}

QStringList FakePower::effects() const {
    QStringList result;
    for (const QString& call : calls) {
        // Questions begin with "Verdict("; every other line is a request carried out.
        if (!call.startsWith(QLatin1String("Verdict("))) {
            result << call;
        }
    }
    return result;
}

}  // namespace halvane::testing
