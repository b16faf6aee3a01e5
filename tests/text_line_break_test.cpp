// Line breaking: ICU's break opportunities measured with the game's real
// fonts, balanced lines in centred labels, and every text of every language
// laid out in the label it is shown in.
#include <SDL_ttf.h>
#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/line_break.h"
#include "engine/text.h"
#include "game/startmenu/game_play.h"
#include "harness.h"

namespace {

using nlohmann::json;

eng::Fonts& fonts() {
    static bool loaded = eng::Fonts::global().load(eng::files::join(testpaths::assets(), "fonts.json"));
    EXPECT_TRUE(loaded);
    return eng::Fonts::global();
}

// A text label of the generated museum scene, found by name under the camera.
struct LabelSpec {
    int fontPx = 0, width = 0;  // design pixels, as the text cache uses them at scale 1
};
LabelSpec museumLabel(const std::string& name) {
    std::string text;
    EXPECT_TRUE(eng::files::readText(eng::files::join(testpaths::assets(), "scenes/museum/ui.json"), text));
    std::function<const json*(const json&)> find = [&](const json& o) -> const json* {
        if (o.is_object() && o.value("name", "") == name && o.contains("text") && o["text"].is_object()) return &o;
        if (o.is_object() && o.contains("children"))
            for (const json& c : o["children"]) if (const json* f = find(c)) return f;
        if (o.is_array()) for (const json& c : o) if (const json* f = find(c)) return f;
        return nullptr;
    };
    const json scene = json::parse(text);
    const json* o = find(scene["objects"]);
    EXPECT_NE(o, nullptr) << name;
    if (!o) return {};
    const json& t = (*o)["text"];
    return {t.value("size", 40), int(t["box"][0].get<float>() * 0.5f)};
}

struct Laid {
    std::vector<std::string> lines;
    std::vector<int> widths;
};
Laid layout(const std::string& lang, const std::string& text, const LabelSpec& label, bool balance = true) {
    TTF_Font* font = fonts().get(lang, label.fontPx);
    EXPECT_NE(font, nullptr) << lang;
    Laid l;
    l.lines = eng::breakLines(eng::expandLineBreaks(text), lang, label.width, balance,
                              [font](std::string_view s) { return eng::textWidth(font, s); });
    for (const std::string& s : l.lines) l.widths.push_back(eng::textWidth(font, s));
    return l;
}

// Word boundaries by ICU's word iterator (dictionary words in Chinese, Japanese and Thai).
std::set<size_t> wordBoundaries(const std::string& lang, const std::string& s) {
    UErrorCode st = U_ZERO_ERROR;
    static std::map<std::string, std::unique_ptr<icu::BreakIterator>> its;
    auto& bi = its[lang];
    if (!bi) bi.reset(icu::BreakIterator::createWordInstance(icu::Locale::forLanguageTag(lang, st), st));
    UText* ut = utext_openUTF8(nullptr, s.data(), int64_t(s.size()), &st);
    bi->setText(ut, st);
    std::set<size_t> out{0};
    for (int32_t p = bi->next(); p != icu::BreakIterator::DONE; p = bi->next()) out.insert(size_t(p));
    bi->setText(icu::UnicodeString());
    utext_close(ut);
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += (s.empty() ? "" : " | ") + l;
    return s;
}

// Where each line of a paragraph ends in it (lines are the paragraph's text, spaces dropped).
std::vector<size_t> lineEnds(const std::string& paragraph, const std::vector<std::string>& lines) {
    std::vector<size_t> ends;
    size_t at = 0;
    for (const std::string& line : lines) {
        at = paragraph.find(line, at);
        if (at == std::string::npos) return {};
        at += line.size();
        ends.push_back(at);
    }
    return ends;
}

}  // namespace

TEST(LineBreak, OpportunitiesFollowEachScript) {
    struct Case {
        const char* lang;
        const char* text;
        std::vector<std::string> pieces;  // what lies between the preferred break opportunities
    };
    const Case cases[] = {
        {"en", "The doors part, and you step out.", {"The ", "doors ", "part, ", "and ", "you ", "step ", "out."}},
        // Japanese breaks between phrases, not inside 見つけなければ.
        {"ja", "出口を見つけなければ。", {"出口を", "見", "つけなければ。"}},
        // Chinese and Korean keep their words whole.
        {"zh-Hans", "找到出口。", {"找到", "出口。"}},
        {"ko", "출구를 찾아야 한다.", {"출구를 ", "찾아야 ", "한다."}},
        // Thai has no spaces: ICU's dictionary finds the words.
        {"th", "ทางออกอยู่ที่ไหน", {"ทางออก", "อยู่", "ที่ไหน"}},
    };
    for (const Case& c : cases) {
        std::string s = c.text;
        std::vector<std::string> got;
        size_t b = 0;
        for (size_t e : eng::breakOpportunities(s, c.lang, eng::BreakLevel::Words)) {
            got.push_back(s.substr(b, e - b));
            b = e;
        }
        EXPECT_EQ(got, c.pieces) << c.lang;
    }
}

TEST(LineBreak, KeepsLineBreaksBalancesCentredTextAndCutsWhatCannotFit) {
    // Ten pixels a byte: plain to reason about.
    eng::TextMeasure tenPerByte = [](std::string_view s) { return int(s.size()) * 10; };
    using Lines = std::vector<std::string>;
    // Greedy filling leaves "ago." alone; balanced, the two lines are of even length.
    const std::string orphan = "The last visitors left hours ago.";
    EXPECT_EQ(eng::breakLines(orphan, "en", 300, false, tenPerByte), (Lines{"The last visitors left hours", "ago."}));
    EXPECT_EQ(eng::breakLines(orphan, "en", 300, true, tenPerByte), (Lines{"The last visitors", "left hours ago."}));
    // Where it costs little evenness, a line ends with a clause.
    EXPECT_EQ(eng::breakLines("Closing time at the museum. The last visitors left hours ago.", "en", 400, true, tenPerByte),
              (Lines{"Closing time at the museum.", "The last visitors left hours ago."}))
        << "not the more even 'museum. The' / 'last visitors'";
    EXPECT_EQ(eng::breakLines("ไม่มีใครตอบ ไม่มีใครรู้เลย", "th", 500, true, tenPerByte),
              (Lines{"ไม่มีใครตอบ", "ไม่มีใครรู้เลย"})) << "at the space between Thai phrases";
    // A line break in the text stays, and each paragraph is filled on its own; empty lines stay.
    EXPECT_EQ(eng::breakLines("Thank you.\n\nThe night is over.", "en", 1000, true, tenPerByte),
              (Lines{"Thank you.", "", "The night is over."}));
    // A word wider than the label is cut between letters rather than left standing out.
    EXPECT_EQ(eng::breakLines("Ausstellungsvitrinenschlüssel", "de", 100, false, tenPerByte),
              (Lines{"Ausstellun", "gsvitrinen", "schlüssel"}));
    EXPECT_EQ(eng::breakLines("", "en", 100, true, tenPerByte), (Lines{""}));
}

// Every message and string of every language, in the label it is shown in:
// no line wider than the label, no short last line in a centred text (under
// a quarter of its widest line: a word or two left alone), and no break
// inside a word (by ICU's word iterator) in Chinese, Japanese, Korean or Thai.
TEST(LineBreak, EveryTextOfEveryLanguageBreaksWell) {
    const eng::StringTables& tables = test::languages();
    ASSERT_EQ(tables.languageCount(), 15u);
    const LabelSpec message = museumLabel("Message"), caption = museumLabel("Middle Text"), ending = museumLabel("End Text");
    const std::vector<int> captions = game::GamePlay{}.textMessages;
    int laidOut = 0;
    for (size_t l = 0; l < tables.languageCount(); ++l) {
        const eng::LanguageTable& t = tables.language(l);
        struct Shown {
            std::string what, text;
            LabelSpec label;
        };
        std::vector<Shown> shown;
        for (auto& [n, s] : t.messages) {
            shown.push_back({"message " + std::to_string(n), s, message});
            if (std::find(captions.begin(), captions.end(), n) != captions.end())
                shown.push_back({"caption " + std::to_string(n), s, caption});
        }
        for (auto& [k, s] : t.strings)
            if (k.rfind("item.", 0) != 0) shown.push_back({k, s, k == "clear" ? ending : message});
        const bool wordsMatter = t.code == "ja" || t.code == "ko" || t.code == "th" || t.code.rfind("zh", 0) == 0;
        for (const Shown& s : shown) {
            // Paragraph by paragraph (the text's own line breaks end one), as the layout fills them.
            std::string text = eng::expandLineBreaks(s.text);
            for (size_t start = 0, nl = 0; nl != std::string::npos; start = nl + 1) {
                nl = text.find('\n', start);
                std::string par = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
                Laid laid = layout(t.code, par, s.label);
                ++laidOut;
                const std::string where = t.code + " " + s.what + ": " + joined(laid.lines);
                for (int w : laid.widths) EXPECT_LE(w, s.label.width) << where;
                if (getenv("SHOWLINES")) printf("%s\n", where.c_str());
                if (laid.lines.size() > 1) {
                    int widest = *std::max_element(laid.widths.begin(), laid.widths.end());
                    EXPECT_GE(laid.widths.back() * 4, widest) << "short last line: " << where;
                }
                if (!wordsMatter) continue;
                std::vector<size_t> ends = lineEnds(par, laid.lines);
                EXPECT_EQ(ends.size(), laid.lines.size()) << where;
                std::set<size_t> words = wordBoundaries(t.code, par);
                for (size_t e : ends) EXPECT_TRUE(words.count(e)) << "break inside a word at byte " << e << ": " << where;
            }
        }
    }
    EXPECT_GT(laidOut, 15 * 50);
}
