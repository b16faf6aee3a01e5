// Every row of both Back tables, driven through the Back arrow (its click
// and its keys) in a scene whose floor lists and backgrounds are filled, and
// checked against the tables as the game's design writes them: the new
// view, the camera or background, the click areas, the other effects and
// the arrows, and that nothing else changes. Also: missing list entries,
// the pigeon flight, the long fade without a row, and the CCTV room.
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "game/navigation/elevator.h"
#include "nav_scene.h"

namespace {

using namespace navtest;

// The long-fade table: from | new view | camera | click areas on | other | arrows.
const char* kLongTable = R"(
| "Staff Lounge" | none | move (0, 2) | | | Middle |
| "Authorized Personnel Only" | none | move (−3, 2) | | | Middle |
| "Haunted Doll Room" | none | move (−2, 6) | | | Middle |
)";

// The short-fade table: # | from | new view | camera | click areas on | other | arrows.
const char* kShortTable = R"(
| 1 | "Doll Cupboard Password" | none | reset BS[0] | S[0] |  | Middle |
| 2 | "Doll Cupboard" | none | reset BS[0] | S[1] |  | Middle |
| 3 | "Storage Room Box" | none | reset BS[0] | S[2], S[3] | after the arrow mode: the pigeon check (below) | Middle |
| 4 | "Storage Room Close Box Hole" | "Storage Room Box" | move (−6, 0) |  |  | Bottom |
| 5 | "World Inside The Box" | "Storage Room Close Box Hole" | move (−1, 0) |  |  | Bottom |
| 6 | "Whizzer Board" | none | move (−5, 0) |  |  | Middle |
| 7 | "Authorized Personnel Only Hint Poster" | none | reset BS[1] | S[4] |  | Middle |
| 8 | "Storage Room Pot" | none | reset BS[2] | S[5] |  | Middle |
| 9 | "Grandfather Clock Face" | none | reset BS[2] | S[6] |  | Middle |
| 10 | "Grandfather Clock Center" | none | reset BS[2] | S[7] |  | Middle |
| 11 | "Grandfather Clock Pendulum" | "Grandfather Clock Center" | BS[2] at (−1392, 330, z kept), scale (3.2, 3.2, 1) | S[11] |  | Bottom |
| 12 | "Grandfather Clock Drawer" | none | reset BS[2] | S[8] |  | Middle |
| 13 | "Grandfather Clock Drawer Door" | "Grandfather Clock Drawer" | move (−2, 0) |  |  | Bottom |
| 14 | "Vending Machine Top" | none | reset BS[3] | S[9] |  | Middle |
| 15 | "Vending Machine Bottom" | none | reset BS[3] | S[10] |  | Middle |
| 16 | "Authorized Personnel Only Sign" | none | reset B1[0] | F1[0] |  | Middle |
| 17 | "Door Lock" | none | move (−6, 0) |  |  | Middle |
| 18 | "Floor Guide Map" | none | move (−4, 0) |  |  | Middle |
| 19 | "1st Corridor" | none | reset B1[1] | F1[1] |  | Middle |
| 20 | "Dress Painting" | "1st Corridor" | move (−4, 0) |  |  | Bottom |
| 21 | "1st Exhibition Hall 1" | "1st Corridor" | move (1, 2) |  |  | Bottom |
| 22 | "1st Exhibition Hall 2" | "1st Corridor" | move (0, 2) |  |  | Bottom |
| 23 | "Bust" | none | reset B1[1] | F1[2] |  | Middle |
| 24 | "1st Floor Save" | none | reset B1[2] | F1[3] |  | Middle |
| 25 | "1st Table 1" | none | reset B1[3] | F1[4] |  | Middle |
| 26 | "1st Table 2" | none | reset B1[3] | F1[5] |  | Middle |
| 27 | "Bacchus" | "1st Exhibition Hall 1" | reset B1[4] | F1[6] | show F1[21] | Bottom |
| 28 | "Bacchus Signpost" | "1st Exhibition Hall 1" | move (−8, −2) |  |  | Bottom |
| 29 | "1st Exhibition Hall 2 Pigeon" | "1st Exhibition Hall 2" | reset B1[5] | F1[7] |  | Bottom |
| 30 | "Coffee Dripper User Manual1" | "Staff Lounge" | reset B1[6] | F1[8] |  | Bottom |
| 31 | "Coffee Dripper User Manual2" | "Coffee Dripper" | B1[6] at (1530, 213, z kept), scale (3, 3, 1) | F1[8] | click area of F1[9] off | Bottom |
| 32 | "Coffee Dripper" | "Staff Lounge" | reset B1[6] | F1[9] |  | Bottom |
| 33 | "Washbasin Mirror" | "Staff Lounge" | reset B1[6] | F1[10] | hide F1[11]; hide F1[12] | Bottom |
| 34 | "Washstand" | "Staff Lounge" | reset B1[6] | F1[13] | hide F1[11]; hide F1[12] | Bottom |
| 35 | "Authorized Personnel Only Table" | "Authorized Personnel Only" | reset B1[7] | F1[14] |  | Bottom |
| 36 | "Loupe Box" | "Authorized Personnel Only Table" | move (−4, −2) |  |  | Bottom |
| 37 | "Grandfather Clock Time Hint" | "Authorized Personnel Only" | reset B1[7] | F1[15] |  | Bottom |
| 38 | "Skeleton" | "Authorized Personnel Only" | reset B1[7] | F1[16] | if F1[19] is shown: hide F1[19], show F1[20] | Bottom |
| 39 | "Electric Stove Electric Wire" | "Authorized Personnel Only" | reset B1[7] | F1[17] |  | Bottom |
| 40 | "Electric Stove" | "Authorized Personnel Only" | reset B1[7] | F1[18] | if F1[19] is shown: hide F1[19], show F1[20] | Bottom |
| 41 | "2nd Corridor" | none | reset B2[1] | F2[0] |  | Middle |
| 42 | "Coffe Fish Painting Frame" | "2nd Corridor" | move (−4, 0) |  |  | Bottom |
| 43 | "2nd Exhibition Hall 1" | "2nd Corridor" | move (1, 4) |  |  | Bottom |
| 44 | "2nd Exhibition Hall 2" | "2nd Corridor" | move (0, 4) |  |  | Bottom |
| 45 | "Fish Tape" | none | reset B2[1] | F2[1] |  | Middle |
| 46 | "2nd Floor Save" | none | reset B2[2] | F2[2] |  | Middle |
| 47 | "2nd Floor Mouse Hole" | none | reset B2[2] | F2[3] | hide F2[14] | Middle |
| 48 | "2nd Table 1" | none | reset B2[3] | F2[4] |  | Middle |
| 49 | "2nd Table 2" | none | reset B2[3] | F2[5] |  | Middle |
| 50 | "Lamp Eletric Wire" | "2nd Exhibition Hall 1" | reset B2[4] | F2[6] |  | Bottom |
| 51 | "Shadow Exhibit1" | "2nd Exhibition Hall 1" | reset B2[4] | F2[7] | show F2[8]; hide F2[9]; hide F2[12]; hide F2[13] | Bottom |
| 52 | "Flower and Butterfly" | "2nd Exhibition Hall 2" | reset B2[5] | F2[10] |  | Bottom |
| 53 | "Ashtray" | "2nd Table 2" | move (−3, 0) |  |  | Bottom |
| 54 | "Fish Tape Pattern Rotor Hint" | none | reset B2[1] | F2[11] |  | Middle |
| 55 | "3rd Corridor" | none | reset B3[1] | F3[0] |  | Middle |
| 56 | "Moon Painting" | "3rd Corridor" | move (−4, 0) |  |  | Bottom |
| 57 | "3rd Exhibition Hall 1" | "3rd Corridor" | move (1, 6) |  |  | Bottom |
| 58 | "Doll Sorting Signpost" | "3rd Exhibition Hall 1" | move (−8, −6) |  |  | Bottom |
| 59 | "3rd Exhibition Hall 2" | "3rd Corridor" | move (0, 6) |  |  | Bottom |
| 60 | "Wax Figure Body Knife" | "3rd Exhibition Hall 2" | reset B3[5] | F3[13] |  | Bottom |
| 61 | "Moon Number Hint" | none | reset B3[1] | F3[1] |  | Middle |
| 62 | "3rd Floor Save" | none | reset B3[2] | F3[2] |  | Middle |
| 63 | "Do Not Enter" | none | reset B3[2] | F3[3] |  | Middle |
| 64 | "3rd Table" | none | reset B3[3] | F3[4] |  | Middle |
| 65 | "Egg Cup" | "3rd Table" | B3[3] at (1720, 746, z kept), scale (2, 2, 1) | F3[5], F3[16] |  | Bottom |
| 66 | "Telescope" | none | reset B3[3] | F3[6] |  | Middle |
| 67 | "Night Sky" | "Telescope" | move (1, 6) |  |  | Bottom |
| 68 | "Night Sky Moon" | "Night Sky" | reset B3[6] | F3[7] |  | Bottom |
| 69 | "Moon" | "Night Sky Moon" | move (−1, 0) |  |  | Bottom |
| 70 | "Elevator" | "Haunted Doll Room" | move (−2, −6) |  |  | Bottom |
| 71 | "Elevator Security Card Reader" | "Elevator" | move (−1, 0) |  |  | Bottom |
| 72 | "Haunted Doll" | "Haunted Doll Room" | reset B3[8] | F3[8] | show F3[18] | Bottom |
| 73 | "Haunted Doll Jewel" | "Haunted Doll Room" | reset B3[8] | F3[9] |  | Bottom |
| 74 | "Rabbit Mortar" | "Moon" | reset B3[7] | F3[10], F3[14] |  | Bottom |
| 75 | "Doll Sorting Shelf" | "3rd Exhibition Hall 1" | reset B3[4] | F3[11] | show F3[17] | Bottom |
| 76 | "Unique Plush Doll" | "Doll Sorting Shelf" | B3[4] at (167.5, 119, 0), scale (1.7, 1.7, 1) | F3[12] |  | Bottom |
| 77 | "Sheep's Mouth" | "Rabbit Mortar" | move (−4, −5) |  | message line cleared (`TextPrint` of an empty text with time 0) | Bottom |
| 78 | "Wax Figure Monocle" | "3rd Exhibition Hall 2" | reset B3[5] | F3[15] |  | Bottom |
| 79 | "Bookcase" | "CCTV Room" | move (−1, 0) |  |  | Bottom |
| 80 | "Laptop" | "CCTV Room" | move (−2, 0) |  |  | Bottom |
| 81 | "Pattern Rotor Hint" | "CCTV Room" | move (−3, 0) |  |  | Bottom |
| 82 | "Maintenance Room Door" | "CCTV Room" | move (−4, 0) |  |  | Bottom |
| 83 | "Pattern Rotor" | "Maintenance Room Door" | move (−1, 0) |  |  | Bottom |
| 84 | "4rd Floor Save" | none | reset B4[0] | F4[0] | show F4[1]; then if F4[3] is shown: show F4[4], hide F4[3] | Middle |
| 85 | "4th Floor Desk" | none | reset B4[0] | F4[2] | if F4[3] is shown: show F4[4], hide F4[3] | Middle |
| 86 | "Desk Documents" | "4th Floor Desk" | move (−4, 0) |  |  | Bottom |
| 87 | "4th Floor Flower Pot" | none | reset B4[1] | F4[5] |  | Middle |
| 88 | "Investigation Board" | none | reset B4[2] | F4[6] |  | Middle |
| 89 | "Whiteboard" | none | reset B4[2] | F4[7] | show F4[8] | Middle |
| 90 | "Elixir Compounding Station" | none | reset B4[1] | F4[9] |  | Middle |
)";

// --- Reading the tables -------------------------------------------------------

struct Ref {
    std::string list;  // "S", "F1" ... or "BS", "B1" ...
    int index = 0;
    // Orders by list name, then by index, so that a Ref can be the key of the maps that hold the
    // state of every list entry.
    bool operator<(const Ref& o) const { return list != o.list ? list < o.list : index < o.index; }
};

// One parsed row of either table. Both names are stored without quotes, with "none" as the empty
// view name that the main views have. An arrow cell other than "Middle" leaves middle false, which
// the checks take as the Back arrow alone.
struct Expected {
    std::string from, to;
    std::string camera;  // the cell as written
    std::vector<Ref> collidersOn;
    std::vector<std::string> other;
    bool middle = false;
    bool longFade = false;
};

// Strips spaces only, not tabs. Text that is empty or all spaces returns early, since substr would
// throw on the npos start.
std::string trim(std::string s) {
    size_t b = s.find_first_not_of(' '), e = s.find_last_not_of(' ');
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Turns "Bust" in quotes into the bare name and the word none into an empty string, the form in
// which the game's current view is compared. Text without quotes comes back just trimmed.
std::string unquote(const std::string& s) {
    std::string t = trim(s);
    if (t == "none") return "";
    return t.size() >= 2 && t.front() == '"' ? t.substr(1, t.size() - 2) : t;
}

// "−" (the typographic minus) read as "-".
std::string ascii(std::string s) {
    // The minus is three bytes in UTF-8 and becomes one. The camera patterns and std::stof know
    // only the plain "-", so without this a cell such as move (−3, 2) would not be understood. The
    // replacement holds no such sequence, so the loop ends.
    for (size_t p; (p = s.find("\xe2\x88\x92")) != std::string::npos;) s.replace(p, 3, "-");
    return s;
}

// Collects every list reference in the order written: "S[2], S[3]" gives S 2 and S 3, and text
// without a reference gives an empty result. BS is tried as a whole at its B, so "BS[0]" is not
// also read as S[0]. Callers that take the first element must know that the text has one.
std::vector<Ref> refsIn(const std::string& text) {
    std::vector<Ref> out;
    std::regex re(R"((BS|B[1-4]|S|F[1-4])\[(\d+)\])");
    for (std::sregex_iterator it(text.begin(), text.end(), re), end; it != end; ++it)
        out.push_back({(*it)[1], std::stoi((*it)[2])});
    return out;
}

std::vector<Expected> readTable(const char* text, bool longFade) {
    std::vector<Expected> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The raw strings begin with a line break, so their first line is empty and is passed over
        // here.
        if (line.empty() || line[0] != '|') continue;
        std::vector<std::string> cells;
        std::stringstream ls(ascii(line.substr(1)));
        // The leading bar was cut off first, or each row would start with an empty cell. The
        // closing bar adds none, because getline finds nothing after it. A long row thus has six
        // cells and a short row seven.
        for (std::string c; std::getline(ls, c, '|');) cells.push_back(trim(c));
        // With the number gone, both tables have the same columns at 0 to 5, and the code below
        // can read them alike.
        if (!longFade) cells.erase(cells.begin());  // the row number
        Expected e;
        e.from = unquote(cells[0]);
        e.to = unquote(cells[1]);
        e.camera = cells[2];
        e.collidersOn = refsIn(cells[3]);
        // Effects are separated by semicolons: "hide F1[11]; hide F1[12]" becomes two entries. An
        // "if" entry keeps its commas, which applyOther splits later, because the condition
        // governs all of its parts.
        std::stringstream os(cells[4]);
        for (std::string part; std::getline(os, part, ';');)
            if (!trim(part).empty()) e.other.push_back(trim(part));
        e.middle = cells[5] == "Middle";
        e.longFade = longFade;
        rows.push_back(e);
    }
    return rows;
}

// --- The scene -----------------------------------------------------------------

const std::map<std::string, int> kListSizes = {{"S", 14}, {"F1", 22}, {"F2", 15}, {"F3", 19}, {"F4", 10},
                                               {"BS", 4}, {"B1", 8}, {"B2", 6}, {"B3", 9}, {"B4", 4}};
// Maps the tables' short list names to the component fields they stand for. The floor lists S and
// F1 to F4 go to the Back arrow's component, the background lists BS and B1 to B4 to the
// GameManager.
const std::map<std::string, std::string> kListField = {
    {"S", "storageRoomObjects"},        {"F1", "exhibition1stFloorObjects"}, {"F2", "exhibition2ndFloorObjects"},
    {"F3", "exhibition3rdFloorObjects"}, {"F4", "exhibition4rdFloorObjects"}, {"BS", "backGround_StorageRoom"},
    {"B1", "backGround_1stFloor"},      {"B2", "backGround_2ndFloor"},       {"B3", "backGround_3rdFloor"},
    {"B4", "backGround_4rdFloor"}};

// Each list entry is an object named by its index, so F1[6] is found at "Lists/F1/6".
std::string path(const Ref& r) { return "Lists/" + r.list + "/" + std::to_string(r.index); }

// Writes the paths of a list's entries as a JSON array. With filled false the loop never runs and
// the field is an empty array, although the objects themselves are still in the scene.
std::string listJson(const std::string& list, bool filled) {
    std::string s = "[";
    for (int i = 0; filled && i < kListSizes.at(list); ++i) s += std::string(i ? "," : "") + "\"" + path({list, i}) + "\"";
    return s + "]";
}

// A hub, the six arrows on the camera, and every list entry as an object.
std::string tableScene(bool filled) {
    std::string objects;
    for (auto& [list, n] : kListSizes) {
        std::string kids;
        // The start values differ from what the rows set: off the origin, scaled by 3, click area
        // off. An effect therefore shows as a change, and an entry touched by mistake shows too.
        // The z of 7 lets the test tell "z kept" from a z set to 0.
        for (int i = 0; i < n; ++i)
            kids += std::string(i ? "," : "") + R"({"name": ")" + std::to_string(i) +
                    R"(", "pos": [5, 6, 7], "scale": [3, 3], "sprite": {}, "click": {"enabled": false}})";
        objects += std::string(objects.empty() ? "" : ",") + R"({"name": ")" + list + R"(", "children": [)" + kids + "]}";
    }
    std::string hubLists;
    for (const char* b : {"BS", "B1", "B2", "B3", "B4"})
        hubLists += ", \"" + kListField.at(b) + "\": " + listJson(b, filled);
    std::string backLists;
    for (const char* f : {"S", "F1", "F2", "F3", "F4"})
        backLists += ", \"" + kListField.at(f) + "\": " + listJson(f, filled);
    // Arrows start transparent and with their click area off, so any arrow found on later was
    // turned on by the game's arrow mode.
    auto arrow = [](const char* name, const std::string& comp) {
        return std::string(R"({"name": ")") + name + R"(", "pos": [0, -900, 10], "sprite": {"color": [1, 1, 1, 0]},
                 "click": {"size": [300, 200], "enabled": false}, "components": [)" + comp + "]}";
    };
    // Only Back carries a component, the one under test. The names must match the paths in the
    // hub's screenArrow list below, whose order the arrow checks follow.
    std::string arrows = arrow("Top", "") + "," +
                         arrow("Back", R"({"type": "ScreenArrow_Bottom", "longFadePlace": ["Staff Lounge",
                             "Authorized Personnel Only", "Haunted Doll Room"])" + backLists + "}") + "," +
                         arrow("Left", "") + "," + arrow("Right", "") + "," + arrow("Scroll Left", "") + "," +
                         arrow("Scroll Right", "");
    // The camera starts far from the origin, where the list entries stand, which keeps them out of
    // view when an arrow is clicked. Message, fade and arrows are its children and travel with it
    // when a row moves it.
    return R"({"objects": [
      {"name": "Main Camera", "pos": [100000, 20000, -10], "components": [{"type": "Camera"}], "children": [
         {"name": "Message", "text": {}},
         {"name": "Fade", "active": false, "pos": [0, 0, 10], "sprite": {"size": [3840, 2160], "order": 900},
          "click": {"size": [3840, 2160]}},
         )" + arrows + R"(]},
      {"name": "Hub", "components": [{"type": "GameManager", "text": "Main Camera/Message", "fade": "Main Camera/Fade",
         "screenArrow": ["Main Camera/Top", "Main Camera/Back", "Main Camera/Left", "Main Camera/Right",
                         "Main Camera/Scroll Left", "Main Camera/Scroll Right"])" + hubLists + R"(}]},
      {"name": "Lists", "children": [)" + objects + R"(]}]})";
}

// The four properties of a list object that a row can change. The values are copied, so a snapshot
// taken before Back stays as it was while the game goes on.
struct State {
    bool active, click;
    eng::Vec3 pos, scale;
};

class BackTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() { openDummyAudio(); }
    // Builds the scene and fetches its own GameManager, so gm from an earlier load must not be
    // used afterwards. The step at the end lets the components start before a test touches them.
    void load(bool filled = true) {
        auto r = hp->load(tableScene(filled));
        ASSERT_TRUE(r.ok()) << r.issues.front().describe();
        hp->scene().setMainCamera(hp->find("Main Camera")->get<eng::Camera>());
        gm = GameManager::instance;
        hp->step();
    }
    Object* at(const Ref& r) { return hp->find(path(r)); }
    State state(const Ref& r) {
        Object* o = at(r);
        return {o->activeSelf(), o->clickEnabled(), o->localPosition(), o->localScale()};
    }
    eng::Vec3 cam() { return hp->find("Main Camera")->localPosition(); }
    // Back from `from`, by a click or by one of its keys.
    void back(const std::string& from, int how) {
        // The view is set by hand instead of being walked to. ScreenArrowBottom then turns on the
        // Back arrow, whose click area is off in the scene as loaded.
        gm->nowPosition = from;
        gm->ScreenArrowBottom();
        // The remainder of how by 4 picks the input: 0 is a click on the arrow, 1 Escape, 2 Down
        // and 3 S. The 0 in the array marks the click.
        const int keys[] = {0, eng::key::Escape, eng::key::Down, eng::key::S};
        if (keys[how % 4]) hp->key(keys[how % 4]);
        else hp->click("Main Camera/Back");
    }

    // Held by pointer so that a test can throw away the whole scene and start another within one
    // run.
    std::unique_ptr<test::SceneHarness> hp = std::make_unique<test::SceneHarness>();
    GameManager* gm = nullptr;
};

// What an "Other" entry does to the list objects: shown, hidden, click area off.
void applyOther(const std::string& text, std::map<Ref, State>& want, const std::map<Ref, State>& before) {
    std::smatch m;
    std::string t = text;
    // One row words its second effect as "then if F4[3] is shown: ..."; without the prefix it
    // reads like any other condition.
    if (t.rfind("then ", 0) == 0) t = t.substr(5);
    if (std::regex_match(t, m, std::regex(R"(if (\w+\[\d+\]) is shown: (.*))"))) {
        Ref cond = refsIn(m[1])[0];
        // The condition is read from the snapshot, not from want, so an effect already applied for
        // the same row cannot change the answer.
        if (!before.at(cond).active) return;
        // Each part after the colon is an effect of its own and goes through this function again.
        // From the skeleton, with F1[19] shown, "hide F1[19], show F1[20]" makes want expect 19
        // hidden and 20 shown.
        std::stringstream parts(m[2].str());
        for (std::string p; std::getline(parts, p, ',');) applyOther(trim(p), want, before);
        return;
    }
    std::vector<Ref> refs = refsIn(t);
    if (t.rfind("show ", 0) == 0) want[refs[0]].active = true;
    else if (t.rfind("hide ", 0) == 0) want[refs[0]].active = false;
    else if (t.rfind("click area of ", 0) == 0) want[refs[0]].click = false;
}

// For each row the expected state is a copy of the state before, changed only as the row says. All
// list entries are then compared, so an effect that the table does not mention fails the test just
// like a missing one.
TEST_F(BackTable, EveryRowDoesWhatTheTableSays) {
    std::vector<Expected> rows = readTable(kLongTable, true);
    for (const Expected& e : readTable(kShortTable, false)) rows.push_back(e);
    // Three long rows and ninety short ones. The count guards against a row that the parser drops,
    // which would otherwise go untested without notice.
    ASSERT_EQ(rows.size(), 93u);
    int n = 0;
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.from);
        // Destroys the old harness before the next one is built. A plain assignment would build
        // the new one first, and for a moment two scenes would share the one
        // GameManager::instance.
        hp.reset();
        hp = std::make_unique<test::SceneHarness>();  // a new scene per row
        load();
        // Objects a row shows start hidden, conditions start met, the one
        // whose click area goes off starts with it on.
        for (const std::string& o : e.other) {
            std::vector<Ref> refs = refsIn(o);
            if (o.rfind("show ", 0) == 0) at(refs[0])->setActive(false);
            if (o.rfind("click area of ", 0) == 0) at(refs[0])->setClickEnabled(true);
        }
        // Were it still shown, the row "Storage Room Box" would go on to the flight and the view
        // "FlyPigeon1" instead of the main view.
        at({"S", 12})->setActive(false);  // no pigeon in this test
        // Gives the one row that clears the message line something to clear. Its 30 seconds
        // outlast the row's run of about two, so the text cannot run out by itself in the other
        // rows.
        gm->TextPrint("a message", 30);
        std::map<Ref, State> before;
        for (auto& [list, size] : kListSizes)
            for (int i = 0; i < size; ++i) before[{list, i}] = state({list, i});
        std::map<Ref, State> want = before;
        eng::Vec3 cam0 = cam();
        eng::Vec3 camWant = cam0;
        std::smatch m;
        // Moves count in screens of 3840 by 2160, relative to where the camera is. From (100000,
        // 20000), move (-8, -2) leads to (69280, 15680), and z stays as it was.
        if (std::regex_match(e.camera, m, std::regex(R"(move \((-?[\d.]+), (-?[\d.]+)\))"))) {
            camWant.x += std::stof(m[1]) * 3840;
            camWant.y += std::stof(m[2]) * 2160;
        } else if (std::regex_match(e.camera, m, std::regex(R"(reset (\w+\[\d+\]))"))) {
            // A reset puts the background at its parent's origin, z included, and back to its
            // natural size: (5, 6, 7) at scale 3 becomes (0, 0, 0) at scale 1.
            Ref b = refsIn(m[1])[0];
            want[b].pos = {0, 0, 0};
            want[b].scale = {1, 1, 1};
        } else if (std::regex_match(e.camera, m, std::regex(R"((\w+\[\d+\]) at \((-?[\d.]+), (-?[\d.]+), (z kept|-?[\d.]+)\), scale \(([\d.]+), [\d.]+, 1\))"))) {
            Ref b = refsIn(m[1])[0];
            // "z kept" takes the z from the snapshot, so BS[2] goes to (-1392, 330, 7). Only the
            // row of "Unique Plush Doll" writes a z of its own, which is 0.
            float z = m[4] == "z kept" ? before[b].pos.z : std::stof(m[4]);
            want[b].pos = {std::stof(m[2]), std::stof(m[3]), z};
            // The pattern captures the first scale factor only and uses it for both axes, so a row
            // with two different factors could not be checked this way.
            float a = std::stof(m[5]);
            want[b].scale = {a, a, 1};
        } else {
            // Every row has a camera cell, so one that fits none of the three forms is reported
            // instead of passing as "nothing moves".
            ADD_FAILURE() << "camera cell not understood: " << e.camera;
        }
        for (const Ref& r : e.collidersOn) want[r].click = true;
        bool clearsMessage = false;
        // Two entries do not speak of list objects and are kept from applyOther: the cleared
        // message has its own check below, and the pigeon check has its own test.
        for (const std::string& o : e.other) {
            if (o.find("message line cleared") != std::string::npos) clearsMessage = true;
            else if (o.find("pigeon check") == std::string::npos) applyOther(o, want, before);
        }

        // The running number changes the input from row to row, so click, Escape, Down and S each
        // take their turn through the tables.
        back(e.from, n++);
        hp->seconds(e.longFade ? 0.9 : 0.1);  // still black: nothing has changed yet
        EXPECT_EQ(gm->nowPosition, e.from);
        // Brings the time to 1.1 or 0.2 seconds, just past the full black at 1.0 for a long fade
        // and 0.15 for a short one. The row's effects must all be there by now, while the screen
        // is still fading back in.
        hp->seconds(e.longFade ? 0.2 : 0.1);
        EXPECT_EQ(gm->nowPosition, e.to);
        EXPECT_EQ(cam(), camWant);
        for (auto& [ref, s] : want) {
            State got = state(ref);
            std::string where = ref.list + "[" + std::to_string(ref.index) + "]";
            EXPECT_EQ(got.active, s.active) << where;
            EXPECT_EQ(got.click, s.click) << where;
            EXPECT_EQ(got.pos, s.pos) << where;
            EXPECT_EQ(got.scale, s.scale) << where;
        }
        EXPECT_EQ(gm->text->text()->text().empty(), clearsMessage);
        const char* names[] = {"Top", "Back", "Left", "Right", "Scroll Left", "Scroll Right"};
        for (int i = 0; i < 6; ++i) {
            // Middle shows Left and Right, which are 2 and 3 in the list; otherwise Back, number
            // 1, stands alone. Top and the scroll arrows must stay off in both cases.
            bool on = e.middle ? (i == 2 || i == 3) : i == 1;
            Object* a = hp->find(std::string("Main Camera/") + names[i]);
            EXPECT_EQ(a->sprite()->color().a, on ? 1.0f : 0.0f) << names[i];
            EXPECT_EQ(a->clickEnabled(), on) << names[i];
        }
        // In all 2.2 or 0.4 seconds, past both halves of the fade, 2.0 or 0.3, so the fade object
        // must be off again.
        hp->seconds(e.longFade ? 1.1 : 0.2);
        EXPECT_FALSE(hp->find("Main Camera/Fade")->activeSelf());
    }
}

TEST_F(BackTable, MissingListEntriesSkipTheirEffectWithAWarning) {
    load(false);  // every list empty
    // Drops earlier lines, so the warning looked for at the end can only come from this run.
    eng::log::clear();
    for (const Expected& e : readTable(kShortTable, false)) {
        SCOPED_TRACE(e.from);
        back(e.from, 0);
        // Longer than the 0.3 seconds of a whole short fade, so the next row starts with the
        // screen clear. This matters because all rows share one scene here.
        hp->seconds(0.35);
        EXPECT_EQ(gm->nowPosition, e.to);
        // The view and the arrows must still change when the list effects have nothing to act on.
        EXPECT_EQ(hp->find("Main Camera/Back")->sprite()->color().a, e.middle ? 0.0f : 1.0f);
    }
    bool warned = false;
    for (const std::string& l : eng::log::lines())
        warned = warned || l.find("Back from \"Bacchus\": exhibition1stFloorObjects[6] is missing") != std::string::npos;
    EXPECT_TRUE(warned);
}

TEST_F(BackTable, ViewsWithoutARowOnlyFade) {
    load();
    // "Bust" has a row only in the short table. Listing it here sends it down the long fade, where
    // no row matches it.
    hp->find("Main Camera/Back")->get<game::ScreenArrow_Bottom>()->longFadePlace.push_back("Bust");
    struct Case {
        const char* view;
        double fade;
    };
    for (Case c : {Case{"", 0.15}, Case{"Nowhere", 0.15}, Case{"Bust", 1.0}}) {
        SCOPED_TRACE(c.view);
        eng::Vec3 cam0 = cam();
        back(c.view, 0);
        // Just past full black, the moment when a row would have taken effect. View and camera
        // must be untouched, and the Back arrow still on as back() left it.
        hp->seconds(c.fade + 0.05);
        EXPECT_TRUE(hp->find("Main Camera/Fade")->activeSelf());  // fading back in
        EXPECT_EQ(gm->nowPosition, c.view);
        EXPECT_EQ(cam(), cam0);
        EXPECT_EQ(hp->find("Main Camera/Back")->sprite()->color().a, 1.0f);
        // The second half takes as long as the first, so after 0.4 or 2.1 seconds in all the fade
        // must be over.
        hp->seconds(c.fade + 0.05);
        EXPECT_FALSE(hp->find("Main Camera/Fade")->activeSelf());
    }
    // "Bust" is listed for the long fade, so its short-fade row never runs.
    EXPECT_EQ(state({"B1", 1}).scale, (eng::Vec3{3, 3, 1}));
}

TEST_F(BackTable, SecondBackFromTheSkeletonLeavesTheSwapAlone) {
    load();
    // Hidden first, so that its appearance can be seen; F1[19] is left shown, which meets the
    // row's condition.
    at({"F1", 20})->setActive(false);
    back("Skeleton", 0);
    hp->seconds(0.5);
    EXPECT_FALSE(state({"F1", 19}).active);
    EXPECT_TRUE(state({"F1", 20}).active);
    at({"F1", 20})->setActive(false);  // whatever became of it since
    // The stove's row carries the same swap as the skeleton's. F1[19] is hidden by now, so the
    // condition fails and F1[20], just hidden by hand, must not come back.
    back("Electric Stove", 1);
    hp->seconds(0.5);
    EXPECT_FALSE(state({"F1", 20}).active);
    EXPECT_FALSE(state({"F1", 19}).active);
}

TEST_F(BackTable, ThePigeonFliesWhenStillThere) {
    load();
    // S[13] is what the end of the flight shows, so it must start hidden. S[12] is the pigeon, and
    // its being shown is what sets the flight off.
    at({"S", 13})->setActive(false);
    Object* pigeon = at({"S", 12});
    back("Storage Room Box", 0);
    // Just past the 0.15 seconds to full black, when the row is applied and the flight begins.
    hp->seconds(0.16);
    // The flight starts as the screen fades back in: no arrows, a view no row answers to.
    EXPECT_EQ(gm->nowPosition, "FlyPigeon1");
    EXPECT_EQ(hp->find("Main Camera/Left")->sprite()->color().a, 0.0f);
    EXPECT_EQ(hp->find("Main Camera/Back")->sprite()->color().a, 0.0f);
    hp->seconds(0.6);
    // Strictly between its start at x = 5 and its goal at -2050, so it is moving and has not
    // simply jumped there.
    EXPECT_GT(pigeon->localPosition().x, -2050.0f);
    EXPECT_LT(pigeon->localPosition().x, 5.0f);
    hp->seconds(0.7);
    // About 1.3 seconds after the flight began it has arrived, with its z of 7 kept. It is then
    // hidden, S[13] is shown, and the main view comes back with its arrows.
    EXPECT_EQ(pigeon->localPosition(), (eng::Vec3{-2050, 690, 7}));
    EXPECT_FALSE(pigeon->activeSelf());
    EXPECT_TRUE(state({"S", 13}).active);
    EXPECT_EQ(gm->nowPosition, "");
    EXPECT_EQ(hp->find("Main Camera/Left")->sprite()->color().a, 1.0f);
    // Gone now: the next Back ends in the main view at once.
    back("Storage Room Box", 1);
    // Past the whole short fade. With S[12] hidden the pigeon check finds nothing to fly, so the
    // view is the main one and Right is on without any further wait.
    hp->seconds(0.35);
    EXPECT_EQ(gm->nowPosition, "");
    EXPECT_EQ(hp->find("Main Camera/Right")->sprite()->color().a, 1.0f);
}

}  // namespace
