#pragma once

#include <QDialog>

namespace halvane {

// The tip of the day.
class TipWindow : public QDialog {
    Q_OBJECT
  public:
    explicit TipWindow(QWidget* parent = nullptr);
};

}  // namespace halvane
