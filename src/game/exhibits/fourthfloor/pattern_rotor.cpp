/*
 * Keeps the lock's positions as numbers that change at once, while the spokes' pictures turn after
 * them. A press or a give-up updates state, starts or extends the turns and compares state with
 * the goal. When they agree, the lock is swapped for its opened look straight away, but a watch
 * routine holds the opening back until the last turn has ended. The opening then runs once, as a
 * fixed sequence of fades, camera moves and the door's slide.
 */
#include "game/exhibits/fourthfloor/pattern_rotor.h"

#include <algorithm>

#include "engine/time.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

namespace {
constexpr int kRotorOpenSound = 3;
// Used by both the slide in Clear() and the restored door in start(), so the two end at the same
// height.
constexpr float kRotorDoorRise = 1214;  // world units the door slides up
const char* const kRotorReturnView = "CCTV Room";

PatternRotorManager* rotorManagerOf(eng::Object* o) { return o ? o->get<PatternRotorManager>() : nullptr; }
}  // namespace

void PatternRotorManager::declare(eng::Fields<PatternRotorManager>& f) {
    using M = PatternRotorManager;
    f.add("spokes", &M::spokes);
    f.add("state", &M::state);
    f.add("rotateTime", &M::rotateTime);
    f.add("goal", &M::goal);
    f.add("patternRotors", &M::patternRotors, eng::FieldTag::Switched);
    f.add("doors", &M::doors, eng::FieldTag::Switched);
    f.add("doorMoveTime", &M::doorMoveTime);
    f.add("doorSfxNumber", &M::doorSfxNumber, eng::FieldTag::Sound);
    f.add("ifOnClear", &M::ifOnClear);
    f.add("giveUpButton", &M::giveUpButton, eng::FieldTag::Switched);
}

void PatternRotorManager::start() {
    isGiveUpClear = false;
    state.resize(kSpokes, 0);
    if (shown(at(patternRotors, 1))) state = goal;  // a reloaded open lock shows its goal
    // The goal just copied may have another length, and the code below and in Press() indexes all
    // six entries.
    state.resize(kSpokes, 0);
    for (int i = 0; i < kSpokes; ++i)
        if (eng::Object* s = at(spokes, i)) s->setLocalEuler({0, 0, float(state[size_t(i)]) * kStepAngle});
    // The door's slide is not kept by the save: an opened lock brings it back up. An
    // opening cut short by quitting is finished here, so the way through is never lost.
    if (!shown(at(patternRotors, 1))) return;
    GameManager::ActiveOff(at(doors, 1));
    GameManager::ActiveOn(at(doors, 2));
    if (eng::Object* door = at(doors, 0)) {
        eng::Vec3 p = door->localPosition();
        door->setLocalPosition({p.x, p.y + kRotorDoorRise, p.z});
    }
}

// Entry 0 is empty and stands in for ids outside 1 to 4, so Press() then turns nothing. Button 1
// turns spokes 2, 3 and 4, counted from 0.
const std::vector<int>& PatternRotorManager::group(int buttonId) {
    static const std::vector<int> groups[5] = {{}, {2, 3, 4}, {0, 2}, {0, 1, 3}, {1, 5}};
    return groups[buttonId >= 1 && buttonId <= 4 ? buttonId : 0];
}

// The state moves ahead of the picture: position 5 becomes 0 at once, while the spoke takes
// rotateTime to follow. CheckClear() can therefore judge the press before anything has turned.
void PatternRotorManager::Press(int buttonId) {
    for (int k : group(buttonId)) {
        state[size_t(k)] = (state[size_t(k)] + 1) % kSpokes;
        StartOrExtendRotate(k, kStepAngle, rotateTime);
    }
    bool cleared = CheckClear();
    if (cleared) {
        GameManager::ActiveOff(giveUpButton);
        Solved();
    }
    UpdateRotationWatch(cleared);
}

void PatternRotorManager::GiveUp() {
    isGiveUpClear = true;
    for (int i = 0; i < kSpokes && size_t(i) < goal.size(); ++i) {
        // The steps still missing, counted clockwise only. From 4 to goal 1, the remainder is -3,
        // which plus 6 gives 3 steps: -180 degrees in three times rotateTime. Without the added
        // kSpokes a negative count would turn the spoke backwards.
        int a = ((goal[size_t(i)] - state[size_t(i)]) % kSpokes + kSpokes) % kSpokes;
        if (a == 0) continue;
        state[size_t(i)] = goal[size_t(i)];
        StartOrExtendRotate(i, float(a) * kStepAngle, rotateTime * float(a));
    }
    bool cleared = CheckClear();
    if (cleared) Solved();
    UpdateRotationWatch(cleared);
}

// Runs before the spokes have stopped. Hiding patternRotors[0] makes PatternRotorButton::live()
// return null, so no press can disturb the finished pattern, and patternRotors[1] is what start()
// later reads to recognise an opened lock.
void PatternRotorManager::Solved() {
    GameManager::ActiveOff(at(patternRotors, 0));
    GameManager::ActiveOn(at(patternRotors, 1));
    if (GameManager::instance) GameManager::instance->ScreenArrowNone();
}

bool PatternRotorManager::CheckClear() const {
    // The sizes must agree first, since std::equal takes its length from state alone and would
    // read past a shorter goal.
    if (state.size() != size_t(kSpokes) || goal.size() != size_t(kSpokes) || !shown(ifOnClear)) return false;
    return std::equal(state.begin(), state.end(), goal.begin());
}

double PatternRotorManager::lastEnd() const { return *std::max_element(endTime_.begin(), endTime_.end()); }

bool PatternRotorManager::moving() const { return time().time < lastEnd(); }

// Merges a new turn with the rest of the running one. If a turn of -60 degrees in 1 second gets
// another after 0.25 seconds, 0.75 seconds and -45 degrees remain, so the new turn is -105 degrees
// in 1.75 seconds.
void PatternRotorManager::StartOrExtendRotate(int i, float angle, float t) {
    double now = time().time;
    if (now < endTime_[size_t(i)]) {
        // The part of the running movement not yet done is carried into the new one.
        float r = float(endTime_[size_t(i)] - now);
        angle += lastAngle_[size_t(i)] * r / std::max(lastDuration_[size_t(i)], 0.0001f);
        t += r;
    }
    // The old routine is stopped first, so that it cannot snap the spoke or clear rotCo_ in the
    // middle of the new turn.
    if (rotCo_[size_t(i)]) stopRoutine(rotCo_[size_t(i)]);
    rotCo_[size_t(i)] = startRoutine(RotateAndSnap(i, angle, t));
    // The merged values are stored, not the ordered ones, because the next extension works out its
    // remainder from them.
    lastAngle_[size_t(i)] = angle;
    lastDuration_[size_t(i)] = t;
    endTime_[size_t(i)] = now + t;
}

eng::Routine PatternRotorManager::RotateAndSnap(int i, float angle, float duration) {
    eng::Object* spoke = at(spokes, i);
    GameManager* gm = GameManager::instance;
    if (spoke && gm) co_await eng::waitFor(startRoutine(gm->Rotate(spoke, 0, 0, angle, duration, false)));
    // Sets the exact angle for the state, so small errors of the turn do not add up; position 2
    // gives -120 degrees. It also places the spoke when no game manager is there to turn it.
    if (spoke) spoke->setLocalEuler({0, 0, float(state[size_t(i)]) * kStepAngle});
    rotCo_[size_t(i)] = 0;
}

// Drops any earlier watch, so at most one is waiting. Spokes that are already at rest on the goal
// open the lock without a watch.
void PatternRotorManager::UpdateRotationWatch(bool cleared) {
    if (rotationWatchCo_) stopRoutine(rotationWatchCo_);
    rotationWatchCo_ = 0;
    if (!cleared) return;
    if (!moving()) StartClearOnce();
    else rotationWatchCo_ = startRoutine(Watch());
}

void PatternRotorManager::StartClearOnce() {
    // A running or finished opening blocks a second one. The goal and ifOnClear are asked again,
    // since time may have passed since the press.
    if (!clearCo_ && !opened_ && CheckClear()) clearCo_ = startRoutine(Clear());
}

eng::Routine PatternRotorManager::Watch() {
    while (moving()) co_await eng::nextFrame();
    rotationWatchCo_ = 0;
    StartClearOnce();
}

eng::Routine PatternRotorManager::Clear() {
    GameManager* gm = GameManager::instance;
    AudioManager::Play(kRotorOpenSound);
    co_await eng::wait(1);
    co_await eng::waitFor(startRoutine(gm->FadeIn(0.15f)));
    gm->CameraMove(-1, 0);  // to the maintenance room door
    gm->nowPosition = kRotorReturnView;
    // This fade is not awaited; the 1.15 seconds below cover its 0.15 and leave one second before
    // the door moves.
    startRoutine(gm->FadeOut(0.15f));
    co_await eng::wait(1.15);
    AudioManager::PlayIfSet(doorSfxNumber);
    if (eng::Object* door = at(doors, 0)) startRoutine(gm->Move_SmoothStep(door, 0, kRotorDoorRise, doorMoveTime));
    // The slide runs beside this routine, so the wait covers it plus half a second: 2 seconds at
    // the default doorMoveTime.
    co_await eng::wait(doorMoveTime + 0.5);
    co_await eng::waitFor(startRoutine(gm->FadeIn(1)));
    gm->CameraMove(-4, 0);  // to the CCTV room
    GameManager::ActiveOff(at(doors, 1));
    GameManager::ActiveOn(at(doors, 2));
    gm->ScreenArrowBottom();
    startRoutine(gm->FadeOut(1.5f));
    // No wait lies between these two lines, so StartClearOnce() cannot find both guards unset.
    clearCo_ = 0;
    opened_ = true;
}

void PatternRotorButton::declare(eng::Fields<PatternRotorButton>& f) {
    f.add("nowPosition", &PatternRotorButton::nowPosition, eng::FieldTag::View);
    f.add("manager", &PatternRotorButton::manager);
    f.add("buttonId", &PatternRotorButton::buttonId);
    f.add("shadow", &PatternRotorButton::shadow);
}

// Returns null unless the player is at this button's view and the unsolved lock is shown; the
// three pointer handlers take null as a sign to do nothing.
PatternRotorManager* PatternRotorButton::live() const {
    GameManager* gm = GameManager::instance;
    PatternRotorManager* m = rotorManagerOf(manager);
    if (!gm || !m || gm->nowPosition != nowPosition || !shown(at(m->patternRotors, 0))) return nullptr;
    return m;
}

void PatternRotorButton::onPointerDown(const eng::PointerEvent&) {
    if (live()) GameManager::ActiveOn(shadow);
}

void PatternRotorButton::onPointerUp(const eng::PointerEvent&) {
    if (live()) GameManager::ActiveOff(shadow);
}

void PatternRotorButton::onPointerClick(const eng::PointerEvent&) {
    PatternRotorManager* m = live();
    if (!m) return;
    AudioManager::Play(kSound);
    // Must come before Press(): a solving press makes live() null, and a release arriving after it
    // would leave the shadow on.
    GameManager::ActiveOff(shadow);
    m->Press(buttonId);
}

void PatternRotorGiveUp::declare(eng::Fields<PatternRotorGiveUp>& f) {
    f.add("manager", &PatternRotorGiveUp::manager);
    f.add("shadow", &PatternRotorGiveUp::shadow);
    f.add("armText", &PatternRotorGiveUp::armText, eng::FieldTag::Message);
    f.add("doneText", &PatternRotorGiveUp::doneText, eng::FieldTag::Message);
}

// The shadow doubles as the armed flag: the first click shows it through Arm(), and a click that
// finds it shown gives up.
void PatternRotorGiveUp::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    PatternRotorManager* m = rotorManagerOf(manager);
    if (!gm || !m) return;
    if (!shown(shadow)) {
        startRoutine(Arm());
        return;
    }
    AudioManager::Play(PatternRotorButton::kSound);
    gm->TextPrint(gm->message(doneText), 3);
    // The turns run as the manager's routines, not this object's, which is hidden next.
    m->GiveUp();
    GameManager::ActiveOff(&object());
}

eng::Routine PatternRotorGiveUp::Arm() {
    GameManager* gm = GameManager::instance;
    // The collider is off for a quarter of a second, so the second half of a double click does not
    // count as the confirmation.
    GameManager::ColliderOff(&object());
    GameManager::ActiveOn(shadow);
    gm->TextPrint(gm->message(armText), 3);
    co_await eng::wait(0.25);
    GameManager::ColliderOn(&object());
}

}  // namespace game
