// The scene loader: faults are reported with file, object and field while
// the rest loads; defaults, references, per-language text and includes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "engine/scene_loader.h"
#include "engine/strings.h"
#include "game/register.h"

namespace {

using eng::Object;

// Loads small JSON scenes, include files and language tables and checks both results of a load:
// the objects built and the issues reported. TestFields declares fields of several types, most
// with defaults that are not zero or empty, so a default that was kept can be told from a value
// that was cleared; TestOther counts lifecycle calls. JSON names components by their registered
// name, so registerFixtures has to run before a load: the load helper does this for scenes given
// as text, the file fixture's SetUp for scenes on disk.
struct TestFields : eng::Component {
    int count = 7;
    float speed = 1.5f;
    std::string label = "plain";
    Object* target = nullptr;
    eng::LangText title;
    eng::Vec2 size{3, 4};
    std::vector<int> steps{1, 2};
    static void declare(eng::Fields<TestFields>& f) {
        f.add("count", &TestFields::count)
            .add("speed", &TestFields::speed)
            .add("label", &TestFields::label)
            .add("target", &TestFields::target)
            .add("title", &TestFields::title, eng::FieldTag::Message)
            .add("size", &TestFields::size)
            .add("steps", &TestFields::steps);
    }
};

// Declares no fields of its own, yet a scene may still give it "enabled", as the defaults test
// does. The three counters tell being woken apart from being shown or hidden.
struct TestOther : eng::Component {
    int awakes = 0, enables = 0, disables = 0;
    void awake() override { ++awakes; }
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
};

// The registry is shared by the whole process. Registering ahead of each load lets any test run
// alone or in any order.
void registerFixtures() {
    auto& r = eng::ComponentRegistry::global();
    r.add<TestFields>("TestFields");
    r.add<TestOther>("TestOther");
}

// The scene comes from the string; fixture.json is just the name that the issues carry as their
// file.
eng::LoadResult load(eng::Scene& s, const std::string& json, const eng::StringTables* strings = nullptr) {
    registerFixtures();
    return eng::loadSceneText(s, "", "fixture.json", json, strings);
}

// Objects under "Room", followed by a sibling that must load whatever came before it.
std::string room(const std::string& children) {
    // The children are pasted in as raw JSON with a comma after them, so the string must hold at
    // least one object. It may hold several, as the duplicate name case does.
    return R"({"objects": [{"name": "Room", "children": [)" + children +
           R"(, {"name": "After", "components": [{"type": "TestFields", "count": 3}]}]}]})";
}

TEST(SceneLoader, EachFaultIsNamedWithFileObjectAndFieldAndTheRestLoads) {
    struct Case {
        const char* what;
        std::string lamp;      // JSON of the faulty object
        std::string field;     // where the fault is reported
        std::string message;   // part of the message
        int count;             // Lamp's TestFields.count after loading (-1: no such component)
    };
    const Case cases[] = {
        {"unknown field", R"({"name": "Lamp", "components": [{"type": "TestFields", "cont": 2, "count": 5}]})",
         "TestFields.cont", "unknown field", 5},
        {"wrong type", R"({"name": "Lamp", "components": [{"type": "TestFields", "count": "five", "speed": 2}]})",
         "TestFields.count", "whole number", 7},
        {"wrong type in a list", R"({"name": "Lamp", "components": [{"type": "TestFields", "steps": [1, "x"], "count": 5}]})",
         "TestFields.steps", "entry 1", 5},
        {"unknown component type",
         R"({"name": "Lamp", "components": [{"type": "TestNoSuchThing"}, {"type": "TestFields", "count": 5}]})",
         "components", "TestNoSuchThing", 5},
        {"unresolved reference",
         R"({"name": "Lamp", "components": [{"type": "TestFields", "target": "Room/Nowhere", "count": 5}]})",
         "TestFields.target", "Room/Nowhere", 5},
        {"wrong type in the sprite", R"({"name": "Lamp", "sprite": {"order": "high", "size": [10, 20]}})",
         "sprite.order", "whole number", -1},
        {"unknown object key", R"({"name": "Lamp", "positon": [1, 2]})", "positon", "unknown key", -1},
        {"duplicate sibling names", R"({"name": "Lamp"}, {"name": "Lamp", "components": [{"type": "TestFields", "count": 5}]})",
         "name", "same name", 5},
    };
    for (auto& c : cases) {
        eng::Scene s;
        eng::LoadResult r = load(s, room(c.lamp));
        // Exactly one issue: a fault must not set off further complaints about the same object or
        // its neighbours. The message guards against an empty list before it reads the first
        // entry.
        ASSERT_EQ(r.issues.size(), 1u) << c.what << ": " << (r.issues.empty() ? "" : r.issues[0].describe());
        const eng::LoadIssue& i = r.issues[0];
        EXPECT_EQ(i.file, "fixture.json") << c.what;
        // The path is the same for the duplicate case too, since both objects there are named
        // Lamp.
        EXPECT_EQ(i.object, "Room/Lamp") << c.what;
        EXPECT_EQ(i.field, c.field) << c.what;
        EXPECT_NE(i.message.find(c.message), std::string::npos) << c.what << ": " << i.describe();
        Object* after = s.find("Room/After");
        ASSERT_NE(after, nullptr) << c.what;
        ASSERT_NE(after->get<TestFields>(), nullptr) << c.what;
        EXPECT_EQ(after->get<TestFields>()->count, 3) << c.what;
        // The last Lamp is the one a duplicate adds.
        Object* lamp = s.find("Room")->child(s.find("Room")->childCount() - 2);
        // After is the last child of Room, so childCount() - 2 is the Lamp just before it: index 0
        // of two children, or index 1 of three when the name is duplicated.
        ASSERT_EQ(lamp->name(), "Lamp");
        auto* f = lamp->get<TestFields>();
        // No case loads a count of -1, so that value can stand for a missing component.
        EXPECT_EQ(f ? f->count : -1, c.count) << c.what;
        if (f) {
            // The one case that sets a target names an object that does not exist, so the pointer
            // stays null in every case.
            EXPECT_EQ(f->target, nullptr) << c.what;
            // In the list case the first entry, 1, is valid and the second is not. The default {1,
            // 2} must survive whole, not be replaced by the half-read list {1}.
            EXPECT_EQ(f->steps, (std::vector<int>{1, 2})) << c.what << ": a faulty field keeps its default";
        }
    }

    // The loop looks only for parts of each message; this checks the complete wording once. It
    // also shows that a single unknown field is enough to make ok() false, though the rest of the
    // scene loads.
    eng::Scene s;
    eng::LoadResult r = load(s, room(R"({"name": "Lamp", "components": [{"type": "TestFields", "cont": 2}]})"));
    ASSERT_EQ(r.issues.size(), 1u);
    EXPECT_EQ(r.issues[0].describe(), "fixture.json: object 'Room/Lamp': TestFields.cont: unknown field");
    EXPECT_FALSE(r.ok());
}

TEST(SceneLoader, FieldsLeftOutKeepTheirDefaultsAndReferencesResolveAfterTheWholeFile) {
    eng::Scene s;
    eng::LoadResult r = load(s, R"({"objects": [
        {"name": "Lamp", "sprite": {"image": "art/lamp.svg"}, "text": {"value": "hi"}, "click": {},
         "components": [{"type": "TestFields", "speed": 2, "target": "Shelf/Book"},
                        {"type": "TestOther", "enabled": false}]},
        {"name": "Shelf", "active": false, "pos": [10, 20], "rot": -90, "children": [{"name": "Book"}]}]})");
    EXPECT_TRUE(r.ok()) << (r.issues.empty() ? "" : r.issues[0].describe());
    Object* lamp = s.find("Lamp");
    ASSERT_NE(lamp, nullptr);
    auto* f = lamp->get<TestFields>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->speed, 2);
    EXPECT_EQ(f->count, 7);
    EXPECT_EQ(f->label, "plain");
    EXPECT_EQ(f->size, (eng::Vec2{3, 4}));
    EXPECT_EQ(f->steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(f->target, s.find("Shelf/Book")) << "a reference to an object later in the file";
    // The comparison above would also pass if both sides were null; this rules that out.
    EXPECT_NE(f->target, nullptr);
    auto* off = lamp->get<TestOther>();
    EXPECT_FALSE(off->enabled());
    EXPECT_EQ((std::vector<int>{off->awakes, off->enables, off->disables}), (std::vector<int>{1, 0, 0}))
        << "a component loaded disabled is woken but never shown, so never hidden";

    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_EQ(lamp->localPosition(), (eng::Vec3{0, 0, 0}));
    EXPECT_EQ(lamp->localScale(), (eng::Vec3{1, 1, 1}));
    // The sprite block gives only an image, so size, colour, order and visibility here are what
    // the loader leaves when a block omits them.
    EXPECT_EQ(lamp->sprite()->size(), (eng::Vec2{100, 100}));
    EXPECT_EQ(lamp->sprite()->color(), eng::Color{});
    EXPECT_EQ(lamp->sprite()->order(), 0);
    EXPECT_TRUE(lamp->sprite()->visible());
    EXPECT_EQ(lamp->text()->fontSize(), 40);
    EXPECT_EQ(lamp->text()->order(), 100);
    EXPECT_EQ(lamp->text()->align(), eng::TextAlign::Center);
    // An empty click block is enough to make the object clickable, with an area of default size.
    EXPECT_TRUE(lamp->clickEnabled());
    EXPECT_EQ(lamp->clickArea()->size, (eng::Vec2{100, 100}));

    Object* shelf = s.find("Shelf");
    EXPECT_FALSE(shelf->activeSelf());
    // Book has no "active" key of its own; it counts as inactive because its parent is.
    EXPECT_FALSE(s.find("Shelf/Book")->activeInHierarchy());
    // A position of two numbers leaves z at 0.
    EXPECT_EQ(shelf->localPosition(), (eng::Vec3{10, 20, 0}));
    // A single number for "rot" turns about z, and the angle reads back within one positive turn:
    // -90 + 360 = 270.
    EXPECT_EQ(shelf->localEuler().z, 270);
}

TEST(SceneLoader, KeyedTextIsLookedUpInEveryLanguageAndGapsAreReported) {
    eng::StringTables strings;
    // The order of adding sets each language's index: en is 0, ko is 1, ja is 2. The lists of
    // texts below follow the same order.
    strings.add({"en", "English", {}, {{"door", "Door"}}});
    strings.add({"ko", "한국어", {}, {{"door", "문"}}});
    strings.add({"ja", "日本語", {}, {}});

    eng::Scene s;
    eng::LoadResult r = load(s, R"({"objects": [
        {"name": "Keyed", "components": [{"type": "TestFields", "title": "@door"}]},
        {"name": "Inline", "components": [{"type": "TestFields", "title": ["Door", "문"]}]},
        {"name": "Bad", "components": [{"type": "TestFields", "title": "door"}]}]})",
                             &strings);
    // The key missing in ja leaves an empty string in its place, so the list still has one entry
    // per language and the indexes stay aligned.
    EXPECT_EQ(s.find("Keyed")->get<TestFields>()->title.perLanguage, (std::vector<std::string>{"Door", "문", ""}));
    EXPECT_EQ(s.find("Keyed")->get<TestFields>()->title.at(1), "문");
    EXPECT_EQ(s.find("Inline")->get<TestFields>()->title.at(2), "") << "a missing entry reads empty";

    std::vector<std::string> got;
    for (auto& i : r.issues) got.push_back(i.describe());
    // Issues follow the order of the objects in the file. The bare "door" of the last one, without
    // the @, is neither looked up as a key nor taken as text for all languages.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "fixture.json: object 'Keyed': TestFields.title: string 'door' is missing in language ja",
                       "fixture.json: object 'Inline': TestFields.title: has 2 texts for 3 languages",
                       "fixture.json: object 'Bad': TestFields.title: expected \"@key\" or a list with one text per "
                       "language (a langtext)",
                   }));
}

// Include paths are resolved between files, so these tests write real ones into a temporary folder
// made for each test.
class SceneLoaderFiles : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/nocturne-loader-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        // These tests call loadScene directly and not the load helper, so the fixtures are
        // registered here.
        registerFixtures();
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void write(const std::string& rel, const std::string& text) {
        ASSERT_TRUE(eng::files::writeTextAtomic(eng::files::join(dir, rel), text)) << rel;
    }
    std::string dir;
};

TEST_F(SceneLoaderFiles, IncludesLoadFirstAndAttachUnderEarlierObjects) {
    // The order of the includes matters: extra.json hangs its Lamp under the Hall that hall.json
    // creates. Main then refers to that Lamp, which works only if objects from all the files share
    // one scene.
    write("main.json", R"({"include": ["rooms/hall.json", "rooms/extra.json", "rooms/missing.json"],
        "objects": [{"name": "Main", "components": [{"type": "TestFields", "target": "Hall/Lamp"}]}]})");
    write("rooms/hall.json", R"({"objects": [{"name": "Hall", "children": [{"name": "Bench"}]}]})");
    write("rooms/extra.json", R"({"objects": [{"name": "Lamp", "parent": "Hall"}, {"name": "Odd", "parent": "Nowhere"}]})");

    eng::Scene s;
    eng::LoadResult r = eng::loadScene(s, dir, "main.json", nullptr);
    // The list names every file asked for, in order and with the main file first. The one that
    // cannot be read is listed too.
    EXPECT_EQ(r.files, (std::vector<std::string>{"main.json", "rooms/hall.json", "rooms/extra.json", "rooms/missing.json"}));
    ASSERT_NE(s.find("Hall/Lamp"), nullptr);
    EXPECT_EQ(s.find("Main")->get<TestFields>()->target, s.find("Hall/Lamp"));
    EXPECT_NE(s.find("Hall/Bench"), nullptr);
    // An object whose parent is not found is dropped, not placed at the top of the scene.
    EXPECT_EQ(s.find("Odd"), nullptr);

    std::vector<std::string> got;
    for (auto& i : r.issues) got.push_back(i.describe());
    EXPECT_EQ(got, (std::vector<std::string>{"rooms/extra.json: object 'Odd': parent: no object 'Nowhere'",
                                             "rooms/missing.json: cannot be read"}));
}

TEST_F(SceneLoaderFiles, AFileIncludingItselfIsReportedNotLoadedForever) {
    struct Case {
        const char* what;
        std::string include;  // how rooms/a.json names main.json
    };
    // An include is read relative to the file that holds it. Inside rooms/a.json, "a.json"
    // therefore means rooms/a.json, and "../main.json" leads from rooms/ back to main.json. The
    // second is caught only if the path is tidied before it is compared with the files already
    // being loaded.
    const Case cases[] = {{"a file naming itself", "a.json"}, {"a path back through another folder", "../main.json"}};
    for (auto& c : cases) {
        write("main.json", R"({"include": ["rooms/a.json"], "objects": [{"name": "Main"}]})");
        write("rooms/a.json", R"({"include": [")" + c.include + R"("], "objects": [{"name": "A"}]})");
        eng::Scene s;
        eng::LoadResult r = eng::loadScene(s, dir, "main.json", nullptr);
        ASSERT_FALSE(r.issues.empty()) << c.what;
        EXPECT_NE(r.issues.back().describe().find("includes itself"), std::string::npos) << c.what;
        EXPECT_EQ(s.root().childCount(), 2u) << c.what << ": Main and A once each";
    }
}

// A scene nested far past anything the game builds is refused whole, before
// it is built; numbers past any place or count are faults of their field.
TEST(SceneLoader, DeepNestingAndHugeNumbersAreFaultsNotCrashes) {
    std::string deep;
    // Each round opens one object and one list, and the second loop closes as many. The text stays
    // valid JSON, so its depth is the only fault.
    for (int i = 0; i < 3000; ++i) deep += R"({"name": "n", "children": [)";
    deep += R"({"name": "leaf"})";
    for (int i = 0; i < 3000; ++i) deep += "]}";
    eng::Scene s;
    eng::LoadResult r = load(s, R"({"objects": [)" + deep + "]}");
    ASSERT_EQ(r.issues.size(), 1u);
    EXPECT_NE(r.issues[0].describe().find("nests deeper than"), std::string::npos);
    // Not even the outer levels may be left in the scene.
    EXPECT_EQ(s.root().childCount(), 0u);

    eng::Scene t;
    // The values are too large for their types in different ways: 1e39 and 1e308 fit a double but
    // not a float, whose largest value is about 3.4e38, while 1e12 and 99999999999 exceed the
    // 2147483647 of a 32-bit int.
    r = load(t, room(R"({"name": "Big", "pos": [1e39, 0, 0], "components": [{"type": "TestFields", "count": 1e12,
        "speed": 1e308, "size": [1, -1e39], "steps": [1, 99999999999]}]})"));
    std::vector<std::string> fields;
    for (auto& i : r.issues) fields.push_back(i.field);
    // The component's faults come in alphabetical order of field name, not in the order written in
    // the scene or declared in TestFields.
    EXPECT_EQ(fields, (std::vector<std::string>{"pos", "TestFields.count", "TestFields.size", "TestFields.speed",
                                                "TestFields.steps"}));
    const TestFields* f = t.find("Room/Big")->get<TestFields>();
    EXPECT_EQ(f->count, 7);
    EXPECT_EQ(f->speed, 1.5f);
    EXPECT_EQ(t.find("Room/Big")->localPosition().x, 0);
    EXPECT_NE(t.find("Room/After"), nullptr);
}

TEST(SceneLoader, AnObjectsPathIsMadeWithoutRecursion) {
    eng::Scene s;
    Object* o = nullptr;
    // Each object becomes the parent of the next, giving a single chain 5000 deep.
    for (int i = 0; i < 5000; ++i) o = &s.create("n", o);
    // 5000 one-letter names joined by 4999 slashes make 9999 characters.
    EXPECT_EQ(o->path().size(), 5000u * 2 - 1);
    EXPECT_EQ(o->path().substr(0, 4), "n/n/");
}

TEST(LanguageTable, OnlyPlainMessageNumbersAreTakenAndAnOddNameDoesNotStopTheTable) {
    eng::LanguageTable t;
    // The code is set before parsing because the table falls back on it: the "name" in the JSON is
    // a number, so the name expected below is xx.
    t.code = "xx";
    std::vector<std::string> faults;
    ASSERT_TRUE(eng::parseLanguage(R"({"name": 5, "messages": {"3": "three", "99999999": "far", "-1": "minus",
        "1e3": "exp", " 4": "space", "7": 7}, "strings": {"a": "A"}})",
                                   t, [&](const std::string& m) { faults.push_back(m); }));
    EXPECT_EQ(t.name, "xx");
    // Only "3" is kept. A sign, an exponent or a leading space rules a key out even though a
    // lenient number parser would accept it, 99999999 is refused as well, and the entry "7" fails
    // because its value is not text.
    EXPECT_EQ(t.messages, (std::map<int, std::string>{{3, "three"}}));
    EXPECT_EQ(t.strings.at("a"), "A");
    EXPECT_EQ(faults.size(), 5u);
    // The brackets balance, so the text is valid JSON and is refused for its depth alone, through
    // the return value.
    const std::string deep = R"({"messages":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    EXPECT_FALSE(eng::parseLanguage(deep, t, [](const std::string&) {}));
}

}  // namespace

namespace {
TEST(ComponentRegistry, ANameRegisteredTwiceKeepsItsFirstTypeAndIsReported) {
    // A registry of its own keeps the deliberate clash out of the global one, which other tests
    // use.
    eng::ComponentRegistry r;
    r.add<TestFields>("Shared");
    r.add<TestOther>("Shared");
    r.add<TestOther>("Other");
    // Other repeats a type but not a name, so it is not listed: only names have to be unique.
    EXPECT_EQ(r.duplicates(), std::vector<std::string>{"Shared"});
    ASSERT_NE(r.find("Shared"), nullptr);
    // The object that make() returns lives until the end of this statement, long enough for the
    // cast to tell which type was built.
    EXPECT_NE(dynamic_cast<TestFields*>(r.find("Shared")->make().get()), nullptr) << "the first type stays";
}

TEST(ComponentRegistry, TheGameRegistersEveryNameOnce) { EXPECT_TRUE(game::registerComponents()); }
}  // namespace
