#include "platform/linux/proc_stat_times.h"

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/linux/proc_text.h"

namespace halvane::platform {

namespace {

constexpr std::int64_t kTicksPerSecond100ns = 10'000'000;
constexpr std::size_t kMaxStatText = std::size_t{64} << 20;

// Calls onCpu(index, line, length, position after the index) for each line "cpuN ..." at the
// top of /proc/stat's text; stops at the first line that is not about CPUs.
template <typename OnCpu>
void forEachCpuLine(const char* text, std::size_t textLength, OnCpu&& onCpu) {
    for (std::size_t pos = 0; pos < textLength;) {
        const char* line = text + pos;
        const auto* end = static_cast<const char*>(std::memchr(line, '\n', textLength - pos));
        if (end == nullptr) {
            return;  // an incomplete last line
        }
        const auto length = static_cast<std::size_t>(end - line);
        pos += length + 1;
        if (length < 3 || std::memcmp(line, "cpu", 3) != 0) {
            return;
        }
        std::size_t at = 3;
        if (length > 3 && line[3] != ' ') {  // not the summary line "cpu "
            const auto index = parseNumber(line, length, at);
            if (index && *index < static_cast<std::uint64_t>(ProcStatTimes::kMaxCpus)) {
                onCpu(*index, line, length, at);
            }
        }
    }
}

std::int64_t monotonicNow() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

}  // namespace

ProcStatTimes::ProcStatTimes() : ProcStatTimes(Sources{}) {}

ProcStatTimes::ProcStatTimes(Sources sources) : sources_(std::move(sources)) {
    if (sources_.ticksPerSecond <= 0) {
        sources_.ticksPerSecond = ::sysconf(_SC_CLK_TCK);
        if (sources_.ticksPerSecond <= 0) {
            sources_.ticksPerSecond = 100;
        }
    }
    if (!sources_.monotonicNanoseconds) {
        sources_.monotonicNanoseconds = &monotonicNow;
    }
    int slots = possibleCpus(sources_.possibleCpus, kMaxCpus).value_or(0);
    text_.resize(4096);
    if (slots == 0 && readStat()) {
        // Without the list of possible CPUs: the CPUs that /proc/stat shows now.
        forEachCpuLine(text_.data(), textLength_,
                       [&](std::uint64_t index, const char*, std::size_t, std::size_t) {
                           slots = std::max(slots, static_cast<int>(index) + 1);
                       });
    }
    cpus_.resize(static_cast<std::size_t>(std::max(slots, 1)));
    text_.resize(4096 + 256 * cpus_.size());
}

bool ProcStatTimes::readStat() {
    const int fd = ::open(sources_.stat.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // Only the CPU lines at the top are needed: stop at the first complete line after them.
    std::size_t used = 0;
    std::size_t scanned = 0;  // start of the first line not yet known to be a CPU line
    bool ok = true;
    for (;;) {
        if (used == text_.size()) {
            if (text_.size() >= kMaxStatText) {
                break;  // far more than any machine's CPU lines: use what has been read
            }
            text_.resize(text_.size() * 2);
        }
        const ssize_t got = ::read(fd, text_.data() + used, text_.size() - used);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        used += static_cast<std::size_t>(got);
        bool pastCpuLines = false;
        while (const auto* end = static_cast<const char*>(
                   std::memchr(text_.data() + scanned, '\n', used - scanned))) {
            const char* line = text_.data() + scanned;
            if (end - line < 3 || std::memcmp(line, "cpu", 3) != 0) {
                pastCpuLines = true;
                break;
            }
            scanned = static_cast<std::size_t>(end - text_.data()) + 1;
        }
        if (pastCpuLines) {
            break;
        }
    }
    ::close(fd);
    textLength_ = ok ? used : 0;
    return ok;
}

bool ProcStatTimes::parseCpuLines() {
    for (Cpu& cpu : cpus_) {
        cpu.onlineNow = false;
    }
    const auto hz = static_cast<std::uint64_t>(sources_.ticksPerSecond);
    bool any = false;
    forEachCpuLine(text_.data(), textLength_,
                   [&](std::uint64_t index, const char* line, std::size_t length, std::size_t at) {
                       if (index >= cpus_.size()) {
                           return;
                       }
                       // user nice system idle iowait ...: idle and iowait are the time the CPU
                       // had no work.
                       std::uint64_t fields[5] = {};
                       int count = 0;
                       while (count < 5) {
                           const auto field = parseNumber(line, length, at);
                           if (!field) {
                               break;
                           }
                           fields[count++] = *field;
                       }
                       if (count < 4) {
                           return;
                       }
                       const std::uint64_t ticks =
                           fields[3] + std::min(fields[4], UINT64_MAX - fields[3]);
                       const std::uint64_t units = ticks / hz * kTicksPerSecond100ns +
                                                   ticks % hz * kTicksPerSecond100ns / hz;
                       Cpu& cpu = cpus_[index];
                       cpu.rawNow = std::min<std::uint64_t>(units, INT64_MAX);
                       cpu.onlineNow = true;
                       any = true;
                   });
    return any;
}

std::int64_t ProcStatTimes::now100ns() const {
    // To the millisecond: /proc/stat counts in ticks of several milliseconds, so nothing finer
    // is known of the idle times that the elapsed time bounds.
    const std::int64_t milliseconds =
        std::max<std::int64_t>(0, sources_.monotonicNanoseconds()) / 1'000'000;
    return std::max(time_, milliseconds * 10'000);
}

void ProcStatTimes::advance(std::int64_t now) {
    if (!primed_) {
        std::int64_t sum = 0;
        std::int64_t online = 0;
        for (Cpu& cpu : cpus_) {
            cpu.reported = cpu.onlineNow ? std::min(static_cast<std::int64_t>(cpu.rawNow), now) : 0;
            if (cpu.onlineNow) {
                sum += cpu.reported;
                ++online;
            }
        }
        total_ = online > 0 ? sum / online : 0;
        primed_ = true;
    } else {
        const std::int64_t elapsed = now - time_;
        std::int64_t sum = 0;
        std::int64_t counted = 0;
        for (Cpu& cpu : cpus_) {
            if (cpu.online && cpu.onlineNow) {
                const std::int64_t idle = cpu.rawNow >= cpu.raw
                                              ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                                    cpu.rawNow - cpu.raw, elapsed))
                                              : 0;
                cpu.reported += idle;
                sum += idle;
                ++counted;
            } else if (!cpu.onlineNow) {
                cpu.reported += elapsed;  // an offline CPU does no work
            }
            // A CPU that has just come back has no comparable reading: busy for this interval.
        }
        // Without a CPU online at both readings nothing is known: busy rather than idle.
        total_ += counted > 0 ? sum / counted : 0;
    }
    for (Cpu& cpu : cpus_) {
        if (cpu.onlineNow) {
            cpu.raw = cpu.rawNow;
        }
        cpu.online = cpu.onlineNow;
    }
    time_ = now;
}

ProcessorTimes::Reading ProcStatTimes::read(std::vector<ProcessorTime>& times) {
    if (!readStat() || !parseCpuLines()) {
        return Reading::NoProcessors;
    }
    const std::int64_t now = now100ns();
    advance(now);
    times.resize(cpus_.size() + 1);
    for (std::size_t i = 0; i < cpus_.size(); ++i) {
        times[i] = ProcessorTime{cpus_[i].reported, now};
    }
    times.back() = ProcessorTime{total_, now};
    return Reading::Done;
}

}  // namespace halvane::platform
