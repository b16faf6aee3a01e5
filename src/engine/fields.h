// Declared fields of a component. Each component type lists its fields
// once, in a static declare(Fields<T>&); the scene loader and the scene
// check are both driven by that list.
//
//   struct OnClickTextPrint : eng::Component {
//       std::string nowPosition;
//       int textNumber = 0;
//       float textTime = 3;
//       static void declare(eng::Fields<OnClickTextPrint>& f) {
//           f.add("nowPosition", &OnClickTextPrint::nowPosition, eng::FieldTag::View);
//           f.add("textNumber", &OnClickTextPrint::textNumber, eng::FieldTag::Message);
//           f.add("textTime", &OnClickTextPrint::textTime);
//       }
//   };
#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/component.h"
#include "engine/math.h"

namespace eng {

class Object;
class StringTables;

// What a field's value means, so the scene check can test it against the game's tables.
//   Message   int, a message number: it exists in every language (0 = none).
//   Sound     int, a sound effect number with a clip (0 = none).   Music: a music number with a clip.
//   Item      string, an item key.
//   View      string or string[]: a view name the component TESTS against the hub's nowPosition
//             ("" = a main view, always fine). It must be a view of the world: a name some
//             ViewSet field sets, a name of the Back table or a name a sequence sets in code.
//   ViewSet   string: a view name the component SETS (it takes the player there).
//   Switched  object or object[]: objects the component shows or hides for good, as puzzle
//             state; each must be in a Saved list. A bool tagged Switched means "when true,
//             the component hides or shows its own object". Not for interface objects (fades,
//             bubbles, arrows, panels, hover and press highlights): see docs/engine.md.
//   Saved     object[]: a list whose objects' active flags the save keeps.
//   Clip      string: a sound file under assets/ ("" = none).
enum class FieldTag { None, Message, Sound, Music, View, Item, ViewSet, Switched, Saved, Clip };

// A string given once per language: either inline (one entry per language)
// or "@key", looked up in every language's string table.
struct LangText {
    std::vector<std::string> perLanguage;
    std::string key;
    const std::string& at(int language) const;
};

struct LoadIssue {
    std::string file, object, field, message;
    std::string describe() const;
};

// What the loader knows while it fills fields.
struct LoadContext {
    std::string file;
    std::string objectPath;
    std::string component;
    const StringTables* strings = nullptr;
    std::vector<LoadIssue>* issues = nullptr;
    struct PendingRef {
        Object** slot;
        std::string path;
        LoadIssue where;
    };
    std::vector<PendingRef>* pendingRefs = nullptr;
    void issue(const std::string& field, const std::string& message) const;
};

struct FieldInfo {
    std::string name;
    std::string type;
    FieldTag tag = FieldTag::None;
    std::function<bool(Component&, const nlohmann::json&, LoadContext&, std::string&)> set;
    std::function<nlohmann::json(const Component&)> get;  // the value as JSON (plain types only)
    std::function<std::vector<Object*>(const Component&)> objects;  // object and object[] fields only
    std::function<void(Component&, const Component&)> copy;  // dst = src, for copies of objects
    // Object references through a mapping (copies point into their own subtree).
    std::function<void(Component&, const std::function<Object*(Object*)>&)> remap;
};

using FieldList = std::vector<FieldInfo>;

// Value parsers, one per supported field type.
bool parseValue(const nlohmann::json& j, bool& v, LoadContext&, std::string& err);
bool parseValue(const nlohmann::json& j, int& v, LoadContext&, std::string& err);
bool parseValue(const nlohmann::json& j, float& v, LoadContext&, std::string& err);
bool parseValue(const nlohmann::json& j, double& v, LoadContext&, std::string& err);
bool parseValue(const nlohmann::json& j, std::string& v, LoadContext&, std::string& err);
bool parseValue(const nlohmann::json& j, Vec2& v, LoadContext&, std::string& err);
bool parseValue(const nlohmann::json& j, Vec3& v, LoadContext&, std::string& err);
bool parseValue(const nlohmann::json& j, Color& v, LoadContext&, std::string& err);
bool parseValue(const nlohmann::json& j, Object*& v, LoadContext&, std::string& err);
bool parseValue(const nlohmann::json& j, LangText& v, LoadContext&, std::string& err);

template <class V>
bool parseValue(const nlohmann::json& j, std::vector<V>& v, LoadContext& ctx, std::string& err) {
    if (!j.is_array()) { err = "expected a list"; return false; }
    // Filled aside, so a faulty entry leaves the whole field as it was.
    size_t refs = ctx.pendingRefs ? ctx.pendingRefs->size() : 0;
    std::vector<V> out(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        if (!parseValue(j[i], out[i], ctx, err)) {
            if (ctx.pendingRefs) ctx.pendingRefs->resize(refs);  // they point into `out`
            err = "entry " + std::to_string(i) + ": " + err;
            return false;
        }
    }
    v.swap(out);
    return true;
}

template <class V> const char* typeName();
template <> inline const char* typeName<bool>() { return "bool"; }
template <> inline const char* typeName<int>() { return "int"; }
template <> inline const char* typeName<float>() { return "float"; }
template <> inline const char* typeName<double>() { return "float"; }
template <> inline const char* typeName<std::string>() { return "string"; }
template <> inline const char* typeName<Vec2>() { return "vec2"; }
template <> inline const char* typeName<Vec3>() { return "vec3"; }
template <> inline const char* typeName<Color>() { return "color"; }
template <> inline const char* typeName<Object*>() { return "object"; }
template <> inline const char* typeName<LangText>() { return "langtext"; }
template <> inline const char* typeName<std::vector<bool>>() { return "bool[]"; }
template <> inline const char* typeName<std::vector<int>>() { return "int[]"; }
template <> inline const char* typeName<std::vector<float>>() { return "float[]"; }
template <> inline const char* typeName<std::vector<std::string>>() { return "string[]"; }
template <> inline const char* typeName<std::vector<Vec2>>() { return "vec2[]"; }
template <> inline const char* typeName<std::vector<Vec3>>() { return "vec3[]"; }
template <> inline const char* typeName<std::vector<Object*>>() { return "object[]"; }
template <> inline const char* typeName<std::vector<LangText>>() { return "langtext[]"; }

template <class V>
nlohmann::json toJson(const V& v) {
    if constexpr (std::is_arithmetic_v<V> || std::is_same_v<V, std::string>) return v;
    else if constexpr (std::is_same_v<V, std::vector<int>> || std::is_same_v<V, std::vector<std::string>>) return v;
    else if constexpr (std::is_same_v<V, LangText>) return v.key.empty() ? nlohmann::json(v.perLanguage) : nlohmann::json("@" + v.key);
    else return nullptr;
}

template <class T>
class Fields {
public:
    explicit Fields(FieldList& list) : list_(list) {}

    template <class V, class C>
    Fields& add(const char* name, V C::*member, FieldTag tag = FieldTag::None) {
        static_assert(std::is_base_of_v<C, T>, "field of another component");
        FieldInfo f;
        f.name = name;
        f.type = typeName<V>();
        f.tag = tag;
        f.set = [member](Component& c, const nlohmann::json& j, LoadContext& ctx, std::string& err) {
            return parseValue(j, static_cast<T&>(c).*member, ctx, err);
        };
        f.get = [member](const Component& c) { return toJson(static_cast<const T&>(c).*member); };
        f.copy = [member](Component& dst, const Component& src) {
            static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
        };
        if constexpr (std::is_same_v<V, Object*>) {
            f.remap = [member](Component& c, const std::function<Object*(Object*)>& map) {
                auto& v = static_cast<T&>(c).*member;
                v = map(v);
            };
            f.objects = [member](const Component& c) { return std::vector<Object*>{static_cast<const T&>(c).*member}; };
        } else if constexpr (std::is_same_v<V, std::vector<Object*>>) {
            f.remap = [member](Component& c, const std::function<Object*(Object*)>& map) {
                for (auto& v : static_cast<T&>(c).*member) v = map(v);
            };
            f.objects = [member](const Component& c) { return static_cast<const T&>(c).*member; };
        }
        list_.push_back(std::move(f));
        return *this;
    }

private:
    FieldList& list_;
};

}  // namespace eng
