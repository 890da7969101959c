#pragma once

#include <QAbstractNativeEventFilter>

#include "platform/resume_notifier.h"

namespace halvane::platform {

// WM_POWERBROADCAST with PBT_APMRESUMEAUTOMATIC, which every top-level window receives after a
// wake-up, whoever or whatever woke the machine.
class WinResume final : public ResumeNotifier, public QAbstractNativeEventFilter {
  public:
    ~WinResume() override;

    bool watch(std::function<void()> resumed) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    std::function<void()> resumed_;
    bool installed_ = false;
};

}  // namespace halvane::platform
