// The doll cupboard's lock: a row of rolling symbol dials. Each click rolls a
// dial to its next symbol; when every dial shows its answer symbol the
// cupboard opens and the view changes to the opened cupboard.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class DollCupboardPasswordManager : public eng::Component {
public:
    std::vector<eng::Object*> answers;  // the symbol each dial must show
    eng::Object* ifOnClear = nullptr;   // must be shown for the lock to open
    std::vector<eng::Object*> buttons;  // the dials, whose click areas go off on opening
    float moveTime = 0.3f;              // the last roll finishes before the opening
    float clearDelayTime = 0;
    std::string changeNowPosition;
    eng::Object* ChangeBG = nullptr;
    float changeBGPosX = 0, changeBGPosY = 0, changeBGScale = 1;
    std::vector<eng::Object*> doors;  // [0] closed, [1] open
    std::vector<eng::Object*> zooms;  // [0] the closed cupboard's zoom, [1] the opened one
    eng::Object* shadowExhibitEazyModeButton = nullptr;

    static void declare(eng::Fields<DollCupboardPasswordManager>& f);

    // Starts the opening when every answer symbol and ifOnClear are shown.
    bool ClearCheck();

private:
    eng::Routine Clear();
};

class DollCupboardMatchPassword : public eng::Component {
public:
    std::string nowPosition;
    std::vector<eng::Object*> numbers;  // symbols in rolling order; one is shown
    float moveY = 29;                   // how far below its place a new symbol starts
    float moveTime = 0.3f;
    eng::Object* passwordManager = nullptr;

    static void declare(eng::Fields<DollCupboardMatchPassword>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    // Index of the last shown symbol, 0 when none is.
    int shownSymbol() const;
};

}  // namespace game
