#include "game/persistence/option_tables.h"

namespace game {

eng::Vec3 languageMarkPosition(int n) {
    const float x = 192.0f * float(n) - 606.6f;
    if (n <= 5) return {x, -78.3f, 0};
    if (n <= 10) return {x - 960.0f, -125.5f, 0};
    return {x - 1920.0f, -172.52f, 0};
}

bool resolutionForMark(float markX, ResolutionChoice& out) {
    static const struct {
        float x;
        ResolutionChoice r;
    } table[] = {
        {-450.5f, {1920, 1080, true}},
        {-153.5f, {1920, 1080, false}},
        {76.5f, {1600, 900, false}},
        {306.5f, {1280, 720, false}},
    };
    for (auto& row : table) {
        if (row.x == markX) {
            out = row.r;
            return true;
        }
    }
    return false;
}

bool cameraRowX(float y, float& x) {
    if (y > -2660 && y < -1660) { x = 3840; return true; }
    if ((y > -500 && y < 500) || (y > 1660 && y < 2660) || (y > 3820 && y < 4820)) { x = 7680; return true; }
    if (y > 8140 && y < 9140) { x = 0; return true; }
    return false;
}

}  // namespace game
