#include "app/side_bar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>

#include "widgets/font_scale.h"
#include "widgets/readable_colours.h"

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

QLabel* arrow(QWidget* parent, const char* name, const QString& glyph) {
    auto* label = named(new QLabel(glyph, parent), name);
    label->setAccessibleName(
        SideBar::tr("arrow",
                    "the glyph beside a side bar section's header that shows whether "
                    "it is open"));
    return label;
}

constexpr int kWidth = 175;
constexpr int kHelpBodyHeight = 65;
constexpr int kQuickStartHeight = 141;
constexpr int kQuickStartCollapsedHeight = 22;

// The side bar's colours for a palette: in a light one those it was drawn with from the start;
// in a dark one the same kinds of surface made from the palette's window, base and highlight
// colours, with links and arrows readable on them.
SideBarColours coloursFor(const QPalette& palette) {
    SideBarColours c;
    if (!isDarkPalette(palette)) {
        c.background = QColor(0xEE, 0xF3, 0xFB);
        c.header = QColor(0xD6, 0xE4, 0xF7);
        c.frame = QColor(0xB4, 0xC8, 0xE8);
        c.body = QColor(0xF7, 0xFA, 0xFF);
        c.panel = QColor(0x75, 0x98, 0xE3);
        c.arrow = palette.color(QPalette::WindowText);
        c.link = c.headerLink = LinkButton::plainColor();
        c.linkHover = c.headerHover = LinkButton::hoverColor();
        return c;
    }
    const QColor window = palette.color(QPalette::Window);
    const QColor accent = palette.color(QPalette::Highlight);
    c.background = blend(window, accent, 0.06);
    c.header = blend(window, accent, 0.3);
    c.frame = blend(window, accent, 0.45);
    c.body = blend(palette.color(QPalette::Base), accent, 0.04);
    c.panel = blend(window, accent, 0.6);
    c.arrow = readableOn(palette.color(QPalette::WindowText), c.header);
    // The light blue of the pointer over a link reads on dark surfaces; under the pointer it
    // lightens further.
    c.link = readableOn(LinkButton::hoverColor(), c.body);
    c.linkHover = readableOn(blend(c.link, Qt::white, 0.5), c.body);
    c.headerLink = readableOn(LinkButton::hoverColor(), c.header);
    c.headerHover = readableOn(blend(c.headerLink, Qt::white, 0.5), c.header);
    return c;
}

}  // namespace

SideBar::SideBar(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("sideBar"));
    buildHelpSection();
    buildQuickStartSection();
    fitToFont();
    applyColours();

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

void SideBar::place(QWidget* widget, QRect reference, double points, Widen widen, int roomEnd) {
    places_.push_back({widget, reference, points, widen, roomEnd});
}

void SideBar::buildHelpSection() {
    helpHeaderPicture = named(new QLabel(this), "helpHeaderPicture");
    place(helpHeaderPicture, QRect(7, 8, 161, 22), 0, Widen::Grow);
    helpHeaderPicture->lower();
    helpHeader = named(new LinkButton(tr(" Help", "the side bar's section header"),
                                      LinkButton::Style::Header, this),
                       "helpHeader");
    place(helpHeader, QRect(8, 9, 140, 20), kHeaderPoints, Widen::Keep, 150);
    helpExpandedArrow = arrow(this, "helpExpandedArrow", QStringLiteral("\u25B4"));
    helpCollapsedArrow = arrow(this, "helpCollapsedArrow", QStringLiteral("\u25BE"));
    for (QLabel* header : {helpExpandedArrow, helpCollapsedArrow}) {
        place(header, QRect(150, 10, 16, 18), kWindowPoints, Widen::Follow);
        // Clicks reach the header picture below.
        header->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    helpBodyFrame = named(new QLabel(this), "helpBodyFrame");
    place(helpBodyFrame, QRect(6, 32, 162, kHelpBodyHeight + 1), 0, Widen::Grow);
    helpBody = named(new QLabel(this), "helpBody");
    place(helpBody, QRect(7, 32, 161, kHelpBodyHeight), 0, Widen::Grow);
    contextHelpButton =
        named(new PictureButton(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion),
                                QSize(44, 48), tr("Help for this tab"), this),
              "contextHelpButton");
    // Icon and links a few pixels left of where a narrower face would put them (17 and 66), so
    // that "About programm..." ends inside the body.
    place(contextHelpButton, QRect(13, 39, 44, 48));
    static const char* const captions[4] = {QT_TR_NOOP("Reference"),
                                            QT_TR_NOOP("About programm..."), QT_TR_NOOP("Support"),
                                            //: the link that opens the maker's home page
                                            QT_TR_NOOP("Check Updates")};
    static const char* const names[4] = {"referenceLink", "aboutLink", "supportLink",
                                         "updatesLink"};
    static const int tops[4] = {36, 50, 64, 77};
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        helpLinks[k] =
            named(new LinkButton(tr(captions[i]), LinkButton::Style::Link, this), names[i]);
        // Room up to 170: the English "About programm..." ends at 169, a pixel into the frame.
        place(helpLinks[k], QRect(60, tops[i], 108, 14), kHelpLinkPoints, Widen::Keep, 170);
    }
}

void SideBar::buildQuickStartSection() {
    // A panel whose top follows the Help section.
    quickStartPanel = named(new QWidget(this), "quickStartPanel");
    place(quickStartPanel, QRect(7, 112, 161, kQuickStartHeight), 0, Widen::Grow);
    quickStartHeaderPicture = named(new QLabel(quickStartPanel), "quickStartHeaderPicture");
    place(quickStartHeaderPicture, QRect(0, 0, 161, 22), 0, Widen::Grow);
    quickStartHeader = named(
        new LinkButton(tr(" Quick start, to sleep"), LinkButton::Style::Header, quickStartPanel),
        "quickStartHeader");
    place(quickStartHeader, QRect(1, 1, 151, 20), kHeaderPoints, Widen::Keep, 144);
    quickStartExpandedArrow =
        named(new QLabel(QStringLiteral("\u25B4"), quickStartPanel), "quickStartExpandedArrow");
    place(quickStartExpandedArrow, QRect(144, 2, 16, 18), kWindowPoints, Widen::Follow);
    quickStartCollapsedArrow =
        named(new QLabel(QStringLiteral("\u25BE"), quickStartPanel), "quickStartCollapsedArrow");
    place(quickStartCollapsedArrow, QRect(144, 2, 16, 18), kWindowPoints, Widen::Follow);
    quickStartBody = named(new QLabel(quickStartPanel), "quickStartBody");
    place(quickStartBody, QRect(1, 23, 159, 117), 0, Widen::Grow);
    quickStartBottomLine = named(new QLabel(quickStartPanel), "quickStartBottomLine");
    place(quickStartBottomLine, QRect(1, 139, 159, 1), 0, Widen::Grow);
    quickStartIcon = named(new QLabel(quickStartPanel), "quickStartIcon");
    place(quickStartIcon, QRect(6, 28, 24, 24));
    //: a quick-start preset: a countdown of this length (the English spelling is not to be copied)
    static const char* const presets[6] = {QT_TR_NOOP("in 15 minuts"), QT_TR_NOOP("in 30 minuts"),
                                           QT_TR_NOOP("in 1 hour"),    QT_TR_NOOP("in 2 hours"),
                                           QT_TR_NOOP("in 3 hours"),   QT_TR_NOOP("in 4 hours")};
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        quickStartLinks[k] =
            new LinkButton(tr(presets[i]), LinkButton::Style::Link, quickStartPanel);
        quickStartLinks[k]->setObjectName(QStringLiteral("quickStartLink%1").arg(i + 1));
        place(quickStartLinks[k], QRect(36, 26 + i * 18, 118, 17), kWindowPoints, Widen::Keep, 160);
    }
}

void SideBar::fitToFont() {
    const QFont base = sourceFont();
    scale_ = fontScale(base);
    for (const Place& p : places_) {
        if (p.points > 0) {
            QFont font = scaledFont(base, p.points);
            font.setBold(p.points == kHeaderPoints);
            p.widget->setFont(font);
        }
    }
    // A link whose text runs past the end of its room (a translation longer than the English)
    // widens the whole bar by as much.
    widenedBy_ = 0;
    for (const Place& p : places_) {
        if (p.roomEnd > 0 && qobject_cast<LinkButton*>(p.widget) != nullptr) {
            const int end = scaled(p.reference.x(), scale_) + p.widget->sizeHint().width();
            widenedBy_ = std::max(widenedBy_, end - scaled(p.roomEnd, scale_));
        }
    }
    setFixedWidth(scaled(kWidth, scale_) + widenedBy_);
    for (const Place& p : places_) {
        QRect rect = scaled(p.reference, scale_);
        if (p.widen == Widen::Grow) {
            rect.setWidth(rect.width() + widenedBy_);
        } else if (p.widen == Widen::Follow) {
            rect.translate(widenedBy_, 0);
        }
        // A text a little wider than its place at this size still shows whole.
        if (qobject_cast<LinkButton*>(p.widget) != nullptr) {
            rect.setWidth(std::max(rect.width(), p.widget->sizeHint().width()));
        }
        if (auto* picture = qobject_cast<PictureButton*>(p.widget)) {
            picture->setFixedSize(rect.size());
            picture->setIconSize(rect.size());
        }
        // Mirrored in a language written right to left (its parent has its width by now).
        p.widget->setGeometry(
            QStyle::visualRect(layoutDirection(), p.widget->parentWidget()->rect(), rect));
    }
    quickStartIcon->setPixmap(
        QPixmap(QStringLiteral(":/halvane.png")).scaled(quickStartIcon->size()));
    // The sections keep their state at the new size.
    setHelpExpanded(helpExpanded());
    setQuickStartExpanded(quickStartExpanded());
    layOut();
}

QFont SideBar::sourceFont() const {
    return parentWidget() != nullptr ? parentWidget()->font() : QApplication::font(this);
}

QPalette SideBar::sourcePalette() const {
    return parentWidget() != nullptr ? parentWidget()->palette() : QApplication::palette(this);
}

void SideBar::applyColours() {
    colours_ = coloursFor(sourcePalette());
    fill(this, colours_.background);
    for (QWidget* header :
         std::initializer_list<QWidget*>{helpHeaderPicture, quickStartHeaderPicture}) {
        fill(header, colours_.header);
    }
    fill(helpBodyFrame, colours_.frame);
    fill(quickStartPanel, colours_.panel);
    fill(helpBody, colours_.body);
    fill(quickStartBody, colours_.body);
    for (QLabel* arrow : {helpExpandedArrow, helpCollapsedArrow, quickStartExpandedArrow,
                          quickStartCollapsedArrow}) {
        QPalette p = arrow->palette();
        p.setColor(QPalette::WindowText, colours_.arrow);
        arrow->setPalette(p);
    }
    for (LinkButton* header : {helpHeader, quickStartHeader}) {
        header->setColours(colours_.headerLink, colours_.headerHover);
    }
    for (LinkButton* link : helpLinks) {
        link->setColours(colours_.link, colours_.linkHover);
    }
    for (LinkButton* link : quickStartLinks) {
        link->setColours(colours_.link, colours_.linkHover);
    }
}

void SideBar::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (adjusting_) {
        return;  // the side bar's own changes of its palette
    }
    adjusting_ = true;
    switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
        case QEvent::ParentChange:
            if (coloursFor(sourcePalette()) != colours_) {
                applyColours();
            }
            if (event->type() != QEvent::ParentChange) {
                break;
            }
            [[fallthrough]];
        case QEvent::FontChange:
        case QEvent::ApplicationFontChange:
        case QEvent::LayoutDirectionChange:
            fitToFont();
            break;
        default:
            break;
    }
    adjusting_ = false;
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
        helpBody->resize(helpBody->width(), scaled(kHelpBodyHeight, scale_));
        helpBodyFrame->resize(helpBodyFrame->width(), scaled(kHelpBodyHeight + 1, scale_));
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
    quickStartPanel->setFixedHeight(
        scaled(expanded ? kQuickStartHeight : kQuickStartCollapsedHeight, scale_));
}

void SideBar::layOut() {
    const int top = helpBody->y() + scaled(15, scale_) + (helpExpanded() ? helpBody->height() : 0);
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
