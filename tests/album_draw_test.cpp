// Drawing on a photo: where a point of the drawing box lands in the layer
// (edges inside), pen and eraser, strokes leaving the box, clear-all, the
// layer file written on close and shown in the album, its pixels given back
// while the album is closed, and the pen mode on every opening.
#include "album_scene.h"
#include "game/album/album_index.h"
#include "game/album/draw_layer.h"

namespace {

using test::photoName;

// The box is 1010 x 510 world units centred at (100, 50); the layer 101 x 51 pixels.
eng::Vec2 boxPoint(float u, float v) { return {100 + (u - 0.5f) * 1010, 50 + (v - 0.5f) * 510}; }

// The fixture puts two photos on disk, loads the scene and zooms in on photo 0, so a test body
// starts with an open layer. Tests draw through DrawAtWorldPoint or simulated presses and read the
// result in three places: the layer being drawn on, the PNG written when the zoom panel closes,
// and the album's own copy. Closing the zoom panel carries marks from the first to the other two,
// so checks on the file or the overlay come after that click.
class Drawing : public ::testing::Test {
protected:
    void SetUp() override {
        // The photos and their index must be on disk before load(), because the manager takes over
        // the index while the scene starts.
        test::writeAlbum(data, 2);
        s.load();
        s.album->OpenAlbum();
        s.h.click("Album Panel/Photo");
        ASSERT_TRUE(s.album->zoomOpen());
        ASSERT_TRUE(s.album->layerOpen());
    }
    const uint8_t* px(int x, int y) { return game::layerPixel(s.album->drawLayer(), x, y); }
    int marked() {
        int n = 0;
        const auto& p = s.album->drawLayer().pixels;
        // A pixel is four bytes with alpha last, so starting at 3 and stepping by 4 visits the
        // alpha bytes; a pixel counts as marked as soon as its alpha is not 0.
        for (size_t i = 3; i < p.size(); i += 4) n += p[i] != 0;
        return n;
    }
    eng::Image layerFile(const std::string& photo) {
        eng::Image img;
        EXPECT_TRUE(eng::loadPng(data.path("Album/" + game::drawFileName(photo)), img, 4));
        return img;
    }
    // Declared before s, so it is constructed first and destroyed last, and the scene's whole life
    // lies within it.
    test::AppDataFolder data;
    test::AlbumScene s;
};

TEST_F(Drawing, BoxPointsMapToPixelsWithTheEdgesInside) {
    struct Case {
        float u, v;
        bool draws;
        int x, y;
    } cases[] = {
        {0, 0, true, 0, 0},     {1, 1, true, 100, 50},   {1, 0, true, 100, 0}, {0.5f, 0.5f, true, 50, 25},
        {-0.001f, 0.5f, false, 0, 0}, {0.5f, 1.002f, false, 0, 0},
    };
    for (auto& c : cases) {
        int cx = -1, cy = -1;
        // The point is relative to the centre of the box, so u = 1 becomes 505 and maps to pixel
        // 100: the fraction is scaled by width - 1, not by width.
        eng::Vec2 local{(c.u - 0.5f) * 1010, (c.v - 0.5f) * 510};
        EXPECT_EQ(game::boxPointToPixel(local, {1010, 510}, 101, 51, cx, cy), c.draws) << c.u << "," << c.v;
        if (c.draws) {
            EXPECT_EQ(cx, c.x) << c.u;
            EXPECT_EQ(cy, c.y) << c.v;
        }
    }
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 (a 3-pixel-wide layer).
    int cx = -1, cy = -1;
    // x = -25 in a box 100 wide is the fraction 0.25, and 0.25 * (3 - 1) = 0.5, a tie; x = 25
    // gives 0.75 * 2 = 1.5.
    ASSERT_TRUE(game::boxPointToPixel({-25, 0}, {100, 100}, 3, 3, cx, cy));
    EXPECT_EQ(cx, 0);
    ASSERT_TRUE(game::boxPointToPixel({25, 0}, {100, 100}, 3, 3, cx, cy));
    EXPECT_EQ(cx, 2);
    // Through the scene: a press exactly on the corner of the box draws at pixel (0, 0), the lower left.
    s.album->DrawAtWorldPoint({100 - 505, 50 - 255});
    EXPECT_EQ(px(0, 0)[3], 255);
    EXPECT_EQ(px(0, 0)[0], 255) << "red pen";
    EXPECT_EQ(px(2, 0)[3], 255) << "radius 2 includes its edge";
    EXPECT_EQ(px(2, 1)[3], 0);
    // Row 0 is the bottom one; a flipped y would have put the mark in row 50.
    EXPECT_EQ(px(0, 50)[3], 0);
    s.album->DrawAtWorldPoint({100 - 506, 50});
    // The six belong to the corner stamp: of the pixels with x*x + y*y <= 4, only (0,0), (1,0),
    // (2,0), (0,1), (1,1) and (0,2) lie inside the layer.
    EXPECT_EQ(marked(), 6) << "a point left of the box draws nothing";
}

TEST_F(Drawing, TheEraserClearsToTransparentAndStrokesOutsideTheBoxDrawNothing) {
    s.h.press(boxPoint(0.5f, 0.5f));
    EXPECT_EQ(px(50, 25)[3], 255);
    // u = 1.2 would be column 120, past the last one, 100, yet the stroke has to reach the edge.
    s.h.move(boxPoint(1.2f, 0.5f));  // out past the right edge
    s.h.release(boxPoint(1.2f, 0.5f));
    EXPECT_EQ(px(100, 25)[3], 255) << "the stamp on the edge";
    EXPECT_EQ(px(75, 25)[3], 255) << "the stroke is continuous";
    const int stroke = marked();
    // The release adds no upload, and all the marks made along the drag share one.
    EXPECT_EQ(s.album->drawUploads(), 2) << "one upload per press and per drag event";

    s.h.click("Zoom Panel/Eraser");
    EXPECT_TRUE(s.h.find("Zoom Panel/Eraser Shadow")->activeSelf());
    EXPECT_FALSE(s.h.find("Zoom Panel/Pen Shadow")->activeSelf());
    s.h.press(boxPoint(0.5f, 0.5f));
    s.h.release(boxPoint(0.5f, 0.5f));
    EXPECT_EQ(px(50, 25)[3], 0);
    EXPECT_EQ(px(50, 25)[0], 0);
    EXPECT_LT(marked(), stroke);
}

TEST_F(Drawing, ClosingWritesTheLayerAndTheAlbumShowsIt) {
    s.album->DrawAtWorldPoint(boxPoint(0.5f, 0.5f));
    s.h.click("Zoom Panel/Close");
    EXPECT_FALSE(s.album->zoomOpen());
    EXPECT_FALSE(s.album->layerOpen()) << "the layer is released with the panel";
    eng::Image file = layerFile(photoName(0));
    EXPECT_EQ(file.width, 101);
    EXPECT_EQ(file.height, 51);
    EXPECT_EQ(game::layerPixel(file, 50, 25)[3], 255);
    EXPECT_EQ(game::layerPixel(s.album->albumDrawLayer(), 50, 25)[3], 255) << "the album overlay shows it";
    EXPECT_EQ(game::layerPixel(s.album->albumDrawLayer(), 0, 0)[3], 0);

    s.album->NextPhoto();
    EXPECT_TRUE(s.album->albumDrawLayer().pixels.empty()) << "the next photo has no drawing";
    s.h.click("Album Panel/Photo");
    s.h.click("Zoom Panel/Close");
    eng::Image blank = layerFile(photoName(1));
    EXPECT_EQ(blank.width, 101);
    EXPECT_TRUE(std::all_of(blank.pixels.begin(), blank.pixels.end(), [](uint8_t b) { return b == 0; }))
        << "a never-drawn photo gets a fully transparent layer";
}

TEST_F(Drawing, AClosedAlbumHoldsNoPixelsAndOpensAgainOnThePhotoAndItsDrawing) {
    s.album->DrawAtWorldPoint(boxPoint(0.5f, 0.5f));
    s.album->CloseAlbum();
    EXPECT_TRUE(s.album->layerOpen()) << "an open zoom panel keeps the drawing being made";
    s.h.click("Zoom Panel/Close");
    EXPECT_EQ(game::layerPixel(layerFile(photoName(0)), 50, 25)[3], 255);
    EXPECT_FALSE(s.album->photoShown()) << "the album closed first: its photo goes with the zoom panel";
    EXPECT_TRUE(s.album->albumDrawLayer().pixels.empty());

    s.h.click("UI/Album Icon");
    ASSERT_TRUE(s.album->photoShown());
    // A copy, because the album's own pixel vector is emptied when it closes and the photo is
    // compared again after reopening.
    const std::vector<uint8_t> photo = s.album->shownPhoto().pixels;
    s.h.click("Album Panel/Close");
    EXPECT_FALSE(s.album->photoShown());
    EXPECT_TRUE(s.album->shownPhoto().pixels.empty());
    EXPECT_TRUE(s.album->albumDrawLayer().pixels.empty());

    s.h.click("UI/Album Icon");
    EXPECT_EQ(s.counter(), "( 1 / 2 )");
    ASSERT_TRUE(s.album->photoShown());
    EXPECT_EQ(s.album->shownPhoto().pixels, photo);
    EXPECT_EQ(game::layerPixel(s.album->albumDrawLayer(), 50, 25)[3], 255) << "the drawing is shown again";
    s.h.click("Album Panel/Photo");
    EXPECT_EQ(px(50, 25)[3], 255) << "and drawn on further";
    EXPECT_TRUE(s.album->albumDrawLayer().pixels.empty()) << "under the zoomed photo the album's copy is let go";
    s.h.click("Zoom Panel/Close");
    EXPECT_EQ(game::layerPixel(s.album->albumDrawLayer(), 50, 25)[3], 255);
}

TEST_F(Drawing, ClearAllLeavesATransparentLayerAndTheAlbumShowsNoMarks) {
    s.album->DrawAtWorldPoint(boxPoint(0.2f, 0.2f));
    s.h.click("Zoom Panel/Close");
    s.h.click("Album Panel/Photo");
    EXPECT_GT(marked(), 0) << "the saved drawing comes back";
    s.h.click("Zoom Panel/Clear");
    EXPECT_EQ(marked(), 0);
    s.h.click("Zoom Panel/Close");
    eng::Image file = layerFile(photoName(0));
    EXPECT_TRUE(std::all_of(file.pixels.begin(), file.pixels.end(), [](uint8_t b) { return b == 0; }));
    // all_of is also true for an empty range, so this holds for an overlay without pixels as well
    // as for one of zero bytes.
    const auto& overlay = s.album->albumDrawLayer().pixels;
    EXPECT_TRUE(std::all_of(overlay.begin(), overlay.end(), [](uint8_t b) { return b == 0; }));
}

TEST_F(Drawing, EveryOpeningStartsWithThePen) {
    s.h.click("Zoom Panel/Eraser");
    EXPECT_FALSE(s.album->isDrawMode);
    s.h.click("Zoom Panel/Close");
    s.h.click("Album Panel/Photo");
    EXPECT_TRUE(s.album->isDrawMode);
    EXPECT_TRUE(s.h.find("Zoom Panel/Pen Shadow")->activeSelf());
    EXPECT_FALSE(s.h.find("Zoom Panel/Eraser Shadow")->activeSelf());
}

TEST_F(Drawing, ALayerFileOfAnotherSizeIsDrawnWithinItsOwnBounds) {
    // Closing writes the open layer to its file, so it has to happen before the small layer is
    // saved, or it would overwrite it.
    s.h.click("Zoom Panel/Close");
    eng::Image small = game::transparentLayer(10, 5);
    ASSERT_TRUE(eng::savePng(data.path("Album/" + game::drawFileName(photoName(0))), small));
    s.h.click("Album Panel/Photo");
    s.album->DrawAtWorldPoint(boxPoint(1, 1));
    // The corner follows the size of the loaded layer: 1 * (10 - 1) = 9 and 1 * (5 - 1) = 4, not
    // the 100 and 50 of a full-size one.
    EXPECT_EQ(px(9, 4)[3], 255);
}

}  // namespace
