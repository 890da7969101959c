#include "support/text_fit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>

#include "widgets/font_scale.h"
#include "widgets/live_label.h"

namespace halvane::testing {

// Every text of `window` that shows has the room it needs, inside its parent.
void expectNoTextCut(QWidget& window) {
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->isWindow() || mayClip(*widget)) {
            continue;
        }
        const QString name = QStringLiteral("%1 %2 in %3")
                                 .arg(QLatin1String(widget->metaObject()->className()),
                                      widget->objectName(), window.objectName());
        int needed = 0;
        if (auto* label = qobject_cast<QLabel*>(widget);
            label != nullptr && !label->text().isEmpty()) {
            if (label->wordWrap()) {
                EXPECT_GE(label->height(), label->heightForWidth(label->width()))
                    << name.toStdString();
            } else {
                needed = label->sizeHint().width();
            }
        } else if (auto* live = qobject_cast<LiveLabel*>(widget);
                   live != nullptr && !live->text().isEmpty()) {
            needed = live->sizeHint().width();  // its widest text, when it was given its texts
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget);
                   button != nullptr && !button->text().isEmpty()) {
            // A push button's least width is the style's choice; its text and icon must fit.
            needed = qobject_cast<QPushButton*>(button) != nullptr
                         ? button->fontMetrics().horizontalAdvance(button->text()) +
                               (button->icon().isNull() ? 0 : button->iconSize().width()) + 4
                         : button->sizeHint().width();
        }
        if (needed == 0) {
            continue;
        }
        EXPECT_GE(widget->width(), needed) << name.toStdString();
        const QRect inParent = widget->geometry();
        const QWidget* parent = widget->parentWidget();
        if (parent->rect().intersects(inParent)) {  // not one kept out of sight on purpose
            EXPECT_TRUE(parent->rect().contains(inParent))
                << name.toStdString() << " runs out of " << parent->objectName().toStdString();
        }
    }
}

}  // namespace halvane::testing
