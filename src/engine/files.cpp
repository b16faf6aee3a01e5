/*
 * Wraps std::filesystem and POSIX calls, reporting failed file operations through return values.
 * Both public writers go through writeAtomic, and removeStaleTemporaries recognises its leftovers
 * by the same kTemporary mark. The two folder lookups read overrides and the app name from strings
 * shared in this namespace, so the setters must run before a path is asked for.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace eng::files {

namespace {
constexpr const char* kTemporary = ".tmp";  // + up to six digits
std::string g_appDataOverride;
std::string g_assetsOverride;
std::string g_appName;

bool writeAtomic(const std::string& path, const char* data, size_t size) {
    fs::path target(path);
    fs::path dir = target.parent_path();
    std::error_code ec;
    // The error is ignored here because the open below fails anyway if the folder is missing.
    if (!dir.empty()) fs::create_directories(dir, ec);
    std::random_device rd;
    // Placed beside the target because rename() cannot cross file systems. The remainder is 0 to
    // 999999, which keeps the suffix within the six digits the cleanup accepts.
    std::string tmp = path + kTemporary + std::to_string(rd() % 1000000);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < size) {
        // write() may take fewer bytes than asked, so the loop goes on from `done`. With size 0 it
        // is skipped and an empty file results.
        ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) { ::close(fd); ::unlink(tmp.c_str()); return false; }
        done += size_t(n);
    }
    // The flush has to come before the rename, or a crash could leave the target's name on
    // incomplete data.
    if (::fsync(fd) != 0 || ::close(fd) != 0) { ::unlink(tmp.c_str()); return false; }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) { ::unlink(tmp.c_str()); return false; }
    return true;
}
}  // namespace

std::string join(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    return (fs::path(a) / b).string();
}

std::string fileNameWithoutExtension(const std::string& path) { return fs::path(path).stem().string(); }

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool directoryExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool createDirectories(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // Asks whether the folder is there now, since create_directories returns false for one that
    // already existed.
    return directoryExists(path);
}

bool remove(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool removeDirectory(const std::string& path) {
    std::error_code ec;
    if (fs::is_symlink(path, ec)) return fs::remove(path, ec);  // the link itself, never its target
    fs::remove_all(path, ec);  // remove_all does not follow links inside
    // A folder that was already gone counts as success, because remove_all reports no error for
    // it.
    return !ec;
}

std::vector<std::string> listFiles(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code sec;
        // symlink_status looks at the entry itself, so a link to a regular file is not listed.
        if (fs::is_regular_file(it->symlink_status(sec)) && !sec) out.push_back(it->path().filename().string());
    }
    return out;
}

bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    // An empty file sets the fail bit on `ss`, not on `in`, so it still reads as success with
    // empty text.
    return !in.bad();
}

bool readBytes(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

bool writeTextAtomic(const std::string& path, const std::string& text) {
    return writeAtomic(path, text.data(), text.size());
}

bool writeBytesAtomic(const std::string& path, const std::vector<uint8_t>& bytes) {
    return writeAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

int removeStaleTemporaries(const std::string& dir, const std::function<bool(const std::string& name)>& ours) {
    int removed = 0;
    const std::string mark = kTemporary;
    for (const std::string& name : listFiles(dir)) {
        // Takes the last mark, so "a.tmp.tmp12" yields the name "a.tmp"; a name that starts with
        // its only mark is skipped.
        const size_t at = name.rfind(mark);
        if (at == std::string::npos || at == 0) continue;
        const std::string digits = name.substr(at + mark.size());
        // "save.json.tmp4821" passes and offers "save.json" to `ours`; "notes.tmp" has no digits
        // and "x.tmp1234567" has too many, so both stay.
        if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        std::error_code ec;
        if (ours(name.substr(0, at)) && fs::remove(fs::path(dir) / name, ec)) ++removed;
    }
    return removed;
}

std::string appDataDir() {
    if (!g_appDataOverride.empty()) return g_appDataOverride;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    fs::path base = ".";
    // An empty variable counts as unset. With only HOME=/home/u and the name "demo" the result is
    // /home/u/.local/share/demo; with neither variable the base is the current folder.
    if (xdg && *xdg) base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home) base = fs::path(home) / ".local/share";
    fs::path dir = base / g_appName;
    if (g_appName.empty()) {
        std::error_code ec;
        const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        dir = base / (ec ? fs::path("game") : exe.filename());
    }
    return dir.string();
}

void setAppName(const std::string& name) { g_appName = name; }

void setAppDataOverride(const std::string& dir) { g_appDataOverride = dir; }

std::string assetsDir() {
    if (!g_assetsOverride.empty()) return g_assetsOverride;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // A candidate counts only if it holds a scenes folder, so an unrelated assets folder is passed
    // over. When none does, the compiled-in path is returned without a check.
    if (!ec) {
        // Beside the program, one folder up (the build folder's tools), or installed.
        for (fs::path p : {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets",
                           exe.parent_path() / NOCTURNE_INSTALLED_ASSETS})
            if (fs::is_directory(p / "scenes", ec)) return p.string();
    }
    return NOCTURNE_DEFAULT_ASSETS;
}

void setAssetsOverride(const std::string& dir) { g_assetsOverride = dir; }

}  // namespace eng::files
