// Component types of the reusable click, start, enable, pointer, motion, drag, bounce, lock and small-puzzle components.
#include "engine/registry.h"
#include "game/interaction/bounce/placement_bounce.h"
#include "game/interaction/drag/drag_rotate.h"
#include "game/interaction/keep/keep_motion.h"
#include "game/interaction/locks/match_password_arrow.h"
#include "game/interaction/locks/match_password_click.h"
#include "game/interaction/ondisable/on_disable.h"
#include "game/interaction/onclick/click_moves.h"
#include "game/interaction/onclick/click_rotate.h"
#include "game/interaction/onclick/click_sound.h"
#include "game/interaction/onclick/click_switches.h"
#include "game/interaction/onclick/click_text.h"
#include "game/interaction/onenable/on_enable.h"
#include "game/interaction/pointer/on_enter.h"
#include "game/interaction/puzzles/bookshelf_game.h"
#include "game/interaction/puzzles/clock_clear_check.h"
#include "game/interaction/puzzles/hand_model.h"
#include "game/interaction/puzzles/jigsaw.h"
#include "game/interaction/puzzles/lock_door_handle.h"
#include "game/interaction/puzzles/mouse_hole.h"
#include "game/interaction/puzzles/paper.h"
#include "game/interaction/start/start_motion.h"
#include "game/interaction/start/start_switches.h"

namespace game {

// Each string repeats its class name letter for letter, odd spellings such as OnClickSFXCllip
// included. The compiler checks the type but not the text, so a mistyped string still builds and
// registers the component under the wrong name. A new component needs its header included above as
// well as a line here.
void registerInteractionComponents(eng::ComponentRegistry& r) {
    // Clicks.
    r.add<OnClickDownMove>("OnClickDownMove");
    r.add<OnClickFixedTextPrint>("OnClickFixedTextPrint");
    r.add<OnClickTextPrint>("OnClickTextPrint");
    r.add<OnClickTextPrintString>("OnClickTextPrintString");
    r.add<OnClickMove>("OnClickMove");
    r.add<OnClickMove_ReturnTrip>("OnClickMove_ReturnTrip");
    r.add<OnClickObjectDownOnUpOff>("OnClickObjectDownOnUpOff");
    r.add<OnClickObjectOnOff>("OnClickObjectOnOff");
    r.add<OnClickRotate>("OnClickRotate");
    r.add<OnClickRotate_Key>("OnClickRotate_Key");
    r.add<OnClickSFX>("OnClickSFX");
    r.add<OnClickSFXCllip>("OnClickSFXCllip");
    // Set-up.
    r.add<StartBGM>("StartBGM");
    // Leaves the click areas alone until its delay has passed, then switches them off and does not
    // switch them back.
    r.add<StartColliderOff>("StartColliderOff");
    // In the paired names the order of the suffixes is the order of events: with a delay of 2,
    // Off_On switches the areas off at once and on again 2 seconds later, and On_Off does the
    // reverse.
    r.add<StartColliderOff_On>("StartColliderOff_On");
    r.add<StartColliderOn>("StartColliderOn");
    r.add<StartColliderOn_Off>("StartColliderOn_Off");
    r.add<StartMove>("StartMove");
    // Swaps its own object for a single other one, while StartObjectOnOff works on two lists and
    // touches its own object only if it is listed.
    r.add<StartObjectChange>("StartObjectChange");
    r.add<StartObjectFadeInOut>("StartObjectFadeInOut");
    r.add<StartObjectOnOff>("StartObjectOnOff");
    r.add<StartRotate>("StartRotate");
    // The target field of this type is spelled schaleChangeObject both in the class and in its
    // declared field name, so a rename has to cover both.
    r.add<StartScaleChange>("StartScaleChange");
    // Goes through LockedSound, so it can hold a click area off while the sound plays; StartBGM
    // has no such lock.
    r.add<StartSFX>("StartSFX");
    // The hub has a method of the same name; the type registered here is the component, which
    // calls that method once or in a loop.
    r.add<StartShake>("StartShake");
    // Shown and hidden.
    r.add<OnEnableColliderOff>("OnEnableColliderOff");
    r.add<OnEnableColliderOff_On>("OnEnableColliderOff_On");
    r.add<OnEnableColliderOn>("OnEnableColliderOn");
    r.add<OnEnableObjectFadeInOut>("OnEnableObjectFadeInOut");
    r.add<OnEnableObjectOnOff>("OnEnableObjectOnOff");
    r.add<OnDisableActiveOnOff>("OnDisableActiveOnOff");
    r.add<OnDisableColliderOn>("OnDisableColliderOn");
    // Pointer over.
    r.add<OnEnterActiveImage>("OnEnterActiveImage");
    r.add<OnEnterObjectOnExitOnOff>("OnEnterObjectOnExitOnOff");
    // Continuous motion, drag and bounce.
    r.add<KeepRotate>("KeepRotate");
    r.add<KeepShakeRotate>("KeepShakeRotate");
    r.add<OnDragRotate>("OnDragRotate");
    r.add<OnDragRotateSort>("OnDragRotateSort");
    r.add<PlacementBounce>("PlacementBounce");
    r.add<PlacementBounceCustom>("PlacementBounceCustom");
    // Dial and code locks.
    r.add<MatchPasswordArrow>("MatchPasswordArrow");
    r.add<MatchPasswordArrow_Zoom>("MatchPasswordArrow_Zoom");
    r.add<MatchPasswordClear_Zoom>("MatchPasswordClear_Zoom");
    r.add<MatchPasswordClick>("MatchPasswordClick");
    // Small puzzles.
    r.add<JigsawPuzzleFrame>("JigsawPuzzleFrame");
    r.add<JigsawPuzzlePiece>("JigsawPuzzlePiece");
    r.add<JigsawPuzzleClear>("JigsawPuzzleClear");
    r.add<ClockClearCheck>("ClockClearCheck");
    r.add<LockDoorHandle>("LockDoorHandle");
    r.add<BookshelfGame>("BookshelfGame");
    r.add<HandModel>("HandModel");
    r.add<MouseHole>("MouseHole");
    r.add<MouseHoleHand>("MouseHoleHand");
    // PaperFlip and PaperZoomToggle come from the same header, so one include serves both lines.
    r.add<PaperFlip>("PaperFlip");
    // One type covers both the opening and the closing control; the on field of each instance
    // decides which it is.
    r.add<PaperZoomToggle>("PaperZoomToggle");
}

}  // namespace game
