// The component types the scene loader can create, by name.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/fields.h"

namespace eng {

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    FieldList fields;
    const FieldInfo* field(const std::string& n) const {
        for (auto& f : fields) if (f.name == n) return &f;
        return nullptr;
    }
};

class ComponentRegistry {
public:
    static ComponentRegistry& global();

    template <class T>
    void add(const std::string& name) {
        ComponentType t;
        t.name = name;
        t.make = [] {
            auto* c = new T();
            c->takesPointer_ = Component::typeTakesPointer<T>();
            c->updates_ = Component::typeUpdates<T>();
            return std::unique_ptr<Component>(c);
        };
        Fields<T> f(t.fields);
        if constexpr (requires { T::declare(f); }) T::declare(f);
        // A name taken twice keeps its first type and is reported: a scene
        // would otherwise get whichever was registered last.
        if (!types_.emplace(name, std::move(t)).second) duplicates_.push_back(name);
    }
    // Names registered more than once, in the order the second came.
    const std::vector<std::string>& duplicates() const { return duplicates_; }
    const ComponentType* find(const std::string& name) const {
        auto it = types_.find(name);
        return it == types_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [n, t] : types_) out.push_back(n);
        return out;
    }

private:
    std::map<std::string, ComponentType> types_;
    std::vector<std::string> duplicates_;
};

}  // namespace eng
