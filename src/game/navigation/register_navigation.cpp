// Component types of views, camera moves, screen arrows, the Back table, elevator and stairs.
#include "engine/registry.h"
#include "game/navigation/back_arrows.h"
#include "game/navigation/camera_move.h"
#include "game/navigation/camera_zoom.h"
#include "game/navigation/elevator.h"
#include "game/navigation/escape_key.h"
#include "game/navigation/main_camera.h"
#include "game/navigation/scroll_arrows.h"
#include "game/navigation/side_arrows.h"
#include "game/navigation/start_screen_arrow_control.h"

namespace game {

// Registers each component type under a string equal to its class name, odd spellings included.
// The jump table in fixed_jumps.h refers to ElevatorManager by the same text, so a rename has to
// reach both places.
void registerNavigationComponents(eng::ComponentRegistry& r) {
    r.add<CameraMove>("CameraMove");
    r.add<CameraMoveTargetPos>("CameraMoveTargetPos");
    r.add<CameraZoom>("CameraZoom");
    r.add<CameraZoomScroolShadow>("CameraZoomScroolShadow");
    r.add<MainCamera>("MainCamera");
    r.add<EscapeKey>("EscapeKey");
    r.add<ScreenArrow_Bottom>("ScreenArrow_Bottom");
    r.add<ScreenArrow_Top>("ScreenArrow_Top");
    r.add<ScreenArrow_Left>("ScreenArrow_Left");
    r.add<ScreenArrow_Right>("ScreenArrow_Right");
    // ScrollArrow and StepScrollArrow are not registered: their constructors are protected and
    // need a direction, which the left and right classes supply. This pair scrolls while held.
    r.add<ScreenArrowScroll_Left>("ScreenArrowScroll_Left");
    r.add<ScreenArrowScroll_Right>("ScreenArrowScroll_Right");
    // The ver2 pair derives from StepScrollArrow, so it takes other fields than the pair above,
    // such as moveX in place of moveSpeed.
    r.add<ScreenArrowScroll_Left_ver2>("ScreenArrowScroll_Left_ver2");
    r.add<ScreenArrowScroll_Right_ver2>("ScreenArrowScroll_Right_ver2");
    r.add<StartScreenArrowControl>("StartScreenArrowControl");
    r.add<ElevatorManager>("ElevatorManager");
    r.add<ElevatorSkipButton>("ElevatorSkipButton");
    r.add<StairTransition>("StairTransition");
}

}  // namespace game
