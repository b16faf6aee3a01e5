// The first-run language screen: a double click on a language plate, or
// the confirm plate, keeps the chosen language (the option file is written,
// the options panel marks it) and opens the title screen one cell right.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

// What both confirmations do.
void ConfirmInitialLanguage(eng::Object* optionCheck, const std::vector<eng::Object*>& optionLanguages,
                            eng::Object* menuFade);

class DoubleClickToSelectInitialLanguage : public eng::Component {
public:
    eng::Object* optionCheck = nullptr;
    std::vector<eng::Object*> optionLanguages;  // by language number
    eng::Object* menuFade = nullptr;
    float doubleClickTime = 0.4f;
    bool click = false;  // a first click is pending

    static void declare(eng::Fields<DoubleClickToSelectInitialLanguage>& f);
    void start() override { click = false; }
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine ClickMemory();
};

class StartLanguageExit : public eng::Component {
public:
    eng::Object* optionCheck = nullptr;
    std::vector<eng::Object*> optionLanguages;
    eng::Object* menuFade = nullptr;

    static void declare(eng::Fields<StartLanguageExit>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
