// The haunted doll: three jewels open its case and bring the view to the
// doll; the Knife plays its scene, which leaves its traces and gives the
// player back the photo icons, the arrows and the music.
#include <string>

#include "exhibit_firstfloor_fixture.h"
#include "game/exhibits/thirdfloor/haunted_doll.h"

namespace {

// The sockets' JSON carries this same text as their nowPosition, and the fixture starts the game
// manager on it. If the two strings differ, the room no longer starts in the sockets' view.
const char* kJewels = "Haunted Doll Jewel";

// Each piece starts with a comma because it is appended to an object list that is already open.
// The item name goes into itemStrings, the one thing that makes a socket refuse another jewel, and
// the Jewel child starts hidden so that its showing proves the jewel was accepted.
std::string socket(int i, const std::string& item) {
    // Sockets stand 300 apart: i = 0, 1, 2 gives x = -900, -600, -300. With a click size of 200
    // their areas do not overlap, so a click on one cannot land on its neighbour.
    return R"(,{"name": "Socket )" + std::to_string(i) + R"(", "pos": [)" + std::to_string(-900 + 300 * i) +
           R"(, -300, 0], "click": {"size": [200, 200]}, "children": [{"name": "Jewel", "active": false}],
        "components": [{"type": "HauntedDollJewel", "manager": "Case", "nowPosition": "Haunted Doll Jewel",
          "itemStrings": [")" + item + R"("], "jewels": ["Socket )" + std::to_string(i) + R"(/Jewel"]}]})";
}

// Components name other objects by path, so renaming an object here means changing each path that
// points to it. The raw string has the plain delimiter and would end at a bracket followed by a
// quote; the second failText therefore has its (ko) in front of the words.
const std::string kRoom = socket(0, "Ruby") + socket(1, "Sapphire") + socket(2, "Moonstone") + R"(,
  {"name": "Backdrop"},
  {"name": "Jewel Way", "click": {"size": [10, 10]}, "pos": [1200, -700, 0]},
  {"name": "Doll Way", "active": false, "pos": [1200, -500, 0], "click": {"size": [10, 10]},
   "components": [{"type": "CameraZoom", "backGround": "Backdrop", "nowPosition": "Haunted Doll Room",
     "changePosition": "Haunted Doll", "moveX": 240, "moveY": 574, "zoomX": 2, "zoomY": 2}]},
  {"name": "Glass", "pos": [10, 20, 0]}, {"name": "Glass Open", "active": false, "pos": [-200, 20, 0], "euler": [0, 0, 80]},
  {"name": "Plaque"},
  {"name": "Case", "components": [{"type": "HauntedDollJewelManager",
     "jewels": ["Socket 0/Jewel", "Socket 1/Jewel", "Socket 2/Jewel"], "caseFrontGlass": ["Glass", "Glass Open"],
     "caseFrontGlassMoveTime": 0.5, "zooms": ["Jewel Way", "Doll Way"], "caseFrontGlassText": "Plaque"}]},
  {"name": "Rest"}, {"name": "Scene", "active": false, "children": [{"name": "Pupil", "pos": [0, 0, 0]},
     {"name": "Pupil After", "active": false}]}, {"name": "Changed", "active": false},
  {"name": "Album Icon", "click": {"size": [10, 10]}, "pos": [-1500, 800, 0]},
  {"name": "Camera Icon", "click": {"size": [10, 10]}, "pos": [-1300, 800, 0]},
  {"name": "Prints", "children": [{"name": "0", "active": false}, {"name": "1", "active": false}, {"name": "2", "active": false}]},
  {"name": "Owl", "active": false}, {"name": "Wax Knife", "active": false},
  {"name": "Fade", "active": false, "sprite": {"size": [100, 100]}},
  {"name": "Doll", "pos": [0, 200, 0], "click": {"size": [300, 300]},
   "components": [{"type": "HauntedDoll", "nowPosition": "Haunted Doll", "itemString": "Knife",
     "screenshotIcons": ["Album Icon", "Camera Icon"], "caseFrontGlass": ["Glass", "Plaque"],
     "dolls": ["Rest", "Scene", "Changed"], "pupil": ["Scene/Pupil", "Scene/Pupil After"],
     "pupilMoveTime": 0.6, "pupilDelayTime": 0.2, "beforeMouseTime": 0.2, "lightDelayTime1": 0.3,
     "lightDelayTime2": 0.3, "lightDelayTime3": 0.4, "waxFigureKnife": "Wax Knife",
     "failText": ["It only stares.", "(ko) stares"], "sheepMouthHint": "Owl",
     "footprints": ["Prints/0", "Prints/1", "Prints/2"]}]})";

struct Doll {
    Doll() : room(kRoom, {"Ruby", "Sapphire", "Moonstone", "Knife", "Scissors"}) {
        // The dark moments of the scene are read from this same object, so the manager's fade has
        // to be set before a test plays it.
        room.gm->fade = room.obj("Fade");
        room.gm->nowPosition = kJewels;
    }
    // This picks the item up and clicks, but does not check that the socket took it. After a
    // refusal the item is still in hand.
    void set(int socket, const std::string& item) {
        room.pickAndHold(item);
        room.click("Socket " + std::to_string(socket));
    }
    bool jewel(int s) { return room.shown("Socket " + std::to_string(s) + "/Jewel"); }
    void openCase() {
        set(0, "Ruby");
        set(1, "Sapphire");
        set(2, "Moonstone");
        // The first test counts 1.2 + 1.2 + 0.7 = 3.1 seconds from the third jewel until the
        // bottom arrow is back, so 3.2 seconds outlasts the whole opening.
        room.h.seconds(3.2);
    }
    fftest::Room room;
};

TEST(ExhibitThirdFloorHauntedDoll, EachSocketTakesItsOwnJewelOnceAndTheThirdOpensTheCase) {
    Doll d;
    d.set(0, "Sapphire");
    EXPECT_FALSE(d.jewel(0)) << "the red socket refuses the sapphire";
    EXPECT_EQ(d.room.held(), "Sapphire");
    // The refused sapphire is still held, so the right socket is clicked without picking it up
    // again.
    d.room.click("Socket 1");
    EXPECT_TRUE(d.jewel(1));
    EXPECT_EQ(d.room.slotOf("Sapphire"), -1) << "used up";
    d.set(0, "Ruby");
    EXPECT_TRUE(d.jewel(0));
    EXPECT_TRUE(d.room.shown("Glass"));
    d.room.h.seconds(2);
    EXPECT_TRUE(d.room.shown("Glass")) << "two jewels do not open it";
    d.set(2, "Moonstone");
    // The arrows go with the click itself, before any time passes, and stay away until the glass
    // has swung open.
    EXPECT_EQ(d.room.arrows(), "none");
    d.room.h.seconds(1.2);
    EXPECT_EQ(d.room.gm->nowPosition, "Haunted Doll") << "the view goes to the doll";
    EXPECT_FALSE(d.room.shown("Plaque"));
    EXPECT_TRUE(d.room.shown("Doll Way"));
    EXPECT_FALSE(d.room.clickable("Doll Way")) << "its way in sleeps while the doll is shown";
    EXPECT_TRUE(d.room.clickable("Jewel Way")) << "the sockets' way in answers again in the room";
    // Nobody clicked Doll Way: the 2 is its zoomX, and the new view name is its changePosition.
    // The third jewel alone runs that zoom.
    EXPECT_FLOAT_EQ(d.room.obj("Backdrop")->localScale().x, 2);
    d.room.h.seconds(1.2);
    EXPECT_TRUE(d.room.shown("Glass Open"));
    EXPECT_FALSE(d.room.shown("Glass"));
    // Glass Open was already showing at 2.4 seconds and its move takes 0.5, so at 3.1 seconds it
    // must be at rest at the position and angle the scene gives it.
    d.room.h.seconds(0.7);
    EXPECT_NEAR(d.room.at("Glass Open").x, -200, 0.5) << "swung to its own place";
    EXPECT_NEAR(d.room.obj("Glass Open")->localEuler().z, 80, 0.5);
    EXPECT_EQ(d.room.arrows(), "bottom");
}

TEST(ExhibitThirdFloorHauntedDoll, TheKnifePlaysTheSceneOnceAndLeavesItsTraces) {
    Doll d;
    // The doll answers in the view "Haunted Doll", which the fixture reaches by opening the case.
    // Without this step the clicks below would come from the jewel view.
    d.openCase();
    d.room.pickAndHold("Scissors");
    d.room.click("Doll");
    // A wrong item brings the first entry of failText and stays in the hand.
    EXPECT_EQ(d.room.message(), "It only stares.");
    EXPECT_EQ(d.room.held(), "Scissors");
    d.room.pickAndHold("Knife");
    d.room.click("Doll");
    EXPECT_EQ(d.room.slotOf("Knife"), -1);
    EXPECT_TRUE(d.room.shown("Scene"));
    EXPECT_FALSE(d.room.shown("Rest"));
    EXPECT_FALSE(d.room.clickable("Album Icon")) << "no photos during the scene";
    EXPECT_FALSE(d.room.clickable("Camera Icon"));
    EXPECT_EQ(d.room.arrows(), "none");
    d.room.click("Doll");  // a second click changes nothing
    d.room.h.seconds(1.6);
    EXPECT_NEAR(d.room.at("Scene/Pupil").x, 7, 0.3) << "the eye moves";
    // From here the waits add up from the knife's click: first darkness at 2.3 seconds, light
    // again at 2.6, second darkness at 2.9, everything settled at 3.4. Changing a delay in the
    // scene moves all the later checks.
    d.room.h.seconds(0.7);
    EXPECT_TRUE(d.room.shown("Fade")) << "lights out";
    EXPECT_TRUE(d.room.shown("Scene/Pupil After"));
    d.room.h.seconds(0.3);
    EXPECT_FALSE(d.room.shown("Fade"));
    d.room.h.seconds(0.3);
    EXPECT_TRUE(d.room.shown("Changed"));
    EXPECT_TRUE(d.room.shown("Fade"));
    // The changed doll is already there in the second darkness, but the footprints must wait until
    // it is over.
    EXPECT_FALSE(d.room.shown("Prints/0"));
    d.room.h.seconds(0.5);
    for (const char* p : {"Prints/0", "Prints/1", "Prints/2", "Owl", "Wax Knife"}) EXPECT_TRUE(d.room.shown(p)) << p;
    // All three doll pictures end hidden, not only the first two; what stays behind is the prints,
    // the owl and the wax knife.
    for (const char* p : {"Rest", "Scene", "Changed", "Fade"}) EXPECT_FALSE(d.room.shown(p)) << p;
    EXPECT_TRUE(d.room.clickable("Album Icon"));
    EXPECT_TRUE(d.room.clickable("Camera Icon"));
    EXPECT_EQ(d.room.arrows(), "bottom");
    EXPECT_EQ(d.room.gm->nowPosition, "Haunted Doll");
}

}  // namespace
