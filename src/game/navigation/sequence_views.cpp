#include "game/navigation/sequence_views.h"

#include <algorithm>

namespace game {

namespace {
// Transient names, each held only while its sequence runs.
const std::vector<std::string>& transientViews() {
    static const std::vector<std::string> names = {
        "Start Production",                // the new game's arrival
        "FlyPigeon1",                      // Back's pigeon check in the storage room
        "Grandfather Clock Center Clear",  // the clock's chime solved
        "Make Coffee",                     // the coffee dripper brewing
        "Pigeon Fly",                      // the first-floor pigeon
        "Fish Coffee",                     // the fish painting's coffee
        "3rd Exhibition Hall 2 Clear",     // the wax figures solved
        "Ghost",                           // the ghost at the window
        "Drink Elixir",                    // the ending's elixir
    };
    return names;
}
}  // namespace

const std::vector<std::string>& sequenceViews() {
    static const std::vector<std::string> names = [] {
        // The elevator ride (up to the CCTV room, down to the elevator), then the transient names.
        std::vector<std::string> n = {"CCTV Room", "Elevator"};
        n.insert(n.end(), transientViews().begin(), transientViews().end());
        return n;
    }();
    return names;
}

bool isTransientView(const std::string& name) {
    const auto& t = transientViews();
    return std::find(t.begin(), t.end(), name) != t.end();
}

}  // namespace game
