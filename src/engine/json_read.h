// Reading JSON that comes from a file: a parse that refuses input nested
// deeper than the file's format can hold (before any of it is built, so
// neither the parse nor the copies and destruction of the document go
// deep), and numbers taken only when they are finite and in range.
#pragma once
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace eng::jsonread {

// The document, or a discarded value when the text is not JSON or holds
// lists or objects nested more than `maxNesting` deep ({"a": [1]} is 2).
nlohmann::json parse(const std::string& text, int maxNesting);

// True and `out` set when `j` is a number that is finite and within
// [lo, hi]; otherwise false and `out` untouched. The one way the game turns
// a number read from a file into one of its own.
template <class T>
bool number(const nlohmann::json& j, double lo, double hi, T& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) return false;
    out = static_cast<T>(v);
    return true;
}

// The same for a member of an object (false when it is missing).
template <class T>
bool member(const nlohmann::json& j, const char* key, double lo, double hi, T& out) {
    if (!j.is_object()) return false;
    auto it = j.find(key);
    return it != j.end() && number(*it, lo, hi, out);
}

// A whole number (no fraction) within [lo, hi].
bool wholeNumber(const nlohmann::json& j, long long lo, long long hi, long long& out);

}  // namespace eng::jsonread
