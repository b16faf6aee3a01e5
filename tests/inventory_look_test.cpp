// The bar as the player sees it, in the real game loop driven by the script
// driver: it stands out on dark, light and busy backgrounds, and the
// selected slot is plain at a glance. The screenshots are left in the
// working directory (inventory_look_*.png) for a look by eye.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "game/core/game_manager.h"
#include "game/register.h"
#include "inventory_scene.h"
#include "script/script_runner.h"

namespace {

// Two tests run the whole game headless on a generated scene that includes the inventory fixture,
// and play it through script text. The first picks up three items, selects one, then renders each
// backdrop with the bar off and on and judges the bar from the pixels that changed. The second
// fills the bar past its first page and checks that selecting an item by name turns to the page
// that holds it. Both keep their scene and app data in a folder under the system's temp directory,
// and each leaves screenshots.
struct Backdrop {
    const char* name;
    const char* image;
    // The first five entries share one image, so this colour alone sets them apart; the room
    // picture goes with plain white.
    eng::Color color;
};

const Backdrop kBackdrops[] = {
    {"black", "art/ui/white.svg", {0, 0, 0, 1}},
    {"white", "art/ui/white.svg", {1, 1, 1, 1}},
    {"grey", "art/ui/white.svg", {0.5f, 0.5f, 0.5f, 1}},
    {"brass", "art/ui/white.svg", {0.79f, 0.65f, 0.4f, 1}},
    {"navy", "art/ui/white.svg", {0.14f, 0.17f, 0.24f, 1}},
    {"room", "art/demo/room_bg.svg", {1, 1, 1, 1}},
};

// Weighs the stored bytes with the Rec. 709 factors, which add up to 1, so the result runs from 0
// to 255 like the bytes. The point must lie inside the image, and the image needs at least three
// channels.
float luminance(const eng::Image& img, int x, int y) {
    const uint8_t* p = &img.pixels[(size_t(y) * size_t(img.width) + size_t(x)) * size_t(img.channels)];
    return 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
}

// Sums the absolute changes of the first three channels, so 0 means equal and 765 is black against
// white. The offset comes from the first image alone, so both must have the same size and channel
// count.
int difference(const eng::Image& a, const eng::Image& b, int x, int y) {
    size_t i = (size_t(y) * size_t(a.width) + size_t(x)) * size_t(a.channels);
    return std::abs(a.pixels[i] - b.pixels[i]) + std::abs(a.pixels[i + 1] - b.pixels[i + 1]) +
           std::abs(a.pixels[i + 2] - b.pixels[i + 2]);
}

// Mean luminance of the frame's border band (the outer 15 of its 150 pixels), design pixels.
float ringLuminance(const eng::Image& img, int cx, int cy) {
    float sum = 0;
    int n = 0;
    // The larger of the two offsets decides, which gives a square ring. For cx = 1835 that is
    // columns 1760 to 1775 and 1895 to 1909 over the full height, plus the matching rows. The ring
    // is never empty, so the division is sound.
    for (int y = cy - 75; y < cy + 75; ++y)
        for (int x = cx - 75; x < cx + 75; ++x)
            if (std::max(std::abs(x - cx), std::abs(y - cy)) >= 60) {
                sum += luminance(img, x, y);
                ++n;
            }
    return sum / float(n);
}

TEST(InventoryLook, TheBarStandsOutOnEveryBackgroundAndTheSelectedSlotIsPlain) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "nocturne-inventory-look";
    fs::create_directories(dir);
    std::string sceneFile = (dir / "look.json").string();
    ASSERT_TRUE(eng::files::writeTextAtomic(sceneFile, R"({"include": [")" + invtest::fixturePath() + R"("], "objects": [
        {"name": "Backdrop", "pos": [0, 0, 50], "sprite": {"image": "art/ui/white.svg", "size": [3840, 2160], "order": 0}}]})"));
    // Set before the App exists and changed back only after the block below has destroyed it, so
    // the game's whole life runs on the temp folder.
    eng::files::setAppDataOverride((dir / "appdata").string());
    {
        game::registerComponents();
        eng::App app;
        eng::AppConfig cfg;
        cfg.headless = true;
        cfg.scene = sceneFile;
        ASSERT_TRUE(app.init(cfg));
        eng::LoadResult r = app.loadScene();
        ASSERT_TRUE(r.ok()) << r.issues.front().describe();
        script::Runner run(app);
        run.baseDir = fs::current_path().string();
        // The order of the picks matters: the key lands in slot 0 and the card in slot 1, where
        // the brightness check looks for them. Selecting the card twice and still expecting it
        // selected shows that a repeated select does not toggle it off.
        script::Result played = run.runText(
            "step 2\nclick Items/Small Key\nclick Items/Staff Card\nclick Items/Old Coin\n"
            "select Staff Card\nselect Staff Card\nexpect selected Staff Card\nwait 3.1\n");
        ASSERT_TRUE(played.ok) << "line " << played.line << ": " << played.message;

        eng::Object* backdrop = app.scene().find("Backdrop");
        eng::Object* bar = app.scene().find("Main Camera/Inventory");
        for (const Backdrop& b : kBackdrops) {
            SCOPED_TRACE(b.name);
            backdrop->sprite()->setImage(b.image);
            backdrop->sprite()->setColor(b.color);
            // No game step runs between the two captures, so the bar is the one thing that differs
            // between them.
            bar->setActive(false);
            eng::Image plain, shown;
            ASSERT_TRUE(app.renderer().capture(app.scene(), 1920, 1080, plain));
            bar->setActive(true);
            ASSERT_TRUE(app.renderer().capture(app.scene(), 1920, 1080, shown));
            ASSERT_TRUE(run.runText(std::string("screenshot inventory_look_") + b.name + ".png\n").ok);

            // A good part of the bar differs clearly from what lies behind it, even
            // where the panel's own colour is close to the background's.
            int strong = 0, all = 0;
            // Every second pixel both ways gives 440 rows of 75 samples, 33000 in all, so more
            // than 6600 must differ strongly.
            for (int y = 100; y < 980; y += 2)
                for (int x = 1760; x < 1910; x += 2, ++all)
                    if (difference(plain, shown, x, y) > 90) ++strong;
            EXPECT_GT(strong, all / 5);
            // Its outline too: the left edge of the panel, where it meets the room.
            int edge = 0;
            // Samples 210 rows and counts each at most once, because the inner loop stops at its
            // first strong pixel; at least 191 rows must show the edge.
            for (int y = 120; y < 960; y += 4)
                for (int x = 1752; x < 1760; ++x)
                    if (difference(plain, shown, x, y) > 90) { ++edge; break; }
            EXPECT_GT(edge, 190);
            // The selected frame (slot 1, the card) is far brighter than the key's normal frame.
            EXPECT_GT(ringLuminance(shown, 1835, 358) - ringLuminance(shown, 1835, 175), 50);
        }
    }
    eng::files::setAppDataOverride("");
}

TEST(InventoryLook, SelectPagesTheBarToAPage2Item) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "nocturne-inventory-select";
    fs::create_directories(dir);
    std::string sceneFile = (dir / "select.json").string();
    // pebbles() writes a comma before each object, so the array needs the marker object ahead of
    // them.
    ASSERT_TRUE(eng::files::writeTextAtomic(sceneFile, R"({"include": [")" + invtest::fixturePath() + R"("], "objects": [
        {"name": "Test Marker"})" + invtest::pebbles(6) + "]}"));
    eng::files::setAppDataOverride((dir / "appdata").string());
    {
        game::registerComponents();
        eng::App app;
        eng::AppConfig cfg;
        cfg.headless = true;
        cfg.scene = sceneFile;
        ASSERT_TRUE(app.init(cfg));
        ASSERT_TRUE(app.loadScene().ok());
        script::Runner run(app);
        run.baseDir = fs::current_path().string();
        std::string picks = "step 2\n";
        // Six pick-ups are one more than the first page holds, which puts Pebble 5 on page 2.
        for (int k = 0; k < 6; ++k) picks += "click Items/Pebble " + std::to_string(k) + "\n";
        // The arrow on show tells the page: "To Page 2" is active while page 1 is in view, and "To
        // Page 1" while page 2 is. Selecting Pebble 5 and then Pebble 0 therefore checks turning
        // in both directions.
        script::Result r = run.runText(picks +
                                       "wait 0.5\nexpect active Main Camera/Inventory/To Page 2\n"
                                       "select Pebble 5\nexpect selected Pebble 5\n"
                                       "expect active Main Camera/Inventory/To Page 1\n"
                                       "screenshot inventory_look_page2.png\n"
                                       "select Pebble 0\nexpect selected Pebble 0\n"
                                       "expect active Main Camera/Inventory/To Page 2\n");
        EXPECT_TRUE(r.ok) << "line " << r.line << ": " << r.message;
    }
    eng::files::setAppDataOverride("");
}

}  // namespace
