/*
 * Links three clickable components through what is visible: the box shows the sheep, the sheep
 * shows the pigeon, and the pigeon shows the egg. Each click handler checks the current view
 * first, then reads which objects are shown to choose its step; only the pigeon keeps a flag as
 * well. The steps run as coroutines that start a movement, wait for as long as it takes, and
 * switch colliders off and on around it so that clicks do not land in the middle.
 */
#include "game/core/audio_manager.h"
#include "game/exhibits/firstfloor/little_prince_box.h"

#include "game/core/game_manager.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"

namespace game {

namespace {

constexpr int kCutSound = 5;
constexpr int kChirpSound = 61;
constexpr int kTakeOffSound = 41;
constexpr float kMessageTime = 3;
constexpr float kHeadTilt = -135;  // degrees about z

// Drops the object by `height`, shows it unclickable and starts its rise back.
void riseFromBelow(eng::Component& owner, eng::Object* o, float height, float time) {
    if (!o) return;
    eng::Vec3 p = o->localPosition();
    // The object's present place is the end of the rise, not the start: at y 120 with height 200
    // it is put at -80 and then moves up 200.
    o->setLocalPosition({p.x, p.y - height, p.z});
    // The collider is left off here. The move runs beside the caller, which has to wait for the
    // same time and then turn the collider on itself.
    GameManager::ColliderOff(o);
    GameManager::ActiveOn(o);
    owner.startRoutine(GameManager::instance->Move_SmoothStep(o, 0, height, time));
}

}  // namespace

// Box ----------------------------------------------------------------------------

void TheLittlePrinceBox::declare(eng::Fields<TheLittlePrinceBox>& f) {
    f.add("nowPosition", &TheLittlePrinceBox::nowPosition, eng::FieldTag::View);
    f.add("sheep", &TheLittlePrinceBox::sheep, eng::FieldTag::Switched);
    f.add("delayTime", &TheLittlePrinceBox::delayTime);
    f.add("sheepMoveY", &TheLittlePrinceBox::sheepMoveY);
    f.add("sheepMoveTime", &TheLittlePrinceBox::sheepMoveTime);
}

void TheLittlePrinceBox::onPointerClick(const eng::PointerEvent&) {
    if (!firstfloor::atView(nowPosition) || !sheep || shown(sheep)) return;
    startRoutine(SheepComeUp());
}

eng::Routine TheLittlePrinceBox::SheepComeUp() {
    GameManager* gm = GameManager::instance;
    gm->ScreenArrowNone();
    // Until delayTime has passed the sheep is still hidden and would pass the test in
    // onPointerClick, so the collider is what stops a second start.
    GameManager::ColliderOff(&object());
    co_await eng::wait(delayTime);
    riseFromBelow(*this, sheep, sheepMoveY, sheepMoveTime);
    co_await eng::wait(sheepMoveTime);
    GameManager::ColliderOn(&object());
    GameManager::ColliderOn(sheep);
    gm->ScreenArrowBottom();
}

// Sheep --------------------------------------------------------------------------

void TheLittlePrinceBoxSheep::declare(eng::Fields<TheLittlePrinceBoxSheep>& f) {
    f.add("nowPosition", &TheLittlePrinceBoxSheep::nowPosition, eng::FieldTag::View);
    f.add("stitchMarks", &TheLittlePrinceBoxSheep::stitchMarks, eng::FieldTag::Switched);
    f.add("itemString", &TheLittlePrinceBoxSheep::itemString, eng::FieldTag::Item);
    f.add("heads", &TheLittlePrinceBoxSheep::heads, eng::FieldTag::Switched);
    f.add("headRotateTime", &TheLittlePrinceBoxSheep::headRotateTime);
    f.add("delayTime", &TheLittlePrinceBoxSheep::delayTime);
    f.add("pigeon", &TheLittlePrinceBoxSheep::pigeon, eng::FieldTag::Switched);
    f.add("pigeonMoveY", &TheLittlePrinceBoxSheep::pigeonMoveY);
    f.add("pigeonMoveTime", &TheLittlePrinceBoxSheep::pigeonMoveTime);
}

void TheLittlePrinceBoxSheep::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!firstfloor::atView(nowPosition)) return;
    // The visible stitches are the state: while they show, a click either cuts them or prints the
    // message, and it returns before the pigeon step below.
    if (shown(stitchMarks)) {
        if (!itemString.empty() && gm->inventory.inventorySelectString == itemString) startRoutine(CutStitchMarks());
        else gm->TextPrint(gm->message(kSewnShutMessage), kMessageTime);
        return;
    }
    if (pigeon && !shown(pigeon)) startRoutine(PigeonComeUp());
}

eng::Routine TheLittlePrinceBoxSheep::CutStitchMarks() {
    GameManager::ColliderOff(&object());
    AudioManager::Play(kCutSound);
    GameManager::instance->useItem_Deselect();
    GameManager::ActiveOff(stitchMarks);
    co_await eng::wait(0.25);
    GameManager::ColliderOn(&object());
}

eng::Routine TheLittlePrinceBoxSheep::PigeonComeUp() {
    GameManager* gm = GameManager::instance;
    gm->ScreenArrowNone();
    // The pigeon stays hidden for headRotateTime plus delayTime, so its visibility cannot hold off
    // another click during that time; the collider does.
    GameManager::ColliderOff(&object());
    if (eng::Object* head = at(heads, 0)) startRoutine(gm->Rotate(head, 0, 0, kHeadTilt, headRotateTime));
    co_await eng::wait(headRotateTime);
    // The tipped-back head is a separate object, swapped in only when the rotation of the first
    // has had its full time.
    GameManager::ActiveOn(at(heads, 1));
    GameManager::ActiveOff(at(heads, 0));
    co_await eng::wait(delayTime);
    riseFromBelow(*this, pigeon, pigeonMoveY, pigeonMoveTime);
    co_await eng::wait(pigeonMoveTime);
    gm->ScreenArrowBottom();
    GameManager::ColliderOn(pigeon);
    GameManager::ColliderOn(&object());
}

// Pigeon -------------------------------------------------------------------------

void TheLittlePrinceBoxPigeon::declare(eng::Fields<TheLittlePrinceBoxPigeon>& f) {
    f.add("nowPosition", &TheLittlePrinceBoxPigeon::nowPosition, eng::FieldTag::View);
    f.add("pigeons", &TheLittlePrinceBoxPigeon::pigeons, eng::FieldTag::Switched);
    f.add("targetPos", &TheLittlePrinceBoxPigeon::targetPos);
    f.add("flyTime", &TheLittlePrinceBoxPigeon::flyTime);
    f.add("egg", &TheLittlePrinceBoxPigeon::egg, eng::FieldTag::Switched);
}

void TheLittlePrinceBoxPigeon::onPointerClick(const eng::PointerEvent&) {
    // The resting pigeon is hidden during the chirp pose and from take-off on, so clicks in those
    // phases do nothing and a flight cannot be started twice.
    if (!firstfloor::atView(nowPosition) || !shown(at(pigeons, 0))) return;
    startRoutine(chirping ? Fly() : Chirping());
}

eng::Routine TheLittlePrinceBoxPigeon::Chirping() {
    // Nothing in this class clears the flag, so the next accepted click goes to Fly.
    chirping = true;
    GameManager::ColliderOff(&object());
    AudioManager::Play(kChirpSound);
    GameManager::ActiveOff(at(pigeons, 0));
    GameManager::ActiveOn(at(pigeons, 1));
    co_await eng::wait(0.4);
    GameManager::ActiveOff(at(pigeons, 1));
    GameManager::ActiveOn(at(pigeons, 0));
    // The resting pose is held as long as the chirping one, so clicks count again 0.8 seconds
    // after the chirp began.
    co_await eng::wait(0.4);
    GameManager::ColliderOn(&object());
}

eng::Routine TheLittlePrinceBoxPigeon::Fly() {
    GameManager* gm = GameManager::instance;
    gm->ScreenArrowNone();
    AudioManager::Play(kTakeOffSound);
    // The flight starts where the chirping pigeon sits; the flying one must start there too.
    eng::Vec2 from = at(pigeons, 1) ? at(pigeons, 1)->localPosition().xy() : eng::Vec2{};
    eng::Object* flying = at(pigeons, 2);
    GameManager::ActiveOn(flying);
    GameManager::ActiveOff(at(pigeons, 0));
    // The egg appears at take-off, but its collider stays off until the flight time and a further
    // quarter second are over.
    GameManager::ColliderOff(egg);
    GameManager::ActiveOn(egg);
    // With from at (50, 20) and targetPos at (-300, 220), the offset passed is -350 and 200.
    if (flying) startRoutine(gm->Move(flying, targetPos.x - from.x, targetPos.y - from.y, flyTime));
    co_await eng::wait(flyTime + 0.25);
    GameManager::ColliderOn(egg);
    GameManager::ActiveOn(at(pigeons, 3));
    GameManager::ActiveOff(flying);
    gm->ScreenArrowBottom();
}

}  // namespace game
