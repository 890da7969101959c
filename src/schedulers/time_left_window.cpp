#include "schedulers/time_left_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QFontDatabase>
#include <QStyle>

#include "widgets/accessible_role.h"
#include "widgets/live_label.h"

namespace halvane {

namespace {

// The size it has when the digits fit in it; it grows when they do not.
constexpr QSize kDesignedSize(143, 43);
// The digits stand this far from every edge.
constexpr int kMargin = 5;

}  // namespace

TimeLeftWindow::TimeLeftWindow(int top, int left, QWidget* parent)
    // A tool window: a small title bar with a close box only (it is never minimised or
    // maximised), and no place in the task bar. It has nothing to type into: it never takes
    // the keyboard from the window the user works in (the main window's Esc and menu keys).
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAccessibleRole(staticMetaObject, QAccessible::Window);
    setObjectName(QStringLiteral("timeLeftWindow"));
    setWindowTitle(tr("Time left"));
    setAutoFillBackground(true);
    // The light face colour of 3-D elements, with the text in the usual window text colour.
    QPalette p = palette();
    p.setColor(QPalette::Window, p.color(QPalette::Light));
    setPalette(p);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(35);
    setFont(f);
    timeLabel = new LiveLabel({}, this);
    timeLabel->setObjectName(QStringLiteral("timeLabel"));
    timeLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    timeLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    timeLabel->move(kMargin, kMargin);
    measureTitle();
    fitText();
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
    // Every tick draws blanks (nothing) first, then the time: only the digits' rectangle is
    // repainted, once, and the window is sized again only for more hours than two digits hold.
    timeLabel->setText(text_);
    if (std::max<qsizetype>(text_.size(), 8) != fittedLength_) {
        fitText();
    }
}

void TimeLeftWindow::closeWindow() {
    hide();
}

void TimeLeftWindow::fitText() {
    const QFontMetrics metrics(font());
    const QString widest = text_.size() > 8 ? text_ : QStringLiteral("00:00:00");
    fittedLength_ = static_cast<int>(widest.size());
    timeLabel->setSizingTexts({widest});
    const QSize digits(metrics.horizontalAdvance(widest), metrics.height());
    timeLabel->resize(digits);
    setFixedSize(
        QSize(std::max(digits.width() + 2 * kMargin, titleWidth_), digits.height() + 2 * kMargin)
            .expandedTo(kDesignedSize));
}

void TimeLeftWindow::measureTitle() {
    // Wide enough for the caption beside the window manager's icon and buttons in the title bar
    // (three buttons where the desktop keeps them; one elsewhere). Asking for the title font
    // goes through fontconfig: done when the look changes, not with every text.
    const QFontMetrics caption(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    titleWidth_ = caption.horizontalAdvance(windowTitle()) +
                  4 * style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
}

void TimeLeftWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    const QEvent::Type type = event->type();
    if ((type == QEvent::FontChange || type == QEvent::StyleChange) && timeLabel != nullptr) {
        measureTitle();
        fitText();
    }
}

void TimeLeftWindow::closeEvent(QCloseEvent* event) {
    event->accept();  // closing only hides; the window lives until the program ends
}

}  // namespace halvane
