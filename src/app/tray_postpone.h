#pragma once

#include <QObject>

#include "engine/trigger_engine.h"

class QAction;
class QMenu;

namespace halvane {

// The tray menu's "Postpone by 15 minutes": a line above "Stop timer" that shows while a timer
// counts towards a moment, and moves every armed moment 15 minutes later.
class TrayPostpone final : public QObject {
    Q_OBJECT
  public:
    // `before`: the menu line it goes above (null: at the end).
    TrayPostpone(TriggerEngine& engine, QMenu& menu, QAction* before, QObject* parent = nullptr);

    QAction* menuAction() const { return action_; }

  private:
    void follow();

    TriggerEngine& engine_;
    QAction* action_ = nullptr;
};

}  // namespace halvane
