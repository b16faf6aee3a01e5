// nocturne-icon SVG DIR: rasterises the game's icon into DIR/<size>/NAME.png
// for the desktop's usual icon sizes, with the same SVG renderer the game
// draws its art with. The build runs it; the PNGs are installed into the
// hicolor icon theme.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: nocturne-icon SVG DIR NAME\n");
        return 2;
    }
    const std::filesystem::path dir = argv[2];
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* s = in ? IMG_LoadSizedSVG_RW(in, size, size) : nullptr;
        if (in) SDL_RWclose(in);
        if (!s) {
            std::fprintf(stderr, "nocturne-icon: %s does not read as SVG: %s\n", argv[1], IMG_GetError());
            return 1;
        }
        const std::filesystem::path out = dir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        std::filesystem::create_directories(out, ec);
        const std::string file = (out / (std::string(argv[3]) + ".png")).string();
        const int rc = IMG_SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
        if (rc != 0) {
            std::fprintf(stderr, "nocturne-icon: %s could not be written: %s\n", file.c_str(), IMG_GetError());
            return 1;
        }
    }
    return 0;
}
