// Component types of the doll shelf, the wax figures, the haunted doll, the
// ghost chain and the window scares of the third floor.
#include "engine/registry.h"
#include "game/exhibits/thirdfloor/doll_shelf.h"
#include "game/exhibits/thirdfloor/ghost_event.h"
#include "game/exhibits/thirdfloor/haunted_doll.h"
#include "game/exhibits/thirdfloor/visibility_triggers.h"
#include "game/exhibits/thirdfloor/wax_figure.h"

namespace game {

// Pairs each type with a string that is kept in step by hand: the compiler checks the template
// argument but not the spelling beside it, so renaming a class leaves its string as it was.
void registerThirdFloorShelfWaxGhostComponents(eng::ComponentRegistry& r) {
    r.add<Doll>("Doll");
    r.add<ShelfSlot>("ShelfSlot");
    r.add<DollsShelfManager>("DollsShelfManager");
    r.add<DollsShelfOpened>("DollsShelfOpened");
    r.add<DollStitchMarks>("DollStitchMarks");
    r.add<WaxFigureManager>("WaxFigureManager");
    r.add<WaxFigure>("WaxFigure");
    r.add<WaxFigureArmsAutoSort>("WaxFigureArmsAutoSort");
    r.add<WaxFigureMonocleRotate>("WaxFigureMonocleRotate");
    r.add<HauntedDollJewel>("HauntedDollJewel");
    r.add<HauntedDollJewelManager>("HauntedDollJewelManager");
    r.add<HauntedDoll>("HauntedDoll");
    r.add<GhostEvent>("GhostEvent");
    r.add<GhostLastEvent>("GhostLastEvent");
    r.add<GhostWave>("GhostWave");
    r.add<WindowGhost>("WindowGhost");
    // A type of its own beside WindowGhost: it waits, rises in three steps and switches off, with
    // no drop, sound or change of view.
    r.add<WindowGhost_ver2>("WindowGhost_ver2");
    r.add<WindowRabbit>("WindowRabbit");
    // Moves its rabbit along y where WindowRabbit moves along x, so the two declare different
    // fields.
    r.add<WindowRabbit2>("WindowRabbit2");
    r.add<SpiderWebSpider>("SpiderWebSpider");
    r.add<FishTapePatternRotorHint>("FishTapePatternRotorHint");
}

}  // namespace game
