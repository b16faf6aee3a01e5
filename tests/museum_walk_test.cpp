// The real museum, walked: every view of the Back table entered by a click on
// its way in and left again with Back, and the stairs and doors between the
// floors. The ways that puzzles open later are shown by the scene's test switch.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "game/core/game_manager.h"
#include "game/game_app.h"
#include "game/navigation/back_arrows.h"
#include "game/navigation/back_table.h"
#include "persistence_fixture.h"
#include "script/script_runner.h"

namespace {

struct View {
    std::string name, parent, entry, kind;
    int col = 0, row = 0;
    std::string needs;  // an object a puzzle shows before the way in opens ("" = none)
};

std::vector<View> museumViews() {
    std::ifstream in(testpaths::assets() + "/scenes/museum/views.json");
    nlohmann::json j = nlohmann::json::parse(in);
    std::vector<View> out;
    for (auto& v : j["views"])
        out.push_back({v["view"], v["parent"], v["entry"], v["kind"], v["cell"][0], v["cell"][1], v.value("needs", "")});
    return out;
}

class MuseumWalk : public ::testing::Test {
protected:
    void SetUp() override {
        game::GameOptions opt;
        opt.headless = true;
        ASSERT_TRUE(game::startGame(app, opt));
        runner = std::make_unique<script::Runner>(app);
        runner->step(3);
        gm = game::GameManager::instance;
        ASSERT_NE(gm, nullptr);
    }
    // Shows the ways the puzzles open later, in place of the ways they replace.
    void openEverything() {
        eng::Object* sw = app.scene().find("Test Switch");
        ASSERT_NE(sw, nullptr);
        sw->setActive(true);
        runner->step(1);
    }
    eng::Vec3 camera() { return app.scene().mainCamera()->object().localPosition(); }
    // Puts the player in a main view of a floor, as arriving there does.
    void standIn(int col, int row) {
        app.scene().mainCamera()->object().setLocalPosition({3840.f * col, 2160.f * row, -1000});
        gm->nowPosition = "";
        gm->ScreenArrowMiddle();
        runner->step(2);
        if (gm->nowPosition == "Pigeon Fly") runner->waitSeconds(2);  // a first-floor pigeon flies off first
        if (gm->nowPosition == "Ghost") runner->waitSeconds(5);       // the third floor's window ghost drops first
    }
    void expectCell(int col, int row, const std::string& what) {
        EXPECT_NEAR(camera().x, 3840.f * col, 1) << what;
        EXPECT_NEAR(camera().y, 2160.f * row, 1) << what;
    }
    float fadeOf(const std::string& view) {
        return game::backFadeTime({"Staff Lounge", "Authorized Personnel Only", "Haunted Doll Room"}, view);
    }

    test::AppDataFolder data;
    eng::App app;
    std::unique_ptr<script::Runner> runner;
    game::GameManager* gm = nullptr;
};

TEST_F(MuseumWalk, EveryViewOfTheBackTableIsEnteredByItsWayInAndLeftByBack) {
    std::vector<View> views = museumViews();
    std::map<std::string, std::vector<const View*>> children;  // by the view they are entered from
    std::map<std::string, const View*> byName;
    for (auto& v : views) {
        if (v.name.empty()) continue;  // a door back to a main view
        children[v.parent].push_back(&v);
        byName.emplace(v.name, &v);
    }
    // Every row of both tables has a view in the museum.
    for (auto* rows : {&game::back::longFadeRows(), &game::back::shortFadeRows()})
        for (auto& r : *rows) EXPECT_TRUE(byName.count(r.from)) << r.from << " has no way in";

    std::set<std::string> walked;
    std::function<void(const View&, int, int)> visit = [&](const View& v, int fromCol, int fromRow) {
        eng::Object* e = app.scene().find(v.entry);
        ASSERT_NE(e, nullptr) << v.entry;
        if (!e->activeInHierarchy()) return;  // opened later by a puzzle
        if (!v.needs.empty()) {  // shown, but it opens only once a puzzle has shown this
            eng::Object* n = app.scene().find(v.needs);
            ASSERT_NE(n, nullptr) << v.needs;
            if (!n->activeInHierarchy()) return;
        }
        std::string message;
        ASSERT_TRUE(runner->click(v.entry, message)) << message;
        runner->waitSeconds(2 * 0.5 + 0.3);
        ASSERT_EQ(gm->nowPosition, v.name) << "clicking " << v.entry;
        expectCell(v.col, v.row, v.name);
        walked.insert(v.name);
        // MUSEUM_WALK_SHOTS=DIR draws every view into DIR, to look at them.
        if (const char* dir = std::getenv("MUSEUM_WALK_SHOTS")) {
            runner->baseDir = dir;
            std::string shot = v.name;
            for (char& ch : shot)
                if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
            runner->run("screenshot " + shot + ".png", message);
        }
        for (const View* c : children[v.name]) visit(*c, v.col, v.row);
        if (v.name == "CCTV Room") {  // Back there rides the elevator down: the ride has its own tests
            standIn(fromCol, fromRow);
            return;
        }
        runner->pressKey(eng::key::Down);
        runner->waitSeconds(2 * fadeOf(v.name) + 0.3);
        if (gm->nowPosition == "FlyPigeon1") runner->waitSeconds(1.5);  // the storage pigeon flies off first
        EXPECT_EQ(gm->nowPosition, v.parent) << "Back from " << v.name;
        expectCell(fromCol, fromRow, "Back from " + v.name);
    };
    // Walked twice: as the museum starts, and with every way the puzzles open.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) openEverything();
        // Main views are the floors' slots 0..3 on rows -1, 0, 1, 2 and 4.
        for (int row : {-1, 0, 1, 2, 4})
            for (int col = 0; col < 4; ++col) {
                standIn(col, row);
                for (const View* v : children[""]) {
                    eng::Object* e = app.scene().find(v->entry);
                    ASSERT_NE(e, nullptr) << v->entry;
                    eng::Vec3 p = e->parent()->position();  // the picture of the slot
                    if (std::lround(p.x / 3840) == col && std::lround(p.y / 2160) == row) visit(*v, col, row);
                    if (HasFatalFailure()) return;
                }
            }
        // The CCTV wing is reached by the elevator; its close-ups hang from the CCTV room.
        app.scene().mainCamera()->object().setLocalPosition({0, 6480, -1000});
        gm->nowPosition = "CCTV Room";
        gm->ScreenArrowBottom();
        runner->step(2);
        walked.insert("CCTV Room");
        for (const View* c : children["CCTV Room"]) visit(*c, 0, 3);
    }
    for (auto& [name, v] : byName) EXPECT_TRUE(walked.count(name)) << name << " was never walked";
}

TEST_F(MuseumWalk, StairsAndDoorsJoinEveryFloor) {
    struct Step {
        int col, row;
        const char* click;
        int toCol, toRow;
        const char* view;
    };
    const Step steps[] = {
        {2, -1, "Storage Room/Slot 2/Picture/Stairs Up", 2, 0, ""},
        {2, 0, "First Floor/Slot 2/Picture/Stairs Up", 2, 1, ""},
        {2, 1, "Second Floor/Slot 2/Picture/Stairs Up", 2, 2, ""},
        {2, 2, "Third Floor/Slot 2/Picture/Stairs Down", 2, 1, ""},
        {2, 1, "Second Floor/Slot 2/Picture/Stairs Down", 2, 0, ""},
        {2, 0, "First Floor/Slot 2/Picture/Stairs Down", 2, -1, ""},
        {0, 4, "Fourth Floor/Slot 0/Picture/Door To CCTV", 0, 3, "CCTV Room"},
    };
    openEverything();
    for (auto& s : steps) {
        standIn(s.col, s.row);
        std::string message;
        ASSERT_TRUE(runner->click(s.click, message)) << message;
        runner->waitSeconds(8);  // the fades and the footsteps
        expectCell(s.toCol, s.toRow, s.click);
        EXPECT_EQ(gm->nowPosition, s.view) << s.click;
    }
    // Through the opened maintenance door to the top of the stairs.
    std::string message;
    ASSERT_TRUE(runner->click("Fourth Floor/CCTV Room/Picture/Maintenance Door Open", message)) << message;
    runner->waitSeconds(0.6);
    expectCell(0, 4, "the maintenance door");
    EXPECT_EQ(gm->nowPosition, "");
}

}  // namespace
