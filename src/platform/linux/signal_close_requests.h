#pragma once

#include <QObject>

#include "platform/close_requests.h"

class QSocketNotifier;

namespace halvane::platform {

// SIGTERM, SIGINT and SIGHUP, written by the handler into a socket pair and read back in the
// event loop, where the callback runs.
class SignalCloseRequests final : public QObject, public CloseRequests {
    Q_OBJECT
  public:
    SignalCloseRequests();
    ~SignalCloseRequests() override;
    void watch(std::function<void()> onCloseRequest) override;

  private:
    void onReadable();

    std::function<void()> onCloseRequest_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace halvane::platform
