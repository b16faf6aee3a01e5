// The talking board: the planchette item is put on the board, then dragged
// about; let go over a rune it glides to that rune's number, over a number to
// its rune, over the farewell bar to the "no" mark.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// On the board: puts the planchette item down where the board is clicked.
class ActivePlanchette : public eng::Component {
public:
    std::string nowPosition;
    std::string itemString;  // the planchette item
    eng::Object* planchette = nullptr;
    float clampMinX = 0, clampMaxX = 0, clampMinY = 0, clampMaxY = 0;  // planchette's local limits

    static void declare(eng::Fields<ActivePlanchette>& f);
    void onPointerClick(const eng::PointerEvent& e) override;
};

// On the planchette: the drag and the glides.
class WhizzerBoard : public eng::Component {
public:
    eng::Vec3 dragOffset{};
    eng::Object* standardPosition = nullptr;  // reference point of the drag limits
    float clampMinX = 0, clampMaxX = 0, clampMinY = 0, clampMaxY = 0;
    float zoomScale = 1;
    std::vector<eng::Object*> characters, numbers;  // character i belongs to number i
    float gap = 0;       // half-size of the catch square around a target
    float moveTime = 0;  // glide time
    float goodByeMinX = 0, goodByeMaxX = 0, goodByeY = 0;
    eng::Object* no = nullptr;
    eng::Object* steamManager = nullptr;  // unset: the hub's
    float mobilePosControlX = 0, mobilePosControlY = 0;

    static void declare(eng::Fields<WhizzerBoard>& f);
    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent&) override;

    // Within gap of the target's local position on both axes (bounds included).
    bool near(const eng::Object* target) const;
    bool inGoodBye() const;

private:
    bool desktop() const;
    eng::Routine Glide(eng::Object* target);
};

}  // namespace game
