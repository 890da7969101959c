#include "schedulers/time_left_window.h"

#include <QCloseEvent>
#include <QPainter>

namespace halvane {

TimeLeftWindow::TimeLeftWindow(int top, int left, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("timeLeftWindow"));
    setWindowTitle(QStringLiteral("Time left"));
    setFixedSize(143, 43);
    setAutoFillBackground(true);
    // The light face colour of 3-D elements, with the text in the usual window text colour.
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Light));
    setPalette(p);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(35);
    setFont(f);
    // Where the main window's loading left it (0, 0 on the first start), on top of the others.
    move(left, top);
}

void TimeLeftWindow::showWindow() {
    show();
    raise();
}

void TimeLeftWindow::drawText(const QString& text) {
    // Drawing over what was there: a longer text (or a run of blanks) erases the previous one,
    // so what stays on the window is the text drawn last, without trailing blanks.
    int end = static_cast<int>(text.size());
    while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) {
        --end;
    }
    text_ = text.left(end);
    setAccessibleDescription(text_);
    update();
}

void TimeLeftWindow::closeWindow() {
    hide();
}

void TimeLeftWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    painter.drawText(QPoint(5, 5 + metrics.ascent()), text_);
}

void TimeLeftWindow::closeEvent(QCloseEvent* event) {
    event->accept();  // closing only hides; the window lives until the program ends
}

}  // namespace halvane
