// A scene file: objects, sprites, texts, click areas, includes and
// components with fields of every type the loader knows, built into a
// scene whose components are woken, every object's path taken, then torn
// down. Includes point into an empty folder (nothing else is read).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/strings.h"

namespace {

// Stands for any of the game's components: one field of each kind.
struct FuzzFields : eng::Component {
    bool flag = false;
    int whole = 0;
    float number = 0;
    double wide = 0;
    std::string text;
    eng::Vec2 pair;
    eng::Vec3 triple;
    eng::Color colour;
    eng::Object* target = nullptr;
    eng::LangText perLanguage;
    std::vector<int> wholes;
    std::vector<float> numbers;
    std::vector<std::string> texts;
    std::vector<eng::Vec2> pairs;
    std::vector<eng::Vec3> triples;
    std::vector<eng::Object*> targets;
    std::vector<eng::LangText> perLanguages;
    static void declare(eng::Fields<FuzzFields>& f) {
        f.add("flag", &FuzzFields::flag).add("whole", &FuzzFields::whole).add("number", &FuzzFields::number);
        f.add("wide", &FuzzFields::wide).add("text", &FuzzFields::text).add("pair", &FuzzFields::pair);
        f.add("triple", &FuzzFields::triple).add("colour", &FuzzFields::colour).add("target", &FuzzFields::target);
        f.add("perLanguage", &FuzzFields::perLanguage);
        f.add("wholes", &FuzzFields::wholes).add("numbers", &FuzzFields::numbers).add("texts", &FuzzFields::texts);
        f.add("pairs", &FuzzFields::pairs).add("triples", &FuzzFields::triples).add("targets", &FuzzFields::targets);
        f.add("perLanguages", &FuzzFields::perLanguages);
    }
};

const eng::StringTables& strings() {
    static eng::StringTables t = [] {
        eng::StringTables s;
        eng::LanguageTable en;
        en.code = "en";
        en.strings["clear"] = "The night is over.";
        s.add(en);
        return s;
    }();
    return t;
}

const std::string& emptyFolder() {
    static std::string dir = [] {
        char tmpl[] = "/tmp/nocturne-fuzz-scene-XXXXXX";
        return std::string(mkdtemp(tmpl) ? tmpl : "/nonexistent");
    }();
    return dir;
}

void visit(const eng::Object& o, size_t& n) {
    (void)o.path();
    for (size_t i = 0; i < o.childCount() && ++n < 100000; ++i) visit(*o.child(i), n);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::ComponentRegistry::global().add<FuzzFields>("FuzzFields");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::Scene scene;
    eng::LoadResult r = eng::loadSceneText(scene, emptyFolder(), "fuzz.json",
                                           std::string(reinterpret_cast<const char*>(data), size), &strings());
    for (auto& i : r.issues) (void)i.describe();
    size_t n = 0;
    visit(scene.root(), n);
    return 0;
}
