/*
 * Windows sources for the things StartWhenDone waits on: running processes, the end of one
 * process, bytes moved over the network and by the disks, and the time since the last input. The
 * process list joins a Toolhelp snapshot with window titles gathered beforehand by EnumWindows. A
 * process end is awaited by a thread-pool wait whose callback posts to an object living on the GUI
 * thread, so the caller's function runs in the event loop. Network and disk figures are running
 * byte totals, read from the interface table and a PDH counter. A failed read yields nothing
 * rather than zero.
 */
#include "platform/windows/win_activity_sources.h"

// clang-format off
// The interface table's types need the socket headers first.
#include <winsock2.h>
#include <ws2ipdef.h>
#include <windows.h>
#include <tlhelp32.h>
#include <iphlpapi.h>
#include <pdh.h>
#include <pdhmsg.h>
// clang-format on

#include <map>

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

namespace halvane::platform {

namespace {

// Only visible windows without an owner count. The first non-empty title seen for a process is
// kept, so an untitled window does not block a later titled one. GetWindowTextW cuts titles at 255
// characters.
BOOL CALLBACK collectTitle(HWND window, LPARAM titles) {
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER) != nullptr) {
        return TRUE;
    }
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    wchar_t text[256] = {};
    const int length = GetWindowTextW(window, text, 256);
    auto& map = *reinterpret_cast<std::map<qint64, QString>*>(titles);
    if (length > 0 && map.count(pid) == 0) {
        map[pid] = QString::fromWCharArray(text, length);
    }
    return TRUE;
}

// Told from a thread of the pool: the end goes to the GUI thread's event loop.
class WaitWatch final : public ProcessEndWatch {
  public:
    // Takes ownership of the process handle. The receiver is moved to the GUI thread so that calls
    // queued to it run there. WT_EXECUTEONLYONCE lets the pool call signalled at most once.
    WaitWatch(HANDLE process, std::function<void()> ended)
        : process_(process), ended_(std::move(ended)), receiver_(new QObject) {
        receiver_->moveToThread(QCoreApplication::instance()->thread());
        RegisterWaitForSingleObject(&wait_, process_, &WaitWatch::signalled, this, INFINITE,
                                    WT_EXECUTEONLYONCE);
    }
    // Unregistering waits for a callback that is already running, so no callback can post after
    // this point. wait_ stays null when registration failed, and then there is nothing to
    // unregister.
    ~WaitWatch() override {
        if (wait_ != nullptr) {
            UnregisterWaitEx(wait_, INVALID_HANDLE_VALUE);  // a running callback ends first
        }
        CloseHandle(process_);
        delete receiver_;
    }
    WaitWatch(const WaitWatch&) = delete;
    WaitWatch& operator=(const WaitWatch&) = delete;

  private:
    static void CALLBACK signalled(void* self, BOOLEAN) {
        auto* watch = static_cast<WaitWatch*>(self);
        QMetaObject::invokeMethod(
            watch->receiver_,
            [watch] {
                if (watch->ended_) {
                    // Moving the function out first clears ended_, so a second delivery does
                    // nothing. It also keeps the function alive if calling it deletes the watch.
                    auto told = std::move(watch->ended_);
                    told();  // may destroy the watch
                }
            },
            Qt::QueuedConnection);
    }

    HANDLE process_;
    HANDLE wait_ = nullptr;
    std::function<void()> ended_;
    QObject* receiver_;
};

}  // namespace

// Titles are collected first and then matched by process id. If the snapshot fails the list is
// empty. Pid 0 and this program's own process are left out.
std::vector<RunningProgram> WinProcessWatcher::runningPrograms() {
    std::vector<RunningProgram> programs;
    std::map<qint64, QString> titles;
    EnumWindows(collectTitle, reinterpret_cast<LPARAM>(&titles));
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return programs;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    const DWORD self = GetCurrentProcessId();
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == 0 || entry.th32ProcessID == self) {
            continue;
        }
        RunningProgram program;
        program.pid = entry.th32ProcessID;
        program.name = QString::fromWCharArray(entry.szExeFile);
        if (const auto title = titles.find(program.pid); title != titles.end()) {
            program.windowTitle = title->second;
        }
        programs.push_back(program);
    }
    CloseHandle(snapshot);
    return programs;
}

bool WinProcessWatcher::runs(qint64 pid) {
    // OpenProcess fails with access denied for another user's process, which therefore counts as
    // running. Any other failure, such as an id no longer in use, counts as ended. A zero-time
    // wait times out only while the process runs.
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr) {
        return GetLastError() == ERROR_ACCESS_DENIED;  // another user's: it runs
    }
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
}

// Each call takes a fresh process list. completeBaseName drops only the last suffix, so "my.tool"
// matches "my.tool.exe".
std::vector<qint64> WinProcessWatcher::processesNamed(const QString& name) {
    std::vector<qint64> pids;
    for (const RunningProgram& program : runningPrograms()) {
        // "notepad" names notepad.exe as well.
        if (program.name.compare(name, Qt::CaseInsensitive) == 0 ||
            QFileInfo(program.name).completeBaseName().compare(name, Qt::CaseInsensitive) == 0) {
            pids.push_back(program.pid);
        }
    }
    return pids;
}

// Returns nothing when the process cannot be opened or has already ended, so callers must handle a
// null watch. Otherwise the handle passes to WaitWatch, which closes it.
std::unique_ptr<ProcessEndWatch> WinProcessWatcher::watch(qint64 pid, std::function<void()> ended) {
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
    if (process == nullptr) {
        return nullptr;
    }
    if (WaitForSingleObject(process, 0) != WAIT_TIMEOUT) {
        CloseHandle(process);
        return nullptr;  // ended already
    }
    return std::make_unique<WaitWatch>(process, std::move(ended));
}

// The per-interface counters are cumulative. GetIfTable2 allocates the table, and it is freed here
// with FreeMibTable. Only hardware interfaces that are not filters are summed.
std::optional<std::uint64_t> WinNetworkCounters::transferredBytes() {
    MIB_IF_TABLE2* table = nullptr;
    if (GetIfTable2(&table) != NO_ERROR || table == nullptr) {
        return std::nullopt;
    }
    std::uint64_t total = 0;
    for (ULONG i = 0; i < table->NumEntries; ++i) {
        const MIB_IF_ROW2& row = table->Table[i];
        // The filter and miniport rows of one adapter would count its bytes more than once.
        if (row.Type == IF_TYPE_SOFTWARE_LOOPBACK ||
            !row.InterfaceAndOperStatusFlags.HardwareInterface ||
            row.InterfaceAndOperStatusFlags.FilterInterface) {
            continue;
        }
        total += row.InOctets + row.OutOctets;
    }
    FreeMibTable(table);
    return total;
}

// Uses the English counter path so it resolves on localized systems. On any failure query_ stays
// null and every read yields nothing. If the counter cannot be added, the query that was opened
// for it is closed.
WinDiskCounters::WinDiskCounters() {
    PDH_HQUERY query = nullptr;
    PDH_HCOUNTER counter = nullptr;
    if (PdhOpenQueryW(nullptr, 0, &query) != ERROR_SUCCESS) {
        return;
    }
    if (PdhAddEnglishCounterW(query, L"\\PhysicalDisk(_Total)\\Disk Bytes/sec", 0, &counter) !=
        ERROR_SUCCESS) {
        PdhCloseQuery(query);
        return;
    }
    query_ = query;
    counter_ = counter;
}

WinDiskCounters::~WinDiskCounters() {
    if (query_ != nullptr) {
        PdhCloseQuery(static_cast<PDH_HQUERY>(query_));
    }
}

// Reads the raw value rather than a formatted rate, so one collection is enough. Invalid data or a
// negative count yields nothing.
std::optional<std::uint64_t> WinDiskCounters::transferredBytes() {
    if (query_ == nullptr ||
        PdhCollectQueryData(static_cast<PDH_HQUERY>(query_)) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    PDH_RAW_COUNTER raw{};
    DWORD type = 0;
    if (PdhGetRawCounterValue(static_cast<PDH_HCOUNTER>(counter_), &type, &raw) != ERROR_SUCCESS ||
        raw.CStatus != PDH_CSTATUS_VALID_DATA || raw.FirstValue < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(raw.FirstValue);
}

// The tick subtraction is done in DWORD before widening. With the tick at 5 just after a wrap and
// the last input at 4294967291, the result is 10 ms.
std::optional<qint64> WinInputIdleness::idleMs() {
    LASTINPUTINFO info{};
    info.cbSize = sizeof info;
    if (!GetLastInputInfo(&info)) {
        return std::nullopt;
    }
    // Both in milliseconds since the start, 32 bits: the difference survives the wrap.
    return static_cast<qint64>(static_cast<DWORD>(GetTickCount() - info.dwTime));
}

}  // namespace halvane::platform
