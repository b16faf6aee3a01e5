#include "engine/strings.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"

namespace eng {

bool StringTables::load(const std::string& dir, std::vector<std::string>* errors) {
    languages_.clear();
    auto fail = [&](const std::string& m) { if (errors) errors->push_back(m); };
    std::string listText;
    if (!files::readText(files::join(dir, "languages.json"), listText)) {
        fail(dir + "/languages.json: cannot be read");
        return false;
    }
    nlohmann::json list = nlohmann::json::parse(listText, nullptr, false);
    if (!list.is_object() || !list["order"].is_array()) {
        fail(dir + "/languages.json: expected {\"order\": [codes]}");
        return false;
    }
    bool ok = true;
    for (auto& code : list["order"]) {
        LanguageTable t;
        t.code = code.is_string() ? code.get<std::string>() : "";
        std::string path = files::join(dir, t.code + ".json"), text;
        nlohmann::json j;
        if (files::readText(path, text)) j = nlohmann::json::parse(text, nullptr, false);
        if (!j.is_object()) {
            fail(path + ": cannot be read as JSON");
            ok = false;
        } else {
            t.name = j.value("name", t.code);
            if (j.contains("messages") && j["messages"].is_object()) {
                for (auto& [k, v] : j["messages"].items()) {
                    try {
                        if (v.is_string()) t.messages[std::stoi(k)] = v.get<std::string>();
                        else fail(path + ": message " + k + " is not a string");
                    } catch (...) {
                        fail(path + ": message key '" + k + "' is not a number");
                    }
                }
            }
            if (j.contains("strings") && j["strings"].is_object()) {
                for (auto& [k, v] : j["strings"].items())
                    if (v.is_string()) t.strings[k] = v.get<std::string>();
            }
        }
        languages_.push_back(std::move(t));
    }
    return ok;
}

int StringTables::indexOf(const std::string& code) const {
    for (size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i].code == code) return int(i);
    return -1;
}

std::vector<std::string> StringTables::messageArray(size_t language) const {
    std::vector<std::string> out;
    if (language >= languages_.size()) return out;
    const auto& m = languages_[language].messages;
    if (m.empty()) return out;
    out.resize(size_t(std::max(0, m.rbegin()->first)) + 1);
    for (auto& [n, text] : m)
        if (n >= 0) out[size_t(n)] = text;
    return out;
}

bool StringTables::hasString(size_t language, const std::string& key) const {
    return language < languages_.size() && languages_[language].strings.count(key) > 0;
}

const std::string& StringTables::string(size_t language, const std::string& key) const {
    static const std::string empty;
    if (language >= languages_.size()) return empty;
    auto it = languages_[language].strings.find(key);
    return it == languages_[language].strings.end() ? empty : it->second;
}

}  // namespace eng
