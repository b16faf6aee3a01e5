// What the engine keeps in memory between draws: the pictures a draw used
// stay for the next one even beyond the budget, and go once a draw no longer
// uses them, while a run-time picture is one texture kept until replaced; a font is one open face whatever sizes its labels ask for, drawn
// as a face opened at that size would draw it, and the fonts of languages
// no label uses any more close; decoded sounds stay within their budget.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/files.h"
#include "engine/images.h"
#include "engine/text.h"

namespace {

SDL_Surface* picture(int side) { return SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888); }

TEST(ImageCache, APictureTheLastDrawUsedStaysBeyondTheBudgetAndGoesWhenADrawLeavesItOut) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "nocturne-cache-test";
    std::filesystem::create_directories(dir);
    std::vector<std::string> art;
    for (const char* n : {"a.svg", "b.svg", "c.svg"}) {
        art.push_back((dir / n).string());
        std::ofstream(art.back()) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\">"
                                     "<rect width=\"8\" height=\"8\" fill=\"#c9a765\"/></svg>";
    }
    SDL_Surface* screen = picture(8);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(r, nullptr);
    {
        constexpr size_t kPicture = 64 * 64 * 4;
        eng::Images images(r, 2 * kPicture);  // a view of three pictures is larger than the budget
        SDL_Texture* shown[3];
        for (size_t k = 0; k < 3; ++k) ASSERT_NE(shown[k] = images.get(art[k], 64, 64), nullptr) << art[k];
        images.endDraw();
        EXPECT_EQ(images.textureCount(), 3u);
        EXPECT_EQ(images.bytes(), 3 * kPicture);
        EXPECT_EQ(images.lastDrawBytes(), 3 * kPicture);

        // Drawn again: the same textures, nothing rasterised anew.
        for (size_t k = 0; k < 3; ++k) EXPECT_EQ(images.get(art[k], 64, 64), shown[k]) << art[k];
        images.endDraw();

        // A draw without c: c goes at its end, down to the budget.
        images.get(art[0], 64, 64);
        images.get(art[1], 64, 64);
        images.endDraw();
        EXPECT_EQ(images.textureCount(), 2u);
        EXPECT_EQ(images.bytes(), 2 * kPicture);
        EXPECT_EQ(images.lastDrawBytes(), 2 * kPicture);

        // A run-time picture (a photo) is its texture alone: it stays through
        // draws that leave it out, and new pixels under its name replace it.
        images.setSurface("mem:photo", picture(64));
        for (int d = 0; d < 3; ++d) {
            for (size_t k = 0; k < 2; ++k) images.get(art[k], 64, 64);
            images.endDraw();
        }
        EXPECT_EQ(images.bytes(), 3 * kPicture) << "over the budget by the photo no draw showed";
        EXPECT_NE(images.get("mem:photo", 64, 64), nullptr);
        // New pixels between two draws replace the old texture and take no
        // picture from the draw that comes (it makes room at its end).
        images.setSurface("mem:photo", picture(32));
        EXPECT_EQ(images.bytes(), 2 * kPicture + 32 * 32 * 4);
        for (size_t k = 0; k < 2; ++k) EXPECT_EQ(images.get(art[k], 64, 64), shown[k]) << art[k];
        EXPECT_NE(images.get("mem:photo", 32, 32), nullptr);
    }
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
    std::filesystem::remove_all(dir);
}

// The pixels of utf8 drawn in font, as bytes.
std::string drawn(TTF_Font* font, const char* utf8) {
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, utf8, SDL_Color{255, 255, 255, 255}, 0);
    if (!s) return "";
    std::string out = std::to_string(s->w) + "x" + std::to_string(s->h) + ":";
    for (int y = 0; y < s->h; ++y)
        out.append(static_cast<const char*>(s->pixels) + size_t(y) * size_t(s->pitch), size_t(s->w) * 4);
    SDL_FreeSurface(s);
    return out;
}

TEST(Fonts, AFontIsOneFaceAtEverySizeAndAnotherLanguagesFontClosesWhenNoLabelUsesIt) {
    eng::Fonts& fonts = eng::Fonts::global();
    fonts.closeAll();
    ASSERT_TRUE(fonts.load(eng::files::join(testpaths::assets(), "fonts.json")));
    fonts.setLanguage("en");

    // A zoom asks for a new size each frame: still one face.
    for (int px = 12; px <= 60; px += 3) ASSERT_NE(fonts.get("en", px), nullptr) << px;
    EXPECT_EQ(fonts.openFaces(), 1u);

    // Sized again, a face draws as one opened at that size.
    const struct {
        const char* lang;
        const char* text;
        const char* file;
        int index;
    } cases[] = {
        {"en", "Agnes's key\nopens the cage", "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0},
        {"ja", "鍵は時計の中に", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0},
    };
    for (auto& c : cases) {
        for (int px : {17, 41}) {
            fonts.get(c.lang, px == 17 ? 41 : 17);
            TTF_Font* resized = fonts.get(c.lang, px);
            TTF_Font* fresh = TTF_OpenFontIndex(c.file, px, c.index);
            ASSERT_NE(fresh, nullptr) << c.file;
            if (std::strcmp(c.lang, "ja") == 0) TTF_SetFontScriptName(fresh, "Hira");
            EXPECT_EQ(TTF_FontHeight(resized), TTF_FontHeight(fresh)) << c.lang << " " << px;
            EXPECT_EQ(drawn(resized, c.text), drawn(fresh, c.text)) << c.lang << " " << px;
            TTF_CloseFont(fresh);
        }
    }
    EXPECT_EQ(fonts.openFaces(), 2u);

    // The Japanese face (a few MB) closes once no label asked for it in a
    // while; the game's own language keeps its face.
    for (uint64_t d = 0; d < eng::Fonts::kKeepDraws; ++d) {
        fonts.get("en", 20);
        fonts.endDraw();
    }
    EXPECT_EQ(fonts.openFaces(), 2u);
    fonts.endDraw();
    EXPECT_EQ(fonts.openFaces(), 1u);
    for (uint64_t d = 0; d <= eng::Fonts::kKeepDraws; ++d) fonts.endDraw();
    EXPECT_EQ(fonts.openFaces(), 1u);
    ASSERT_NE(fonts.get("en", 20), nullptr);
    EXPECT_EQ(fonts.openFaces(), 1u) << "the game's language kept its face";
    fonts.closeAll();
}

TEST(Sounds, DecodedSoundsStayWithinTheirBudgetNeverLettingGoOfOneThatPlays) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    eng::Audio& audio = eng::Audio::global();
    ASSERT_TRUE(audio.open());
    audio.setAssetsRoot(testpaths::assets());
    std::vector<std::string> sounds;
    for (const char* folder : {"audio/sfx", "audio/named"})
        for (auto& f : std::filesystem::directory_iterator(eng::files::join(testpaths::assets(), folder)))
            if (f.path().extension() == ".ogg") sounds.push_back(std::string(folder) + "/" + f.path().filename().string());
    std::sort(sounds.begin(), sounds.end());
    ASSERT_GT(sounds.size(), 40u) << "more sound than the budget holds";

    eng::AudioClip* looping = audio.clip(sounds[0], false);
    ASSERT_TRUE(looping && audio.decode(*looping));
    ASSERT_GE(Mix_PlayChannel(-1, looping->chunk, -1), 0);
    eng::AudioClip* second = audio.clip(sounds[1], false);
    ASSERT_TRUE(second && audio.decode(*second));
    for (size_t i = 2; i < sounds.size(); ++i) {
        eng::AudioClip* c = audio.clip(sounds[i], false);
        ASSERT_TRUE(c && audio.decode(*c)) << sounds[i];
        EXPECT_LE(audio.decodedBytes(), eng::Audio::kDecodedBytes) << sounds[i];
    }
    EXPECT_NE(looping->chunk, nullptr) << "the sound a channel plays stays";
    EXPECT_EQ(second->chunk, nullptr) << "the least recently played went";
    EXPECT_TRUE(audio.decode(*second)) << "and is decoded again when it plays";
    audio.close();
}

}  // namespace
