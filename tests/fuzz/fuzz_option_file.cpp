// The option file "save0": read, brought into range, and mapped to the
// resolution as the game does at start.
#include <cstdint>
#include <string>

#include "game/persistence/option_tables.h"
#include "game/persistence/save_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::OptionData d;
    if (!game::parseOptionData(std::string(reinterpret_cast<const char*>(data), size), d)) return 0;
    game::clampOptionData(d);
    game::ResolutionChoice r;
    (void)game::resolutionForMark(d.resolutionPosX, r);
    (void)game::toJson(d).dump();
    return 0;
}
