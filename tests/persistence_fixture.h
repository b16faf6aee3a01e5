// A fresh app data folder per test, and fixture files copied into it.
#pragma once
#include "test_paths.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files.h"
#include "engine/log.h"

namespace test {

// Redirects the engine's app data folder to a new temporary directory for the object's lifetime
// and lets a test read, plant and check files there. The override and the log are shared by the
// whole process, so keep one instance alive at a time. Declare it before the scene or app that
// uses it, so that it is destroyed after them.
class AppDataFolder {
public:
    AppDataFolder() {
        // A writable array, because mkdtemp replaces the X's in place.
        char tmpl[] = "/tmp/nocturne-appdata-XXXXXX";
        dir_ = mkdtemp(tmpl) ? tmpl : "";
        eng::files::setAppDataOverride(dir_);
        eng::log::setQuiet(true);
        eng::log::clear();
    }
    ~AppDataFolder() {
        eng::files::setAppDataOverride("");
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& dir() const { return dir_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    bool has(const std::string& name) const {
        std::error_code ec;
        // Links are not followed, so a dangling one still counts as present.
        return std::filesystem::exists(std::filesystem::symlink_status(path(name), ec));
    }
    std::string read(const std::string& name) const {
        std::string s;
        eng::files::readText(path(name), s);
        return s;
    }
    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        // A failure here ends only this helper; the calling test runs on.
        ASSERT_TRUE(eng::files::writeTextAtomic(path(name), text));
    }
    // A file of tests/fixtures copied in under a name.
    void copyFixture(const std::string& fixture, const std::string& name) const {
        std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
        std::filesystem::copy_file(testpaths::tests() + "/fixtures/" + fixture, path(name),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    static bool logged(const std::string& part) {
        for (auto& l : eng::log::lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

private:
    std::string dir_;
};

}  // namespace test
