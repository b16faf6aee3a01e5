/*
 * Turns JSON scene values into typed component fields and gathers the faults met on the way. A
 * parseValue overload that rejects its input returns false with the reason in err; softer faults,
 * such as a missing translation, go to LoadContext::issue and the parse still succeeds. Object
 * paths are not resolved here but queued in ctx.pendingRefs with the address of the slot to fill.
 */
#include "engine/fields.h"

#include "engine/json_read.h"
#include "engine/strings.h"

namespace eng {

using nlohmann::json;

// An index outside the list gives a shared empty string; it is static, so the returned reference
// stays valid.
const std::string& LangText::at(int language) const {
    static const std::string empty;
    if (language < 0 || size_t(language) >= perLanguage.size()) return empty;
    return perLanguage[size_t(language)];
}

std::string LoadIssue::describe() const {
    std::string s = file;
    if (!object.empty()) s += ": object '" + object + "'";
    if (!field.empty()) s += ": " + field;
    return s + ": " + message;
}

// Joins the names it has: component "Door" with field "text" reports "Door.text", and with an
// empty field just "Door". Without an issues list the report is dropped.
void LoadContext::issue(const std::string& field, const std::string& message) const {
    if (!issues) return;
    std::string f = component.empty() ? field : component + (field.empty() ? "" : "." + field);
    issues->push_back({file, objectPath, f, message});
}

bool parseValue(const json& j, bool& v, LoadContext&, std::string& err) {
    if (!j.is_boolean()) { err = "expected true or false"; return false; }
    v = j.get<bool>();
    return true;
}

namespace {
// The game's scenes use numbers up to a few ten thousands (positions of the
// floors); a scene value past these is a fault, not a place or a count.
constexpr double kSceneNumber = 1e7;
// Fits a 32-bit int (largest value 2147483647), so the narrowing to int after the range check
// loses nothing.
constexpr long long kSceneWhole = 1000000000;
const char* kOutOfRange = "expected a number between -10000000 and 10000000";
}  // namespace

bool parseValue(const json& j, int& v, LoadContext&, std::string& err) {
    if (!j.is_number_integer()) { err = "expected a whole number"; return false; }
    long long n = 0;
    if (!jsonread::wholeNumber(j, -kSceneWhole, kSceneWhole, n)) { err = "whole number out of range"; return false; }
    v = int(n);
    return true;
}

bool parseValue(const json& j, float& v, LoadContext&, std::string& err) {
    if (!j.is_number()) { err = "expected a number"; return false; }
    if (!jsonread::number(j, -kSceneNumber, kSceneNumber, v)) { err = kOutOfRange; return false; }
    return true;
}

bool parseValue(const json& j, double& v, LoadContext&, std::string& err) {
    if (!j.is_number()) { err = "expected a number"; return false; }
    if (!jsonread::number(j, -kSceneNumber, kSceneNumber, v)) { err = kOutOfRange; return false; }
    return true;
}

bool parseValue(const json& j, std::string& v, LoadContext&, std::string& err) {
    // Null is accepted as an empty string, where the number and bool parsers reject it.
    if (j.is_null()) { v.clear(); return true; }
    if (!j.is_string()) { err = "expected a string"; return false; }
    v = j.get<std::string>();
    return true;
}

namespace {
// Writes only as many entries as the list has, so callers fill `out` with the present values first
// and the optional last one survives. A bad entry can leave `out` half written, which is why
// callers pass a local array and assign the field only on success.
bool parseFloats(const json& j, float* out, size_t minN, size_t maxN, std::string& err) {
    if (!j.is_array() || j.size() < minN || j.size() > maxN) {
        err = "expected a list of " + std::to_string(minN) + (minN == maxN ? "" : " to " + std::to_string(maxN)) +
              " numbers";
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) { err = "expected numbers"; return false; }
        if (!jsonread::number(j[i], -kSceneNumber, kSceneNumber, out[i])) { err = kOutOfRange; return false; }
    }
    return true;
}
}  // namespace

bool parseValue(const json& j, Vec2& v, LoadContext&, std::string& err) {
    float f[2] = {v.x, v.y};
    if (!parseFloats(j, f, 2, 2, err)) return false;
    v = {f[0], f[1]};
    return true;
}

bool parseValue(const json& j, Vec3& v, LoadContext&, std::string& err) {
    float f[3] = {v.x, v.y, v.z};
    // The third number is optional: [3, 4] read into {1, 2, 5} gives {3, 4, 5}, keeping z.
    if (!parseFloats(j, f, 2, 3, err)) return false;
    v = {f[0], f[1], f[2]};
    return true;
}

bool parseValue(const json& j, Color& v, LoadContext&, std::string& err) {
    if (j.is_string()) {  // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            try {
                unsigned long n = std::stoul(s.substr(1), nullptr, 16);
                // Six digits get an opaque alpha appended, so both forms unpack alike: "#ff8000"
                // becomes 0xff8000ff, giving r = 1, g = 128/255, b = 0, a = 1.
                if (s.size() == 7) n = (n << 8) | 0xff;
                v = {float((n >> 24) & 255) / 255.f, float((n >> 16) & 255) / 255.f, float((n >> 8) & 255) / 255.f,
                     float(n & 255) / 255.f};
                return true;
            } catch (...) {
            }
        }
        err = "expected a colour \"#rrggbb\" or [r, g, b, a]";
        return false;
    }
    float f[4] = {v.r, v.g, v.b, v.a};
    // With three numbers the colour keeps the alpha it already had.
    if (!parseFloats(j, f, 3, 4, err)) return false;
    v = {f[0], f[1], f[2], f[3]};
    return true;
}

bool parseValue(const json& j, Object*& v, LoadContext& ctx, std::string& err) {
    v = nullptr;
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) return true;
    if (!j.is_string()) { err = "expected an object path"; return false; }
    // The slot's own address is queued, so the field must not move until the references are
    // resolved. List entries meet this because the vector overload swaps its buffer into place,
    // which keeps element addresses.
    if (ctx.pendingRefs) ctx.pendingRefs->push_back({&v, j.get<std::string>(), {ctx.file, ctx.objectPath, ctx.component, ""}});
    return true;
}

bool parseValue(const json& j, LangText& v, LoadContext& ctx, std::string& err) {
    v = {};
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // A lone "@" is refused since it would leave an empty key; "@door" is stored as "door".
        if (s.size() < 2 || s[0] != '@') { err = "expected \"@key\" or a list with one text per language"; return false; }
        v.key = s.substr(1);
        if (ctx.strings) {
            for (size_t l = 0; l < ctx.strings->languageCount(); ++l) {
                if (!ctx.strings->hasString(l, v.key))
                    ctx.issue("", "string '" + v.key + "' is missing in language " + ctx.strings->language(l).code);
                // Pushed even when the string is missing, so that positions in perLanguage keep
                // matching the language numbers.
                v.perLanguage.push_back(ctx.strings->string(l, v.key));
            }
        }
        return true;
    }
    if (!j.is_array()) { err = "expected \"@key\" or a list with one text per language"; return false; }
    for (auto& e : j) {
        if (!e.is_string()) { err = "expected strings"; return false; }
        v.perLanguage.push_back(e.get<std::string>());
    }
    // A short list is reported but kept; at() answers with an empty text for the languages it
    // lacks.
    if (ctx.strings && v.perLanguage.size() < ctx.strings->languageCount())
        ctx.issue("", "has " + std::to_string(v.perLanguage.size()) + " texts for " +
                          std::to_string(ctx.strings->languageCount()) + " languages");
    return true;
}

}  // namespace eng
