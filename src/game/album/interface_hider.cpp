/*
 * Only pieces showing at the time of hide are recorded, so restore does not reveal one that was
 * already hidden. Objects are held by reference and looked up again, so one destroyed in between
 * is skipped.
 */
#include "game/album/interface_hider.h"

namespace game {

void InterfaceHider::hide(eng::Object* o) {
    if (!o) return;
    if (eng::Sprite* s = o->sprite(); s && s->visible()) {
        s->setVisible(false);
        sprites_.push_back(eng::ObjRef(o));
    }
    if (eng::TextLabel* t = o->text(); t && t->color().a > 0) {
        eng::Color c = t->color();
        labels_.push_back({eng::ObjRef(o), c});
        c.a = 0;
        t->setColor(c);
    }
}

void InterfaceHider::hideTree(eng::Object* root) {
    if (!root) return;
    hide(root);
    for (auto& ch : root->children()) hideTree(ch.get());
}

void InterfaceHider::restore() {
    for (auto& r : sprites_)
        if (eng::Object* o = r.get(); o && o->sprite()) o->sprite()->setVisible(true);
    for (auto& l : labels_) {
        eng::Object* o = l.o.get();
        if (!o || !o->text()) continue;
        // A label of alpha 0.8 was left at 0; if it now reads 0.3, it no longer equals the hidden
        // colour and keeps 0.3.
        eng::Color now = o->text()->color(), hidden = l.before;
        hidden.a = 0;
        if (now == hidden) o->text()->setColor(l.before);
    }
    sprites_.clear();
    labels_.clear();
}

}  // namespace game
