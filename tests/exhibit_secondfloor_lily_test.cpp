// The glass lily: the Butterfly's flight, the flash and the shard's drop
// and bounce; whatever cuts into the sequence (a second click, the photo
// icons, the arrows, the close-up switched off under it) leaves the
// exhibit whole and the shard still to be taken.
#include <string>

#include "exhibit_secondfloor_fixture_b.h"

namespace {

struct Lily : secondfloor::Room {
    Lily() : secondfloor::Room(secondfloor::kLily) {
        gm->nowPosition = "Flower and Butterfly";
        gm->ScreenArrowBottom();
    }
    void give() { hold("Butterfly"); h.click("Garden/Lily"); }
    bool photosOn() { return clickable("Camera Icon") && clickable("Album Icon"); }
    float shardY() { return y("Garden/Mirror Shard"); }
    // The sequence's length with the fixture's timings, and a little more.
    void toTheEnd() { h.seconds(0.5 + 1.0 + 0.3 + 0.15 + 0.4 + 0.2 + 0.2); }
};

TEST(ExhibitSecondFloorLily, OnlyTheButterflyStartsIt) {
    Lily lily;
    lily.h.click("Garden/Lily");
    EXPECT_EQ(lily.message(), lily.msg(331)) << "a bare click points at the empty pin";
    lily.hold("Knife");
    lily.h.click("Garden/Lily");
    lily.h.step();
    EXPECT_TRUE(lily.holding("Knife"));
    EXPECT_FALSE(lily.shown("Garden/Butterfly On Pin"));
    lily.gm->nowPosition = "2nd Exhibition Hall 2";
    lily.hold("Butterfly");
    lily.h.click("Garden/Lily");
    EXPECT_TRUE(lily.holding("Butterfly")) << "only in its own close-up";
}

TEST(ExhibitSecondFloorLily, FlightFlashAndTheShardDropsAndBounces) {
    Lily lily;
    float rest = lily.shardY();
    lily.give();
    EXPECT_FALSE(lily.holding("Butterfly"));
    EXPECT_TRUE(lily.shown("Garden/Butterfly On Pin"));
    EXPECT_EQ(lily.arrowsShown(), "");
    EXPECT_FALSE(lily.photosOn());
    EXPECT_FALSE(lily.clickable("Garden/Lily"));
    lily.h.seconds(0.6);
    EXPECT_TRUE(lily.shown("Garden/Butterfly Flying"));
    EXPECT_FALSE(lily.shown("Garden/Lily Closed")) << "the lily opens as it leaves";
    float x0 = lily.x("Garden/Butterfly Flying");
    lily.h.seconds(0.5);
    EXPECT_LT(lily.x("Garden/Butterfly Flying"), x0) << "flying off to the upper left";
    lily.h.seconds(0.5 + 0.3);
    EXPECT_FALSE(lily.shown("Garden/Butterfly Flying"));
    EXPECT_EQ(lily.lastSound(), "audio/named/butterfly_strike.ogg");
    lily.h.seconds(0.2);
    // Behind the flash: the shard where the butterfly sat, falling to its place.
    EXPECT_FALSE(lily.shown("Garden/Butterfly On Pin"));
    EXPECT_TRUE(lily.shown("Garden/Mirror Shard"));
    EXPECT_FALSE(lily.clickable("Garden/Mirror Shard"));
    EXPECT_GT(lily.shardY(), rest);
    lily.h.seconds(0.35);
    EXPECT_NEAR(lily.shardY(), rest + 5, 1) << "the bounce";
    lily.h.seconds(0.2);
    EXPECT_NEAR(lily.shardY(), rest, 1e-3);
    EXPECT_TRUE(lily.clickable("Garden/Mirror Shard"));
    EXPECT_TRUE(lily.photosOn());
    EXPECT_TRUE(lily.backOnly());
    EXPECT_FALSE(lily.shown("White Fade"));
}

TEST(ExhibitSecondFloorLily, InterruptionsLeaveItWholeAndTheShardToTake) {
    float rest;
    {   // A second click, the photo icons and the keys do nothing while it plays.
        Lily lily;
        rest = lily.shardY();
        lily.give();
        lily.h.seconds(0.3);
        lily.hold("Knife");
        lily.h.click("Garden/Lily");
        lily.h.click("Album Icon");
        lily.h.key(eng::key::Down);
        EXPECT_TRUE(lily.holding("Knife"));
        EXPECT_EQ(lily.gm->nowPosition, "Flower and Butterfly");
        lily.toTheEnd();
        EXPECT_TRUE(lily.clickable("Garden/Mirror Shard"));
        EXPECT_NEAR(lily.shardY(), rest, 1e-3);
    }
    // Switched off under it at each stage (a view change that hides the
    // close-up): nothing left half shown, no click area left dead.
    for (double cut : {0.2, 1.0, 1.9, 2.1}) {
        SCOPED_TRACE(cut);
        Lily lily;
        lily.give();
        lily.h.seconds(cut);
        bool dropping = lily.shown("Garden/Mirror Shard");
        lily.show("Garden", false);
        lily.h.step();
        lily.show("Garden", true);
        lily.h.step();
        EXPECT_FALSE(lily.shown("White Fade"));
        EXPECT_FALSE(lily.shown("Garden/Butterfly Flying"));
        EXPECT_TRUE(lily.photosOn());
        EXPECT_TRUE(lily.clickable("Garden/Lily"));
        EXPECT_TRUE(lily.backOnly());
        if (!dropping) {
            // The butterfly still on its pin takes off at the next click, with nothing in hand.
            EXPECT_TRUE(lily.shown("Garden/Butterfly On Pin"));
            lily.h.click("Garden/Lily");
            lily.toTheEnd();
        }
        EXPECT_FALSE(lily.shown("Garden/Butterfly On Pin"));
        EXPECT_TRUE(lily.shown("Garden/Mirror Shard"));
        EXPECT_TRUE(lily.clickable("Garden/Mirror Shard"));
        EXPECT_NEAR(lily.shardY(), rest, 1e-3);
    }
}

}  // namespace
