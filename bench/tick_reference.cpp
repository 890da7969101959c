// The least a Qt program that wakes once a second can cost: an event loop and a one-second
// timer that does nothing. scripts/bench measures it beside Halvane over the same seconds, so
// that Halvane's idle figures can be read against what the machine charges for a wake-up.
#include <QCoreApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [] {});
    timer.start(1000);
    return QCoreApplication::exec();
}
