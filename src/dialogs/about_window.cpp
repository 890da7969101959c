#include "dialogs/about_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "dialogs/bring_to_front.h"
#include "dialogs/wrapped_link.h"
#include "widgets/font_scale.h"
#include "widgets/picture_button.h"

namespace halvane {

namespace {

constexpr int kHeight = 124;
constexpr int kLeftStripWidth = 58;
constexpr int kRightStripLeft = 192;
constexpr int kRightStripWidth = 51;
constexpr int kLinkLeft = 3;
constexpr double kReferencePoints = 8.25;  // 11 pixels

// The right strip is 51 pixels wide, or as wide as the link's longest word needs, so that the
// link wraps between words whatever the font.
int rightStripWidth(const QFont& font, const QString& link) {
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& word : link.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    return std::max(kRightStripWidth, kLinkLeft + widest + 4);
}

QWidget* sideStrip(QWidget* parent, const char* name, QRect geometry) {
    auto* strip = new QWidget(parent);
    strip->setObjectName(QLatin1String(name));
    strip->setGeometry(geometry);
    strip->setAutoFillBackground(true);
    QPalette p = strip->palette();
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    strip->setPalette(p);
    return strip;
}

}  // namespace

AboutWindow::AboutWindow(MakerSite site, std::function<void(const QString&)> openAddress,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      site_(std::move(site)),
      openAddress_(std::move(openAddress)) {
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(tr("About..."));
    // Built in pixels of the reference font, and grown with a larger one (fitToFont below).
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    creditsFont_ = small;
    //: The link to the maker's contact page; the window grows to fit it.
    const QString linkText = tr("Support Email: for comments, bugs, or any questions ");
    const int stripWidth = rightStripWidth(small, linkText);
    setFixedSize(kRightStripLeft + stripWidth, kHeight);

    QWidget* left = sideStrip(this, "LeftStrip", QRect(0, 0, kLeftStripWidth, kHeight));
    iconButton_ =
        new PictureButton(QApplication::windowIcon(), QSize(32, 32), tr("Halvane home page"), left);
    iconButton_->setObjectName(QStringLiteral("iconButton"));
    iconButton_->move(12, 11);
    okButton_ = new QPushButton(tr("OK"), left);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setGeometry(12, 91, 33, 31);
    okButton_->setDefault(true);
    setTabOrder(okButton_, iconButton_);

    QWidget* right = sideStrip(this, "RightStrip", QRect(kRightStripLeft, 0, stripWidth, kHeight));
    contactLink_ = new WrappedLink(linkText, QColor(0, 0, 255), QColor(0, 128, 0), right);
    contactLink_->setObjectName(QStringLiteral("contactLink"));
    contactLink_->setGeometry(kLinkLeft, 10, stripWidth - kLinkLeft, 78);

    // The credits scroll in the strip between the two side strips, which they pass behind.
    auto* credits = new QWidget(this);
    credits->setObjectName(QStringLiteral("Credits"));
    credits->setAccessibleName(tr("Credits"));
    credits->setAccessibleDescription(
        QStringList(CreditsScroll::rows().begin(), CreditsScroll::rows().end()).join(u' '));
    credits->setGeometry(kLeftStripWidth, 0, kRightStripLeft - kLeftStripWidth, kHeight);
    credits->setAttribute(Qt::WA_TransparentForMouseEvents);
    credits->lower();

    scrollTimer_ = new QTimer(this);
    scrollTimer_->setObjectName(QStringLiteral("scrollTimer"));
    scrollTimer_->setInterval(60);

    scale_ = fontScale(QApplication::font());
    fitToFont(*this, size(), kReferencePoints);

    connect(scrollTimer_, &QTimer::timeout, this, &AboutWindow::onScrollTick);
    connect(okButton_, &QPushButton::clicked, this, &AboutWindow::onOkClicked);
    connect(iconButton_, &QToolButton::clicked, this, &AboutWindow::onIconClicked);
    connect(contactLink_, &QAbstractButton::clicked, this, &AboutWindow::onContactLinkClicked);
}

AboutWindow::~AboutWindow() {
    stopAndRewind();  // FormDestroy
}

QColor AboutWindow::stripColor() {
    return QColor(0x1F, 0x3A, 0x60);
}

QColor AboutWindow::textColor() {
    return QColor(Qt::white);
}

void AboutWindow::showNonModal() {
    if (isVisible()) {
        return;
    }
    show();
    scrollTimer_->start();
}

void AboutWindow::showModal() {
    if (isVisible()) {
        bringToFront(*this);
        return;
    }
    scrollTimer_->start();
    exec();
}

void AboutWindow::onScrollTick() {
    frame_ = credits_.tick();
    update(scaled(QRect(kLeftStripWidth, 0, kRightStripLeft - kLeftStripWidth, kHeight), scale_));
}

void AboutWindow::onOkClicked() {
    stopAndRewind();
    accept();
}

void AboutWindow::onClosed() {
    stopAndRewind();
}

void AboutWindow::onIconClicked() {
    if (openAddress_) {
        openAddress_(site_.home);
    }
}

void AboutWindow::onContactLinkClicked() {
    if (openAddress_) {
        openAddress_(site_.contact);
    }
}

void AboutWindow::stopAndRewind() {
    scrollTimer_->stop();
    credits_.rewind();
    frame_.reset();
}

void AboutWindow::paintEvent(QPaintEvent*) {
    // Every paint draws the frame of the last tick whole: the strip's colour first, then each row
    // over its own opaque cells, then the eraser's cells under the last row.
    QPainter painter(this);
    painter.fillRect(rect(), stripColor());
    if (!frame_) {
        return;
    }
    // The credits move in pixels of the reference font: drawn at that font, grown as a whole.
    painter.scale(scale_, scale_);
    painter.setFont(creditsFont_);
    painter.setPen(textColor());
    painter.setBackground(stripColor());
    painter.setBackgroundMode(Qt::OpaqueMode);
    const QFontMetrics metrics(creditsFont_);
    for (const CreditsRow& row : *frame_) {
        if (row.y + CreditsScroll::kPitch <= 0 || row.y >= kHeight) {
            continue;  // out of view
        }
        const QRect cell(row.x, row.y, metrics.horizontalAdvance(row.text), CreditsScroll::kPitch);
        painter.fillRect(cell, stripColor());
        painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, row.text);
    }
}

void AboutWindow::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ApplicationFontChange) {
        scale_ = fontScale(QApplication::font());
        fitToFont(
            *this,
            QSize(kRightStripLeft + rightStripWidth(creditsFont_, contactLink_->text()), kHeight),
            kReferencePoints);
    }
}

void AboutWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    okButton_->setFocus();  // Enter and Space close the window at once
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    onClosed();
    QDialog::closeEvent(event);
}

void AboutWindow::hideEvent(QHideEvent* event) {
    // Escape and every other way of hiding end the cycle too.
    stopAndRewind();
    QDialog::hideEvent(event);
}

}  // namespace halvane
