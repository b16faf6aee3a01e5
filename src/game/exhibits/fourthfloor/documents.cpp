/*
 * Handles papers that can be dragged about in a pile of three, and a board picture that opens and
 * closes on a click. Pressing a paper first raises it in the pile and then records where it was
 * gripped; dragging reuses that grip until the next press. The zoom pair works by switching
 * objects on and off, and swaps the screen arrows to match.
 */
#include "game/exhibits/fourthfloor/documents.h"

#include <algorithm>

#include "engine/object.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

namespace {
// Objects without a sprite are turned away here, which lets setPileOrder use the sprite unchecked.
DocumentDrag* pileDocument(eng::Object* o) { return o && o->sprite() ? o->get<DocumentDrag>() : nullptr; }

void setPileOrder(DocumentDrag* d, int order) {
    if (!d) return;
    eng::Object& o = d->object();
    o.sprite()->setOrder(order);
    eng::Vec3 p = o.localPosition();
    o.setLocalPosition({p.x, p.y, -float(order)});  // the top paper is nearest and takes the clicks
}
}  // namespace

void DocumentDrag::declare(eng::Fields<DocumentDrag>& f) {
    f.add("minX", &DocumentDrag::minX);
    f.add("maxX", &DocumentDrag::maxX);
    f.add("minY", &DocumentDrag::minY);
    f.add("maxY", &DocumentDrag::maxY);
    f.add("other1", &DocumentDrag::other1);
    f.add("other2", &DocumentDrag::other2);
}

int DocumentDrag::order() const { return object().sprite() ? object().sprite()->order() : -1; }

// Keeps the orders 0, 1 and 2 each used once, closing the gap this paper leaves. Raised from 0,
// the papers at 1 and 2 go down to 0 and 1; raised from 1, only the top one goes down and the
// bottom one stays.
void DocumentDrag::BringToTop() {
    int mine = order();
    if (mine != 0 && mine != 1) return;  // on top already, or no picture
    DocumentDrag* byOrder[3] = {};
    for (eng::Object* o : {other1, other2})
        if (DocumentDrag* d = pileDocument(o); d && d->order() >= 0 && d->order() <= 2) byOrder[d->order()] = d;
    if (mine == 0) setPileOrder(byOrder[1], 0);
    setPileOrder(byOrder[2], 1);
    setPileOrder(this, 2);
}

// Local positions are measured in the parent's space, so the pointer is converted to it before the
// two are compared.
eng::Vec2 DocumentDrag::pointerLocal(const eng::PointerEvent& e) const {
    return draggingParent_ ? draggingParent_->worldToLocal(e.world) : e.world;
}

void DocumentDrag::onPointerDown(const eng::PointerEvent& e) {
    BringToTop();
    draggingParent_ = object().parent();
    eng::Vec2 p = pointerLocal(e);
    eng::Vec3 l = object().localPosition();
    // Keeping the grip offset stops the paper from jumping to the pointer: gripped at 130 with the
    // paper at 100, the offset is -30, and a pointer at 200 puts it at 170.
    dragOffsetLocal_ = {l.x - p.x, l.y - p.y};
}

void DocumentDrag::onDrag(const eng::PointerEvent& e) {
    if (!draggingParent_) return;
    eng::Vec2 p = pointerLocal(e);
    eng::Vec3 l = object().localPosition();
    // The limits apply to the paper's local position, not the pointer, and each minimum must not
    // exceed its maximum. z is kept because it carries the pile order.
    object().setLocalPosition({std::clamp(p.x + dragOffsetLocal_.x, minX, maxX),
                               std::clamp(p.y + dragOffsetLocal_.y, minY, maxY), l.z});
}

void InvestigationBoardZoom::declare(eng::Fields<InvestigationBoardZoom>& f) {
    f.add("nowPosition", &InvestigationBoardZoom::nowPosition, eng::FieldTag::View);
    f.add("pictureZoom", &InvestigationBoardZoom::pictureZoom);  // a look, not puzzle state
    f.add("picture", &InvestigationBoardZoom::picture);
}

// Acts on release, and only if the pointer is still over the object, so sliding off before letting
// go cancels the click.
void InvestigationBoardZoom::onPointerUp(const eng::PointerEvent& e) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || !object().containsWorldPoint(e.world)) return;
    gm->ScreenArrowNone();
    AudioManager::Play(kSound);
    GameManager::ActiveOn(picture);
    GameManager::ActiveOn(pictureZoom);
}

void InvestigationBoardZoomOut::declare(eng::Fields<InvestigationBoardZoomOut>& f) {
    f.add("nowPosition", &InvestigationBoardZoomOut::nowPosition, eng::FieldTag::View);
    f.add("pictures", &InvestigationBoardZoomOut::pictures);
}

void InvestigationBoardZoomOut::onPointerUp(const eng::PointerEvent& e) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || !object().containsWorldPoint(e.world)) return;
    // Brings back a way out of the view, since zooming in had hidden the arrows.
    gm->ScreenArrowBottom();
    AudioManager::Play(kSound);
    for (eng::Object* p : pictures) GameManager::ActiveOff(p);
    GameManager::ActiveOff(&object());
}

}  // namespace game
