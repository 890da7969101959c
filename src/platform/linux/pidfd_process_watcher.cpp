/*
 * Lists the current user's processes by walking the numbered folders of a proc tree. Each is named
 * from its cmdline or comm file and given the first X11 client window title found for its pid. The
 * end of a process is watched through a pidfd wrapped in a PidfdWatch, whose socket notifier fires
 * once in the event loop and hands over the callback. runs() probes with signal 0 instead of
 * reading the proc tree.
 */
#include "platform/linux/pidfd_process_watcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <map>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>

namespace halvane::platform {

namespace {

// A missing or unreadable file gives an empty array, which runningPrograms treats like a process
// that has ended.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Owns the pidfd and closes it in the destructor, which is why copying is deleted.
class PidfdWatch final : public ProcessEndWatch {
  public:
    PidfdWatch(int fd, std::function<void()> ended)
        : fd_(fd), notifier_(fd, QSocketNotifier::Read), ended_(std::move(ended)) {
        QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_, [this] {
            notifier_.setEnabled(false);  // once
            if (ended_) {
                // Moving the callback into a local keeps it alive while it runs, even if it
                // destroys this watch, and leaves ended_ empty so that it is called once.
                auto told = std::move(ended_);
                told();  // may destroy this watch: nothing after it
            }
        });
    }
    ~PidfdWatch() override {
        notifier_.setEnabled(false);
        ::close(fd_);
    }
    PidfdWatch(const PidfdWatch&) = delete;
    PidfdWatch& operator=(const PidfdWatch&) = delete;

  private:
    int fd_;
    QSocketNotifier notifier_;
    std::function<void()> ended_;
};

// Blocks for the server's reply. With only_if_exists 0 the server creates a missing atom, so
// XCB_ATOM_NONE is returned only when the request fails.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return found;
}

// Reads at most `longs` 32-bit units from offset 0. A missing property, a property of another
// type, or a failed request gives an empty array.
QByteArray property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name,
                    xcb_atom_t type, std::uint32_t longs) {
    const auto cookie = xcb_get_property(connection, 0, window, name, type, 0, longs);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    QByteArray value;
    if (reply != nullptr) {
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    }
    std::free(reply);
    return value;
}

// The titles of the window manager's client windows by process id (the first of each process).
std::map<qint64, QString> windowTitles() {
    std::map<qint64, QString> titles;
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return titles;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t clients = atom(connection, "_NET_CLIENT_LIST");
    const xcb_atom_t pidAtom = atom(connection, "_NET_WM_PID");
    const xcb_atom_t nameAtom = atom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atom(connection, "UTF8_STRING");
    if (screen == nullptr || clients == XCB_ATOM_NONE) {
        return titles;
    }
    // At most 4096 window ids are read; the bytes are read as an array of ids, and count rounds
    // down past any partial tail.
    const QByteArray list = property(connection, screen->root, clients, XCB_ATOM_WINDOW, 4096);
    const auto* windows = reinterpret_cast<const xcb_window_t*>(list.constData());
    const auto count = static_cast<std::size_t>(list.size()) / sizeof(xcb_window_t);
    for (std::size_t i = 0; i < count; ++i) {
        const QByteArray pid = property(connection, windows[i], pidAtom, XCB_ATOM_CARDINAL, 1);
        // A window without a 32-bit _NET_WM_PID is skipped.
        if (pid.size() != sizeof(std::uint32_t)) {
            continue;
        }
        const auto id = static_cast<qint64>(*reinterpret_cast<const std::uint32_t*>(pid.data()));
        if (titles.count(id) == 0) {
            // Up to 256 units (1024 bytes) of UTF-8 title; a window with no UTF8_STRING name gets
            // an empty title.
            titles[id] = QString::fromUtf8(property(connection, windows[i], nameAtom, utf8, 256));
        }
    }
    return titles;
}

}  // namespace

PidfdProcessWatcher::PidfdProcessWatcher(QString procFolder) : procFolder_(std::move(procFolder)) {}

QString PidfdProcessWatcher::nameFrom(const QByteArray& commandLine, const QByteArray& kernelName) {
    // The first argument up to its NUL: "/usr/bin/foo\0--bar\0" gives "/usr/bin/foo".
    const QByteArray first = commandLine.left(commandLine.indexOf('\0'));
    if (!first.isEmpty()) {
        // A command line a program rewrote ("sshd: user@pts/0") is named by its first word; a
        // path may hold blanks.
        QString program = QString::fromLocal8Bit(first);
        if (!program.startsWith(u'/')) {
            program = program.section(u' ', 0, 0);
        }
        // The folder part is dropped, so "/usr/bin/foo" is listed as "foo"; a program ending in a
        // slash gives an empty name and falls through to the kernel name.
        const QString name = QFileInfo(program).fileName();
        if (!name.isEmpty()) {
            return name;
        }
    }
    // The kernel's comm text ends with a newline, which trimmed() removes.
    return QString::fromLocal8Bit(kernelName.trimmed());
}

std::vector<RunningProgram> PidfdProcessWatcher::runningPrograms() {
    std::vector<RunningProgram> programs;
    const std::map<qint64, QString> titles = windowTitles();
    const uid_t me = ::getuid();
    const qint64 self = ::getpid();
    const QDir proc(procFolder_);
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        // Non-numeric entries such as "self", and this program's own pid, are skipped.
        if (!isPid || pid == self) {
            continue;
        }
        const QString folder = proc.filePath(entry);
        struct stat info {};
        // The owner of the pid folder is compared with the real uid of this program.
        if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || info.st_uid != me) {
            continue;  // another user's: the program could not be told of its end anyway
        }
        const QByteArray commandLine = readFile(folder + QStringLiteral("/cmdline"));
        if (commandLine.isEmpty()) {
            continue;  // a kernel thread, or a process that just ended
        }
        RunningProgram program;
        program.pid = pid;
        program.name = nameFrom(commandLine, readFile(folder + QStringLiteral("/comm")));
        if (const auto title = titles.find(pid); title != titles.end()) {
            program.windowTitle = title->second;
        }
        programs.push_back(program);
    }
    return programs;
}

bool PidfdProcessWatcher::runs(qint64 pid) {
    // Rejects ids that cannot be a pid, including values that would overflow when narrowed to
    // pid_t.
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) {
        return false;
    }
    // A process of another user answers EPERM: it runs.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Matches exact, case-sensitive names against a fresh listing, so each call reads the whole proc
// tree and the X11 client list.
std::vector<qint64> PidfdProcessWatcher::processesNamed(const QString& name) {
    std::vector<qint64> pids;
    for (const RunningProgram& program : runningPrograms()) {
        if (program.name == name) {
            pids.push_back(program.pid);
        }
    }
    return pids;
}

std::unique_ptr<ProcessEndWatch> PidfdProcessWatcher::watch(qint64 pid,
                                                            std::function<void()> ended) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) {
        return nullptr;
    }
    const long fd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0U);
    if (fd < 0) {
        return nullptr;  // ended already, or a kernel without pidfd_open (before 5.3)
    }
    ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
    // The descriptor was marked close-on-exec above so that started programs do not inherit it;
    // from here on, the watch owns it and closes it.
    return std::make_unique<PidfdWatch>(static_cast<int>(fd), std::move(ended));
}

}  // namespace halvane::platform
