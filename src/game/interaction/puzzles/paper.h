// A sheet of paper turned over by a click (it narrows to an edge, then the
// other side widens), and the controls that open and close a paper's close-up.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class PaperFlip : public eng::Component {
public:
    std::vector<eng::Object*> photos;  // the two sides
    float delayTime = 0, flipTime = 0;
    int sfxNumber = 0;

    static void declare(eng::Fields<PaperFlip>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    bool flipping() const { return flip_ != 0; }

private:
    eng::Routine Flip(eng::Object* from, eng::Object* to);
    eng::RoutineId flip_ = 0, scale_ = 0;  // the flip and its running scale change
};

class PaperZoomToggle : public eng::Component {
public:
    bool on = false;  // this control opens the close-up, or closes it
    eng::Object* zoomPapaer = nullptr;
    int offArrowNumber_1Bottom_2Middle_3Top_4None = 0;  // arrows after closing
    int sfxNumber = 0;

    static void declare(eng::Fields<PaperZoomToggle>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
