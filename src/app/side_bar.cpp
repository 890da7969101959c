#include "app/side_bar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>

namespace halvane {

namespace {

template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

void fill(QWidget* widget, QColor color) {
    widget->setAutoFillBackground(true);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, color);
    widget->setPalette(p);
}

QLabel* arrow(QWidget* parent, const char* name, const QString& glyph, int x, int y) {
    auto* label = named(new QLabel(glyph, parent), name);
    label->setGeometry(x, y, 16, 18);
    label->setAccessibleName(QStringLiteral("arrow"));
    return label;
}

QLabel* area(QWidget* parent, const char* name, QRect geometry, QColor color) {
    auto* label = named(new QLabel(parent), name);
    label->setGeometry(geometry);
    fill(label, color);
    return label;
}

}  // namespace

SideBar::SideBar(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("sideBar"));
    setFixedWidth(175);
    fill(this, QColor(0xEE, 0xF3, 0xFB));
    buildHelpSection();
    buildQuickStartSection();

    connect(helpHeader, &QPushButton::clicked, this, &SideBar::toggleHelp);
    connect(quickStartHeader, &QPushButton::clicked, this, &SideBar::toggleQuickStart);
    // The headers' pictures and arrows toggle their section like the header labels; the
    // Quick-start panel recolours on a click on its own background.
    for (QWidget* w : std::initializer_list<QWidget*>{
             helpHeaderPicture, quickStartPanel, quickStartHeaderPicture, quickStartExpandedArrow,
             quickStartCollapsedArrow}) {
        w->installEventFilter(this);
    }
}

void SideBar::buildHelpSection() {
    helpHeaderPicture =
        area(this, "helpHeaderPicture", QRect(7, 8, 161, 22), QColor(0xD6, 0xE4, 0xF7));
    helpHeaderPicture->lower();
    helpHeader = named(new LinkButton(QStringLiteral(" Help"), LinkButton::Style::Header, this),
                       "helpHeader");
    helpHeader->setGeometry(8, 9, 140, 20);
    helpExpandedArrow = arrow(this, "helpExpandedArrow", QStringLiteral("\u25B4"), 150, 10);
    helpCollapsedArrow = arrow(this, "helpCollapsedArrow", QStringLiteral("\u25BE"), 150, 10);
    for (QLabel* header : {helpExpandedArrow, helpCollapsedArrow}) {
        // Clicks reach the header picture below.
        header->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    helpBodyFrame = area(this, "helpBodyFrame", QRect(6, 32, 162, 66), QColor(0xB4, 0xC8, 0xE8));
    helpBody = area(this, "helpBody", QRect(7, 32, 161, 65), QColor(0xF7, 0xFA, 0xFF));
    contextHelpButton =
        named(new PictureButton(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion),
                                QSize(44, 48), QStringLiteral("Help for this tab"), this),
              "contextHelpButton");
    // Icon and links a few pixels left of where a narrower face would put them (17 and 66), so
    // that "About programm..." ends inside the body.
    contextHelpButton->move(13, 39);
    static const char* const captions[4] = {"Reference", "About programm...", "Support",
                                            "Check Updates"};
    static const char* const names[4] = {"referenceLink", "aboutLink", "supportLink",
                                         "updatesLink"};
    static const int tops[4] = {36, 50, 64, 77};
    QFont linkFont;  // 8 points
    linkFont.setPixelSize(11);
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        helpLinks[k] =
            named(new LinkButton(QString::fromLatin1(captions[i]), LinkButton::Style::Link, this),
                  names[i]);
        helpLinks[k]->setFont(linkFont);
        helpLinks[k]->setGeometry(60, tops[i], 108, 14);
    }
}

void SideBar::buildQuickStartSection() {
    // A panel whose top follows the Help section.
    quickStartPanel = named(new QWidget(this), "quickStartPanel");
    quickStartPanel->setGeometry(7, 112, 161, 141);
    fill(quickStartPanel, QColor(0x75, 0x98, 0xE3));
    quickStartHeaderPicture = area(quickStartPanel, "quickStartHeaderPicture", QRect(0, 0, 161, 22),
                                   QColor(0xD6, 0xE4, 0xF7));
    quickStartHeader = named(new LinkButton(QStringLiteral(" Quick start, to sleep"),
                                            LinkButton::Style::Header, quickStartPanel),
                             "quickStartHeader");
    quickStartHeader->setGeometry(1, 1, 151, 20);
    quickStartExpandedArrow =
        named(new QLabel(QStringLiteral("\u25B4"), quickStartPanel), "quickStartExpandedArrow");
    quickStartExpandedArrow->setGeometry(144, 2, 16, 18);
    quickStartCollapsedArrow =
        named(new QLabel(QStringLiteral("\u25BE"), quickStartPanel), "quickStartCollapsedArrow");
    quickStartCollapsedArrow->setGeometry(144, 2, 16, 18);
    quickStartBody =
        area(quickStartPanel, "quickStartBody", QRect(1, 23, 159, 117), QColor(0xF7, 0xFA, 0xFF));
    quickStartBottomLine = named(new QLabel(quickStartPanel), "quickStartBottomLine");
    quickStartBottomLine->setGeometry(1, 139, 159, 1);
    quickStartIcon = named(new QLabel(quickStartPanel), "quickStartIcon");
    quickStartIcon->setPixmap(QPixmap(QStringLiteral(":/halvane.png")).scaled(24, 24));
    quickStartIcon->setGeometry(6, 28, 24, 24);
    static const char* const presets[6] = {"in 15 minuts", "in 30 minuts", "in 1 hour",
                                           "in 2 hours",   "in 3 hours",   "in 4 hours"};
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        quickStartLinks[k] = new LinkButton(QString::fromLatin1(presets[i]),
                                            LinkButton::Style::Link, quickStartPanel);
        quickStartLinks[k]->setObjectName(QStringLiteral("quickStartLink%1").arg(i + 1));
        quickStartLinks[k]->setGeometry(36, 26 + i * 18, 118, 17);
    }
}

bool SideBar::helpExpanded() const {
    return !helpBody->isHidden();
}

void SideBar::setHelpExpanded(bool expanded) {
    for (QWidget* w : std::initializer_list<QWidget*>{helpBody, helpBodyFrame, contextHelpButton}) {
        w->setVisible(expanded);
    }
    for (LinkButton* link : helpLinks) {
        link->setVisible(expanded);
    }
    if (expanded) {
        helpBody->resize(helpBody->width(), 65);
        helpBodyFrame->resize(helpBodyFrame->width(), 66);
    }
    helpExpandedArrow->setVisible(expanded);
    helpCollapsedArrow->setVisible(!expanded);
}

bool SideBar::quickStartExpanded() const {
    return !quickStartBody->isHidden();
}

void SideBar::setQuickStartExpanded(bool expanded) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{quickStartBody, quickStartBottomLine, quickStartIcon}) {
        w->setVisible(expanded);
    }
    for (LinkButton* link : quickStartLinks) {
        link->setVisible(expanded);
    }
    quickStartExpandedArrow->setVisible(expanded);
    quickStartCollapsedArrow->setVisible(!expanded);
    quickStartPanel->setFixedHeight(expanded ? 141 : 22);
}

void SideBar::layOut() {
    const int top = helpBody->y() + 15 + (helpExpanded() ? helpBody->height() : 0);
    quickStartPanel->move(quickStartPanel->x(), top);
}

void SideBar::toggleQuickStart() {
    setQuickStartExpanded(!quickStartExpanded());
}

void SideBar::toggleHelp() {
    setHelpExpanded(!helpExpanded());
    layOut();
}

void SideBar::recolourQuickStartPanel() {
    // The panel takes the colour of the side bar's background at its top-left corner.
    const QColor color = grab(QRect(0, 0, 1, 1)).toImage().pixelColor(0, 0);
    QPalette p = quickStartPanel->palette();
    p.setColor(QPalette::Window, color);
    quickStartPanel->setPalette(p);
}

bool SideBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) {
        return QLabel::eventFilter(watched, event);
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    const QPoint at = mouse->position().toPoint();
    if (mouse->button() != Qt::LeftButton) {
        return QLabel::eventFilter(watched, event);
    }
    if (watched == helpHeaderPicture) {
        toggleHelp();  // a release anywhere, like the header's own click filter had it
        return QLabel::eventFilter(watched, event);
    }
    if (!widget->rect().contains(at)) {
        return QLabel::eventFilter(watched, event);
    }
    if (watched == quickStartHeaderPicture || watched == quickStartExpandedArrow ||
        watched == quickStartCollapsedArrow) {
        toggleQuickStart();
        return true;
    }
    // A release that a child left unhandled comes up to the panel too: only one on a spot that
    // no child covers is a click on the panel's background.
    if (watched == quickStartPanel && quickStartPanel->childAt(at) == nullptr) {
        recolourQuickStartPanel();
    }
    return QLabel::eventFilter(watched, event);
}

}  // namespace halvane
