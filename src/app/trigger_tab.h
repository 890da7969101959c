#pragma once

#include <array>
#include <optional>

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "actions/action_kind.h"
#include "settings/settings.h"
#include "widgets/picture_button.h"

namespace halvane {

using ActionButtons = std::array<QRadioButton*, settings::kActionCount>;

// Names a widget for tests and tools that find it.
template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// What the three trigger tabs share: the group "Actions" (seven buttons in action order, which is
// also the keyboard order, shown with "Power off monitor" above "Hibernate" and "Alarm clock"
// hidden; the first selected), "Start" and "Stop", which stay pressed in turn ("Stop" first),
// "Help", and the page's picture, the program's emblem, which opens the page's help too.
class TriggerTab : public QWidget {
    Q_OBJECT
  public:
    ActionButtons actions{};
    QPushButton* start = nullptr;
    QPushButton* stop = nullptr;
    QPushButton* help = nullptr;
    PictureButton* picture = nullptr;

    // The action selected (the first checked button, in action order), if any.
    std::optional<ActionKind> selectedAction() const;
    // Selects `action`; nothing changes for none.
    void selectAction(std::optional<ActionKind> action);
    // The tab's caption, translated.
    const QString& caption() const { return caption_; }

  protected:
    // `name` prefixes the object names ("countdown": "countdownAction1", "countdownStart", ...);
    // `caption` is the tab's caption.
    TriggerTab(const char* name, const QString& caption, QWidget* parent);
    // Lays the page out: the tab's own settings with the picture beside them, the actions, the
    // buttons.
    void layOut(QWidget* settingsGroup);
    // For a tab whose settings need the height: the settings on the left, the picture and the
    // actions on the right.
    void layOutBeside(QWidget* settingsGroup);

  private:
    // Start, Stop, room, Help: the row under every tab's controls.
    QHBoxLayout* buttonRow();
    QWidget* actionGroup_ = nullptr;
    QString caption_;
};

}  // namespace halvane
