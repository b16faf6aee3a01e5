/*
 * Runs a jigsaw in three stages that share the piece objects. The frame turns the held item into a
 * visible piece at the click point, the piece component drags it within limits, and the clear
 * component tests all positions when the pointer is released. Both placing and picking up a piece
 * go through bringToTop, which renumbers draw order and depth for the whole set. Progress is kept
 * only in the pieces' own active state and positions.
 */
#include "game/interaction/puzzles/jigsaw.h"

#include <algorithm>

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/interaction/shared.h"

namespace game {

namespace jigsaw {

void bringToTop(const std::vector<eng::Object*>& pieces, eng::Object* g, int layerMin, float posZMin) {
    if (!g) return;
    std::vector<eng::Object*> others;
    for (eng::Object* p : pieces)
        if (p && p != g) others.push_back(p);
    // A stable sort keeps pieces with equal draw order in their list order, so they don't trade
    // places from one call to the next.
    std::stable_sort(others.begin(), others.end(),
                     [](const eng::Object* a, const eng::Object* b) { return a->sortOrder() < b->sortOrder(); });
    auto place = [&](eng::Object* p, int k) {
        // Draw order and depth move together. With five pieces, layerMin 10 and posZMin -1, the
        // top piece gets order 14 and z -5, while the others get 10 to 13 and -1 to -4. A piece
        // without a sprite still gets its depth.
        if (p->sprite()) p->sprite()->setOrder(layerMin + k);
        eng::Vec3 l = p->localPosition();
        p->setLocalPosition({l.x, l.y, posZMin - float(k)});
    };
    // Null entries are counted too, which only leaves a wider step below g. g must be one of
    // pieces, otherwise the last of the others would get the same order as g.
    int n = int(pieces.size());
    place(g, n - 1);
    for (size_t k = 0; k < others.size(); ++k) place(others[k], int(k));
}

}  // namespace jigsaw

// Frame -------------------------------------------------------------------------

void JigsawPuzzleFrame::declare(eng::Fields<JigsawPuzzleFrame>& f) {
    f.add("nowPosition", &JigsawPuzzleFrame::nowPosition, eng::FieldTag::View);
    f.add("itemStrings", &JigsawPuzzleFrame::itemStrings, eng::FieldTag::Item);
    f.add("photoPieces", &JigsawPuzzleFrame::photoPieces, eng::FieldTag::Switched);
    f.add("clampMinX", &JigsawPuzzleFrame::clampMinX);
    f.add("clampMaxX", &JigsawPuzzleFrame::clampMaxX);
    f.add("clampMinY", &JigsawPuzzleFrame::clampMinY);
    f.add("clampMaxY", &JigsawPuzzleFrame::clampMaxY);
    f.add("layerMin", &JigsawPuzzleFrame::layerMin);
    f.add("posZMin", &JigsawPuzzleFrame::posZMin);
}

void JigsawPuzzleFrame::onPointerClick(const eng::PointerEvent& e) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    gm->Refuse();  // lapses when one of the pieces below is the item in hand
    for (size_t i = 0; i < itemStrings.size() && i < photoPieces.size(); ++i) {
        // The selection is looked up again on each pass, so whatever useItem does to it is seen by
        // the entries that follow.
        const std::string& held = gm->inventory.inventorySelectString;
        if (held.empty() || itemStrings[i] != held || !photoPieces[i]) continue;
        eng::Object* piece = photoPieces[i];
        piece->setActive(true);
        // The click is in world coordinates but the limits are local, so the piece is first placed
        // in the world and its local position read back for clamping. The z of -2 is provisional,
        // since bringToTop sets the final depth.
        piece->setPosition({e.world.x, e.world.y, -2});
        eng::Vec3 l = piece->localPosition();
        // Each minimum must not exceed its maximum, as std::clamp requires. With limits of -100
        // and 100, a drop at local x 130 lands at 100.
        piece->setLocalPosition({std::clamp(l.x, clampMinX, clampMaxX), std::clamp(l.y, clampMinY, clampMaxY), -2});
        AudioManager::Play(5);
        gm->useItem();
        jigsaw::bringToTop(photoPieces, piece, layerMin, posZMin);
    }
}

// Piece -------------------------------------------------------------------------

void JigsawPuzzlePiece::declare(eng::Fields<JigsawPuzzlePiece>& f) {
    f.add("pieces", &JigsawPuzzlePiece::pieces);
    f.add("standardPosition", &JigsawPuzzlePiece::standardPosition);
    f.add("clampMinX", &JigsawPuzzlePiece::clampMinX);
    f.add("clampMaxX", &JigsawPuzzlePiece::clampMaxX);
    f.add("clampMinY", &JigsawPuzzlePiece::clampMinY);
    f.add("clampMaxY", &JigsawPuzzlePiece::clampMaxY);
    f.add("zoomScale", &JigsawPuzzlePiece::zoomScale);
    f.add("layerMin", &JigsawPuzzlePiece::layerMin);
    f.add("posZMin", &JigsawPuzzlePiece::posZMin);
    f.add("steamManager", &JigsawPuzzlePiece::steamManager);
    f.add("mobilePosControlX", &JigsawPuzzlePiece::mobilePosControlX);
    f.add("mobilePosControlY", &JigsawPuzzlePiece::mobilePosControlY);
}

bool JigsawPuzzlePiece::desktop() const {
    eng::Object* s = steamManager;
    // The component's own steamManager takes precedence over the hub's. If neither exists the
    // answer is false, and onPointerDown then adds the mobile offsets.
    if (!s && GameManager::instance) s = GameManager::instance->steamManager;
    return s && s->activeInHierarchy();
}

void JigsawPuzzlePiece::onPointerDown(const eng::PointerEvent& e) {
    eng::Vec3 p = object().position();
    // Storing the distance from pointer to piece keeps the piece from jumping to the pointer when
    // the drag begins. A piece at x 50 pressed at 42 gives an offset of 8, so a drag to 60 asks
    // for 68.
    dragOffset = {p.x - e.world.x, p.y - e.world.y, p.z};
    if (!desktop()) {
        dragOffset.x += mobilePosControlX;
        dragOffset.y += mobilePosControlY;
    }
    // This changes the piece's depth, so it has to run before z is recorded for the drag, or
    // onDrag would put the old depth back.
    jigsaw::bringToTop(pieces, &object(), layerMin, posZMin);
    dragOffset.z = object().position().z;  // the dragged piece stays nearest the camera
}

void JigsawPuzzlePiece::onDrag(const eng::PointerEvent& e) {
    eng::Vec3 r = standardPosition ? standardPosition->position() : eng::Vec3{};
    // The limits are scaled by zoomScale and measured from standardPosition, or from the world
    // origin when that is unset. With the reference at x 10, a scale of 2 and limits of -30 and
    // 30, the piece can move from -50 to 70.
    float x = std::clamp(e.world.x + dragOffset.x, r.x + zoomScale * clampMinX, r.x + zoomScale * clampMaxX);
    float y = std::clamp(e.world.y + dragOffset.y, r.y + zoomScale * clampMinY, r.y + zoomScale * clampMaxY);
    object().setPosition({x, y, dragOffset.z});
}

// Clear -------------------------------------------------------------------------

void JigsawPuzzleClear::declare(eng::Fields<JigsawPuzzleClear>& f) {
    f.add("pieces", &JigsawPuzzleClear::pieces);
    f.add("clearX", &JigsawPuzzleClear::clearX);
    f.add("clearY", &JigsawPuzzleClear::clearY);
    f.add("gap", &JigsawPuzzleClear::gap);
    f.add("clearEffect", &JigsawPuzzleClear::clearEffect);
    f.add("clearEffectDark", &JigsawPuzzleClear::clearEffectDark);
    f.add("clearSfxNumber", &JigsawPuzzleClear::clearSfxNumber, eng::FieldTag::Sound);
    f.add("clearOnObejects", &JigsawPuzzleClear::clearOnObejects, eng::FieldTag::Switched);
    f.add("clearOffObjects", &JigsawPuzzleClear::clearOffObjects, eng::FieldTag::Switched);
}

bool JigsawPuzzleClear::solved() const {
    if (pieces.empty()) return false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // A missing piece or a piece without both coordinates makes the puzzle unsolved, so clearX
        // and clearY must each cover the whole list.
        if (!pieces[i] || i >= clearX.size() || i >= clearY.size()) return false;
        eng::Vec3 l = pieces[i]->localPosition();
        // Local positions are compared, unlike the world positions used in dragging, and the
        // limits are included: a spot at 40 with a gap of 3 accepts 37 to 43.
        if (l.x < clearX[i] - gap || l.x > clearX[i] + gap || l.y < clearY[i] - gap || l.y > clearY[i] + gap) return false;
    }
    return true;
}

void JigsawPuzzleClear::onPointerUp(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || !solved()) return;
    // Only one of the three responses plays. The dark effect needs clearEffect to be false and
    // clearSfxNumber to be 0, so a sound number silences it even when its flag is set.
    if (clearEffect) gm->ClearEffect();
    else if (clearSfxNumber != 0) AudioManager::Play(clearSfxNumber);
    else if (clearEffectDark) gm->ClearEffectDark();
    interaction::showAll(clearOnObejects);
    interaction::hideAll(clearOffObjects);
}

}  // namespace game
