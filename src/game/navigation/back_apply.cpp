/*
 * Carries out one row of the Back table against the object and backdrop lists it is given. prepare
 * runs first and hands the hub the coming view without changing the current view's name; apply
 * then makes the real change to the name, camera, colliders, effects and arrows. Both take their
 * camera step from the same row, and both look entries up through RowContext, which labels each
 * lookup with the row's starting view.
 */
#include "engine/object.h"
#include "game/core/game_manager.h"
#include "game/navigation/back_table.h"
#include "game/navigation/view_grid.h"

namespace game::back {

namespace {

const std::vector<eng::Object*> kNoObjects;

struct RowContext {
    const Row& row;
    const Lists& lists;

    eng::Object* object(Item i) const {
        const auto* l = lists.floors[int(i.list)];
        // A list that was not supplied is treated as empty, so the lookup still goes through
        // nav::entry with its label.
        return nav::entry(l ? *l : kNoObjects, i.index, where(listName(i.list)));
    }
    eng::Object* backdrop(Backdrop b, int i) const {
        const auto* l = lists.backdrops[int(b)];
        return nav::entry(l ? *l : kNoObjects, i, where(backdropName(b)));
    }
    std::string where(const char* list) const { return std::string("Back from \"") + row.from + "\": " + list; }
};

void moveCamera(GameManager& gm, const RowContext& ctx) {
    const Camera& c = ctx.row.camera;
    if (c.kind == Camera::Move) {
        gm.CameraMove(c.x, c.y);
        return;
    }
    eng::Object* bg = ctx.backdrop(c.backdrop, c.index);
    if (!bg) return;
    if (c.kind == Camera::Reset) {
        GameManager::ResetBackGround(bg);
        return;
    }
    // With keepZ the backdrop stays at its present depth and the row's z is ignored.
    bg->setLocalPosition({c.x, c.y, c.keepZ ? bg->localPosition().z : c.z});
    bg->setLocalScale({c.scale, c.scale, 1});
}

void runEffect(GameManager& gm, const RowContext& ctx, const Effect& e) {
    switch (e.kind) {
        case Effect::Show: GameManager::ActiveOn(ctx.object(e.a)); break;
        case Effect::Hide: GameManager::ActiveOff(ctx.object(e.a)); break;
        case Effect::ColliderOff: GameManager::ColliderOff(ctx.object(e.a)); break;
        case Effect::SwapIfShown: {
            eng::Object* a = ctx.object(e.a);
            if (!shown(a)) break;
            GameManager::ActiveOn(ctx.object(e.b));
            GameManager::ActiveOff(a);
            break;
        }
        case Effect::ClearMessage: gm.TextPrint("", 0); break;
    }
}

}  // namespace

void prepare(const Row& row, const Lists& lists) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    RowContext ctx{row, lists};
    const Camera& c = row.camera;
    if (c.kind == Camera::Move) {
        gm->PrepareCameraMove(c.x, c.y);
        return;
    }
    eng::Object* bg = ctx.backdrop(c.backdrop, c.index);
    if (!bg) return;
    // Copied before moveCamera runs, so the second lambda can put the backdrop back exactly as it
    // was. Both lambdas refer to locals and are valid only until prepare returns.
    const eng::Vec3 pos = bg->localPosition(), scale = bg->localScale();
    gm->PrepareView([&] { moveCamera(*gm, ctx); }, [&] { bg->setLocalPosition(pos), bg->setLocalScale(scale); });
}

void apply(const Row& row, const Lists& lists) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    RowContext ctx{row, lists};
    gm->nowPosition = row.to;
    moveCamera(*gm, ctx);
    // Colliders go on before the effects, so a ColliderOff effect for the same object has the last
    // word.
    for (Item i : row.collidersOn) GameManager::ColliderOn(ctx.object(i));
    for (const Effect& e : row.effects) runEffect(*gm, ctx, e);
    // An empty view name gets the left and right arrows; a named view gets the Back arrow.
    if (gm->nowPosition.empty()) gm->ScreenArrowMiddle();
    else gm->ScreenArrowBottom();
}

}  // namespace game::back
