/*
 * Converts between the height of a sliding dial strip and the digit it shows, and brackets one
 * step of such a strip. DialTurn::begin() switches both arrows off, wraps a strip that stands at
 * its end and works out the target height; finish() puts the strip exactly there and switches the
 * arrows on. combinationMatches() reads the digits back from the heights, so a strip must have
 * come to rest to count.
 */
#include "game/interaction/locks/dial_strip.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "game/core/game_manager.h"

namespace game::locks {

float DialGeometry::height(int k) const {
    // The ends return their stored heights instead of a computed one, so rounding in the steps
    // cannot shift them.
    if (k >= kPositions - 1) return defaultY_down;
    if (k <= 0) return defaultY_up;
    return float(double(defaultY_up) + double(k) * double(moveY));
}

int DialGeometry::nearest(float y) const {
    if (moveY == 0) return 0;
    // With defaultY_up = 0 and moveY = 50, y = 149 gives 2.98 and so position 3, provided that is
    // in range; digitAt() still answers -1, as 1 unit off exceeds its tolerance of 0.05.
    long k = std::lround((double(y) - double(defaultY_up)) / double(moveY));
    return int(std::clamp(k, 0L, long(kPositions - 1)));
}

int DialGeometry::digitAt(float y) const {
    int k = nearest(y);
    // A strip still sliding shows no digit yet.
    if (std::fabs(double(y) - double(height(k))) > 1e-3 * std::fabs(double(moveY))) return -1;
    return k % 10;
}

bool allShown(const std::vector<eng::Object*>& objects) {
    return std::all_of(objects.begin(), objects.end(), [](const eng::Object* o) { return o && o->activeSelf(); });
}

bool combinationMatches(const DialGeometry& g, const std::vector<eng::Object*>& dials, const std::vector<int>& answer) {
    size_t count = 0;
    for (size_t i = 0; i < dials.size(); ++i) {
        // A null dial or one without an answer is not counted, so the total falls short and the
        // lock does not match.
        if (dials[i] && i < answer.size() && g.digitAt(dials[i]->localPosition().y) == answer[i]) ++count;
    }
    eng::log::info("dial lock checked: " + std::to_string(count) + " of " + std::to_string(dials.size()) +
                   " dials show their answer");
    return !dials.empty() && count == dials.size();
}

void DialTurn::begin(const DialGeometry& g, eng::Object* strip, bool up, float wrapTolerance, eng::Object* arrow,
                     eng::Object* otherArrow) {
    GameManager::ColliderOff(otherArrow);
    GameManager::ColliderOff(arrow);
    arrow_ = arrow;
    otherArrow_ = otherArrow;
    strip_ = strip;
    running_ = true;
    if (!strip) return;
    eng::Vec3 p = strip->localPosition();
    // Going up from the lower end first jumps to defaultY_up, position 0, and the step below then
    // leads to position 1.
    if (up && std::fabs(p.y - g.defaultY_down) <= wrapTolerance) p.y = g.defaultY_up;
    if (!up && std::fabs(p.y - g.defaultY_up) <= wrapTolerance) p.y = g.defaultY_down;
    strip->setLocalPosition(p);
    int k = std::clamp(g.nearest(p.y) + (up ? 1 : -1), 0, kPositions - 1);
    target_ = g.height(k);
}

bool DialTurn::finish() {
    if (!running_) return false;
    // Cleared first, so a second finish() returns false and leaves strip and arrows alone.
    running_ = false;
    if (eng::Object* s = strip_.get()) {
        eng::Vec3 p = s->localPosition();
        s->setLocalPosition({p.x, target_, p.z});
    }
    GameManager::ColliderOn(otherArrow_.get());
    GameManager::ColliderOn(arrow_.get());
    return true;
}

void arrowsFromCode(int code) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (code == 1) gm->ScreenArrowBottom();
    else if (code == 2) gm->ScreenArrowMiddle();
    else if (code == 3) gm->ScreenArrowTop();
}

}  // namespace game::locks
