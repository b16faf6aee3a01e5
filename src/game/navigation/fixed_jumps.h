// The camera jumps the game's code makes by a fixed number of view cells (a
// door that opens, the box world's end, the elevator's ride, the first
// screens), each with the cell it leaves and the cell it must land on. The
// scene check proves every one against the museum's cells and views, so a
// cell moved in the art cannot strand the player somewhere else.
#pragma once

namespace game::jumps {

struct Jump {
    const char* component;  // the component that makes the jump
    const char* from;       // the cell object it leaves
    const char* to;         // the cell object it lands on
    int dx, dy;             // in view cells
    const char* view;       // the view it names on landing ("" for the cell's main view or none)
};

// The language screen's choice, and a game started with an option file, go one cell right to the title.
inline constexpr Jump kLanguageToTitle{"DoubleClickToSelectInitialLanguage", "Screens/Language Screen",
                                       "Screens/Title Screen", 1, 0, ""};
inline constexpr Jump kSavedToTitle{"DoesSaveExist", "Screens/Language Screen", "Screens/Title Screen", 1, 0, ""};
// A new game: from the title to the storage room's arrival.
inline constexpr Jump kNewGameArrival{"GamePlay", "Screens/Title Screen", "Storage Room/Slot 1", 2, -1, ""};
// Into the world inside the box, and out of it when the fox is fed.
inline constexpr Jump kIntoTheBox{"MoveWorldInsideTheBox", "Storage Room/Box Hole", "Storage Room/World Inside The Box",
                                  1, 0, ""};
inline constexpr Jump kOutOfTheBox{"WorldInsideTheBoxSun", "Storage Room/World Inside The Box", "Storage Room/Slot 0",
                                   -7, 0, "Storage Room Box"};
// The stair door's keypad, solved: back to the room with the door open.
inline constexpr Jump kStairDoorOpen{"DoorLockButtonManager", "Storage Room/Door Lock", "Storage Room/Slot 2", -6, 0,
                                     ""};
// The loupe box, solved: back to the staff room's table.
inline constexpr Jump kLoupeBoxOpen{"LoupeBoxPuzzleManager", "First Floor/Loupe Box", "First Floor/Staff Only Room", -4,
                                    -2, "Authorized Personnel Only Table"};
// The elevator: from its card reader into the car, up to the CCTV room, and down again.
inline constexpr Jump kReaderToCar{"ElevatorManager", "Third Floor/Card Reader", "Third Floor/Elevator", -1, 0, ""};
inline constexpr Jump kRideUp{"ElevatorManager", "Third Floor/Elevator", "Fourth Floor/CCTV Room", -6, 1, "CCTV Room"};
inline constexpr Jump kRideDown{"ElevatorManager", "Fourth Floor/CCTV Room", "Third Floor/Elevator", 6, -1, "Elevator"};

// Cells the code puts the camera in directly: the elevator ride skipped.
struct Place {
    const char* component;
    const char* cell;  // the cell object
    int column, row;   // on the camera grid
    const char* view;  // the view it names there
};
inline constexpr Place kSkipToCctv{"ElevatorManager", "Fourth Floor/CCTV Room", 0, 3, "CCTV Room"};
inline constexpr Place kSkipToElevator{"ElevatorManager", "Third Floor/Elevator", 6, 2, "Elevator"};

inline constexpr Place kAllPlaces[] = {kSkipToCctv, kSkipToElevator};
inline constexpr Jump kAll[] = {kLanguageToTitle, kSavedToTitle, kNewGameArrival, kIntoTheBox, kOutOfTheBox,
                                kStairDoorOpen,   kLoupeBoxOpen, kReaderToCar,    kRideUp,     kRideDown};

}  // namespace game::jumps
