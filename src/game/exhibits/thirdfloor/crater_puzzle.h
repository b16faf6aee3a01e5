// The craters of the moon. The new-moon token is carried from crater to
// crater: dipped into the crater whose number is its phase, it waxes by one
// phase; any other crater turns it back to the new moon, and the full moon
// stays where it came up. An item used on a crater is dipped the same way and
// comes back changed only from the true crater.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/math.h"

namespace game {

namespace crater {
constexpr size_t kFinalStage = 7;
constexpr size_t kShallowCrater = 12;
constexpr float kDip = 200;  // how far a dipped object sinks and rises
// Height above a crater's centre where a dip starts and ends.
inline float dipHeight(bool shallow) { return shallow ? 50 : 125; }
}  // namespace crater

class CraterPuzzleObjects : public eng::Component {
public:
    int originalLayer = 2, dragLayer = 5;
    std::vector<eng::Object*> objects;  // the phases, children of the carrier; one is shown
    std::vector<eng::Object*> craters;  // entry 12 is the shallow crater
    float dropRange = 0;
    std::vector<eng::Object*> masks;    // one per crater, drawn over the dipping token
    float returnMoveTime = 0;
    float delayTime1 = 0, moveDownTime = 0, moveUpTime = 0, upDelayTime = 0;
    eng::Object* steamManager = nullptr;  // shown on desktop builds; touch adds the finger offset
    float mobilePosControlX = 0, mobilePosControlY = 0;

    static void declare(eng::Fields<CraterPuzzleObjects>& f);
    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent& e) override;

    // The crater the carrier lies over (first in list order), or -1.
    int craterUnder() const;
    // The first shown phase, 0 when none is.
    size_t shownStage() const;

private:
    bool movable() const;
    void setLayer(int order);
    eng::Routine ReturnToOriginalPos();
    eng::Routine ChangeObjects(size_t s, size_t i);

    eng::Vec3 dragOffset{};
    eng::Vec3 originalPos{};
    bool pressed = false;
    bool busy = false;  // a glide or a dip is running
};

class CraterPuzzleCrater : public eng::Component {
public:
    std::string nowPosition;
    std::string itemString;          // the item that can be dropped in
    eng::Object* objects = nullptr;  // the dipped group, shared by every crater
    eng::Object* glasses = nullptr;  // the item as it went in
    eng::Object* ring = nullptr;     // what the true crater makes of it
    eng::Object* mask = nullptr;
    float delayTime1 = 0, moveDownTime = 0, moveUpTime = 0, upDelayTime = 0;
    bool mortar = false;      // the shallow crater
    bool trueCrater = false;  // the crater that changes the item

    static void declare(eng::Fields<CraterPuzzleCrater>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Dip();
    void pickUpsClickable(bool on);
};

}  // namespace game
