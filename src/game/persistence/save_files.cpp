/*
 * Reads, replaces and sets aside save files so that a bad slot never costs the player a good one.
 * Saving runs through writeSlot, which tests the present file with readSlot, then either copies
 * its text to the backup or renames it with moveAside, and writes the new text last.
 */
#include "game/persistence/save_files.h"

#include <filesystem>
#include <regex>
#include <system_error>

#include "engine/files.h"
#include "engine/log.h"

namespace game::savefiles {

namespace fs = std::filesystem;

std::string appDataPath(const std::string& name) { return eng::files::join(eng::files::appDataDir(), name); }
std::string backupPath(const std::string& slot) { return slot + ".bak"; }

bool readSlot(const std::string& path, GameData& out, std::string* text) {
    std::string t;
    // An unopened file and a damaged record both give false here; writeSlot tells them apart by
    // asking whether the file exists.
    if (!eng::files::readText(path, t) || !slotContinues(t, out)) return false;
    if (text) *text = std::move(t);
    return true;
}

std::string moveAside(const std::string& path) {
    std::error_code ec;
    for (int i = 1; i < 1000; ++i) {
        std::string aside = path + ".unreadable-" + std::to_string(i);
        // The link itself is tested, not its target, so a dangling link also counts as a taken
        // name. With -1 and -2 present the file becomes -3.
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(path, aside, ec);
        if (ec) break;
        eng::log::info("unreadable file " + path + " moved aside to " + aside);
        return aside;
    }
    eng::log::warn("unreadable file " + path + " could not be moved aside");
    return "";
}

void removeStaleTemporaries() {
    // The whole name has to match: save1 and save1.bak do, save1.unreadable-1 does not.
    static const std::regex ours("save[0-9]+(\\.bak)?");
    int n = eng::files::removeStaleTemporaries(eng::files::appDataDir(),
                                               [](const std::string& name) { return std::regex_match(name, ours); });
    if (n > 0) eng::log::info("removed " + std::to_string(n) + " temporary files of cut-short saves");
}

bool writeSlot(const std::string& slot, const std::string& text) {
    std::string previous;
    GameData readable;
    if (readSlot(slot, readable, &previous)) {
        // A failed backup is only logged, and the save still goes ahead.
        if (!eng::files::writeTextAtomic(backupPath(slot), previous))
            eng::log::warn("backup of " + slot + " could not be written");
    } else if (eng::files::exists(slot)) {
        // Keep it for the player (or us) to look at; the backup stays the last good slot.
        if (moveAside(slot).empty()) return false;
    }
    if (!eng::files::writeTextAtomic(slot, text)) {
        eng::log::warn("save slot " + slot + " could not be written");
        return false;
    }
    return true;
}

}  // namespace game::savefiles
