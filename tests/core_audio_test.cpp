// Sound: slider levels, the life of effect and music players, and the
// hub's music fades.
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "harness.h"

namespace {

using eng::AudioSource;
using eng::Object;
using game::AudioManager;
using game::GameManager;

// The three root paths name the child objects under which players are created, so the tests can
// count players by counting children. The hub is here because it runs the music fades.
const char* kScene = R"({"objects": [
  {"name": "Hub", "components": [{"type": "GameManager"}]},
  {"name": "Audio", "components": [{"type": "AudioManager",
      "sfxRoot": "Audio/SFX", "uiSfxRoot": "Audio/UISFX", "bgmRoot": "Audio/BGM"}],
   "children": [{"name": "SFX"}, {"name": "UISFX"}, {"name": "BGM"}]}
]})";

// These are parameters of the global mixer, which outlives the scene of a single test.
const char* const kLevels[] = {"MasterVolume", "BGMVolume", "SFXVolume"};

class Sound : public ::testing::Test {
protected:
    // The driver variable must be set before the device is opened, as SDL reads it then. The dummy
    // driver lets the tests run on a machine without sound output. The parameterized suites
    // derived from this fixture run this function again for themselves.
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        eng::Audio::global().open();
    }
    void SetUp() override {
        auto r = h.load(kScene);
        ASSERT_TRUE(r.ok()) << r.issues.front().describe();
        // The instance pointers exist only once the scene has loaded, so they are fetched after
        // the load has been checked.
        am = AudioManager::instance;
        gm = GameManager::instance;
        ASSERT_NE(am, nullptr);
        // Most effect tests play number 5, so a missing clip stops the test here instead of
        // failing later as a missing player.
        ASSERT_NE(am->sfx(5), nullptr);
        h.step();
    }
    void TearDown() override {
        // Levels set by one test would otherwise carry over into the next, so all three go back to
        // 0 dB.
        for (const char* p : kLevels) eng::Audio::global().mixer().setFloat(p, 0);
    }
    Object* root(const char* name) { return h.find(std::string("Audio/") + name); }
    // Gives null when there is no such child or the child has no AudioSource.
    AudioSource* player(const char* rootName, size_t i) {
        Object* c = root(rootName)->child(i);
        return c ? c->get<AudioSource>() : nullptr;
    }
    size_t players(const char* rootName) { return root(rootName)->childCount(); }

    test::SceneHarness h;
    AudioManager* am = nullptr;
    GameManager* gm = nullptr;
};

// Levels ------------------------------------------------------------------------

class SliderLevels : public Sound, public ::testing::WithParamInterface<std::pair<float, float>> {};

// The level is twice the slider value, so -10 gives -20 dB and -19.9 gives -39.8 dB. The bottom
// end is a special case: -20 gives -80 dB, not -40.
TEST_P(SliderLevels, SetAllThreeMixerLevelsInDecibels) {
    const auto [slider, dB] = GetParam();
    am->MasterSoundVolume(slider);
    am->BGMSoundVolume(slider);
    am->SFXSoundVolume(slider);
    for (const char* p : kLevels) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(am->mixerLevel(p), dB, 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Core, SliderLevels,
                         ::testing::Values(std::pair{-20.0f, -80.0f}, std::pair{-19.9f, -39.8f},
                                           std::pair{-10.0f, -20.0f}, std::pair{0.0f, 0.0f}));

// Effect players ------------------------------------------------------------------

TEST_F(Sound, TwoEffectsInOneFrameAndStopSFXTakesTheLaterOne) {
    // No frame passes between the two calls, yet each effect gets a player of its own.
    am->SFXPlay(5);
    am->SFXPlay(29);
    ASSERT_EQ(players("SFX"), 2u);
    EXPECT_EQ(am->playingSfxSources.size(), 2u);
    EXPECT_EQ(root("SFX")->child(0)->name(), "SFXSound");
    AudioSource* first = player("SFX", 0);
    EXPECT_EQ(first->group, "SFX");
    EXPECT_TRUE(first->isPlaying());

    am->StopSFX();
    ASSERT_EQ(players("SFX"), 1u);
    // Comparing the pointer shows that the survivor is the first player itself and not a new one
    // at index 0.
    EXPECT_EQ(player("SFX", 0), first);
    EXPECT_EQ(am->playingSfxSources, std::vector<AudioSource*>{first});
    EXPECT_EQ(am->runningRoutines(), 1u);  // only the first one's clean-up is left
}

TEST_F(Sound, EffectPlayerGoesWhenItsClipHasPlayed) {
    am->SFXPlay(5);
    const double length = am->sfxLength(5);
    ASSERT_GT(length, 0.3);
    // The samples lie 0.04 s before and 0.04 s after the clip's end, two frames to each side at 50
    // frames a second. This leaves room for the clean-up to run a frame early or late.
    h.seconds(length - 0.04);
    EXPECT_EQ(players("SFX"), 1u);
    h.seconds(0.08);
    EXPECT_EQ(players("SFX"), 0u);
    EXPECT_TRUE(am->playingSfxSources.empty());
    EXPECT_EQ(am->runningRoutines(), 0u);
}

TEST_F(Sound, PauseHoldsGameEffectsOnlyUntilResumedAndFinished) {
    const double length = am->sfxLength(5);
    am->SFXPlay(5);
    am->UISFXPlay(5);
    am->BGMPlay(0);
    h.seconds(0.1);
    am->PauseAllSFX();
    EXPECT_TRUE(player("SFX", 0)->isPaused());
    EXPECT_TRUE(player("UISFX", 0)->isPlaying());
    EXPECT_TRUE(player("BGM", 0)->isPlaying());

    // The wait is longer than what is left of the clip. A clean-up that only counted time since
    // the start would remove the paused player here.
    h.seconds(length + 0.5);
    EXPECT_EQ(players("UISFX"), 0u);
    ASSERT_EQ(players("SFX"), 1u);  // paused: kept
    EXPECT_TRUE(player("BGM", 0)->isPlaying());

    am->ResumeAllSFX();
    EXPECT_TRUE(player("SFX", 0)->isPlaying());
    // 0.1 s was played before the pause, so length - 0.1 remains after resuming. The check falls
    // 0.04 s before that end, and the next one 0.04 s after it.
    h.seconds(length - 0.1 - 0.04);
    EXPECT_EQ(players("SFX"), 1u);
    h.seconds(0.08);
    EXPECT_EQ(players("SFX"), 0u);
}

TEST_F(Sound, StopAllSFXEndsTheCleanUpsAndSparesInterfaceSounds) {
    am->SFXPlay(5);
    am->SFXPlay(30);
    am->UISFXPlay(5);
    am->StopAllSFX();
    EXPECT_EQ(players("SFX"), 0u);
    ASSERT_EQ(players("UISFX"), 1u);
    // The playing list holds interface sounds as well as game effects, so stopping the effects
    // must take out only their own entries.
    EXPECT_EQ(am->playingSfxSources, std::vector<AudioSource*>{player("UISFX", 0)});
    // The routine left is the clean-up of the interface sound. Those of the two stopped effects
    // must end together with their players.
    EXPECT_EQ(am->runningRoutines(), 1u);
    h.seconds(1);  // under the sanitizer: no routine touches a stopped player
    EXPECT_EQ(players("UISFX"), 0u);
}

// One number lies below the range and the other far above it. Both are ignored without creating a
// player object.
TEST_F(Sound, UnknownSoundNumbersPlayNothing) {
    am->SFXPlay(-1);
    am->SFXPlay(9999);
    am->BGMPlay(9999);
    EXPECT_EQ(players("SFX") + players("BGM"), 0u);
}

// Music -----------------------------------------------------------------------------

TEST_F(Sound, BGMPlayOfThePlayingTrackRestartsIt) {
    am->BGMPlay(1);
    h.seconds(1);
    // The reference turns false when its object is destroyed, so the old player can be checked
    // later without touching freed memory.
    eng::ObjRef old(root("BGM")->child(0));
    EXPECT_NEAR(player("BGM", 0)->playPosition(), 1.0, 0.03);
    // Asking for the track that is already playing is not ignored: the old player is replaced by a
    // new one that starts from the beginning.
    am->BGMPlay(1);
    h.step();
    EXPECT_FALSE(old);
    ASSERT_EQ(players("BGM"), 1u);
    AudioSource* s = player("BGM", 0);
    EXPECT_EQ(root("BGM")->child(0)->name(), "BGMSound");
    EXPECT_TRUE(s->loop);
    EXPECT_EQ(s->group, "BGM");
    EXPECT_TRUE(s->isPlaying());
    // One frame is 0.02 s, so the limit allows the single step since the restart but not a
    // continued position near 1 s.
    EXPECT_LE(s->playPosition(), 0.03);

    am->StopBGM();
    EXPECT_EQ(players("BGM"), 0u);
}

// One fade and the levels expected along it. The routine is built by a function because it needs
// the hub, which exists only after SetUp.
struct MusicFade {
    const char* name;
    std::function<eng::Routine(GameManager&)> start;
    struct Sample {
        int frame;  // after the start
        float dB, tolerance;
    };
    // Frames must be in ascending order, as the test steps by the difference from the sample
    // before.
    std::vector<Sample> samples;
};

class MusicFades : public Sound, public ::testing::WithParamInterface<MusicFade> {};

TEST_P(MusicFades, FollowTheirLevels) {
    am->BGMSoundVolume(-5);  // -10 dB: the level the fades return to
    // Starting a routine runs its first step at once. FadeIn therefore already reads -37 dB at
    // frame 0: the slider has gone from -20 to -18.5, one tenth of the way to -5.
    gm->startRoutine(GetParam().start(*gm));
    int at = 0;
    for (const MusicFade::Sample& s : GetParam().samples) {
        h.step(s.frame - at);
        at = s.frame;
        SCOPED_TRACE(s.frame);
        EXPECT_NEAR(am->mixerLevel("BGMVolume"), s.dB, s.tolerance);
    }
    // The last sample of a fade must lie after its end, or its routine would still be counted
    // here.
    EXPECT_EQ(gm->runningRoutines(), 0u);
}

// Slider -5 is -10 dB, -12.5 is -25 dB, -20 is silence (-80 dB). A phase may
// end a frame late (its timer sums float frame times), so a sample taken
// after a phase change allows one frame's step (3 dB).
INSTANTIATE_TEST_SUITE_P(
    Hub, MusicFades,
    ::testing::Values(
        MusicFade{"FadeOut", [](GameManager& g) { return g.BGMFadeOut(0.2f, 0.3f); },
                  {{4, -25, 0.01f}, {12, -80, 0}, {23, -80, 0}, {27, -10, 0}}},
        MusicFade{"FadeIn", [](GameManager& g) { return g.BGMFadeIn(0.2f); }, {{0, -37, 0.01f}, {4, -25, 0.01f}, {12, -10, 0}}},
        MusicFade{"FadeInOut", [](GameManager& g) { return g.BGMFadeInOut(0.2f, 0.1f, 0.2f); },
                  {{4, -25, 0.01f}, {13, -80, 0}, {19, -25, 3.01f}, {27, -10, 0}}}),
    [](const ::testing::TestParamInfo<MusicFade>& i) { return std::string(i.param.name); });

// One audio manager ----------------------------------------------------------------

TEST_F(Sound, SecondAudioManagerDestroysItself) {
    // The first manager is still alive during this load. The newcomer must remove its whole
    // object, not just its component, and do so before any frame runs.
    ASSERT_TRUE(h.load(R"({"objects": [{"name": "Audio2", "components": [{"type": "AudioManager"}]}]})").ok());
    EXPECT_EQ(AudioManager::instance, am);
    EXPECT_EQ(h.find("Audio2"), nullptr);
}

}  // namespace
