// The scene check's rules that follow the field tags of engine/fields.h:
// tested view names are views of the world, switched objects are saved,
// clip files exist. Collect a loaded scene's tagged values once, then run
// each rule on them; every rule returns its faults, one line each.
#pragma once
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/object.h"
#include "engine/registry.h"

namespace check {

struct TaggedValues {
    struct Name {
        std::string value, where;
    };
    struct Switch {
        const eng::Object* object;
        std::string where;
    };
    std::set<std::string> viewsSet;   // ViewSet values
    std::vector<Name> viewsTested;    // View values
    std::vector<Name> clips;          // Clip values
    std::vector<Switch> switched;     // Switched objects (a true bool: the component's own object)
    std::set<const eng::Object*> saved;  // objects of the Saved lists
    // Objects hidden at set-up that Back hides again on leaving their close-up: the close-up's
    // look, which a save need not keep (a continued game starts outside every close-up).
    std::set<const eng::Object*> looks;
    bool hasSavedLists = false;          // some component of the scene has a Saved field
};

inline std::vector<std::string> stringsOf(const nlohmann::json& v) {
    std::vector<std::string> out;
    if (v.is_string()) out.push_back(v.get<std::string>());
    if (v.is_array())
        for (auto& x : v)
            if (x.is_string()) out.push_back(x.get<std::string>());
    return out;
}

inline void collectObject(const eng::Object& o, const std::string& file, TaggedValues& t) {
    for (auto& c : o.components()) {
        const eng::ComponentType* type = eng::ComponentRegistry::global().find(c->typeName());
        if (!type) continue;
        for (auto& f : type->fields) {
            std::string where = file + ": object '" + o.path() + "': " + c->typeName() + "." + f.name;
            switch (f.tag) {
                case eng::FieldTag::View:
                    for (auto& s : stringsOf(f.get(*c))) t.viewsTested.push_back({s, where});
                    break;
                case eng::FieldTag::ViewSet:
                    for (auto& s : stringsOf(f.get(*c))) t.viewsSet.insert(s);
                    break;
                case eng::FieldTag::Clip:
                    for (auto& s : stringsOf(f.get(*c))) t.clips.push_back({s, where});
                    break;
                case eng::FieldTag::Switched:
                    if (f.type == "bool") {
                        if (f.get(*c) == true) t.switched.push_back({&o, where + " (its own object)"});
                    } else if (f.objects) {
                        for (eng::Object* x : f.objects(*c))
                            if (x) t.switched.push_back({x, where});
                    }
                    break;
                case eng::FieldTag::Saved:
                    t.hasSavedLists = true;
                    if (f.objects)
                        for (eng::Object* x : f.objects(*c))
                            if (x) t.saved.insert(x);
                    break;
                default: break;
            }
        }
    }
    for (auto& child : o.children()) collectObject(*child, file, t);
}

// The views of the world: every name a component sets, plus `known` (the
// names the game's code knows: the Back table, the sequences).
inline std::set<std::string> worldViews(const TaggedValues& t, const std::vector<std::string>& known) {
    std::set<std::string> out = t.viewsSet;
    out.insert(known.begin(), known.end());
    out.erase("");
    return out;
}

// Every tested name is a view of the world; "" (a main view) always is.
inline std::vector<std::string> viewFaults(const TaggedValues& t, const std::set<std::string>& world) {
    std::vector<std::string> out;
    for (auto& n : t.viewsTested)
        if (!n.value.empty() && !world.count(n.value))
            out.push_back(n.where + ": view '" + n.value + "' is not a view of the world (nothing sets it)");
    return out;
}

// Every switched object is in a saved list, or is a close-up's look. A scene without saved
// lists (a fixture of one part of the game) saves nothing, so there is nothing to check.
inline std::vector<std::string> switchFaults(const TaggedValues& t, size_t* checked = nullptr) {
    std::vector<std::string> out;
    if (!t.hasSavedLists) return out;
    if (checked) *checked += t.switched.size();
    for (auto& s : t.switched)
        if (!t.saved.count(s.object) && !t.looks.count(s.object))
            out.push_back(s.where + ": object '" + s.object->path() + "' is switched but in no saved list");
    return out;
}

// Every clip names a file under the assets folder; "" is no clip.
inline std::vector<std::string> clipFaults(const TaggedValues& t, const std::string& assets, size_t* checked = nullptr) {
    std::vector<std::string> out;
    for (auto& n : t.clips) {
        if (n.value.empty()) continue;
        if (checked) ++*checked;
        if (!eng::files::exists(eng::files::join(assets, n.value)))
            out.push_back(n.where + ": clip '" + n.value + "' is not under assets/");
    }
    return out;
}

}  // namespace check
