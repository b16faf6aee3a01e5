// Escape closes what lies on top before it means Back: an open Yes/No box
// (as its No would), the photo zoom, the album, the options panel (as their
// close buttons would). On the title screen it asks whether to quit. With
// none of these open, the arrows take Escape as their own key (Back, top).
#pragma once
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

class EscapeKey : public eng::Component {
public:
    static EscapeKey* instance;
    std::vector<eng::Object*> boxes;  // Yes/No boxes, topmost first; each has a "No" child
    eng::Object* album = nullptr;     // the object of the album manager
    eng::Object* options = nullptr;   // the options panel
    eng::Object* optionsClose = nullptr;  // its close button (OptionExit)
    eng::Object* titleScreen = nullptr;   // Escape here asks to quit
    eng::Object* titleQuit = nullptr;     // the Option_GameExit_Reset_Button that opens the quit box

    static void declare(eng::Fields<EscapeKey>& f);
    void awake() override;
    void onDestroy() override;
    void update() override;

    // Whether Escape belongs to this component this frame (something to
    // close or ask), so that the arrows leave it alone.
    static bool takesEscape();

private:
    // Does (act) or only tells (not act) what Escape means now; false when it is the arrows'.
    bool handle(bool act);
    bool onTitle() const;
    uint64_t handledFrame_ = UINT64_MAX;  // the frame Escape was last handled in
};

}  // namespace game
