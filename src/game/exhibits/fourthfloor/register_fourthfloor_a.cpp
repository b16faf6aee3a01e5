// Component types of the CCTV room (bookcase, laptop, monitor, pattern rotor),
// the curator's desk papers and the investigation board.
#include "engine/registry.h"
#include "game/exhibits/fourthfloor/bookcase.h"
#include "game/exhibits/fourthfloor/documents.h"
#include "game/exhibits/fourthfloor/laptop.h"
#include "game/exhibits/fourthfloor/pattern_rotor.h"

namespace game {

// Enters the component types in the registry it is given, each under a string equal to its class
// name. The strings are separate literals, so renaming a class leaves its registered name as it
// was. A new component in the included headers is entered by this function only once it has an add
// line of its own.
void registerFourthFloorCctvComponents(eng::ComponentRegistry& r) {
    r.add<BookcasePuzzle>("BookcasePuzzle");
    r.add<BookcasePuzzleManager>("BookcasePuzzleManager");
    r.add<AutoSortBooks>("AutoSortBooks");
    r.add<LaptopPasswordManager>("LaptopPasswordManager");
    r.add<LaptopPassword>("LaptopPassword");
    r.add<LaptopUnlockButton>("LaptopUnlockButton");
    r.add<WrongPassword>("WrongPassword");
    r.add<CCTVScene>("CCTVScene");
    r.add<CCTVBlood>("CCTVBlood");
    r.add<PatternRotorManager>("PatternRotorManager");
    r.add<PatternRotorButton>("PatternRotorButton");
    r.add<PatternRotorGiveUp>("PatternRotorGiveUp");
    r.add<DocumentDrag>("DocumentDrag");
    r.add<InvestigationBoardZoom>("InvestigationBoardZoom");
    r.add<InvestigationBoardZoomOut>("InvestigationBoardZoomOut");
}

}  // namespace game
