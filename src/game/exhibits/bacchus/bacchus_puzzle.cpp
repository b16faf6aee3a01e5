/*
 * Holds a random combination of four beside the player's four inputs, and lets a click on the face
 * compare them. A match runs Clear(), which shows the clear face, and from then on bacchusSolved()
 * is true. A miss moves the face one step on and shows a bubble with the counts of right, similar
 * and wrong inputs. A miss on face 6 runs PuzzleFail(), which returns to face 0 and draws new
 * answers. There is no counter of tries: the face that is active is the count.
 */
#include "game/exhibits/bacchus/bacchus_puzzle.h"

#include "engine/random.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/interaction/shared.h"

namespace game {

using eng::Object;

BacchusPuzzleManager* bacchusManager(Object* o) { return o ? o->get<BacchusPuzzleManager>() : nullptr; }

// The solved state is kept nowhere else than in the clear face being active; without one the
// exhibit counts as unsolved.
bool bacchusSolved(const Object* clearFace) { return clearFace && clearFace->activeSelf(); }

// Combination ------------------------------------------------------------------------

void BacchusPuzzleManager::awake() {
    ResetAnswer();
    // Liquids and fruit step on from the picture shown, not from these numbers, so the scene has
    // to start with variant 3 showing in each.
    flowerInput = wineGlassInput = fruitInput = bottleInput = 3;
}

void BacchusPuzzleManager::ResetAnswer() {
    flowerAnswer = eng::random::range(0, 4);
    wineGlassAnswer = eng::random::range(0, 4);
    fruitAnswer = eng::random::range(0, 4);
    bottleAnswer = eng::random::range(0, 4);
}

// The three counts add up to 4. Answers 1, 2, 2, 0 against inputs 2, 2, 3, 1 give one right (the
// second), two similar (2 and 1 stand elsewhere) and one wrong (3).
BacchusCounts bacchusCounts(const std::array<int, 4>& answers, const std::array<int, 4>& inputs) {
    BacchusCounts c;
    for (int k = 0; k < 4; ++k) {
        if (inputs[k] == answers[k]) {
            ++c.right;
            continue;
        }
        bool other = false;
        // An answer is not used up by a match: answers 2, 0, 0, 0 with inputs 2, 2, 2, 1 give one
        // right, two similar and one wrong.
        for (int j = 0; j < 4; ++j)
            if (j != k && inputs[k] == answers[j]) other = true;
        if (other) ++c.similar;
        else ++c.wrong;
    }
    return c;
}

// Face ---------------------------------------------------------------------------------

void BacchusFace::declare(eng::Fields<BacchusFace>& f) {
    f.add("puzzleManager", &BacchusFace::puzzleManager);
    f.add("nowPosition", &BacchusFace::nowPosition, eng::FieldTag::View);
    f.add("faces", &BacchusFace::faces);
    f.add("failFace", &BacchusFace::failFace);
    f.add("clearFace", &BacchusFace::clearFace);
    f.add("bubble", &BacchusFace::bubble);
    f.add("bubbleSigns", &BacchusFace::bubbleSigns);
    f.add("RightNumberImages", &BacchusFace::RightNumberImages);
    f.add("SimilarNumberImages", &BacchusFace::SimilarNumberImages);
    f.add("WrongNumbersImages", &BacchusFace::WrongNumbersImages);
    f.add("selectObjects", &BacchusFace::selectObjects);
    f.add("coffeeFilter", &BacchusFace::coffeeFilter);
    f.add("coffeeFilterMoveTime", &BacchusFace::coffeeFilterMoveTime);
    f.add("failSfxNumber", &BacchusFace::failSfxNumber, eng::FieldTag::Sound);
    f.add("failDelayTime1", &BacchusFace::failDelayTime1);
    f.add("screenBloodDelayTime", &BacchusFace::screenBloodDelayTime);
    f.add("failDelayTime2", &BacchusFace::failDelayTime2);
    f.add("bloodFadeOutTime", &BacchusFace::bloodFadeOutTime);
    f.add("screenBloods", &BacchusFace::screenBloods);
}

bool BacchusFace::ClearCheck() const {
    // Without a manager the combination never counts as solved.
    BacchusPuzzleManager* m = bacchusManager(puzzleManager);
    return m && m->inputs() == m->answers();
}

int BacchusFace::ReturnOnFaceNumber() const {
    // -1 keeps no face apart from face 0, so a miss with no face shown changes nothing.
    int last = -1;
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i] && faces[i]->activeSelf()) last = int(i);
    return last;
}

// The first argument is shown and the second hidden, so the caller passes the next face first.
void BacchusFace::ChangeFace(Object* beforeFace, Object* afterFace) {
    AudioManager::PlayIfSet(2);
    GameManager::ActiveOn(beforeFace);
    GameManager::ActiveOff(afterFace);
}

void BacchusFace::CompareCorrectAnswerInput() {
    // Cleared first, so that a missing manager leaves no counts from an earlier try.
    rightNumber = similarNumber = wrongNumber = 0;
    BacchusPuzzleManager* m = bacchusManager(puzzleManager);
    if (!m) return;
    BacchusCounts c = bacchusCounts(m->answers(), m->inputs());
    rightNumber = c.right;
    similarNumber = c.similar;
    wrongNumber = c.wrong;
}

void BacchusFace::OffAllNumberImage() {
    interaction::hideAll(RightNumberImages);
    interaction::hideAll(SimilarNumberImages);
    interaction::hideAll(WrongNumbersImages);
}

void BacchusFace::SelectObjectsColliderOff() { interaction::collidersOff(selectObjects); }
void BacchusFace::SelectObjectsColliderOn() { interaction::collidersOn(selectObjects); }

void BacchusFace::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || bacchusSolved(clearFace)) return;
    // Checked before the face moves on, so a right combination still wins on face 6.
    if (ClearCheck()) {
        startRoutine(Clear());
        return;
    }
    int i = ReturnOnFaceNumber();
    // Starting from face 0, six misses lead to face 6 and the seventh fails. If the list is too
    // short for the next face, a miss does nothing.
    if (i >= 0 && i <= 5 && size_t(i + 1) < faces.size()) {
        ChangeFace(faces[i + 1], faces[i]);
        startRoutine(OnBubble());
    } else if (i == 6) {
        startRoutine(PuzzleFail());
    }
}

namespace {

void showTransparent(Object* o) {
    if (!o) return;
    // Made transparent before it is shown, otherwise it would appear at full strength before the
    // fade in begins.
    if (o->sprite()) o->sprite()->setColor({1, 1, 1, 0});
    o->setActive(true);
}
}  // namespace

eng::Routine BacchusFace::OnBubble() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    // Off for the three seconds of the bubble, so that a click cannot move the face on or start a
    // second bubble over this one.
    GameManager::ColliderOff(&object());
    std::vector<Object*> shown;
    if (bubble) shown.push_back(bubble);
    for (Object* s : bubbleSigns)
        if (s) shown.push_back(s);
    for (Object* o : shown) {
        showTransparent(o);
        startRoutine(gm->ObjectFadeIn(o, 1));
    }
    // Number pictures from an earlier try go first, then the new counts pick theirs.
    OffAllNumberImage();
    CompareCorrectAnswerInput();
    // A count is the index of its picture, so a list needs entries 0 to 4. If an entry is missing,
    // that number is left out and the rest of the bubble still shows.
    for (Object* d : {at(RightNumberImages, rightNumber), at(SimilarNumberImages, similarNumber),
                      at(WrongNumbersImages, wrongNumber)}) {
        if (!d) continue;
        shown.push_back(d);
        showTransparent(d);
        startRoutine(gm->ObjectFadeIn(d, 1));
    }
    co_await eng::wait(2);
    for (Object* o : shown) startRoutine(gm->ObjectFadeOut(o, 1));
    // The fades run beside this routine; hiding at once would cut them off.
    co_await eng::wait(1);
    interaction::hideAll(shown);
    GameManager::ColliderOn(&object());
}

eng::Routine BacchusFace::Clear() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->ClearEffect();
    gm->ScreenArrowNone();
    // Read before the faces are switched. It is -1 when none is shown, which at() turns into null.
    int shownFace = ReturnOnFaceNumber();
    GameManager::ActiveOn(clearFace);
    GameManager::ActiveOff(at(faces, shownFace));
    co_await eng::wait(2);
    if (coffeeFilter) {
        eng::Vec3 p = coffeeFilter->localPosition();
        // Placed at height 85 and moved by the difference, so it ends where the scene put it: for
        // p.y = 20 the move is -65. Its click area stays off until it has arrived.
        coffeeFilter->setLocalPosition({p.x, 85, p.z});
        GameManager::ColliderOff(coffeeFilter);
        coffeeFilter->setActive(true);
        startRoutine(gm->Move_SmoothStep(coffeeFilter, 0, p.y - 85, coffeeFilterMoveTime));
    }
    // Waited for even without a filter, so the arrow comes back after the same time.
    co_await eng::wait(coffeeFilterMoveTime);
    gm->ScreenArrowBottom();
    GameManager::ColliderOn(coffeeFilter);
}

eng::Routine BacchusFace::PuzzleFail() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gm->ScreenArrowNone();
    // The objects in selectObjects take no clicks until the whole sequence is over; they are
    // turned on again at the end, after the last picture is hidden.
    SelectObjectsColliderOff();
    AudioManager::PlayIfSet(failSfxNumber);
    GameManager::ActiveOff(at(faces, 6));
    GameManager::ActiveOn(failFace);
    // The blood pictures come up one after another, the first two staying until the third is
    // shown.
    co_await eng::wait(failDelayTime1);
    GameManager::ActiveOn(at(screenBloods, 0));
    co_await eng::wait(screenBloodDelayTime);
    GameManager::ActiveOn(at(screenBloods, 1));
    co_await eng::wait(screenBloodDelayTime);
    if (Object* last = at(screenBloods, 2)) {
        // The fade out at the end of an earlier fail may have left this picture transparent, so
        // its full colour is set again.
        if (last->sprite()) last->sprite()->setColor({1, 1, 1, 1});
        last->setActive(true);
    }
    GameManager::ActiveOff(at(screenBloods, 0));
    GameManager::ActiveOff(at(screenBloods, 1));
    // The face goes back to the first one while the third blood picture is still up, and the count
    // of tries starts over with it.
    GameManager::ActiveOff(failFace);
    GameManager::ActiveOn(at(faces, 0));
    // A new combination; what the player has set stays.
    if (BacchusPuzzleManager* m = bacchusManager(puzzleManager)) m->ResetAnswer();
    co_await eng::wait(failDelayTime2);
    if (Object* last = at(screenBloods, 2)) startRoutine(gm->ObjectFadeOut_SmoothStep(last, bloodFadeOutTime));
    // As long as the fade started above; the picture is then switched off, ready for the next
    // fail.
    co_await eng::wait(bloodFadeOutTime);
    GameManager::ActiveOff(at(screenBloods, 2));
    SelectObjectsColliderOn();
    gm->ScreenArrowBottom();
}

}  // namespace game
