#include "game/exhibits/secondfloor/flower_and_butterfly.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/interaction/shared.h"

namespace game {

using eng::Object;

void FlowerAndButterfly::declare(eng::Fields<FlowerAndButterfly>& f) {
    using F = FlowerAndButterfly;
    f.add("nowPosition", &F::nowPosition, eng::FieldTag::View);
    f.add("itemString", &F::itemString, eng::FieldTag::Item);
    f.add("screenshotIcons", &F::screenshotIcons);
    f.add("butterflys", &F::butterflys, eng::FieldTag::Switched);
    f.add("butterflyTargetPos", &F::butterflyTargetPos);
    f.add("flyTime", &F::flyTime);
    f.add("delayTime1", &F::delayTime1);
    f.add("delyaTime2", &F::delyaTime2);
    f.add("mirrorShard", &F::mirrorShard, eng::FieldTag::Switched);
    f.add("mirrorShardDropTime1", &F::mirrorShardDropTime1);
    f.add("mirrorShardDropTime2", &F::mirrorShardDropTime2);
    f.add("sfxNumber", &F::sfxNumber, eng::FieldTag::Sound);
    f.add("hitSfx", &F::hitSfx, eng::FieldTag::Clip);
    f.add("textNumber", &F::textNumber, eng::FieldTag::Message);
}

void FlowerAndButterfly::awake() {
    if (!hitSfx.empty()) hitClip_ = eng::Audio::global().clip(hitSfx, false);
    if (Object* fly = at(butterflys, 2)) flyStart_ = fly->localPosition();
    if (mirrorShard) shardRestY_ = mirrorShard->localPosition().y;
}

void FlowerAndButterfly::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || running_) return;
    // The butterfly still on its pin means a flight that was cut off: it
    // takes off again at a click, so the shard is never lost.
    if (shown(at(butterflys, 0))) {
        startRoutine(Sequence(false));
        return;
    }
    const std::string& held = gm->inventory.inventorySelectString;
    if (!held.empty() && held == itemString) startRoutine(Sequence(true));
    else if (!held.empty()) gm->Refuse();
    else if (textNumber > 0) gm->TextPrint(gm->message(textNumber), 3);
}

eng::Routine FlowerAndButterfly::Sequence(bool itemIn) {
    GameManager* gm = GameManager::instance;
    running_ = true;
    // 1. The butterfly on the pin; no photos, no arrows.
    GameManager::ColliderOff(&object());
    gm->ScreenArrowNone();
    if (itemIn) {
        gm->useItem();
        GameManager::ActiveOn(at(butterflys, 0));
        AudioManager::Play(5);
    }
    interaction::collidersOff(screenshotIcons);
    co_await eng::wait(delayTime1);
    // 2-3. It flies off as the lily opens.
    Object* fly = at(butterflys, 2);
    GameManager::ActiveOn(fly);
    GameManager::ActiveOff(at(butterflys, 1));
    if (fly) {
        eng::Vec3 p = fly->localPosition();
        startRoutine(gm->Move_SmoothStep(fly, butterflyTargetPos.x - p.x, butterflyTargetPos.y - p.y, flyTime));
    }
    co_await eng::wait(flyTime);
    GameManager::ActiveOff(fly);
    if (fly) fly->setLocalPosition(flyStart_);
    co_await eng::wait(delyaTime2);
    // 4. The strike.
    if (hitClip_ && AudioManager::instance) AudioManager::instance->SFXPlay(hitClip_);
    co_await eng::waitFor(startRoutine(gm->WhiteFadeIn(0.15f)));
    // 5. Behind the flash the shard appears where the butterfly sat, and falls.
    Object* rest = at(butterflys, 0);
    if (mirrorShard) {
        eng::Vec3 p = rest ? rest->localPosition() : mirrorShard->localPosition();
        mirrorShard->setLocalPosition({p.x, p.y, 0});
        GameManager::ColliderOff(mirrorShard);
        GameManager::ActiveOn(mirrorShard);
        shardDropping_ = true;
    }
    GameManager::ActiveOff(rest);
    startRoutine(gm->WhiteFadeOut(0.15f));
    if (mirrorShard) {
        float fall = shardRestY_ - mirrorShard->localPosition().y;
        startRoutine(gm->Move_SpeedUp(mirrorShard, 0, fall, mirrorShardDropTime1));
    }
    co_await eng::wait(mirrorShardDropTime1);
    // 6-7. One small bounce.
    AudioManager::PlayIfSet(sfxNumber);
    if (mirrorShard) startRoutine(gm->Move(mirrorShard, 0, 5, mirrorShardDropTime2 * 0.5f));
    co_await eng::wait(mirrorShardDropTime2 * 0.5f);
    if (mirrorShard) startRoutine(gm->Move(mirrorShard, 0, -5, mirrorShardDropTime2 * 0.5f));
    co_await eng::wait(mirrorShardDropTime2 * 0.5f);
    // 8. Everything back.
    Settle();
}

void FlowerAndButterfly::Settle() {
    GameManager* gm = GameManager::instance;
    running_ = false;
    Object* fly = at(butterflys, 2);
    GameManager::ActiveOff(fly);
    if (fly) fly->setLocalPosition(flyStart_);
    if (mirrorShard && shardDropping_) {
        eng::Vec3 p = mirrorShard->localPosition();
        mirrorShard->setLocalPosition({p.x, shardRestY_, p.z});
        GameManager::ColliderOn(mirrorShard);
        shardDropping_ = false;
    }
    if (gm && gm->whiteFade && gm->whiteFade->activeSelf()) gm->WhiteFadeOutActiveOffFade();
    GameManager::ColliderOn(&object());
    interaction::collidersOn(screenshotIcons);
    if (gm) gm->ScreenArrowBottom();
}

// Cut off (its cell switched off under it): the timed steps are gone, so
// nothing may stay half shown. The butterfly, if still on its pin, flies at
// the next click; a shard already falling lies at rest, ready to take.
void FlowerAndButterfly::onDisable() {
    if (!running_) return;
    stopAllRoutines();
    Settle();
}

}  // namespace game
