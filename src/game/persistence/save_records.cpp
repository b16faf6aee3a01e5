#include "game/persistence/save_records.h"

#include <algorithm>
#include <cmath>

#include "engine/json_read.h"
#include "game/persistence/option_tables.h"

namespace game {

using nlohmann::json;
using nlohmann::ordered_json;

std::vector<bool>& GameData::objectActive(int k) {
    switch (k) {
        case 0: return objectActive0;
        case 1: return objectActive1;
        case 2: return objectActive2;
        default: return objectActive3;
    }
}

const std::vector<bool>& GameData::objectActive(int k) const { return const_cast<GameData*>(this)->objectActive(k); }

std::vector<std::string>& GameData::names(int k) {
    switch (k) {
        case 0: return objectNames0;
        case 1: return objectNames1;
        case 2: return objectNames2;
        case 3: return objectNames3;
        default: return itemImageNames;
    }
}

const std::vector<std::string>& GameData::names(int k) const { return const_cast<GameData*>(this)->names(k); }

ordered_json toJson(const GameData& d) {
    ordered_json j;
    j["haveItem"] = d.haveItem;
    j["haveItemNames"] = d.haveItemNames;
    j["itemImages"] = d.itemImages;
    j["itemImageX"] = d.itemImageX;
    j["itemImageY"] = d.itemImageY;
    j["itemImageNames"] = d.itemImageNames;
    j["objectActive0"] = d.objectActive0;
    j["objectActive1"] = d.objectActive1;
    j["objectActive2"] = d.objectActive2;
    j["objectActive3"] = d.objectActive3;
    j["objectNames0"] = d.objectNames0;
    j["objectNames1"] = d.objectNames1;
    j["objectNames2"] = d.objectNames2;
    j["objectNames3"] = d.objectNames3;
    j["cameraPositionY"] = d.cameraPositionY;
    return j;
}

ordered_json toJson(const OptionData& d) {
    ordered_json j;
    j["languageNumber"] = d.languageNumber;
    j["resolutionPosX"] = d.resolutionPosX;
    j["masterVolume"] = d.masterVolume;
    j["bgmVolume"] = d.bgmVolume;
    j["effectVolume"] = d.effectVolume;
    return j;
}

namespace {

// A slot or option file is one flat object of lists; anything deeper is damage.
constexpr int kRecordNesting = 4;
// Positions on the inventory strip and camera rows are a few thousand units;
// anything past this is damage, not a place.
constexpr double kFarthest = 1e6;

json parseObject(const std::string& text) {
    json j = eng::jsonread::parse(text, kRecordNesting);
    return j.is_object() ? j : json();
}

// A list entry of the wrong type reads as the type's default, so the
// entries after it keep their places.
const json* list(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? &*it : nullptr;
}
void readList(const json& j, const char* key, std::vector<std::string>& out) {
    out.clear();
    if (const json* l = list(j, key))
        for (auto& e : *l) out.push_back(e.is_string() ? e.get<std::string>() : std::string());
}
void readList(const json& j, const char* key, std::vector<bool>& out) {
    out.clear();
    if (const json* l = list(j, key))
        for (auto& e : *l) out.push_back(e.is_boolean() && e.get<bool>());
}
void readList(const json& j, const char* key, std::vector<float>& out) {
    out.clear();
    if (const json* l = list(j, key))
        for (auto& e : *l) {
            float v = 0;
            eng::jsonread::number(e, -kFarthest, kFarthest, v);
            out.push_back(v);
        }
}

constexpr const char* kSlotKeys[] = {"haveItem",      "haveItemNames", "itemImages",    "itemImageX",
                                     "itemImageY",    "objectActive0", "objectActive1", "objectActive2",
                                     "objectActive3", "cameraPositionY"};
// Written beside the flags since saves name their objects; slots from before lack them.
constexpr const char* kNameKeys[] = {"itemImageNames", "objectNames0", "objectNames1", "objectNames2", "objectNames3"};

// A build that knows fewer keys lacks some but holds none we do not know; a
// newer one holds more but lacks none. Both missing and unknown keys at once
// is a damaged name.
bool damagedKeyName(const json& j) {
    bool missing = false, unknown = false;
    for (const char* k : kSlotKeys) missing |= !j.contains(k);
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        auto is = [&](const char* n) { return k == n; };
        unknown |= std::none_of(std::begin(kSlotKeys), std::end(kSlotKeys), is) &&
                   std::none_of(std::begin(kNameKeys), std::end(kNameKeys), is);
    }
    return missing && unknown;
}

void fill(const json& j, GameData& d) {
    readList(j, "haveItem", d.haveItem);
    readList(j, "haveItemNames", d.haveItemNames);
    readList(j, "itemImages", d.itemImages);
    readList(j, "itemImageX", d.itemImageX);
    readList(j, "itemImageY", d.itemImageY);
    readList(j, "objectActive0", d.objectActive0);
    readList(j, "objectActive1", d.objectActive1);
    readList(j, "objectActive2", d.objectActive2);
    readList(j, "objectActive3", d.objectActive3);
    for (const char* key : kNameKeys)
        d.hasNames = d.hasNames || (j.contains(key) && j[key].is_array());
    readList(j, "itemImageNames", d.itemImageNames);
    for (int k = 0; k < 4; ++k) readList(j, ("objectNames" + std::to_string(k)).c_str(), d.names(k));
    d.hasCameraPositionY = eng::jsonread::member(j, "cameraPositionY", -kFarthest, kFarthest, d.cameraPositionY);
}

}  // namespace

bool parseGameData(const std::string& text, GameData& out) {
    json j = parseObject(text);
    if (j.is_null()) return false;
    GameData d;
    fill(j, d);
    out = std::move(d);
    return true;
}

bool slotContinues(const std::string& text, GameData& out) {
    json j = parseObject(text);
    if (j.is_null() || !list(j, "haveItem") || damagedKeyName(j)) return false;
    GameData d;
    fill(j, d);
    float x = 0;
    if (!d.hasCameraPositionY || !cameraRowX(d.cameraPositionY, x)) return false;
    out = std::move(d);
    return true;
}

int pictureSlot(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(y) > kFarthest) return -1;
    return (x == 964.0f ? 5 : 0) - int(std::trunc((y - 1260.0f) / 730.0f));
}

bool parseOptionData(const std::string& text, OptionData& out) {
    json j = parseObject(text);
    if (j.is_null()) return false;
    OptionData d;
    // A number that names no language (a fraction, or far out) reads as
    // "no such language", which keeps the current one.
    if (j.contains("languageNumber")) {
        long long n = -1;
        d.languageNumber = eng::jsonread::wholeNumber(j["languageNumber"], -1, 1000, n) ? int(n) : -1;
    }
    eng::jsonread::member(j, "resolutionPosX", -kFarthest, kFarthest, d.resolutionPosX);
    // Volumes anywhere in a float's range are brought into -20 .. 0 below.
    constexpr double kFloat = 3.0e38;
    eng::jsonread::member(j, "masterVolume", -kFloat, kFloat, d.masterVolume);
    eng::jsonread::member(j, "bgmVolume", -kFloat, kFloat, d.bgmVolume);
    eng::jsonread::member(j, "effectVolume", -kFloat, kFloat, d.effectVolume);
    out = d;
    return true;
}

void clampOptionData(OptionData& d) {
    for (float* v : {&d.masterVolume, &d.bgmVolume, &d.effectVolume})
        *v = std::isfinite(*v) ? std::clamp(*v, -20.0f, 0.0f) : 0.0f;
    if (!std::isfinite(d.resolutionPosX)) d.resolutionPosX = 0;
}

}  // namespace game
