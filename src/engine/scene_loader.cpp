/*
 * Builds objects and components in a Scene from JSON, going on past mistakes: a bad entry is noted
 * in the result and the rest still loads. The two entry functions share one sequence, which must
 * keep its order: begin the load, read the text and its includes recursively, turn the collected
 * path references into pointers, then end the load, which wakes the components. References wait
 * until the reading is over because they may name objects that come later or sit in another file.
 */
#include "engine/scene_loader.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/files.h"
#include "engine/json_read.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/strings.h"

namespace eng {

using nlohmann::json;

namespace {

// The game's own scenes nest 16 levels (objects in children lists); a file
// four times as deep is damage, refused before it is built.
constexpr int kSceneNesting = 64;
// The first file counts too: with 16 files open, one inside another, the next include is refused.
constexpr size_t kIncludeDepth = 16;

// State of one load. The entry functions fill it by position with braces, so a change in the order
// of the fields has to be made there too.
struct Loader {
    Scene& scene;
    std::string root;
    const StringTables* strings;
    LoadResult result;
    std::vector<LoadContext::PendingRef> refs;
    // Paths stay here for the whole load, so a file reached from two places is read once; stack
    // below holds just the files open at the moment.
    std::set<std::string> visiting;
    std::vector<std::string> stack;  // files being read, for include cycles

    LoadContext context(const std::string& file, const std::string& object) {
        LoadContext c;
        c.file = file;
        c.objectPath = object;
        c.strings = strings;
        c.issues = &result.issues;
        c.pendingRefs = &refs;
        return c;
    }

    void issue(const std::string& file, const std::string& object, const std::string& field, const std::string& m) {
        result.issues.push_back({file, object, field, m});
    }

    // The order of the checks matters: a file still open is also in visiting, so the cycle test
    // comes first. When a.json includes b.json and that includes a.json, the message is "includes
    // itself"; when two files include b.json one after the other, the second gets "loaded once".
    void loadFile(const std::string& file) {
        std::string path = std::filesystem::path(std::filesystem::path(file).is_absolute() ? file : files::join(root, file))
                               .lexically_normal()
                               .string();  // "rooms/../main.json" is main.json
        if (std::find(stack.begin(), stack.end(), path) != stack.end()) { issue(file, "", "include", "includes itself"); return; }
        if (stack.size() >= kIncludeDepth) { issue(file, "", "include", "includes nest too deep"); return; }
        if (visiting.count(path)) { issue(file, "", "include", "is included more than once; loaded once"); return; }
        visiting.insert(path);
        stack.push_back(path);
        std::string text;
        // An unreadable file is still listed in the result's files. It must leave the stack before
        // the return, or a later include of it would look like a cycle.
        if (!files::readText(path, text)) {
            stack.pop_back();
            result.files.push_back(file);
            issue(file, "", "", "cannot be read");
            return;
        }
        loadText(file, text);
        stack.pop_back();
    }

    void loadText(const std::string& file, const std::string& text) {
        result.files.push_back(file);
        json j = jsonread::parse(text, kSceneNesting);
        if (j.is_discarded() || !j.is_object()) {
            issue(file, "", "", "is not a JSON object (or nests deeper than " + std::to_string(kSceneNesting) + " levels)");
            return;
        }
        for (auto& [k, v] : j.items())
            if (k != "objects" && k != "include" && k != "comment") issue(file, "", k, "unknown key");
        // Include names are relative to the folder of the file that holds them: from
        // rooms/hall.json, "door.json" means rooms/door.json.
        std::string dir = std::filesystem::path(file).parent_path().string();
        // Includes are read before this file's own objects, whatever the order of the keys, so a
        // "parent" here can name an object from an included file.
        if (j.contains("include")) {
            if (!j["include"].is_array()) issue(file, "", "include", "expected a list of files");
            else for (auto& inc : j["include"]) {
                if (inc.is_string()) loadFile(files::join(dir, inc.get<std::string>()));
                else issue(file, "", "include", "expected file names");
            }
        }
        if (j.contains("objects")) {
            if (!j["objects"].is_array()) issue(file, "", "objects", "expected a list");
            else for (auto& o : j["objects"]) loadObject(file, o, nullptr, true);
        }
    }

    // An object without a name or with a missing parent is reported and left out along with its
    // children. Other mistakes cost just the entry concerned.
    void loadObject(const std::string& file, const json& j, Object* parent, bool topLevel) {
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
            issue(file, parent ? parent->path() : "", "name", "object without a name");
            return;
        }
        std::string name = j["name"].get<std::string>();
        if (topLevel && j.contains("parent")) {
            std::string pp = j["parent"].is_string() ? j["parent"].get<std::string>() : "";
            parent = scene.find(pp);
            if (!parent) { issue(file, name, "parent", "no object '" + pp + "'"); return; }
        }
        // The root is left out of the path: the child "Slot" of a top-level "UI" is "UI/Slot". A
        // namesake found next is reported but does not stop the object from being made.
        std::string where = parent && parent->parent() ? parent->path() + "/" + name : name;
        Object* existing = parent ? parent->findChild(name) : scene.find(name);
        if (existing) issue(file, where, "name", "a sibling has the same name, so paths to it are ambiguous");
        Object& o = scene.create(name, parent);
        LoadContext ctx = context(file, where);
        // nlohmann's default object type keeps its keys sorted, so they come alphabetically and
        // not as written. If both "euler" and "rot" are given, "rot" is applied last and replaces
        // all three angles. A value that fails to parse leaves the property as it was.
        for (auto& [k, v] : j.items()) {
            std::string err;
            if (k == "name" || k == "children" || k == "components" || k == "comment" || (k == "parent" && topLevel)) continue;
            if (k == "active") {
                bool a = true;
                if (parseValue(v, a, ctx, err)) o.setActive(a);
            } else if (k == "pos") {
                Vec3 p;
                if (parseValue(v, p, ctx, err)) o.setLocalPosition(p);
            } else if (k == "rot") {
                float r = 0;
                if (parseValue(v, r, ctx, err)) o.setLocalEuler({0, 0, r});
            } else if (k == "euler") {
                Vec3 e;
                if (parseValue(v, e, ctx, err)) o.setLocalEuler(e);
            } else if (k == "scale") {
                Vec3 s{1, 1, 1};
                if (parseValue(v, s, ctx, err)) o.setLocalScale(s);
            } else if (k == "sprite") {
                loadSprite(ctx, v, o.addSprite());
                continue;
            } else if (k == "text") {
                loadText(ctx, v, o.addText());
                continue;
            } else if (k == "click") {
                loadClick(ctx, v, o.addClickArea());
                continue;
            } else if (k == "clip") {
                Vec2 s;
                if (parseValue(v, s, ctx, err)) o.setClipSize(s);
            } else if (k == "interface") {
                bool on = false;
                if (parseValue(v, on, ctx, err)) o.setInterface(on);
            } else {
                err = "unknown key";
            }
            if (!err.empty()) issue(file, where, k, err);
        }
        // Handled outside the loop so that components and children meet an object whose own keys
        // are already applied.
        if (j.contains("components")) {
            if (!j["components"].is_array()) issue(file, where, "components", "expected a list");
            else for (auto& c : j["components"]) loadComponent(ctx, c, o);
        }
        if (j.contains("children")) {
            if (!j["children"].is_array()) issue(file, where, "children", "expected a list");
            else for (auto& c : j["children"]) loadObject(file, c, &o, false);
        }
    }

    // f returns false for a key it does not know, and fills err for a value it cannot use; either
    // way the issue is named like "sprite.size".
    template <class F>
    void eachKey(LoadContext& ctx, const json& j, const char* what, F&& f) {
        if (!j.is_object()) { ctx.issue(what, "expected an object"); return; }
        for (auto& [k, v] : j.items()) {
            std::string err;
            if (k == "comment") continue;
            if (!f(k, v, err) && err.empty()) err = "unknown key";
            if (!err.empty()) ctx.issue(std::string(what) + "." + k, err);
        }
    }

    // The sprite is already on the object by now, so a bad value leaves that one property unset
    // and the sprite stays.
    void loadSprite(LoadContext& ctx, const json& j, Sprite& s) {
        eachKey(ctx, j, "sprite", [&](const std::string& k, const json& v, std::string& err) {
            if (k == "image") { std::string img; if (parseValue(v, img, ctx, err)) s.setImage(img); return true; }
            if (k == "size") { Vec2 z; if (parseValue(v, z, ctx, err)) s.setSize(z); return true; }
            if (k == "color") { Color c; if (parseValue(v, c, ctx, err)) s.setColor(c); return true; }
            if (k == "order") { int n = 0; if (parseValue(v, n, ctx, err)) s.setOrder(n); return true; }
            if (k == "flipX") { bool b = false; if (parseValue(v, b, ctx, err)) s.setFlipX(b); return true; }
            if (k == "visible") { bool b = true; if (parseValue(v, b, ctx, err)) s.setVisible(b); return true; }
            return false;
        });
    }

    void loadText(LoadContext& ctx, const json& j, TextLabel& t) {
        eachKey(ctx, j, "text", [&](const std::string& k, const json& v, std::string& err) {
            if (k == "value") { std::string s; if (parseValue(v, s, ctx, err)) t.setText(s); return true; }
            if (k == "size") { float f = 0; if (parseValue(v, f, ctx, err)) t.setFontSize(f); return true; }
            if (k == "color") { Color c; if (parseValue(v, c, ctx, err)) t.setColor(c); return true; }
            if (k == "box") { Vec2 b; if (parseValue(v, b, ctx, err)) t.setBox(b); return true; }
            if (k == "order") { int n = 0; if (parseValue(v, n, ctx, err)) t.setOrder(n); return true; }
            if (k == "font") { std::string s; if (parseValue(v, s, ctx, err)) t.setFontLanguage(s); return true; }
            if (k == "shadow") { bool b = true; if (parseValue(v, b, ctx, err)) t.setShadow(b); return true; }
            if (k == "backing") { Color c; if (parseValue(v, c, ctx, err)) t.setBacking(c); return true; }
            if (k == "align") {
                std::string a;
                if (!parseValue(v, a, ctx, err)) return true;
                if (a == "left") t.setAlign(TextAlign::Left);
                else if (a == "center") t.setAlign(TextAlign::Center);
                else if (a == "right") t.setAlign(TextAlign::Right);
                else err = "expected left, center or right";
                return true;
            }
            return false;
        });
    }

    void loadClick(LoadContext& ctx, const json& j, ClickArea& c) {
        eachKey(ctx, j, "click", [&](const std::string& k, const json& v, std::string& err) {
            if (k == "size") { parseValue(v, c.size, ctx, err); return true; }
            if (k == "offset") { parseValue(v, c.offset, ctx, err); return true; }
            if (k == "enabled") { parseValue(v, c.enabled, ctx, err); return true; }
            return false;
        });
    }

    // Fields are set before the component is attached, so it joins the object already filled in. A
    // bad or unknown field is reported and the component is attached all the same; an unknown type
    // is left out whole.
    void loadComponent(LoadContext& octx, const json& j, Object& o) {
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
            octx.issue("components", "component without a type");
            return;
        }
        std::string type = j["type"].get<std::string>();
        const ComponentType* t = ComponentRegistry::global().find(type);
        if (!t) { octx.issue("components", "unknown component type '" + type + "'"); return; }
        std::unique_ptr<Component> c = t->make();
        bool enabled = true;
        for (auto& [k, v] : j.items()) {
            if (k == "type" || k == "comment") continue;
            // A copy for each field, so that an issue can name type and field without changing the
            // object's own context.
            LoadContext ctx = octx;
            ctx.component = type + "." + k;
            std::string err;
            if (k == "enabled") {
                if (!parseValue(v, enabled, ctx, err)) ctx.issue("", err);
                continue;
            }
            const FieldInfo* f = t->field(k);
            if (!f) { ctx.issue("", "unknown field"); continue; }
            if (!f->set(*c, v, ctx, err)) ctx.issue("", err + " (a " + f->type + ")");
        }
        // Handing over the unique_ptr does not move the component in memory, so addresses taken in
        // it while its fields were set stay good for resolveRefs().
        Component& added = o.attach(std::move(c), type);
        if (!enabled) added.setEnabled(false);
    }

    // Needs the whole tree, and must run before endLoad() so that awake handlers find their
    // pointers filled. A path without an object gives an issue and a null pointer.
    void resolveRefs() {
        for (auto& r : refs) {
            Object* target = scene.find(r.path);
            if (!target) result.issues.push_back({r.where.file, r.where.object, r.where.field, "no object '" + r.path + "'"});
            *r.slot = target;
        }
    }
};

}  // namespace

// The text itself comes from the caller, not from disk; assetsRoot serves the files it includes.
LoadResult loadSceneText(Scene& scene, const std::string& assetsRoot, const std::string& name, const std::string& text,
                         const StringTables* strings) {
    Loader l{scene, assetsRoot, strings, {}, {}, {}, {}};
    scene.beginLoad();
    l.loadText(name, text);
    l.resolveRefs();
    scene.endLoad();
    // result is a member, which a plain return would copy, hence the move.
    return std::move(l.result);
}

// beforeWake runs when the new objects, fields and references are in place but their components
// have not been woken, so what it changes is there for awake. An unreadable file still gets to
// endLoad(), or the scene would remain in its loading state.
LoadResult loadScene(Scene& scene, const std::string& assetsRoot, const std::string& file, const StringTables* strings,
                     const std::function<void(Scene&)>& beforeWake) {
    Loader l{scene, assetsRoot, strings, {}, {}, {}, {}};
    scene.beginLoad();
    l.loadFile(file);
    l.resolveRefs();
    if (beforeWake) beforeWake(scene);
    scene.endLoad();
    return std::move(l.result);
}

}  // namespace eng

