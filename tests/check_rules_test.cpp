// The scene check's tag-driven rules on small scenes: tested view names,
// switched objects and their saved lists, clip files.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "check/scene_rules.h"
#include "game/navigation/back_table.h"
#include "game/navigation/sequence_views.h"
#include "harness.h"

namespace {

// run() turns a small scene given as JSON into one of these: it loads the objects, gathers their
// tagged fields, applies the view, switch and clip rules and joins the messages in that order. A
// test that looks at faults[0] or faults[1] therefore depends on the order of the rules. The two
// counters are filled by the switch and clip rules and let a test show what was looked at, even
// where there was nothing to report.
struct Checked {
    std::vector<std::string> faults;
    size_t switched = 0, clips = 0;
};

Checked run(const std::string& objects) {
    test::SceneHarness h;
    eng::LoadResult r = h.load(R"({"objects": [)" + objects + "]}");
    EXPECT_TRUE(r.ok()) << (r.issues.empty() ? "" : r.issues[0].describe());
    check::TaggedValues t;
    check::collectObject(h.scene().root(), "fixture", t);
    std::vector<std::string> known = game::back::viewNames();
    // Names known from code are gathered first; worldViews gets them together with the scene's
    // values, so that views the scene sets itself count too.
    known.insert(known.end(), game::sequenceViews().begin(), game::sequenceViews().end());
    Checked out;
    // The braced list is evaluated in full, left to right, before the loop starts, so both
    // counters are filled even when no rule reports anything.
    for (const auto& rule : {check::viewFaults(t, check::worldViews(t, known)), check::switchFaults(t, &out.switched),
                             check::clipFaults(t, testpaths::assets(), &out.clips)})
        out.faults.insert(out.faults.end(), rule.begin(), rule.end());
    return out;
}

// The view is pasted in as it stands, so it must not hold a quote or a backslash, which JSON would
// need escaped.
std::string textIn(const std::string& name, const std::string& view) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "OnClickTextPrint", "nowPosition": ")" + view +
           R"("}]})";
}

TEST(SceneCheckRules, TestedViewsMustBeSetByTheSceneTheBackTableOrASequence) {
    struct Case {
        const char* view;
        bool fault;
    } cases[] = {
        {"", false},                   // a main view
        {"Lamp Close-up", false},      // set by the scene's own CameraZoom below
        {"Bacchus", false},            // a row of the Back table
        {"1st Exhibition Hall 1", false},  // a parent in the Back table
        {"Start Production", false},   // set by a sequence in code
        {"Lamp Closeup", true},        // a typo
        {"Nowhere", true},
    };
    for (const Case& c : cases) {
        // The changePosition here makes "Lamp Close-up" a view of this scene; "Lamp Closeup" is
        // refused for its missing hyphen, so names have to match exactly.
        Checked r = run(R"({"name": "Way", "components": [{"type": "CameraZoom", "changePosition": "Lamp Close-up"}]},)" +
                        textIn("Sign", c.view));
        ASSERT_EQ(r.faults.size(), c.fault ? 1u : 0u) << c.view;
        if (c.fault) {
            EXPECT_NE(r.faults[0].find("'Sign': OnClickTextPrint.nowPosition: view '"), std::string::npos) << r.faults[0];
        }
    }
}

TEST(SceneCheckRules, ViewListsAreCheckedEntryByEntryAndSetNamesCountOnlyWhenSet) {
    // The Back arrow's long-fade list tests names; a CameraMove's nowPosition tests, it does not set.
    Checked r = run(R"({"name": "Top", "components": [{"type": "ScreenArrow_Top", "longFadePlace": ["Staff Lounge", "Staf Lounge"]}]},
                       {"name": "Step", "components": [{"type": "CameraMove", "nowPosition": "Attic", "changePosition": ""}]})");
    // One message per bad entry, not per list: "Staff Lounge" passes beside "Staf Lounge". "Attic"
    // would pass as well if being tested counted as being set.
    ASSERT_EQ(r.faults.size(), 2u);
    EXPECT_NE(r.faults[0].find("'Staf Lounge'"), std::string::npos) << r.faults[0];
    EXPECT_NE(r.faults[1].find("CameraMove.nowPosition: view 'Attic'"), std::string::npos) << r.faults[1];
}

// Ends in a comma because further objects are appended to it; Room/Kept is the one object it
// saves.
const char* kSaved = R"({"name": "DataManager", "components": [{"type": "DataManager", "onOffObjects2": ["Room/Kept"]}]},)";

TEST(SceneCheckRules, SwitchedObjectsMustBeInASavedList) {
    Checked r = run(std::string(kSaved) + R"(
        {"name": "Room", "children": [{"name": "Kept"}, {"name": "Lost"},
          {"name": "Lever", "components": [{"type": "OnClickObjectOnOff", "activeOnObjects": ["Room/Kept"],
                                            "activeOffObjects": ["Room/Lost"]}]},
          {"name": "Hover", "components": [{"type": "OnEnterObjectOnExitOnOff", "onObjects": ["Room/Lost"]}]}]})");
    EXPECT_EQ(r.switched, 2u);  // the hover highlight is no puzzle switch
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_NE(r.faults[0].find("OnClickObjectOnOff.activeOffObjects: object 'Room/Lost' is switched but in no saved list"),
              std::string::npos) << r.faults[0];
}

TEST(SceneCheckRules, AnItemPickedUpHidesItsOwnObjectSoThatObjectMustBeSaved) {
    Checked r = run(std::string(kSaved) + R"(
        {"name": "Room", "children": [{"name": "Kept", "components": [{"type": "GetItem", "itemName": ["Key"]}]},
          {"name": "Coin", "components": [{"type": "GetItem", "itemName": ["Coin"]}]},
          {"name": "Poster", "components": [{"type": "GetItem", "itemName": ["Poster"], "activeOffGameObject": false}]}]})");
    // Kept and Coin count although neither sets activeOffGameObject, so hiding is the default;
    // Poster turns it off and drops out. Kept is in the saved list, which leaves Coin.
    EXPECT_EQ(r.switched, 2u);
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_NE(r.faults[0].find("'Room/Coin': GetItem.activeOffGameObject (its own object): object 'Room/Coin'"),
              std::string::npos) << r.faults[0];
}

TEST(SceneCheckRules, ASceneWithoutSavedListsHasNoSwitchesToCheck) {
    // A lever like this is reported when a saved list exists but lacks its object; with no
    // DataManager in the scene there is nothing to compare with.
    Checked r = run(R"({"name": "Lost"}, {"name": "Lever", "components": [{"type": "OnClickObjectOnOff", "activeOnObjects": ["Lost"]}]})");
    EXPECT_EQ(r.switched, 0u);
    EXPECT_TRUE(r.faults.empty());
}

TEST(SceneCheckRules, ClipsMustBeFilesUnderAssets) {
    Checked r = run(R"({"name": "Bell", "components": [{"type": "OnClickSFXCllip", "sfx": "audio/sfx/sfx_001.ogg"}]},
                       {"name": "Silent", "components": [{"type": "OnClickSFXCllip"}]},
                       {"name": "Gong", "components": [{"type": "OnClickSFXCllip", "sfx": "audio/sfx/gong.ogg"}]})");
    // Bell and Gong count, while Silent names no clip and does not. Gong counts though its file is
    // not found, so this is the number of clips checked, not of clips present.
    EXPECT_EQ(r.clips, 2u);
    ASSERT_EQ(r.faults.size(), 1u);
    EXPECT_NE(r.faults[0].find("'Gong': OnClickSFXCllip.sfx: clip 'audio/sfx/gong.ogg' is not under assets/"),
              std::string::npos) << r.faults[0];
}

}  // namespace
