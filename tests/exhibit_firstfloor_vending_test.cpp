// The vending machine played through clicks: tokens swap the front panel,
// the return button drops the token back into the tray, the drink button,
// and the word typed on the letter keys that drops the jewel.
#include <string>

#include "exhibit_firstfloor_fixture.h"
#include "game/exhibits/firstfloor/vending_machine.h"

namespace {

// Names of the two views, as compared with the game manager's nowPosition. machine() and keys()
// spell them out again in their JSON, so both places must change together. The letter keys and the
// drink button belong to the top view, the coin slot and the return button to the bottom one.
constexpr const char* kTop = "Vending Machine Top";
constexpr const char* kBottom = "Vending Machine Bottom";
constexpr const char* kKeySound = "audio/named/vending_letter_key.ogg";
constexpr const char* kJewelSound = "audio/named/vending_jewel_drop.ogg";
// Height in the tray's own space at which machine() places the tokens and the jewel, and where a
// drop must end.
constexpr float kRestY = -400;

// Twelve letter keys A..L in a row, outside every panel, so that they work on any panel.
std::string keys() {
    std::string out;
    // Centres run from x -1600 to 600 in steps of 200; with keys 150 wide, neighbours stay 50
    // apart and a click hits one key. Test words may use only the letters A to L.
    for (int k = 0; k < 12; ++k) {
        std::string n(1, char('A' + k));
        // The comma goes before each key but the first, because keys() fills a whole JSON array,
        // while machine() is appended to a list and starts with a comma.
        out += std::string(k ? "," : "") + R"({"name": ")" + n + R"(", "pos": [)" + std::to_string(-1600 + 200 * k) +
               R"(, 600, 0], "click": {"size": [150, 150]}, "components": [{"type": "VendingMachineTextButton",
                 "manager": "Machine", "nowPosition": "Vending Machine Top", "myChar": ")" + n +
               R"(", "redLight": "Keys/)" + n + R"(/Light", "sfx": "audio/named/vending_letter_key.ogg"}],
                 "children": [{"name": "Light", "active": false}]})";
    }
    return out;
}

std::string machine() {
    // Shared ending of the four tray objects, which start hidden so that a drop can be seen to
    // show them. It leaves the JSON object open; the text that follows each use supplies the
    // closing brace.
    std::string coin = R"(, "click": {"size": [100, 100]}, "active": false)";
    // The order of the lists ties the parts together: itemStrings 0, 1, 2 open P1, P2, P3 and come
    // back as Token0, Token1, Token2, while the jewel is the fourth coin. P0 is the panel shown
    // with no token inserted.
    return R"(,{"name": "Machine", "components": [{"type": "VendingMachineManager",
          "buttons": ["Machine/P0", "Machine/P1", "Machine/P2", "Machine/P3"], "antiClick": "Machine/Block",
          "answer1": "BLEACH", "answer2": "ABC", "answer3": "ABCDEFGH", "returnButtonScript": "Machine/Return"}],
       "children": [
         {"name": "P0"}, {"name": "P1", "active": false}, {"name": "P2", "active": false}, {"name": "P3", "active": false},
         {"name": "Block", "active": false},
         {"name": "Slot", "pos": [-1200, 200, 0], "click": {"size": [200, 150]}, "components": [{"type": "VendingMachineCoinSlot",
           "manager": "Machine", "nowPosition": "Vending Machine Bottom",
           "itemStrings": ["Silver coin", "Green token", "Gold coin"]}]},
         {"name": "Return", "pos": [-800, 200, 0], "click": {"size": [150, 150]}, "components": [{"type": "VendingMachineCoinReturnButton",
           "manager": "Machine", "nowPosition": "Vending Machine Bottom",
           "coins": ["Machine/Tray/Token0", "Machine/Tray/Token1", "Machine/Tray/Token2", "Machine/Tray/Jewel"],
           "coinDropTime1": 0.4, "coinDropTime2": 0.2, "dropJewelSfx": "audio/named/vending_jewel_drop.ogg"}]},
         {"name": "Tray", "pos": [-400, 100, 0], "children": [
           {"name": "Token0", "pos": [0, -400, 0])" + coin + R"(}, {"name": "Token1", "pos": [0, -400, 0])" + coin +
           R"(}, {"name": "Token2", "pos": [0, -400, 0])" + coin + R"(}, {"name": "Jewel", "pos": [150, -400, 0])" + coin + R"(}]},
         {"name": "Water Button", "pos": [400, 200, 0], "click": {"size": [150, 150]}, "components": [{"type": "VendingMachineButton",
           "nowPosition": "Vending Machine Top", "drink": "Machine/Outlet Water", "onButton": "Machine/Water Button/Lit",
           "offButton": "Machine/Water Button/Unlit", "antiClick": "Machine/Block"}],
           "children": [{"name": "Lit", "active": false}, {"name": "Unlit"}]},
         {"name": "Outlet Water", "active": false}]},
      {"name": "Keys", "children": [)" + keys() + "]}";
}

// A new room and machine for each instance, so tokens, typed letters and running drops do not
// carry over between table rows. The Feather is there as an item the slot must refuse.
struct Vending {
    Vending() : room(machine(), {"Silver coin", "Green token", "Gold coin", "Feather"}) {}
    game::VendingMachineManager& manager() { return *room.obj("Machine")->get<game::VendingMachineManager>(); }
    int panel() { return manager().shownPanel(); }
    // Sets the view by name only, without moving the camera, then clicks the keys one by one. It
    // works with or without a token inserted.
    void type(const std::string& letters) {
        room.gm->nowPosition = kTop;
        for (char c : letters) room.click("Keys/" + std::string(1, c));
    }
    // Leaves the bottom view set. A failed assertion inside pickAndHold returns only from that
    // helper, so the slot is still clicked afterwards.
    void insert(const std::string& token) {
        room.pickAndHold(token);
        room.gm->nowPosition = kBottom;
        room.click("Machine/Slot");
    }
    // Does not wait for the fall; a test that needs the token landed must advance the time itself.
    void pressReturn() {
        room.gm->nowPosition = kBottom;
        room.click("Machine/Return");
    }
    fftest::Room room;
};

TEST(ExhibitFirstFloorVending, TheWordCountsOnlyAsTheLastSixLettersTyped) {
    struct Row {
        const char* typed;
        bool jewel;
    };
    // KKBLEACH ends in BLEACH and pays out, but the last six letters of BLEAKCH are LEAKCH. BLEAC
    // is one letter short.
    const Row rows[] = {
        {"BLEACH", true},     {"KKBLEACH", true},      {"BLEACK", false},    {"BLEAC", false},
        {"BLEAKCH", false},   {"HCAELB", false},       {"JIHBLEACH", true},  {"ABC", false},
        {"ABCDEFGH", false},  // the machine's other two words do nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        Vending v;
        v.insert("Gold coin");
        // Without panel 3 open here, the later check that the word brings back panel 0 would prove
        // nothing.
        ASSERT_EQ(v.panel(), 3);
        v.type(row.typed);
        EXPECT_EQ(v.room.shown("Machine/Tray/Jewel"), row.jewel);
        EXPECT_EQ(v.room.shown("Machine/Block"), row.jewel);
        EXPECT_EQ(v.panel(), row.jewel ? 0 : 3) << "the word closes the letter panel";
    }
}

TEST(ExhibitFirstFloorVending, TheWindowKeepsEightLettersAndStartsBlank) {
    Vending v;
    EXPECT_EQ(v.manager().inputAnswer(), u"        ");
    v.type("A");
    EXPECT_EQ(v.room.playing(kKeySound), 1) << "a key plays its clip";
    // With the A before, ten letters are typed: A and B drop off the front and the last eight, C
    // to J, remain.
    v.type("BCDEFGHIJ");
    EXPECT_EQ(v.manager().inputAnswer(), u"CDEFGHIJ");
}

TEST(ExhibitFirstFloorVending, LetterKeysLightWhileHeldAndTypeOnlyInTheirView) {
    Vending v;
    v.room.gm->nowPosition = "Somewhere Else";
    // Press and release are sent separately, at the key's world position, so the light can be
    // checked while the key is down.
    eng::Vec2 a = v.room.obj("Keys/A")->position().xy();
    v.room.h.press(a);
    EXPECT_TRUE(v.room.shown("Keys/A/Light")) << "the light needs no view";
    v.room.h.release(a);
    EXPECT_FALSE(v.room.shown("Keys/A/Light"));
    EXPECT_EQ(v.manager().inputAnswer(), u"        ");
    // The keys do not look at the panel: the word pays out even on panel 0.
    v.type("BLEACH");
    EXPECT_TRUE(v.room.shown("Machine/Tray/Jewel"));
}

TEST(ExhibitFirstFloorVending, TheJewelFallsIntoTheTrayAndCanBeTakenWhenItLands) {
    Vending v;
    v.insert("Gold coin");
    v.type("BLEACH");
    EXPECT_NEAR(v.room.at("Machine/Tray/Jewel").y, -130, 1) << "it starts at the slot's exit";
    EXPECT_FALSE(v.room.clickable("Machine/Tray/Jewel"));
    EXPECT_FALSE(v.room.clickable("Machine/Return"));
    // Just past coinDropTime1 (0.4), when the landing clip plays. The next 0.3 brings the total to
    // 0.72, beyond 0.4 + 0.2 for both drop times, so the jewel lies still and can be clicked.
    v.room.h.seconds(0.42);
    EXPECT_EQ(v.room.playing(kJewelSound), 1);
    v.room.h.seconds(0.3);
    EXPECT_NEAR(v.room.at("Machine/Tray/Jewel").y, kRestY, 0.01);
    EXPECT_TRUE(v.room.clickable("Machine/Tray/Jewel"));
    EXPECT_TRUE(v.room.clickable("Machine/Return"));
}

TEST(ExhibitFirstFloorVending, EachTokenOpensItsPanelAndOthersAreRefused) {
    struct Row {
        const char* held;  // "" holds nothing
        int panel;
    };
    const Row rows[] = {{"Silver coin", 1}, {"Green token", 2}, {"Gold coin", 3}, {"Feather", 0}, {"", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.held);
        Vending v;
        std::string held = row.held;
        if (!held.empty()) v.room.pickAndHold(held);
        v.room.gm->nowPosition = kBottom;
        v.room.click("Machine/Slot");
        EXPECT_EQ(v.panel(), row.panel);
        // A non-zero panel stands for an accepted token, which must also leave the inventory and
        // play effect 5 once.
        bool taken = row.panel != 0;
        // Skipped for the empty name, since slotOf("") would match an inventory place whose name
        // is empty.
        if (!held.empty()) {
            EXPECT_EQ(v.room.slotOf(held) < 0, taken) << "only a token is used up";
        }
        EXPECT_EQ(v.room.playing(5), taken ? 1 : 0);
    }
}

TEST(ExhibitFirstFloorVending, ATokenGoesInOnlyWhileTheSlotIsEmpty) {
    Vending v;
    v.insert("Silver coin");
    // The gold coin is refused but stays in hand, which the last check of this test relies on.
    v.insert("Gold coin");
    EXPECT_EQ(v.panel(), 1);
    EXPECT_GE(v.room.slotOf("Gold coin"), 0);
    // Outside its view the slot takes nothing either.
    v.pressReturn();
    // Outlasts the 0.6 of the fall. The slot is then empty and a valid token is held, so only the
    // wrong view can explain the refusal below.
    v.room.h.seconds(1);
    v.room.gm->nowPosition = kTop;
    v.room.click("Machine/Slot");
    EXPECT_EQ(v.panel(), 0);
    EXPECT_EQ(v.room.held(), "Gold coin");
}

TEST(ExhibitFirstFloorVending, ReturnDropsTheInsertedTokenBackIntoTheTray) {
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // Same order as the slot's itemStrings, so index k also names the tray object that must
        // appear.
        const char* tokens[] = {"Silver coin", "Green token", "Gold coin"};
        std::string token = "Machine/Tray/Token" + std::to_string(k);
        Vending v;
        v.insert(tokens[k]);
        v.pressReturn();
        EXPECT_EQ(v.panel(), 0);
        EXPECT_EQ(v.room.playing(17), 1);
        EXPECT_TRUE(v.room.shown(token));
        EXPECT_NEAR(v.room.at(token).y, -130, 1) << "it starts at the slot's exit";
        EXPECT_FALSE(v.room.clickable("Machine/Return")) << "no second press while it falls";
        v.room.h.seconds(0.42);
        EXPECT_EQ(v.room.playing(86), 1) << "it rings as it lands";
        v.room.h.seconds(0.3);
        EXPECT_NEAR(v.room.at(token).y, kRestY, 0.01);
        EXPECT_TRUE(v.room.clickable(token));
        EXPECT_TRUE(v.room.clickable("Machine/Return"));
    }
}

TEST(ExhibitFirstFloorVending, ReturnWithAnEmptySlotOnlyClicks) {
    Vending v;
    v.pressReturn();
    EXPECT_EQ(v.room.playing(17), 1);
    EXPECT_EQ(v.panel(), 0);
    for (const char* c : {"Token0", "Token1", "Token2", "Jewel"}) EXPECT_FALSE(v.room.shown(std::string("Machine/Tray/") + c));
    // No token falls, so the button is not locked as it is during a drop.
    EXPECT_TRUE(v.room.clickable("Machine/Return"));
}

TEST(ExhibitFirstFloorVending, TheDrinkButtonLightsDropsTheDrinkAndBlocksTheMachine) {
    Vending v;
    v.insert("Silver coin");
    v.room.gm->nowPosition = kTop;
    // The button is a child of Machine and not of P1, so changing panels does not hide it. The
    // checks below follow with no waiting: the drink, the light and the block come with the click
    // itself.
    v.room.click("Machine/Water Button");
    EXPECT_TRUE(v.room.shown("Machine/Outlet Water"));
    EXPECT_TRUE(v.room.shown("Machine/Water Button/Lit"));
    EXPECT_FALSE(v.room.shown("Machine/Water Button/Unlit"));
    EXPECT_TRUE(v.room.shown("Machine/Block"));
    EXPECT_EQ(v.room.playing(81), 1);
}

}  // namespace
