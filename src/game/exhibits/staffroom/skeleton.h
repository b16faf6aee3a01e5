// The staff-only room's anatomy skeleton: its skull and the planchette in its
// chest pocket each slide aside when clicked.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// Slides entries [0] to [1]'s place, then swaps them. Shared by both parts.
class SkeletonSlide : public eng::Component {
public:
    std::string nowPosition;
    float moveTime = 0.5f;

protected:
    void slide(const std::vector<eng::Object*>& pair);

private:
    eng::Routine Slide(eng::Object* from, eng::Object* to);
};

class SkeletonHead : public SkeletonSlide {
public:
    std::vector<eng::Object*> heads = std::vector<eng::Object*>(2);  // [0] in place, [1] moved aside
    static void declare(eng::Fields<SkeletonHead>& f);
    void onPointerClick(const eng::PointerEvent&) override { slide(heads); }
};

class SkeletonChestPocket : public SkeletonSlide {
public:
    std::vector<eng::Object*> planchettes = std::vector<eng::Object*>(2);  // [0] in the pocket, [1] pulled out
    static void declare(eng::Fields<SkeletonChestPocket>& f);
    void onPointerClick(const eng::PointerEvent&) override { slide(planchettes); }
};

}  // namespace game
