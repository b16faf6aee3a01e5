// Which screen arrows are offered. A mode never switches an arrow off: it
// paints it opaque white with its click area on, or transparent with it off.
// An arrow acts only while it is fully opaque and no screen fade runs.
#pragma once
#include "engine/object.h"

namespace game::nav {

// Arrow slots of the hub's screenArrow list.
enum Arrow { kTop = 0, kBottom = 1, kLeft = 2, kRight = 3, kScrollLeft = 4, kScrollRight = 5 };

// Mode codes used by component fields: 1 Bottom, 2 Middle, 3 Top, 4 None,
// 5 Scroll (only where `allowScroll`); any other code leaves the arrows alone.
void applyArrowCode(int code, bool allowScroll);

bool opaque(const eng::Object* o);      // sprite alpha exactly 1
bool screenFading();                    // the hub's black overlay is up
bool arrowMayAct(const eng::Object& arrow);  // opaque and no fade

void setAlpha(eng::Object* o, float a);  // white with that alpha

}  // namespace game::nav
