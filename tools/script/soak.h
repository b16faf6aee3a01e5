// Random play: `soak N` plays N random clicks, drags and keys from the
// script's seed and checks after each one that the game holds together:
//   - the inventory holds at most ten items;
//   - no scripted stretch lasts longer than kLongestBlock: a stretch is
//     game time in which no click area on the screen can be hit (every
//     area off, hidden or covered: fades, the introduction, rides) or the
//     hub stands in one of the transient sequence views;
//   - memory stays flat: after a warm-up, the scene's objects, components,
//     click areas, routines and the image cache stay within a margin of
//     their warm-up peak, and (without the sanitizers, whose quarantine
//     grows by design) resident memory within 128 MB of it.
// Half the clicks land on a click area that can be hit, half anywhere, so
// play gets past the first screens. A quit starts the game again.
#pragma once
#include <string>

#include "engine/app.h"

namespace script {

class Runner;

struct SoakReport {
    int actions = 0, clicks = 0, drags = 0, keys = 0, quits = 0;
    double gameSeconds = 0;
    double longestBlock = 0;  // seconds
    std::string longestBlockView;
    size_t peakObjects = 0, peakItems = 0, peakImageKb = 0;
    long residentStartKb = 0, residentEndKb = 0;
    std::string describe() const;
};

// False with a message on the first broken check.
bool soak(Runner& runner, eng::App& app, int actions, SoakReport& report, std::string& message);

}  // namespace script
