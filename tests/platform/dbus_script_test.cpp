// The scripting interface on a private D-Bus daemon: the exported object against the
// repository's description of it, its answers, errors and signals, and the command line's client
// against it. Callers run on a thread of their own, as a separate process would, while this
// thread's event loop serves the object.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <future>
#include <set>

#include "platform/linux/dbus_instance_channel.h"
#include "platform/linux/dbus_script_client.h"
#include "platform/linux/dbus_script_endpoint.h"
#include "platform/linux/socket_instance_channel.h"

namespace halvane::platform {
namespace {

using Outcome = ScriptClient::Answer::Outcome;
using Method = ScriptRequest::Method;

// The bus name, object path and interface come from the classes under test, so every call below
// addresses exactly what the endpoint exports and the client looks for.
const QString kService = QString::fromLatin1(DBusInstanceChannel::kServiceName);
const QString kPath = QString::fromLatin1(DBusScriptEndpoint::kObjectPath);
const QString kInterface = QString::fromLatin1(DBusScriptEndpoint::kInterface);

// A dbus-daemon of its own; every connection to it has its own name.
class PrivateBus {
  public:
    // --nofork keeps the daemon a direct child, so terminate() in the destructor reaches it, and
    // --print-address=1 makes it write its address as the first line of its standard output. If
    // nothing arrives within ten seconds, address_ stays empty, and the fixture's SetUp stops the
    // test on that.
    PrivateBus() {
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=" HALVANE_TEST_BUS_CONFIG),
                       QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                       QStringLiteral("--address=unix:path=") + dir_.filePath("bus.sock")});
        if (daemon_.waitForReadyRead(10000)) {
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        }
    }
    // Each connection made through connection() is dropped before the daemon is told to end. The
    // member destructors run after this body, so the temporary folder holding bus.sock is removed
    // only once the daemon has been waited for.
    ~PrivateBus() {
        for (const QString& name : names_) {
            QDBusConnection::disconnectFromBus(name);
        }
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    const QString& address() const { return address_; }
    // Qt hands back the already open connection when a name is reused, and the set keeps each name
    // once. So calling this again with "script-caller" costs one connection, and the destructor
    // disconnects it once.
    QDBusConnection connection(const QString& name) {
        names_.insert(name);
        return QDBusConnection::connectToBus(address_, name);
    }

  private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    std::set<QString> names_;
};

// Runs `work` on a thread of its own while this thread's event loop goes on.
template <typename Work>
auto elsewhere(Work work) {
    // std::launch::async forces a new thread. qWaitFor keeps processing this thread's events
    // meanwhile, so an endpoint served here can answer a blocking call made there. After 20 s the
    // expectation fails, but get() still waits for the work to end.
    auto result = std::async(std::launch::async, std::move(work));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        20000));
    return result.get();
}

// Answers as it is told and records what it was asked.
class FakeHandler final : public ScriptHandler {
  public:
    ScriptResult result;
    ScriptStatus current;
    QStringList requests;
    // Each request becomes "method seconds unixSeconds minutes percent action", with the method as
    // its enum number. trimmed() drops the trailing space an empty action leaves: Stop gives "3 0
    // 0 0 0". A default result is what the tests below treat as success.
    ScriptResult handle(const ScriptRequest& r) override {
        requests << QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(int(r.method))
                        .arg(r.seconds)
                        .arg(r.unixSeconds)
                        .arg(r.minutes)
                        .arg(r.percent)
                        .arg(r.action)
                        .trimmed();
        return result;
    }
    ScriptStatus status() const override { return current; }
};

// Methods, signals and properties of one interface in an introspection text, one line each,
// e.g. "method StartAt(in x unixSeconds, in s action)"; annotations are left out.
QStringList members(const QString& xml, const QString& interface) {
    // `inside` is true only between the start and end of the wanted interface, so members of other
    // interfaces in the same text are ignored. Sorting makes the comparison independent of the
    // order in which either side lists members.
    QStringList result;
    QXmlStreamReader reader(xml);
    bool inside = false;
    QString current;
    QStringList arguments;
    auto attribute = [&](const char* name) {
        return reader.attributes().value(QLatin1String(name)).toString();
    };
    while (!reader.atEnd()) {
        reader.readNext();
        const QString tag = reader.name().toString();
        if (reader.isStartElement()) {
            if (tag == QLatin1String("interface")) {
                inside = attribute("name") == interface;
            } else if (inside &&
                       (tag == QLatin1String("method") || tag == QLatin1String("signal"))) {
                // A method or signal opens here, and its arguments are gathered until its end
                // element, where the whole line is written.
                current = tag + QLatin1Char(' ') + attribute("name");
                arguments.clear();
            } else if (inside && tag == QLatin1String("arg")) {
                // Signal arguments have no direction ("out" when one is written).
                const QString direction = current.startsWith(QLatin1String("signal"))
                                              ? QString()
                                              : attribute("direction");
                arguments << (direction.isEmpty() ? QString() : direction + QLatin1Char(' ')) +
                                 attribute("type") + QLatin1Char(' ') + attribute("name");
            } else if (inside && tag == QLatin1String("property")) {
                // A property is complete in its start element, so its line is written at once, as
                // "property Name type access".
                result << QStringLiteral("property %1 %2 %3")
                              .arg(attribute("name"), attribute("type"), attribute("access"));
            }
        } else if (reader.isEndElement()) {
            // A method or signal ends here, so its line is written with its arguments joined by ",
            // ", e.g. "signal Fired(s action)".
            if (inside && (tag == QLatin1String("method") || tag == QLatin1String("signal"))) {
                result << current + QLatin1Char('(') + arguments.join(QStringLiteral(", ")) +
                              QLatin1Char(')');
            } else if (tag == QLatin1String("interface")) {
                inside = false;
            }
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    result.sort();
    return result;
}

// Members are initialized in declaration order: the bus first, then owner on it, then the endpoint
// on owner. Moving endpoint above owner would hand it a connection not yet made.
struct DBusScriptFixture : ::testing::Test {
    PrivateBus bus;
    FakeHandler handler;
    QDBusConnection owner = bus.connection(QStringLiteral("script-owner"));
    DBusScriptEndpoint endpoint{owner, kService};

    // The endpoint publishes only on a connection that owns kService (see
    // OnlyTheOwnerOfTheNamePublishes), so the name is taken here. Tests that need an absent
    // instance give it up again.
    void SetUp() override {
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(owner.interface()->registerService(kService).isValid());
    }

    // A call from another connection, made on another thread.
    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments) {
        // A second connection name makes the call travel through the daemon like a foreign
        // client's. The connection and message are captured by value because the lambda runs on
        // another thread; the 10 s block is the caller's limit.
        QDBusConnection caller = bus.connection(QStringLiteral("script-caller"));
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
        message.setArguments(arguments);
        return elsewhere([caller, message] { return caller.call(message, QDBus::Block, 10000); });
    }
    QDBusMessage call(const QString& method, const QVariantList& arguments = {}) {
        return call(kInterface, method, arguments);
    }

    ScriptClient::Answer send(const ScriptRequest& request, const QString& socketFolder,
                              int timeoutMs = 3000) {
        // Capturing the client by reference is sound here only because elsewhere() does not return
        // until the work has finished.
        DBusScriptClient client(socketFolder, bus.address(), timeoutMs);
        return elsewhere([&client, request] { return client.send(request); });
    }
};

TEST_F(DBusScriptFixture, TheExportedInterfaceIsTheOneTheRepositoryDescribes) {
    ASSERT_TRUE(endpoint.publish(handler));
    const QDBusMessage reply = call(QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                    QStringLiteral("Introspect"), {});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    QFile file(QStringLiteral(HALVANE_INTERFACE_XML));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList described = members(QString::fromUtf8(file.readAll()), kInterface);
    // The description lists 14 members. The live introspection must match it line for line after
    // the same normalization, so an added, renamed or retyped member on either side fails.
    EXPECT_EQ(described.size(), 14);
    EXPECT_EQ(members(reply.arguments().value(0).toString(), kInterface), described);
}

TEST_F(DBusScriptFixture, OnlyTheOwnerOfTheNamePublishes) {
    // This connection never registered kService, because owner holds it since SetUp, so publishing
    // through it fails while the owner's endpoint succeeds.
    DBusScriptEndpoint other(bus.connection(QStringLiteral("script-other")), kService);
    EXPECT_FALSE(other.publish(handler));
    EXPECT_TRUE(endpoint.publish(handler));
}

TEST_F(DBusScriptFixture, MethodsReachTheHandlerAndRefusalsComeBackAsErrors) {
    ASSERT_TRUE(endpoint.publish(handler));
    EXPECT_EQ(call(QStringLiteral("StartCountdown"),
                   {QVariant::fromValue(90u), QStringLiteral("poweroff")})
                  .type(),
              QDBusMessage::ReplyMessage);
    call(QStringLiteral("StartAt"),
         {QVariant::fromValue(qlonglong(1900000000)), QStringLiteral("reboot")});
    call(QStringLiteral("StartCpuIdle"),
         {QVariant::fromValue(5u), QVariant::fromValue(20u), QStringLiteral("suspend")});
    call(QStringLiteral("Stop"));
    call(QStringLiteral("RunNow"), {QStringLiteral("hibernate")});
    call(QStringLiteral("Postpone"), {QVariant::fromValue(900u)});
    // Each call maps to one line. For example StartCpuIdle(5, 20, "suspend") fills minutes and
    // percent and gives "2 0 0 5 20 suspend", and Postpone(900) sets seconds under method number
    // 7.
    EXPECT_EQ(handler.requests,
              (QStringList{"0 90 0 0 0 poweroff", "1 0 1900000000 0 0 reboot", "2 0 0 5 20 suspend",
                           "3 0 0 0 0", "4 0 0 0 0 hibernate", "7 900 0 0 0"}));

    // A result carrying an error name and message is sent back as a D-Bus error with that same
    // name and text, which the caller sees as an ErrorMessage.
    handler.result = {QStringLiteral("org.halvane.Halvane1.Error.OutOfRange"),
                      QStringLiteral("A countdown runs for at most 23:59:59.")};
    const QDBusMessage refused = call(QStringLiteral("StartCountdown"),
                                      {QVariant::fromValue(90000u), QStringLiteral("poweroff")});
    EXPECT_EQ(refused.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(refused.errorName(), QStringLiteral("org.halvane.Halvane1.Error.OutOfRange"));
    EXPECT_EQ(refused.errorMessage(), QStringLiteral("A countdown runs for at most 23:59:59."));

    // Arguments of the wrong types never reach the handler.
    handler.requests.clear();
    // A string where the method expects an unsigned integer does not match the signature, so the
    // call fails before handle() runs and the recorded list stays empty.
    const QDBusMessage wrong =
        call(QStringLiteral("StartCountdown"), {QStringLiteral("90"), QStringLiteral("poweroff")});
    EXPECT_EQ(wrong.type(), QDBusMessage::ErrorMessage);
    EXPECT_TRUE(handler.requests.isEmpty());
}

// A handler that answers later: the caller waits for that answer, and gets it, done or refused;
// the command line's client waits longer for RunNow than its usual answer timeout.
class LaterHandler final : public ScriptHandler {
  public:
    std::vector<Answer> waiting;
    ScriptResult handle(const ScriptRequest&) override { return {}; }
    ScriptStatus status() const override { return {}; }
    // The answer callable is kept instead of being called, so the test decides when and with what
    // result the waiting caller is released.
    void handleLater(const ScriptRequest&, Answer answer) override {
        waiting.push_back(std::move(answer));
    }
};

TEST_F(DBusScriptFixture, AnAnswerGivenLaterReachesTheCaller) {
    LaterHandler later;
    ASSERT_TRUE(endpoint.publish(later));
    const std::pair<ScriptResult, Outcome> cases[] = {
        {ScriptResult{}, Outcome::Done},
        {ScriptResult{QStringLiteral("org.halvane.Halvane1.Error.Failed"),
                      QStringLiteral("Halvane could not log you off: it failed.")},
         Outcome::Refused},
    };
    for (const auto& [result, outcome] : cases) {
        later.waiting.clear();
        ScriptRequest runNow;
        runNow.method = ScriptRequest::Method::RunNow;
        runNow.action = QStringLiteral("logoff");
        // The client's usual timeout is 500 ms. The test then waits 1000 ms, twice that, and the
        // future must still be pending, which shows that RunNow does not fall under that timeout.
        DBusScriptClient client(QString(), bus.address(), 500);
        auto answer =
            std::async(std::launch::async, [&client, runNow] { return client.send(runNow); });
        // This passes once the endpoint has routed the request to handleLater, so the caller is
        // now blocked on the stored answer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !later.waiting.empty(); }, 5000));
        // Longer than the client's usual timeout: RunNow is worth the wait.
        QTest::qWait(1000);
        EXPECT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
            << "answered before the handler did";
        // Calling the stored answer with an empty result yields Done; with an error name and
        // message it yields Refused and carries that message to the client.
        later.waiting.front()(result);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            5000));
        const ScriptClient::Answer got = answer.get();
        EXPECT_EQ(got.outcome, outcome);
        EXPECT_EQ(got.message, result.message);
    }
}

// A name reaches the checks as the script sent it: invisible characters and blanks included.
// (A byte order mark at the very start is the exception: Qt's D-Bus decoding drops it before
// the program sees the text.)
TEST_F(DBusScriptFixture, ActionNamesArriveAsSent) {
    ASSERT_TRUE(endpoint.publish(handler));
    // The three names are a trailing zero-width no-break space, a leading blank and a zero-width
    // space inside the word. On failure the UTF-16 length is printed, since the invisible
    // character itself would not show which case broke.
    const QString names[] = {
        QStringLiteral("poweroff") + QChar(0xFEFF),
        QStringLiteral(" poweroff"),
        QStringLiteral("power\u200Boff"),
    };
    for (const QString& name : names) {
        handler.requests.clear();
        call(QStringLiteral("RunNow"), {name});
        EXPECT_EQ(handler.requests, QStringList{QStringLiteral("4 0 0 0 0 ") + name})
            << name.toStdU16String().size();
    }
}

TEST_F(DBusScriptFixture, PropertiesReadTheHandlersStatus) {
    ASSERT_TRUE(endpoint.publish(handler));
    // The status gives the trigger, the action and the seconds left; Get must return the seconds
    // as a D-Bus uint, 751 here.
    handler.current = {QStringLiteral("countdown"), QStringLiteral("poweroff"), 751};
    const QDBusMessage reply =
        call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {kInterface, QStringLiteral("SecondsLeft")});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    const QVariant seconds = reply.arguments().value(0).value<QDBusVariant>().variant();
    EXPECT_EQ(seconds.metaType(), QMetaType::fromType<uint>());
    EXPECT_EQ(seconds.toUInt(), 751u);
    // The deadline is read back as a 64-bit signed integer with the exact value set, so no
    // conversion on the way narrows or rounds it.
    handler.current.deadline = 1'780'000'751'000'000;
    const QDBusMessage deadline =
        call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
             {kInterface, QStringLiteral("Deadline")});
    ASSERT_EQ(deadline.type(), QDBusMessage::ReplyMessage);
    const QVariant moment = deadline.arguments().value(0).value<QDBusVariant>().variant();
    EXPECT_EQ(moment.metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(moment.toLongLong(), 1'780'000'751'000'000);
    // Set must fail on Trigger because the interface exposes its properties for reading only.
    EXPECT_EQ(call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
                   {kInterface, QStringLiteral("Trigger"),
                    QVariant::fromValue(QDBusVariant(QStringLiteral("date")))})
                  .type(),
              QDBusMessage::ErrorMessage)
        << "read only";

    // The client given an empty request comes back Done with the same status the properties
    // expose, compared as a whole.
    const ScriptClient::Answer answer = send(ScriptRequest{}, QString());
    EXPECT_EQ(answer.outcome, Outcome::Done);
    EXPECT_EQ(answer.status, handler.current);
}

// Collects the signals of the interface and of its properties.
class SignalLog : public QObject {
    Q_OBJECT
  public:
    QStringList lines;
  public slots:
    // Each signal becomes one line. A QDBusArgument (the changed-properties map) is flattened to
    // key=type:value, and since QVariantMap is ordered by key the entries come out sorted. A
    // QStringList (the invalidated names) is bracketed, and any other argument is written as text.
    void received(const QDBusMessage& message) {
        QStringList parts{message.interface() + QLatin1Char('.') + message.member()};
        for (const QVariant& argument : message.arguments()) {
            if (argument.canConvert<QDBusArgument>()) {
                const QVariantMap map = qdbus_cast<QVariantMap>(argument.value<QDBusArgument>());
                for (auto it = map.begin(); it != map.end(); ++it) {
                    parts << it.key() + QLatin1Char('=') + QLatin1String(it->typeName()) +
                                 QLatin1Char(':') + it->toString();
                }
            } else if (argument.metaType() == QMetaType::fromType<QStringList>()) {
                parts << QLatin1Char('[') + argument.toStringList().join(QLatin1Char(',')) +
                             QLatin1Char(']');
            } else {
                parts << argument.toString();
            }
        }
        lines << parts.join(QLatin1Char(' '));
    }
};

TEST_F(DBusScriptFixture, ChangesFiringsAndStopsGoOutAsSignals) {
    ASSERT_TRUE(endpoint.publish(handler));
    SignalLog log;
    QDBusConnection listener = bus.connection(QStringLiteral("script-listener"));
    for (const auto& [interface, name] :
         {std::pair{QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("PropertiesChanged")},
          std::pair{kInterface, QStringLiteral("Fired")},
          std::pair{kInterface, QStringLiteral("Stopped")}}) {
        // The string-based SLOT connection needs SignalLog's meta-object, which the moc file
        // included at the end of this file provides.
        ASSERT_TRUE(
            listener.connect(kService, kPath, interface, name, &log, SLOT(received(QDBusMessage))));
    }
    // The match rules are in place once a round trip has passed.
    elsewhere([listener] { return listener.interface()->serviceOwner(kService).value(); });

    // All three properties go into the changed map with their values, so the invalidated list
    // comes out empty ("[]"). The three signals must arrive in the order they were emitted.
    endpoint.statusChanged(
        {QStringLiteral("countdown"), QStringLiteral("poweroff"), 90, 1'780'000'090'000'000},
        {QStringLiteral("Trigger"), QStringLiteral("Deadline"), QStringLiteral("SecondsLeft")});
    endpoint.fired(QStringLiteral("poweroff"));
    endpoint.stopped();
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.lines.size() >= 3; }, 5000));
    EXPECT_EQ(log.lines.join(QLatin1Char('\n')).toStdString(),
              "org.freedesktop.DBus.Properties.PropertiesChanged org.halvane.Halvane1 "
              "Deadline=qlonglong:1780000090000000 SecondsLeft=uint:90 Trigger=QString:countdown "
              "[]\n"
              "org.halvane.Halvane1.Fired poweroff\n"
              "org.halvane.Halvane1.Stopped");
}

TEST_F(DBusScriptFixture, TheClientsAnswers) {
    QTemporaryDir folder;
    ScriptRequest start;
    start.method = Method::StartCountdown;
    start.seconds = 90;
    start.action = QStringLiteral("poweroff");

    // The name is owned but the interface not yet exported: the client asks again until it is.
    QObject thisTest;  // its timers end with the test, never firing into a later one
    // The name is owned but the interface is not yet exported. The client, blocked on its own
    // thread, must keep asking until this publish, 300 ms later, and then succeed within its 3000
    // ms timeout.
    QTimer::singleShot(300, &thisTest, [this] { endpoint.publish(handler); });
    EXPECT_EQ(send(start, folder.path()).outcome, Outcome::Done);
    EXPECT_EQ(handler.requests, QStringList{"0 90 0 0 0 poweroff"});

    handler.result = {QStringLiteral("org.halvane.Halvane1.Error.UnknownAction"),
                      QStringLiteral("Unknown action.")};
    const ScriptClient::Answer refused = send(start, folder.path());
    EXPECT_EQ(refused.outcome, Outcome::Refused);
    EXPECT_EQ(refused.message, QStringLiteral("Unknown action."));

    // No owner of the name, no lock: no instance.
    ASSERT_TRUE(owner.interface()->unregisterService(kService).value());
    // With the name given up and no lock in the folder, the client concludes that nothing runs.
    EXPECT_EQ(send(start, folder.path()).outcome, Outcome::NoInstance);

    // An instance on the local socket cannot be reached from here.
    SocketInstanceChannel socketInstance(folder.path());
    // The lock is now held but no one owns the bus name. The client reports Unreachable with a
    // message naming the session bus, instead of NoInstance.
    ASSERT_EQ(socketInstance.claim(), InstanceChannel::Claim::Owned);
    const ScriptClient::Answer unreachable = send(start, folder.path());
    EXPECT_EQ(unreachable.outcome, Outcome::Unreachable);
    EXPECT_TRUE(unreachable.message.contains(QLatin1String("session bus")))
        << unreachable.message.toStdString();
    // A bus address that leads nowhere also ends as Unreachable.
    DBusScriptClient noBus(folder.path(), QStringLiteral("unix:path=/nonexistent/halvane-bus"));
    EXPECT_EQ(noBus.send(start).outcome, Outcome::Unreachable);
}

// A start holds the lock before it takes the bus name: a request that comes between the two
// waits for the name and is carried out (it is not told that the instance runs without a bus).
TEST_F(DBusScriptFixture, ARequestWaitsForAnInstanceThatHoldsTheLockButNotYetTheName) {
    QTemporaryDir folder;
    // The name is released first, so the request arrives while only the lock is held, the state a
    // start passes through.
    ASSERT_TRUE(owner.interface()->unregisterService(kService).value());
    SocketInstanceChannel starting(folder.path());
    ASSERT_EQ(starting.claim(), InstanceChannel::Claim::Owned);
    QObject thisTest;  // its timers end with the test, never firing into a later one
    // After 400 ms the name is taken and the endpoint published. The client, still within its
    // default 3000 ms, must then get its request through and report Done.
    QTimer::singleShot(400, &thisTest, [this] {
        owner.interface()->registerService(kService);
        endpoint.publish(handler);
    });
    ScriptRequest start;
    start.method = Method::StartCountdown;
    start.seconds = 600;
    start.action = QStringLiteral("suspend");
    const ScriptClient::Answer answer = send(start, folder.path());
    EXPECT_EQ(answer.outcome, Outcome::Done) << answer.message.toStdString();
    EXPECT_EQ(handler.requests, QStringList{"0 600 0 0 0 suspend"});
}

// Without a session bus the command line looks at the lock, in the folder the program uses and
// checked as the program checks it: a folder that another user planted, a link, one open to
// others is refused with the reason, and nothing is made in it.
TEST(DBusScriptClientWithoutABus, LooksAtTheLockOnlyInAPrivateFolder) {
    QTemporaryDir dir;
    const QString noBus = QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-bus"));
    // mkdir's mode is reduced by the umask (0777 becomes 0755 under 022), so chmod then sets
    // exactly the mode asked for. mkdir's failure on an existing path is ignored.
    const auto folder = [&](const char* name, mode_t mode) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ::mkdir(QFile::encodeName(path).constData(), mode);
        ::chmod(QFile::encodeName(path).constData(), mode);
        return path;
    };
    const QString held = folder("held", 0700);
    SocketInstanceChannel running(held);
    ASSERT_EQ(running.claim(), InstanceChannel::Claim::Owned);
    const QString linked = dir.filePath(QStringLiteral("linked"));
    ASSERT_TRUE(QFile::link(folder("target", 0700), linked));
    const QString foreign = folder("foreign", 0700);
    // Only root can hand a folder to another user id, so that case is built, and later checked,
    // only then.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    }
    // An empty reason matches any message, since every text contains the empty string, so those
    // cases check only the outcome.
    const struct {
        const char* what;
        QString folder;
        Outcome outcome;
        const char* reason;  // in the message
    } cases[] = {
        {"nothing runs", folder("free", 0700), Outcome::NoInstance, ""},
        {"no folder yet", dir.filePath(QStringLiteral("missing")), Outcome::NoInstance, ""},
        {"an instance holds the lock", held, Outcome::Unreachable, "no D-Bus session bus"},
        {"a link in the folder's place", linked, Outcome::Unreachable, "is a link"},
        {"a folder open to others", folder("open", 0777), Outcome::Unreachable, "open to others"},
        {"another user's folder", root ? foreign : QString(), Outcome::Unreachable,
         "belongs to another user"},
    };
    for (const auto& c : cases) {
        // The other-user case has no folder when not run as root and is skipped here.
        if (c.folder.isEmpty()) {
            continue;  // only root can give a folder to another user
        }
        SCOPED_TRACE(c.what);
        DBusScriptClient client(c.folder, noBus);
        const ScriptClient::Answer answer = client.send(ScriptRequest{});
        EXPECT_EQ(answer.outcome, c.outcome);
        EXPECT_TRUE(answer.message.contains(QLatin1String(c.reason)))
            << answer.message.toStdString();
    }
    // None of the refused folders gains an entry: not the link's target, not the other user's
    // folder, and the missing folder is not created.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("target")))
                  .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{});
    EXPECT_EQ(QDir(foreign).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
    // The skip comes last so that every other case has already run and been checked.
    if (!root) {
        GTEST_SKIP() << "another user's folder needs root to make (chown)";
    }
}

// SetUp owns the name but the endpoint is never published. With a 500 ms timeout the client gives
// up and says the instance does not offer the interface.
TEST_F(DBusScriptFixture, AnInstanceWithoutTheInterfaceIsReportedAfterTheTimeout) {
    QTemporaryDir folder;
    const ScriptClient::Answer answer = send(ScriptRequest{}, folder.path(), 500);
    EXPECT_EQ(answer.outcome, Outcome::Unreachable);
    EXPECT_TRUE(answer.message.contains(QLatin1String("does not offer the scripting interface")))
        << answer.message.toStdString();
}

}  // namespace
}  // namespace halvane::platform

#include "dbus_script_test.moc"
