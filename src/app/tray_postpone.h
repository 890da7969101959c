#pragma once

#include <QObject>

#include "engine/trigger_engine.h"

class QAction;
class QMenu;

namespace halvane {

// The tray menu's "Postpone by 15 minutes": a line above "Stop timer" that is in the menu while
// a timer counts towards a moment, and moves every armed moment 15 minutes later. Taken out of
// the menu rather than hidden the rest of the time: a hidden line still shows to a screen
// reader.
class TrayPostpone final : public QObject {
    Q_OBJECT
  public:
    // `before`: the menu line it goes above (null: at the end).
    TrayPostpone(TriggerEngine& engine, QMenu& menu, QAction* before, QObject* parent = nullptr);

    QAction* menuAction() const { return action_; }
    // Whether the line is in the menu now.
    bool shown() const;

  private:
    void follow();

    TriggerEngine& engine_;
    QMenu& menu_;
    QAction* before_;
    QAction* action_ = nullptr;
};

}  // namespace halvane
