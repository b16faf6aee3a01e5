// A small room for the staff lounge and staff-only room exhibits: the hub
// with its message line, the sound manager, the six screen arrows, the
// black and white screen overlays, and the objects a test adds.
#pragma once
#include <string>
#include <vector>

#include "interaction_fixture.h"

namespace staffroom {

inline std::string sfx(int n) {
    std::string s = std::to_string(n);
    return "audio/sfx/sfx_" + std::string(3 - s.size(), '0') + s + ".ogg";
}

inline const char* kArrows = R"(
  {"name": "Arrows", "pos": [1700, -950, 0], "children": [
    {"name": "Top", "sprite": {}, "click": {"size": [10, 10]}},
    {"name": "Back", "sprite": {}, "click": {"size": [10, 10]}},
    {"name": "Left", "sprite": {}, "click": {"size": [10, 10]}},
    {"name": "Right", "sprite": {}, "click": {"size": [10, 10]}},
    {"name": "Scroll Left", "sprite": {}, "click": {"size": [10, 10]}},
    {"name": "Scroll Right", "sprite": {}, "click": {"size": [10, 10]}}]},
  {"name": "Fade", "active": false, "pos": [0, 0, -5], "sprite": {"size": [10, 10]}},
  {"name": "White Fade", "active": false, "pos": [0, 0, -5], "sprite": {"size": [10, 10]}})";

inline std::string arrows(const std::string& backArrow) {
    std::string s = kArrows;
    std::string back = R"("name": "Back", "sprite": {}, "click": {"size": [10, 10]})";
    if (!backArrow.empty()) s.replace(s.find(back), back.size(), back + R"(, "components": [)" + backArrow + "]");
    return s;
}

struct Room : test::Room {
    // `backArrow` is the inside of the Back arrow's components list.
    explicit Room(const std::string& objects, const std::string& backArrow = "")
        : test::Room(arrows(backArrow) + ",\n" + objects) {
        for (const char* a : {"Top", "Back", "Left", "Right", "Scroll Left", "Scroll Right"})
            gm->screenArrow.push_back(obj(std::string("Arrows/") + a));
        gm->fade = obj("Fade");
        gm->whiteFade = obj("White Fade");
        h.step();
    }
    // Puts an item in slot 0 and selects it.
    void hold(const std::string& key) {
        gm->inventory.haveItem[0] = key;
        gm->inventory.inventorySelectInt = 0;
        gm->inventory.inventorySelectString = key;
    }
    bool holding(const std::string& key) { return gm->inventory.haveItem[0] == key; }
    // A message table where message n reads "message n".
    void messages(int count) {
        game::TextClass t;
        for (int i = 0; i < count; ++i) t.text.push_back("message " + std::to_string(i));
        gm->textArr = {t};
    }
    // Only the Back arrow shown and clickable (the arrow mode Bottom), or none of them.
    bool backOnly() { return arrowsShown() == "Back"; }
    std::string arrowsShown() {
        std::string s;
        for (eng::Object* a : gm->screenArrow)
            if (a->sprite()->color().a > 0 && a->clickEnabled()) s += (s.empty() ? "" : " ") + a->name();
        return s;
    }
};

}  // namespace staffroom
