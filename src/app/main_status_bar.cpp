#include "app/main_status_bar.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTime>

#include "actions/action_kind.h"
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
            return {QStringLiteral("100%"), QStringLiteral("n/a")};
        case 6: {
            QStringList names;
            for (ActionKind kind : kAllActions) {
                names << statusName(kind) + QStringLiteral(" in");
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
    static const char* const captions[8] = {"Date", "", "Time", "", "CPU Usage", "", "", ""};
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(false);
    for (int i = 0; i < 8; ++i) {
        auto* panel = new QLabel(QString::fromLatin1(captions[i]));
        panel->setTextFormat(Qt::PlainText);  // no rich-text guess on every new text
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
        QLabel* panel = panels[static_cast<std::size_t>(i)];
        panel->setFont(small);
        // What the label needs for each text, with its frame and the indent a framed label gets.
        const QString shown = panel->text();
        int needed = 0;
        for (const QString& text : widestTexts(i, shown)) {
            panel->setText(text);
            needed = std::max(needed, panel->sizeHint().width());
        }
        panel->setText(shown);
        // Fixed in both directions: the panels change their text every second, and a label
        // whose size may follow its text asks the whole window to lay itself out again.
        panel->setFixedWidth(std::max(kWidths[i], needed));
        panel->setFixedHeight(metrics.height() + 2 * panel->frameWidth() + 2);
    }
}

void MainStatusBar::changeEvent(QEvent* event) {
    QStatusBar::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitToFont();
    }
}

}  // namespace halvane
