#pragma once

#include <QAbstractButton>
#include <QColor>

namespace halvane {

// A link whose text wraps at word boundaries within its width: a real button, so assistive
// technology reads and presses it. Only the text itself takes clicks. Hovering shows the hover
// colour underlined; leaving brings back the plain colour without underline.
class WrappedLink : public QAbstractButton {
    Q_OBJECT
  public:
    WrappedLink(const QString& text, QColor plain, QColor hover, QWidget* parent = nullptr);

    bool isHovered() const { return hovered_; }
    // The colour it is drawn in now: the plain or the hover colour, made readable on its
    // background in a dark palette.
    QColor currentColor() const;
    bool underlined() const { return hovered_; }
    // Where the wrapped text stands, in the link's coordinates.
    QRect textRect() const;

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    QFont drawingFont() const;
    static constexpr int kFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

    QColor plain_;
    QColor hover_;
    bool hovered_ = false;
};

}  // namespace halvane
