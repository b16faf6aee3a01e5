/*
 * Runs the whiteboard's magnets, the screen that rolls down over it and the close-up of the elixir
 * card. A dragged magnet is moved clear of the others on release, and its place is then saved in
 * the manager's magetPos. The screen reads those saved places, not the live ones, when it starts
 * down, and a solved board makes it switch on the keys, hints and marks. Moves must therefore be
 * saved before they count. The screen's two click areas start routines on the shared screen
 * manager, which swaps the two screen objects.
 */
#include "game/exhibits/fourthfloor/whiteboard.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"
#include "game/exhibits/fourthfloor/lab_sprite.h"

namespace game {

namespace {

float magnetDistance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
// Drops z, so distances on the board ignore the depth of a magnet.
eng::Vec2 boardPoint(eng::Vec3 v) { return {v.x, v.y}; }

WhiteboardMagnetManager* magnetsOf(eng::Object* o) { return o ? o->get<WhiteboardMagnetManager>() : nullptr; }
RollDownScreenManager* screenOf(eng::Object* o) { return o ? o->get<RollDownScreenManager>() : nullptr; }


}  // namespace

// The magnets ------------------------------------------------------------------------

void WhiteboardMagnetManager::declare(eng::Fields<WhiteboardMagnetManager>& f) {
    f.add("magnets", &WhiteboardMagnetManager::magnets);
    f.add("centerPos", &WhiteboardMagnetManager::centerPos);
    f.add("magetAnswerPos", &WhiteboardMagnetManager::magetAnswerPos);
    f.add("clearPosGap", &WhiteboardMagnetManager::clearPosGap);
    f.add("magnetMouseUpSfx", &WhiteboardMagnetManager::magnetMouseUpSfx, eng::FieldTag::Clip);
    f.add("steamManager", &WhiteboardMagnetManager::steamManager);
    f.add("mobilePosControlX", &WhiteboardMagnetManager::mobilePosControlX);
    f.add("mobilePosControlY", &WhiteboardMagnetManager::mobilePosControlY);
}

// Takes the starting places as the saved ones, so ClearCheck() has a value for each magnet before
// any is dragged. A missing magnet keeps a zero entry, which holds the indexes in step with
// magnets.
void WhiteboardMagnetManager::awake() {
    magetPos.assign(magnets.size(), eng::Vec3{});
    for (size_t i = 0; i < magnets.size(); ++i)
        if (magnets[i]) magetPos[i] = magnets[i]->localPosition();
    clip_ = firstfloor::loadClip(magnetMouseUpSfx);
}

// The manager's own link goes first, then the game manager's. With neither, the answer is false
// and the drag uses the mobile shift.
bool WhiteboardMagnetManager::desktop() const {
    eng::Object* s = steamManager;
    if (!s && GameManager::instance) s = GameManager::instance->steamManager;
    return s && s->activeInHierarchy();
}

void WhiteboardMagnetManager::playDrop() {
    firstfloor::playClip(clip_);
}

// Magnet n is left out, as it would otherwise overlap itself. A distance of exactly d counts as
// free.
bool WhiteboardMagnetManager::IsPositionOverlapped(int n, eng::Vec2 p, float d) const {
    for (size_t i = 0; i < magnets.size(); ++i)
        if (int(i) != n && magnets[i] && magnetDistance(boardPoint(magnets[i]->localPosition()), p) < d) return true;
    return false;
}

// Finds a place at least d from the other magnets, in two stages: up to 30 pushes, then a search
// on rings. A drop that is already free comes back as given, without clamping. With d = 1, a
// magnet at (0, 0) and a drop at (0.3, 0.4), the distance is 0.5, the direction (0.6, 0.8), and
// the drop moves to (0.6, 0.8).
eng::Vec2 WhiteboardMagnetManager::ResolveDropPosition(int n, eng::Vec2 desired, float d, float minX, float maxX,
                                                       float minY, float maxY) const {
    auto clampToBoard = [&](eng::Vec2 p) {
        return eng::Vec2{std::clamp(p.x, minX, maxX), std::clamp(p.y, minY, maxY)};
    };
    // Push apart from the first magnet in the way, again and again.
    eng::Vec2 p = desired;
    for (int tries = 0; tries < 30; ++tries) {
        const eng::Object* other = nullptr;
        float e = 0;
        for (size_t i = 0; i < magnets.size() && !other; ++i) {
            if (int(i) == n || !magnets[i]) continue;
            float di = magnetDistance(boardPoint(magnets[i]->localPosition()), p);
            if (di < d) {
                other = magnets[i];
                e = di;
            }
        }
        if (!other) return p;
        eng::Vec2 o = boardPoint(other->localPosition());
        eng::Vec2 dir;
        // Two magnets at almost the same point give no usable direction, and dividing by e would
        // blow up. The push then goes away from centerPos, or to the right if the drop lies there
        // too.
        if (e < 0.0001f) {
            dir = {p.x - centerPos.x, p.y - centerPos.y};
            if (dir.x * dir.x + dir.y * dir.y < 0.0001f) dir = {1, 0};
            float len = std::hypot(dir.x, dir.y);
            dir = len > 0.00001f ? eng::Vec2{dir.x / len, dir.y / len} : eng::Vec2{0, 0};
        } else {
            dir = {(p.x - o.x) / e, (p.y - o.y) / e};
        }
        // The clamp may bring the point back within reach of the same magnet, and a push may run
        // into another one, so the result is tested again and the tries are limited.
        p = clampToBoard({o.x + dir.x * d, o.y + dir.y * d});
    }
    // Still crowded: the nearest free point on rings around the drop.
    const float r = std::sqrt(0.5f);
    const eng::Vec2 dirs[8] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {r, r}, {r, -r}, {-r, r}, {-r, -r}};
    for (int k = 1; k <= 20; ++k)
        for (eng::Vec2 dir : dirs) {
            // Ring k lies k times d from the drop, measured from the original point and not from
            // the pushed one. With d = 1, ring 2 to the right of (3, 0) is (5, 0).
            eng::Vec2 c = clampToBoard({desired.x + dir.x * float(k) * d, desired.y + dir.y * float(k) * d});
            if (!IsPositionOverlapped(n, c, d)) return c;
        }
    // With all 160 ring points taken, the last pushed place is used even if it overlaps.
    return p;
}

void WhiteboardMagnetManager::SaveMagnetPosition(int n) {
    eng::Object* m = at(magnets, n);
    if (!m) return;
    // magetPos may be shorter than magnets if the list grew after awake(); without the resize the
    // write below could run past its end.
    if (magetPos.size() < magnets.size()) magetPos.resize(magnets.size());
    magetPos[size_t(n)] = m->localPosition();
}

// Works on saved places, so a magnet still being dragged counts where it was last dropped. Each
// magnet has its own answer by index, a missing answer fails the check, and a distance equal to
// clearPosGap still passes.
bool WhiteboardMagnetManager::ClearCheck() const {
    for (size_t i = 0; i < magetPos.size(); ++i) {
        if (i >= magetAnswerPos.size()) return false;
        if (magnetDistance(boardPoint(magetPos[i]), boardPoint(magetAnswerPos[i])) > clearPosGap) return false;
    }
    return true;
}

void WhiteboardMagnet::declare(eng::Fields<WhiteboardMagnet>& f) {
    f.add("manager", &WhiteboardMagnet::manager);
    f.add("magetNumber", &WhiteboardMagnet::magetNumber);
    f.add("minX", &WhiteboardMagnet::minX);
    f.add("maxX", &WhiteboardMagnet::maxX);
    f.add("minY", &WhiteboardMagnet::minY);
    f.add("maxY", &WhiteboardMagnet::maxY);
    f.add("sortOrder", &WhiteboardMagnet::sortOrder);
    f.add("dragSortOrder", &WhiteboardMagnet::dragSortOrder);
}

// Local positions are measured in the parent's space, so the pointer has to be brought there
// before the two can be subtracted.
eng::Vec2 WhiteboardMagnet::pointerLocal(const eng::PointerEvent& e) const {
    eng::Object* parent = object().parent();
    return parent ? parent->worldToLocal(e.world) : e.world;
}

void WhiteboardMagnet::onPointerDown(const eng::PointerEvent& e) {
    WhiteboardMagnetManager* m = magnetsOf(manager);
    if (!m) return;
    dragging_ = true;
    object().setLocalScale({1.15f, 1.15f, 1});
    eng::Vec3 l = object().localPosition();
    eng::Vec2 p = pointerLocal(e);
    // Keeps the grip point, so the magnet does not jump to the pointer. A magnet at (5, 2) pressed
    // at (4, 1) gives (1, 1); moving the pointer to (7, 3) then puts it at (8, 4), within the
    // limits.
    dragOffsetLocal = {l.x - p.x, l.y - p.y};
    // Off the desktop the magnet is shifted from the pointer by the two mobile values for the
    // whole drag.
    if (!m->desktop()) {
        dragOffsetLocal.x += m->mobilePosControlX;
        dragOffsetLocal.y += m->mobilePosControlY;
    }
    setPieceOrder(object(), dragSortOrder);
}

void WhiteboardMagnet::onDrag(const eng::PointerEvent& e) {
    if (!dragging_) return;
    eng::Vec2 p = pointerLocal(e);
    eng::Vec3 l = object().localPosition();
    object().setLocalPosition({std::clamp(p.x + dragOffsetLocal.x, minX, maxX),
                               std::clamp(p.y + dragOffsetLocal.y, minY, maxY), l.z});
}

// A release counts only after a press that began a drag. The place is resolved first, then set,
// then saved, because SaveMagnetPosition() reads the magnet's current position.
void WhiteboardMagnet::onPointerUp(const eng::PointerEvent&) {
    WhiteboardMagnetManager* m = magnetsOf(manager);
    if (!m || !dragging_) return;
    dragging_ = false;
    setPieceOrder(object(), sortOrder);
    object().setLocalScale({1, 1, 1});
    m->playDrop();
    eng::Vec3 l = object().localPosition();
    eng::Vec2 p = m->ResolveDropPosition(magetNumber, {l.x, l.y}, WhiteboardMagnetManager::kMinGap, minX, maxX, minY,
                                         maxY);
    object().setLocalPosition({p.x, p.y, l.z});
    m->SaveMagnetPosition(magetNumber);
}

void MagnetIfCleared::declare(eng::Fields<MagnetIfCleared>& f) { f.add("magnetManager", &MagnetIfCleared::magnetManager); }

// Puts the magnets on their answers, but only if each one still lies within clearPosGap of its
// StartPlace(). The first loop changes nothing, so a single moved or missing magnet leaves the
// whole board as it is, and the second loop can use the pointers without testing them.
void MagnetIfCleared::start() {
    WhiteboardMagnetManager* m = magnetsOf(magnetManager);
    const int n = WhiteboardMagnetManager::kMagnets;
    if (!m || int(m->magnets.size()) < n || int(m->magetAnswerPos.size()) < n) return;
    for (int i = 0; i < n; ++i) {
        eng::Object* g = m->magnets[size_t(i)];
        if (!g || magnetDistance(boardPoint(g->localPosition()), StartPlace(i)) > m->clearPosGap) return;
    }
    for (int i = 0; i < n; ++i) {
        eng::Object* g = m->magnets[size_t(i)];
        eng::Vec3 a = m->magetAnswerPos[size_t(i)];
        g->setLocalPosition({a.x, a.y, g->localPosition().z});
        // Moving the object alone would not reach ClearCheck(), which reads the saved place.
        m->SaveMagnetPosition(i);
    }
}

// The roll-down screen ---------------------------------------------------------------

void RollDownScreenManager::declare(eng::Fields<RollDownScreenManager>& f) {
    f.add("screens", &RollDownScreenManager::screens, eng::FieldTag::Switched);
    f.add("screenMoveDownTime", &RollDownScreenManager::screenMoveDownTime);
    f.add("screenMoveBoundTime", &RollDownScreenManager::screenMoveBoundTime);
    f.add("screenMoveBoundY", &RollDownScreenManager::screenMoveBoundY);
    f.add("screenMoveUpTime", &RollDownScreenManager::screenMoveUpTime);
    f.add("magnetManager", &RollDownScreenManager::magnetManager);
    f.add("keys", &RollDownScreenManager::keys, eng::FieldTag::Switched);
    f.add("elixirHints", &RollDownScreenManager::elixirHints, eng::FieldTag::Switched);
    f.add("solvedMarks", &RollDownScreenManager::solvedMarks, eng::FieldTag::Switched);
}

// Slides the raised screen to the lowered one's height, lets it bounce, then swaps the objects.
// With heights 10 and 2 the slide is -8.
eng::Routine RollDownScreenManager::ScreenDown() {
    GameManager* gm = GameManager::instance;
    eng::Object* up = at(screens, 0);
    eng::Object* down = at(screens, 1);
    if (!gm || !up || !down) co_return;
    AudioManager::Play(5);
    // Keeps a second click from starting another slide from a half-way height; it is turned on
    // again after the swap.
    GameManager::ColliderOff(up);
    eng::Vec3 home = up->localPosition();
    WhiteboardMagnetManager* m = magnetsOf(magnetManager);
    // The board is judged as the screen starts down, so the finds are switched on before it
    // arrives. The test on the first hint keeps this from running again while that hint is shown.
    if (m && m->ClearCheck() && !shown(at(elixirHints, 0))) {
        for (eng::Object* o : {at(keys, 0), at(keys, 1), at(elixirHints, 0), at(elixirHints, 1)})
            GameManager::ActiveOn(o);
        for (eng::Object* o : solvedMarks) GameManager::ActiveOn(o);
    }
    co_await eng::waitFor(startRoutine(gm->Move_SpeedUp(up, 0, down->localPosition().y - home.y, screenMoveDownTime)));
    co_await eng::waitFor(startRoutine(gm->Move_EaseOutCubic(up, 0, screenMoveBoundY, screenMoveBoundTime)));
    // Takes back exactly the bounce before it, so the screen ends level with the lowered one.
    co_await eng::waitFor(startRoutine(gm->Move(up, 0, -screenMoveBoundY, screenMoveBoundTime)));
    GameManager::ActiveOn(down);
    GameManager::ActiveOff(up);
    // The hidden object goes back to its own height, since both slides work out their distance
    // from the two objects' resting places.
    up->setLocalPosition(home);
    GameManager::ColliderOn(up);
}

// The way back, without a bounce or a look at the magnets. With the same heights of 10 and 2, the
// lowered screen moves +8 before the swap and then returns to 2, ready for the next time.
eng::Routine RollDownScreenManager::ScreenUp() {
    GameManager* gm = GameManager::instance;
    eng::Object* up = at(screens, 0);
    eng::Object* down = at(screens, 1);
    if (!gm || !up || !down) co_return;
    AudioManager::Play(5);
    GameManager::ColliderOff(down);
    eng::Vec3 home = down->localPosition();
    co_await eng::waitFor(startRoutine(gm->Move_EaseOutCubic(down, 0, up->localPosition().y - home.y, screenMoveUpTime)));
    GameManager::ActiveOn(up);
    GameManager::ActiveOff(down);
    down->setLocalPosition(home);
    GameManager::ColliderOn(down);
}

void RollDownScreenUp::declare(eng::Fields<RollDownScreenUp>& f) {
    f.add("manager", &RollDownScreenUp::manager);
    f.add("nowPosition", &RollDownScreenUp::nowPosition, eng::FieldTag::View);
}

void RollDownScreenUp::onPointerClick(const eng::PointerEvent&) {
    RollDownScreenManager* m = screenOf(manager);
    // The routine is started on the manager, so the slide is not tied to the object that was
    // clicked.
    if (m && firstfloor::atView(nowPosition)) m->startRoutine(m->ScreenDown());
}

void RollDownScreenDown::declare(eng::Fields<RollDownScreenDown>& f) {
    f.add("manager", &RollDownScreenDown::manager);
    f.add("nowPosition", &RollDownScreenDown::nowPosition, eng::FieldTag::View);
}

void RollDownScreenDown::onPointerClick(const eng::PointerEvent&) {
    RollDownScreenManager* m = screenOf(manager);
    if (m && firstfloor::atView(nowPosition)) m->startRoutine(m->ScreenUp());
}

// The elixir card's close-up ---------------------------------------------------------

void ElixirHintZoom::declare(eng::Fields<ElixirHintZoom>& f) {
    f.add("nowPosition", &ElixirHintZoom::nowPosition, eng::FieldTag::View);
    f.add("elixirHintZoom", &ElixirHintZoom::elixirHintZoom);
}

void ElixirHintZoom::onPointerUp(const eng::PointerEvent&) {
    // Opens only while the close-up is hidden, and ElixirHintZoomOut closes only while it is
    // shown, so the arrows change together with the picture. The instance is used below without
    // its own test, so atView() has to be false when there is no game manager.
    if (!firstfloor::atView(nowPosition) || shown(elixirHintZoom)) return;
    GameManager::instance->ScreenArrowNone();
    AudioManager::Play(31);
    GameManager::ActiveOn(elixirHintZoom);
}

void ElixirHintZoomOut::declare(eng::Fields<ElixirHintZoomOut>& f) {
    f.add("nowPosition", &ElixirHintZoomOut::nowPosition, eng::FieldTag::View);
    f.add("elixirHintZoom", &ElixirHintZoomOut::elixirHintZoom);
}

void ElixirHintZoomOut::onPointerUp(const eng::PointerEvent&) {
    if (!firstfloor::atView(nowPosition) || !shown(elixirHintZoom)) return;
    // Brings back the bottom arrow that opening the close-up took away.
    GameManager::instance->ScreenArrowBottom();
    AudioManager::Play(32);
    GameManager::ActiveOff(elixirHintZoom);
}

}  // namespace game
