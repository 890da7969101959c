// The toolkit choices made before the application object: set only where the user made none,
// and taken back so that programs started later see the user's environment.
#include "app/toolkit_defaults.h"

#include <gtest/gtest.h>

#include <QList>
#include <QtGlobal>

namespace halvane {
namespace {

constexpr char kVariable[] = "QT_XCB_NO_MITSHM";

// Keeps the test process's own value of the variable across a test.
struct ToolkitDefaultsTest : ::testing::Test {
    void SetUp() override {
        hadValue_ = qEnvironmentVariableIsSet(kVariable);
        value_ = qgetenv(kVariable);
        qunsetenv(kVariable);
    }
    void TearDown() override {
        if (hadValue_) {
            qputenv(kVariable, value_);
        } else {
            qunsetenv(kVariable);
        }
    }
    bool hadValue_ = false;
    QByteArray value_;
};

TEST_F(ToolkitDefaultsTest, SetWhileTheToolkitStartsThenTakenBack) {
    ToolkitDefaults defaults;
    EXPECT_EQ(qgetenv(kVariable), "1");
    defaults.forgetForChildren();
    EXPECT_FALSE(qEnvironmentVariableIsSet(kVariable));
}

TEST_F(ToolkitDefaultsTest, TheUsersOwnChoiceStaysAsItIs) {
    QList<QByteArray> choices{QByteArray("0")};
#ifndef Q_OS_WIN
    choices << QByteArray();  // set but empty: Windows removes a variable set to nothing
#endif
    for (const QByteArray& users : choices) {
        qputenv(kVariable, users);
        ToolkitDefaults defaults;
        EXPECT_EQ(qgetenv(kVariable), users);
        defaults.forgetForChildren();
        EXPECT_TRUE(qEnvironmentVariableIsSet(kVariable));
        EXPECT_EQ(qgetenv(kVariable), users);
    }
}

// The platform chosen for a Wayland session with XWayland: asked for while the toolkit starts,
// never over the user's own choice, and not passed on to programs started later.
TEST(ToolkitPlatform, AskedForOnlyWhereTheUserChoseNone) {
    const QByteArray testsOwn = qgetenv("QT_QPA_PLATFORM");
    qunsetenv("QT_QPA_PLATFORM");
    {
        ToolkitDefaults defaults(QByteArrayLiteral("xcb"));
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb");
        defaults.forgetForChildren();
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
    {
        ToolkitDefaults defaults{QByteArray()};  // an X11 session: Qt's own choice
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
    qputenv("QT_QPA_PLATFORM", "wayland");
    {
        ToolkitDefaults defaults(QByteArrayLiteral("xcb"));
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");
        defaults.forgetForChildren();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");
    }
    qputenv("QT_QPA_PLATFORM", testsOwn);
}

}  // namespace
}  // namespace halvane
