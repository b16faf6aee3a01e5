/*
 * Runs a swap puzzle in which each book forwards its click to one manager, and the manager alone
 * decides between lifting, dropping and swapping. The manager's `selected` pointer carries the
 * state from one click to the next. A swap exchanges positions and indices, then tests the whole
 * row. Solving it replaces the puzzle object with the solved one, whose books are laid out by a
 * separate component.
 */
#include "game/exhibits/fourthfloor/bookcase.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

namespace {
constexpr int kBookcaseBookSound = 1;

BookcasePuzzleManager* bookcaseManagerOf(eng::Object* o) { return o ? o->get<BookcasePuzzleManager>() : nullptr; }

void setBookY(eng::Object& o, float y) {
    eng::Vec3 p = o.localPosition();
    o.setLocalPosition({p.x, y, p.z});
}
}  // namespace

void BookcasePuzzle::declare(eng::Fields<BookcasePuzzle>& f) {
    f.add("manager", &BookcasePuzzle::manager);
    f.add("nowPosition", &BookcasePuzzle::nowPosition, eng::FieldTag::View);
    f.add("correctIndex", &BookcasePuzzle::correctIndex);
    f.add("currentIndex", &BookcasePuzzle::currentIndex);
}

void BookcasePuzzle::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    BookcasePuzzleManager* m = bookcaseManagerOf(manager);
    if (!gm || !m || gm->nowPosition != nowPosition || !shown(at(m->bookcases, 0))) return;
    AudioManager::Play(kBookcaseBookSound);
    m->Select(this);
}

// The height is set outright rather than added, so a book caught in mid-fall still ends at exactly
// raiseY.
void BookcasePuzzle::Lift() {
    if (dropCo_) stopRoutine(dropCo_);
    dropCo_ = 0;
    if (BookcasePuzzleManager* m = bookcaseManagerOf(manager)) setBookY(object(), m->raiseY);
}

// Lifting first matters because the fall is a relative move of -raiseY: from 40 it ends at 0, from
// any other height it would miss the shelf.
void BookcasePuzzle::StartDrop() {
    Lift();
    dropCo_ = startRoutine(Drop());
}

eng::Routine BookcasePuzzle::Drop() {
    BookcasePuzzleManager* m = bookcaseManagerOf(manager);
    GameManager* gm = GameManager::instance;
    if (!m || !gm) co_return;
    co_await eng::waitFor(startRoutine(gm->Move_SpeedUp(&object(), 0, -m->raiseY, m->dropTime)));
    setBookY(object(), 0);  // exactly on the shelf, whatever the frame steps were
    dropCo_ = 0;
}

void BookcasePuzzleManager::declare(eng::Fields<BookcasePuzzleManager>& f) {
    f.add("books", &BookcasePuzzleManager::books);
    f.add("raiseY", &BookcasePuzzleManager::raiseY);
    f.add("dropTime", &BookcasePuzzleManager::dropTime);
    f.add("bookcases", &BookcasePuzzleManager::bookcases, eng::FieldTag::Switched);
}

void BookcasePuzzleManager::Select(BookcasePuzzle* book) {
    if (!selected) {
        book->Lift();
        selected = book;
        return;
    }
    if (selected == book) {
        book->StartDrop();
        selected = nullptr;
        return;
    }
    BookcasePuzzle* other = selected;
    selected = nullptr;
    // The clicked book may be resting at 0, so both are brought to raiseY before they fall
    // together.
    book->Lift();
    other->Lift();
    // Both positions are read before either book moves. Only x is exchanged; each book keeps its
    // own y and z.
    eng::Vec3 a = book->object().localPosition(), b = other->object().localPosition();
    book->object().setLocalPosition({b.x, a.y, a.z});
    other->object().setLocalPosition({a.x, b.y, b.z});
    std::swap(book->currentIndex, other->currentIndex);
    CheckClear();  // before the two start falling: the clear plays over their drop
    book->StartDrop();
    other->StartDrop();
}

// An empty list never counts as solved, and neither does one with a null entry or an object
// lacking the component. A running clear is not started twice.
void BookcasePuzzleManager::CheckClear() {
    if (books.empty() || clearCo_) return;
    for (eng::Object* o : books) {
        BookcasePuzzle* b = o ? o->get<BookcasePuzzle>() : nullptr;
        if (!b || b->currentIndex != b->correctIndex) return;
    }
    clearCo_ = startRoutine(Clear());
}

eng::Routine BookcasePuzzleManager::Clear() {
    GameManager* gm = GameManager::instance;
    gm->ScreenArrowNone();
    gm->ClearEffect();
    // With the puzzle form off, the shown() test in onPointerClick turns down further book clicks.
    GameManager::ActiveOff(at(bookcases, 0));
    GameManager::ActiveOn(at(bookcases, 1));
    co_await eng::wait(2);
    gm->ScreenArrowBottom();
    clearCo_ = 0;
}

void AutoSortBooks::declare(eng::Fields<AutoSortBooks>& f) {
    f.add("books", &AutoSortBooks::books);
    f.add("delayTime", &AutoSortBooks::delayTime);
    f.add("startX", &AutoSortBooks::startX);
    f.add("stepX", &AutoSortBooks::stepX);
}

void AutoSortBooks::start() { startRoutine(Sort()); }

// Places are counted by list index, so a null entry leaves a gap. With the defaults, index 3 lands
// at -506 + 92 * 3 = -230.
eng::Routine AutoSortBooks::Sort() {
    co_await eng::wait(delayTime);
    for (size_t i = 0; i < books.size(); ++i)
        if (books[i]) books[i]->setLocalPosition({startX + stepX * float(i), 0, books[i]->localPosition().z});
}

}  // namespace game
