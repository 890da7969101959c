// What the least Qt program that wakes once a second costs, for scripts/bench to measure beside
// Halvane over the same seconds, so that Halvane's figures can be read against what the machine
// charges just then:
//   tick_reference          an event loop and a one-second timer that does nothing
//   tick_reference --clock  a window whose status bar holds one label showing the time, written
//                           once a second (what any widget program with a clock pays to repaint)
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

#include <cstring>

int main(int argc, char** argv) {
    const bool clock = argc > 1 && std::strcmp(argv[1], "--clock") == 0;
    if (!clock) {
        QCoreApplication app(argc, argv);
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [] {});
        timer.start(1000);
        return QCoreApplication::exec();
    }
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("tick reference"));
    auto* label = new QLabel;
    label->setFixedSize(70, 18);
    window.statusBar()->addWidget(label);
    window.resize(300, 120);
    // In a corner of its own: Halvane's window stays uncovered while both are measured.
    window.move(window.screen()->availableGeometry().bottomRight() - QPoint(320, 160));
    window.show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [label] {
        label->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    });
    timer.start(1000);
    return QApplication::exec();
}
