#pragma once

#include <QDialog>

namespace halvane {

// The "About..." window.
class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* parent = nullptr);
};

}  // namespace halvane
