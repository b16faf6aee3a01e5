// The desk papers and the investigation board: a pressed paper comes to the
// top of the pile and slides inside its rectangle; the board's photograph
// opens on release over it and closes on release over the close-up.
#include <string>

#include "exhibit_staffroom_fixture.h"
#include "game/exhibits/fourthfloor/documents.h"

namespace {

// Papers X, Y, Z in a pile: X at the bottom, Y in the middle, Z on top; each
// 200 x 200 on a desk moved and scaled, so the rectangle is in the desk's space.
std::string paper(const char* name, int x, int order, const char* a, const char* b) {
    return std::string(R"({"name": ")") + name + R"(", "pos": [)" + std::to_string(x) + ", 0, " +
           std::to_string(-order) + R"(], "sprite": {"size": [200, 200], "order": )" + std::to_string(order) +
           R"(}, "click": {"size": [200, 200]}, "components": [{"type": "DocumentDrag", "minX": -300, "maxX": 300,
           "minY": -100, "maxY": 100, "other1": "Desk/)" + a + R"(", "other2": "Desk/)" + b + R"("}]})";
}

const std::string kDesk = R"({"name": "Desk", "pos": [100, 50, 0], "scale": [2, 2, 1], "children": [)" +
                          paper("X", -40, 0, "Y", "Z") + "," + paper("Y", 0, 1, "X", "Z") + "," +
                          paper("Z", 40, 2, "X", "Y") + "]}";

struct Desk : staffroom::Room {
    Desk() : staffroom::Room(kDesk) {}
    int order(const char* p) { return obj(std::string("Desk/") + p)->sprite()->order(); }
    float z(const char* p) { return obj(std::string("Desk/") + p)->localPosition().z; }
    float x(const char* p) { return obj(std::string("Desk/") + p)->localPosition().x; }
    float y(const char* p) { return obj(std::string("Desk/") + p)->localPosition().y; }
    std::string pile() { return std::to_string(order("X")) + std::to_string(order("Y")) + std::to_string(order("Z")); }
    // The world point of a point in the desk's space.
    eng::Vec2 world(float x, float y) { return {100 + 2 * x, 50 + 2 * y}; }
};

TEST(ExhibitFourthFloorDocuments, APressedPaperComesToTheTop) {
    struct Row { float x; const char* pile; };  // where it is pressed (desk space), orders of X, Y, Z after
    // The bottom paper X (pressed where only it lies): X on top, the former top Z in the middle, Y at the
    // bottom. Then Z, now the middle one: Z on top, X in the middle, Y stays at the bottom. Then Z, the top
    // one: nothing changes.
    const Row rows[] = {{-120, "201"}, {120, "102"}, {120, "102"}};
    Desk d;
    for (const Row& r : rows) {
        d.h.click(d.world(r.x, 0));
        EXPECT_EQ(d.pile(), r.pile);
        for (const char* p : {"X", "Y", "Z"}) EXPECT_FLOAT_EQ(d.z(p), -float(d.order(p))) << p;
    }
}

TEST(ExhibitFourthFloorDocuments, ADraggedPaperStopsAtTheEdgeOfItsRectangleAndFollowsAlongIt) {
    Desk d;
    d.h.press(d.world(40, 0));  // Z, on top, grabbed at its centre
    d.h.move(d.world(140, 30));
    EXPECT_FLOAT_EQ(d.x("Z"), 140);
    EXPECT_FLOAT_EQ(d.y("Z"), 30);
    d.h.move(d.world(500, 300));
    EXPECT_FLOAT_EQ(d.x("Z"), 300);
    EXPECT_FLOAT_EQ(d.y("Z"), 100);
    d.h.move(d.world(500, -50));  // still past the right edge: it slides down along it
    EXPECT_FLOAT_EQ(d.x("Z"), 300);
    EXPECT_FLOAT_EQ(d.y("Z"), -50);
    EXPECT_FLOAT_EQ(d.z("Z"), -2);
    d.h.release(d.world(500, -50));
    d.h.move(d.world(0, 0));
    EXPECT_FLOAT_EQ(d.x("Z"), 300) << "released, it stays where it was left";
}

TEST(ExhibitFourthFloorBoard, ThePhotographOpensAndClosesInItsView) {
    staffroom::Room r(R"(
      {"name": "Photograph", "pos": [-500, 0, 1], "click": {"size": [100, 100]}, "components": [
         {"type": "InvestigationBoardZoom", "nowPosition": "Investigation Board", "pictureZoom": "Close",
          "picture": "Picture"}]},
      {"name": "Picture", "active": false},
      {"name": "Close", "active": false, "pos": [0, 0, -3], "click": {"size": [2000, 1000]}, "components": [
         {"type": "InvestigationBoardZoomOut", "nowPosition": "Investigation Board", "pictures": ["Picture"]}]})");
    r.gm->nowPosition = "";
    r.h.click("Photograph");
    EXPECT_FALSE(r.shown("Picture")) << "only in the board's close-up";
    r.gm->nowPosition = "Investigation Board";
    r.gm->ScreenArrowBottom();
    r.h.click("Photograph");
    EXPECT_TRUE(r.shown("Picture"));
    EXPECT_TRUE(r.shown("Close"));
    EXPECT_EQ(r.arrowsShown(), "");
    EXPECT_EQ(r.lastSound(), staffroom::sfx(31));
    r.h.click(eng::Vec2{300, 0});
    EXPECT_FALSE(r.shown("Picture"));
    EXPECT_FALSE(r.shown("Close"));
    EXPECT_TRUE(r.backOnly());
    EXPECT_EQ(r.lastSound(), staffroom::sfx(32));
}

}  // namespace
