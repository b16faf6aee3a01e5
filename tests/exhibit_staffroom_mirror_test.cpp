// The washbasin mirror: the fogged-up refusal, the scene the towel plays
// (faces changed behind closed eyes, no photos, the broken end state) and
// the blink's closed hold.
#include <string>
#include <vector>

#include "exhibit_staffroom_fixture.h"
#include "game/exhibits/staffroom/washbasin_mirror.h"

namespace {

using staffroom::sfx;

// Every delay is a few tenths of a second so that the whole scene ends inside the 300 frames the
// scene test allows, 6 s at 50 frames a second. A longer time here may need a larger bound there.
const char* kMirror = R"(
  {"name": "Mirror", "click": {"size": [500, 700]}, "components": [{"type": "WashbasinMirror",
     "nowPosition": "Washbasin Mirror", "itemString": "Towel",
     "screenshotIcons": ["Photo/Camera", "Photo/Album"],
     "mirrors": ["Glass/Fogged", "Glass/Clear", "Glass/Broken"],
     "faces": ["Faces/Reflection", "Faces/Other", "Faces/Last"],
     "ghost": "Ghost", "daffodil": "Daffodil",
     "eggs": ["Eggs/Whole", "Eggs/Cracked"], "eggZooms": ["Egg Zooms/Whole", "Egg Zooms/Cracked"],
     "shadowExhibitEazyModeButton": "Easy Mode",
     "blinkEffect": ["Eye/Open", "Eye/Half", "Eye/Nearly", "Eye/Closed"],
     "delayTime1": 0.2, "faceFadeTime": 0.2, "firstFaceDelyaTime": 0.1, "faceDelyaTime": 0.1,
     "scaleTime1": 0.2, "blinkTime1": 0.4, "closedHold1": 0.2,
     "scaleTime2": 0.2, "blinkTime2": 0.4, "closedHold2": 0.2,
     "scaleTime3": 0.2, "blinkTime3": 0.4, "closedHold3": 0.2,
     "delayTime2": 0.2, "delayTime3": 0.2,
     "ghostFadeTime": 0.4, "ghostSfxDelayTime": 0.1, "ghostSFx": "audio/named/mirror_ghost.ogg", "delayTime4": 0.1,
     "daffodilFadeTime": 0.3, "delayTime5": 0.1,
     "fadeInTime": 0.2, "fadeDelayTime": 0.2, "fadeOutTime": 0.2}]},
  {"name": "Photo", "children": [{"name": "Camera", "pos": [1500, 900, 0], "click": {"size": [100, 100]}},
                                 {"name": "Album", "pos": [1700, 900, 0], "click": {"size": [100, 100]}}]},
  {"name": "Glass", "children": [{"name": "Fogged"}, {"name": "Clear", "active": false}, {"name": "Broken", "active": false}]},
  {"name": "Faces", "children": [{"name": "Reflection", "sprite": {}}, {"name": "Other", "active": false, "sprite": {}},
                                 {"name": "Last", "active": false, "sprite": {}}]},
  {"name": "Ghost", "active": false, "sprite": {}}, {"name": "Daffodil", "active": false, "sprite": {}},
  {"name": "Eggs", "children": [{"name": "Whole"}, {"name": "Cracked", "active": false}]},
  {"name": "Egg Zooms", "children": [{"name": "Whole"}, {"name": "Cracked", "active": false}]},
  {"name": "Easy Mode", "active": false},
  {"name": "Eye", "children": [{"name": "Open", "active": false, "sprite": {}}, {"name": "Half", "active": false},
                               {"name": "Nearly", "active": false}, {"name": "Closed", "active": false}]})";

struct Mirror : staffroom::Room {
    Mirror() : staffroom::Room(kMirror) {
        gm->nowPosition = "Washbasin Mirror";
        // Thirteen messages, 0 to 12, because the fogged mirror answers with message 12. A shorter
        // table would not reach that index.
        messages(13);
    }
    // A reference into the live component, so a test can change a timing after the room is loaded.
    // The change has to come before the click that starts the scene.
    game::WashbasinMirror& component() { return *obj("Mirror")->get<game::WashbasinMirror>(); }
    bool eyeClosed() { return shown("Eye/Closed"); }
    // True only while both icons refuse clicks, so the check made on each frame fails as soon as
    // one of them answers.
    bool photosOff() { return !clickable("Photo/Camera") && !clickable("Photo/Album"); }
};

TEST(ExhibitStaffroomMirror, WithoutTheTowelTheMirrorIsFogged) {
    // The empty string stands for an empty hand: `*held` is then zero, and hold() is skipped
    // instead of selecting an item without a name.
    for (const char* held : {"", "Spoon"}) {
        SCOPED_TRACE(held);
        Mirror m;
        if (*held) m.hold(held);
        m.h.click("Mirror");
        EXPECT_EQ(m.message(), "message 12");
        EXPECT_TRUE(m.shown("Glass/Fogged"));
        if (*held) { EXPECT_TRUE(m.holding(held)); }
        // A tenth of a second past the three seconds the message stays up.
        m.h.seconds(3.1);
        EXPECT_EQ(m.message(), "") << "printed for three seconds";
    }
    // The right item in the wrong view: the towel must be neither used nor answered with the
    // fogged message.
    Mirror elsewhere;
    elsewhere.gm->nowPosition = "Staff Lounge";
    elsewhere.hold("Towel");
    elsewhere.h.click("Mirror");
    EXPECT_EQ(elsewhere.message(), "");
    EXPECT_TRUE(elsewhere.holding("Towel"));
}

// Played frame by frame: each face goes back while the eye is shut, the last
// face comes while it is shut, no photo can be taken, and the scene ends with
// the mirror broken, the egg cracked and the easy-mode button out.
TEST(ExhibitStaffroomMirror, TheTowelPlaysTheSceneAndLeavesTheMirrorBroken) {
    Mirror m;
    m.hold("Towel");
    m.h.click("Mirror");
    EXPECT_TRUE(m.gm->inventory.haveItem[0].empty());
    EXPECT_EQ(m.arrowsShown(), "");
    EXPECT_TRUE(m.shown("Glass/Clear"));
    EXPECT_FALSE(m.shown("Glass/Fogged"));

    // `other`, `last` and `closed` keep the previous frame's state, so a change shows as a
    // difference between them and the current frame. `broke` latches, so the flash is checked
    // once.
    int resets = 0, blinks = 0;
    bool other = false, last = false, closed = false, broke = false;
    // Starts with the click's own sound, which also keeps sounds.back() valid from the first
    // frame.
    std::vector<std::string> sounds{m.lastSound()};
    for (int f = 0; f < 300 && !m.backOnly(); ++f) {
        m.h.step();
        // Leaves before the photo check, because the icons are clickable again by the time the
        // Back arrow returns.
        if (m.backOnly()) break;
        EXPECT_TRUE(m.photosOff()) << "frame " << f;
        // Counts the frame on which the eye shuts, so `closed` must still hold the previous
        // frame's value here and is updated just after. The face checks below then use this
        // frame's value.
        if (m.eyeClosed() && !closed) ++blinks;
        closed = m.eyeClosed();
        if (other && !m.shown("Faces/Other")) {
            ++resets;
            EXPECT_TRUE(closed) << "face " << resets << " went back with the eye open";
            // Conditional because the third change leads to the last face, when the reflection
            // stays hidden. After the two earlier ones it must be fully opaque again.
            if (m.shown("Faces/Reflection")) { EXPECT_FLOAT_EQ(m.alpha("Faces/Reflection"), 1); }
        }
        other = m.shown("Faces/Other");
        if (!last && m.shown("Faces/Last")) {
            EXPECT_TRUE(closed) << "the last face came with the eye open";
            EXPECT_FALSE(m.shown("Faces/Reflection"));
            EXPECT_TRUE(m.shown("Ghost"));
        }
        last = m.shown("Faces/Last");
        if (!broke && m.shown("Glass/Broken")) {
            broke = true;
            EXPECT_TRUE(m.shown("White Fade"));
            EXPECT_GE(m.alpha("White Fade"), 0.99f) << "the mirror breaks behind the full flash";
        }
        // Records changes only, so a sound repeated straight after itself would be listed once.
        if (!m.lastSound().empty() && m.lastSound() != sounds.back()) sounds.push_back(m.lastSound());
    }
    EXPECT_EQ(resets, 3);  // two resets and the last face's change count as leaving faces[1]
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(sounds, (std::vector<std::string>{sfx(5), "audio/named/mirror_ghost.ogg", sfx(19)}));

    // If the loop ran out of frames the scene is unfinished, and the end-state checks below would
    // mean nothing.
    ASSERT_TRUE(m.backOnly());
    EXPECT_FALSE(m.photosOff());
    for (const char* eye : {"Eye/Open", "Eye/Half", "Eye/Nearly", "Eye/Closed"}) EXPECT_FALSE(m.shown(eye)) << eye;
    EXPECT_EQ(m.obj("Eye/Open")->localScale().x, 1);
    for (const char* on : {"Glass/Broken", "Faces/Last", "Ghost", "Daffodil", "Eggs/Cracked", "Egg Zooms/Cracked", "Easy Mode"})
        EXPECT_TRUE(m.shown(on)) << on;
    for (const char* off : {"Glass/Fogged", "Glass/Clear", "Eggs/Whole", "Egg Zooms/Whole", "Faces/Other"})
        EXPECT_FALSE(m.shown(off)) << off;
    EXPECT_FLOAT_EQ(m.alpha("Ghost"), 1);
    // The arrow may return while the white flash is still fading; 0.5 s outlasts the 0.2 s
    // fadeOutTime.
    m.h.seconds(0.5);
    EXPECT_FALSE(m.shown("White Fade"));

    // Broken: clicks do nothing, with or without an item.
    for (const char* held : {"Towel", ""}) {
        // Empties the slot so that the second pass really holds nothing; the unused towel would
        // otherwise remain.
        m.gm->inventory = {};
        if (*held) m.hold(held);
        m.h.click("Mirror");
        EXPECT_EQ(m.message(), "");
        EXPECT_EQ(m.shown("Glass/Broken"), true);
        if (*held) { EXPECT_TRUE(m.holding(held)); }
    }
}

TEST(ExhibitStaffroomMirror, TheEyeStaysShutForTheClosedHold) {
    // Four frames and a 0.4 s blink: each step is 0.4 / 6 s.
    const float step = 0.4f / 6;
    for (float hold : {0.0f, 0.5f}) {
        SCOPED_TRACE(hold);
        Mirror m;
        // Replaces the 0.2 s from the room's table. Only the first blink matters, since the loop
        // below stops when the eye first reopens.
        m.component().closedHold1 = hold;
        m.hold("Towel");
        m.h.click("Mirror");
        int shut = 0;
        bool reopened = false;
        for (int f = 0; f < 150 && !reopened; ++f) {
            m.h.step();
            if (m.eyeClosed()) ++shut;
            else if (shut > 0) reopened = true;
        }
        // Without a reopening, `shut` would be a count cut off by the 150-frame limit rather than
        // a measured hold.
        ASSERT_TRUE(reopened);
        // With no hold the eye is shut for 0.067 s, or 3.3 frames, so 3 or 4 are counted; with 0.5
        // s it is 0.567 s, or 28.3 frames. The tolerance of 0.03 s is one and a half frames,
        // enough for that rounding.
        EXPECT_NEAR(shut / 50.0, step + hold, 0.03);
    }
}

}  // namespace
