// The picture of a dragged laboratory piece: its own sprite, or that of its
// first child (a piece whose click area stands apart from its picture, so
// that in the main view the close-up's way in takes the click).
#pragma once
#include "engine/object.h"

namespace game {

inline eng::Sprite* pieceSprite(eng::Object& o) {
    if (o.sprite()) return o.sprite();
    eng::Object* c = o.child(0);
    return c ? c->sprite() : nullptr;
}

inline void setPieceOrder(eng::Object& o, int order) {
    if (eng::Sprite* s = pieceSprite(o)) s->setOrder(order);
}

}  // namespace game
