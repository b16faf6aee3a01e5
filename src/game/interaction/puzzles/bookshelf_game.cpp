/*
 * Lets the player swap books by clicking two of them in turn. No field stores which book is
 * picked: the marker up is the memory, active while a book is picked and standing at that book's
 * x. The second click finds the picked book through that x, exchanges the two positions and then
 * runs check, which compares the shelf with the order of the books vector.
 */
#include "game/interaction/puzzles/bookshelf_game.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/interaction/shared.h"

namespace game {

void BookshelfGame::declare(eng::Fields<BookshelfGame>& f) {
    f.add("nowPosition", &BookshelfGame::nowPosition, eng::FieldTag::View);
    f.add("books", &BookshelfGame::books);
    f.add("up", &BookshelfGame::up);
    f.add("gap", &BookshelfGame::gap);
    f.add("clearOnObjects", &BookshelfGame::clearOnObjects, eng::FieldTag::Switched);
    f.add("clearOffObjects", &BookshelfGame::clearOffObjects, eng::FieldTag::Switched);
}

void BookshelfGame::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || !up) return;
    // The last book, index 12, must be active, so clicks do nothing while it is hidden or the list
    // is shorter than 13.
    if (books.size() < kBooks || !books[kBooks - 1] || !books[kBooks - 1]->activeSelf()) return;
    eng::Object& self = object();
    eng::Vec3 me = self.localPosition();
    AudioManager::Play(1);
    if (!up->activeSelf()) {  // pick this book
        up->setLocalPosition({me.x, kMarkerY, up->localPosition().z});
        up->setActive(true);
        self.setLocalPosition({me.x, kStandY, me.z});
        return;
    }
    float pickedX = up->localPosition().x;
    up->setActive(false);
    // The marker's x was copied from the picked book, so an exact comparison is enough. With a
    // book picked at 46 and this one at 138, the picked book goes to 138 and this one to 46. Equal
    // values mean the same book was clicked again, and it is only put down.
    if (pickedX != me.x) {  // swap with the picked book
        eng::Object* picked = nullptr;
        for (eng::Object* b : books)
            if (b && b != &self && b->localPosition().x == pickedX) picked = b;
        if (picked) picked->setLocalPosition({me.x, kStandY, picked->localPosition().z});
        self.setLocalPosition({pickedX, kStandY, me.z});
    }
    check();
}

bool BookshelfGame::inOrder() const {
    for (size_t i = 0; i < books.size(); ++i) {
        if (!books[i]) return false;
        float x = books[i]->localPosition().x, want = kSpacing * float(i);
        // With a gap of 2, book 3 is accepted from 136 to 140, around 3 * 46 = 138.
        if (x < want - gap || x > want + gap) return false;
    }
    // An empty list passes the loop untested, so it is ruled out here.
    return !books.empty();
}

void BookshelfGame::check() {
    if (!inOrder()) return;
    if (GameManager::instance) GameManager::instance->ClearEffect();
    interaction::showAll(clearOnObjects);
    interaction::hideAll(clearOffObjects);
}

}  // namespace game
