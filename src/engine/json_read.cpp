#include "engine/json_read.h"

namespace eng::jsonread {

using nlohmann::json;

json parse(const std::string& text, int maxNesting) {
    bool tooDeep = false;
    // The callback sees the number of lists and objects around a new one
    // before it is built; refusing it keeps the deep part from being made.
    json j = json::parse(
        text,
        [&](int depth, json::parse_event_t e, json&) {
            if ((e == json::parse_event_t::object_start || e == json::parse_event_t::array_start) && depth >= maxNesting)
                tooDeep = true;
            return !tooDeep;
        },
        false);
    if (tooDeep) return json(json::value_t::discarded);
    return j;
}

bool wholeNumber(const json& j, long long lo, long long hi, long long& out) {
    if (j.is_number_unsigned()) {
        auto u = j.get<unsigned long long>();
        if (hi < 0 || u > static_cast<unsigned long long>(hi)) return false;
        if (static_cast<long long>(u) < lo) return false;
        out = static_cast<long long>(u);
        return true;
    }
    if (!j.is_number_integer()) return false;
    long long v = j.get<long long>();
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace eng::jsonread
