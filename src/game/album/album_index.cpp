#include "game/album/album_index.h"

#include <ctime>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

namespace game {

bool isPhotoName(const std::string& name) {
    static const std::regex pattern("shot_[0-9]{8}_[0-9]{9}(_[0-9]{1,4})?\\.png");
    return std::regex_match(name, pattern);
}

AlbumData parseAlbumIndex(const std::string& text, std::vector<std::string>* dropped) {
    AlbumData d;
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object() || !j.contains("files") || !j["files"].is_array()) return d;
    std::set<std::string> seen;
    for (auto& e : j["files"]) {
        std::string name = e.is_string() ? e.get<std::string>() : e.dump();
        if (e.is_string() && isPhotoName(name) && seen.insert(name).second) d.files.push_back(name);
        else if (dropped) dropped->push_back(name);
    }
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
    if (ms < 0) ms += 1000;
    std::tm local{};
    localtime_r(&secs, &local);
    char buf[64];
    std::snprintf(buf, sizeof buf, "shot_%04d%02d%02d_%02d%02d%02d%03d.png", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, ms);
    return buf;
}

std::string drawFileName(const std::string& shot) {
    std::string stem = shot.size() > 4 && shot.compare(shot.size() - 4, 4, ".png") == 0 ? shot.substr(0, shot.size() - 4) : shot;
    return stem + "_draw.png";
}

}  // namespace game
