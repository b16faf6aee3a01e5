/*
 * Keeps a grid of block numbers and slides blocks over it one cell at a time. A press marks a
 * block as held, each update then compares the pointer with the block, and the grid says whether
 * the neighbouring cell is free. The grid changes before the slide starts, so it leads and the
 * positions on screen follow. When a slide ends, the block either starts the manager's opening
 * sequence or, if still held, looks for its next step.
 */
#include "game/exhibits/bacchus/loupe_box.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/navigation/fixed_jumps.h"

namespace game {


// Board ------------------------------------------------------------------------------------

void LoupeBoxPuzzleManager::declare(eng::Fields<LoupeBoxPuzzleManager>& f) {
    f.add("loupeBoxs", &LoupeBoxPuzzleManager::loupeBoxs);
    f.add("target", &LoupeBoxPuzzleManager::target);
}

void LoupeBoxPuzzleManager::awake() { ResetBoard(); }

// Emptying comes first because the start list names just the nine filled cells; the other six must
// read -1 to count as free.
void LoupeBoxPuzzleManager::ResetBoard() {
    for (ColumnData& c : x)
        for (int& v : c.y) v = -1;
    for (const LoupeCell& c : kLoupeStart) SetTileAt(c.x, c.y, c.block);
}

bool LoupeBoxPuzzleManager::InBounds(int xPos, int yPos) const {
    return xPos >= 0 && xPos < kColumns && yPos >= 0 && yPos < int(x[0].y.size());
}

int LoupeBoxPuzzleManager::GetTileAt(int xPos, int yPos) const {
    // The second test covers a column shorter than column 0, whose length InBounds takes as the
    // board's height. Outside cells give -999 so they can't pass for a free one, which is -1.
    if (!InBounds(xPos, yPos) || size_t(yPos) >= x[xPos].y.size()) return -999;
    return x[xPos].y[yPos];
}

void LoupeBoxPuzzleManager::SetTileAt(int xPos, int yPos, int value) {
    if (!InBounds(xPos, yPos) || size_t(yPos) >= x[xPos].y.size()) return;
    x[xPos].y[yPos] = value;
}

bool LoupeBoxPuzzleManager::ClearCheck() const {
    // With no picture the loop below would compare nothing and report success.
    if (target.empty()) return false;
    // Index i runs along the rows: i = 7 is column 2, row 1. An entry beyond the board that asks
    // for a block fails, since -999 matches no block number.
    for (size_t i = 0; i < target.size(); ++i)
        if (target[i] >= 0 && GetTileAt(int(i) % kColumns, int(i) / kColumns) != target[i]) return false;
    return true;
}

eng::Routine LoupeBoxPuzzleManager::Clear() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    AudioManager::PlayIfSet(4);
    gm->ScreenArrowNone();
    // Set ahead of the waits: a block whose own view has another name refuses new presses from
    // here on.
    gm->nowPosition = jumps::kLoupeBoxOpen.view;
    co_await eng::wait(1);
    startRoutine(gm->FadeIn(0.15f));
    co_await eng::wait(0.15);
    if (loupeBoxs.size() > 0) GameManager::ActiveOff(loupeBoxs[0]);
    if (loupeBoxs.size() > 1) GameManager::ActiveOn(loupeBoxs[1]);
    gm->ScreenArrowBottom();
    gm->CameraMove(jumps::kLoupeBoxOpen.dx, jumps::kLoupeBoxOpen.dy);
    startRoutine(gm->FadeOut(0.15f));
}

// Blocks ------------------------------------------------------------------------------------

void LoupeBoxPuzzleSlidingTile::declare(eng::Fields<LoupeBoxPuzzleSlidingTile>& f) {
    f.add("nowPosition", &LoupeBoxPuzzleSlidingTile::nowPosition, eng::FieldTag::View);
    f.add("tileNumber", &LoupeBoxPuzzleSlidingTile::tileNumber);
    f.add("gridX", &LoupeBoxPuzzleSlidingTile::gridX);
    f.add("gridY", &LoupeBoxPuzzleSlidingTile::gridY);
    f.add("manager", &LoupeBoxPuzzleSlidingTile::manager);
    f.add("speed", &LoupeBoxPuzzleSlidingTile::speed);
    f.add("threshold", &LoupeBoxPuzzleSlidingTile::threshold);
    f.add("stepDistance", &LoupeBoxPuzzleSlidingTile::stepDistance);
    f.add("cam", &LoupeBoxPuzzleSlidingTile::cam);
    f.add("ifOnClear", &LoupeBoxPuzzleSlidingTile::ifOnClear);
}

LoupeBoxPuzzleManager* LoupeBoxPuzzleSlidingTile::board() const {
    return manager ? manager->get<LoupeBoxPuzzleManager>() : nullptr;
}

void LoupeBoxPuzzleSlidingTile::onPointerDown(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (gm && gm->nowPosition == nowPosition) isDragging = true;
}

void LoupeBoxPuzzleSlidingTile::onPointerUp(const eng::PointerEvent&) { isDragging = false; }

void LoupeBoxPuzzleSlidingTile::update() {
    // A release this block never heard of (it was hidden meanwhile) still ends the hold.
    if (!scene().input().pointerHeld()) isDragging = false;
    if (isDragging && !isMoving) EvaluateAndMaybeMove();
}

// The result must be in the same frame as localPosition(), because EvaluateAndMaybeMove subtracts
// the two. With no camera at all, the raw pointer serves as the world point.
eng::Vec2 LoupeBoxPuzzleSlidingTile::GetMouseLocal() const {
    eng::Camera* c = cam ? cam->get<eng::Camera>() : nullptr;
    if (!c) c = scene().mainCamera();
    eng::Object* parent = object().parent();
    float depth = parent ? parent->position().z : 0;
    eng::Vec2 pointer = scene().input().pointer();
    eng::Vec2 world = c ? c->screenToWorld(pointer, scene().screenSize(), depth).xy() : pointer;
    // Without a parent the block's own position is already in world units.
    return parent ? parent->worldToLocal(world) : world;
}

void LoupeBoxPuzzleSlidingTile::EvaluateAndMaybeMove() {
    LoupeBoxPuzzleManager* m = board();
    if (!m) return;
    eng::Vec3 here = object().localPosition();
    eng::Vec2 p = GetMouseLocal();
    float dx = p.x - here.x, dy = p.y - here.y;
    // With the defaults 180 and 360 the pointer must be half a cell away. An offset of (200, -50)
    // passes on x, counts as horizontal and gives s = 1, so the cell to the right is tried.
    if (std::fabs(dx) < threshold && std::fabs(dy) < threshold) return;
    bool horizontal = std::fabs(dx) >= std::fabs(dy);
    int s = (horizontal ? dx : dy) >= 0 ? 1 : -1;
    int nx = gridX + (horizontal ? s : 0), ny = gridY + (horizontal ? 0 : s);
    if (!m->InBounds(nx, ny) || m->GetTileAt(nx, ny) != -1) return;
    // The board changes at once, so other blocks see the cell taken before the slide.
    m->SetTileAt(gridX, gridY, -1);
    m->SetTileAt(nx, ny, tileNumber);
    gridX = nx;
    gridY = ny;
    eng::Vec3 target = here;
    (horizontal ? target.x : target.y) += float(s) * stepDistance;
    startRoutine(MoveTo(target));
}

eng::Routine LoupeBoxPuzzleSlidingTile::MoveTo(eng::Vec3 target) {
    isMoving = true;
    eng::Vec3 from = object().localPosition();
    eng::Vec3 d{target.x - from.x, target.y - from.y, target.z - from.z};
    float remain = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    eng::Vec3 dir{};
    if (remain > 1e-5f) dir = {d.x / remain, d.y / remain, d.z / remain};
    while (remain > 0) {
        // The cap keeps the last step from overshooting; 360 units at speed 900 take about 0.4
        // seconds.
        float step = std::min(remain, speed * time().deltaTime);
        eng::Vec3 l = object().localPosition();
        object().setLocalPosition({l.x + dir.x * step, l.y + dir.y * step, l.z + dir.z * step});
        remain -= step;
        co_await eng::nextFrame();
    }
    object().setLocalPosition(target);
    // Cleared before the chained push at the end, which can start a MoveTo that sets it again.
    isMoving = false;
    GameManager* gm = GameManager::instance;
    LoupeBoxPuzzleManager* m = board();
    if (m && gm && m->ClearCheck() && gm->nowPosition == nowPosition && ifOnClear && ifOnClear->activeInHierarchy()) {
        m->startRoutine(m->Clear());
        // Ends the hold so that the check below doesn't push the block out of the finished
        // picture.
        isDragging = false;
    }
    if (isDragging) EvaluateAndMaybeMove();
}

}  // namespace game
