// The files of the app data folder: "save0" (options), "save1" (the save
// slot), the slot's backup "save1.bak", and where an unreadable slot is put
// aside so that it is never lost.
#pragma once
#include <string>

#include "game/persistence/save_records.h"

namespace game::savefiles {

std::string appDataPath(const std::string& name);  // app data folder + name
std::string backupPath(const std::string& slot);   // slot + ".bak"

// Writes the slot atomically. The file it replaces is first kept as the
// backup when it reads as a record; an unreadable one is moved aside
// instead, so neither is overwritten.
bool writeSlot(const std::string& slot, const std::string& text);

// Whether the file holds a slot the game can continue from (see
// slotContinues); its record and text when it does.
bool readSlot(const std::string& path, GameData& out, std::string* text = nullptr);

// Removes what saves cut short left in the app data folder ("save1.tmp123",
// "save1.bak.tmp45", "save0.tmp6"); nothing else is touched.
void removeStaleTemporaries();

// Renames an unreadable file to a new name beside it ("save1.unreadable-1")
// and returns that name ("" when it could not be moved).
std::string moveAside(const std::string& path);

}  // namespace game::savefiles
