// The save slot "save1": read, judged whether it can be continued, every
// picture mapped back to its inventory slot, and written out again.
#include <cstdint>
#include <string>

#include "game/persistence/option_tables.h"
#include "game/persistence/save_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::GameData d;
    (void)game::slotContinues(text, d);
    if (!game::parseGameData(text, d)) return 0;
    for (size_t i = 0; i < d.itemImageX.size() && i < d.itemImageY.size(); ++i)
        (void)game::pictureSlot(d.itemImageX[i], d.itemImageY[i]);
    float x = 0;
    (void)game::cameraRowX(d.cameraPositionY, x);
    (void)game::toJson(d).dump();
    return 0;
}
