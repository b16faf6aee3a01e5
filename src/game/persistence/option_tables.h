// What the options panel's stored resolution mark means, and which camera
// rows a saved game returns to. (The language mark stands on its language's
// button, wherever the scene puts it.)
#pragma once
#include <vector>

#include "engine/math.h"

namespace game {

struct ResolutionChoice {
    int width = 0, height = 0;
    bool fullScreen = false;
};

// The resolution a stored mark x stands for; false for any other value (exact comparison).
bool resolutionForMark(float markX, ResolutionChoice& out);
std::vector<float> resolutionMarks();  // every stored mark, in the panel's order
// The view slot x for a stored camera y; false when the row is not one a save returns to.
bool cameraRowX(float y, float& x);
std::vector<float> cameraRowCentres();  // the centre y of every row a save returns to

// Asks the window for a resolution; remembered so a headless run can tell what was asked.
void requestResolution(int w, int h, bool fullScreen);
struct ResolutionRequest {
    int width = 0, height = 0;
    bool fullScreen = false;
    int count = 0;  // requests since the start (or the last reset)
};
ResolutionRequest& lastResolutionRequest();

}  // namespace game
