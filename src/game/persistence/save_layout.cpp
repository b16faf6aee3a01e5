/*
 * Puts the flags of a saved slot onto the objects of the present scene by name, so that lists may
 * grow, shrink or be reordered between builds. parseSaveLayoutTable reads the table of old names;
 * placeSlot finds the stored name of each flag, follows its renames and writes the flag where that
 * object now stands. saveLayoutFaults follows names the same way, but checks the table against the
 * scene instead of a slot.
 */
#include "game/persistence/save_layout.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

namespace game {

using nlohmann::json;

namespace {

// The slot's key of each saved list, as the table's "unnamed" layout names them.
const char* const kFlagKeys[kSavedLists] = {"objectActive0", "objectActive1", "objectActive2", "objectActive3",
                                            "itemImages"};

bool readStrings(const json& j, std::vector<std::string>& out) {
    out.clear();
    if (!j.is_array()) return false;
    for (auto& e : j) {
        // The entries read so far stay in out on failure, so a caller has to discard the list.
        if (!e.is_string()) return false;
        out.push_back(e.get<std::string>());
    }
    return true;
}

// A name after every rename since it was saved (a chain ends within the table's size).
std::string current(const SaveLayoutTable* t, std::string name) {
    if (!t) return name;
    // The bound stops a circle of renames such as a to b to a. With two entries, a to b and b to
    // c, three lookups are made: two that move the name and one that finds no further entry.
    for (size_t hop = 0; hop <= t->renamed.size(); ++hop) {
        auto it = t->renamed.find(name);
        if (it == t->renamed.end()) break;
        name = it->second;
    }
    return name;
}

// Either end of a rename chain may be listed as dropped, so an object renamed first and dropped
// later needs only one entry.
bool droppedName(const SaveLayoutTable* t, const std::string& saved, const std::string& now) {
    return t && (t->dropped.count(saved) || t->dropped.count(now));
}

size_t flagCount(const GameData& d, int k) { return k < 4 ? d.objectActive(k).size() : d.itemImages.size(); }

// The names a slot's list k was written with.
std::vector<std::string> storedNames(const GameData& slot, const GameData& now, const SaveLayoutTable* t, int k) {
    // Names in the slot win over the table, whose unnamed layout describes only slots without
    // them.
    if (slot.hasNames) return slot.names(k);
    if (t && t->hasUnnamed) return t->unnamed[size_t(k)];
    // No table: the slot was written by this scene's own lists, index for index.
    std::vector<std::string> out(flagCount(slot, k));
    // Flags past the end of the scene's list keep an empty name, which placeSlot skips: 12 flags
    // against 10 names leave the last two unplaced.
    for (size_t i = 0; i < out.size() && i < now.names(k).size(); ++i) out[i] = now.names(k)[i];
    return out;
}

}  // namespace

bool parseSaveLayoutTable(const std::string& text, SaveLayoutTable& out) {
    // With exceptions off, bad JSON gives a discarded value, which is no object and fails the next
    // test.
    json j = json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    // Filled apart from out, so a table rejected halfway leaves the caller's one unchanged.
    SaveLayoutTable t;
    if (j.contains("unnamed")) {
        const json& u = j["unnamed"];
        if (!u.is_object()) return false;
        for (int k = 0; k < kSavedLists; ++k)
            if (u.contains(kFlagKeys[k]) && !readStrings(u[kFlagKeys[k]], t.unnamed[size_t(k)])) return false;
        t.hasUnnamed = true;
    }
    if (j.contains("names") && !readStrings(j["names"], t.names)) return false;
    if (j.contains("renamed")) {
        if (!j["renamed"].is_object()) return false;
        for (auto& [from, to] : j["renamed"].items()) {
            if (!to.is_string()) return false;
            t.renamed[from] = to.get<std::string>();
        }
    }
    std::vector<std::string> dropped;
    if (j.contains("dropped") && !readStrings(j["dropped"], dropped)) return false;
    t.dropped.insert(dropped.begin(), dropped.end());
    out = std::move(t);
    return true;
}

bool placeSlot(const GameData& slot, const GameData& now, const SaveLayoutTable* table, GameData& out,
               std::string& why) {
    // Starting from the scene's snapshot lets an object the slot does not name keep its present
    // state. The flag and position lists in now must be as long as its name lists, since they are
    // indexed by name position below.
    GameData placed = now;
    placed.haveItem = slot.haveItem;
    placed.haveItemNames = slot.haveItemNames;
    placed.cameraPositionY = slot.cameraPositionY;
    placed.hasCameraPositionY = slot.hasCameraPositionY;
    // Where each saved object of the scene is: its list and index. A flag
    // may move between the four object lists; pictures stay pictures.
    std::map<std::string, std::pair<int, size_t>> objects, pictures;
    // If a name stands twice in the scene, emplace keeps the first place and the second object
    // gets no flag.
    for (int k = 0; k < kSavedLists; ++k)
        for (size_t i = 0; i < now.names(k).size(); ++i)
            if (!now.names(k)[i].empty()) (k < 4 ? objects : pictures).emplace(now.names(k)[i], std::make_pair(k, i));

    for (int k = 0; k < kSavedLists; ++k) {
        const std::vector<std::string> stored = storedNames(slot, now, table, k);
        const size_t n = flagCount(slot, k);
        // Flags and names pair by index, so unequal counts would put flags on the wrong objects.
        if (stored.size() != n) {
            why = std::string(kFlagKeys[k]) + " holds " + std::to_string(n) + " flags for " +
                  std::to_string(stored.size()) + " names";
            return false;
        }
        const auto& where = k < 4 ? objects : pictures;
        for (size_t i = 0; i < n; ++i) {
            if (stored[i].empty()) continue;
            const std::string name = current(table, stored[i]);
            auto it = where.find(name);
            if (it == where.end()) {
                if (droppedName(table, stored[i], name)) continue;
                why = "saved object '" + stored[i] + "' is in no saved list of this scene";
                return false;
            }
            // The target list can differ from k: a flag stored at index 4 of list 1 goes to index
            // 7 of list 2 if its object now stands there.
            auto [list, at] = it->second;
            if (k < 4) {
                placed.objectActive(list)[at] = slot.objectActive(k)[i];
                continue;
            }
            placed.itemImages[at] = slot.itemImages[i];
            // The position lists may be shorter than the flags; a picture without a stored
            // position keeps the scene's.
            if (i < slot.itemImageX.size()) placed.itemImageX[at] = slot.itemImageX[i];
            if (i < slot.itemImageY.size()) placed.itemImageY[at] = slot.itemImageY[i];
        }
    }
    out = std::move(placed);
    return true;
}

std::vector<std::string> saveLayoutFaults(const SaveLayoutTable& table, const SavedNames& now) {
    std::vector<std::string> out;
    std::set<std::string> scene;
    for (auto& list : now)
        for (auto& n : list)
            if (!n.empty() && !scene.insert(n).second)
                out.push_back("saved object '" + n + "' stands twice in the saved lists");
    if (!table.hasUnnamed) out.push_back("the layout table has no layout for slots written without names");
    std::set<std::string> listed(table.names.begin(), table.names.end());
    std::vector<std::string> saved = table.names;
    for (auto& list : table.unnamed) saved.insert(saved.end(), list.begin(), list.end());
    std::set<std::string> reported;
    for (auto& n : saved) {
        // A name can come from both the names list and the unnamed layout, yet is reported once.
        if (n.empty() || reported.count(n)) continue;
        std::string c = current(&table, n);
        if (scene.count(c) || droppedName(&table, n, c)) continue;
        reported.insert(n);
        out.push_back("saved object '" + n + "' is gone from the saved lists with no renamed or dropped entry" +
                      (c != n ? " (renamed to '" + c + "', which is gone too)" : std::string()) +
                      ": add one to tools/scenes/save_layout.py");
    }
    // Only the table's names list counts here, so an object known just from the unnamed layout is
    // still reported.
    for (auto& n : scene)
        if (!listed.count(n))
            out.push_back("saved object '" + n + "' is not in the layout table: run tools/scenes/build_museum.py");
    return out;
}

}  // namespace game
