#pragma once

#include <QLocale>

namespace halvane::testing {

// Makes a locale the default (what QLocale() gives, and what widgets made meanwhile show) for
// one scope and puts the old default back after it.
class ScopedLocale {
  public:
    explicit ScopedLocale(const QLocale& locale) : old_(QLocale()) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(old_); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

  private:
    QLocale old_;
};

}  // namespace halvane::testing
