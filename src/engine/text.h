// Text labels drawn with SDL_ttf (HarfBuzz shaping). Each language has its
// font (assets/fonts.json) so every script is drawn with real glyphs.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/object.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace eng {

class Fonts {
public:
    static Fonts& global();
    // Reads the font table; missing entries fall back to "default".
    bool load(const std::string& fontsJson);
    void setLanguage(const std::string& code);  // the game's current language
    const std::string& language() const { return language_; }
    // The language's font at pixelSize, good until the next get(): each font
    // is one open face whose size is set as asked, and only the most recently
    // used fonts stay open.
    TTF_Font* get(const std::string& languageCode, int pixelSize);
    size_t openFaces() const { return open_.size(); }
    static constexpr size_t kOpenFaces = 4;
    // The end of one draw: the fonts of other languages than the game's that
    // no label asked for in kKeepDraws draws close (a CJK face holds ~3 MB).
    void endDraw();
    static constexpr uint64_t kKeepDraws = 30;
    // True when the font of the language has a glyph for every character of text.
    bool covers(const std::string& languageCode, const std::string& utf8, std::string* missing = nullptr);
    void closeAll();

private:
    struct FontFile {
        std::string file;
        int index = 0;
        std::string script;  // ISO 15924 tag for shaping, e.g. "Thai"
    };
    const FontFile& fileFor(const std::string& code) const;
    static std::pair<std::string, int> faceKey(const FontFile& f);
    std::map<std::string, FontFile> table_;
    struct Face {
        TTF_Font* font = nullptr;
        int px = 0;
        uint64_t lastUse = 0, lastDraw = 0;
    };
    std::map<std::pair<std::string, int>, Face> open_;  // by file and face index
    uint64_t uses_ = 0, draws_ = 0;
    std::string language_ = "en";
};

// Renders labels into textures and keeps them until the label changes.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* r) : r_(r) {}
    ~TextCache();
    // Texture of the label at the given pixel scale (pixels per design pixel); w, h get its size.
    SDL_Texture* get(const TextLabel& label, float pixelScale, int& w, int& h);
    void endDraw();  // forgets textures not drawn for a while

private:
    struct Entry {
        SDL_Texture* tex = nullptr;
        std::string text, lang;
        int px = 0, wrap = 0, w = 0, h = 0;
        TextAlign align{};
        uint64_t lastUse = 0;
    };
    // A label not drawn for this many draws gives its texture back (one that
    // fades out and in again soon keeps it).
    static constexpr uint64_t kKeepDraws = 30;
    SDL_Renderer* r_;
    std::map<const TextLabel*, Entry> entries_;
    uint64_t draws_ = 0;
};

// Width in pixels of utf8 in the font.
int textWidth(TTF_Font* font, std::string_view utf8);
// text broken into lines no wider than width pixels (see line_break.h), joined by line breaks.
std::string wrapText(TTF_Font* font, const std::string& language, const std::string& text, int width, bool balance);

// "\n" written as backslash + n in message tables becomes a line break.
std::string expandLineBreaks(const std::string& s);

}  // namespace eng
