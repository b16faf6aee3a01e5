// The photo album: the index file and what it may name, capacity, browsing
// with wrap-around, deleting, photos removed by hand, the pause while the
// album is open, and photo names.
#include <nlohmann/json.hpp>

#include "album_scene.h"
#include "game/album/album_index.h"
#include "game/core/audio_manager.h"

namespace {

using test::photoName;

// These tests go back and forth between the folder on disk and the running manager: they prepare
// files, call s.load(), act through clicks or direct calls, and then compare the index file, the
// counter text and the shown pixels. The fixture loads nothing by itself, because the cases differ
// in what lies in the folder before the start. Photos from writeAlbum carry the shade 10 + i, so a
// first pixel of 12 means photo 2.
class Album : public ::testing::Test {
protected:
    // Reads the file anew on every call, so it shows what was saved and not what the manager holds
    // in memory; malformed JSON makes parse throw, which fails the test.
    std::vector<std::string> index() {
        return nlohmann::json::parse(data.read("Album/album.json"))["files"].get<std::vector<std::string>>();
    }
    test::AppDataFolder data;
    test::AlbumScene s;
};

TEST_F(Album, TheIndexNamesOnlyPlainPhotoNamesAndOthersAreNeverOpenedOrDeleted) {
    test::writePhoto(data, "shot_20240101_120000000.png");
    test::writePhoto(data, "shot_20240101_120000004.png");
    test::writePhoto(data, "shot_20240101_120000003_draw.png");
    data.write("save1", "{\"haveItem\":[]}");
    data.write("Album/notes.txt", "mine");
    data.copyFixture("album/album_hostile.json", "Album/album.json");
    s.load();
    EXPECT_EQ(index(), (std::vector<std::string>{"shot_20240101_120000000.png", "shot_20240101_120000004.png"}));
    EXPECT_TRUE(test::AppDataFolder::logged("dropped (not a photo name): ../save1"));
    EXPECT_TRUE(test::AppDataFolder::logged("dropped (not a photo name): /etc/passwd"));

    s.album->OpenAlbum();
    s.album->DeleteCurrentPhoto();
    s.album->DeleteCurrentPhoto();
    s.album->DeleteCurrentPhoto();  // nothing left: only a click
    EXPECT_TRUE(index().empty());
    // Three deletions have run by now; the file outside the album that the index had named, and
    // files in the folder that are not its photos, must have survived them.
    EXPECT_TRUE(data.has("save1"));
    EXPECT_TRUE(data.has("Album/notes.txt"));
    EXPECT_TRUE(data.has("Album/shot_20240101_120000003_draw.png"));
    EXPECT_FALSE(data.has("Album/shot_20240101_120000000.png"));
}

TEST_F(Album, PhotoNamesFollowThePatternAndNothingElse) {
    // The date needs eight digits (2024011 has seven), a suffix like _2 is allowed but _draw is
    // not, the case of the extension counts, and no folder may stand before the name. The row
    // ending in a newline shows that the whole string has to match, not just the text up to the
    // line end.
    struct Case {
        const char* name;
        bool photo;
    } cases[] = {
        {"shot_20240101_120000000.png", true},   {"shot_20240101_120000000_2.png", true},
        {"shot_20240101_120000000_draw.png", false}, {"../shot_20240101_120000000.png", false},
        {"/tmp/shot_20240101_120000000.png", false}, {"a/shot_20240101_120000000.png", false},
        {"shot_2024011_120000000.png", false},   {"shot_20240101_120000000.png\n", false},
        {"shot_20240101_120000000.PNG", false},  {"", false},
    };
    for (auto& c : cases) EXPECT_EQ(game::isPhotoName(c.name), c.photo) << c.name;
}

// A damaged index is kept aside and the album is made again from the
// photos in the folder, oldest first, their drawings still beside them.
TEST_F(Album, ADamagedIndexIsKeptAsideAndTheAlbumRebuiltFromItsPhotos) {
    // The brackets are balanced but 10000 levels deep, so this text is refused for its nesting and
    // not its syntax; it takes the same path as the one cut off inside a name.
    const std::string deep = "{\"files\":" + std::string(10000, '[') + std::string(10000, ']') + "}";
    for (const std::string& damaged : {std::string("{\"files\": [\"shot_2024"), std::string(""), deep}) {
        SCOPED_TRACE(damaged.substr(0, 20));
        // Starting from an empty folder means that the copy named unreadable-1 can only come from
        // this pass.
        std::filesystem::remove_all(data.path("Album"));
        // Written as 2, 0, 1 so that the expected order cannot simply be the order of writing.
        for (int i : {2, 0, 1}) test::writePhoto(data, photoName(i), uint8_t(10 + i));
        test::writePhoto(data, "shot_20240101_120000000_2.png", 40);  // a second photo of photo 0's millisecond
        data.write("Album/" + game::drawFileName(photoName(1)), "layer");
        data.write("Album/notes.png", "mine");
        data.write("Album/album.json", damaged);
        test::AlbumScene fresh;  // a new start of the game for each index
        fresh.load();
        // Plain name order gives this result, as '.' sorts before '_': 120000000.png,
        // 120000000_2.png, 120000001.png, 120000002.png.
        EXPECT_EQ(index(), (std::vector<std::string>{photoName(0), "shot_20240101_120000000_2.png", photoName(1),
                                                     photoName(2)}));
        EXPECT_EQ(data.read("Album/album.json.unreadable-1"), damaged);
        fresh.album->OpenAlbum();
        fresh.album->NextPhoto();
        fresh.album->NextPhoto();
        EXPECT_EQ(fresh.album->shownPhoto().pixels[0], 11);
        fresh.h.click("Album Panel/Delete");
        EXPECT_FALSE(data.has("Album/" + game::drawFileName(photoName(1)))) << "the layer belonged to it";
        EXPECT_TRUE(data.has("Album/notes.png"));
    }
}

TEST_F(Album, ARebuiltAlbumHoldsAtMostItsCapacityAndTheRestStayOnDisk) {
    // No index is written here, and a missing one leads to the same rebuilding; photos 20 and 21
    // no longer fit.
    for (int i = 0; i < 22; ++i) test::writePhoto(data, photoName(i));
    s.load();
    EXPECT_EQ(s.album->photoCount(), 20);
    EXPECT_EQ(index().front(), photoName(0));
    EXPECT_EQ(index().back(), photoName(19));
    EXPECT_TRUE(data.has("Album/" + photoName(21)));
}

TEST_F(Album, StartingRemovesOnlyTheAlbumsOwnTemporaryFiles) {
    test::writeAlbum(data, 1);
    for (const char* f : {"album.json.tmp12", "shot_20240101_120000000.png.tmp3", "shot_20240101_120000000_draw.png.tmp9",
                          "notes.txt.tmp4", "album.json.tmpx"})
        data.write(std::string("Album/") + f, "x");
    s.load();
    // Seven files were laid out: the photo, the index and the five named above. Three go, those
    // with an album name followed by .tmp and digits; a foreign name, or something other than
    // digits after .tmp, keeps its file.
    EXPECT_EQ(eng::files::listFiles(data.path("Album")).size(), 4u);
    EXPECT_TRUE(data.has("Album/notes.txt.tmp4"));
    EXPECT_TRUE(data.has("Album/album.json.tmpx"));
    EXPECT_EQ(index(), (std::vector<std::string>{photoName(0)}));
}

TEST_F(Album, AFullAlbumRefusesThePhotoWithItsMessageAndNoShutter) {
    test::writeAlbum(data, 21);
    s.load();
    EXPECT_EQ(s.album->photoCount(), 20) << "an index longer than the album is cut back";
    EXPECT_TRUE(data.has("Album/" + photoName(20))) << "the file of a cut entry stays";
    s.h.click("UI/Camera Icon");
    EXPECT_EQ(s.message(), "The album is full");
    EXPECT_FALSE(s.album->isFlashPlaying);
    // A played sound appears as a child of this object, so no children means no shutter sound.
    EXPECT_EQ(s.h.find("Audio/SFX")->childCount(), 0u);
}

TEST_F(Album, BrowsingWrapsAroundInBothDirections) {
    test::writeAlbum(data, 3);
    s.load();
    s.h.click("UI/Album Icon");
    EXPECT_EQ(s.counter(), "( 1 / 3 )");
    ASSERT_TRUE(s.album->photoShown());
    EXPECT_EQ(s.album->shownPhoto().pixels[0], 10);
    s.h.click("Album Panel/Prev");
    EXPECT_EQ(s.counter(), "( 3 / 3 )");
    EXPECT_EQ(s.album->shownPhoto().pixels[0], 12);
    s.h.click("Album Panel/Next");
    EXPECT_EQ(s.counter(), "( 1 / 3 )");
    s.h.click("Album Panel/Next");
    s.h.click("Album Panel/Next");
    s.h.click("Album Panel/Next");
    EXPECT_EQ(s.counter(), "( 1 / 3 )");
}

TEST_F(Album, DeletingMovesToTheNextPhotoOrTheNewLastAndTheOnlyPhotoLeavesNone) {
    test::writeAlbum(data, 3);
    data.write("Album/" + game::drawFileName(photoName(1)), "layer");
    s.load();
    s.album->OpenAlbum();
    s.album->NextPhoto();
    s.h.click("Album Panel/Delete");  // the middle one: the next moves into its place
    EXPECT_FALSE(data.has("Album/" + photoName(1)));
    EXPECT_FALSE(data.has("Album/" + game::drawFileName(photoName(1))));
    // The position stays 1 while the list shrinks from photos 0, 1, 2 to 0, 2, so photo 2 with
    // shade 12 is shown. After the next deletion position 1 is past the end and falls back to 0.
    EXPECT_EQ(s.counter(), "( 2 / 2 )");
    EXPECT_EQ(s.album->shownPhoto().pixels[0], 12);
    s.h.click("Album Panel/Delete");  // the last one: the new last is shown
    EXPECT_EQ(s.counter(), "( 1 / 1 )");
    EXPECT_EQ(s.album->shownPhoto().pixels[0], 10);
    s.h.click("Album Panel/Delete");
    EXPECT_EQ(s.counter(), "( 0 / 0 )");
    EXPECT_FALSE(s.album->photoShown());
    EXPECT_EQ(s.h.find("Album Panel/Photo")->sprite()->image(), "");
    EXPECT_TRUE(index().empty());
}

TEST_F(Album, APhotoDeletedByHandIsDroppedFromTheIndex) {
    test::writeAlbum(data, 2);
    s.load();
    // Removed after the load, so the check made at the start has already passed and it is opening
    // the album that finds the file gone.
    std::filesystem::remove(data.path("Album/" + photoName(0)));
    s.album->OpenAlbum();
    EXPECT_EQ(index(), (std::vector<std::string>{photoName(1)}));
    // Finding the file gone drops its entry but puts no other photo in its place; that takes
    // another call to ShowCurrentPhoto.
    EXPECT_FALSE(s.album->photoShown());
    s.album->ShowCurrentPhoto();
    EXPECT_EQ(s.counter(), "( 1 / 1 )");
}

TEST_F(Album, APhotoDeletedByHandBeforeTheStartIsDroppedAtSetUp) {
    test::writeAlbum(data, 3);
    std::filesystem::remove(data.path("Album/" + photoName(1)));
    s.load();
    EXPECT_EQ(index(), (std::vector<std::string>{photoName(0), photoName(2)}));
}

TEST_F(Album, TheOpenAlbumPausesGameTimeAndGameSoundsButNotInterfaceSounds) {
    test::writeAlbum(data, 1);
    s.load();
    auto* am = game::AudioManager::instance;
    am->SFXPlay(29);  // a long game sound
    eng::AudioSource* game = s.h.find("Audio/SFX")->child(0)->get<eng::AudioSource>();
    // A scale other than 1, so that the check after closing can tell a restored value from a plain
    // reset to 1.
    s.h.scene().time().timeScale = 0.5f;
    s.h.click("UI/Album Icon");
    EXPECT_EQ(s.h.scene().time().timeScale, 0);
    EXPECT_FALSE(game->isPlaying());
    EXPECT_GE(s.h.find("Audio/UI")->childCount(), 1u) << "the click is heard";
    // All four pieces are on the hideBeforeCapture list, yet the open album hides just the arrow
    // and the bar.
    EXPECT_TRUE(s.h.find("UI/Camera Icon")->sprite()->visible());
    EXPECT_TRUE(s.h.find("UI/Album Icon")->sprite()->visible());
    EXPECT_FALSE(s.h.find("UI/Arrow")->sprite()->visible());
    EXPECT_FALSE(s.h.find("UI/Bar")->sprite()->visible());
    double t = s.h.scene().time().time;
    s.h.seconds(1);
    EXPECT_EQ(s.h.scene().time().time, t);
    // If this saved the scale again it would store the 0 set by the first opening, and closing
    // would leave the game standing still.
    s.album->OpenAlbum();  // a second open keeps the game's own time scale
    s.h.click("Album Panel/Close");
    EXPECT_EQ(s.h.scene().time().timeScale, 0.5f);
    EXPECT_TRUE(game->isPlaying());
    EXPECT_TRUE(s.h.find("UI/Arrow")->sprite()->visible());
}

TEST_F(Album, TwoPhotosInTheSameMillisecondGetDifferentNames) {
    s.load();
    auto when = std::chrono::system_clock::from_time_t(1700000000) + std::chrono::milliseconds(42);
    // With the clock held still, both names start from the same millisecond, so a difference
    // cannot come from time passing.
    s.album->clock = [when] { return when; };
    std::string first = s.album->MakeFileName();
    EXPECT_TRUE(game::isPhotoName(first)) << first;
    EXPECT_EQ(first.substr(first.size() - 7), "042.png");
    test::writePhoto(data, first);
    s.album->albumData.files.push_back(first);
    std::string second = s.album->MakeFileName();
    EXPECT_NE(second, first);
    EXPECT_TRUE(game::isPhotoName(second)) << second;
    // This name goes into the list but not onto the disk, so the list alone has to be enough to
    // make it taken.
    s.album->albumData.files.push_back(second);
    EXPECT_NE(s.album->MakeFileName(), second);
}

}  // namespace
