#include "engine/log.h"

#include <cstdio>
#include <mutex>

namespace eng::log {
namespace {
std::vector<std::string> g_lines;
bool g_quiet = false;
std::mutex g_mutex;  // the save slot is written on a thread of its own, and logs
void write(const char* level, const std::string& m) {
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_lines.size() > 2000) g_lines.erase(g_lines.begin(), g_lines.begin() + 1000);
    g_lines.push_back(std::string(level) + " " + m);
    if (!g_quiet) std::fprintf(stderr, "[%s] %s\n", level, m.c_str());
}
}  // namespace
void info(const std::string& m) { write("info", m); }
void warn(const std::string& m) { write("warn", m); }
void setQuiet(bool q) { g_quiet = q; }
const std::vector<std::string>& lines() { return g_lines; }
void clear() {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lines.clear();
}
}  // namespace eng::log
