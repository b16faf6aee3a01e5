/*
 * Decides which file names belong to the album and turns its list of photos into JSON and back.
 * Both ways of filling AlbumData, from index text and from folder names, let through only names
 * that isPhotoName accepts. It works on strings alone and opens no file.
 */
#include "game/album/album_index.h"

#include <algorithm>
#include <ctime>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/json_read.h"

namespace game {

bool isPhotoName(const std::string& name) {
    // The whole name must match, so a slash or a path can never pass.
    static const std::regex pattern("shot_[0-9]{8}_[0-9]{9}(_[0-9]{1,4})?\\.png");
    return std::regex_match(name, pattern);
}

bool isAlbumFileName(const std::string& name) {
    static const std::string draw = "_draw.png";
    if (name == "album.json" || isPhotoName(name)) return true;
    // Puts the photo's name together again: "shot_20250101_235959123_draw.png" is tested as
    // "shot_20250101_235959123.png".
    return name.size() > draw.size() && name.compare(name.size() - draw.size(), draw.size(), draw) == 0 &&
           isPhotoName(name.substr(0, name.size() - draw.size()) + ".png");
}

namespace {
// An index is one object holding one list of names.
constexpr int kIndexNesting = 4;
}  // namespace

bool parseAlbumIndex(const std::string& text, AlbumData& out, std::vector<std::string>* dropped) {
    out = {};
    nlohmann::json j = eng::jsonread::parse(text, kIndexNesting);
    // The order matters: indexing by key is valid only on an object, and would add a missing key.
    if (!j.is_object() || !j.contains("files") || !j["files"].is_array()) return false;
    std::set<std::string> seen;
    for (auto& e : j["files"]) {
        std::string name = e.is_string() ? e.get<std::string>() : e.dump();
        // A name enters `seen` only after passing the pattern; its second copy fails the insert
        // and is dropped.
        if (e.is_string() && isPhotoName(name) && seen.insert(name).second) out.files.push_back(name);
        else if (dropped) dropped->push_back(name);
    }
    return true;
}

AlbumData albumFromNames(std::vector<std::string> names) {
    AlbumData d;
    for (auto& n : names)
        if (isPhotoName(n)) d.files.push_back(n);
    // "shot_" + 18 digits of time, then "_N" for the Nth photo of the same millisecond.
    auto key = [](const std::string& n) {
        const std::string time = n.substr(5, 18);
        const size_t dot = n.size() - 4;
        // In "shot_20250101_235959123_2.png" the dot is at 25, so the digits from 24 give 2;
        // without a suffix it is at 23 and the photo counts as the first. Comparing numbers puts
        // "_10" after "_9".
        const int nth = dot > 23 ? std::stoi(n.substr(24, dot - 24)) : 1;
        return std::make_pair(time, nth);
    };
    std::sort(d.files.begin(), d.files.end(), [&](const std::string& a, const std::string& b) { return key(a) < key(b); });
    d.files.erase(std::unique(d.files.begin(), d.files.end()), d.files.end());
    return d;
}

std::string albumIndexText(const AlbumData& d) {
    nlohmann::ordered_json j;
    j["files"] = d.files;
    return j.dump(4);
}

std::string photoFileName(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    std::time_t secs = system_clock::to_time_t(t);
    int ms = int(duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000);
    // The remainder keeps the sign, so before 1970 it can be -1, which becomes 999.
    if (ms < 0) ms += 1000;
    std::tm local{};
    localtime_r(&secs, &local);
    char buf[64];
    std::snprintf(buf, sizeof buf, "shot_%04d%02d%02d_%02d%02d%02d%03d.png", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, ms);
    return buf;
}

std::string drawFileName(const std::string& shot) {
    // A name without ".png" is taken whole as the stem.
    std::string stem = shot.size() > 4 && shot.compare(shot.size() - 4, 4, ".png") == 0 ? shot.substr(0, shot.size() - 4) : shot;
    return stem + "_draw.png";
}

}  // namespace game
