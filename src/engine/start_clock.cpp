#include "engine/start_clock.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#ifdef __linux__
#include <time.h>
#include <unistd.h>
#endif

namespace eng::start_clock {

namespace {
using Clock = std::chrono::steady_clock;
// The earliest the program could ask: its static set-up, before main.
const Clock::time_point g_firstAsked = Clock::now();

#ifdef __linux__
// The process's start in seconds since boot, from /proc/self/stat; < 0 if unknown.
double processStartSinceBoot() {
    std::FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return -1;
    char buf[1024];
    size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    // The command's name is in parentheses and may hold spaces: fields count from the last ')'.
    const char* p = std::strrchr(buf, ')');
    if (!p) return -1;
    // After the name: field 3 (state) onwards; the start time is field 22.
    unsigned long long start = 0;
    int field = 2;
    for (const char* c = p + 1; *c; ++c) {
        if (*c != ' ') continue;
        if (++field == 22) {
            if (std::sscanf(c + 1, "%llu", &start) != 1) return -1;
            const long hz = sysconf(_SC_CLK_TCK);
            return hz > 0 ? double(start) / double(hz) : -1;
        }
    }
    return -1;
}

double secondsSinceBoot() {
    timespec t{};
    if (clock_gettime(CLOCK_BOOTTIME, &t) != 0) return -1;
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// How long the process ran before its static set-up: read once.
const double g_beforeFirstAsked = [] {
    const double start = processStartSinceBoot(), now = secondsSinceBoot();
    return start >= 0 && now >= start ? now - start : 0.0;
}();
#else
const double g_beforeFirstAsked = 0;
#endif
}  // namespace

double sinceExec() {
    return g_beforeFirstAsked + std::chrono::duration<double>(Clock::now() - g_firstAsked).count();
}

}  // namespace eng::start_clock
