// A save point (click it in its view to save the game) and the start-up
// check that skips the first-run language screen once options exist.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

class SaveData : public eng::Component {
public:
    std::string nowPosition;
    static void declare(eng::Fields<SaveData>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

class DoesSaveExist : public eng::Component {
public:
    eng::Object* menuFade = nullptr;
    eng::Object* steamManager = nullptr;
    static void declare(eng::Fields<DoesSaveExist>& f);
    void start() override;
};

}  // namespace game
