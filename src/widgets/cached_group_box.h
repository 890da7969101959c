#pragma once

#include <QGroupBox>
#include <QPixmap>
#include <QStyleOptionGroupBox>

namespace halvane {

// A group box that draws its frame and title once and then repaints from that picture. A child
// that changes every second without a background of its own (a label over the box's inside)
// makes the box repaint beneath it each time; the style draws the whole box for that (the frame
// from a stretched picture, the title laid out again), where a copy of the part beneath the
// child is enough. The picture is drawn again when anything it shows changes: size, title,
// palette, font, style, state.
class CachedGroupBox : public QGroupBox {
    Q_OBJECT
  public:
    explicit CachedGroupBox(const QString& title, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // What the style is asked to draw; the picture is that of `drawn_`.
    bool drawnFor(const QStyleOptionGroupBox& option, qreal ratio) const;

    QPixmap picture_;
    QStyleOptionGroupBox drawn_;
    qint64 drawnPalette_ = 0;
    QFont drawnFont_;
    const QStyle* drawnStyle_ = nullptr;
};

}  // namespace halvane
