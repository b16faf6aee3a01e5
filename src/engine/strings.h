// The game's text in every language: numbered messages and named strings,
// one file per language under lang/ so a translator works on one file.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

struct LanguageTable {
    std::string code;   // "en", "ko", "pt-BR" ...
    std::string name;   // the language's own name for itself
    std::map<int, std::string> messages;
    std::map<std::string, std::string> strings;
};

// Fills one language's table from its file's text (t.code set by the
// caller); faults go to `fail`. False when the text is no JSON object.
bool parseLanguage(const std::string& text, LanguageTable& t, const std::function<void(const std::string&)>& fail);

class StringTables {
public:
    // Reads lang/languages.json (the order of codes) and lang/<code>.json.
    // Unreadable files are reported in errors and leave that language empty.
    bool load(const std::string& langDir, std::vector<std::string>* errors = nullptr);

    size_t languageCount() const { return languages_.size(); }
    const LanguageTable& language(size_t i) const { return languages_[i]; }
    int indexOf(const std::string& code) const;
    // Message n as a dense array per language (missing numbers are empty).
    std::vector<std::string> messageArray(size_t language) const;
    bool hasString(size_t language, const std::string& key) const;
    const std::string& string(size_t language, const std::string& key) const;
    void add(LanguageTable t) { languages_.push_back(std::move(t)); }

private:
    std::vector<LanguageTable> languages_;
};

}  // namespace eng
