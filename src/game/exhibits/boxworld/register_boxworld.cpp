// Component types of the world inside the box and its actors.
#include "engine/registry.h"
#include "game/exhibits/boxworld/box_world_entry.h"
#include "game/exhibits/boxworld/box_world_manager.h"
#include "game/exhibits/boxworld/box_world_sheep.h"
#include "game/exhibits/boxworld/box_world_sun.h"
#include "game/exhibits/boxworld/box_world_tree.h"
#include "game/exhibits/boxworld/box_world_weather.h"

namespace game {

// Adds eleven component classes to the registry it is given, each under a string equal to its
// class name. The calls differ only in the type and that string, so they must be kept in step: a
// type renamed in its header needs its template argument changed here, while changing the string
// alone changes the name it is registered under.
void registerBoxWorldComponents(eng::ComponentRegistry& r) {
    r.add<WorldInsideTheBoxManager>("WorldInsideTheBoxManager");
    r.add<MoveWorldInsideTheBox>("MoveWorldInsideTheBox");
    r.add<WorldInsideTheBoxSun>("WorldInsideTheBoxSun");
    r.add<WorldInsideTheBoxWindmill>("WorldInsideTheBoxWindmill");
    r.add<WorldInsideTheBoxCloud>("WorldInsideTheBoxCloud");
    r.add<WorldInsideTheBoxSquirrel>("WorldInsideTheBoxSquirrel");
    r.add<WorldInsideTheBoxAcorn>("WorldInsideTheBoxAcorn");
    r.add<WorldInsideTheBoxBreadbasket>("WorldInsideTheBoxBreadbasket");
    r.add<WorldInsideTheBoxSheep>("WorldInsideTheBoxSheep");
    r.add<WorldInsideTheBoxSheepEat>("WorldInsideTheBoxSheepEat");
    r.add<WorldInsideTheBoxSheepPoop>("WorldInsideTheBoxSheepPoop");
}

}  // namespace game
