#pragma once

#include <QtGlobal>

namespace halvane::platform {

// The clock people set: milliseconds since 1970-01-01 UTC. It steps when the time is set by hand
// or by the network, and a date target is a moment on it.
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual qint64 nowMs() const = 0;
};

// A clock that counts on while the machine sleeps and never steps: milliseconds since an
// arbitrary start. A countdown lasts its duration on it.
class BootClock {
  public:
    virtual ~BootClock() = default;
    virtual qint64 nowMs() const = 0;
};

}  // namespace halvane::platform
