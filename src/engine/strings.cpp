/*
 * Reads the list of language codes, then one JSON file per code, into tables that are looked up by
 * language index. A load empties the tables first and adds one entry per listed code, in list
 * order, so an index is the code's place in the list. parseLanguage fills a single table and hands
 * faults to the caller's callback, which load turns into messages starting with the file's path.
 * The lookups take any index and answer one past the end with an empty result.
 */
#include "engine/strings.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/json_read.h"

namespace eng {

namespace {
// A language file is an object of two flat tables.
constexpr int kLanguageNesting = 4;
constexpr int kLastMessage = 99999;

// "17" is message 17; anything else (signs, spaces, "1e3", past the last) is not a number.
bool messageNumber(const std::string& k, int& n) {
    // The length test comes before std::stoi, so the number always fits an int. Leading zeros
    // pass: "007" and "7" are both message 7 and share one slot.
    if (k.empty() || k.size() > 5 || k.find_first_not_of("0123456789") != std::string::npos) return false;
    n = std::stoi(k);
    return n <= kLastMessage;
}
}  // namespace

bool parseLanguage(const std::string& text, LanguageTable& t, const std::function<void(const std::string&)>& fail) {
    nlohmann::json j = jsonread::parse(text, kLanguageNesting);
    if (!j.is_object()) {
        fail("cannot be read as JSON");
        return false;
    }
    if (auto it = j.find("name"); it != j.end() && it->is_string()) t.name = it->get<std::string>();
    else t.name = t.code;
    // A missing table is no fault, and a bad entry is reported and skipped while the rest load.
    // The result stays true either way.
    if (auto it = j.find("messages"); it != j.end() && it->is_object()) {
        for (auto& [k, v] : it->items()) {
            int n = 0;
            if (!messageNumber(k, n)) fail("message key '" + k + "' is not a number from 0 to " + std::to_string(kLastMessage));
            else if (!v.is_string()) fail("message " + k + " is not a string");
            else t.messages[n] = v.get<std::string>();
        }
    }
    if (auto it = j.find("strings"); it != j.end() && it->is_object()) {
        for (auto& [k, v] : it->items())
            if (v.is_string()) t.strings[k] = v.get<std::string>();
    }
    return true;
}

bool StringTables::load(const std::string& dir, std::vector<std::string>* errors) {
    languages_.clear();
    // Callers may pass no error list; the messages are then dropped and only the return value
    // tells of a fault.
    auto fail = [&](const std::string& m) { if (errors) errors->push_back(m); };
    std::string listText;
    if (!files::readText(files::join(dir, "languages.json"), listText)) {
        fail(dir + "/languages.json: cannot be read");
        return false;
    }
    nlohmann::json list = jsonread::parse(listText, kLanguageNesting);
    if (!list.is_object() || !list.contains("order") || !list["order"].is_array()) {
        fail(dir + "/languages.json: expected {\"order\": [codes]}");
        return false;
    }
    bool ok = true;
    for (auto& code : list["order"]) {
        LanguageTable t;
        t.code = code.is_string() ? code.get<std::string>() : "";
        std::string path = files::join(dir, t.code + ".json"), text;
        auto failHere = [&](const std::string& m) { fail(path + ": " + m); };
        if (!files::readText(path, text)) {
            failHere("cannot be read as JSON");
            ok = false;
        } else if (!parseLanguage(text, t, failHere)) {
            ok = false;
        }
        // Added even when its file failed, so the languages after it keep their index.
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
    // The map is ordered, so its last key is the highest: messages 0 and 3 give four entries, with
    // 1 and 2 empty.
    out.resize(size_t(std::max(0, m.rbegin()->first)) + 1);
    for (auto& [n, text] : m)
        if (n >= 0) out[size_t(n)] = text;
    return out;
}

bool StringTables::hasString(size_t language, const std::string& key) const {
    return language < languages_.size() && languages_[language].strings.count(key) > 0;
}

const std::string& StringTables::string(size_t language, const std::string& key) const {
    // The result is a reference, so a miss needs a string that outlives the call. hasString tells
    // a missing key from an empty text.
    static const std::string empty;
    if (language >= languages_.size()) return empty;
    auto it = languages_[language].strings.find(key);
    return it == languages_[language].strings.end() ? empty : it->second;
}

}  // namespace eng
