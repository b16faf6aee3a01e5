// A wooden hand model whose fingers are posed one click at a time; the
// right pose of all five fingers in its frame solves it.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class HandModel : public eng::Component {
public:
    static constexpr int kPoses = 4;
    static constexpr int kFingers = 5;

    std::string nowPosition;
    eng::Object* frameHand = nullptr;  // must be shown for the check
    std::vector<eng::Object*> fingers;  // this finger's poses, one shown
    std::vector<eng::Object*> answerFinders;  // the right pose of every finger
    std::vector<eng::Object*> middleFinger;   // [0] normal, [1] the solved variant

    static void declare(eng::Fields<HandModel>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
