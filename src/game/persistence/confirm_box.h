// The Yes/No boxes that guard Exit and Reset in the options panel. A box
// fades in or out over half a second, during which its buttons take no clicks.
#pragma once
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

class Option_GameExit_Reset_Button : public eng::Component {
public:
    eng::Object* sure = nullptr;
    eng::Object* Yes = nullptr;
    eng::Object* No = nullptr;
    static void declare(eng::Fields<Option_GameExit_Reset_Button>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Open();
};

class Option_GameExit_Reset_No_Button : public eng::Component {
public:
    eng::Object* sure = nullptr;
    eng::Object* Yes = nullptr;
    eng::Object* No = nullptr;
    static void declare(eng::Fields<Option_GameExit_Reset_No_Button>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Close();
};

class Option_GameExit_Reset_Yes_Button : public eng::Component {
public:
    bool exit = false;
    bool reset = false;
    static void declare(eng::Fields<Option_GameExit_Reset_Yes_Button>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
