#include "game/persistence/save_records.h"

#include <algorithm>
#include <cmath>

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

json parseObject(const std::string& text) {
    json j = json::parse(text, nullptr, false);
    return j.is_object() ? j : json();
}

// A list entry of the wrong type reads as the type's default, so the
// entries after it keep their places.
void readList(const json& j, const char* key, std::vector<std::string>& out) {
    out.clear();
    if (!j.contains(key) || !j[key].is_array()) return;
    for (auto& e : j[key]) out.push_back(e.is_string() ? e.get<std::string>() : std::string());
}
void readList(const json& j, const char* key, std::vector<bool>& out) {
    out.clear();
    if (!j.contains(key) || !j[key].is_array()) return;
    for (auto& e : j[key]) out.push_back(e.is_boolean() && e.get<bool>());
}
void readList(const json& j, const char* key, std::vector<float>& out) {
    out.clear();
    if (!j.contains(key) || !j[key].is_array()) return;
    for (auto& e : j[key]) out.push_back(e.is_number() ? e.get<float>() : 0.0f);
}
bool readNumber(const json& j, const char* key, float& out) {
    if (!j.contains(key) || !j[key].is_number()) return false;
    out = j[key].get<float>();
    return true;
}

}  // namespace

bool parseGameData(const std::string& text, GameData& out) {
    json j = parseObject(text);
    if (j.is_null()) return false;
    GameData d;
    readList(j, "haveItem", d.haveItem);
    readList(j, "haveItemNames", d.haveItemNames);
    readList(j, "itemImages", d.itemImages);
    readList(j, "itemImageX", d.itemImageX);
    readList(j, "itemImageY", d.itemImageY);
    readList(j, "objectActive0", d.objectActive0);
    readList(j, "objectActive1", d.objectActive1);
    readList(j, "objectActive2", d.objectActive2);
    readList(j, "objectActive3", d.objectActive3);
    for (const char* key : {"itemImageNames", "objectNames0", "objectNames1", "objectNames2", "objectNames3"})
        d.hasNames = d.hasNames || (j.contains(key) && j[key].is_array());
    readList(j, "itemImageNames", d.itemImageNames);
    for (int k = 0; k < 4; ++k) readList(j, ("objectNames" + std::to_string(k)).c_str(), d.names(k));
    d.hasCameraPositionY = readNumber(j, "cameraPositionY", d.cameraPositionY);
    out = std::move(d);
    return true;
}

bool parseOptionData(const std::string& text, OptionData& out) {
    json j = parseObject(text);
    if (j.is_null()) return false;
    OptionData d;
    if (j.contains("languageNumber") && j["languageNumber"].is_number_integer())
        d.languageNumber = int(std::clamp<int64_t>(j["languageNumber"].get<int64_t>(), -1, 1000));
    readNumber(j, "resolutionPosX", d.resolutionPosX);
    readNumber(j, "masterVolume", d.masterVolume);
    readNumber(j, "bgmVolume", d.bgmVolume);
    readNumber(j, "effectVolume", d.effectVolume);
    out = d;
    return true;
}

void clampOptionData(OptionData& d) {
    for (float* v : {&d.masterVolume, &d.bgmVolume, &d.effectVolume})
        *v = std::isfinite(*v) ? std::clamp(*v, -20.0f, 0.0f) : 0.0f;
    if (!std::isfinite(d.resolutionPosX)) d.resolutionPosX = 0;
}

}  // namespace game
