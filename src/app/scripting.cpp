#include "app/scripting.h"

#include "app/application.h"
#include "app/main_window.h"
#include "app/tray_host.h"

namespace halvane {

Scripting::Scripting(Application& program, platform::ScriptEndpoint* endpoint,
                     ScriptCommands::Clock now, StatusPublisher::Clock monotonicMs)
    : executor_(program.executor()),
      endpoint_(endpoint),
      target_(program.mainWindow(), program.trayHost().commands(), program.executor()),
      commands_(target_, std::move(now)),
      publisher_([this] { return commands_.status(); },
                 [this](const platform::ScriptStatus& status, const QStringList& changed) {
                     if (endpoint_ != nullptr) {
                         endpoint_->statusChanged(status, changed);
                     }
                 },
                 std::move(monotonicMs)) {
    MainWindow& window = program.mainWindow();
    MainWindowControls& ui = window.controls();
    target_.setAnnounceRunNow([this](ActionKind kind) {
        if (endpoint_ != nullptr) {
            endpoint_->fired(scriptActionName(kind));
        }
    });
    connect(&window, &MainWindow::triggerFired, this, [this](ActionKind kind) {
        if (endpoint_ != nullptr) {
            endpoint_->fired(scriptActionName(kind));
        }
        statusMayHaveChanged();
    });
    executor_.setFailureListener([this](ActionKind kind, const QString& reason) {
        if (endpoint_ != nullptr) {
            endpoint_->failed(scriptActionName(kind), reason);
        }
    });
    connect(&window, &MainWindow::triggersStopped, this, [this](bool wasRunning) {
        if (wasRunning && endpoint_ != nullptr) {
            endpoint_->stopped();
        }
        statusMayHaveChanged();
    });
    // Each tick counts down; queued, so the status is read after the tick's own handler.
    for (QTimer* tick : {ui.countdownTicker, ui.dateTimerTicker, ui.cpuIdleTicker}) {
        connect(tick, &QTimer::timeout, this, &Scripting::statusMayHaveChanged,
                Qt::QueuedConnection);
    }
    for (QPushButton* start :
         {ui.countdownTab->start, ui.dateTimerTab->start, ui.cpuTimerTab->start}) {
        connect(start, &QPushButton::clicked, this, &Scripting::statusMayHaveChanged,
                Qt::QueuedConnection);
    }
    for (LinkButton* preset : ui.sideBar->quickStartLinks) {
        connect(preset, &QPushButton::clicked, this, &Scripting::statusMayHaveChanged,
                Qt::QueuedConnection);
    }
}

Scripting::~Scripting() {
    executor_.setFailureListener({});
}

bool Scripting::publish() {
    if (endpoint_ == nullptr || !endpoint_->publish(*this)) {
        return false;
    }
    publisher_.refresh();
    return true;
}

platform::ScriptResult Scripting::handle(const platform::ScriptRequest& request) {
    const platform::ScriptResult result = commands_.handle(request);
    if (result.done()) {
        publisher_.refresh();
    }
    return result;
}

void Scripting::statusMayHaveChanged() {
    publisher_.refresh();
}

}  // namespace halvane
