// Builds scene objects from the JSON scene files under assets/scenes.
//
// A scene file:  {"include": ["other.json"], "objects": [ OBJECT, ... ]}
// An OBJECT:     {"name": "Lamp", "active": true, "pos": [x, y, z], "rot": degrees,
//                 "euler": [x, y, z], "scale": [x, y],
//                 "sprite": {"image": "art/demo/lamp.svg", "size": [w, h], "color": "#ffffff",
//                            "order": 3, "flipX": false, "visible": true},
//                 "text": {"size": 40, "color": "#ffffff", "box": [w, h], "align": "center",
//                          "order": 100, "font": "ja", "shadow": true, "backing": "#00000080",
//                          "value": "..."},
//                 "click": {"size": [w, h], "offset": [x, y], "enabled": true},
//                 "clip": [w, h]   (the object and its children are drawn only inside
//                                   this box, centred on the object),
//                 "interface": true  (the object and its children are the player's interface
//                                     over the scene, left out of photos: see Object::setInterface),
//                 "parent": "path of an object from an earlier file (top level of an included file only)",
//                 "components": [{"type": "OnClickTextPrint", "textNumber": 4}],
//                 "children": [ OBJECT, ... ]}
// Sizes and positions are world units (a screen is 3840 x 2160), y up.
// References to objects are paths from the scene root ("UI/Fade").
// Every fault is collected with its file, object and field; the faulty piece
// is skipped and the rest loads.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/fields.h"

namespace eng {

class Scene;
class StringTables;

struct LoadResult {
    std::vector<LoadIssue> issues;
    std::vector<std::string> files;  // every file read, includes too
    bool ok() const { return issues.empty(); }
};

// Loads the file (relative to assetsRoot, or absolute) into the scene. The
// scene's components are woken in tree order when the whole file is in.
// beforeWake runs when every object exists and no component has been woken yet.
LoadResult loadScene(Scene& scene, const std::string& assetsRoot, const std::string& file,
                     const StringTables* strings, const std::function<void(Scene&)>& beforeWake = {});

// The same from JSON text (tests and tools); `name` stands for the file in messages.
LoadResult loadSceneText(Scene& scene, const std::string& assetsRoot, const std::string& name, const std::string& json,
                         const StringTables* strings);

}  // namespace eng
