// Sets the arrow mode a while after the scene starts: the first of
// bottom, top, middle and none whose flag is set.
#pragma once
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class StartScreenArrowControl : public eng::Component {
public:
    bool bottom = false, top = false, middle = false, none = false;
    float delayTime = 0;

    static void declare(eng::Fields<StartScreenArrowControl>& f);
    void start() override { startRoutine(ArrowControl()); }

private:
    eng::Routine ArrowControl();
};

}  // namespace game
