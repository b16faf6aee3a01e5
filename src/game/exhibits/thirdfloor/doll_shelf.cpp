/*
 * Runs a shelf of dolls that are swapped in pairs until every row, column and two-by-two block
 * holds all four eye types. ShelfSlot checks the view, the glass and the held item, then passes
 * its row and column to DollsShelfManager, which keeps the selection and the grid of dolls. A swap
 * that solves the grid starts the opening of the glass. The manager's awake must fill the grid
 * before anything can be settled; DollsShelfOpened asks for that settling when it is enabled.
 * DollStitchMarks stands apart and only reacts to its own item.
 */
#include "game/exhibits/thirdfloor/doll_shelf.h"

#include <cmath>
#include <functional>

#include "engine/log.h"
#include "engine/object.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

namespace {
constexpr int kShelfPickSound = 1;
constexpr int kShelfPlaceSound = 5;
constexpr int kShelfSolvedSound = 93;
constexpr int kShelfCutSound = 66;
constexpr int kShelfStitchText = 4;
constexpr int kEmptyPlaceText = 400;  // the dolls stay put while the teddy's place is empty
constexpr int kStuddedText = 401;     // a brass stud holds the doll
constexpr float kShelfTextTime = 3;


// Depth-first search: the object's own Doll comes first, then each child's subtree in order, so a
// doll may sit at any depth under its slot.
Doll* firstShelfDoll(eng::Object& o) {
    if (Doll* d = o.get<Doll>()) return d;
    for (const auto& c : o.children())
        if (Doll* d = firstShelfDoll(*c)) return d;
    return nullptr;
}

}  // namespace

void Doll::declare(eng::Fields<Doll>& f) {
    f.add("eyeType", &Doll::eyeType);
    f.add("baseLocalY", &Doll::baseLocalY);
}

void ShelfSlot::declare(eng::Fields<ShelfSlot>& f) {
    f.add("nowPosition", &ShelfSlot::nowPosition, eng::FieldTag::View);
    f.add("row", &ShelfSlot::row);
    f.add("col", &ShelfSlot::col);
    f.add("isLocked", &ShelfSlot::isLocked);
    // For each slot the manager accepts, its awake overwrites this value with its own object.
    f.add("manager", &ShelfSlot::manager);
    f.add("teddyBearSlolt", &ShelfSlot::teddyBearSlolt);
    f.add("teddyBear", &ShelfSlot::teddyBear, eng::FieldTag::Switched);
}

DollsShelfManager* ShelfSlot::shelf() const { return manager ? manager->get<DollsShelfManager>() : nullptr; }

void ShelfSlot::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    DollsShelfManager* manager = shelf();
    if (!gm || gm->nowPosition != nowPosition || !manager) return;
    // The closed glass doubles as the state flag: while it is shown, the dolls can be sorted.
    const bool sorting = shown(at(manager->glassLocks, 0));
    const std::string& held = gm->inventory.inventorySelectString;
    if (sorting && shown(teddyBear) && !isLocked) {
        AudioManager::Play(kShelfPickSound);
        manager->OnSlotClicked(row, col);
    } else if (teddyBear && !shown(teddyBear) && teddyBearSlolt && held == DollsShelfManager::kTeddyBear) {
        GameManager::ActiveOn(teddyBear);
        gm->useItem();
        AudioManager::Play(kShelfPlaceSound);
    } else if (sorting && !held.empty()) {
        gm->Refuse();
    } else if (sorting) {
        // Say why nothing moves: the empty place, or the stud of a locked place.
        gm->TextPrint(gm->message(shown(teddyBear) ? kStuddedText : kEmptyPlaceText), kShelfTextTime);
    }
}

void DollsShelfManager::declare(eng::Fields<DollsShelfManager>& f) {
    f.add("allSlots", &DollsShelfManager::allSlots);
    f.add("lift", &DollsShelfManager::lift);
    f.add("glassLocks", &DollsShelfManager::glassLocks, eng::FieldTag::Switched);
    f.add("moveTime", &DollsShelfManager::moveTime);
    f.add("doolZoom", &DollsShelfManager::doolZoom, eng::FieldTag::Switched);
}

void DollsShelfManager::awake() {
    for (eng::Object* o : allSlots) {
        ShelfSlot* s = o ? o->get<ShelfSlot>() : nullptr;
        if (!s) continue;
        // A slot outside the grid is reported and left out, which keeps the array indexing below
        // in range. If two slots claim one cell, the later one in the list takes it.
        if (s->row < 0 || s->row >= kN || s->col < 0 || s->col >= kN) {
            eng::log::warn("Slot " + s->object().name() + "의 row/col 범위가 잘못됨");
            continue;
        }
        slots[size_t(s->row)][size_t(s->col)] = s;
        s->manager = &object();
    }
    for (int r = 0; r < kN; ++r)
        for (int c = 0; c < kN; ++c) {
            ShelfSlot* s = slots[size_t(r)][size_t(c)];
            if (!s) {
                eng::log::warn("slots[" + std::to_string(r) + "," + std::to_string(c) + "] 빈 칸입니다.");
                continue;
            }
            Doll* d = firstShelfDoll(s->object());
            if (!d) {
                eng::log::warn("슬롯(" + std::to_string(r) + "," + std::to_string(c) + ")에 Doll이 없습니다.");
                continue;
            }
            grid[size_t(r)][size_t(c)] = d;
            eyes[size_t(r)][size_t(c)] = d->eyeType;
            // A baseLocalY of 0 counts as unset, and the doll's present height is used instead.
            baseY[size_t(r)][size_t(c)] = d->baseLocalY != 0 ? d->baseLocalY : d->object().localPosition().y;
            rest(r, c, baseY[size_t(r)][size_t(c)]);
        }
    // From here on SettleSolved may work. A call that came earlier returned without effect, so
    // awake makes its own call when the open glass is already shown.
    ready_ = true;
    if (shown(at(glassLocks, 1))) SettleSolved();
}

void DollsShelfManager::rest(int r, int c, float y) {
    Doll* d = grid[size_t(r)][size_t(c)];
    if (d) d->object().setLocalPosition({0, y, 0});
}

// A selR of -1 means nothing is selected. The first click lifts a doll, a click on the same cell
// lowers it, and a click on another cell swaps the two. With a base height of 10 and lift 3, the
// selected doll stands at 13.
void DollsShelfManager::OnSlotClicked(int r, int c) {
    if (r < 0 || r >= kN || c < 0 || c >= kN) return;
    ShelfSlot* s = slots[size_t(r)][size_t(c)];
    if (selR < 0) {
        if (!s || s->isLocked || !grid[size_t(r)][size_t(c)]) return;
        rest(r, c, baseY[size_t(r)][size_t(c)] + lift);
        selR = r;
        selC = c;
    } else if (selR == r && selC == c) {
        rest(r, c, baseY[size_t(r)][size_t(c)]);
        selR = selC = -1;
    } else {
        // A locked second cell returns before the selection is cleared, so the first doll stays
        // lifted and another partner can be chosen.
        if (!s || s->isLocked) return;
        Swap(selR, selC, r, c);
        selR = selC = -1;
        if (ClearCheck()) startRoutine(Clear());
    }
}

void DollsShelfManager::Swap(int r1, int c1, int r2, int c2) {
    // a and b are references to the grid cells, so the later std::swap changes the grid itself,
    // which is what ClearCheck reads.
    Doll*& a = grid[size_t(r1)][size_t(c1)];
    Doll*& b = grid[size_t(r2)][size_t(c2)];
    if (!a || !b) return;
    ShelfSlot* s1 = slots[size_t(r1)][size_t(c1)];
    ShelfSlot* s2 = slots[size_t(r2)][size_t(c2)];
    a->object().setParent(&s2->object());
    b->object().setParent(&s1->object());
    std::swap(a, b);
    // Local positions are set after the change of parent, so they count from the new slot.
    for (Doll* d : {a, b}) d->object().setLocalPosition({0, d->baseLocalY, 0});
}

int DollsShelfManager::GetEye(int r, int c) const {
    const Doll* d = grid[size_t(r)][size_t(c)];
    // An empty cell gives 0, which ClearCheck rejects as outside 1 to 4.
    return d ? d->eyeType : 0;
}

bool DollsShelfManager::ClearCheck() const {
    auto group = [this](int r0, int c0, int dr, int dc, int nr, int nc) {
        // Each eye type sets its own bit, so order does not matter: 1, 3, 4, 2 gives 2 + 8 + 16 +
        // 4 = 30, while 1, 1, 3, 4 gives 26 and lacks type 2.
        int mask = 0;
        for (int i = 0; i < nr; ++i)
            for (int j = 0; j < nc; ++j) {
                int e = GetEye(r0 + i * dr, c0 + j * dc);
                if (e < 1 || e > 4) return false;
                mask |= 1 << e;
            }
        return HasAll1234(mask);
    };
    for (int k = 0; k < kN; ++k)
        if (!group(k, 0, 1, 1, 1, kN) || !group(0, k, 1, 1, kN, 1)) return false;
    for (int r = 0; r < kN; r += 2)
        for (int c = 0; c < kN; c += 2)
            if (!group(r, c, 1, 1, 2, 2)) return false;
    return true;
}

eng::Routine DollsShelfManager::Clear() {
    GameManager* gm = GameManager::instance;
    AudioManager::Play(kShelfSolvedSound);
    eng::Object* closed = at(glassLocks, 0);
    eng::Object* open = at(glassLocks, 1);
    if (closed && open && gm) {
        // Both poses are read before the open glass is moved, because its own placement is the end
        // of the swing. It is then put in the closed glass's pose and travels back by the
        // differences.
        eng::Vec3 p0 = closed->localPosition(), p1 = open->localPosition();
        float a0 = closed->localEuler().z, a1 = open->localEuler().z;
        open->setLocalPosition({p0.x, p0.y, p1.z});
        open->setLocalEuler({0, 0, a0});
        GameManager::ColliderOff(open);
        GameManager::ActiveOn(open);
        // Hiding the closed glass also ends the sorting, since ShelfSlot tests it on each click.
        GameManager::ActiveOff(closed);
        startRoutine(gm->Move(open, p1.x - p0.x, p1.y - p0.y, moveTime));
        startRoutine(gm->Rotate(open, 0, 0, eng::shortestTurnDegrees(a0, a1), moveTime));
        co_await eng::wait(moveTime);
        GameManager::ColliderOn(open);
    }
    GameManager::ActiveOn(doolZoom);
}

// A continued game finds the glass open but the dolls where they stood at the
// start (their order is not saved): put them in the one order that opens it.
void DollsShelfManager::SettleSolved() {
    // A shelf that is already solved is left alone, so enabling DollsShelfOpened after a normal
    // solution moves nothing.
    if (!ready_ || ClearCheck()) return;
    selR = selC = -1;
    std::vector<Doll*> loose[5];
    Grid<int> want{};
    for (int r = 0; r < kN; ++r)
        for (int c = 0; c < kN; ++c) {
            Doll* d = grid[size_t(r)][size_t(c)];
            ShelfSlot* s = slots[size_t(r)][size_t(c)];
            // One missing slot or doll, or an eye type outside 1 to 4, gives up before any doll
            // has been moved.
            if (!d || !s || d->eyeType < 1 || d->eyeType > 4) return;
            // Locked dolls are fixed entries from the start, so the search respects even those in
            // cells it has not reached. In want, 0 means undecided.
            if (s->isLocked) want[size_t(r)][size_t(c)] = d->eyeType;
            else loose[d->eyeType].push_back(d);
        }
    auto fits = [&](int r, int c, int e) {
        for (int k = 0; k < kN; ++k)
            if ((k != c && want[size_t(r)][size_t(k)] == e) || (k != r && want[size_t(k)][size_t(c)] == e)) return false;
        // Integer division finds the block's first row: rows 2 and 3 both give 2.
        for (int i = r / 2 * 2; i < r / 2 * 2 + 2; ++i)
            for (int j = c / 2 * 2; j < c / 2 * 2 + 2; ++j)
                if ((i != r || j != c) && want[size_t(i)][size_t(j)] == e) return false;
        return true;
    };
    int left[5] = {0, int(loose[1].size()), int(loose[2].size()), int(loose[3].size()), int(loose[4].size())};
    // Backtracking search, cell by cell along the rows. It tries each eye type that still has a
    // loose doll and fits, and on a dead end returns the doll to the count and clears the cell.
    std::function<bool(int)> fill = [&](int at) -> bool {
        if (at == kN * kN) return true;
        int r = at / kN, c = at % kN;
        if (slots[size_t(r)][size_t(c)]->isLocked) return fits(r, c, want[size_t(r)][size_t(c)]) && fill(at + 1);
        for (int e = 1; e <= 4; ++e) {
            if (left[e] == 0 || !fits(r, c, e)) continue;
            want[size_t(r)][size_t(c)] = e;
            --left[e];
            if (fill(at + 1)) return true;
            ++left[e];
            want[size_t(r)][size_t(c)] = 0;
        }
        return false;
    };
    // The search only writes to want, so a failed one leaves the shelf as it was.
    if (!fill(0)) return;
    for (int r = 0; r < kN; ++r)
        for (int c = 0; c < kN; ++c) {
            ShelfSlot* s = slots[size_t(r)][size_t(c)];
            if (s->isLocked) continue;
            // Dolls with the same eye type are interchangeable, so any of them will do. The search
            // counted them in left, so the list cannot run out here.
            Doll* d = loose[want[size_t(r)][size_t(c)]].back();
            loose[want[size_t(r)][size_t(c)]].pop_back();
            d->object().setParent(&s->object());
            d->object().setLocalPosition({0, d->baseLocalY, 0});
            grid[size_t(r)][size_t(c)] = d;
        }
}

void DollsShelfOpened::declare(eng::Fields<DollsShelfOpened>& f) { f.add("manager", &DollsShelfOpened::manager); }

void DollsShelfOpened::onEnable() {
    // This may run before the manager's awake; the call then does nothing.
    if (DollsShelfManager* m = manager ? manager->get<DollsShelfManager>() : nullptr) m->SettleSolved();
}

void DollStitchMarks::declare(eng::Fields<DollStitchMarks>& f) {
    f.add("nowPosition", &DollStitchMarks::nowPosition, eng::FieldTag::View);
    f.add("itemString", &DollStitchMarks::itemString, eng::FieldTag::Item);
    f.add("tearMarks", &DollStitchMarks::tearMarks, eng::FieldTag::Switched);
}

void DollStitchMarks::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    if (!itemString.empty() && gm->inventory.inventorySelectString == itemString) {
        gm->useItem_Deselect();
        AudioManager::Play(kShelfCutSound);
        GameManager::ActiveOn(tearMarks);
        // The marks switch themselves off once cut, so the same object takes no second cut. Any
        // other click, with or without an item, only prints the text.
        GameManager::ActiveOff(&object());
        return;
    }
    gm->TextPrint(gm->message(kShelfStitchText), kShelfTextTime);
}

}  // namespace game
