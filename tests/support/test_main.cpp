// Test entry point: one QApplication for the whole run (on HALVANE_TEST_DEFAULT_QPA, the
// platform that shows nothing, unless the environment chooses another).
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", HALVANE_TEST_DEFAULT_QPA);
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
