// Copying an object under a parent.
#include <gtest/gtest.h>

#include "engine/registry.h"
#include "harness.h"

namespace {

// Loads a small scene from JSON, copies Piece under its sibling Shelf and compares the copy with
// the original. The component holds one reference to a child of the copied object and one to an
// object beside it, so a single copy shows both rules: inward references move to the new child,
// outward ones stay as they were.
struct TestPointsAt : eng::Component {
    eng::Object* inside = nullptr;
    eng::Object* outside = nullptr;
    int number = 0;
    int awoken = 0;
    static void declare(eng::Fields<TestPointsAt>& f) {
        f.add("inside", &TestPointsAt::inside);
        f.add("outside", &TestPointsAt::outside);
        f.add("number", &TestPointsAt::number);
    }
    void awake() override { ++awoken; }
};

TEST(SceneCopy, CopiesTheSubtreeAndPointsReferencesIntoIt) {
    eng::ComponentRegistry::global().add<TestPointsAt>("TestPointsAt");
    test::SceneHarness h;
    auto r = h.load(R"({"objects": [
        {"name": "Shelf"},
        {"name": "Piece", "pos": [10, 20, 0], "sprite": {"image": "art/ui/slot.svg", "order": 4},
         "click": {"size": [30, 40]},
         "components": [{"type": "TestPointsAt", "inside": "Piece/Glint", "outside": "Shelf", "number": 7}],
         "children": [{"name": "Glint", "active": false}]}]})");
    ASSERT_TRUE(r.ok());
    eng::Object* original = h.find("Piece");
    // Both objects are called Piece but have different parents, so the paths Piece and Shelf/Piece
    // keep them apart in the lookups below.
    eng::Object& copy = h.scene().copy(*original, h.find("Shelf"));

    EXPECT_EQ(copy.path(), "Shelf/Piece");
    EXPECT_EQ(copy.localPosition(), (eng::Vec3{10, 20, 0}));
    ASSERT_NE(copy.sprite(), nullptr);
    EXPECT_EQ(copy.sprite()->order(), 4);
    ASSERT_NE(copy.clickArea(), nullptr);
    EXPECT_EQ(copy.clickArea()->size, (eng::Vec2{30, 40}));
    auto* c = copy.get<TestPointsAt>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->number, 7);
    EXPECT_EQ(c->inside, h.find("Shelf/Piece/Glint"));  // the copy's own child
    EXPECT_EQ(c->outside, h.find("Shelf"));             // outside the subtree: unchanged
    EXPECT_FALSE(c->inside->activeSelf());
    EXPECT_EQ(c->awoken, 1);
    // Repointing the copy's reference must not write back into the source component.
    EXPECT_EQ(original->get<TestPointsAt>()->inside, h.find("Piece/Glint"));
}

}  // namespace
