// The scene check's rules for the numbers the game's code fixes, proved
// against the scene: each fixed camera jump leaves and lands on the cells it
// names, and the view it names lies in the cell it lands on; each inventory
// slot frame stands where the strip puts that slot's pictures, and a picture
// there reads back as that slot; each stored resolution mark has its button;
// each language has its button; each camera row a save returns to has a
// main view; each loupe box block stands on its cell of the fixed start. A rule runs only where the scene holds the component it is
// about, so a fixture of one part of the game is checked for that part.
#pragma once
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/object.h"
#include "engine/scene.h"
#include "game/core/game_manager.h"
#include "game/exhibits/bacchus/loupe_box.h"
#include "game/inventory/inventory_components.h"
#include "game/navigation/fixed_jumps.h"
#include "game/navigation/view_grid.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/option_tables.h"
#include "game/persistence/options_panel.h"
#include "game/persistence/save_records.h"

namespace check {

struct Cell {
    int column = 0, row = 0;
    bool operator==(const Cell&) const = default;
};

inline std::string num(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", double(v));
    return b;
}

inline std::string describe(Cell c) {
    char b[48];
    std::snprintf(b, sizeof b, "(%d, %d)", c.column, c.row);
    return b;
}

// The camera cell an object stands in: its position summed up its parents, in cells.
inline Cell cellOf(const eng::Object& o) {
    float x = 0, y = 0;
    for (const eng::Object* p = &o; p; p = p->parent()) {
        x += p->localPosition().x;
        y += p->localPosition().y;
    }
    return {int(std::lround(x / game::nav::kCellWidth)), int(std::lround(y / game::nav::kCellHeight))};
}

inline void collectTypes(const eng::Object& o, std::set<std::string>& types, std::vector<const eng::Object*>& all) {
    all.push_back(&o);
    for (auto& c : o.components()) types.insert(c->typeName());
    for (auto& child : o.children()) collectTypes(*child, types, all);
}

// The cells `views` (the generator's view table) gives the view `name`.
inline std::vector<Cell> viewCells(const nlohmann::json& views, const std::string& name) {
    std::vector<Cell> out;
    if (!views.is_object() || !views.contains("views") || !views["views"].is_array()) return out;
    for (auto& v : views["views"])
        if (v.value("view", "") == name && v.contains("cell") && v["cell"].is_array() && v["cell"].size() == 2)
            out.push_back({v["cell"][0].get<int>(), v["cell"][1].get<int>()});
    return out;
}

inline std::string viewFault(const nlohmann::json& views, const char* view, Cell at) {
    if (!*view) return "";
    std::vector<Cell> cells = viewCells(views, view);
    for (Cell c : cells)
        if (c == at) return "";
    return cells.empty() ? "names view '" + std::string(view) + "', which the view table does not hold"
                         : "names view '" + std::string(view) + "', which lies in cell " + describe(cells[0]) +
                               ", not in " + describe(at);
}

// `whole`: the game's own scene, which must hold every jump; a fixture is
// checked for the jumps whose component and starting cell it holds.
inline std::vector<std::string> jumpFaults(const eng::Scene& scene, const std::set<std::string>& types,
                                           const nlohmann::json& views, bool whole, const std::string& file,
                                           size_t* checked) {
    std::vector<std::string> out;
    for (const game::jumps::Jump& j : game::jumps::kAll) {
        if (!whole && (!types.count(j.component) || !scene.find(j.from))) continue;
        if (!types.count(j.component)) {
            out.push_back(file + ": no " + j.component + " makes its jump from '" + j.from + "' (src/game/navigation/fixed_jumps.h)");
            continue;
        }
        ++*checked;
        std::string where = file + ": " + j.component + "'s jump " + std::to_string(j.dx) + ", " + std::to_string(j.dy) +
                            " from '" + j.from + "' to '" + j.to + "' (src/game/navigation/fixed_jumps.h): ";
        const eng::Object* from = scene.find(j.from);
        const eng::Object* to = scene.find(j.to);
        if (!from || !to) {
            out.push_back(where + "cell '" + (from ? j.to : j.from) + "' is not in the scene");
            continue;
        }
        const Cell a = cellOf(*from), b = cellOf(*to);
        if (b.column - a.column != j.dx || b.row - a.row != j.dy)
            out.push_back(where + "the cells stand at " + describe(a) + " and " + describe(b));
        else if (std::string f = viewFault(views, j.view, b); !f.empty())
            out.push_back(where + f);
    }
    for (const game::jumps::Place& p : game::jumps::kAllPlaces) {
        if (!types.count(p.component) || (!whole && !scene.find(p.cell))) continue;
        ++*checked;
        std::string where = file + ": " + p.component + " puts the camera in cell " + describe({p.column, p.row}) +
                            " as '" + p.cell + "' (src/game/navigation/fixed_jumps.h): ";
        const eng::Object* cell = scene.find(p.cell);
        if (!cell) out.push_back(where + "that cell is not in the scene");
        else if (!(cellOf(*cell) == Cell{p.column, p.row})) out.push_back(where + "it stands at " + describe(cellOf(*cell)));
        else if (std::string f = viewFault(views, p.view, {p.column, p.row}); !f.empty()) out.push_back(where + f);
    }
    return out;
}

// The slot frames on the strip, the stored marks and the rows a save returns to.
inline std::vector<std::string> markFaults(const std::vector<const eng::Object*>& all, size_t languages, bool whole, const std::string& file, size_t* checked) {
    std::vector<std::string> out;
    std::set<std::string> mainCells;
    for (const eng::Object* o : all) {
        std::string at = file + ": object '" + o->path() + "': ";
        if (auto* slot = o->get<game::InventoryScript>()) {
            ++*checked;
            const eng::Vec3 want = game::GameManager::SlotPosition(slot->number, 0), got = o->localPosition();
            if (want.x != got.x || want.y != got.y)
                out.push_back(at + "slot " + std::to_string(slot->number) + "'s frame stands at " + num(got.x) + ", " + num(got.y) +
                              " where the strip puts its pictures at " + num(want.x) + ", " + num(want.y));
            else if (game::pictureSlot(got.x, got.y) != slot->number)
                out.push_back(at + "a picture on slot " + std::to_string(slot->number) + " reads back as slot " +
                              std::to_string(game::pictureSlot(got.x, got.y)));
        }
        if (auto* dm = o->get<game::DataManager>()) {
            for (float x : game::resolutionMarks()) {
                ++*checked;
                bool found = false;
                for (eng::Object* b : dm->resolutionButtons)
                    if (auto* c = b ? b->get<game::ChangeResolution>() : nullptr) found |= c->optionFileX() == x;
                if (!found)
                    out.push_back(at + "DataManager.resolutionButtons: no button stands for the stored mark " + num(x));
            }
            ++*checked;
            if (whole && dm->languageButtons.size() < languages)
                out.push_back(at + "DataManager.languageButtons: " + std::to_string(dm->languageButtons.size()) +
                              " buttons for " + std::to_string(languages) + " languages");
        }
        if (auto* tile = o->get<game::LoupeBoxPuzzleSlidingTile>()) {
            ++*checked;
            bool found = false;
            for (const game::LoupeCell& c : game::kLoupeStart)
                found |= c.x == tile->gridX && c.y == tile->gridY && c.block == tile->tileNumber;
            if (!found)
                out.push_back(at + "loupe block " + std::to_string(tile->tileNumber) + " starts on cell " +
                              std::to_string(tile->gridX) + ", " + std::to_string(tile->gridY) +
                              ", where the fixed start has no such block (src/game/exhibits/bacchus/loupe_box.h)");
        }
        // A main view: a floor's "Slot N" cell.
        if (o->parent() && o->name().rfind("Slot ", 0) == 0 && o->parent()->parent() && !o->parent()->parent()->parent())
            mainCells.insert(std::to_string(cellOf(*o).column) + "," + std::to_string(cellOf(*o).row));
    }
    if (!whole) return out;
    for (float y : game::cameraRowCentres()) {
        float x = 0;
        ++*checked;
        if (!game::cameraRowX(y, x)) continue;
        Cell c{int(std::lround(x / game::nav::kCellWidth)), int(std::lround(y / game::nav::kCellHeight))};
        if (!mainCells.count(std::to_string(c.column) + "," + std::to_string(c.row)))
            out.push_back(file + ": a save on camera row " + std::to_string(y) + " returns to cell " + describe(c) +
                          ", which is no main view of the scene (src/game/persistence/option_tables.cpp)");
    }
    return out;
}

}  // namespace check
