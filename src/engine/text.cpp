/*
 * Turns labels into textures, using a small pool of open font faces. TextCache::get picks a pixel
 * size and wrap width, asks Fonts for the face, breaks the text into lines by measured width and
 * renders them, and it reuses the texture while none of those inputs change. Fonts maps a language
 * code to a font file and keeps one open face per file, script and index, resized on demand.
 * TextCache::endDraw advances the draw counts of both, which is how textures and faces that have
 * gone unused come to be freed.
 */
#include "engine/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/line_break.h"
#include "engine/log.h"

namespace eng {

// Turns the two characters backslash and n into one newline. Any other backslash, including one at
// the very end, is copied as it is.
std::string expandLineBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

Fonts& Fonts::global() {
    static Fonts f;
    return f;
}

bool Fonts::load(const std::string& path) {
    std::string text;
    if (!files::readText(path, text)) return false;
    // Parsing without exceptions gives a discarded value for bad JSON, which the object test below
    // turns away.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    for (auto& [code, v] : j.items()) {
        if (!v.is_object()) continue;
        FontFile f;
        f.file = v.value("file", "");
        f.index = v.value("index", 0);
        f.script = v.value("script", "");
        table_[code] = f;
    }
    // Other codes fall back to "default", so a table without it counts as not loaded.
    return table_.count("default") > 0;
}

void Fonts::setLanguage(const std::string& code) {
    if (code == language_) return;
    language_ = code;
    touchRender();
}

const Fonts::FontFile& Fonts::fileFor(const std::string& code) const {
    static const FontFile none;
    auto it = table_.find(code);
    if (it != table_.end()) return it->second;
    it = table_.find("default");
    return it != table_.end() ? it->second : none;
}

// The script is part of the key because it is set on the open face: languages sharing a file but
// not a script need a face each.
std::pair<std::string, int> Fonts::faceKey(const FontFile& f) { return {f.file + "#" + f.script, f.index}; }

// The face stays owned by this pool and is shared. A later call may resize it for another size or
// close it to make room, so use the pointer before asking again.
TTF_Font* Fonts::get(const std::string& code, int px) {
    const std::string& lang = code.empty() ? language_ : code;
    const FontFile& f = fileFor(lang);
    auto it = open_.find(faceKey(f));
    if (it == open_.end()) {
        if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
        while (open_.size() >= kOpenFaces) {
            // The smallest lastUse is the face asked for longest ago.
            auto oldest = std::min_element(open_.begin(), open_.end(),
                                           [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
            if (oldest->second.font) TTF_CloseFont(oldest->second.font);
            open_.erase(oldest);
        }
        TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), px, f.index);
        if (!font) {
            log::warn("font " + f.file + " cannot be opened: " + TTF_GetError());
        } else if (!f.script.empty()) {
            TTF_SetFontScriptName(font, f.script.c_str());
        }
        // A face that failed to open is stored too, as null, so the file is not tried and warned
        // about again on each call while the entry lasts.
        it = open_.emplace(faceKey(f), Face{font, px}).first;
    } else if (it->second.font && it->second.px != px) {
        // One face per font, sized as asked: a zoom that asks for a new size
        // each frame no longer opens a face (and its tables) for each.
        if (TTF_SetFontSize(it->second.font, px) == 0) it->second.px = px;
        else log::warn("font " + f.file + " cannot be set to " + std::to_string(px) + " px: " + TTF_GetError());
    }
    it->second.lastUse = ++uses_;
    it->second.lastDraw = draws_;
    return it->second.font;
}

void Fonts::endDraw() {
    ++draws_;
    // The current language's face is kept however long it goes unused; others close after more
    // than kKeepDraws draws without a request.
    const auto own = faceKey(fileFor(language_));
    for (auto it = open_.begin(); it != open_.end();) {
        if (it->first != own && draws_ - it->second.lastDraw > kKeepDraws) {
            if (it->second.font) TTF_CloseFont(it->second.font);
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Fonts::covers(const std::string& code, const std::string& s, std::string* missing) {
    // The size has no bearing on which glyphs exist. It does resize the shared face, which the
    // next get() sets back to the size it needs.
    TTF_Font* font = get(code, 32);
    if (!font) return false;
    bool all = true;
    // Walk the UTF-8 code points.
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        uint32_t cp;
        int n;
        // The lead byte's high bits give the sequence length, and each following byte adds six
        // bits: E3 81 82 starts as 3, then becomes C1, then U+3042.
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1f; n = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0f; n = 3; }
        else { cp = c & 0x07; n = 4; }
        for (int k = 1; k < n && i + size_t(k) < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + size_t(k)]) & 0x3f);
        i += size_t(n);
        // Line breaks and tabs are layout, not glyphs, so a font without them still covers the
        // text.
        if (cp == '\n' || cp == '\r' || cp == '\t') continue;
        if (!TTF_GlyphIsProvided32(font, cp)) {
            all = false;
            if (missing) { char buf[16]; std::snprintf(buf, sizeof buf, "U+%04X ", cp); *missing += buf; }
        }
    }
    return all;
}

void Fonts::closeAll() {
    for (auto& [k, f] : open_) if (f.font) TTF_CloseFont(f.font);
    open_.clear();
}

int textWidth(TTF_Font* font, std::string_view utf8) {
    // A string_view need not end in a null, which SDL_ttf requires, hence the copy.
    std::string s(utf8);
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
}

// Lines are measured with the font at its present size, so it must already be set to the size the
// text will be rendered at.
std::string wrapText(TTF_Font* font, const std::string& language, const std::string& text, int width, bool balance) {
    std::vector<std::string> lines =
        breakLines(text, language, width, balance, [font](std::string_view s) { return textWidth(font, s); });
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

TextCache::~TextCache() {
    // SDL destroys a renderer's textures along with it, so the cache has to go before its
    // renderer.
    for (auto& [k, e] : entries_) if (e.tex) SDL_DestroyTexture(e.tex);
}

SDL_Texture* TextCache::get(const TextLabel& label, float scale, int& w, int& h) {
    // A font size of 40 at scale 0.5 gives 20 px; anything below 6 is raised to 6.
    int px = std::max(6, int(std::lround(label.fontSize() * scale)));
    int wrap = std::max(1, int(std::lround(label.box().x * 0.5f * scale)));
    const std::string& lang = label.fontLanguage().empty() ? Fonts::global().language() : label.fontLanguage();
    // The label's address is only a key and is never followed later, so an entry may outlast its
    // label. A new label at the same address is caught by the comparison below.
    Entry& e = entries_[&label];
    e.lastUse = draws_;
    if (e.tex && e.text == label.text() && e.lang == lang && e.px == px && e.wrap == wrap && e.align == label.align()) {
        w = e.w;
        h = e.h;
        return e.tex;
    }
    if (e.tex) SDL_DestroyTexture(e.tex);
    // With no texture the comparison above cannot match, so an empty label or a failed render
    // comes through here again on the next call.
    e.tex = nullptr;
    e.text = label.text();
    e.lang = lang;
    e.px = px;
    e.wrap = wrap;
    e.align = label.align();
    TTF_Font* font = Fonts::global().get(lang, px);
    if (!font || label.text().empty()) return nullptr;
    // Alignment is a setting of the shared face, so another label may have changed it since.
    TTF_SetFontWrappedAlign(font, label.align() == TextAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
                                  : label.align() == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
    // Broken here, once per change of the label; SDL_ttf then only follows the line breaks.
    std::string lines = wrapText(font, lang, label.text(), wrap, label.align() == TextAlign::Center);
    // The text is rendered white and colour is not among the compared values, so a label that
    // changes only its colour keeps its texture.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!s) return nullptr;
    e.tex = SDL_CreateTextureFromSurface(r_, s);
    e.w = s->w;
    e.h = s->h;
    SDL_FreeSurface(s);
    if (e.tex) SDL_SetTextureBlendMode(e.tex, SDL_BLENDMODE_BLEND);
    w = e.w;
    h = e.h;
    return e.tex;
}

// Call once per draw, after the labels are fetched: an entry goes when more than kKeepDraws draws
// have passed since its last get().
void TextCache::endDraw() {
    ++draws_;
    Fonts::global().endDraw();
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (draws_ - it->second.lastUse > kKeepDraws) {
            if (it->second.tex) SDL_DestroyTexture(it->second.tex);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace eng
