#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

namespace halvane {

// The Options tab's "Before the action" group: keeping the machine awake while a timer is
// armed, and the minutes before the moment at which a desktop notice shows.
class BeforeActionBox final : public QGroupBox {
    Q_OBJECT
  public:
    explicit BeforeActionBox(QWidget* parent = nullptr);

    QCheckBox* stayAwakeBox = nullptr;
    QLineEdit* noticeLeadsEdit = nullptr;  // "10, 1": minutes; empty: no notices
};

}  // namespace halvane
