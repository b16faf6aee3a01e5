/*
 * Plays the elevator rides between the third and fourth floor views, lets the player skip them,
 * and handles the stairs. Each ride is one long routine that shows the skip button, hides camera
 * jumps behind fades, moves the doors and sets the hub's view and arrows on arrival. Goto4Floor
 * and Goto3Floor record which ride runs; the skip button goes by that and calls the matching skip,
 * which stops the ride and sets up its end state at once. StairTransition works on its own, with a
 * fade and a sound.
 */
#include "game/navigation/elevator.h"

#include "engine/log.h"
#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/navigation/view_grid.h"
#include "game/persistence/options_panel.h"
#include "game/navigation/fixed_jumps.h"

namespace game {

using eng::FieldTag;
using eng::wait;
using eng::waitFor;

namespace {

// Without an audio manager this is 0, so the rides still run, with their waits cut to the fixed
// delays.
double sfxLength(int n) { return AudioManager::instance ? AudioManager::instance->sfxLength(n) : 0; }

constexpr float kDoorHalfX = 167.5f;

}  // namespace

void ElevatorManager::declare(eng::Fields<ElevatorManager>& f) {
    f.add("nowPosition", &ElevatorManager::nowPosition, FieldTag::View);
    f.add("itemString", &ElevatorManager::itemString, FieldTag::Item);
    f.add("skipButton", &ElevatorManager::skipButton);
    f.add("skipFadeTime", &ElevatorManager::skipFadeTime);
    f.add("cardReaderlights", &ElevatorManager::cardReaderlights);
    f.add("sfxNumber", &ElevatorManager::sfxNumber, FieldTag::Sound);
    f.add("delayTime1", &ElevatorManager::delayTime1);
    f.add("delayTime2", &ElevatorManager::delayTime2);
    f.add("elevatorDoors", &ElevatorManager::elevatorDoors);
    f.add("elevatorDoorMoveX", &ElevatorManager::elevatorDoorMoveX);
    f.add("elevatorDoorMoveTime", &ElevatorManager::elevatorDoorMoveTime);
    f.add("delayTime3", &ElevatorManager::delayTime3);
    f.add("cageDoor", &ElevatorManager::cageDoor);
    f.add("cageDoorClosePosY", &ElevatorManager::cageDoorClosePosY);
    f.add("cageDoorOpenPosY", &ElevatorManager::cageDoorOpenPosY);
    f.add("cageElevatorDoorMoveTime", &ElevatorManager::cageElevatorDoorMoveTime);
    f.add("delayTime4", &ElevatorManager::delayTime4);
    f.add("fadeInTime1", &ElevatorManager::fadeInTime1);
    f.add("sfxPlayDelayTime", &ElevatorManager::sfxPlayDelayTime);
    f.add("delayTime5", &ElevatorManager::delayTime5);
    f.add("character", &ElevatorManager::character);
    f.add("fadeOutTime1", &ElevatorManager::fadeOutTime1);
    f.add("delayTime6", &ElevatorManager::delayTime6);
    f.add("delayTime7", &ElevatorManager::delayTime7);
    f.add("fadeInTime2", &ElevatorManager::fadeInTime2);
    f.add("delayTime8", &ElevatorManager::delayTime8);
    f.add("fadeOutTime2", &ElevatorManager::fadeOutTime2);
}

void ElevatorManager::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    // Entry 0 is lit only in the red state. The ride turns the lights green before its first wait,
    // so further clicks on the reader don't start a second ride.
    if (!shown(cardReaderlights.empty() ? nullptr : cardReaderlights[0])) return;
    if (gm->inventory.inventorySelectString != itemString) return;
    Goto4Floor();
}

void ElevatorManager::Goto4Floor() {
    // Set before the routine starts, so that the skip button, which the ride shows first, finds
    // the right direction.
    currentRoutineType = ElevatorRoutineType::GoTo4;
    playingRoutine = startRoutine(Goto4FloorCoroutine());
}

void ElevatorManager::Goto3Floor() {
    currentRoutineType = ElevatorRoutineType::GoTo3;
    playingRoutine = startRoutine(Goto3FloorCoroutine());
}

// Poses -------------------------------------------------------------------

eng::Object* ElevatorManager::door(int i) const {
    return at(elevatorDoors, i);
}

void ElevatorManager::setDoors(float leftX, float rightX, float cageY) {
    if (Object* d = door(0)) d->setLocalPosition({leftX, 0, 0});
    if (Object* d = door(1)) d->setLocalPosition({rightX, 0, 0});
    if (cageDoor) cageDoor->setLocalPosition({0, cageY, 0});
}

void ElevatorManager::SetDoorsClose() { setDoors(-kDoorHalfX, kDoorHalfX, cageDoorClosePosY); }

void ElevatorManager::SetDoorsOpen() {
    setDoors(-kDoorHalfX - elevatorDoorMoveX, kDoorHalfX + elevatorDoorMoveX, cageDoorOpenPosY);
}

void ElevatorManager::SetCardReaderLightRed() {
    // The lights alternate, red at even and green at odd indices, so this lights 0 and 2 and puts
    // out 1 and 3. Entries past the fourth are left alone.
    for (size_t i = 0; i < cardReaderlights.size() && i < 4; ++i)
        if (cardReaderlights[i]) cardReaderlights[i]->setActive(i % 2 == 0);
}

void ElevatorManager::SetCardReaderLightGreen() {
    for (size_t i = 0; i < cardReaderlights.size() && i < 4; ++i)
        if (cardReaderlights[i]) cardReaderlights[i]->setActive(i % 2 == 1);
}

// Door routines -------------------------------------------------------------

eng::Routine ElevatorManager::SlideDoors(float dx) {
    // Works by offsets, not target places, so the doors must be in the opposite pose when it
    // begins. A positive dx moves the left door left and the right one right; the closing call
    // passes it negated.
    GameManager* gm = GameManager::instance;
    AudioManager::Play(36);
    if (Object* d = door(0)) startRoutine(gm->Move_SmoothStep(d, -dx, 0, elevatorDoorMoveTime));
    if (Object* d = door(1)) startRoutine(gm->Move_SmoothStep(d, dx, 0, elevatorDoorMoveTime));
    co_await wait(elevatorDoorMoveTime);
}

eng::Routine ElevatorManager::ElevatorDoorsOpen() { return SlideDoors(elevatorDoorMoveX); }
eng::Routine ElevatorManager::ElevatorDoorsClose() { return SlideDoors(-elevatorDoorMoveX); }

eng::Routine ElevatorManager::CageDoorOpen() {
    AudioManager::Play(27);
    // Also relative: if closed is at 0 and open at 500, the door moves by 500, and CageDoorClose
    // takes the same 500 off. Without a cage door the sound still plays and the routine ends at
    // once.
    if (cageDoor)
        co_await waitFor(startRoutine(GameManager::instance->Move_SmoothStep(
            cageDoor, 0, cageDoorOpenPosY - cageDoorClosePosY, cageElevatorDoorMoveTime)));
}

eng::Routine ElevatorManager::CageDoorClose() {
    AudioManager::Play(27);
    if (cageDoor)
        co_await waitFor(startRoutine(GameManager::instance->Move_SmoothStep(
            cageDoor, 0, cageDoorClosePosY - cageDoorOpenPosY, cageElevatorDoorMoveTime)));
}

// Rides ----------------------------------------------------------------------

eng::Routine ElevatorManager::Goto4FloorCoroutine() {
    GameManager* gm = GameManager::instance;
    GameManager::ActiveOn(skipButton);
    gm->ScreenArrowNone();
    gm->useItem_Deselect();
    AudioManager::Play(sfxNumber);
    SetCardReaderLightGreen();
    co_await wait(delayTime1);
    gm->PrepareCameraMove(jumps::kReaderToCar.dx, jumps::kReaderToCar.dy);
    co_await waitFor(startRoutine(gm->FadeIn(0.15f)));
    gm->CameraMove(jumps::kReaderToCar.dx, jumps::kReaderToCar.dy);
    // Posed while the screen is dark, so the player arrives at shut doors whatever pose the last
    // ride left.
    SetDoorsClose();
    startRoutine(gm->FadeOut(0.15f));
    // The fade-out isn't awaited, so its 0.15 seconds are added to the delay.
    co_await wait(delayTime2 + 0.15);
    co_await waitFor(startRoutine(ElevatorDoorsOpen()));
    co_await wait(delayTime3);
    co_await waitFor(startRoutine(CageDoorOpen()));
    // Snaps to the exact open pose, so small errors of the slides can't build up.
    SetDoorsOpen();
    co_await wait(delayTime4);
    startRoutine(gm->FadeIn(fadeInTime1));
    co_await wait(fadeInTime1 + sfxPlayDelayTime);
    AudioManager::Play(85);
    GameManager::ActiveOn(character);
    co_await wait(sfxLength(85) + delayTime5);
    co_await waitFor(startRoutine(gm->FadeOut(fadeOutTime1)));
    co_await waitFor(startRoutine(CageDoorClose()));
    co_await wait(delayTime6);
    co_await waitFor(startRoutine(ElevatorDoorsClose()));
    SetDoorsClose();
    co_await wait(delayTime7);
    gm->PrepareCameraMove(jumps::kRideUp.dx, jumps::kRideUp.dy);
    startRoutine(gm->FadeIn(fadeInTime2));
    AudioManager::Play(77);
    co_await wait(sfxLength(77));
    gm->nowPosition = jumps::kRideUp.view;
    gm->CameraMove(jumps::kRideUp.dx, jumps::kRideUp.dy);
    gm->ScreenArrowBottom();
    GameManager::ActiveOff(character);
    SetCardReaderLightRed();
    co_await wait(delayTime8);
    // Gone before the last fade-out, since by now a skip would only repeat an arrival that has
    // been made.
    GameManager::ActiveOff(skipButton);
    co_await waitFor(startRoutine(gm->FadeOut(fadeOutTime2)));
    playingRoutine = 0;
    // Set only at the natural end of the ride; skipTo leaves it as it was.
    watchedGoTo4Full = true;
    currentRoutineType = ElevatorRoutineType::None;
}

eng::Routine ElevatorManager::Goto3FloorCoroutine() {
    GameManager* gm = GameManager::instance;
    GameManager::ActiveOn(skipButton);
    gm->PrepareCameraMove(jumps::kRideDown.dx, jumps::kRideDown.dy);
    startRoutine(gm->FadeIn(fadeInTime1));
    co_await wait(fadeInTime1 + 0.5);
    gm->ScreenArrowNone();
    gm->CameraMove(jumps::kRideDown.dx, jumps::kRideDown.dy);
    SetCardReaderLightGreen();
    SetDoorsOpen();
    AudioManager::Play(77);
    co_await wait(sfxLength(77) + 0.5);
    AudioManager::Play(85);
    co_await wait(sfxLength(85) + 1);
    co_await waitFor(startRoutine(gm->FadeOut(fadeOutTime1)));
    co_await waitFor(startRoutine(CageDoorClose()));
    co_await wait(1);
    co_await waitFor(startRoutine(ElevatorDoorsClose()));
    co_await wait(0.25);
    watchedGoTo3Full = true;
    GameManager::ActiveOff(skipButton);
    SetCardReaderLightRed();
    // The camera has been here since the dark at the start of the ride. The name follows only now,
    // so clicks tied to this view don't count while the doors close.
    gm->nowPosition = jumps::kRideDown.view;
    gm->ScreenArrowBottom();
    playingRoutine = 0;
    currentRoutineType = ElevatorRoutineType::None;
}

// Skips ----------------------------------------------------------------------

void ElevatorManager::skipTo(const jumps::Place& to) {
    GameManager* gm = GameManager::instance;
    // The fades and door moves were started through this component, so they stop with the ride and
    // can't go on moving things after the poses below.
    stopAllRoutines();
    playingRoutine = 0;
    if (AudioManager::instance) AudioManager::instance->StopAllSFX();
    // A skip may come while the screen is partly or wholly clear. Making the overlay opaque hides
    // the jump and lets the fade-out start from full cover.
    if (gm->fade) {
        gm->fade->setActive(true);
        gm->fade->setClickEnabled(true);
        if (gm->fade->sprite()) gm->fade->sprite()->setColor({1, 1, 1, 1});
    }
    SetDoorsClose();
    SetCardReaderLightRed();
    gm->nowPosition = to.view;
    // Compares addresses, not contents, so passing a copy of kSkipToCctv would leave the character
    // showing.
    if (&to == &jumps::kSkipToCctv) GameManager::ActiveOff(character);
    gm->ScreenArrowBottom();
    // An absolute place in cells, because the camera may be at either end of the ride when the
    // skip comes, and one relative step couldn't suit both.
    if (Object* cam = nav::cameraObject(scene())) cam->setLocalPosition({float(to.column) * nav::kCellWidth, float(to.row) * nav::kCellHeight, cam->localPosition().z});
    currentRoutineType = ElevatorRoutineType::None;
    // A fade-out the ride started must not put the overlay away early.
    gm->cancelInvoke("FadeOutActiveOffFade");
    startRoutine(gm->FadeOut(skipFadeTime));
}

void ElevatorManager::SkipGoto4Floor() { skipTo(jumps::kSkipToCctv); }
void ElevatorManager::SkipGoto3Floor() { skipTo(jumps::kSkipToElevator); }

// Skip button ----------------------------------------------------------------

void ElevatorSkipButton::declare(eng::Fields<ElevatorSkipButton>& f) {
    f.add("manager", &ElevatorSkipButton::manager);
    f.add("shadow", &ElevatorSkipButton::shadow);
    f.add("text1", &ElevatorSkipButton::text1);
    f.add("text2", &ElevatorSkipButton::text2);
    f.add("touchText1", &ElevatorSkipButton::touchText1);
}

// A button hidden while it was blocked comes back clickable.
void ElevatorSkipButton::onEnable() { object().setClickEnabled(true); }

// Takes two clicks: the first arms the button by showing the shadow, and a click while the shadow
// is up skips.
void ElevatorSkipButton::onPointerClick(const eng::PointerEvent&) {
    if (shown(shadow)) Skip();
    else startRoutine(Arm());
}

eng::Routine ElevatorSkipButton::Arm() {
    GameManager* gm = GameManager::instance;
    // Off for a quarter of a second, so a quick double click can't arm and skip in one go.
    object().setClickEnabled(false);
    GameManager::ActiveOn(shadow);
    if (gm) {
        const bool touch = !touchText1.perLanguage.empty() && !isDesktop(gm->steamManager);
        gm->TextPrint((touch ? touchText1 : text1).at(gm->languageNumber), 3);
    }
    co_await wait(0.25);
    object().setClickEnabled(true);
}

void ElevatorSkipButton::Skip() {
    GameManager* gm = GameManager::instance;
    if (gm) gm->TextPrint(text2.at(gm->languageNumber), 3);
    ElevatorManager* em = manager ? manager->get<ElevatorManager>() : nullptr;
    if (!em) eng::log::warn("the elevator skip button has no manager");
    else if (em->IsGoingTo3()) em->SkipGoto3Floor();
    else if (em->IsGoingTo4()) em->SkipGoto4Floor();
    AudioManager::Play(17);  // after the skip has silenced the ride, so the button is heard
    // Leaves the button unarmed for the next ride. It also has to hide itself, as the ride that
    // would have done so was stopped.
    GameManager::ActiveOff(shadow);
    GameManager::ActiveOff(&object());
}

// Stairs ---------------------------------------------------------------------

void StairTransition::declare(eng::Fields<StairTransition>& f) {
    f.add("fadeInTime", &StairTransition::fadeInTime);
    f.add("fadeOutTime", &StairTransition::fadeOutTime);
    f.add("moveX", &StairTransition::moveX);
    f.add("moveY", &StairTransition::moveY);
    f.add("sfxDelayTime1", &StairTransition::sfxDelayTime1);
    f.add("sfxNumber", &StairTransition::sfxNumber, FieldTag::Sound);
    f.add("sfxDelayTime2", &StairTransition::sfxDelayTime2);
}

void StairTransition::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    // An empty name is a main view, so the stairs don't react from inside a close-up. Walk leaves
    // the name empty, as it ends in a main view too.
    if (gm && gm->nowPosition.empty()) startRoutine(Walk());
}

eng::Routine StairTransition::Walk() {
    GameManager* gm = GameManager::instance;
    gm->PrepareCameraMove(float(moveX), float(moveY));
    startRoutine(gm->FadeIn(fadeInTime));
    co_await wait(fadeInTime);
    gm->CameraSort();
    gm->CameraMove(float(moveX), float(moveY));
    co_await wait(sfxDelayTime1);
    AudioManager::Play(sfxNumber);
    // Waits out the whole sound in the dark: a 2-second sound with both delays at 0.5 makes 3
    // seconds of black after the camera has moved.
    co_await wait(sfxLength(sfxNumber) + sfxDelayTime2);
    startRoutine(gm->FadeOut(fadeOutTime));
}

}  // namespace game
