// The CCTV room's bookcase: a row of books out of order. Click a book and it
// lifts; click another and the two change places and drop back; click the
// lifted one again and it drops. With every book in its place the bookcase
// takes its solved form (the books in order and a power socket uncovered).
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class BookcasePuzzle : public eng::Component {
public:
    eng::Object* manager = nullptr;  // the object with the BookcasePuzzleManager
    std::string nowPosition;
    int correctIndex = 0;  // the place where this book belongs
    int currentIndex = 0;  // the place where it stands now (the scene sets the start)

    static void declare(eng::Fields<BookcasePuzzle>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    void Lift();       // to the lifted height, any drop stopped
    void StartDrop();  // from the lifted height back to the shelf
    bool dropping() const { return dropCo_ != 0; }

private:
    eng::Routine Drop();
    eng::RoutineId dropCo_ = 0;
};

class BookcasePuzzleManager : public eng::Component {
public:
    std::vector<eng::Object*> books;  // the objects with the BookcasePuzzle components
    float raiseY = 40;                // local y of a lifted book; books rest at 0
    float dropTime = 0.25f;
    std::vector<eng::Object*> bookcases = std::vector<eng::Object*>(2);  // [0] the puzzle, [1] solved

    static void declare(eng::Fields<BookcasePuzzleManager>& f);

    BookcasePuzzle* selected = nullptr;  // the lifted book
    void Select(BookcasePuzzle* book);
    void CheckClear();
    bool solving() const { return clearCo_ != 0; }

private:
    eng::Routine Clear();
    eng::RoutineId clearCo_ = 0;
};

// Lays out the books of the solved form, left to right, once it is first shown.
class AutoSortBooks : public eng::Component {
public:
    std::vector<eng::Object*> books;
    float delayTime = 0;
    float startX = -506, stepX = 92;

    static void declare(eng::Fields<AutoSortBooks>& f);
    void start() override;

private:
    eng::Routine Sort();
};

}  // namespace game
