// LogindPower against a mock logind (python3-dbusmock) on a private system bus, and mock desktop
// session managers on a private session bus. Both buses are dbus-daemons this test starts in its
// own temporary folder; the test refuses to run when the process's buses are anything else, so
// it can never reach the logind of the machine it runs on.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/child_process.h"
#include "platform/desktop_bus_mocks.h"
#include "platform/linux/dbus_calls.h"
#include "platform/linux/dpms_monitor.h"
#include "platform/linux/logind_power.h"
#include "platform/linux/logind_resume.h"
#include "platform/linux/logind_verdicts.h"

#include <X11/Xlib.h>

namespace {

using halvane::platform::DpmsMonitor;
using halvane::platform::LogindPower;
using halvane::platform::MonitorPower;
using halvane::platform::MonitorPowerLevel;

// The bus name, object path and manager interface of logind, which the mock's logind template
// serves under the same names, so LogindPower addresses the mock exactly as it would address the
// real service. kMockInterface is the dbusmock control interface that AddMethod, Reset,
// ClearCalls, GetMethodCalls and EmitSignal are called on.
const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
// The mocks run as "python3 -m dbusmock" with this interpreter, so the mock processes must be able
// to import dbusmock with it.
const QString kPython = QStringLiteral("/usr/bin/python3");
// The reply timeout of every single D-Bus call this file makes; waitForOwner's 10 s loop is a
// separate limit.
constexpr int kTimeoutMs = 5000;

using Child = halvane::testing::ChildProcess;

// Asks the bus daemon behind `bus` for its id, which differs between daemon instances, so two
// connections with equal ids reach the same daemon. An error or timeout reply has no arguments and
// yields an empty string, which the caller treats as a mismatch.
QString busId(const QDBusConnection& bus) {
    const QDBusMessage reply = halvane::platform::callWithTimeout(
        bus, QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"), {}, kTimeoutMs);
    return reply.arguments().isEmpty() ? QString() : reply.arguments().constFirst().toString();
}

// Polls every 50 ms until `name` has an owner on `bus`, for about 10 s. Because each nameHasOwner
// call may itself wait up to kTimeoutMs, the loop can overrun the deadline by one call.
bool waitForOwner(const QDBusConnection& bus, const QString& name) {
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (halvane::platform::nameHasOwner(bus, name, kTimeoutMs)) {
            return true;
        }
        QThread::msleep(50);
    }
    return false;
}

// Returns the reply whatever its type; each caller decides whether an error reply is fatal,
// non-fatal or expected.
QDBusMessage callMock(const QDBusConnection& bus, const QString& service, const QString& path,
                      const QString& method, const QVariantList& arguments = {}) {
    return halvane::platform::callWithTimeout(bus, service, path, kMockInterface, method, arguments,
                                              kTimeoutMs);
}

// The arguments of every call of `method` that the mock at service/path received, in order.
std::vector<QVariantList> callsOf(const QDBusConnection& bus, const QString& service,
                                  const QString& path, const QString& method) {
    // GetMethodCalls takes the method name as its only argument and lists only that method's
    // calls.
    const QDBusMessage reply =
        callMock(bus, service, path, QStringLiteral("GetMethodCalls"), {method});
    // An error reply records a non-fatal failure and yields no calls. A test comparing the result
    // with an expected list then fails with two messages rather than stopping.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        ADD_FAILURE() << "GetMethodCalls(" << method.toStdString()
                      << ") failed: " << reply.errorMessage().toStdString();
        return {};
    }
    return halvane::testing::mockCallArguments(reply);
}

// A session manager of some desktop, mocked on the private session bus.
struct MockMethod {
    // The method's D-Bus input signature, e.g. "bb" for two booleans; an empty string declares a
    // method without arguments.
    QString name;
    QString inSignature;
};

// Starts a dbusmock process that owns `service` on the session bus and serves `interface` at
// `path`, then adds each given method with no output and no code. Such methods only record their
// calls, which calls() and allCalls() read back. ready() reports whether all of this succeeded.
class SessionManagerMock {
  public:
    SessionManagerMock(const QString& folder, const QString& service, const QString& path,
                       const QString& interface, const std::vector<MockMethod>& methods)
        : m_service(service),
          m_path(path),
          m_process(kPython,
                    {QStringLiteral("-m"), QStringLiteral("dbusmock"), service, path, interface},
                    QDir(folder).filePath(QStringLiteral("session-manager.out")),
                    // the tracebacks of the calls a test expects to fail
                    QDir(folder).filePath(QStringLiteral("session-manager.err"))) {
        // Becomes true only when the process started and the name got an owner within
        // waitForOwner's 10 s; a mock that never came up then skips nothing below but cannot turn
        // ready again.
        m_ready = m_process.started() && waitForOwner(QDBusConnection::sessionBus(), service);
        // Each method gets an empty output signature and empty code, so a call returns nothing and
        // is merely recorded. With an empty `methods`, the mock owns the name but answers every
        // call with an error.
        for (const MockMethod& method : methods) {
            const QDBusMessage reply =
                callMock(QDBusConnection::sessionBus(), service, path, QStringLiteral("AddMethod"),
                         {interface, method.name, method.inSignature, QString(), QString()});
            // Once any step has failed, m_ready stays false even if later AddMethod calls succeed.
            m_ready = m_ready && reply.type() == QDBusMessage::ReplyMessage;
        }
    }
    bool ready() const { return m_ready; }
    std::vector<QVariantList> calls(const QString& method) const {
        return callsOf(QDBusConnection::sessionBus(), m_service, m_path, method);
    }
    // Returns the GetCalls reply's arguments without checking the reply type, so an error reply's
    // contents come back as if they were calls.
    QVariantList allCalls() const {
        const QDBusMessage reply =
            callMock(QDBusConnection::sessionBus(), m_service, m_path, QStringLiteral("GetCalls"));
        return reply.arguments();
    }

  private:
    QString m_service;
    QString m_path;
    Child m_process;
    bool m_ready = false;
};

// The private buses and the mock logind, shared by the tests of one process.
struct PrivateDesktop {
    // The "XXXXXX" is replaced by QTemporaryDir with a unique suffix. The folder holds both bus
    // sockets, the daemons' and mocks' outputs and the logind call log, and it is also the prefix
    // that start() requires of both bus addresses.
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/halvane-logind-test-XXXXXX")};
    std::unique_ptr<Child> systemBus;
    std::unique_ptr<Child> sessionBus;
    std::unique_ptr<Child> logind;
    // The addresses the two dbus-daemons printed; empty when a daemon did not start.
    QString systemAddress;
    QString sessionAddress;
    QString refusal;  // why the tests must not run; empty when all is well

    // Runs dbus-daemon in the foreground with the test's configuration, listening on a socket
    // named `socketName` inside the folder and printing its address on descriptor 1. Its errors go
    // to the socket name plus ".err", e.g. "system.sock.err".
    QString startBus(std::unique_ptr<Child>& bus, const QString& socketName) {
        const QString socket = folder.filePath(socketName);
        bus = std::make_unique<Child>(
            QStringLiteral("dbus-daemon"),
            QStringList{QStringLiteral("--config-file=" HALVANE_TEST_BUS_CONFIG),
                        QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                        QStringLiteral("--address=unix:path=") + socket},
            QString(), folder.filePath(socketName + QStringLiteral(".err")));
        // An empty address makes the prefix check in start() refuse, so a bus that did not start
        // never lets the tests run.
        if (!bus->started()) {
            return {};
        }
        // The first line dbus-daemon writes to its output is the address that --print-address=1
        // asks for.
        return bus->firstLine();
    }

    // Runs the logind template with --system, which connects it to whatever
    // DBUS_SYSTEM_BUS_ADDRESS names. It is therefore called only after start() has pointed that
    // variable at the private daemon and checked it. SetUp calls it again when a test has stopped
    // the mock.
    bool startLogind() {
        logind = std::make_unique<Child>(
            kPython,
            QStringList{QStringLiteral("-m"), QStringLiteral("dbusmock"),
                        QStringLiteral("--system"), QStringLiteral("--template"),
                        QStringLiteral("logind"), QStringLiteral("--logfile"),
                        folder.filePath(QStringLiteral("logind.log"))},
            folder.filePath(QStringLiteral("logind.out")),
            // tracebacks of the calls a test expects to fail; shown when the mock fails to start
            folder.filePath(QStringLiteral("logind.err")));
        return logind->started() && waitForOwner(QDBusConnection::systemBus(), kLogind);
    }

    // Empty when the error file cannot be read, e.g. when the mock never got as far as creating
    // it.
    QString logindErrors() const {
        QFile errors(folder.filePath(QStringLiteral("logind.err")));
        return errors.open(QIODevice::ReadOnly) ? QString::fromUtf8(errors.readAll()) : QString();
    }

    // The order of steps matters: the addresses are set before either default connection is used,
    // both connections are checked before anything is sent on them, and logind starts last. Any
    // failed step leaves a reason in `refusal` and returns, leaving the later members unset, e.g.
    // `logind` stays null.
    void start() {
        if (!folder.isValid()) {
            refusal = QStringLiteral("cannot create a temporary folder");
            return;
        }
        systemAddress = startBus(systemBus, QStringLiteral("system.sock"));
        sessionAddress = startBus(sessionBus, QStringLiteral("session.sock"));
        // Set even when an address is empty; the check below then refuses instead of letting Qt
        // fall back to another bus.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", systemAddress.toUtf8());
        qputenv("DBUS_SESSION_BUS_ADDRESS", sessionAddress.toUtf8());

        // Checked before the first use of the process's system bus.
        const QString inside = QStringLiteral("unix:path=") + folder.path() + QLatin1Char('/');
        // For a folder "/tmp/halvane-logind-test-AbC123" both variables must begin with
        // "unix:path=/tmp/halvane-logind-test-AbC123/". The trailing slash keeps a sibling folder
        // whose name only starts with the same text from passing.
        for (const char* variable : {"DBUS_SYSTEM_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"}) {
            if (!qEnvironmentVariable(variable).startsWith(inside)) {
                refusal = QStringLiteral("%1 is \"%2\", not inside %3: refusing to run")
                              .arg(QLatin1String(variable), qEnvironmentVariable(variable),
                                   folder.path());
                return;
            }
        }
        // The process's buses must be these daemons, not connections made before the variables
        // were set: compare the bus ids with those of direct connections to the sockets.
        const std::pair<QDBusConnection, QString> checks[] = {
            {QDBusConnection::systemBus(), systemAddress},
            {QDBusConnection::sessionBus(), sessionAddress},
        };
        // Each check opens a connection named "direct " plus the address, asks that daemon for its
        // id and drops the connection again, then compares the id with the one seen through the
        // process's default connection. An empty id refuses as well, since it means the direct
        // connection failed.
        for (const auto& [bus, address] : checks) {
            const QDBusConnection direct =
                QDBusConnection::connectToBus(address, QStringLiteral("direct ") + address);
            const QString id = busId(direct);
            // The named connection is dropped before the comparison, so a refusal does not leave
            // it registered.
            QDBusConnection::disconnectFromBus(QStringLiteral("direct ") + address);
            if (id.isEmpty() || busId(bus) != id) {
                refusal = QStringLiteral(
                              "the process's bus is not the private bus at %1: "
                              "refusing to run")
                              .arg(address);
                return;
            }
        }
        // Reached only after both buses have passed, so the mock never starts when the tests are
        // refused.
        if (!startLogind()) {
            refusal = QStringLiteral("the mock logind did not come up:\n") + logindErrors();
        }
    }

    // Destroys the children in the reverse order of starting: the mock before the daemons it is
    // connected to, and the session bus before the system bus.
    ~PrivateDesktop() {
        logind.reset();
        sessionBus.reset();
        systemBus.reset();
    }
};

// Created by the first SetUpTestSuite of LogindPowerTest or of its parameterised subclass, then
// shared by every later suite in the process.
PrivateDesktop* desktop = nullptr;

// The buses are made once per process, as the process's buses can be chosen only once; they are
// ended after the last test.
class EndPrivateDesktop final : public ::testing::Environment {
  public:
    // Runs once after all tests; deleting a null pointer does nothing, which covers a run in which
    // no LogindPowerTest was selected.
    void TearDown() override {
        delete desktop;
        desktop = nullptr;
    }
};
// Registered during static initialisation; gtest takes ownership of the environment object, so
// nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const endPrivateDesktop =
    ::testing::AddGlobalTestEnvironment(new EndPrivateDesktop);

class LogindPowerTest : public ::testing::Test {
  protected:
    // Runs once per suite, but the null check means only the first suite to run creates and starts
    // the shared desktop.
    static void SetUpTestSuite() {
        if (!desktop) {
            desktop = new PrivateDesktop;
            desktop->start();
        }
    }

    void SetUp() override {
        // Checked in every test so that each one reports the refusal. It must come before the line
        // below, because after a refusal `logind` may still be null.
        ASSERT_TRUE(desktop->refusal.isEmpty()) << desktop->refusal.toStdString();
        // A previous test may have stopped the mock (WithoutLogindEveryQuestionSaysSo); it is
        // started again here rather than left down.
        if (!desktop->logind->running()) {
            ASSERT_TRUE(desktop->startLogind()) << "the mock logind did not come back:\n"
                                                << desktop->logindErrors().toStdString();
        }
        // A test that set a session id must not decide how LogOff picks its session in the next
        // test.
        qunsetenv("XDG_SESSION_ID");
        // Back to the template's state: no methods or sessions added by an earlier test.
        ASSERT_EQ(mock(QStringLiteral("Reset")).type(), QDBusMessage::ReplyMessage);
        ASSERT_EQ(mock(QStringLiteral("ClearCalls")).type(), QDBusMessage::ReplyMessage);
        // Reset also removes CanPowerOff, so it is added again with "yes" and each test begins
        // from the same answer.
        answerCanPowerOff(QStringLiteral("yes"));
    }

    static QDBusMessage mock(const QString& method, const QVariantList& arguments = {}) {
        return callMock(QDBusConnection::systemBus(), kLogind, kLogindPath, method, arguments);
    }
    // The ASSERT inside this helper ends only the helper on failure; the calling test goes on and
    // fails at its own later checks.
    static void addLogindMethod(const QString& name, const QString& in, const QString& out,
                                const QString& code) {
        ASSERT_EQ(mock(QStringLiteral("AddMethod"), {kManager, name, in, out, code}).type(),
                  QDBusMessage::ReplyMessage);
    }
    // Installs Python code as the body of CanPowerOff; an answer "challenge" becomes the code "ret
    // = 'challenge'".
    static void answerCanPowerOff(const QString& answer) {
        addLogindMethod(QStringLiteral("CanPowerOff"), {}, QStringLiteral("s"),
                        QStringLiteral("ret = '%1'").arg(answer));
    }
    // Through the same connection that LogindPower uses, so every request it sent before has
    // reached the mock when the answer comes back.
    static std::vector<QVariantList> logindCalls(const QString& method) {
        return callsOf(QDBusConnection::systemBus(), kLogind, kLogindPath, method);
    }
    // Every call that would end the session or put the machine to sleep.
    static QStringList logindActions() {
        // The result is grouped by the method order in the list below, then by the order of calls,
        // not by the overall time of sending. A PowerOff call with argument false reads
        // "PowerOff(false)", and TerminateSession("c7") reads "TerminateSession(c7)".
        QStringList actions;
        for (const char* method : {"PowerOff", "Reboot", "Suspend", "Hibernate", "HybridSleep",
                                   "TerminateSession", "TerminateUser", "KillSession"}) {
            const QString name = QLatin1String(method);
            for (const QVariantList& arguments : logindCalls(name)) {
                QStringList texts;
                for (const QVariant& argument : arguments) {
                    texts << argument.toString();
                }
                actions << name + QLatin1Char('(') + texts.join(QLatin1Char(',')) +
                               QLatin1Char(')');
            }
        }
        return actions;
    }
};

using halvane::platform::PowerRefusal;
using halvane::platform::PowerRequest;
using halvane::platform::PowerVerdict;

// A forced request passes false for interactive authentication and an unforced one passes true,
// e.g. an unforced power off must read "PowerOff(true)".
TEST_F(LogindPowerTest, ShutdownRequestsReachLogindOnce) {
    struct Case {
        PowerRequest request;
        bool force;
        const char* expected;
    };
    // Without a session manager on the session bus, the unforced requests go to logind with
    // interactive authentication allowed.
    const Case cases[] = {
        {PowerRequest::PowerOff, true, "PowerOff(false)"},
        {PowerRequest::Reboot, true, "Reboot(false)"},
        {PowerRequest::PowerOff, false, "PowerOff(true)"},
        {PowerRequest::Reboot, false, "Reboot(true)"},
    };
    // One LogindPower serves all cases, so state it keeps between requests must not turn a later
    // case into a second or a missing call.
    LogindPower power;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The calls are cleared before each case, so a list of exactly one entry shows the request
        // reached logind once and nothing else was sent.
        ASSERT_EQ(mock(QStringLiteral("ClearCalls")).type(), QDBusMessage::ReplyMessage);
        power.perform(c.request, c.force);
        EXPECT_EQ(logindActions(), QStringList{QLatin1String(c.expected)});
    }
}

// Unlike power off and reboot, the force flag does not change the argument here: every case
// expects false.
TEST_F(LogindPowerTest, SuspendAndHibernateAreNeverInteractive) {
    struct Case {
        PowerRequest request;
        bool force;
        const char* expected;
    };
    const Case cases[] = {
        {PowerRequest::Suspend, false, "Suspend(false)"},
        {PowerRequest::Hibernate, true, "Hibernate(false)"},
        {PowerRequest::Suspend, true, "Suspend(false)"},
        {PowerRequest::Hibernate, false, "Hibernate(false)"},
    };
    LogindPower power;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        ASSERT_EQ(mock(QStringLiteral("ClearCalls")).type(), QDBusMessage::ReplyMessage);
        power.perform(c.request, c.force);
        EXPECT_EQ(logindActions(), QStringList{QLatin1String(c.expected)});
    }
}

TEST_F(LogindPowerTest, LogOffTerminatesTheSessionNamedByTheEnvironment) {
    // SetUp unsets the variable at the start of every test, so this value lasts only for this
    // test.
    qputenv("XDG_SESSION_ID", "c7");
    LogindPower power;
    for (const bool force : {true, false}) {
        SCOPED_TRACE(force);
        ASSERT_EQ(mock(QStringLiteral("ClearCalls")).type(), QDBusMessage::ReplyMessage);
        power.perform(PowerRequest::LogOff, force);
        EXPECT_EQ(logindActions(), QStringList{QStringLiteral("TerminateSession(c7)")});
    }
}

// The mock gets a session "c9" and a GetSessionByPID that returns its object path. With no
// XDG_SESSION_ID set, LogindPower must find "c9" through that call.
TEST_F(LogindPowerTest, LogOffAsksLogindForTheSessionOfThisProcess) {
    ASSERT_EQ(mock(QStringLiteral("AddSession"), {QStringLiteral("c9"), QStringLiteral("seat0"),
                                                  1000u, QStringLiteral("user"), true})
                  .type(),
              QDBusMessage::ReplyMessage);
    addLogindMethod(QStringLiteral("GetSessionByPID"), QStringLiteral("u"), QStringLiteral("o"),
                    QStringLiteral("ret = '/org/freedesktop/login1/session/c9'"));
    LogindPower power;
    power.perform(PowerRequest::LogOff, true);
    EXPECT_EQ(logindActions(), QStringList{QStringLiteral("TerminateSession(c9)")});
    // Exactly one lookup is made, and its first argument is this process's own pid.
    ASSERT_EQ(logindCalls(QStringLiteral("GetSessionByPID")).size(), 1u);
    EXPECT_EQ(logindCalls(QStringLiteral("GetSessionByPID")).front().value(0).toUInt(),
              static_cast<unsigned>(QCoreApplication::applicationPid()));
}

// SetUp has unset XDG_SESSION_ID, and the lookup fails on the mock, so neither a forced nor an
// unforced log off may fall back to ending some other session.
TEST_F(LogindPowerTest, LogOffWithoutAKnownSessionEndsNothing) {
    // The mock knows no GetSessionByPID and no session "auto".
    LogindPower power;
    power.perform(PowerRequest::LogOff, true);
    power.perform(PowerRequest::LogOff, false);
    EXPECT_TRUE(logindActions().isEmpty()) << logindActions().join(' ').toStdString();
}

// PrepareForSleep(true) announces going to sleep and PrepareForSleep(false) announces the wake-up.
// The four signals true, false, true, false should therefore give exactly two wake-ups.
TEST_F(LogindPowerTest, AWakeUpIsReportedAndGoingToSleepIsNot) {
    halvane::platform::LogindResume resume;
    int wakeUps = 0;
    ASSERT_TRUE(resume.watch([&] { ++wakeUps; }));
    // The match rule is in place once a round trip on the same connection has passed.
    ASSERT_TRUE(halvane::platform::nameHasOwner(QDBusConnection::systemBus(), kLogind, kTimeoutMs));
    // The signals are emitted in order from the mock; only the false ones should reach the
    // callback.
    for (const bool going : {true, false, true, false}) {
        ASSERT_EQ(mock(QStringLiteral("EmitSignal"), {kManager, QStringLiteral("PrepareForSleep"),
                                                      QStringLiteral("b"), QVariantList{going}})
                      .type(),
                  QDBusMessage::ReplyMessage);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return wakeUps == 2; }, kTimeoutMs));
    // The extra 100 ms gives a late or doubled delivery time to arrive, so that a third call would
    // be caught by the next check.
    QTest::qWait(100);
    EXPECT_EQ(wakeUps, 2);
}

// A QDBusConnection built from a name that was never connected is not connected, so watch() has to
// report failure rather than pretend to listen.
TEST_F(LogindPowerTest, WithoutASystemBusWakeUpsCannotBeWatched) {
    halvane::platform::LogindResume resume(
        QDBusConnection(QStringLiteral("halvane-test-no-such-bus")));
    EXPECT_FALSE(resume.watch([] {}));
}

// Both buses are unconnected and there is no monitor. Every request, MonitorOff included, must
// then do nothing, and the private mock logind must record no action.
TEST_F(LogindPowerTest, WithoutASystemBusNothingHappens) {
    LogindPower power(QDBusConnection(QStringLiteral("halvane-test-no-such-bus")),
                      QDBusConnection(QStringLiteral("halvane-test-no-such-bus")), nullptr);
    EXPECT_EQ(power.verdict(PowerRequest::PowerOff), (PowerVerdict{PowerRefusal::NoService, {}}));
    for (const PowerRequest request : {PowerRequest::PowerOff, PowerRequest::LogOff,
                                       PowerRequest::Suspend, PowerRequest::MonitorOff}) {
        power.perform(request, true);
        power.perform(request, false);
    }
    EXPECT_TRUE(logindActions().isEmpty()) << logindActions().join(' ').toStdString();
}

// Each request paired with the logind method that asks whether it may be done; LogOff and
// MonitorOff have no entry.
const std::pair<PowerRequest, const char*> kQuestions[] = {
    {PowerRequest::PowerOff, "CanPowerOff"},
    {PowerRequest::Reboot, "CanReboot"},
    {PowerRequest::Suspend, "CanSuspend"},
    {PowerRequest::Hibernate, "CanHibernate"},
};

// Answers "yes" and "challenge" both allow, "no" means not authorised and "na" means not
// supported.
TEST_F(LogindPowerTest, EachRequestIsAskedAboutWithItsOwnQuestion) {
    const std::pair<const char*, PowerRefusal> answers[] = {
        {"yes", PowerRefusal::Allowed},
        {"challenge", PowerRefusal::Allowed},  // the desktop asks for a password
        {"no", PowerRefusal::NotAuthorised},
        {"na", PowerRefusal::NotSupported},
    };
    LogindPower power;
    for (const auto& [request, question] : kQuestions) {
        for (const auto& [answer, refusal] : answers) {
            SCOPED_TRACE(std::string(question) + " " + answer);
            // Every other question answers the opposite, so only the request's own can decide.
            for (const auto& [other, otherQuestion] : kQuestions) {
                // If the request's own answer allows, the other three say "na", otherwise they say
                // "yes". For PowerOff with "no", CanReboot, CanSuspend and CanHibernate say "yes",
                // so a verdict read from the wrong question would come out as Allowed.
                const bool own = other == request;
                addLogindMethod(
                    QLatin1String(otherQuestion), {}, QStringLiteral("s"),
                    QStringLiteral("ret = '%1'")
                        .arg(own ? QLatin1String(answer)
                                 : QLatin1String(refusal == PowerRefusal::Allowed ? "na" : "yes")));
            }
            EXPECT_EQ(power.verdict(request).refusal, refusal);
        }
    }
    // Log off asks nothing: the session's own user may always end it.
    ASSERT_EQ(mock(QStringLiteral("ClearCalls")).type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(power.verdict(PowerRequest::LogOff), PowerVerdict{});
    for (const auto& [request, question] : kQuestions) {
        EXPECT_TRUE(logindCalls(QLatin1String(question)).empty()) << question;
    }
    EXPECT_TRUE(logindActions().isEmpty()) << logindActions().join(' ').toStdString();
}

// The mock is stopped before LogindPower is made, so every question finds no service. The next
// test's SetUp starts the mock again.
TEST_F(LogindPowerTest, WithoutLogindEveryQuestionSaysSo) {
    desktop->logind->stop();
    LogindPower power;
    for (const auto& [request, question] : kQuestions) {
        SCOPED_TRACE(question);
        EXPECT_EQ(power.verdict(request), (PowerVerdict{PowerRefusal::NoService, {}}));
    }
}

// Runs the event loop until the failure handler has been called or `ms` have passed.
std::vector<std::pair<PowerRequest, PowerVerdict>> failuresOf(LogindPower& power,
                                                              const std::function<void()>& request,
                                                              int ms = 5000) {
    // Installs a handler that collects failures, runs `request`, then pumps the event loop in 20
    // ms slices until the first failure arrives or `ms` pass. It stops at the first failure, so a
    // second one would go unseen; the callers therefore expect exactly one.
    std::vector<std::pair<PowerRequest, PowerVerdict>> failures;
    power.setFailureHandler([&failures](PowerRequest which, const PowerVerdict& verdict) {
        failures.emplace_back(which, verdict);
    });
    request();
    QDeadlineTimer deadline(ms);
    while (failures.empty() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The handler holds a reference to the local vector, which dies on return; clearing it keeps a
    // later failure from writing into it.
    power.setFailureHandler({});
    return failures;
}

TEST_F(LogindPowerTest, ARefusedActionReachesTheFailureHandlerWithTheReason) {
    // Builds Python code that makes the mocked method answer with a D-Bus error of the given name
    // and the message "refused".
    const auto raise = [](const char* name) {
        return QStringLiteral("raise dbus.exceptions.DBusException('refused', name='%1')")
            .arg(QLatin1String(name));
    };
    addLogindMethod(QStringLiteral("Hibernate"), QStringLiteral("b"), {},
                    raise("org.freedesktop.login1.SleepVerbNotSupported"));
    addLogindMethod(QStringLiteral("PowerOff"), QStringLiteral("b"), {},
                    raise("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"));
    LogindPower power;

    // An unforced Hibernate fails with SleepVerbNotSupported, which reads as NotSupported with no
    // detail.
    auto failures = failuresOf(power, [&] { power.perform(PowerRequest::Hibernate, false); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].first, PowerRequest::Hibernate);
    EXPECT_EQ(failures[0].second, (PowerVerdict{PowerRefusal::NotSupported, {}}));

    // A forced PowerOff fails with InteractiveAuthorizationRequired, which reads as NotAuthorised
    // while no program blocks shutdown.
    failures = failuresOf(power, [&] { power.perform(PowerRequest::PowerOff, true); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].first, PowerRequest::PowerOff);
    EXPECT_EQ(failures[0].second, (PowerVerdict{PowerRefusal::NotAuthorised, {}}));

    // With a program blocking shutdown, the refusal is the program's doing and names it. A sleep
    // blocker and a delay-mode one have nothing to do with it.
    const QDBusMessage blocker = halvane::platform::callWithTimeout(
        QDBusConnection::systemBus(), kLogind, kLogindPath, kManager, QStringLiteral("Inhibit"),
        {QStringLiteral("shutdown:sleep"), QStringLiteral("Backup"),
         QStringLiteral("Copying files"), QStringLiteral("block")},
        kTimeoutMs);
    ASSERT_EQ(blocker.type(), QDBusMessage::ReplyMessage) << blocker.errorMessage().toStdString();
    // One inhibitor blocks only sleep and the other only delays shutdown; neither may appear in
    // the verdict.
    for (const char* other : {"sleep", "shutdown"}) {
        const QDBusMessage unrelated = halvane::platform::callWithTimeout(
            QDBusConnection::systemBus(), kLogind, kLogindPath, kManager, QStringLiteral("Inhibit"),
            {QLatin1String(other), QStringLiteral("Player"), QStringLiteral("Playing"),
             QLatin1String(std::string_view(other) == "sleep" ? "block" : "delay")},
            kTimeoutMs);
        ASSERT_EQ(unrelated.type(), QDBusMessage::ReplyMessage);
    }
    // PowerOff still raises the authorisation error, but with Backup blocking shutdown the refusal
    // becomes Inhibited. The detail is the blocker's who followed by its why in parentheses.
    failures = failuresOf(power, [&] { power.perform(PowerRequest::PowerOff, true); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].second,
              (PowerVerdict{PowerRefusal::Inhibited, QStringLiteral("Backup (Copying files)")}));

    // An action logind carries out reports nothing.
    EXPECT_TRUE(failuresOf(
                    power, [&] { power.perform(PowerRequest::Suspend, false); }, 500)
                    .empty());
    // Suspend keeps the template's own implementation, so it succeeds: 500 ms pass with no
    // failure, and the mock records exactly one call.
    EXPECT_EQ(logindCalls(QStringLiteral("Suspend")).size(), 1u);
}

// Whoever waits for the system's answers (a script's RunNow) is called once logind has answered
// every action sent, a failure having gone to the failure handler first; with nothing awaited,
// at once.
TEST_F(LogindPowerTest, WaitingForTheAnswersEndsOnceLogindHasAnswered) {
    // Suspend succeeds on the mock while Hibernate always fails, giving one carried-out and one
    // refused action to wait for.
    addLogindMethod(QStringLiteral("Hibernate"), QStringLiteral("b"), {},
                    QStringLiteral("raise dbus.exceptions.DBusException('refused', "
                                   "name='org.freedesktop.login1.SleepVerbNotSupported')"));
    LogindPower power;
    QStringList events;
    // Nothing has been sent yet, so the callback runs before whenSettled returns and the check
    // below needs no event loop.
    power.whenSettled([&] { events << "settled at once"; });
    EXPECT_EQ(events, QStringList{"settled at once"});

    events.clear();
    power.setFailureHandler([&](PowerRequest, const PowerVerdict&) { events << "failed"; });
    power.perform(PowerRequest::Suspend, false);    // carried out
    power.perform(PowerRequest::Hibernate, false);  // refused
    // Usually logind has not answered yet here; on a loaded machine its answer may already be
    // in, and then the failure is told at once. Either way the failure comes first.
    power.whenSettled([&] { events << "settled"; });
    QDeadlineTimer deadline(5000);
    // Stops as soon as the settled callback has run, or after 5 s; the failure must already be in
    // the list by then.
    while (!events.contains(QStringLiteral("settled")) && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(events, (QStringList{"failed", "settled"}));
    power.setFailureHandler({});
}

// verdictOfError takes an error name, the error's message and the text naming blockers, and maps
// them to a refusal.
TEST(LogindVerdicts, ErrorNamesReadAsReasons) {
    using halvane::platform::verdictOfError;
    const std::pair<const char*, PowerRefusal> cases[] = {
        {"org.freedesktop.login1.SleepVerbNotSupported", PowerRefusal::NotSupported},
        {"org.freedesktop.DBus.Error.InteractiveAuthorizationRequired",
         PowerRefusal::NotAuthorised},
        {"org.freedesktop.DBus.Error.AccessDenied", PowerRefusal::NotAuthorised},
        {"org.freedesktop.DBus.Error.ServiceUnknown", PowerRefusal::NoService},
        {"org.freedesktop.DBus.Error.NoReply", PowerRefusal::NoAnswer},
        {"org.freedesktop.login1.OperationInProgress", PowerRefusal::Other},
    };
    for (const auto& [name, refusal] : cases) {
        SCOPED_TRACE(name);
        // With no blockers, each name alone chooses the refusal, whatever the message.
        EXPECT_EQ(verdictOfError(QLatin1String(name), QStringLiteral("said"), {}).refusal, refusal);
    }
    // For an error of the Other kind, the message becomes the verdict's detail unchanged.
    EXPECT_EQ(verdictOfError(QStringLiteral("org.freedesktop.login1.OperationInProgress"),
                             QStringLiteral("There's already a shutdown operation in progress"), {})
                  .detail,
              QStringLiteral("There's already a shutdown operation in progress"));
    // Blockers turn an authorisation error into the blockers' doing, and nothing else.
    EXPECT_EQ(verdictOfError(QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), {},
                             QStringLiteral("Backup"))
                  .refusal,
              PowerRefusal::Inhibited);
    // A blocker does not change an error that is not about authorisation.
    EXPECT_EQ(verdictOfError(QStringLiteral("org.freedesktop.login1.SleepVerbNotSupported"), {},
                             QStringLiteral("Backup"))
                  .refusal,
              PowerRefusal::NotSupported);
}

// A desktop's session manager: the calls that end its session without asking.
struct DesktopCase {
    // A readable name, used for test names and printing, then the session manager's service, path,
    // interface and methods. The three expected strings use describe()'s format.
    const char* name;
    const char* service;
    const char* path;
    const char* interface;
    std::vector<MockMethod> methods;
    // method and arguments expected for power off, reboot and log off
    const char* powerOff;
    const char* reboot;
    const char* logOff;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const DesktopCase& c, std::ostream* out) {
    *out << c.name;
}

// Inherits LogindPowerTest's SetUp and the shared desktop, and takes one desktop's session manager
// as its parameter.
class SessionManagerTest : public LogindPowerTest,
                           public ::testing::WithParamInterface<DesktopCase> {};

// Uses the same name(arg,arg) format as logindActions: GNOME's Logout called with the unsigned 1
// reads "Logout(1)", and Xfce's with false and true reads "Logout(false,true)".
QString describe(const QString& method, const QVariantList& arguments) {
    QStringList texts;
    for (const QVariant& argument : arguments) {
        texts << argument.toString();
    }
    return method + QLatin1Char('(') + texts.join(QLatin1Char(',')) + QLatin1Char(')');
}

// With this desktop's session manager on the session bus, the three unforced requests must each go
// to it once with its own arguments, and to logind not at all. The forced ones must then go to
// logind without touching the session manager.
TEST_P(SessionManagerTest, UnforcedRequestsGoToTheSessionManagerForcedOnesToLogind) {
    const DesktopCase& c = GetParam();
    SessionManagerMock manager(desktop->folder.path(), QLatin1String(c.service),
                               QLatin1String(c.path), QLatin1String(c.interface), c.methods);
    ASSERT_TRUE(manager.ready());
    // The session id is set so the forced LogOff below has a session to end:
    // "TerminateSession(c3)".
    qputenv("XDG_SESSION_ID", "c3");
    LogindPower power;

    const std::pair<PowerRequest, const char*> unforced[] = {{PowerRequest::PowerOff, c.powerOff},
                                                             {PowerRequest::Reboot, c.reboot},
                                                             {PowerRequest::LogOff, c.logOff}};
    QStringList expected;
    for (const auto& request : unforced) {
        power.perform(request.first, false);
        expected << QLatin1String(request.second);
    }
    // Calls are gathered method by method in the order of c.methods, not the order they were sent.
    // Both lists are therefore sorted before the comparison.
    QStringList received;
    for (const MockMethod& method : c.methods) {
        for (const QVariantList& arguments : manager.calls(method.name)) {
            received << describe(method.name, arguments);
        }
    }
    std::sort(received.begin(), received.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(logindActions().isEmpty()) << logindActions().join(' ').toStdString();

    // Forced requests do not wait for programs: straight to logind.
    power.perform(PowerRequest::PowerOff, true);
    power.perform(PowerRequest::Reboot, true);
    power.perform(PowerRequest::LogOff, true);
    // The expected order is also the order logindActions lists methods in, so this comparison
    // holds whatever order the calls arrived in.
    EXPECT_EQ(logindActions(),
              (QStringList{QStringLiteral("PowerOff(false)"), QStringLiteral("Reboot(false)"),
                           QStringLiteral("TerminateSession(c3)")}));
    int sessionManagerCalls = 0;
    for (const MockMethod& method : c.methods) {
        sessionManagerCalls += static_cast<int>(manager.calls(method.name).size());
    }
    // Still one call per unforced request: the forced requests added none.
    EXPECT_EQ(sessionManagerCalls, expected.size());
}

// Names each instance after its desktop, e.g. ".../Gnome".
std::string desktopName(const ::testing::TestParamInfo<DesktopCase>& param) {
    return param.param.name;
}

// Four desktops, each with its own calling convention. Xfce's methods take boolean arguments and
// live on an interface named differently from its service, so the interface cannot be guessed from
// the bus name.
INSTANTIATE_TEST_SUITE_P(
    Desktops, SessionManagerTest,
    ::testing::Values(DesktopCase{"Gnome",
                                  "org.gnome.SessionManager",
                                  "/org/gnome/SessionManager",
                                  "org.gnome.SessionManager",
                                  {{"RequestShutdown", ""}, {"RequestReboot", ""}, {"Logout", "u"}},
                                  "RequestShutdown()",
                                  "RequestReboot()",
                                  "Logout(1)"},
                      DesktopCase{
                          "Plasma",
                          "org.kde.Shutdown",
                          "/Shutdown",
                          "org.kde.Shutdown",
                          {{"logoutAndShutdown", ""}, {"logoutAndReboot", ""}, {"logout", ""}},
                          "logoutAndShutdown()",
                          "logoutAndReboot()",
                          "logout()"},
                      DesktopCase{"Xfce",
                                  "org.xfce.SessionManager",
                                  "/org/xfce/SessionManager",
                                  "org.xfce.Session.Manager",
                                  {{"Shutdown", "b"}, {"Restart", "b"}, {"Logout", "bb"}},
                                  "Shutdown(true)",
                                  "Restart(true)",
                                  "Logout(false,true)"},
                      DesktopCase{"LXQt",
                                  "org.lxqt.session",
                                  "/LXQtSession",
                                  "org.lxqt.session",
                                  {{"powerOff", ""}, {"reboot", ""}, {"logout", ""}},
                                  "powerOff()",
                                  "reboot()",
                                  "logout()"}),
    desktopName);

// The GNOME name is owned but none of its methods exist, so each call to the session manager
// fails. The unforced requests must then reach logind, still with interactive authentication
// allowed.
TEST_F(LogindPowerTest, ASessionManagerThatCannotDoItLeavesTheRequestToLogind) {
    // A GNOME session manager without the requests (an older or a different one).
    SessionManagerMock manager(desktop->folder.path(), QStringLiteral("org.gnome.SessionManager"),
                               QStringLiteral("/org/gnome/SessionManager"),
                               QStringLiteral("org.gnome.SessionManager"), {});
    ASSERT_TRUE(manager.ready());
    LogindPower power;
    power.perform(PowerRequest::PowerOff, false);
    power.perform(PowerRequest::Reboot, false);
    EXPECT_EQ(logindActions(),
              (QStringList{QStringLiteral("PowerOff(true)"), QStringLiteral("Reboot(true)")}));
}

// Monitor power: the low-power state, and DPMS where the desktop offers none.
class RecordingMonitor final : public MonitorPower {
  public:
    // Records every level asked for into a vector the caller owns and must keep alive, and reports
    // each switch as done. available() returns `there`, so a test can also play a monitor that
    // cannot be switched.
    explicit RecordingMonitor(std::vector<MonitorPowerLevel>& levels, bool there = true)
        : m_levels(levels), m_there(there) {}
    bool available() const override { return m_there; }
    bool setLevel(MonitorPowerLevel level) override {
        m_levels.push_back(level);
        return true;
    }

  private:
    std::vector<MonitorPowerLevel>& m_levels;
    bool m_there;
};

// With both buses unconnected, the MonitorOff verdict depends only on the monitor: Allowed when it
// is available and NotSupported when it is not.
TEST(LogindPowerMonitor, MonitorOffIsRefusedWhereNothingCanSwitchTheMonitor) {
    for (const bool there : {true, false}) {
        std::vector<MonitorPowerLevel> levels;
        LogindPower power(QDBusConnection(QStringLiteral("halvane-test-no-such-bus")),
                          QDBusConnection(QStringLiteral("halvane-test-no-such-bus")),
                          std::make_unique<RecordingMonitor>(levels, there));
        EXPECT_EQ(power.verdict(PowerRequest::MonitorOff).refusal,
                  there ? halvane::platform::PowerRefusal::Allowed
                        : halvane::platform::PowerRefusal::NotSupported);
    }
}

// Forced or not, MonitorOff asks the monitor for LowPower, once per request.
TEST(LogindPowerMonitor, MonitorOffAsksForTheLowPowerState) {
    std::vector<MonitorPowerLevel> levels;
    LogindPower power(QDBusConnection(QStringLiteral("halvane-test-no-such-bus")),
                      QDBusConnection(QStringLiteral("halvane-test-no-such-bus")),
                      std::make_unique<RecordingMonitor>(levels));
    power.perform(PowerRequest::MonitorOff, true);
    power.perform(PowerRequest::MonitorOff, false);
    EXPECT_EQ(levels, (std::vector<MonitorPowerLevel>{MonitorPowerLevel::LowPower,
                                                      MonitorPowerLevel::LowPower}));
}

TEST(LogindPowerMonitor, DpmsWithoutAnX11ApplicationDoesNothing) {
    // The tests run on the offscreen platform: there is no X connection to use.
    EXPECT_FALSE(DpmsMonitor().setLevel(MonitorPowerLevel::LowPower));
}

// An empty display name means Xvfb could not be started here, and the test is skipped rather than
// failed.
TEST(LogindPowerMonitor, DpmsOnAServerWithoutTheExtensionDoesNothing) {
    const halvane::testing::VirtualDisplay xvfb;
    if (xvfb.name().isEmpty()) {
        GTEST_SKIP() << "Xvfb is not installed";
    }
    Display* display = XOpenDisplay(xvfb.name().constData());
    // Asserted so the DpmsMonitor never gets a null display.
    ASSERT_NE(display, nullptr);
    // The DpmsMonitor is a temporary destroyed at the end of this statement, so it is gone before
    // the display is closed below.
    EXPECT_FALSE(DpmsMonitor(display).setLevel(MonitorPowerLevel::LowPower));
    XCloseDisplay(display);
}

}  // namespace
