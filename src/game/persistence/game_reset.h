// Reset from the options panel: the saved game and the photo album go, the
// options stay, and the game scene starts again from its title.
#pragma once

namespace eng {
class Scene;
}

namespace game {

// Deletes exactly the save slot, its backup and the album folder of the app
// data folder (a link there is removed itself, never what it points to),
// writes the option file, sets the time scale back to 1 and asks for a reload.
void resetGame(eng::Scene& scene);

}  // namespace game
