// The rows of both Back tables, in the order they are looked up.
#include "game/navigation/back_table.h"

#include <algorithm>

namespace game::back {

namespace {

// The fields after x and y keep their defaults. move(-3, 2) means minus three view cells in x and
// plus two in y from where the camera stands, not a fixed place.
Camera move(float x, float y) { return {Camera::Move, x, y}; }
Camera reset(Backdrop b, int i) { return {Camera::Reset, 0, 0, b, i}; }
// For a parent that is itself an enlarged part of a background: a reset would show the whole
// picture, so the row gives the position and scale the parent is seen at. Leaving Grandfather
// Clock Pendulum puts storage background 2 at (-1392, 330) with scale 3.2, and only the next Back,
// from Grandfather Clock Center, resets it. keepZ is true, so the 0 after it is a filler.
Camera frame(Backdrop b, int i, float x, float y, float scale) { return {Camera::Frame, x, y, b, i, true, 0, scale}; }
// With keepZ false the given z counts. Unique Plush Doll, with z 0, is the one row built this way.
Camera frameAtZ(Backdrop b, int i, float x, float y, float z, float scale) {
    return {Camera::Frame, x, y, b, i, false, z, scale};
}

// Indices count from 0 in the scene's list, so reordering or removing an entry there points the
// rows at other objects.
Item S(int i) { return {List::S, i}; }
Item F1(int i) { return {List::F1, i}; }
Item F2(int i) { return {List::F2, i}; }
Item F3(int i) { return {List::F3, i}; }
Item F4(int i) { return {List::F4, i}; }

// The empty braces don't mean "no object": they build a default Item, which is entry 0 of the
// storage list. Code that runs an effect has to go by its kind and read b for SwapIfShown alone.
Effect show(Item i) { return {Effect::Show, i, {}}; }
Effect hide(Item i) { return {Effect::Hide, i, {}}; }
Effect colliderOff(Item i) { return {Effect::ColliderOff, i, {}}; }
// Argument order matters: the first item is tested and hidden, the second is shown.
// swapIfShown(F1(19), F1(20)) replaces 19 with 20 when 19 is up and changes nothing when it isn't.
Effect swapIfShown(Item shownOne, Item other) { return {Effect::SwapIfShown, shownOne, other}; }
Effect clearMessage() { return {Effect::ClearMessage, {}, {}}; }

constexpr Backdrop BS = Backdrop::BS, B1 = Backdrop::B1, B2 = Backdrop::B2, B3 = Backdrop::B3, B4 = Backdrop::B4;

}  // namespace

// Built on the first call and kept until the program ends, so the reference, and the pointers
// findRow takes from it, stay valid. All three rows lead to a main view and differ only in name
// and camera step.
const std::vector<Row>& longFadeRows() {
    static const std::vector<Row> rows = {
        {"Staff Lounge", "", move(0, 2), {}, {}},
        {"Authorized Personnel Only", "", move(-3, 2), {}, {}},
        {"Haunted Doll Room", "", move(-2, 6), {}, {}},
    };
    return rows;
}

// Deeper views chain through their parents: Sheep's Mouth goes to Rabbit Mortar, Moon, Night Sky
// Moon, Night Sky, Telescope and then the main view, one Back at a time. CCTV Room is a parent
// without a row in either table, so a lookup from there gives null. Click areas are listed because
// a zoom such as CameraZoom can switch off the object that opened it.
const std::vector<Row>& shortFadeRows() {
    // Fields left out at the end of a row take their defaults, so pigeonCheck is true for Storage
    // Room Box alone.
    static const std::vector<Row> rows = {
        // Storage room.
        {"Doll Cupboard Password", "", reset(BS, 0), {S(0)}, {}},
        {"Doll Cupboard", "", reset(BS, 0), {S(1)}, {}},
        {"Storage Room Box", "", reset(BS, 0), {S(2), S(3)}, {}, true},
        {"Storage Room Close Box Hole", "Storage Room Box", move(-6, 0), {}, {}},
        {"World Inside The Box", "Storage Room Close Box Hole", move(-1, 0), {}, {}},
        {"Whizzer Board", "", move(-5, 0), {}, {}},
        {"Authorized Personnel Only Hint Poster", "", reset(BS, 1), {S(4)}, {}},
        {"Storage Room Pot", "", reset(BS, 2), {S(5)}, {}},
        {"Grandfather Clock Face", "", reset(BS, 2), {S(6)}, {}},
        {"Grandfather Clock Center", "", reset(BS, 2), {S(7)}, {}},
        {"Grandfather Clock Pendulum", "Grandfather Clock Center", frame(BS, 2, -1392, 330, 3.2f), {S(11)}, {}},
        {"Grandfather Clock Drawer", "", reset(BS, 2), {S(8)}, {}},
        {"Grandfather Clock Drawer Door", "Grandfather Clock Drawer", move(-2, 0), {}, {}},
        {"Vending Machine Top", "", reset(BS, 3), {S(9)}, {}},
        {"Vending Machine Bottom", "", reset(BS, 3), {S(10)}, {}},
        // First floor.
        {"Authorized Personnel Only Sign", "", reset(B1, 0), {F1(0)}, {}},
        {"Door Lock", "", move(-6, 0), {}, {}},
        {"Floor Guide Map", "", move(-4, 0), {}, {}},
        {"1st Corridor", "", reset(B1, 1), {F1(1)}, {}},
        {"Dress Painting", "1st Corridor", move(-4, 0), {}, {}},
        {"1st Exhibition Hall 1", "1st Corridor", move(1, 2), {}, {}},
        {"1st Exhibition Hall 2", "1st Corridor", move(0, 2), {}, {}},
        {"Bust", "", reset(B1, 1), {F1(2)}, {}},
        {"1st Floor Save", "", reset(B1, 2), {F1(3)}, {}},
        {"1st Table 1", "", reset(B1, 3), {F1(4)}, {}},
        {"1st Table 2", "", reset(B1, 3), {F1(5)}, {}},
        {"Bacchus", "1st Exhibition Hall 1", reset(B1, 4), {F1(6)}, {show(F1(21))}},
        {"Bacchus Signpost", "1st Exhibition Hall 1", move(-8, -2), {}, {}},
        {"1st Exhibition Hall 2 Pigeon", "1st Exhibition Hall 2", reset(B1, 5), {F1(7)}, {}},
        {"Coffee Dripper User Manual1", "Staff Lounge", reset(B1, 6), {F1(8)}, {}},
        {"Coffee Dripper User Manual2", "Coffee Dripper", frame(B1, 6, 1530, 213, 3), {F1(8)}, {colliderOff(F1(9))}},
        {"Coffee Dripper", "Staff Lounge", reset(B1, 6), {F1(9)}, {}},
        {"Washbasin Mirror", "Staff Lounge", reset(B1, 6), {F1(10)}, {hide(F1(11)), hide(F1(12))}},
        {"Washstand", "Staff Lounge", reset(B1, 6), {F1(13)}, {hide(F1(11)), hide(F1(12))}},
        {"Authorized Personnel Only Table", "Authorized Personnel Only", reset(B1, 7), {F1(14)}, {}},
        {"Loupe Box", "Authorized Personnel Only Table", move(-4, -2), {}, {}},
        {"Grandfather Clock Time Hint", "Authorized Personnel Only", reset(B1, 7), {F1(15)}, {}},
        {"Skeleton", "Authorized Personnel Only", reset(B1, 7), {F1(16)}, {swapIfShown(F1(19), F1(20))}},
        {"Electric Stove Electric Wire", "Authorized Personnel Only", reset(B1, 7), {F1(17)}, {}},
        {"Electric Stove", "Authorized Personnel Only", reset(B1, 7), {F1(18)}, {swapIfShown(F1(19), F1(20))}},
        // Second floor.
        {"2nd Corridor", "", reset(B2, 1), {F2(0)}, {}},
        {"Coffe Fish Painting Frame", "2nd Corridor", move(-4, 0), {}, {}},
        {"2nd Exhibition Hall 1", "2nd Corridor", move(1, 4), {}, {}},
        {"2nd Exhibition Hall 2", "2nd Corridor", move(0, 4), {}, {}},
        {"Fish Tape", "", reset(B2, 1), {F2(1)}, {}},
        {"2nd Floor Save", "", reset(B2, 2), {F2(2)}, {}},
        {"2nd Floor Mouse Hole", "", reset(B2, 2), {F2(3)}, {hide(F2(14))}},
        {"2nd Table 1", "", reset(B2, 3), {F2(4)}, {}},
        {"2nd Table 2", "", reset(B2, 3), {F2(5)}, {}},
        {"Lamp Eletric Wire", "2nd Exhibition Hall 1", reset(B2, 4), {F2(6)}, {}},
        {"Shadow Exhibit1", "2nd Exhibition Hall 1", reset(B2, 4), {F2(7)},
         {show(F2(8)), hide(F2(9)), hide(F2(12)), hide(F2(13))}},
        {"Flower and Butterfly", "2nd Exhibition Hall 2", reset(B2, 5), {F2(10)}, {}},
        {"Ashtray", "2nd Table 2", move(-3, 0), {}, {}},
        {"Fish Tape Pattern Rotor Hint", "", reset(B2, 1), {F2(11)}, {}},
        // Third floor.
        {"3rd Corridor", "", reset(B3, 1), {F3(0)}, {}},
        {"Moon Painting", "3rd Corridor", move(-4, 0), {}, {}},
        {"3rd Exhibition Hall 1", "3rd Corridor", move(1, 6), {}, {}},
        {"Doll Sorting Signpost", "3rd Exhibition Hall 1", move(-8, -6), {}, {}},
        {"3rd Exhibition Hall 2", "3rd Corridor", move(0, 6), {}, {}},
        {"Wax Figure Body Knife", "3rd Exhibition Hall 2", reset(B3, 5), {F3(13)}, {}},
        {"Moon Number Hint", "", reset(B3, 1), {F3(1)}, {}},
        {"3rd Floor Save", "", reset(B3, 2), {F3(2)}, {}},
        {"Do Not Enter", "", reset(B3, 2), {F3(3)}, {}},
        {"3rd Table", "", reset(B3, 3), {F3(4)}, {}},
        {"Egg Cup", "3rd Table", frame(B3, 3, 1720, 746, 2), {F3(5), F3(16)}, {}},
        {"Telescope", "", reset(B3, 3), {F3(6)}, {}},
        {"Night Sky", "Telescope", move(1, 6), {}, {}},
        {"Night Sky Moon", "Night Sky", reset(B3, 6), {F3(7)}, {}},
        {"Moon", "Night Sky Moon", move(-1, 0), {}, {}},
        {"Elevator", "Haunted Doll Room", move(-2, -6), {}, {}},
        {"Elevator Security Card Reader", "Elevator", move(-1, 0), {}, {}},
        {"Haunted Doll", "Haunted Doll Room", reset(B3, 8), {F3(8)}, {show(F3(18))}},
        {"Haunted Doll Jewel", "Haunted Doll Room", reset(B3, 8), {F3(9)}, {}},
        {"Rabbit Mortar", "Moon", reset(B3, 7), {F3(10), F3(14)}, {}},
        {"Doll Sorting Shelf", "3rd Exhibition Hall 1", reset(B3, 4), {F3(11)}, {show(F3(17))}},
        {"Unique Plush Doll", "Doll Sorting Shelf", frameAtZ(B3, 4, 167.5f, 119, 0, 1.7f), {F3(12)}, {}},
        {"Sheep's Mouth", "Rabbit Mortar", move(-4, -5), {}, {clearMessage()}},
        {"Wax Figure Monocle", "3rd Exhibition Hall 2", reset(B3, 5), {F3(15)}, {}},
        // Fourth floor.
        {"Bookcase", "CCTV Room", move(-1, 0), {}, {}},
        {"Laptop", "CCTV Room", move(-2, 0), {}, {}},
        {"Pattern Rotor Hint", "CCTV Room", move(-3, 0), {}, {}},
        {"Maintenance Room Door", "CCTV Room", move(-4, 0), {}, {}},
        {"Pattern Rotor", "Maintenance Room Door", move(-1, 0), {}, {}},
        {"4rd Floor Save", "", reset(B4, 0), {F4(0)}, {show(F4(1)), swapIfShown(F4(3), F4(4))}},
        {"4th Floor Desk", "", reset(B4, 0), {F4(2)}, {swapIfShown(F4(3), F4(4))}},
        {"Desk Documents", "4th Floor Desk", move(-4, 0), {}, {}},
        {"4th Floor Flower Pot", "", reset(B4, 1), {F4(5)}, {}},
        {"Investigation Board", "", reset(B4, 2), {F4(6)}, {}},
        {"Whiteboard", "", reset(B4, 2), {F4(7)}, {show(F4(8))}},
        {"Elixir Compounding Station", "", reset(B4, 1), {F4(9)}, {}},
    };
    return rows;
}

// Gives null when the view has no row, which includes the main view: its name is empty and no row
// starts from an empty name. Otherwise the pointer leads into the vector passed in and is good
// only as long as that vector lives.
const Row* findRow(const std::vector<Row>& rows, const std::string& from) {
    // Names are compared by their text and the first match wins, so a second row for the same view
    // would never be reached.
    for (const Row& r : rows)
        if (from == r.from) return &r;
    return nullptr;
}

std::vector<std::string> viewNames() {
    // Kept in order of first appearance, long table first. Storage Room Box enters as a row's own
    // view and is passed over when it turns up again as a parent, while CCTV Room gets in only as
    // a parent.
    std::vector<std::string> out;
    for (const auto* rows : {&longFadeRows(), &shortFadeRows()})
        for (const Row& r : *rows)
            for (const char* name : {r.from, r.to})
                if (*name && std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    return out;
}

// These spell the field names of ScreenArrow_Bottom exactly, 4rd included, so renaming a list
// means changing both.
const char* listName(List l) {
    switch (l) {
        case List::S: return "storageRoomObjects";
        case List::F1: return "exhibition1stFloorObjects";
        case List::F2: return "exhibition2ndFloorObjects";
        case List::F3: return "exhibition3rdFloorObjects";
        default: return "exhibition4rdFloorObjects";
    }
}

const char* backdropName(Backdrop b) {
    switch (b) {
        case Backdrop::BS: return "backGround_StorageRoom";
        case Backdrop::B1: return "backGround_1stFloor";
        case Backdrop::B2: return "backGround_2ndFloor";
        case Backdrop::B3: return "backGround_3rdFloor";
        // The last floor shares the default, so a new enumerator without its own case would be
        // named as the fourth floor.
        default: return "backGround_4rdFloor";
    }
}

}  // namespace game::back
