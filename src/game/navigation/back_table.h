// The views Back returns to: for each close-up, its parent view, how the
// camera or the zoomed background gets there, which click areas come back
// and which objects change. Objects are named by list and index; the lists
// are scene data (the Back arrow's floor lists and the hub's backgrounds).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace game::back {

enum class List : uint8_t { S, F1, F2, F3, F4 };      // storage room, floors 1 to 4
enum class Backdrop : uint8_t { BS, B1, B2, B3, B4 };  // background lists in the same order

struct Item {
    List list = List::S;
    int index = 0;
};

struct Camera {
    enum Kind : uint8_t { Move, Reset, Frame } kind = Move;
    float x = 0, y = 0;  // view cells for Move, local position for Frame
    Backdrop backdrop = Backdrop::BS;
    int index = 0;
    bool keepZ = true;
    float z = 0;
    float scale = 1;
};

struct Effect {
    enum Kind : uint8_t { Show, Hide, ColliderOff, SwapIfShown, ClearMessage } kind = Show;
    Item a, b;  // SwapIfShown: when a is shown, b is shown and a hidden
};

struct Row {
    const char* from;
    const char* to;  // "" is a main view of the floor
    Camera camera;
    std::vector<Item> collidersOn;
    std::vector<Effect> effects;
    bool pigeonCheck = false;  // after the arrows: the storage pigeon may fly
};

const std::vector<Row>& longFadeRows();   // Back with the 1-second fade
const std::vector<Row>& shortFadeRows();  // Back with the 0.15-second fade
const Row* findRow(const std::vector<Row>& rows, const std::string& from);
// Every view name the two tables know, as a row's view or as its parent ("" left out).
std::vector<std::string> viewNames();

const char* listName(List l);
const char* backdropName(Backdrop b);

}  // namespace game::back

namespace eng {
class Object;
}

namespace game::back {

// The scene's lists a row's objects come from.
struct Lists {
    const std::vector<eng::Object*>* floors[5] = {};     // by List
    const std::vector<eng::Object*>* backdrops[5] = {};  // by Backdrop
};

// Runs a row while the screen is black: the new view first, then the
// camera, the click areas, the other effects, and the arrow mode last.
// A list entry the scene lacks skips that effect with a warning.
void apply(const Row& row, const Lists& lists);
// Starts making the pictures of the view the row goes back to (its camera move).
void prepare(const Row& row, const Lists& lists);

}  // namespace game::back
