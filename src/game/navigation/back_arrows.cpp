/*
 * Drives the Back arrow and the top arrow from clicks and keys. Back picks a short or long fade by
 * the current view, prepares the matching table row, waits for the fade in, applies the row and
 * fades out again. The fade length also chooses the table, so both steps find the same row as long
 * as the hub's nowPosition stays unchanged in between. The top arrow shares the fade choice and
 * the guard but changes no view.
 */
#include "game/navigation/back_arrows.h"

#include <algorithm>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/navigation/arrow_modes.h"
#include "game/navigation/back_table.h"
#include "game/navigation/elevator.h"
#include "game/navigation/escape_key.h"
#include "game/navigation/view_grid.h"

namespace game {

namespace {
constexpr float kShortFade = 0.15f;
constexpr float kLongFade = 1.0f;
const char* const kCctvRoom = "CCTV Room";
}  // namespace

// Returns one of the two constants unaltered, which is why BottomFade can compare its time with
// kShortFade exactly. A view in longFadePlace gets 1 second, any other 0.15.
float backFadeTime(const std::vector<std::string>& longFadePlace, const std::string& view) {
    return std::count(longFadePlace.begin(), longFadePlace.end(), view) > 0 ? kLongFade : kShortFade;
}

void ScreenArrow_Bottom::declare(eng::Fields<ScreenArrow_Bottom>& f) {
    f.add("longFadePlace", &ScreenArrow_Bottom::longFadePlace, eng::FieldTag::View);
    f.add("storageRoomObjects", &ScreenArrow_Bottom::storageRoomObjects);
    f.add("exhibition1stFloorObjects", &ScreenArrow_Bottom::exhibition1stFloorObjects);
    f.add("exhibition2ndFloorObjects", &ScreenArrow_Bottom::exhibition2ndFloorObjects);
    f.add("exhibition3rdFloorObjects", &ScreenArrow_Bottom::exhibition3rdFloorObjects);
    f.add("exhibition4rdFloorObjects", &ScreenArrow_Bottom::exhibition4rdFloorObjects);
    f.add("elevatorManager", &ScreenArrow_Bottom::elevatorManager);
    f.add("screenshotAlbumPanel", &ScreenArrow_Bottom::screenshotAlbumPanel);
}

void ScreenArrow_Bottom::update() {
    const eng::Input& in = scene().input();
    // Escape first closes whatever is open on top (EscapeKey).
    bool escape = in.keyPressed(eng::key::Escape) && !EscapeKey::takesEscape();
    bool pressed = escape || in.keyPressed(eng::key::Down) || in.keyPressed(eng::key::S);
    // The keys are ignored while the album panel is shown; the click handler makes no such test.
    if (pressed && !shown(screenshotAlbumPanel) && nav::arrowMayAct(object())) Back();
}

void ScreenArrow_Bottom::onPointerClick(const eng::PointerEvent&) {
    if (nav::arrowMayAct(object())) Back();
}

void ScreenArrow_Bottom::Back() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    // This room is left through the elevator manager, so neither the fade nor the Back tables here
    // are used for it.
    if (gm->nowPosition == kCctvRoom) {
        ElevatorManager* em = elevatorManager ? elevatorManager->get<ElevatorManager>() : nullptr;
        if (em) em->Goto3Floor();
        else eng::log::warn("Back from \"CCTV Room\": the Back arrow has no elevatorManager");
        return;
    }
    Work();
}

void ScreenArrow_Bottom::Work() {
    startRoutine(BottomFade(backFadeTime(longFadePlace, GameManager::instance->nowPosition)));
}

eng::Routine ScreenArrow_Bottom::BottomFade(float t) {
    GameManager* gm = GameManager::instance;
    // Prepared before the fade starts, while nowPosition still names the view being left. A view
    // without a row is still faded but changes nothing.
    if (const back::Row* row = tableRow(t != kShortFade)) back::prepare(*row, lists());
    // Waits for the fade routine itself to end, so the view is switched only after the fade in is
    // complete.
    co_await eng::waitFor(startRoutine(gm->FadeIn(t)));
    if (t != kShortFade) Work_1();
    else Work_015();
    startRoutine(gm->FadeOut(t));
}

void ScreenArrow_Bottom::Work_1() { runTable(true); }
void ScreenArrow_Bottom::Work_015() { runTable(false); }

// Looks up by the current view, so it must be called before back::apply overwrites nowPosition.
const back::Row* ScreenArrow_Bottom::tableRow(bool longFade) const {
    return back::findRow(longFade ? back::longFadeRows() : back::shortFadeRows(), GameManager::instance->nowPosition);
}

// The positions are a contract with the table: RowContext indexes these arrays with the row's list
// and backdrop numbers. The entries point at the live lists, not at copies.
back::Lists ScreenArrow_Bottom::lists() {
    GameManager* gm = GameManager::instance;
    back::Lists lists;
    lists.floors[0] = &storageRoomObjects;
    lists.floors[1] = &exhibition1stFloorObjects;
    lists.floors[2] = &exhibition2ndFloorObjects;
    lists.floors[3] = &exhibition3rdFloorObjects;
    lists.floors[4] = &exhibition4rdFloorObjects;
    lists.backdrops[0] = &gm->backGround_StorageRoom;
    lists.backdrops[1] = &gm->backGround_1stFloor;
    lists.backdrops[2] = &gm->backGround_2ndFloor;
    lists.backdrops[3] = &gm->backGround_3rdFloor;
    lists.backdrops[4] = &gm->backGround_4rdFloor;
    return lists;
}

void ScreenArrow_Bottom::runTable(bool longFade) {
    const back::Row* row = tableRow(longFade);
    if (!row) return;
    back::apply(*row, lists());
    // Tested after the row is applied, so an effect that shows or hides entry 12 decides whether
    // the flight starts.
    if (row->pigeonCheck && shown(nav::entry(storageRoomObjects, 12, "storageRoomObjects")))
        startRoutine(FlyPigeon1());
}

// Plays the flight under a temporary view name with no arrows offered, then swaps entry 12 for
// entry 13 and returns to the unnamed view with the left and right arrows. It indexes entry 12
// directly, so it may only be started after the check in runTable.
eng::Routine ScreenArrow_Bottom::FlyPigeon1() {
    GameManager* gm = GameManager::instance;
    eng::ObjRef pigeon(storageRoomObjects[12]);
    AudioManager::Play(42);
    gm->nowPosition = "FlyPigeon1";
    gm->ScreenArrowNone();
    eng::Vec3 p = pigeon.get()->localPosition();
    // Move takes offsets: from x -50 the pigeon is given -2000 to end at -2050. The wait below
    // must match the 1.25 seconds, or the pigeon is hidden too early or too late.
    startRoutine(gm->Move(pigeon.get(), -2050 - p.x, 690 - p.y, 1.25f));
    co_await eng::wait(1.25);
    GameManager::ActiveOff(pigeon.get());
    GameManager::ActiveOn(nav::entry(storageRoomObjects, 13, "storageRoomObjects"));
    gm->nowPosition.clear();
    gm->ScreenArrowMiddle();
}

void ScreenArrow_Top::declare(eng::Fields<ScreenArrow_Top>& f) { f.add("longFadePlace", &ScreenArrow_Top::longFadePlace, eng::FieldTag::View); }

void ScreenArrow_Top::update() {
    const eng::Input& in = scene().input();
    bool escape = in.keyPressed(eng::key::Escape) && !EscapeKey::takesEscape();
    // Escape is shared with the Back arrow, and arrowMayAct lets only an opaque arrow answer it.
    if ((escape || in.keyPressed(eng::key::Up)) && nav::arrowMayAct(object())) Work();
}

void ScreenArrow_Top::onPointerClick(const eng::PointerEvent&) {
    if (nav::arrowMayAct(object())) Work();
}

void ScreenArrow_Top::Work() {
    GameManager* gm = GameManager::instance;
    if (gm) startRoutine(TopFade(backFadeTime(longFadePlace, gm->nowPosition)));
}

eng::Routine ScreenArrow_Top::TopFade(float t) {
    // The top arrow's tables hold no views: it only plays the fade.
    GameManager* gm = GameManager::instance;
    // Waits for the fade's length instead of for the routine, as nothing is changed between the
    // two fades.
    startRoutine(gm->FadeIn(t));
    co_await eng::wait(t);
    startRoutine(gm->FadeOut(t));
}

}  // namespace game
