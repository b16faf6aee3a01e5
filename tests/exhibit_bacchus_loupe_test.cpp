// The loupe box's sliding blocks pushed with the real pointer: the fixed
// start, pushes that slide and pushes that do not, blocks never sharing a
// cell, and the clear once the corner picture stands.
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/exhibits/bacchus/loupe_box.h"
#include "interaction_fixture.h"

namespace {

using game::LoupeBoxPuzzleManager;
using game::LoupeBoxPuzzleSlidingTile;
using test::Room;

// Cells count x from the left and y from the bottom, both from zero. The number is what the
// board's table stores; the three plain blocks share 1, so a number alone cannot tell which of
// them stands in a cell.
struct Block {
    const char* name;
    int number, x, y;
};
// The start as the box is built: name, number, cell.
const std::vector<Block> kStart = {{"Sun", 6, 4, 0}, {"Moon", 0, 3, 0}, {"Star", 3, 4, 1},
                                   {"Key", 4, 1, 0}, {"Eye", 5, 0, 0},  {"Fish", 8, 0, 1},
                                   {"PlainA", 1, 1, 1}, {"PlainB", 1, 2, 0}, {"PlainC", 1, 3, 1}};

// The corner plate's picture, bottom row first; -1 any block or none.
const std::vector<int> kPicture = {6, 0, -1, 4, 5, 3, -1, -1, -1, 8};

constexpr float kCell = 360;
// Cell (0, 0) lies at (-720, -360), (2, 1) at the origin and (4, 2) at (720, 360), so the 5 by 3
// grid is centred on its parent.
eng::Vec2 cellPos(int x, int y) { return {-720 + kCell * x, -360 + kCell * y}; }

// Each block's position and its gridX and gridY come from the same Block, so picture and logic
// start in agreement. The target goes through nlohmann::json, which turns an empty vector into [],
// the case of a board without a picture.
std::string box(const std::vector<Block>& blocks, const std::vector<int>& target) {
    std::string tiles;
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& b = blocks[i];
        eng::Vec2 p = cellPos(b.x, b.y);
        tiles += std::string(i ? "," : "") + R"({"name": ")" + b.name + R"(", "pos": [)" + std::to_string(p.x) + ", " +
                 std::to_string(p.y) + R"(, 0], "click": {"size": [340, 340]},
                 "components": [{"type": "LoupeBoxPuzzleSlidingTile", "nowPosition": "Loupe Box", "manager": "Box",
                   "ifOnClear": "Lens", "tileNumber": )" + std::to_string(b.number) + R"(, "gridX": )" +
                 std::to_string(b.x) + R"(, "gridY": )" + std::to_string(b.y) + "}]}";
    }
    return R"({"name": "Box", "components": [{"type": "LoupeBoxPuzzleManager", "loupeBoxs": ["Closed", "Opened"], "target": )" +
           nlohmann::json(target).dump() + R"(}]},
      {"name": "Closed"}, {"name": "Opened", "active": false}, {"name": "Lens"},
      {"name": "Board", "pos": [0, 0, 0], "children": [)" + tiles + "]}";
}

struct Loupe {
    explicit Loupe(const std::vector<Block>& blocks = kStart, const std::vector<int>& target = kPicture)
        : room(box(blocks, target)), blocks(blocks) {
        room.h.step();
        room.gm->nowPosition = "Loupe Box";
        board = room.obj("Box")->get<LoupeBoxPuzzleManager>();
        // gtest's fatal assertions cannot be used in a constructor, so a missing manager is
        // recorded as a non-fatal failure and board stays null.
        if (!board) ADD_FAILURE() << "no board";
    }
    // Lays the board out as the blocks stand (for boards other than the start).
    void boardFromBlocks() {
        // Emptying the 15 cells first matters: numbers left from the set-up would stand beside
        // those written next and count as blocks. The tiles need no change, since their gridX and
        // gridY already came from blocks.
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 3; ++y) board->SetTileAt(x, y, -1);
        for (const Block& b : blocks) board->SetTileAt(b.x, b.y, b.number);
    }
    LoupeBoxPuzzleSlidingTile* tile(const std::string& name) {
        return room.obj("Board/" + name)->get<LoupeBoxPuzzleSlidingTile>();
    }
    // Press the block, hold the pointer at an offset from its centre, let the slide run, let go.
    void push(const std::string& name, eng::Vec2 offset, double hold = 1.0) {
        // Taken once, before the slide, so the pointer stays put while the block moves towards it.
        // An offset of 250 leaves the pointer 110 from the block's centre once the block has gone
        // 360, which is why such a push ends after one cell; with an offset of 1000 it is still
        // 640 away and the block goes on.
        eng::Vec2 at = room.obj("Board/" + name)->position().xy();
        room.h.press(at);
        room.h.move({at.x + offset.x, at.y + offset.y});
        room.h.seconds(hold);
        room.h.release({at.x + offset.x, at.y + offset.y});
        // A slide under way at release still runs to its cell; this wait lets it land before
        // anything is checked.
        room.h.seconds(0.5);
    }
    eng::Vec2 cellOf(const std::string& name) {
        auto* t = tile(name);
        return {float(t->gridX), float(t->gridY)};
    }
    Room room;
    std::vector<Block> blocks;
    LoupeBoxPuzzleManager* board = nullptr;
};

TEST(ExhibitBacchusLoupe, StartArrangementIsFixed) {
    // Indexed [y][x], the reverse of GetTileAt(x, y). The gap at (2, 1) is the one free cell in
    // the two lower rows.
    const int start[3][5] = {{5, 4, 1, 0, 6}, {8, 1, -1, 1, 3}, {-1, -1, -1, -1, -1}};  // bottom row first
    for (int round = 0; round < 2; ++round) {  // the same at every set-up
        Loupe l;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) EXPECT_EQ(l.board->GetTileAt(x, y), start[y][x]) << x << "," << y;
        EXPECT_FALSE(l.board->ClearCheck());
        // Two different markers: -1 is an empty cell on the board, -999 a cell off it, here x past
        // 4, y past 2 and x below 0.
        EXPECT_EQ(l.board->GetTileAt(5, 0), -999);
        EXPECT_EQ(l.board->GetTileAt(0, 3), -999);
        EXPECT_EQ(l.board->GetTileAt(-1, 0), -999);
        l.board->SetTileAt(5, 0, 7);  // outside: ignored
        EXPECT_EQ(l.board->GetTileAt(4, 0), 6);
    }
}

TEST(ExhibitBacchusLoupe, PushesSlideOnlyIntoAFreeNeighbourAlongTheDominantAxis) {
    struct Row {
        const char* what;
        const char* block;
        eng::Vec2 offset;
        eng::Vec2 cell;  // where it ends
        double hold = 1.0;
    };
    // Star's row: left, the stronger axis, is blocked by PlainC at (3, 1), and the free cell above
    // Star is not tried instead. PlainA's row has both neighbours free; it lets go early because
    // after one cell to the right the pointer would sit at (-110, 250) from the block, making up
    // the stronger axis.
    const Row rows[] = {
        {"up into a free cell", "Fish", {0, 250}, {0, 2}},
        {"into an occupied cell", "Eye", {0, 250}, {0, 0}},
        {"over the left edge", "Eye", {-250, 0}, {0, 0}},
        {"over the bottom edge", "PlainB", {0, -250}, {2, 0}},
        {"within the threshold on both axes", "PlainB", {170, 170}, {2, 0}},
        {"diagonal tries only the stronger axis", "Star", {-300, 200}, {4, 1}},
        {"a tie goes sideways (let go at once)", "PlainA", {250, 250}, {2, 1}, 0.05},
        {"held far beyond: cell after cell", "PlainB", {0, 1000}, {2, 2}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Loupe l;
        l.push(r.block, r.offset, r.hold);
        eng::Vec2 c = l.cellOf(r.block);
        EXPECT_EQ(c.x, r.cell.x);
        EXPECT_EQ(c.y, r.cell.y);
        eng::Vec2 want = cellPos(int(r.cell.x), int(r.cell.y));
        EXPECT_NEAR(l.room.x("Board/" + std::string(r.block)), want.x, 1e-3);
        EXPECT_NEAR(l.room.y("Board/" + std::string(r.block)), want.y, 1e-3);
        EXPECT_EQ(l.board->GetTileAt(int(r.cell.x), int(r.cell.y)), l.tile(r.block)->tileNumber);
    }
}

TEST(ExhibitBacchusLoupe, BoardIsTakenBeforeTheSlideSoTwoBlocksNeverMeet) {
    Loupe l;
    // PlainB starts up into (2, 1); while it slides, PlainA pushes right into the same cell.
    eng::Vec2 b = l.room.obj("Board/PlainB")->position().xy();
    // Done by hand rather than with push(), whose waits would let the slide finish before the
    // second block is tried.
    l.room.h.press(b);
    l.room.h.move({b.x, b.y + 250});
    l.room.h.release({b.x, b.y + 250});
    ASSERT_TRUE(l.tile("PlainB")->isMoving);
    l.push("PlainA", {250, 0}, 0.2);
    EXPECT_EQ(l.cellOf("PlainA").x, 1) << "the cell was already taken";
    EXPECT_EQ(l.cellOf("PlainB").y, 1);
    EXPECT_NEAR(l.room.y("Board/PlainB"), cellPos(2, 1).y, 1e-3);
}

TEST(ExhibitBacchusLoupe, RandomPushesNeverPutTwoBlocksInOneCell) {
    Loupe l;
    std::mt19937 rng(5);
    const eng::Vec2 dirs[] = {{400, 0}, {-400, 0}, {0, 400}, {0, -400}, {800, 100}, {-100, 800}};
    for (int move = 0; move < 60; ++move) {
        const Block& pick = kStart[rng() % kStart.size()];
        l.push(pick.name, dirs[rng() % 6], 0.5 + (rng() % 3) * 0.4);
        // Nine blocks on 15 cells: a lower count means one number overwrote another or was
        // dropped, a higher one that a cell was not emptied when its block left.
        int filled = 0;
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 3; ++y) filled += l.board->GetTileAt(x, y) != -1;
        ASSERT_EQ(filled, 9) << "move " << move;
        for (size_t i = 0; i < kStart.size(); ++i) {
            auto* t = l.tile(kStart[i].name);
            ASSERT_FALSE(t->isMoving);
            // This catches a tile and the table drifting apart, but the plain blocks share number
            // 1, so two of them in one cell would still pass here; the pair loop below rules that
            // out.
            ASSERT_EQ(l.board->GetTileAt(t->gridX, t->gridY), t->tileNumber) << kStart[i].name;
            eng::Vec2 want = cellPos(t->gridX, t->gridY);
            ASSERT_NEAR(l.room.x("Board/" + std::string(kStart[i].name)), want.x, 1e-3);
            ASSERT_NEAR(l.room.y("Board/" + std::string(kStart[i].name)), want.y, 1e-3);
            for (size_t j = 0; j < i; ++j) {
                auto* o = l.tile(kStart[j].name);
                ASSERT_FALSE(o->gridX == t->gridX && o->gridY == t->gridY) << kStart[i].name << " on " << kStart[j].name;
            }
        }
    }
}

// One way from the fixed start to the corner picture, a cell per push:
// the block in cell (x, y) goes Up, Down, Left or Right.
struct Push {
    int x, y;
    char dir;
};
// An entry names the cell a block leaves, so it holds only once those before it are played. PlainB
// goes up into the free (2, 1), Key moves right into the (2, 0) it left, then Eye right into (1,
// 0). The last entry brings the fish down into (4, 1).
const Push kSolution[] = {
    {2, 0, 'U'}, {1, 0, 'R'}, {0, 0, 'R'}, {1, 1, 'U'}, {0, 1, 'R'}, {2, 1, 'U'}, {1, 1, 'R'},
    {3, 1, 'U'}, {2, 1, 'R'}, {2, 0, 'U'}, {3, 0, 'L'}, {4, 0, 'L'}, {1, 0, 'U'}, {2, 0, 'L'},
    {2, 1, 'D'}, {1, 1, 'R'}, {3, 0, 'R'}, {2, 0, 'R'}, {2, 1, 'D'}, {4, 1, 'U'}, {3, 1, 'R'},
    {3, 2, 'D'}, {4, 2, 'L'}, {3, 1, 'L'}, {3, 2, 'D'}, {2, 1, 'L'}, {3, 1, 'L'}, {1, 1, 'L'},
    {2, 1, 'L'}, {0, 1, 'U'}, {1, 1, 'L'}, {3, 0, 'U'}, {4, 0, 'L'}, {2, 0, 'U'}, {3, 0, 'L'},
    {3, 1, 'D'}, {2, 1, 'R'}, {1, 0, 'U'}, {2, 0, 'L'}, {1, 0, 'L'}, {1, 1, 'D'}, {4, 1, 'U'},
    {3, 1, 'R'}, {4, 1, 'D'}, {4, 2, 'D'}};

TEST(ExhibitBacchusLoupe, FixedStartSolvesByPushesAndOpensTheBox) {
    Loupe l;
    for (size_t i = 0; i < std::size(kSolution); ++i) {
        const Push& p = kSolution[i];
        std::string who;
        for (const Block& b : kStart)
            if (l.cellOf(b.name).x == p.x && l.cellOf(b.name).y == p.y) who = b.name;
        ASSERT_FALSE(who.empty()) << "push " << i << ": no block in " << p.x << "," << p.y;
        // Checked before each push, so the clear at the end is the work of the last one.
        ASSERT_FALSE(l.board->ClearCheck()) << "solved early, push " << i;
        int dx = p.dir == 'R' ? 1 : p.dir == 'L' ? -1 : 0, dy = p.dir == 'U' ? 1 : p.dir == 'D' ? -1 : 0;
        l.push(who, {250.0f * dx, 250.0f * dy}, 0.05);
        ASSERT_EQ(l.cellOf(who).x, p.x + dx) << "push " << i;
        ASSERT_EQ(l.cellOf(who).y, p.y + dy) << "push " << i;
    }
    EXPECT_TRUE(l.board->ClearCheck());
    EXPECT_EQ(l.room.gm->nowPosition, "Authorized Personnel Only Table");
    l.room.h.seconds(1.5);
    EXPECT_TRUE(l.room.shown("Opened"));
}

// The picture one push short: the fish waits above its cell, the plain blocks elsewhere.
const std::vector<Block> kOneShort = {{"Sun", 6, 0, 0}, {"Moon", 0, 1, 0}, {"Star", 3, 0, 1},
                                      {"Key", 4, 3, 0}, {"Eye", 5, 4, 0},  {"Fish", 8, 4, 2},
                                      {"PlainA", 1, 2, 0}, {"PlainB", 1, 1, 1}, {"PlainC", 1, 2, 2}};

TEST(ExhibitBacchusLoupe, PictureOpensTheBoxOnlyWithTheLensInItsView) {
    Loupe l(kOneShort);
    l.boardFromBlocks();
    eng::Object* cam = &l.room.h.scene().mainCamera()->object();
    // Camera and board move by the same 26880, so the blocks stay in view of the pointer, and the
    // camera's later move to (11520, -4320) can be told from its start.
    cam->setLocalPosition({7 * 3840, 0, -10});  // the loupe box's cell
    l.room.obj("Board")->setLocalPosition({7 * 3840, 0, 0});

    l.room.show("Lens", false);
    l.push("Fish", {0, -250});
    ASSERT_TRUE(l.board->ClearCheck());
    EXPECT_EQ(l.room.gm->nowPosition, "Loupe Box") << "no lens, no clear";
    EXPECT_TRUE(l.room.shown("Closed"));

    // A later move that keeps the picture opens it.
    l.room.show("Lens", true);
    // PlainC goes from (2, 2) to (3, 2). The picture covers the two lower rows, so a move in the
    // top row leaves it standing.
    eng::Vec2 at = l.room.obj("Board/PlainC")->position().xy();
    l.room.h.press(at);
    l.room.h.move({at.x + 250, at.y});
    // Stepping frame by frame stops at the moment of the clear, with the pointer still down, so
    // the state before the fade can be looked at. The limit of 50 keeps a missing clear from
    // looping for ever.
    for (int f = 0; f < 50 && l.room.gm->nowPosition == "Loupe Box"; ++f) l.room.h.step();
    EXPECT_EQ(l.room.gm->nowPosition, "Authorized Personnel Only Table");
    EXPECT_EQ(l.room.lastSound(), "audio/sfx/sfx_004.ogg");
    EXPECT_FALSE(l.tile("PlainC")->isDragging) << "the clear lets go of the block";
    EXPECT_TRUE(l.room.shown("Closed")) << "the box opens behind the fade";
    l.room.h.release({at.x + 250, at.y});
    l.room.h.seconds(1.5);
    EXPECT_TRUE(l.room.shown("Opened"));
    EXPECT_FALSE(l.room.shown("Closed"));
    EXPECT_NEAR(cam->localPosition().x, 3 * 3840, 1);
    EXPECT_NEAR(cam->localPosition().y, -2 * 2160, 1);
}

// The picture that opens the box is the one the scene gives the board.
TEST(ExhibitBacchusLoupe, ClearsAtThePictureTheSceneGives) {
    struct Case {
        std::vector<int> target;
        bool clear;
        const char* why;
    };
    // The index is y * 5 + x: entry 9 is (4, 1), the star's start cell. An empty target counts as
    // not cleared, though no entry of it disagrees with the board.
    const Case cases[] = {{kPicture, false, "the start is not the plate's picture"},
                          {{5, 4, 1, 0, 6, 8, 1, -1, 1, 3}, true, "the start given as the picture"},
                          {{-1, -1, -1, -1, -1, -1, -1, -1, -1, 3}, true, "only the star's cell asked for"},
                          {{}, false, "no picture: the box never opens"}};
    for (const Case& c : cases) {
        Loupe l(kStart, c.target);
        EXPECT_EQ(l.board->ClearCheck(), c.clear) << c.why;
    }
}

TEST(ExhibitBacchusLoupe, BlocksIgnoreThePointerFromAnotherView) {
    Loupe l(kOneShort);
    l.boardFromBlocks();
    l.room.gm->nowPosition = "Authorized Personnel Only Table";
    // The same push completes the picture in the right view, so an unfinished picture here shows
    // that the block did not move.
    l.push("Fish", {0, -250});
    EXPECT_EQ(l.cellOf("Fish").y, 2);
    EXPECT_FALSE(l.board->ClearCheck());
    EXPECT_TRUE(l.room.shown("Closed"));
}

}  // namespace
