/*
 * Lets tubes be struck as notes and compares them with two melodies, one after the other. A tube
 * plays its sound, sends up a fading copy of its note and reports its number to the manager's
 * Strike, which picks the melody from the objects now shown. The first melody swaps the pendulums,
 * which opens the way to the second; the second changes to the drawer view and slides a door
 * aside. Both share ClearStart, which moves to another view so that strikes stop while a melody's
 * ending plays.
 */
#include "game/exhibits/storage/grandfather_clock.h"

#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

namespace {

void push(std::vector<int>& window, int n) {
    if (window.empty()) return;
    window.erase(window.begin());
    window.push_back(n);
}

bool matches(const std::vector<int>& window, const std::vector<int>& answer) {
    // A window shorter than the melody never fits, and the test keeps the loop from reading past
    // its end.
    if (window.size() < answer.size()) return false;
    for (size_t i = 0; i < answer.size(); ++i)
        if (window[i] != answer[i]) return false;
    return true;
}
}  // namespace

// Manager ------------------------------------------------------------------------

void GrandFatherClockChimeTubeManager::declare(eng::Fields<GrandFatherClockChimeTubeManager>& f) {
    f.add("answer1", &GrandFatherClockChimeTubeManager::answer1);
    f.add("answer2", &GrandFatherClockChimeTubeManager::answer2);
    f.add("noteMoveY", &GrandFatherClockChimeTubeManager::noteMoveY);
    f.add("noteTime", &GrandFatherClockChimeTubeManager::noteTime);
    f.add("pendulums", &GrandFatherClockChimeTubeManager::pendulums, eng::FieldTag::Switched);
    f.add("doors", &GrandFatherClockChimeTubeManager::doors, eng::FieldTag::Switched);
    f.add("zooms", &GrandFatherClockChimeTubeManager::zooms);
    f.add("cheese", &GrandFatherClockChimeTubeManager::cheese);
    f.add("brokenWashbasinMirror", &GrandFatherClockChimeTubeManager::brokenWashbasinMirror);
    f.add("doorMoveTime", &GrandFatherClockChimeTubeManager::doorMoveTime);
}

void GrandFatherClockChimeTubeManager::awake() {
    // The windows hold as many notes as the melodies and start as silence (zeros).
    inputAnswer1.assign(answer1.size(), 0);
    // For a three-note melody, strikes on 5, 2 and 7 turn 0 0 0 into 0 0 5, 0 5 2 and 5 2 7. A
    // wrong note needs no reset, as later ones push it out.
    inputAnswer2.assign(answer2.size(), 0);
}

void GrandFatherClockChimeTubeManager::InputAnswer1(int n) { push(inputAnswer1, n); }
void GrandFatherClockChimeTubeManager::InputAnswer2(int n) { push(inputAnswer2, n); }

bool GrandFatherClockChimeTubeManager::ClearCheck1() const {
    return shown(at(pendulums, 0)) && matches(inputAnswer1, answer1);
}

bool GrandFatherClockChimeTubeManager::ClearCheck2() const {
    return shown(at(doors, 0)) && matches(inputAnswer2, answer2);
}

// The first pendulum shown means the first melody. The second needs the other pendulum, the closed
// door and brokenWashbasinMirror all shown; until then strikes sound but are not recorded, so
// notes played early do not count towards it.
void GrandFatherClockChimeTubeManager::Strike(int tube) {
    if (shown(at(pendulums, 0))) {
        InputAnswer1(tube);
        if (ClearCheck1()) startRoutine(Clear1());
    } else if (shown(at(pendulums, 1)) && shown(at(doors, 0)) && shown(brokenWashbasinMirror)) {
        InputAnswer2(tube);
        if (ClearCheck2()) startRoutine(Clear2());
    }
}

// Both melodies begin alike: a view no click answers to, the flash, the
// hammer put down, and a pause.
eng::Routine GrandFatherClockChimeTubeManager::ClearStart() {
    GameManager* gm = GameManager::instance;
    // The pendulums and doors that Strike tests change only after the pause, so it is the changed
    // view that keeps more strikes from starting the ending again. Both callers have checked the
    // manager before they start this.
    gm->nowPosition = "Grandfather Clock Center Clear";
    gm->ScreenArrowNone();
    gm->ClearEffect();
    gm->useItem_Deselect();
    co_await eng::wait(2.5);
}

eng::Routine GrandFatherClockChimeTubeManager::Clear1() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    co_await eng::waitFor(startRoutine(ClearStart()));
    // The tubes' view returns in the same step as the pendulum swap, with no wait between, so the
    // next strike already counts for the second melody's stage.
    gm->nowPosition = "Grandfather Clock Center";
    AudioManager::Play(24);
    GameManager::ActiveOn(at(pendulums, 1));
    GameManager::ActiveOff(at(pendulums, 0));
    gm->ScreenArrowBottom();
}

eng::Routine GrandFatherClockChimeTubeManager::Clear2() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    co_await eng::waitFor(startRoutine(ClearStart()));
    // Waited for to the end, so the jump to the drawer and its enlarged background stays behind
    // the fade.
    co_await eng::waitFor(startRoutine(gm->FadeIn(0.15f)));
    gm->nowPosition = "Grandfather Clock Drawer";
    if (eng::Object* bg = at(gm->backGround_StorageRoom, 2)) {
        bg->setLocalPosition({-1680, 2400, 0});
        bg->setLocalScale({4, 4, 1});
    }
    GameManager::ActiveOff(at(doors, 0));
    GameManager::ActiveOn(at(doors, 1));
    // The cheese takes no clicks until the door has slid away; it is switched on again below, half
    // a second after the move's time is up.
    GameManager::ColliderOff(cheese);
    GameManager::ColliderOn(at(zooms, 0));
    GameManager::ColliderOff(at(zooms, 1));
    startRoutine(gm->FadeOut(0.15f));
    // The 0.15 s of the fade and one second more before the door starts to slide.
    co_await eng::wait(1.15);
    AudioManager::Play(93);
    startRoutine(gm->Move_SmoothStep(at(doors, 1), -319, 0, doorMoveTime));
    co_await eng::wait(doorMoveTime + 0.5);
    GameManager::ColliderOn(cheese);
    // The door has been moved 319 to the left by now and is no longer needed. doors[0] is off as
    // well, so Strike records nothing further.
    GameManager::ActiveOff(at(doors, 1));
    gm->ScreenArrowBottom();
}

// Tube ---------------------------------------------------------------------------

void GrandFatherClockChimeTube::declare(eng::Fields<GrandFatherClockChimeTube>& f) {
    f.add("chimeTubeManager", &GrandFatherClockChimeTube::chimeTubeManager);
    f.add("nowPosition", &GrandFatherClockChimeTube::nowPosition, eng::FieldTag::View);
    f.add("itemString", &GrandFatherClockChimeTube::itemString, eng::FieldTag::Item);
    f.add("ChimeTubeNumber", &GrandFatherClockChimeTube::ChimeTubeNumber);
    f.add("sfxNumber", &GrandFatherClockChimeTube::sfxNumber, eng::FieldTag::Sound);
    f.add("note", &GrandFatherClockChimeTube::note);
}

void GrandFatherClockChimeTube::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    if (gm->inventory.inventorySelectString != itemString) {
        gm->TextPrint(gm->message(8), 3);
        return;
    }
    AudioManager::Play(sfxNumber);
    // The manager is optional: without it the tube still sounds, but the note gets no rise and no
    // time, and no melody is checked.
    auto* m = chimeTubeManager ? chimeTubeManager->get<GrandFatherClockChimeTubeManager>() : nullptr;
    if (note) startRoutine(MakeNote(note, &object(), m ? m->noteMoveY : 0, m ? m->noteTime : 0));
    if (m) m->Strike(ChimeTubeNumber);
}

eng::Routine GrandFatherClockChimeTube::MakeNote(eng::Object* templ, eng::Object* parent, float rise, float time) {
    GameManager* gm = GameManager::instance;
    // Each strike works on its own copy, so quick strikes can have several notes in the air and
    // the template keeps its pose. The copy is switched on by hand, which lets the template itself
    // stay hidden.
    eng::Object& copy = scene().copy(*templ, parent);
    copy.setLocalPosition(templ->localPosition());
    copy.setLocalEuler(templ->localEuler());
    eng::Vec3 s = templ->localScale();
    copy.setLocalScale(s);
    copy.setActive(true);
    // Held across the wait in place of the bare pointer, because the copy may be gone by then; the
    // test before destroy covers that case.
    eng::ObjRef ref(&copy);
    startRoutine(gm->Move(&copy, 0, rise, time));
    startRoutine(gm->ObjectFadeOut_SmoothStep(&copy, time));
    // Subtracting the full scale shrinks the note to nothing: 1.2 - 1.2 = 0, over the same time as
    // the rise and the fade.
    startRoutine(gm->ScaleChange(&copy, -s.x, -s.y, time));
    co_await eng::wait(time);
    if (eng::Object* o = ref.get()) scene().destroy(o);
}

}  // namespace game
