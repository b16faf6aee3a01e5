// Where the options panel's check marks stand, what the resolution mark
// means, and which camera rows a saved game returns to.
#pragma once
#include "engine/math.h"

namespace game {

struct ResolutionChoice {
    int width = 0, height = 0;
    bool fullScreen = false;
};

// Local position of the language check mark for language n (rows of 192 units).
eng::Vec3 languageMarkPosition(int n);
// The resolution a stored mark x stands for; false for any other value (exact comparison).
bool resolutionForMark(float markX, ResolutionChoice& out);
// The view slot x for a stored camera y; false when the row is not one a save returns to.
bool cameraRowX(float y, float& x);

// Asks the window for a resolution; remembered so a headless run can tell what was asked.
void requestResolution(int w, int h, bool fullScreen);
struct ResolutionRequest {
    int width = 0, height = 0;
    bool fullScreen = false;
    int count = 0;  // requests since the start (or the last reset)
};
ResolutionRequest& lastResolutionRequest();

}  // namespace game
