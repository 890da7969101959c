#pragma once

#include <ctime>

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

namespace halvane::testing {

// Sets the process's time zone (TZ) for one scope and puts the old one back after it.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone)
        : hadZone_(qEnvironmentVariableIsSet("TZ")), oldZone_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone() {
        if (hadZone_) {
            qputenv("TZ", oldZone_);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }
    // Whether the C library knows the zone by its name (Wine's does not): its offset from UTC
    // on `day` at noon is `offsetSeconds`.
    static bool applied(const QDate& day, int offsetSeconds) {
        return QDateTime(day, QTime(12, 0)).offsetFromUtc() == offsetSeconds;
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    bool hadZone_;
    QByteArray oldZone_;
};

}  // namespace halvane::testing
