// Alt+Enter and F11 switch between full screen and a window, as the options
// panel's screen buttons would: the window follows, the screen mark moves
// onto the matching button and the option file keeps it at once.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

class FullScreenKeys : public eng::Component {
public:
    eng::Object* steamManager = nullptr;  // desktop build only
    std::vector<eng::Object*> buttons;    // the screen buttons (ChangeResolution)

    static void declare(eng::Fields<FullScreenKeys>& f);
    void update() override;
    void Toggle();

private:
    eng::Object* windowed_ = nullptr;  // the window button to come back to from full screen
};

}  // namespace game
