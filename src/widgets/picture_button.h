#pragma once

#include <QToolButton>

namespace halvane {

// A picture that opens something when clicked: a flat button showing only its icon, with a hand
// cursor, so assistive technology can name and press it.
class PictureButton : public QToolButton {
    Q_OBJECT
  public:
    PictureButton(const QIcon& icon, QSize size, const QString& accessibleName,
                  QWidget* parent = nullptr);
};

}  // namespace halvane
