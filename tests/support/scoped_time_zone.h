#pragma once

#include <ctime>

#include <QByteArray>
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
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

  private:
    bool hadZone_;
    QByteArray oldZone_;
};

}  // namespace halvane::testing
