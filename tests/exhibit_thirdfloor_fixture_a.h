// A room for the third floor's moon exhibits: the first floor's room (the
// inventory bar played through real clicks, six arrows, pick-ups
// "Items/<name>") with the exhibit's objects and its view set.
#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "exhibit_firstfloor_fixture.h"

namespace thirdfloor_a {

struct Room : fftest::Room {
    Room(const std::string& objects, const std::vector<std::string>& items, const std::string& view)
        : fftest::Room(objects, items) {
        gm->nowPosition = view;
    }
    // Takes the item's pick-up and selects it.
    void holdNew(const std::string& item) { pickAndHold(item); }
    void show(const std::string& path, bool on) { obj(path)->setActive(on); }
    eng::Vec2 world(const std::string& path) { return obj(path)->position().xy(); }
    // The z rotation between -180 and 180 degrees.
    float angle(const std::string& path) { return std::remainder(obj(path)->localEuler().z, 360.0f); }
    // Presses `path`, drags it to `to` (world units) and lets go there.
    void drag(const std::string& path, eng::Vec2 to) {
        eng::Vec2 from = world(path);
        h.press(from);
        for (int i = 1; i <= 4; ++i) h.move(from + (to - from) * (float(i) / 4));
        h.release(to);
    }
};

}  // namespace thirdfloor_a
