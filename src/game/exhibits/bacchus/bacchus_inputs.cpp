/*
 * Turns clicks into variant numbers held by the puzzle manager and plays the change on screen. A
 * number is stored before its animation ends, so a check made meanwhile already sees the new
 * choice. Liquids and fruit keep no index of their own: the current variant is read back from
 * which object is active. Routine ids are kept so that a later click can cut a running change
 * short.
 */
#include "game/exhibits/bacchus/bacchus_inputs.h"

#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/exhibits/bacchus/bacchus_puzzle.h"
#include "game/interaction/shared.h"

namespace game {

using eng::Object;

namespace {
// The view is this input's and the exhibit is not solved yet.
bool inputAnswers(const std::string& nowPosition, const Object* clearFace) {
    // A missing clearFace counts as not solved, so the input keeps answering.
    GameManager* gm = GameManager::instance;
    return gm && gm->nowPosition == nowPosition && !bacchusSolved(clearFace);
}

int lastShown(const std::vector<Object*>& v) {
    // 0 stands both for the first entry and for nothing shown, so when nothing is shown a click
    // goes on to entry 1.
    int last = 0;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i] && v[i]->activeSelf()) last = int(i);
    return last;
}

// Clears the caller's id as well, so stopping the same one twice does nothing.
void stop(eng::Component& c, eng::RoutineId& id) {
    if (id) c.stopRoutine(id);
    id = 0;
}
}  // namespace

// Flowers --------------------------------------------------------------------------------

void BacchusFlowerManager::declare(eng::Fields<BacchusFlowerManager>& f) {
    f.add("flowers", &BacchusFlowerManager::flowers);
    f.add("flowerColliders", &BacchusFlowerManager::flowerColliders);
    f.add("flowerChangeTime", &BacchusFlowerManager::flowerChangeTime);
}

eng::Routine BacchusFlowerManager::ChangeFlower(int n) {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    AudioManager::PlayIfSet(34);
    // resize() keeps the ids of earlier changes and gives new entries 0.
    scaleRoutines_.resize(flowers.size(), 0);
    rotateRoutines_.resize(flowers.size(), 0);
    eng::Routines& rs = scene().routines();
    for (size_t i = 0; i < flowers.size(); ++i) {
        Object* f = flowers[i];
        if (!f) continue;
        // Ids stay in the list after their routines end, so alive() decides whether there is
        // something to cut short.
        if (scaleRoutines_[i] && rs.alive(scaleRoutines_[i])) {
            // Cut short: the flower turns on from where it stands now.
            stop(*this, scaleRoutines_[i]);
            stop(*this, rotateRoutines_[i]);
            interaction::collidersOn(flowerColliders);
        }
        // The size is read after the stop, because ScaleChange() takes an offset. A chosen flower
        // at 0.3 gets +0.2, one caught at 0.4 gets +0.1, and both end at 0.5; an unchosen one
        // already at 0.3 gets 0.
        eng::Vec3 s = f->localScale();
        bool chosen = int(i) == n;
        if (chosen && i < flowerColliders.size()) GameManager::ColliderOff(flowerColliders[i]);
        float to = chosen ? 0.5f : 0.3f;
        scaleRoutines_[i] = startRoutine(gm->ScaleChange(f, to - s.x, to - s.y, flowerChangeTime));
        // Unlike the size, the turn has no fixed goal: a quarter turn is added to whatever angle
        // the flower has.
        rotateRoutines_[i] = startRoutine(gm->Rotate(f, 0, 0, chosen ? -90.0f : 90.0f, flowerChangeTime));
    }
    // The tweens run beside this routine for the same time, so the chosen flower's click area
    // comes back when it has finished growing.
    co_await eng::wait(flowerChangeTime);
    if (n >= 0 && size_t(n) < flowerColliders.size()) GameManager::ColliderOn(flowerColliders[n]);
}

void BacchusFlower::declare(eng::Fields<BacchusFlower>& f) {
    f.add("puzzleManager", &BacchusFlower::puzzleManager);
    f.add("flowerManager", &BacchusFlower::flowerManager);
    f.add("nowPosition", &BacchusFlower::nowPosition, eng::FieldTag::View);
    f.add("clearFace", &BacchusFlower::clearFace);
    f.add("flowerNumber", &BacchusFlower::flowerNumber);
}

void BacchusFlower::onPointerClick(const eng::PointerEvent&) {
    if (!inputAnswers(nowPosition, clearFace)) return;
    BacchusPuzzleManager* m = bacchusManager(puzzleManager);
    auto* fm = flowerManager ? flowerManager->get<BacchusFlowerManager>() : nullptr;
    // A click on the flower already chosen is ignored, without sound or turn.
    if (!m || !fm || m->flowerInput == flowerNumber) return;
    m->flowerInput = flowerNumber;
    // Runs on the flower manager, which keeps the routine ids shared by the flowers and stops them
    // itself.
    fm->startRoutine(fm->ChangeFlower(flowerNumber));
}

// Glass and bottle ---------------------------------------------------------------------------

int* BacchusWineGlass::input() {
    // The glass and the bottle differ in the number they write and in their starting values; the
    // rest is shared. With no manager the liquid still changes on screen, but nothing is stored.
    BacchusPuzzleManager* m = bacchusManager(puzzleManager);
    return m ? &m->wineGlassInput : nullptr;
}

int* BacchusBottle::input() {
    BacchusPuzzleManager* m = bacchusManager(puzzleManager);
    return m ? &m->bottleInput : nullptr;
}

int BacchusLiquid::ReturnOnLiquidNumber() const { return lastShown(liquids); }

void BacchusLiquid::onPointerClick(const eng::PointerEvent&) {
    if (!inputAnswers(nowPosition, clearFace) || liquids.empty()) return;
    // A click during a change starts over from the liquid shown now.
    stop(*this, change_);
    // The rise and the growth are routines of their own. Stopping just change_ would leave them
    // writing over the new start position and scale.
    stop(*this, move_);
    stop(*this, grow_);
    AudioManager::PlayIfSet(28);
    change_ = startRoutine(ChangeLiquid());
}

eng::Routine BacchusLiquid::ChangeLiquid() {
    GameManager* gm = GameManager::instance;
    if (!gm || liquids.empty()) co_return;
    int c = ReturnOnLiquidNumber();
    // Wraps round: with four liquids, 3 is followed by 0. With a single liquid next equals c and
    // the same one rises again.
    int next = (c + 1) % int(liquids.size());
    if (int* in = input()) *in = next;
    Object* l = liquids[next];
    if (l) {
        // The moves below are relative, so without this reset a liquid would start higher and
        // larger each time it came round. With its default values the glass goes from y = 22 to 36
        // and from height scale 0 to 30. Both are set before the object is shown, so its old full
        // size does not appear.
        l->setLocalPosition(startPosition);
        l->setLocalScale(startScale);
        l->setActive(true);
    }
    // A single liquid must not be hidden right after it was shown.
    if (c != next) GameManager::ActiveOff(liquids[c]);
    if (l) {
        move_ = startRoutine(gm->Move(l, rise.x, rise.y, liquidTime));
        grow_ = startRoutine(gm->ScaleChange(l, growth.x, growth.y, liquidTime));
    }
    co_await eng::wait(liquidTime);
    // Forget the finished routines, so that the next click has nothing to stop.
    change_ = move_ = grow_ = 0;
}

// Fruit ------------------------------------------------------------------------------------------

void BacchusFruit::declare(eng::Fields<BacchusFruit>& f) {
    f.add("puzzleManager", &BacchusFruit::puzzleManager);
    f.add("nowPosition", &BacchusFruit::nowPosition, eng::FieldTag::View);
    f.add("clearFace", &BacchusFruit::clearFace);
    f.add("fruits", &BacchusFruit::fruits);
    f.add("changeSchale", &BacchusFruit::changeSchale);
    f.add("changeTime", &BacchusFruit::changeTime);
}

int BacchusFruit::ReturnOnFruitNumber() const { return lastShown(fruits); }

void BacchusFruit::onPointerClick(const eng::PointerEvent&) {
    if (!inputAnswers(nowPosition, clearFace) || fruits.empty()) return;
    stop(*this, change_);
    // The halves of the squeeze are separate routines and have to be stopped along with the change
    // that started them.
    stop(*this, shrink_);
    stop(*this, grow_);
    AudioManager::PlayIfSet(75);
    change_ = startRoutine(ChangeFruit());
}

eng::Routine BacchusFruit::ChangeFruit() {
    GameManager* gm = GameManager::instance;
    if (!gm || fruits.empty()) co_return;
    int c = ReturnOnFruitNumber();
    int next = (c + 1) % int(fruits.size());
    // Stored before the animation; without a manager just the picture changes.
    if (BacchusPuzzleManager* m = bacchusManager(puzzleManager)) m->fruitInput = next;
    Object* f = fruits[next];
    if (f) {
        // A fixed start size clears away what an interrupted squeeze left behind. With the default
        // step the fruit goes from 0.8 to 0.7 and back.
        f->setLocalScale({0.8f, 0.8f, 1});
        f->setActive(true);
    }
    if (c != next) GameManager::ActiveOff(fruits[c]);
    if (f) shrink_ = startRoutine(gm->ScaleChange(f, -changeSchale, -changeSchale, changeTime));
    co_await eng::wait(changeTime);
    // Begins after the wait, because two scale changes at once would write over each other.
    if (f) grow_ = startRoutine(gm->ScaleChange(f, changeSchale, changeSchale, changeTime));
    co_await eng::wait(changeTime);
    change_ = shrink_ = grow_ = 0;
}

// Nipple -------------------------------------------------------------------------------------------

void BacchusNipple::declare(eng::Fields<BacchusNipple>& f) {
    f.add("nowPosition", &BacchusNipple::nowPosition, eng::FieldTag::View);
    f.add("changeSize", &BacchusNipple::changeSize);
    f.add("changeTime", &BacchusNipple::changeTime);
}

void BacchusNipple::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    // clearFace plays no part here, so the squeeze also works after the exhibit is solved.
    if (!gm || gm->nowPosition != nowPosition) return;
    startRoutine(Squeeze());
}

eng::Routine BacchusNipple::Squeeze() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    // With the click area off no second squeeze can be started by a click, so no routine id is
    // kept.
    GameManager::ColliderOff(&object());
    AudioManager::PlayIfSet(90);
    eng::Vec3 before = object().localScale();
    startRoutine(gm->ScaleChange(&object(), -changeSize, -changeSize, changeTime));
    co_await eng::wait(changeTime);
    startRoutine(gm->ScaleChange(&object(), changeSize, changeSize, changeTime));
    co_await eng::wait(changeTime);
    // The two offsets cancel out except for rounding; putting the saved scale back keeps the size
    // from drifting over many clicks.
    object().setLocalScale(before);
    GameManager::ColliderOn(&object());
}

}  // namespace game
