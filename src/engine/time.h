// Frame clock: scaled game time, unscaled real time and the frame counter.
#pragma once
#include <cstdint>

namespace eng {

struct Time {
    double time = 0;             // game seconds since start (scaled)
    double unscaledTime = 0;     // real seconds since start
    float deltaTime = 0;         // game seconds of this frame
    float unscaledDeltaTime = 0; // real seconds of this frame
    float timeScale = 1;
    uint64_t frame = 0;

    void advance(double realStep) {
        unscaledDeltaTime = float(realStep);
        deltaTime = float(realStep * timeScale);
        unscaledTime += realStep;
        time += realStep * timeScale;
        ++frame;
    }
};

}  // namespace eng
