#include "schedulers/time_left_window.h"

#include <QCloseEvent>
#include <QPainter>

namespace halvane {

TimeLeftWindow::TimeLeftWindow(int top, int left, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("Time left"));
    setFixedSize(143, 43);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Highlight));
    setPalette(p);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(35);
    setFont(f);
    move(left, top);
}

void TimeLeftWindow::showWindow() {
    show();
    raise();
}

void TimeLeftWindow::drawText(const QString& text) {
    // Blank runs erase what the previous, possibly longer text left.
    text_ = text.trimmed().isEmpty() ? QString() : text;
    setAccessibleDescription(text_);
    update();
}

void TimeLeftWindow::closeWindow() {
    hide();
}

void TimeLeftWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::HighlightedText));
    const QFontMetrics metrics(font());
    painter.drawText(QPoint(5, 5 + metrics.ascent()), text_);
}

void TimeLeftWindow::closeEvent(QCloseEvent* event) {
    event->accept();  // closing only hides; the window lives until the program ends
}

}  // namespace halvane
