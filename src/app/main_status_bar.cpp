#include "app/main_status_bar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QTime>

#include "actions/action_kind.h"
#include "schedulers/status_bar_updater.h"
#include "widgets/font_scale.h"
#include "widgets/shown_time.h"

namespace halvane {

namespace {

// The panels' widths at the reference font; each grows to what its widest text needs.
constexpr int kWidths[8] = {30, 75, 30, 63, 60, 60, 110, 50};
constexpr double kPanelPoints = 7.5;  // 10 pixels at the reference font

// The widest texts a panel shows.
QStringList widestTexts(int panel, const QString& caption) {
    switch (panel) {
        case 1:
            return {QStringLiteral("00.00.0000")};
        case 3: {
            QStringList times;
            for (int hour = 0; hour < 24; ++hour) {
                times << shownTimeWithSeconds(QTime(hour, 58, 58));
            }
            return times;
        }
        case 5:
            return {QStringLiteral("100%"), StatusBarUpdater::unreadableLoadText()};
        case 6: {
            QStringList names;
            for (ActionKind kind : kAllActions) {
                names << MainStatusBar::countingTowards(kind);
            }
            return names;
        }
        case 7:
            return {QStringLiteral("00:00:00")};
        default:
            return {caption};
    }
}

}  // namespace

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent) {
    static const char* const captions[8] = {
        QT_TR_NOOP("Date"), "", QT_TR_NOOP("Time"), "", QT_TR_NOOP("CPU Usage"), "", "", ""};
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(false);
    for (int i = 0; i < 8; ++i) {
        auto* panel = new LiveLabel(captions[i][0] == '\0' ? QString() : tr(captions[i]));
        panel->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        if (captions[i][0] == '\0') {  // value panels are sunk, captions are plain
            panel->setFrameShape(QFrame::Panel);
            panel->setFrameShadow(QFrame::Sunken);
        }
        addWidget(panel);
        panels[static_cast<std::size_t>(i)] = panel;
    }
    fitToFont();
}

void MainStatusBar::fitToFont() {
    const QFont small = scaledFont(font(), kPanelPoints);
    const QFontMetrics metrics(small);
    for (int i = 0; i < 8; ++i) {
        LiveLabel* panel = panels[static_cast<std::size_t>(i)];
        panel->setFont(small);
        // Sized for its widest text, with its frame and the indent a framed label gets.
        panel->setSizingTexts(widestTexts(i, panel->text()));
        // Fixed in both directions: nothing the panels show asks the window for a new layout.
        panel->setFixedWidth(std::max(kWidths[i], panel->sizeHint().width()));
        panel->setFixedHeight(metrics.height() + 2 * panel->frameWidth() + 2);
    }
}

QString MainStatusBar::countingTowards(ActionKind action) {
    return tr("%1 in", "the action a timer counts towards, before its time left: Power off in")
        .arg(statusName(action));
}

bool MainStatusBar::panelsOpaque() const {
    return panels[0]->autoFillBackground();
}

void MainStatusBar::checkBeneathPanels() {
    checkDue_ = false;
    if (size().isEmpty()) {
        return;
    }
    QImage bar(size(), QImage::Format_ARGB32_Premultiplied);
    bar.fill(Qt::transparent);
    render(&bar, QPoint(), QRegion(), {});  // the bar's own paint: no background, no children
    bool bare = true;
    for (const LiveLabel* panel : panels) {
        const QRect inside = panel->geometry() & bar.rect();
        for (int y = inside.top(); bare && y <= inside.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(bar.constScanLine(y));
            for (int x = inside.left(); x <= inside.right(); ++x) {
                if (qAlpha(line[x]) != 0) {
                    bare = false;
                    break;
                }
            }
        }
    }
    // Filled with the window's colour, as the window beneath them is: a panel's new text then
    // repaints that panel alone.
    for (LiveLabel* panel : panels) {
        panel->setAutoFillBackground(bare);
    }
}

bool MainStatusBar::event(QEvent* event) {
    const bool handled = QStatusBar::event(event);
    switch (event->type()) {
        case QEvent::FontChange:
            fitToFont();
            [[fallthrough]];
        case QEvent::Resize:
        case QEvent::LayoutRequest:
        case QEvent::StyleChange:
        case QEvent::PaletteChange:
            // Looked at once the bar has settled (painting the bar delivers the events it still
            // has to receive, these among them).
            if (!checkDue_) {
                checkDue_ = true;
                QMetaObject::invokeMethod(this, &MainStatusBar::checkBeneathPanels,
                                          Qt::QueuedConnection);
            }
            break;
        default:
            break;
    }
    return handled;
}

}  // namespace halvane
