/*
 * Keeps class names and their roles in one static hash and, on the first registration, installs a
 * factory that Qt asks for each object's accessibility interface.
 */
#include "widgets/accessible_role.h"

#include <mutex>

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QString>
#include <QWidget>

namespace halvane {

namespace {

QHash<QString, QAccessible::Role>& roles() {
    static QHash<QString, QAccessible::Role> byClass;
    return byClass;
}

QAccessibleInterface* roleFactory(const QString& className, QObject* object) {
    const auto found = roles().constFind(className);
    // Only an exact class name matches; anything else returns nullptr, so Qt's own interfaces
    // apply.
    if (found == roles().cend() || object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), *found);
}

}  // namespace

void setAccessibleRole(const QMetaObject& window, QAccessible::Role role) {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(roleFactory); });
    roles().insert(QString::fromLatin1(window.className()), role);
}

}  // namespace halvane
