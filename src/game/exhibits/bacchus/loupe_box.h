// The loupe box: nine blocks on a board of 5 columns by 3 rows. A block
// held and pushed towards a free neighbouring cell slides there, cell after
// cell while the pointer stays beyond it. Six blocks must reach the picture
// on the lid's corner plate; the three plain blocks (number 1) only stand in
// the way. The start is always the same.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/routine.h"

namespace game {

// The loupe box's fixed start: the block number in each filled cell (x from the left, y 0 the
// bottom row). The blocks' scene-set cells must agree; the scene check proves it.
struct LoupeCell {
    int x, y, block;
};
inline constexpr LoupeCell kLoupeStart[] = {{0, 0, 5}, {1, 0, 4}, {0, 1, 8}, {3, 0, 0}, {4, 0, 6},
                                            {4, 1, 3}, {1, 1, 1}, {2, 0, 1}, {3, 1, 1}};

// One column of the board, bottom row first; -1 is an empty cell.
struct ColumnData {
    std::vector<int> y = std::vector<int>(3, -1);
};

class LoupeBoxPuzzleManager : public eng::Component {
public:
    static constexpr int kColumns = 5;
    std::array<ColumnData, kColumns> x{};
    std::vector<eng::Object*> loupeBoxs;  // [0] closed, [1] opened
    // The corner plate's picture: the block each cell must hold, row by row from the
    // bottom, kColumns a row; -1 any block or none. Without one the box never opens.
    std::vector<int> target;

    static void declare(eng::Fields<LoupeBoxPuzzleManager>& f);
    void awake() override;

    void ResetBoard();  // every cell empty, then the fixed start
    int GetTileAt(int xPos, int yPos) const;  // -999 outside the board
    void SetTileAt(int xPos, int yPos, int value);
    bool InBounds(int xPos, int yPos) const;
    bool ClearCheck() const;
    eng::Routine Clear();
};

class LoupeBoxPuzzleSlidingTile : public eng::Component {
public:
    std::string nowPosition;
    int tileNumber = 0;
    int gridX = 0, gridY = 0;
    eng::Object* manager = nullptr;  // holds the LoupeBoxPuzzleManager
    float speed = 900;
    float threshold = 180;
    float stepDistance = 360;
    eng::Object* cam = nullptr;  // unset: the main camera
    bool isDragging = false, isMoving = false;
    eng::Object* ifOnClear = nullptr;

    static void declare(eng::Fields<LoupeBoxPuzzleSlidingTile>& f);
    void onPointerDown(const eng::PointerEvent&) override;
    void onPointerUp(const eng::PointerEvent&) override;
    void update() override;  // held after a press: push

    void EvaluateAndMaybeMove();
    eng::Vec2 GetMouseLocal() const;  // the pointer in the parent's frame
    eng::Routine MoveTo(eng::Vec3 target);

private:
    LoupeBoxPuzzleManager* board() const;
};

}  // namespace game
