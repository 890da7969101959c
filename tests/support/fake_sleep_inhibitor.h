#pragma once

#include <QStringList>

#include "platform/sleep_inhibitor.h"

namespace halvane::testing {

// Records each hold ("hold <why>") and each release ("release"); `held` is what it holds now.
class FakeSleepInhibitor final : public platform::SleepInhibitor {
  public:
    QStringList calls;
    bool held = false;

    void hold(const QString& why) override {
        calls << QStringLiteral("hold ") + why;
        held = true;
    }
    void release() override {
        calls << QStringLiteral("release");
        held = false;
    }
};

}  // namespace halvane::testing
