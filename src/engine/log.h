// Debug log with information and warning levels. Tests can read back what was written.
#pragma once
#include <string>
#include <vector>

namespace eng::log {
void info(const std::string& message);
void warn(const std::string& message);
void setQuiet(bool quiet);  // keep lines in memory only
const std::vector<std::string>& lines();
void clear();
}  // namespace eng::log
