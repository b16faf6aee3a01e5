// nocturne-check [SCENE ...]: loads scene files (default: the game's scene)
// and reports every fault: unreadable files, unknown fields, unresolved
// references, texts missing in a language, message and sound numbers that do
// not exist, tested view names that are no view of the world, switched objects
// in no saved list (but a close-up's look, which Back hides), clip files that
// are missing (scene_rules.h), saved objects that older saves name but the scene lost (save_layout.h), and the
// numbers the game's code fixes that the scene must agree with (code_rules.h). Prints one
// summary line; exits 1 on any fault.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/strings.h"
#include "engine/text.h"
#include "game/navigation/back_table.h"
#include "game/navigation/sequence_views.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/save_layout.h"
#include "game/register.h"
#include "code_rules.h"
#include "scene_rules.h"

namespace {

std::set<int> numbersIn(const nlohmann::json& table, const char* kind) {
    std::set<int> out;
    if (table.contains(kind) && table[kind].is_object())
        for (auto& [k, v] : table[kind].items()) {
            try { out.insert(std::stoi(k)); } catch (...) {}
        }
    return out;
}

void walk(eng::Object& o, std::vector<eng::Object*>& out) {
    out.push_back(&o);
    for (auto& c : o.children()) walk(*c, out);
}

// Every data manager that names a layout table: the table reads and still
// places every saved name on an object of the scene.
std::vector<std::string> layoutFaults(const std::vector<eng::Object*>& all, const std::string& assets,
                                      const std::string& file, size_t* checked) {
    std::vector<std::string> out;
    for (eng::Object* o : all)
        for (auto& c : o->components()) {
            auto* dm = dynamic_cast<game::DataManager*>(c.get());
            if (!dm || dm->saveLayout.empty()) continue;
            std::string where = file + ": object '" + o->path() + "': DataManager.saveLayout: ", text;
            game::SaveLayoutTable table;
            if (!eng::files::readText(eng::files::join(assets, dm->saveLayout), text) ||
                !game::parseSaveLayoutTable(text, table)) {
                out.push_back(where + dm->saveLayout + " does not read as a layout table");
                continue;
            }
            ++*checked;
            for (auto& f : game::saveLayoutFaults(table, dm->savedNames())) out.push_back(where + f);
        }
    return out;
}

// The objects hidden at set-up that a row of the Back table hides: the floor lists of the
// Back arrow name them by list and index.
void collectLooks(const std::vector<eng::Object*>& all, check::TaggedValues& t) {
    for (eng::Object* o : all)
        for (auto& c : o->components()) {
            const eng::ComponentType* type = eng::ComponentRegistry::global().find(c->typeName());
            if (!type) continue;
            for (const auto* rows : {&game::back::longFadeRows(), &game::back::shortFadeRows()})
                for (const game::back::Row& r : *rows)
                    for (const game::back::Effect& e : r.effects) {
                        if (e.kind != game::back::Effect::Hide) continue;
                        for (auto& f : type->fields) {
                            if (f.name != game::back::listName(e.a.list) || !f.objects) continue;
                            std::vector<eng::Object*> list = f.objects(*c);
                            eng::Object* x = e.a.index < int(list.size()) ? list[size_t(e.a.index)] : nullptr;
                            if (x && !x->activeSelf()) t.looks.insert(x);
                        }
                    }
        }
}

}  // namespace

int main(int argc, char** argv) {
    eng::log::setQuiet(true);
    game::registerComponents();
    std::string assets = eng::files::assetsDir();
    std::vector<std::string> scenes;
    for (int i = 1; i < argc; ++i) {
        // A file named from here is taken as it stands; other names are under assets/.
        std::error_code ec;
        std::filesystem::path p(argv[i]);
        scenes.push_back(std::filesystem::is_regular_file(p, ec) ? std::filesystem::absolute(p).string() : p.string());
    }
    const bool whole = scenes.empty();
    if (whole) scenes.push_back("scenes/game.json");
    // The generator's table of named views and their cells, for the code's fixed jumps.
    nlohmann::json views;
    if (std::string text; eng::files::readText(eng::files::join(assets, "scenes/museum/views.json"), text))
        views = nlohmann::json::parse(text, nullptr, false);

    std::vector<std::string> faults;
    eng::StringTables strings;
    std::vector<std::string> langErrors;
    strings.load(eng::files::join(assets, "lang"), &langErrors);
    for (auto& e : langErrors) faults.push_back(e);

    // Every message must exist in every language.
    std::set<int> allMessages;
    for (size_t l = 0; l < strings.languageCount(); ++l)
        for (auto& [n, t] : strings.language(l).messages) allMessages.insert(n);
    for (int n : allMessages)
        for (size_t l = 0; l < strings.languageCount(); ++l)
            if (!strings.language(l).messages.count(n) || strings.language(l).messages.at(n).empty())
                faults.push_back("lang/" + strings.language(l).code + ".json: message " + std::to_string(n) + " is missing");

    // Every text must be drawable with its language's font.
    eng::Fonts::global().load(eng::files::join(assets, "fonts.json"));
    size_t glyphChecked = 0;
    for (size_t l = 0; l < strings.languageCount(); ++l) {
        const eng::LanguageTable& t = strings.language(l);
        auto check = [&](const std::string& what, const std::string& text) {
            std::string missing;
            ++glyphChecked;
            if (!eng::Fonts::global().covers(t.code, eng::expandLineBreaks(text), &missing))
                faults.push_back("lang/" + t.code + ".json: " + what + " has characters the font lacks: " + missing);
        };
        for (auto& [n, text] : t.messages) check("message " + std::to_string(n), text);
        for (auto& [k, text] : t.strings) check("string " + k, text);
    }

    std::string clipText;
    nlohmann::json clips;
    if (eng::files::readText(eng::files::join(assets, "audio/clips.json"), clipText))
        clips = nlohmann::json::parse(clipText, nullptr, false);
    std::set<int> sfx = numbersIn(clips, "sfx"), bgm = numbersIn(clips, "bgm");
    for (auto& kind : {"sfx", "bgm"})
        if (clips.is_object() && clips.contains(kind) && clips[kind].is_object())
            for (auto& [k, v] : clips[kind].items())
                if (!v.is_string() || !eng::files::exists(eng::files::join(assets, "audio/" + v.get<std::string>())))
                    faults.push_back("audio/clips.json: " + std::string(kind) + " " + k + " has no clip file");

    // The view names the game's code knows: the Back table and the sequences.
    std::vector<std::string> knownViews = game::back::viewNames();
    knownViews.insert(knownViews.end(), game::sequenceViews().begin(), game::sequenceViews().end());

    size_t objects = 0, components = 0, refs = 0, viewCount = 0, switched = 0, clipsChecked = 0, layouts = 0, fixed = 0;
    for (auto& file : scenes) {
        eng::Scene scene;
        eng::LoadResult r = eng::loadScene(scene, assets, file, &strings);
        for (auto& i : r.issues) faults.push_back(i.describe());
        std::vector<eng::Object*> all;
        walk(scene.root(), all);
        objects += all.size() - 1;
        check::TaggedValues tagged;
        check::collectObject(scene.root(), file, tagged);
        collectLooks(all, tagged);
        std::set<std::string> world = check::worldViews(tagged, knownViews);
        viewCount = std::max(viewCount, world.size());
        std::set<std::string> types;
        std::vector<const eng::Object*> objectsOf;
        check::collectTypes(scene.root(), types, objectsOf);
        for (const auto& rule : {check::viewFaults(tagged, world), check::switchFaults(tagged, &switched),
                                 check::clipFaults(tagged, assets, &clipsChecked),
                                 layoutFaults(all, assets, file, &layouts),
                                 check::jumpFaults(scene, types, views, whole, file, &fixed),
                                 check::markFaults(objectsOf, strings.languageCount(), whole, file, &fixed)})
            for (auto& fault : rule) faults.push_back(fault);
        for (eng::Object* o : all) {
            for (auto& c : o->components()) {
                ++components;
                const eng::ComponentType* t = eng::ComponentRegistry::global().find(c->typeName());
                if (!t) continue;
                for (auto& f : t->fields) {
                    if (f.type == "object" || f.type == "object[]") ++refs;
                    if (f.tag == eng::FieldTag::None) continue;
                    nlohmann::json v = f.get(*c);
                    std::vector<nlohmann::json> values = v.is_array() ? std::vector<nlohmann::json>(v.begin(), v.end())
                                                                      : std::vector<nlohmann::json>{v};
                    for (auto& x : values) {
                        if (!x.is_number_integer()) continue;
                        int n = x.get<int>();
                        std::string where = file + ": object '" + o->path() + "': " + c->typeName() + "." + f.name;
                        if (f.tag == eng::FieldTag::Message && n != 0 && !allMessages.count(n))
                            faults.push_back(where + ": message " + std::to_string(n) + " does not exist");
                        if (f.tag == eng::FieldTag::Sound && n != 0 && !sfx.count(n))
                            faults.push_back(where + ": sound effect " + std::to_string(n) + " has no clip");
                        if (f.tag == eng::FieldTag::Music && !bgm.count(n))
                            faults.push_back(where + ": music " + std::to_string(n) + " has no clip");
                    }
                }
            }
        }
    }
    for (auto& f : faults) std::printf("%s\n", f.c_str());
    std::printf("scene check: %zu scene files, %zu objects, %zu components, %zu references, %zu languages, %zu messages, "
                "%zu texts checked for glyphs, %zu sound effects, %zu music clips, %zu views, %zu switched objects checked, "
                "%zu clips checked, %zu save layouts checked, %zu fixed numbers of the code checked, %zu faults\n",
                scenes.size(), objects, components, refs, strings.languageCount(), allMessages.size(),
                glyphChecked, sfx.size(), bgm.size(), viewCount, switched, clipsChecked, layouts, fixed, faults.size());
    return faults.empty() ? 0 : 1;
}
