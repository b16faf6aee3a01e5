#include "game/persistence/option_tables.h"

namespace game {

namespace {

// The stored resolution marks: the x of the marked button, as the option file keeps it.
constexpr struct {
    float x;
    ResolutionChoice r;
} kResolutions[] = {
    {-450.5f, {1920, 1080, true}},
    {-153.5f, {1920, 1080, false}},
    {76.5f, {1600, 900, false}},
    {306.5f, {1280, 720, false}},
};

// The camera rows a save returns to (exclusive bounds of the stored y), the
// row's centre, and the main view's x the camera is put at.
constexpr struct {
    float low, high, centre, x;
} kRows[] = {
    {-2660, -1660, -2160, 3840},  // the storage room: slot 1
    {-500, 500, 0, 7680},         // the first floor: slot 2
    {1660, 2660, 2160, 7680},     // the second floor
    {3820, 4820, 4320, 7680},     // the third floor
    {8140, 9140, 8640, 0},        // the fourth floor: slot 0
};

}  // namespace

bool resolutionForMark(float markX, ResolutionChoice& out) {
    for (auto& row : kResolutions) {
        if (row.x == markX) {
            out = row.r;
            return true;
        }
    }
    return false;
}

std::vector<float> resolutionMarks() {
    std::vector<float> out;
    for (auto& row : kResolutions) out.push_back(row.x);
    return out;
}

bool cameraRowX(float y, float& x) {
    for (auto& row : kRows) {
        if (y > row.low && y < row.high) {
            x = row.x;
            return true;
        }
    }
    return false;
}

std::vector<float> cameraRowCentres() {
    std::vector<float> out;
    for (auto& row : kRows) out.push_back(row.centre);
    return out;
}

}  // namespace game
