// Files: the app data folder, whole-file reads and atomic writes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng::files {

std::string join(const std::string& a, const std::string& b);
std::string fileNameWithoutExtension(const std::string& path);
bool exists(const std::string& path);          // a regular file
bool directoryExists(const std::string& path);
bool createDirectories(const std::string& path);
bool remove(const std::string& path);          // a file
bool removeDirectory(const std::string& path); // with its contents, not following links
// The names of the plain files in a folder (not below it; no links).
std::vector<std::string> listFiles(const std::string& dir);
bool readText(const std::string& path, std::string& out);
bool readBytes(const std::string& path, std::vector<uint8_t>& out);
// Writes to a temporary file in the same folder, flushes it to disk and
// renames it over the target, so a crash leaves either the old or the new file.
bool writeTextAtomic(const std::string& path, const std::string& text);
bool writeBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes);
// A write cut short (the game killed mid-save) leaves its temporary file,
// "NAME.tmpDIGITS". Removes those in `dir` (not below it) whose NAME
// `ours` accepts; only plain files, never a link or what it points to.
// Returns how many went.
int removeStaleTemporaries(const std::string& dir, const std::function<bool(const std::string& name)>& ours);

// The game's folder for saves, options and the album: $XDG_DATA_HOME/NAME
// (~/.local/share/NAME), NAME the one the game gives with setAppName() (the
// program's own name until it does). setAppDataOverride() points it
// elsewhere (tests, the script driver).
std::string appDataDir();
void setAppName(const std::string& name);
void setAppDataOverride(const std::string& dir);

// Where the game's assets live: next to the program, where it is installed
// (share/ beside its bin/), or the source tree it was built from.
std::string assetsDir();
void setAssetsOverride(const std::string& dir);

}  // namespace eng::files
