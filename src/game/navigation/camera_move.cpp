/*
 * Handles clicks that lead to another view, either by a relative step in view cells or by a jump
 * to fixed coordinates. Both act only while their nowPosition equals the hub's, then set the hub
 * to changePosition. The relative step does so at the click; the jump waits until the screen is
 * dark. Under a fade, the next view's pictures are prepared first, the camera and arrows change in
 * the dark, and the fade-out follows.
 */
#include "game/navigation/camera_move.h"

#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/navigation/arrow_modes.h"
#include "game/navigation/view_grid.h"

namespace game {

using eng::FieldTag;

void CameraMove::declare(eng::Fields<CameraMove>& f) {
    f.add("fade", &CameraMove::fade);
    f.add("fadeTime", &CameraMove::fadeTime);
    f.add("bgmChange", &CameraMove::bgmChange);
    f.add("bgmNumber", &CameraMove::bgmNumber, FieldTag::Music);
    f.add("nowPosition", &CameraMove::nowPosition, FieldTag::View);
    f.add("changePosition", &CameraMove::changePosition, FieldTag::ViewSet);
    f.add("moveX", &CameraMove::moveX);
    f.add("moveY", &CameraMove::moveY);
    f.add("Arrow_Bottom1_Middle2_Top3_None4", &CameraMove::Arrow_Bottom1_Middle2_Top3_None4);
    f.add("textPrint_textNumber", &CameraMove::textPrint_textNumber);
    f.add("textNumber", &CameraMove::textNumber, FieldTag::Message);
    f.add("textPrint_String", &CameraMove::textPrint_String);
    f.add("text", &CameraMove::text);
    f.add("textTime", &CameraMove::textTime);
}

void CameraMove::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || nowPosition != gm->nowPosition) return;
    if (fade) {
        startRoutine(FadeStep());
    } else {
        gm->CameraMove(float(moveX), float(moveY));
        TextStep();
    }
    // Changed at once even when a fade has just begun, so a second click on the same object fails
    // the check above as long as changePosition is another view.
    gm->nowPosition = changePosition;
    if (bgmChange && AudioManager::instance) AudioManager::instance->BGMPlay(bgmNumber);
}

eng::Routine CameraMove::FadeStep() {
    GameManager* gm = GameManager::instance;
    // Has to come before the camera moves, since the target is worked out from its present place.
    gm->PrepareCameraMove(float(moveX), float(moveY));
    co_await eng::waitFor(startRoutine(gm->FadeIn(fadeTime)));
    nav::applyArrowCode(Arrow_Bottom1_Middle2_Top3_None4, false);
    gm->CameraSort();
    gm->CameraMove(float(moveX), float(moveY));
    TextStep();
    startRoutine(gm->FadeOut(fadeTime));
}

void CameraMove::TextStep() {
    GameManager* gm = GameManager::instance;
    // The numbered message wins when both flags are set.
    if (textPrint_textNumber) gm->TextPrint(gm->message(textNumber), textTime);
    else if (textPrint_String) gm->TextPrint(text.at(gm->languageNumber), textTime);
}

void CameraMoveTargetPos::declare(eng::Fields<CameraMoveTargetPos>& f) {
    f.add("nowPosition", &CameraMoveTargetPos::nowPosition, FieldTag::View);
    f.add("changePosition", &CameraMoveTargetPos::changePosition, FieldTag::ViewSet);
    f.add("resetBackground", &CameraMoveTargetPos::resetBackground);
    f.add("targetX", &CameraMoveTargetPos::targetX);
    f.add("targetY", &CameraMoveTargetPos::targetY);
    f.add("fadeTime", &CameraMoveTargetPos::fadeTime);
    f.add("Arrow_Bottom1_Middle2_Top3_None4", &CameraMoveTargetPos::Arrow_Bottom1_Middle2_Top3_None4);
}

void CameraMoveTargetPos::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || nowPosition != gm->nowPosition) return;
    startRoutine(Jump());
}

eng::Routine CameraMoveTargetPos::Jump() {
    GameManager* gm = GameManager::instance;
    Object* cam = nav::cameraObject(scene());
    Object* bg = resetBackground;
    const eng::Vec3 camAt = cam ? cam->localPosition() : eng::Vec3{}, bgAt = bg ? bg->localPosition() : eng::Vec3{},
                    bgScale = bg ? bg->localScale() : eng::Vec3{1, 1, 1};
    // The same placement as after the wait below, so the prepared pictures match the view that
    // appears. A change to one belongs in the other too.
    auto land = [&] {
        if (bg) {
            bg->setLocalPosition({0, 0, bgAt.z});
            bg->setLocalScale({1, 1, 1});
        }
        if (cam) cam->setLocalPosition({targetX, targetY, camAt.z});
    };
    // The second function restores what the first changed, because the old view is still on screen
    // when the fade starts.
    gm->PrepareView(land, [&] {
        if (bg) bg->setLocalPosition(bgAt), bg->setLocalScale(bgScale);
        if (cam) cam->setLocalPosition(camAt);
    });
    startRoutine(gm->FadeIn(fadeTime));
    co_await eng::wait(fadeTime);
    gm->nowPosition = changePosition;
    if (resetBackground) {
        // Keeps the background's z, which the hub's ResetBackGround would set to 0.
        eng::Vec3 p = resetBackground->localPosition();
        resetBackground->setLocalPosition({0, 0, p.z});
        resetBackground->setLocalScale({1, 1, 1});
    }
    // Looked up afresh, as the scene may have changed during the wait.
    if ((cam = nav::cameraObject(scene()))) cam->setLocalPosition({targetX, targetY, cam->localPosition().z});
    nav::applyArrowCode(Arrow_Bottom1_Middle2_Top3_None4, false);
    startRoutine(gm->FadeOut(fadeTime));
}

}  // namespace game
