/*
 * Sets toolkit environment variables only where the user left them unset, and keeps a list of the
 * ones it set so that forgetForChildren removes exactly those.
 */
#include "app/toolkit_defaults.h"

#include <QtGlobal>

#include "platform/toolkit_platform.h"

namespace halvane {

ToolkitDefaults::ToolkitDefaults() : ToolkitDefaults(platform::preferredToolkitPlatform()) {}

ToolkitDefaults::ToolkitDefaults(const QByteArray& platformName) {
    const auto setDefault = [this](const char* name, const QByteArray& value) {
        // An empty value sets nothing, so an empty platform name leaves the choice to the toolkit.
        if (!value.isEmpty() && !qEnvironmentVariableIsSet(name)) {
            qputenv(name, value);
            set_ << name;
        }
    };
    setDefault("QT_XCB_NO_MITSHM", "1");
    setDefault("QT_QPA_PLATFORM", platformName);
}

void ToolkitDefaults::forgetForChildren() {
    for (const QByteArray& name : set_) {
        qunsetenv(name.constData());
    }
    set_.clear();
}

}  // namespace halvane
