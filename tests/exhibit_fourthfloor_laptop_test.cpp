// The CCTV room's laptop and monitor: four digit wheels, the unlock key that
// refuses a wrong code (or any code without power) and unlocks once, the
// wrong-password screen clicked away, and the monitor's pictures in a cycle.
#include <string>

#include "exhibit_staffroom_fixture.h"
#include "game/exhibits/fourthfloor/laptop.h"

namespace {

// Only the first of the four wheels is built; the tests set the other digits directly. Power
// starts hidden, so a test that wants the right code accepted has to show it first. The click area
// of the wrong-password screen starts disabled.
const char* kLaptop = R"(
  {"name": "Password", "components": [{"type": "LaptopPasswordManager", "answer": [2, 7, 1, 9]}]},
  {"name": "Power", "active": false},
  {"name": "Entry", "children": [
    {"name": "Wheel 0", "pos": [-600, 0, 0], "click": {"size": [100, 100]}, "components": [{"type": "LaptopPassword",
       "manager": "Password", "slotIndex": 0, "numbers": ["Entry/Wheel 0/0", "Entry/Wheel 0/1", "Entry/Wheel 0/2",
       "Entry/Wheel 0/3", "Entry/Wheel 0/4", "Entry/Wheel 0/5", "Entry/Wheel 0/6", "Entry/Wheel 0/7",
       "Entry/Wheel 0/8", "Entry/Wheel 0/9"]}],
     "children": [{"name": "0"}, {"name": "1", "active": false}, {"name": "2", "active": false},
                  {"name": "3", "active": false}, {"name": "4", "active": false}, {"name": "5", "active": false},
                  {"name": "6", "active": false}, {"name": "7", "active": false}, {"name": "8", "active": false},
                  {"name": "9", "active": false}]}]},
  {"name": "Unlock", "pos": [0, -600, 0], "click": {"size": [100, 100]}, "components": [{"type": "LaptopUnlockButton",
     "manager": "Password", "nowPosition": "Laptop", "enterPassword": "Entry", "wrongPasswords": ["Wrong Click", "Wrong"],
     "welcome": "Welcome", "ifOnClear": "Power"}]},
  {"name": "Wrong", "active": false},
  {"name": "Wrong Click", "pos": [600, 0, 0], "click": {"size": [100, 100], "enabled": false}, "components": [
     {"type": "WrongPassword", "nowPosition": "Laptop", "wrongPassword": "Wrong", "enterPasswords": ["Unlock", "Entry"]}]},
  {"name": "Welcome", "active": false})";

struct Laptop : staffroom::Room {
    Laptop() : staffroom::Room(kLaptop) { gm->nowPosition = "Laptop"; }
    game::LaptopPasswordManager* password() { return obj("Password")->get<game::LaptopPasswordManager>(); }
    // This writes the manager's digits without turning a wheel, so the wheel's pictures do not
    // follow.
    void enter(std::vector<int> code) { password()->digits = code; }
    void unlock() { h.click("Unlock"); }
    // The first wait lets the short block on the new screen pass, otherwise the click would be
    // lost; the second lets the click's effects settle before the caller looks.
    void dismiss() { h.seconds(0.3); h.click("Wrong Click"); h.seconds(0.3); }
};

TEST(ExhibitFourthFloorLaptop, AWheelStepsThroughTenDigitsAndWritesItsEntry) {
    Laptop l;
    // Ten clicks go once round: the ninth shows 9, and the tenth wraps to 10 % 10 = 0, where the
    // wheel began.
    for (int n = 1; n <= 10; ++n) {
        l.h.click("Entry/Wheel 0");
        int d = n % 10;
        EXPECT_EQ(l.password()->digits[0], d);
        for (int k = 0; k < 10; ++k) EXPECT_EQ(l.shown("Entry/Wheel 0/" + std::to_string(k)), k == d) << n << " " << k;
    }
}

TEST(ExhibitFourthFloorLaptop, WrongCodeIsRefusedUntilDismissedAndTheRightOneUnlocksOnce) {
    Laptop l;
    l.show("Power", true);
    // Only the last digit is wrong, so a check that stopped after three digits would fail here.
    l.enter({2, 7, 1, 8});
    l.unlock();
    EXPECT_TRUE(l.shown("Wrong"));
    EXPECT_FALSE(l.shown("Entry"));
    EXPECT_FALSE(l.clickable("Unlock"));
    EXPECT_FALSE(l.clickable("Wrong Click")) << "blocked for a moment";
    // A click on the key during the wrong screen does nothing, even with its click area on.
    l.h.seconds(0.3);
    // With the click area forced on and the right code entered, only the key's own refusal can
    // keep the welcome screen away.
    l.obj("Unlock")->setClickEnabled(true);
    l.enter({2, 7, 1, 9});
    l.unlock();
    EXPECT_FALSE(l.shown("Welcome"));
    // Both changes are taken back, so that the checks after dismiss() show its own work: it must
    // turn the key's click area on again and leave the digits alone.
    l.obj("Unlock")->setClickEnabled(false);
    l.enter({2, 7, 1, 8});
    l.dismiss();
    EXPECT_TRUE(l.shown("Entry"));
    EXPECT_FALSE(l.shown("Wrong"));
    EXPECT_TRUE(l.clickable("Unlock"));
    EXPECT_EQ(l.password()->digits, (std::vector<int>{2, 7, 1, 8})) << "the digits keep their values";

    l.enter({2, 7, 1, 9});
    l.unlock();
    EXPECT_TRUE(l.shown("Welcome"));
    EXPECT_FALSE(l.shown("Entry"));
    EXPECT_FALSE(l.shown("Wrong"));
    EXPECT_FALSE(l.clickable("Unlock"));
    // Unlocked for good: the key answers no more, whatever the digits.
    l.obj("Unlock")->setClickEnabled(true);
    // A wrong code would bring up the wrong-password screen if the key still answered.
    l.enter({0, 0, 0, 0});
    l.unlock();
    l.h.seconds(0.5);
    EXPECT_TRUE(l.shown("Welcome"));
    EXPECT_FALSE(l.shown("Wrong"));
}

TEST(ExhibitFourthFloorLaptop, WithoutPowerTheRightCodeIsWrong) {
    Laptop l;
    l.enter({2, 7, 1, 9});
    l.unlock();
    EXPECT_TRUE(l.shown("Wrong"));
    EXPECT_FALSE(l.shown("Welcome"));
    l.dismiss();
    l.show("Power", true);
    // The digits survived the refusal, so power is the only thing that changed between the two
    // tries.
    l.unlock();
    EXPECT_TRUE(l.shown("Welcome"));
}

TEST(ExhibitFourthFloorLaptop, LeavingTheViewOnTheWrongScreenKeepsItAnswering) {
    Laptop l;
    // The untouched digits are all wrong and the power is off, so this press is refused.
    l.unlock();
    l.gm->nowPosition = "CCTV Room";  // Back before it is clicked away
    // This click comes in another view and is ignored, yet it must not use up the screen's click
    // area, or the second dismiss() could not work.
    l.dismiss();
    EXPECT_TRUE(l.shown("Wrong"));
    l.gm->nowPosition = "Laptop";
    l.dismiss();
    EXPECT_TRUE(l.shown("Entry"));
    EXPECT_TRUE(l.clickable("Unlock"));
}

TEST(ExhibitFourthFloorMonitor, EachClickShowsTheNextPictureAndWrapsToTheFirst) {
    staffroom::Room r(R"(
      {"name": "Monitor", "click": {"size": [200, 200]}, "components": [{"type": "CCTVScene", "nowPosition": "CCTV Room",
         "scenes": ["Monitor/A", "Monitor/B", "Monitor/C"]}],
       "children": [{"name": "A"}, {"name": "B", "active": false}, {"name": "C", "active": false}]})");
    r.gm->nowPosition = "CCTV Room";
    // A is shown at the start, so the first click leads to B. The fourth entry proves that the
    // cycle goes on after the wrap to A.
    const char* order[] = {"B", "C", "A", "B"};
    for (const char* want : order) {
        r.h.click("Monitor");
        EXPECT_FALSE(r.clickable("Monitor"));
        // Each click turns the monitor's click area off for a moment; without this wait the next
        // round's click would be lost.
        r.h.seconds(0.3);
        EXPECT_TRUE(r.clickable("Monitor"));
        // Making want a std::string compares the letters; two plain char pointers would compare
        // addresses.
        for (const char* p : {"A", "B", "C"}) EXPECT_EQ(r.shown(std::string("Monitor/") + p), p == std::string(want));
    }
    r.gm->nowPosition = "Laptop";
    r.h.click("Monitor");
    // The loop ended on B, so a click that counted here would have moved on to C.
    EXPECT_TRUE(r.shown("Monitor/B")) << "only in its own view";
}

}  // namespace
