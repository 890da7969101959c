#pragma once

#include <QDialog>

#include "schedulers/warning_operations.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace halvane {

// The modal window shown 30 seconds before a countdown or a date timer fires.
class WarningWindow : public QDialog, public WarningOperations {
    Q_OBJECT
  public:
    explicit WarningWindow(QWidget* parent = nullptr);

    void openModal(int seconds) override;
    void closeModal() override;

    QLabel* Label1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Run now"
    QPushButton* BitBtn2 = nullptr;  // "Stop action"

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace halvane
