#include "app/main_status_bar.h"

#include <QFontMetrics>

namespace halvane {

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent) {
    static const int widths[8] = {30, 75, 30, 63, 60, 60, 110, 50};
    static const char* const captions[8] = {"Date", "", "Time", "", "CPU Usage", "", "", ""};
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(false);
    for (int i = 0; i < 8; ++i) {
        auto* panel = new QLabel(QString::fromLatin1(captions[i]));
        panel->setTextFormat(Qt::PlainText);  // no rich-text guess on every new text
        panel->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        panel->setFixedWidth(widths[i]);
        QFont small = panel->font();
        small.setPixelSize(10);
        panel->setFont(small);
        if (captions[i][0] == '\0') {  // value panels are sunk, captions are plain
            panel->setFrameShape(QFrame::Panel);
            panel->setFrameShadow(QFrame::Sunken);
        }
        // Fixed in both directions: the panels change their text every second, and a label
        // whose size may follow its text asks the whole window to lay itself out again.
        panel->setFixedHeight(QFontMetrics(small).height() + 2 * panel->frameWidth() + 2);
        addWidget(panel);
        panels[static_cast<std::size_t>(i)] = panel;
    }
}

}  // namespace halvane
