#include "game/core/audio_manager.h"
#include "game/exhibits/firstfloor/fly_pigeon.h"

#include "engine/scene.h"
#include "game/core/game_manager.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"

namespace game {

namespace {
constexpr int kFlyAcrossSound = 42;
constexpr double kAfterLanding = 0.5;
}  // namespace

void FlyPigeon::awake() { watchVisibility(); }

void FlyPigeon::start() { mainCam_ = scene().mainCamera(); }

// Drawn by some camera: wait until the main camera itself shows it.
void FlyPigeon::onBecameVisible() {
    if (mainVisible_ || waitRoutine_ != 0) return;
    eng::RoutineId id = startRoutine(WaitUntilMainCameraSees());
    if (scene().routines().alive(id)) waitRoutine_ = id;  // it may have ended in its first step
}

void FlyPigeon::onBecameInvisible() {
    if (waitRoutine_ == 0) return;
    stopRoutine(waitRoutine_);
    waitRoutine_ = 0;
}

bool FlyPigeon::mainCameraSees() {
    if (!mainCam_) mainCam_ = scene().mainCamera();  // woken before the scene named its camera
    return mainCam_ && mainCam_->sees(object());
}

eng::Routine FlyPigeon::WaitUntilMainCameraSees() {
    while (!mainCameraSees()) co_await eng::nextFrame();
    if (!mainVisible_) {
        mainVisible_ = true;
        startRoutine(PigeonFly());
    }
    waitRoutine_ = 0;
}

eng::Routine FlyPigeon::PigeonFly() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->nowPosition = kFlyingView;
    AudioManager::Play(kFlyAcrossSound);
    gm->ScreenArrowNone();
    eng::Vec2 at = object().localPosition().xy();
    startRoutine(gm->Move(&object(), targetPos.x - at.x, targetPos.y - at.y, flyTime));
    co_await eng::wait(flyTime + kAfterLanding);
    gm->nowPosition.clear();
    gm->ScreenArrowMiddle();
    landed();
    GameManager::ActiveOff(&object());
}

void FlyPigeon1::declare(eng::Fields<FlyPigeon1>& f) {
    declareFlight(f);
    f.add("nextPigeon", &FlyPigeon1::nextPigeon, eng::FieldTag::Switched);
}

void FlyPigeon1::landed() { GameManager::ActiveOn(nextPigeon); }

void FlyPigeon2::declare(eng::Fields<FlyPigeon2>& f) {
    declareFlight(f);
    f.add("pigeonZoom", &FlyPigeon2::pigeonZoom, eng::FieldTag::Switched);
    f.add("pigeonCorpse", &FlyPigeon2::pigeonCorpse, eng::FieldTag::Switched);
    f.add("pigeonFeather", &FlyPigeon2::pigeonFeather, eng::FieldTag::Switched);
    f.add("cigaretteButt", &FlyPigeon2::cigaretteButt, eng::FieldTag::Switched);
}

void FlyPigeon2::landed() {
    GameManager::ActiveOn(pigeonZoom);
    GameManager::ActiveOn(pigeonCorpse);
    GameManager::ActiveOn(pigeonFeather);
    GameManager::ActiveOn(cigaretteButt);
}

}  // namespace game
