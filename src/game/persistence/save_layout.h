// How a save slot's flags find their objects in any build. A slot keeps,
// beside each list of flags, the scene path of each entry's object; a slot
// written before the names were kept is read by the layout table
// (assets/scenes/save_layout.json, kept by tools/scenes/build_museum.py),
// which records the layout those slots have, the objects renamed since and
// those dropped. A slot whose flags cannot all be put on an object of the
// scene is not loaded.
#pragma once
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/persistence/save_records.h"

namespace game {

// The saved lists of a scene by name: 0 to 3 the four object lists, 4 the
// item pictures ("" where a list holds no object).
constexpr int kSavedLists = 5;
using SavedNames = std::array<std::vector<std::string>, kSavedLists>;

struct SaveLayoutTable {
    bool hasUnnamed = false;
    SavedNames unnamed;                          // the layout of slots written without names
    std::vector<std::string> names;              // every name a build has saved
    std::map<std::string, std::string> renamed;  // old path -> new path
    std::set<std::string> dropped;               // saved once, no longer in the game
};

// False when the text is no table (not a JSON object, or a list that is not a list of strings).
bool parseSaveLayoutTable(const std::string& text, SaveLayoutTable& out);

// Puts the flags of a read slot onto the scene's lists. `now` is a snapshot
// of the scene (its names and its objects' present state), which also gives
// every object the slot does not know. `table` may be null (a scene without
// one: a slot without names is then read list for list, index for index).
// False, with the reason, when some stored flag has no object to go to.
bool placeSlot(const GameData& slot, const GameData& now, const SaveLayoutTable* table, GameData& out,
               std::string& why);

// What is wrong with a table for a scene with these saved lists: a saved
// name gone without a renamed or dropped entry, a name of the scene the
// table does not list, a name in two places. One line each.
std::vector<std::string> saveLayoutFaults(const SaveLayoutTable& table, const SavedNames& now);

}  // namespace game
