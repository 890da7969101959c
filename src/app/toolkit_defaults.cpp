#include "app/toolkit_defaults.h"

#include <QtGlobal>

namespace halvane {

ToolkitDefaults::ToolkitDefaults() {
    const char* const name = "QT_XCB_NO_MITSHM";
    if (!qEnvironmentVariableIsSet(name)) {
        qputenv(name, "1");
        set_ << name;
    }
}

void ToolkitDefaults::forgetForChildren() {
    for (const QByteArray& name : set_) {
        qunsetenv(name.constData());
    }
    set_.clear();
}

}  // namespace halvane
