#pragma once

// Processes the platform tests start (buses, mocks, a virtual X display). Each is only ever ended
// through its own handle; if the test dies, the kernel sends it SIGTERM (PR_SET_PDEATHSIG), so
// nothing outlives the test.
#include <signal.h>
#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace halvane::testing {

class ChildProcess {
  public:
    static constexpr int kTimeoutMs = 5000;

    // Standard output goes to stdoutFile when one is given (else it can be read), standard
    // error to stderrFile when one is given (else to the test's).
    ChildProcess(
        const QString& program, const QStringList& arguments, const QString& stdoutFile = {},
        const QString& stderrFile = {},
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        m_process.setProgram(program);
        m_process.setArguments(arguments);
        m_process.setProcessEnvironment(environment);
        if (!stdoutFile.isEmpty()) {
            m_process.setStandardOutputFile(stdoutFile);
        }
        if (stderrFile.isEmpty()) {
            m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        } else {
            m_process.setStandardErrorFile(stderrFile);
        }
        m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_process.start();
    }
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() { return m_process.waitForStarted(kTimeoutMs); }
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    QString firstLine() {
        while (!m_process.canReadLine() && m_process.waitForReadyRead(kTimeoutMs)) {
        }
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    void stop() {
        if (m_process.state() == QProcess::NotRunning) {
            return;
        }
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }

  private:
    QProcess m_process;
};

// An Xvfb server of the test's own on a display it picks. name() is empty when Xvfb could not
// be started or did not report its display.
class VirtualDisplay {
  public:
    VirtualDisplay()
        : m_xvfb(QStringLiteral("sh"),
                 {QStringLiteral("-c"),
                  QStringLiteral("exec Xvfb -displayfd 3 -nolisten tcp -screen 0 320x240x24 "
                                 "3>\"$0\""),
                  m_folder.filePath(QStringLiteral("display"))}) {
        if (!m_xvfb.started()) {
            return;
        }
        QFile displayFile(m_folder.filePath(QStringLiteral("display")));
        QDeadlineTimer deadline(10000);
        QByteArray number;
        while (number.isEmpty() && !deadline.hasExpired() && m_xvfb.running()) {
            QThread::msleep(50);
            if (displayFile.open(QIODevice::ReadOnly)) {
                number = displayFile.readAll().trimmed();
                displayFile.close();
            }
        }
        if (!number.isEmpty()) {
            m_name = ":" + number;
        }
    }
    const QByteArray& name() const { return m_name; }

  private:
    QTemporaryDir m_folder;
    ChildProcess m_xvfb;
    QByteArray m_name;
};

}  // namespace halvane::testing
