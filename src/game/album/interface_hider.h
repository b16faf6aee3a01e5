// Hides interface pieces for one photo and puts them back: sprites are
// switched off, text labels made transparent. A piece that something else
// changed in the meantime is left as that change made it.
#pragma once
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace game {

class InterfaceHider {
public:
    void hide(eng::Object* o);          // this object's sprite and label
    void hideTree(eng::Object* root);   // and every child's
    void restore();
    bool empty() const { return sprites_.empty() && labels_.empty(); }

private:
    struct Label {
        eng::ObjRef o;
        eng::Color before;
    };
    std::vector<eng::ObjRef> sprites_;
    std::vector<Label> labels_;
};

}  // namespace game
