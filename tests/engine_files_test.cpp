// Files: a failed save never eats the old one, the app data folder is where
// the player's system says, and deleting a folder stays inside it.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/files.h"

namespace {

namespace fs = std::filesystem;
namespace files = eng::files;

// Runs the eng::files functions against a real temporary folder, made fresh for each test and
// removed afterwards. Paths are built with at() and contents compared through read(), while
// entries() counts what lies directly in the folder, which is how a leftover temporary file shows
// up. Some tests change the state of the whole process (environment variables, the file size
// limit, the app name), so they put it back before they end.
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the six X's, so this has to be a writable array and
        // not a string literal.
        char tmpl[] = "/tmp/nocturne-files-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        // A folder without write permission would not let its entries be deleted, so the owner's
        // rights come back first. The error_code forms keep a failed clean-up from throwing.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    std::string at(const std::string& rel) const { return files::join(dir, rel); }
    std::string read(const std::string& path) const {
        std::string s;
        // The marker keeps a file that cannot be read distinct from one that is empty.
        return files::readText(path, s) ? s : "<unreadable>";
    }
    size_t entries() const { return size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator())); }
    std::string dir;
};

TEST_F(Files, AtomicWriteReplacesWholeAndCreatesFolders) {
    std::string save = at("deep/er/save1");
    ASSERT_TRUE(files::writeTextAtomic(save, "old"));
    ASSERT_TRUE(files::writeTextAtomic(save, "new and longer"));
    EXPECT_EQ(read(save), "new and longer");
    std::vector<uint8_t> bytes{0, 255, 10, 13, 0};
    ASSERT_TRUE(files::writeBytesAtomic(save, bytes));
    std::vector<uint8_t> back;
    ASSERT_TRUE(files::readBytes(save, back));
    EXPECT_EQ(back, bytes);
    EXPECT_EQ(std::distance(fs::directory_iterator(at("deep/er")), fs::directory_iterator()), 1)
        << "no temporary files left behind";
}

// Puts a limit on file sizes for this process, as a full disk would.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old);
        // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored before
        // the limit is set, it lets the write fail with an error instead.
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit r = old;
        // Only the soft limit drops; the hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        r.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
};

TEST_F(Files, AFailedAtomicWriteLeavesTheOldFileIntact) {
    std::string save = at("save1");
    const std::string old = "the old save";
    struct Case {
        const char* what;
        std::function<std::optional<std::string>()> prepare;  // a reason to skip, or nothing
        std::string target;
    };
    // Declared outside the cases so that the limit outlives the prepare call that sets it and
    // lasts until the reset after the write.
    std::optional<FileSizeLimit> limit;
    const Case cases[] = {
        {"the write fails (disk full)", [&] { limit.emplace(64); return std::nullopt; }, save},
        {"the rename fails (a folder is in the way)",
         [&]() -> std::optional<std::string> {
             // A file cannot be renamed over a folder, so the write to this target fails at its
             // last step.
             fs::create_directories(at("taken/inside"));
             return std::nullopt;
         },
         at("taken")},
        {"the folder is not writable",
         [&]() -> std::optional<std::string> {
             if (geteuid() == 0) return "root writes anywhere";
             fs::permissions(dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                             fs::perm_options::remove);
             return std::nullopt;
         },
         save},
    };
    for (auto& c : cases) {
        // Each round starts from the same 12-byte save, well under the 64-byte limit that the
        // 4096-byte write then exceeds.
        ASSERT_TRUE(files::writeTextAtomic(save, old));
        size_t before = entries();
        if (auto skip = c.prepare()) {
            std::printf("skipped: %s: %s\n", c.what, skip->c_str());
            continue;
        }
        bool ok = files::writeTextAtomic(c.target, std::string(4096, 'x'));
        // Both restrictions go before the checks and before the next round, whose first write has
        // to succeed.
        limit.reset();
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        EXPECT_FALSE(ok) << c.what;
        EXPECT_EQ(read(save), old) << c.what;
        // The count was taken before prepare ran, so the case that makes the folder "taken"
        // expects one entry more: 1 before, 2 after. The other cases expect no change.
        EXPECT_EQ(entries(), before + (c.target == save ? 0 : 1)) << c.what << ": no temporary file left behind";
    }
}

TEST_F(Files, AppDataDirFollowsTheOverrideThenXdgThenHome) {
    // The value is copied because a later setenv may invalidate the pointer from getenv. An empty
    // optional means the variable was not set, which differs from set but empty.
    auto keep = [](const char* n) { const char* v = std::getenv(n); return v ? std::optional<std::string>(v) : std::nullopt; };
    auto xdg = keep("XDG_DATA_HOME"), home = keep("HOME");
    struct Case {
        const char* what;
        std::string override_, xdg, home, want;
    };
    const Case cases[] = {
        {"override wins", "/tmp/ov", "/tmp/xdg", "/tmp/home", "/tmp/ov"},
        {"XDG_DATA_HOME", "", "/tmp/xdg", "/tmp/home", "/tmp/xdg/Night Game"},
        {"empty XDG_DATA_HOME falls back to HOME", "", "", "/tmp/home", "/tmp/home/.local/share/Night Game"},
    };
    files::setAppName("Night Game");
    for (auto& c : cases) {
        files::setAppDataOverride(c.override_);
        setenv("XDG_DATA_HOME", c.xdg.c_str(), 1);
        setenv("HOME", c.home.c_str(), 1);
        EXPECT_EQ(files::appDataDir(), c.want) << c.what;
    }
    // HOME still holds /tmp/home from the last case, and the next two expectations rely on it.
    files::setAppDataOverride("");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(files::appDataDir(), "/tmp/home/.local/share/Night Game") << "XDG_DATA_HOME unset";
    files::setAppName("");
    EXPECT_EQ(files::appDataDir(), "/tmp/home/.local/share/nocturne_tests") << "no name given: the program's";
    if (xdg) setenv("XDG_DATA_HOME", xdg->c_str(), 1);
    if (home) setenv("HOME", home->c_str(), 1);
    else unsetenv("HOME");
}

TEST_F(Files, RemoveDirectoryDoesNotFollowLinksOutOfTheFolder) {
    ASSERT_TRUE(files::writeTextAtomic(at("outside/keep.png"), "photo"));
    ASSERT_TRUE(files::writeTextAtomic(at("Album/shot.png"), "mine"));
    fs::create_symlink(at("outside"), at("Album/link"));
    fs::create_symlink(at("outside/keep.png"), at("Album/file-link"));
    fs::create_symlink(at("outside"), at("AlbumLink"));

    EXPECT_TRUE(files::removeDirectory(at("AlbumLink"))) << "a link given itself";
    // symlink_status looks at the link itself; a plain exists would follow it and report on the
    // target instead.
    EXPECT_FALSE(fs::exists(fs::symlink_status(at("AlbumLink"))));
    EXPECT_TRUE(files::removeDirectory(at("Album")));
    EXPECT_FALSE(files::directoryExists(at("Album")));
    EXPECT_EQ(read(at("outside/keep.png")), "photo");
    EXPECT_TRUE(files::removeDirectory(at("Album"))) << "removing what is not there is no failure";
}

}  // namespace
