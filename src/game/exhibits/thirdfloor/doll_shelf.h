// The doll sorting shelf of "3rd Exhibition Hall 1": sixteen dolls of four
// eye kinds in a 4 x 4 grid behind a locked glass front. Once the teddy bear
// sits in its empty place, two dolls swap at a time; when every row, column
// and corner square holds each eye kind once, the glass lock opens. Places
// with a brass stud keep their doll.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class DollsShelfManager;

class Doll : public eng::Component {
public:
    int eyeType = 1;        // 1 to 4
    float baseLocalY = 0;   // its resting local y in any place (0: where it stands)

    static void declare(eng::Fields<Doll>& f);
};

class ShelfSlot : public eng::Component {
public:
    std::string nowPosition;
    int row = 0, col = 0;
    bool isLocked = false;
    eng::Object* manager = nullptr;  // the shelf (carries DollsShelfManager)
    bool teddyBearSlolt = false;
    eng::Object* teddyBear = nullptr;

    static void declare(eng::Fields<ShelfSlot>& f);
    DollsShelfManager* shelf() const;
    void onPointerClick(const eng::PointerEvent&) override;
};

class DollsShelfManager : public eng::Component {
public:
    static constexpr int kN = 4;
    static constexpr const char* kTeddyBear = "Teddy bear";
    template <class T>
    using Grid = std::array<std::array<T, kN>, kN>;

    std::vector<eng::Object*> allSlots;  // each carries a ShelfSlot
    float lift = 25;
    Grid<ShelfSlot*> slots{};
    Grid<Doll*> grid{};
    Grid<int> eyes{};
    Grid<float> baseY{};
    int selR = -1, selC = -1;
    std::vector<eng::Object*> glassLocks = std::vector<eng::Object*>(2);  // [0] closed, [1] opened
    float moveTime = 1;
    eng::Object* doolZoom = nullptr;

    static void declare(eng::Fields<DollsShelfManager>& f);
    void awake() override;

    void OnSlotClicked(int r, int c);
    void Swap(int r1, int c1, int r2, int c2);
    bool ClearCheck() const;
    int GetEye(int r, int c) const;
    static bool HasAll1234(int mask) { return (mask & 0x1E) == 0x1E; }
    void SettleSolved();  // the opened glass shown: the dolls stand in the answer

private:
    eng::Routine Clear();
    void rest(int r, int c, float y);
    bool ready_ = false;  // set up (the opened glass may show before)
};

// On the opened glass lock: whenever it shows (a continued game included),
// the dolls behind it stand in the answer.
class DollsShelfOpened : public eng::Component {
public:
    eng::Object* manager = nullptr;

    static void declare(eng::Fields<DollsShelfOpened>& f);
    void onEnable() override;
};

// The plush doll's seam: cut with the right item, it opens on the tear marks.
class DollStitchMarks : public eng::Component {
public:
    std::string nowPosition;
    std::string itemString;
    eng::Object* tearMarks = nullptr;

    static void declare(eng::Fields<DollStitchMarks>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
