// The first small room: one component that shows off the game core's
// messages, switches, flashes, motion, fades, blinks, sound and music.
// It goes when the museum's own exhibits arrive.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace game {

class DemoAction : public eng::Component {
public:
    // text, toggle, clear, clearDark, move, rotate, shake, fade, blink,
    // screenBlink, door, music, language
    std::string action = "text";
    int textNumber = 0;
    float textTime = 3;
    eng::Object* target = nullptr;
    std::vector<eng::Object*> targets;
    float x = 0, y = 0, z = 0, time = 0.5f;
    int sfxNumber = 0;
    int bgmNumber = 1;

    static void declare(eng::Fields<DemoAction>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Door();
    bool back_ = false;
};

void registerDemoComponents(eng::ComponentRegistry& r);

}  // namespace game
