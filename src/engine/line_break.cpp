#include "engine/line_break.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <unicode/utext.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/log.h"

namespace eng {

namespace {

enum class IterKind { Line, Phrase, Word, Character };

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Chinese and Korean break only between words, Japanese between phrases.
bool keepsWords(const std::string& language) { return startsWith(language, "zh") || startsWith(language, "ko"); }
bool breaksByPhrase(const std::string& language) { return startsWith(language, "ja"); }
// Thai, Chinese and Japanese write words together; a space there ends a phrase.
bool spacesBetweenWords(const std::string& language) {
    return !(startsWith(language, "th") || startsWith(language, "zh") || startsWith(language, "ja"));
}

bool endsWithPunctuation(std::string_view utf8) {
    int32_t i = int32_t(utf8.size());
    UChar32 c = 0;
    U8_PREV(reinterpret_cast<const uint8_t*>(utf8.data()), 0, i, c);
    return c > 0 && u_ispunct(c);
}

// One iterator per language and kind, made on first use (making one loads rules and dictionaries).
icu::BreakIterator* iterator(const std::string& language, IterKind kind) {
    static std::map<std::pair<std::string, IterKind>, std::unique_ptr<icu::BreakIterator>> made;
    auto key = std::make_pair(language, kind);
    if (auto it = made.find(key); it != made.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    std::string tag = language.empty() ? "en" : language;
    if (kind == IterKind::Phrase) tag += "-u-lw-phrase";
    icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
    if (U_FAILURE(status)) { status = U_ZERO_ERROR; locale = icu::Locale::getRoot(); }
    std::unique_ptr<icu::BreakIterator> bi;
    switch (kind) {
        case IterKind::Line:
        case IterKind::Phrase: bi.reset(icu::BreakIterator::createLineInstance(locale, status)); break;
        case IterKind::Word: bi.reset(icu::BreakIterator::createWordInstance(locale, status)); break;
        case IterKind::Character: bi.reset(icu::BreakIterator::createCharacterInstance(locale, status)); break;
    }
    if (U_FAILURE(status)) {
        log::warn(std::string("no line breaking for ") + tag + ": " + u_errorName(status));
        bi.reset();
    }
    return (made[key] = std::move(bi)).get();
}

// The boundaries an iterator finds in utf8, as byte offsets (ICU reads the UTF-8 in place).
std::vector<size_t> boundaries(std::string_view utf8, const std::string& language, IterKind kind) {
    std::vector<size_t> out;
    icu::BreakIterator* bi = iterator(language, kind);
    UErrorCode status = U_ZERO_ERROR;
    UText* ut = bi ? utext_openUTF8(nullptr, utf8.data(), int64_t(utf8.size()), &status) : nullptr;
    if (ut && U_SUCCESS(status)) {
        bi->setText(ut, status);
        if (U_SUCCESS(status))
            for (int32_t p = bi->next(); p != icu::BreakIterator::DONE; p = bi->next()) out.push_back(size_t(p));
        // Leave the iterator on no text, so it never points at freed memory.
        bi->setText(icu::UnicodeString());
    }
    if (ut) utext_close(ut);
    if (out.empty() || out.back() != utf8.size()) out.push_back(utf8.size());
    return out;
}

bool isSpaceAt(std::string_view s, size_t i, size_t& len) {
    if (s[i] == ' ' || s[i] == '\t') { len = 1; return true; }
    if (s.substr(i, 3) == "\xE3\x80\x80") { len = 3; return true; }  // ideographic space
    return false;
}

// The end of [begin, end) without its trailing spaces.
size_t trimmedEnd(std::string_view s, size_t begin, size_t end) {
    size_t e = begin, i = begin, len = 0;
    while (i < end) {
        if (isSpaceAt(s, i, len)) { i += len; continue; }
        ++i;
        e = i;
    }
    return e;
}

// A piece between two break opportunities: its visible width, and the width
// of the spaces that follow it (which only count when the line goes on).
struct Piece {
    size_t begin, end, visibleEnd;
    int width, gap;
    bool clauseEnd;  // a good place to end a line: after punctuation, or a space in a script without spaces between words
};

// Greedy fill: the pieces that start each line.
std::vector<size_t> fill(const std::vector<Piece>& pieces, int width) {
    std::vector<size_t> starts;
    size_t i = 0;
    while (i < pieces.size()) {
        starts.push_back(i);
        long w = pieces[i].width;
        size_t j = i + 1;
        while (j < pieces.size() && w + pieces[j - 1].gap + pieces[j].width <= width) {
            w += pieces[j - 1].gap + pieces[j].width;
            ++j;
        }
        i = j;
    }
    return starts;
}

// The lines (as first pieces) of a paragraph set in the given number of lines
// no wider than maxWidth, each as near the target width as can be, and ending
// at the end of a clause where that costs little evenness.
std::vector<size_t> balanced(const std::vector<Piece>& pieces, size_t lines, int target, int maxWidth) {
    const size_t m = pieces.size();
    std::vector<long> sum(m + 1, 0);  // widths with the spaces after them
    for (size_t i = 0; i < m; ++i) sum[i + 1] = sum[i] + pieces[i].width + pieces[i].gap;
    auto width = [&](size_t i, size_t j) { return sum[j + 1] - sum[i] - pieces[j].gap; };  // pieces i..j
    const double clausePenalty = 0.0625 * double(target) * target;  // a quarter of the width, squared
    const double none = 1e300;
    // cost[k][j]: the best cost of pieces 0..j-1 in k lines; from[k][j]: where the k-th line starts.
    std::vector<std::vector<double>> cost(lines + 1, std::vector<double>(m + 1, none));
    std::vector<std::vector<size_t>> from(lines + 1, std::vector<size_t>(m + 1, 0));
    cost[0][0] = 0;
    for (size_t k = 1; k <= lines; ++k)
        for (size_t j = 1; j <= m; ++j)
            for (size_t i = j; i-- > 0;) {
                long w = width(i, j - 1);
                if (w > maxWidth && i + 1 < j) break;  // wider only as i falls
                if (cost[k - 1][i] >= none) continue;
                double d = double(target - w), c = cost[k - 1][i] + d * d;
                if (j < m && !pieces[j - 1].clauseEnd) c += clausePenalty;
                if (c < cost[k][j]) { cost[k][j] = c; from[k][j] = i; }
            }
    if (cost[lines][m] >= none) return {};
    std::vector<size_t> starts(lines);
    for (size_t k = lines, j = m; k > 0; j = from[k][j], --k) starts[k - 1] = from[k][j];
    return starts;
}

std::vector<Piece> measurePieces(std::string_view par, const std::string& language, int maxWidth,
                                 const TextMeasure& measure) {
    std::map<std::string_view, int> gapWidths;  // mostly one space
    auto piece = [&](size_t b, size_t e) {
        size_t v = trimmedEnd(par, b, e);
        std::string_view gap = par.substr(v, e - v);
        int g = 0;
        if (!gap.empty()) {
            auto [it, fresh] = gapWidths.try_emplace(gap, 0);
            if (fresh) it->second = measure(gap);
            g = it->second;
        }
        bool clause = (g > 0 && !spacesBetweenWords(language)) || (v > b && endsWithPunctuation(par.substr(b, v - b)));
        return Piece{b, e, v, v > b ? measure(par.substr(b, v - b)) : 0, g, clause};
    };
    std::vector<Piece> pieces;
    const BreakLevel levels[] = {BreakLevel::Words, BreakLevel::Line, BreakLevel::Characters};
    // Each level cuts only the pieces of the level before that do not fit.
    std::vector<size_t> cuts = breakOpportunities(par, language, levels[0]);
    size_t b = 0;
    for (size_t e : cuts) {
        pieces.push_back(piece(b, e));
        b = e;
    }
    for (int lv = 1; lv < 3; ++lv) {
        if (std::none_of(pieces.begin(), pieces.end(), [&](const Piece& p) { return p.width > maxWidth; })) break;
        std::vector<size_t> finer = breakOpportunities(par, language, levels[lv]);
        std::vector<Piece> next;
        for (const Piece& p : pieces) {
            if (p.width <= maxWidth) { next.push_back(p); continue; }
            size_t from = p.begin;
            for (size_t c : finer)
                if (c > from && c < p.end) { next.push_back(piece(from, c)); from = c; }
            next.push_back(piece(from, p.end));
        }
        pieces = std::move(next);
    }
    return pieces;
}

}  // namespace

std::vector<size_t> breakOpportunities(std::string_view utf8, const std::string& language, BreakLevel level) {
    if (level == BreakLevel::Characters) return boundaries(utf8, language, IterKind::Character);
    if (level == BreakLevel::Line) return boundaries(utf8, language, IterKind::Line);
    if (breaksByPhrase(language)) return boundaries(utf8, language, IterKind::Phrase);
    std::vector<size_t> line = boundaries(utf8, language, IterKind::Line);
    if (!keepsWords(language)) return line;
    std::vector<size_t> words = boundaries(utf8, language, IterKind::Word), both;
    std::set_intersection(line.begin(), line.end(), words.begin(), words.end(), std::back_inserter(both));
    if (both.empty() || both.back() != utf8.size()) both.push_back(utf8.size());
    return both;
}

std::vector<std::string> breakLines(const std::string& text, const std::string& language, int maxWidth,
                                    bool balance, const TextMeasure& measure) {
    std::vector<std::string> lines;
    std::string_view all(text);
    for (size_t start = 0;;) {
        size_t nl = all.find('\n', start);
        std::string_view par = all.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        std::vector<Piece> pieces = par.empty() ? std::vector<Piece>{} : measurePieces(par, language, maxWidth, measure);
        std::vector<size_t> starts = fill(pieces, maxWidth);
        if (balance && starts.size() > 1) {
            // The narrowest width that needs no more lines: the line count only falls as the width grows.
            int lo = 0, hi = maxWidth;
            for (const Piece& p : pieces) lo = std::max(lo, p.width);
            while (lo < hi) {
                int mid = lo + (hi - lo) / 2;
                if (fill(pieces, mid).size() <= starts.size()) hi = mid;
                else lo = mid + 1;
            }
            std::vector<size_t> even = balanced(pieces, starts.size(), hi, maxWidth);
            starts = even.empty() ? fill(pieces, hi) : even;
        }
        if (pieces.empty()) lines.emplace_back();
        for (size_t k = 0; k < starts.size(); ++k) {
            const Piece& first = pieces[starts[k]];
            const Piece& last = pieces[(k + 1 < starts.size() ? starts[k + 1] : pieces.size()) - 1];
            lines.emplace_back(par.substr(first.begin, last.visibleEnd - first.begin));
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace eng
