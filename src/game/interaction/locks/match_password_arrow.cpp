/*
 * Runs combination locks whose dials turn one digit per click. A click starts Turn(), which locks
 * the dial's two arrows through turn_, slides the strip, lands it with finish() and only then
 * compares all dials with the answer. In the plain lock the arrow that completes the answer sets
 * opened_ and plays Open(), and the other arrows learn of it by searching buttons. In the zoom
 * lock the clear object takes the place of that flag, and showing it lets MatchPasswordClear_Zoom
 * play the change of view.
 */
#include "game/interaction/locks/match_password_arrow.h"

#include "engine/camera.h"
#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/interaction/shared.h"

namespace game {

using interaction::hideAll;
using interaction::showAll;

eng::Object* DialArrowSettings::strip() const {
    return at(dialNumbers, order);
}

// MatchPasswordArrow -------------------------------------------------------------

void MatchPasswordArrow::declare(eng::Fields<MatchPasswordArrow>& f) {
    DialArrowSettings::declare(f);
    f.add("nowPosition", &MatchPasswordArrow::nowPosition, eng::FieldTag::View);
    f.add("clearChangePosition", &MatchPasswordArrow::clearChangePosition, eng::FieldTag::ViewSet);
    f.add("clearArrow_1Bottom_2Middle_3Top", &MatchPasswordArrow::clearArrow_1Bottom_2Middle_3Top);
    f.add("clearCameraPosX", &MatchPasswordArrow::clearCameraPosX);
    f.add("clearCameraPosY", &MatchPasswordArrow::clearCameraPosY);
    f.add("clearBackground", &MatchPasswordArrow::clearBackground);
    f.add("clearBackgroundPosX", &MatchPasswordArrow::clearBackgroundPosX);
    f.add("clearBackgroundPosY", &MatchPasswordArrow::clearBackgroundPosY);
    f.add("clearBackgroundScaleX", &MatchPasswordArrow::clearBackgroundScaleX);
    f.add("clearBackgroundScaleY", &MatchPasswordArrow::clearBackgroundScaleY);
    f.add("clearOnObjects", &MatchPasswordArrow::clearOnObjects, eng::FieldTag::Switched);
    f.add("clearOffObjects", &MatchPasswordArrow::clearOffObjects, eng::FieldTag::Switched);
    f.add("buttons", &MatchPasswordArrow::buttons);
}

void MatchPasswordArrow::onPointerClick(const eng::PointerEvent&) {
    if (turn_.running() || lockOpened()) return;
    startRoutine(Turn());
}

// A strip left between two digits would read as -1 and could not match the answer, so a turn cut
// short is landed here.
void MatchPasswordArrow::onDisable() { turn_.finish(); }

// A turn of another dial that ends after the lock has opened must not open it again.
bool MatchPasswordArrow::lockOpened() const {
    if (opened_) return true;
    // Only the arrow that completed the answer has opened_ set, so buttons must list the lock's
    // other arrows. Null entries and objects without this component are passed over.
    for (eng::Object* b : buttons)
        if (auto* a = b ? b->get<MatchPasswordArrow>() : nullptr; a && a->opened_) return true;
    return false;
}

eng::Routine MatchPasswordArrow::Turn() {
    GameManager* gm = GameManager::instance;
    eng::Object* s = strip();
    // begin() comes before the slide because it may first move the strip to the other end. With
    // the default geometry, a turn up from position 10 at 2653 jumps to -2743 and then slides
    // 539.6 to -2203.4, which is digit 1.
    turn_.begin(*this, s, up, 0.0f, &object(), setArrow);
    if (gm && s) startRoutine(gm->Move_SmoothStep(s, 0, up ? moveY : -moveY, moveTime));
    co_await eng::wait(moveTime);
    // The slide is a routine of its own with the same moveTime; the extra frame gives it room to
    // end before finish() writes the exact height.
    co_await eng::nextFrame();
    // Landing must come before the check, since a dial shows a digit only at rest. It also unlocks
    // both arrows, which is why an opened lock turns them off again below.
    turn_.finish();
    if (lockOpened()) {  // the opened lock keeps its arrows locked
        GameManager::ColliderOff(setArrow);
        GameManager::ColliderOff(&object());
        co_return;
    }
    // The check runs only at the end of a turn: if the last ifClearOn object appears when the
    // dials already show the answer, the lock still waits for another turn.
    if (locks::allShown(ifClearOn) && locks::combinationMatches(*this, dialNumbers, answer)) {
        opened_ = true;
        startRoutine(Open());
    }
}

eng::Routine MatchPasswordArrow::Open() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    interaction::collidersOff(buttons);
    gm->ScreenArrowNone();
    co_await eng::wait(0.15);
    AudioManager::Play(4);
    co_await eng::wait(0.9);
    gm->startRoutine(gm->FadeIn(0.15f));
    // The wait equals the 0.15 s fade, so the view, camera and background change once it has run,
    // 1.2 s after the lock opened. Change both values together.
    co_await eng::wait(0.15);
    gm->nowPosition = clearChangePosition;
    if (eng::Camera* cam = scene().mainCamera())
        cam->object().setLocalPosition({clearCameraPosX, clearCameraPosY, -1000});
    if (clearBackground) {
        eng::Vec3 p = clearBackground->localPosition();
        clearBackground->setLocalPosition({clearBackgroundPosX, clearBackgroundPosY, p.z});
        clearBackground->setLocalScale({clearBackgroundScaleX, clearBackgroundScaleY, clearBackground->localScale().z});
    }
    hideAll(dialNumbers);
    locks::arrowsFromCode(clearArrow_1Bottom_2Middle_3Top);
    showAll(clearOnObjects);
    hideAll(clearOffObjects);
    gm->startRoutine(gm->FadeOut(0.15f));
}

// MatchPasswordArrow_Zoom --------------------------------------------------------

void MatchPasswordArrow_Zoom::declare(eng::Fields<MatchPasswordArrow_Zoom>& f) {
    DialArrowSettings::declare(f);
    f.add("clear", &MatchPasswordArrow_Zoom::clear, eng::FieldTag::Switched);
}

void MatchPasswordArrow_Zoom::onPointerClick(const eng::PointerEvent&) {
    if (turn_.running() || cleared()) return;
    startRoutine(Turn());
}

void MatchPasswordArrow_Zoom::onDisable() { turn_.finish(); }

eng::Routine MatchPasswordArrow_Zoom::Turn() {
    GameManager* gm = GameManager::instance;
    eng::Object* s = strip();
    turn_.begin(*this, s, up, 0.1f, &object(), setArrow);
    if (gm && s) startRoutine(gm->Move_SmoothStep(s, 0, up ? moveY : -moveY, moveTime));
    co_await eng::wait(moveTime);
    co_await eng::nextFrame();
    turn_.finish();
    // The shown clear object marks the lock as opened, so a turn that ends later stops here and
    // does not play the opening sound again.
    if (!gm || cleared()) co_return;
    if (locks::allShown(ifClearOn) && locks::combinationMatches(*this, dialNumbers, answer)) {
        gm->ScreenArrowNone();
        GameManager::ActiveOn(clear);
        AudioManager::Play(4);
    }
}

// MatchPasswordClear_Zoom --------------------------------------------------------

void MatchPasswordClear_Zoom::declare(eng::Fields<MatchPasswordClear_Zoom>& f) {
    f.add("clearChangePosition", &MatchPasswordClear_Zoom::clearChangePosition, eng::FieldTag::ViewSet);
    f.add("clearArrow_1Up_2Middle_3Down", &MatchPasswordClear_Zoom::clearArrow_1Up_2Middle_3Down);
    f.add("clearZoomBackGround", &MatchPasswordClear_Zoom::clearZoomBackGround);
    f.add("clearBackGroundX", &MatchPasswordClear_Zoom::clearBackGroundX);
    f.add("clearBackGroundY", &MatchPasswordClear_Zoom::clearBackGroundY);
    f.add("clearBackGroundScaleX", &MatchPasswordClear_Zoom::clearBackGroundScaleX);
    f.add("clearBackGroundScaleY", &MatchPasswordClear_Zoom::clearBackGroundScaleY);
    f.add("clearOnObjects", &MatchPasswordClear_Zoom::clearOnObjects, eng::FieldTag::Switched);
    f.add("clearOffObjects", &MatchPasswordClear_Zoom::clearOffObjects, eng::FieldTag::Switched);
    f.add("clearCollierOnObjects", &MatchPasswordClear_Zoom::clearCollierOnObjects);
    f.add("clearCollierOffObjects", &MatchPasswordClear_Zoom::clearCollierOffObjects);
}

void MatchPasswordClear_Zoom::start() { startRoutine(Open()); }

eng::Routine MatchPasswordClear_Zoom::Open() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->ScreenArrowNone();
    co_await eng::wait(0.7);
    gm->startRoutine(gm->FadeIn(0.15f));
    co_await eng::wait(0.15);
    gm->nowPosition = clearChangePosition;
    if (clearZoomBackGround) {
        clearZoomBackGround->setLocalPosition({clearBackGroundX, clearBackGroundY, 0});
        clearZoomBackGround->setLocalScale({clearBackGroundScaleX, clearBackGroundScaleY, 1});
    }
    locks::arrowsFromCode(clearArrow_1Up_2Middle_3Down);
    showAll(clearOnObjects);
    hideAll(clearOffObjects);
    interaction::collidersOn(clearCollierOnObjects);
    // Each off list runs after its on list, so an object named in both ends hidden, or with its
    // click area off.
    interaction::collidersOff(clearCollierOffObjects);
    gm->startRoutine(gm->FadeOut(0.15f));
}

}  // namespace game
