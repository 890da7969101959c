#pragma once

#include <QPushButton>

namespace halvane {

// A flat button drawn as a link of the side bar: a real button, so assistive technology can read
// and press it. Hovering lightens its colour and, for links (not headers), underlines it. A link
// reacts to the pointer on its text only, not on the blank rest of its row; a header fills its
// whole row.
class LinkButton : public QPushButton {
    Q_OBJECT
  public:
    enum class Style { Link, Header };

    LinkButton(const QString& caption, Style style, QWidget* parent = nullptr);

    // The link colours of a light palette.
    static QColor plainColor();  // RGB(0, 107, 215)
    static QColor hoverColor();  // RGB(98, 176, 255)

    // The colours it is drawn in, plain and under the pointer; those above unless set (the side
    // bar sets colours readable on its own background in a dark palette).
    void setColours(const QColor& plain, const QColor& hover);
    QColor shownColour() const { return hovered_ ? hover_ : plain_; }

    bool isHovered() const { return hovered_; }

    // Where the pointer is taken for the link: the text (with its small padding) for links.
    QRect activeRect() const;

  protected:
    bool hitButton(const QPoint& pos) const override;
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void setHovered(bool hovered);
    void applyLook();

    Style style_;
    bool hovered_ = false;
    QColor plain_ = plainColor();
    QColor hover_ = hoverColor();
};

}  // namespace halvane
