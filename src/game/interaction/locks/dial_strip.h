// A dial of a combination lock: a vertical strip of digits behind a window.
// The strip rests on one of eleven heights, defaultY_up + k * moveY for
// k = 0..10, and shows digit k there; the last height repeats 0 so a turn
// past 9 can wrap. Every turn ends by writing the exact height, so the
// strip never drifts off its positions.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game::locks {

constexpr int kPositions = 11;

struct DialGeometry {
    float moveY = 539.6f;  // one digit's height
    float moveTime = 0.3f;
    float defaultY_up = -2743;   // position 0
    float defaultY_down = 2653;  // position 10 (digit 0 again)

    template <class T>
    static void declare(eng::Fields<T>& f) {
        f.add("moveY", &DialGeometry::moveY);
        f.add("moveTime", &DialGeometry::moveTime);
        f.add("defaultY_up", &DialGeometry::defaultY_up);
        f.add("defaultY_down", &DialGeometry::defaultY_down);
    }

    // Exact height of position k.
    float height(int k) const;
    // Position nearest to height y (0..10).
    int nearest(float y) const;
    // Digit shown at height y, or -1 while the strip is between positions.
    int digitAt(float y) const;
};

// Every object of the list is shown (an empty list counts as all shown).
bool allShown(const std::vector<eng::Object*>& objects);

// Each dial's digit against the answer, in order; true when all match.
bool combinationMatches(const DialGeometry& g, const std::vector<eng::Object*>& dials, const std::vector<int>& answer);

// One turn of a dial by an arrow: both arrows of the dial are locked, a
// strip on the far end jumps to the other end (within `wrapTolerance`), the
// strip slides one digit up or down and lands exactly on its position.
// finish() (also called when the arrow is hidden mid-turn) lands it at once.
class DialTurn {
public:
    void begin(const DialGeometry& g, eng::Object* strip, bool up, float wrapTolerance,
               eng::Object* arrow, eng::Object* otherArrow);
    // Lands the strip and unlocks the arrows; false when no turn was under way.
    bool finish();
    bool running() const { return running_; }

private:
    eng::ObjRef strip_, arrow_, otherArrow_;
    float target_ = 0;
    bool running_ = false;
};

// Arrow mode code 1 Bottom, 2 Middle, 3 Top; any other code leaves the arrows as they are.
void arrowsFromCode(int code);

}  // namespace game::locks
