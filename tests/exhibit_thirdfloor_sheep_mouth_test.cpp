// The sheep's mouth: teeth type their letters onto whatever the message line
// shows, the uvula wipes it, and only the whole phrase on a clean line solves
// it: back at the mortar the sheep rises and the key card's marker shows.
// Teeth and uvula wobble back to where they started.
#include <string>

#include "exhibit_thirdfloor_fixture_a.h"

namespace {

// Each character gets one tooth, and its index here is the tooth's number: A is 0, the space 11,
// the small a 12. Letters that come twice in the phrase, such as L and S, share a tooth. A
// character that is not listed has no tooth to click.
const std::string kLetters = "ABLUEOWSING a";

std::string mouthScene() {
    std::string teeth;
    for (size_t i = 0; i < kLetters.size(); ++i) {
        std::string letter(1, kLetters[i]);
        // The cast to int matters: 200 * i as size_t would make the sum unsigned, and the negative
        // positions would wrap to huge numbers. The teeth run from -1500 to 900.
        teeth += R"(,{"name": "Tooth )" + std::to_string(i) + R"(", "pos": [)" + std::to_string(-1500 + 200 * int(i)) +
                 R"(, 300, 0], "click": {"size": [150, 150]}, "components": [{"type": "TeethText", "nowPosition": "Sheep's Mouth",
                 "addText": ")" + letter + R"(", "clear": "Solved", "delayTime1": 0.5, "delayTime2": 0.3,
                 "sheeps": ["Way In", "Rising"], "sheepMoveY": 200, "sheepMoveTime": 1, "mortar": "Mortar", "keyCard": "Marker"}]})";
    }
    // The uvula's moves cancel out, 8 + 12 + 4 against -16 - 8, so it ends at the angle it started
    // from. Its five moveTimes add up to 0.6 seconds, which the 0.7 second wait below outlasts.
    return teeth + R"(,
      {"name": "Uvula", "pos": [0, -300, 0], "click": {"size": [100, 200]}, "components": [
        {"type": "UvulaText", "nowPosition": "Sheep's Mouth", "clear": "Solved"},
        {"type": "Uvula", "nowPosition": "Sheep's Mouth", "leftMoves": [8, 12, 4], "rightMoves": [-16, -8],
         "moveTimes": [0.1, 0.2, 0.1, 0.1, 0.1]}]},
      {"name": "Wobbly Tooth", "pos": [0, -700, 0], "click": {"size": [100, 100]}, "components": [
        {"type": "TeethShake", "nowPosition": "Sheep's Mouth", "nextTooth_UpTrue_DownFalse": false}]},
      {"name": "Solved", "active": false}, {"name": "Way In"},
      {"name": "Rising", "active": false, "pos": [0, 38, 0]}, {"name": "Marker", "active": false},
      {"name": "Mortar", "pos": [1500, -700, 0], "click": {"size": [100, 100]}})";
}

struct Mouth : thirdfloor_a::Room {
    Mouth() : Room(mouthScene(), {}, "Sheep's Mouth") {}
    // All clicks fall in the same moment, with no time passing between letters, so the message
    // cannot run out halfway through a phrase.
    void type(const std::string& text) {
        for (char c : text) click("Tooth " + std::to_string(kLetters.find(c)));
    }
};

TEST(ExhibitThirdFloorSheepMouth, OnlyThePhraseTypedWholeOnACleanLineSolvesIt) {
    struct Row {
        const char* before;  // on the line before typing
        const char* typed;
        bool solves;
    };
    // The whole line is compared, with capitals. "AA BLUE OWL SINGS" holds the full phrase from
    // its second letter on and still fails, as does the right phrase after "Got it.".
    const Row rows[] = {
        {"", "A BLUE OWL SINGS", true},
        {"Got it.", "A BLUE OWL SINGS", false},
        {"", "a BLUE OWL SINGS", false},
        {"", "AA BLUE OWL SINGS", false},
        {"", "A BLUE OWL SING", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("'") + row.before + "' then '" + row.typed + "'");
        Mouth m;
        if (*row.before) m.gm->TextPrint(row.before, 3);
        m.type(row.typed);
        // Wrong phrases are typed out in full as well; nothing is rejected letter by letter.
        EXPECT_EQ(m.message(), std::string(row.before) + row.typed);
        EXPECT_EQ(m.shown("Solved"), row.solves);
    }
}

TEST(ExhibitThirdFloorSheepMouth, TheUvulaWipesTheLineAndTheNextTypingStartsClean) {
    Mouth m;
    m.gm->TextPrint("Got it.", 3);
    m.type("A BLUE");
    m.click("Uvula");
    EXPECT_EQ(m.message(), "");
    EXPECT_EQ(m.playing(44), 1);
    m.h.seconds(0.7);  // the swing is over and the uvula takes clicks again
    EXPECT_NEAR(m.angle("Uvula"), 0, 1e-3);
    // The phrase solves here only because the wipe took away both the old message and the
    // half-typed "A BLUE".
    m.type("A BLUE OWL SINGS");
    EXPECT_TRUE(m.shown("Solved"));
}

TEST(ExhibitThirdFloorSheepMouth, SolvingGoesBackToTheMortarWhereTheSheepRises) {
    Mouth m;
    m.type("A BLUE OWL SINGS");
    EXPECT_EQ(m.arrows(), "none");
    m.h.seconds(2.7);
    EXPECT_EQ(m.gm->nowPosition, "Rabbit Mortar");
    EXPECT_FALSE(m.shown("Way In")) << "the way into the mouth closes";
    EXPECT_TRUE(m.shown("Rising"));
    EXPECT_FALSE(m.clickable("Mortar"));
    EXPECT_EQ(m.message(), "");
    m.h.seconds(0.45 + 1.0);
    // Rising starts at y 38 and sheepMoveY lifts it by 200, hence 238. The height can still be
    // read after the picture has been hidden.
    EXPECT_NEAR(m.at("Rising").y, 238, 1e-2);
    EXPECT_FALSE(m.shown("Rising"));
    EXPECT_TRUE(m.shown("Marker"));
    EXPECT_TRUE(m.clickable("Mortar"));
    EXPECT_EQ(m.arrows(), "bottom");
    // Solved, the mouth no longer types or wipes.
    m.gm->nowPosition = "Sheep's Mouth";
    // The line is emptied first so that nothing left from the solving is on it.
    m.gm->TextPrint("", 0);
    m.type("AB");
    m.gm->TextPrint("kept", 3);
    m.click("Uvula");
    EXPECT_EQ(m.message(), "kept");
}

TEST(ExhibitThirdFloorSheepMouth, ATeethWobbleEndsWhereItStarted) {
    Mouth m;
    m.click("Wobbly Tooth");
    // The tooth refuses clicks while it moves, so a second wobble cannot start from a tilted angle
    // and leave it crooked.
    EXPECT_FALSE(m.clickable("Wobbly Tooth"));
    m.h.seconds(0.125);
    EXPECT_NEAR(m.angle("Wobbly Tooth"), 2, 0.1) << "a lower tooth tips +2 first";
    m.h.seconds(0.25);
    EXPECT_NEAR(m.angle("Wobbly Tooth"), -2, 0.1);
    m.h.seconds(0.15);
    EXPECT_NEAR(m.angle("Wobbly Tooth"), 0, 1e-3);
    EXPECT_TRUE(m.clickable("Wobbly Tooth"));
}

}  // namespace
