// Line breaking for every script the game speaks. Where a line may end is
// decided by ICU's Unicode line-break rules for the language (Thai words
// from ICU's dictionary, Japanese by phrase, Chinese and Korean only
// between words); how wide a piece is, by the caller's real font.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Width in pixels of a piece of text in the font it will be drawn with.
using TextMeasure = std::function<int(std::string_view)>;

// How finely a paragraph may be cut, from the preferred to the last resort.
enum class BreakLevel { Words, Line, Characters };

// Byte offsets into utf8 after which a line may end, ascending, ending with
// utf8.size(). Words: the language's preferred places (no break inside a
// word in Chinese, Japanese or Korean); Line: every Unicode line-break
// opportunity; Characters: between grapheme clusters.
std::vector<size_t> breakOpportunities(std::string_view utf8, const std::string& language, BreakLevel level);

// Lays text out in lines no wider than maxWidth (a piece that cannot be cut
// may stand out). Line breaks in the text are kept; spaces at the end of a
// line are dropped. With balance, each paragraph gets the narrowest width
// that still holds it in as many lines as filling to maxWidth needs, and its
// lines are set as evenly as they go at that width, so no short word is left
// alone on the last one; a line ends after punctuation (or at a Thai, Chinese
// or Japanese space) where that costs little evenness.
std::vector<std::string> breakLines(const std::string& text, const std::string& language, int maxWidth,
                                    bool balance, const TextMeasure& measure);

}  // namespace eng
