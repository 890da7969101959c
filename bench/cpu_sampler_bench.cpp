// What the status bar's once-a-second CPU reading costs: one collection of the CPU usage
// sampler over the live /proc/stat, the heap allocations of a steady-state collection (there
// should be none), and one whole status-bar update (date, time, processor lines, load).
//
//   cpu_sampler_bench [ROUNDS]
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QCoreApplication>

#include "platform/linux/proc_stat_times.h"
#include "schedulers/cpu_usage_sampler.h"
#include "schedulers/status_bar_updater.h"

// Every heap allocation of the process goes through these while `counting` is set.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
}

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

extern "C" {
void* malloc(std::size_t size) {
    allocations += counting ? 1 : 0;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    allocations += counting ? 1 : 0;
    return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) {
    allocations += counting ? 1 : 0;
    return __libc_realloc(pointer, size);
}
void* memalign(std::size_t alignment, std::size_t size) {
    allocations += counting ? 1 : 0;
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) {
    allocations += counting ? 1 : 0;
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** pointer, std::size_t alignment, std::size_t size) {
    allocations += counting ? 1 : 0;
    *pointer = __libc_memalign(alignment, size);
    return *pointer != nullptr ? 0 : 12;  // ENOMEM
}
}

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

template <typename Work>
void measure(const char* timeName, const char* allocationName, int rounds, Work work) {
    for (int i = 0; i < 5; ++i) {
        work();  // the steady state: buffers grown, files cached
    }
    std::vector<double> micros;
    long allocated = 0;
    for (int round = 0; round < rounds; ++round) {
        allocations = 0;
        counting = true;
        const auto start = Clock::now();
        work();
        const auto end = Clock::now();
        counting = false;
        allocated += allocations;
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::printf("%s: %.1f us\n", timeName, median(micros));
    std::printf("%s: %.2f allocations\n", allocationName, static_cast<double>(allocated) / rounds);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    halvane::platform::ProcStatTimes times;
    halvane::CpuUsageSampler sampler(times);
    std::printf("cpus: %d\n", times.cpuSlots());

    measure("sample_us", "allocations_per_collection", rounds, [&] { sampler.collect(); });

    halvane::StatusBarUpdater updater(&sampler, [](int, const QString&) {});
    measure("status_update_us", "allocations_per_status_update", rounds, [&] { updater.tick(); });
    return 0;
}
