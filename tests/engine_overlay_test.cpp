// A fade's colour blended straight into the screen's pixels gives the pixels
// SDL's software renderer gives the same blended rectangle, in both layouts a
// window or the headless screen has, at every alpha, cut at the screen's edge.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/overlay.h"

namespace {

TEST(Overlay, BlendsAsTheSoftwareRendererFillsAtEveryAlpha) {
    constexpr int kW = 96, kH = 20;
    const SDL_Rect rect{-7, 3, 80, 40};  // off the left and bottom edges
    const Uint8 colours[][3] = {{0, 0, 0}, {255, 255, 255}, {200, 30, 77}};
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SDL_Surface* ours = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
        SDL_Surface* sdls = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
        SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(sdls);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        size_t differ = 0;
        for (const auto& c : colours)
            for (int a = 0; a < 256; ++a) {
                auto* p = static_cast<Uint32*>(ours->pixels);
                auto* q = static_cast<Uint32*>(sdls->pixels);
                for (int i = 0; i < kW * kH; ++i) p[i] = q[i] = Uint32(i) * 2654435761u ^ Uint32(a) * 40503u;
                ASSERT_TRUE(eng::blendOverlay(ours, rect, c[0], c[1], c[2], Uint8(a)));
                SDL_SetRenderDrawColor(sdl, c[0], c[1], c[2], Uint8(a));
                SDL_RenderFillRect(sdl, &rect);
                SDL_RenderFlush(sdl);
                for (int i = 0; i < kW * kH; ++i) differ += p[i] != q[i];
            }
        EXPECT_EQ(differ, 0u) << SDL_GetPixelFormatName(format);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(sdls);
        SDL_FreeSurface(ours);
    }
    // A layout it does not know is left to SDL, untouched.
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(other, nullptr, 0x12345678u);
    EXPECT_FALSE(eng::blendOverlay(other, {0, 0, 4, 4}, 0, 0, 0, 128));
    EXPECT_EQ(static_cast<Uint32*>(other->pixels)[5], 0x12345678u);
    SDL_FreeSurface(other);
}

}  // namespace
