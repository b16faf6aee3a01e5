// A small room for the laboratory's whiteboard, flower pot, elixir station and
// capsule: the staff-room fixture's hub, sound, arrows and overlays, plus a
// drag helper and a look at every piece's distance from another.
#pragma once
#include <string>

#include "exhibit_staffroom_fixture.h"

namespace lab {

struct Room : staffroom::Room {
    explicit Room(const std::string& objects) : staffroom::Room(objects) {}
    // A press on `path`'s place, a drag to the world point, and the release there.
    void drag(const std::string& path, eng::Vec2 to) {
        eng::Vec3 p = obj(path)->position();
        h.press({p.x, p.y});
        h.move({(p.x + to.x) / 2, (p.y + to.y) / 2});
        h.move(to);
        h.release(to);
    }
};

}  // namespace lab
