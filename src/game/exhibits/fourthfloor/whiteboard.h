// The laboratory whiteboard: seven magnets the player drags about (a magnet
// dropped on another is pushed aside, so two never overlap), and the
// roll-down screen above it, which shows two keys and the elixir cards when
// it is pulled down with every magnet on its place.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/audio.h"
#include "engine/fields.h"

namespace game {

class WhiteboardMagnetManager : public eng::Component {
public:
    std::vector<eng::Object*> magnets;
    std::vector<eng::Vec3> magetPos;        // each magnet's position at its last drop (run-time)
    eng::Vec2 centerPos{0, 4.5f};           // push direction for two magnets exactly on each other
    std::vector<eng::Vec3> magetAnswerPos;  // the answer place of each magnet
    float clearPosGap = 0;                  // how far from its place a magnet still counts as placed
    std::string magnetMouseUpSfx;
    eng::Object* steamManager = nullptr;    // unset: the hub's (shown on the desktop build)
    float mobilePosControlX = 0, mobilePosControlY = 0;

    static constexpr float kMinGap = 30;  // two magnets never come closer
    static constexpr int kMagnets = 7;

    static void declare(eng::Fields<WhiteboardMagnetManager>& f);
    void awake() override;

    bool IsPositionOverlapped(int n, eng::Vec2 p, float d) const;
    eng::Vec2 ResolveDropPosition(int n, eng::Vec2 desired, float d, float minX, float maxX, float minY,
                                  float maxY) const;
    void SaveMagnetPosition(int n);
    bool ClearCheck() const;
    bool desktop() const;
    void playDrop();

private:
    eng::AudioClip* clip_ = nullptr;
};

class WhiteboardMagnet : public eng::Component {
public:
    eng::Object* manager = nullptr;  // holds the WhiteboardMagnetManager
    int magetNumber = 0;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  // the board, in the parent's local units
    int sortOrder = 1, dragSortOrder = 2;

    static void declare(eng::Fields<WhiteboardMagnet>& f);
    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent&) override;

private:
    eng::Vec2 pointerLocal(const eng::PointerEvent& e) const;
    eng::Vec2 dragOffsetLocal{};
    bool dragging_ = false;
};

// On an object shown only when the board is solved: after a reload (magnet
// positions are not saved) it puts the magnets back on their places.
class MagnetIfCleared : public eng::Component {
public:
    eng::Object* magnetManager = nullptr;
    static void declare(eng::Fields<MagnetIfCleared>& f);
    void start() override;
    // The starting row the magnets stand on after a load: (88 + 40 i, -200).
    static eng::Vec2 StartPlace(int i) { return {88.0f + 40.0f * float(i), -200.0f}; }
};

class RollDownScreenManager : public eng::Component {
public:
    std::vector<eng::Object*> screens = std::vector<eng::Object*>(2);  // [0] rolled up, [1] down
    float screenMoveDownTime = 0.6f, screenMoveBoundTime = 0.12f, screenMoveBoundY = 0, screenMoveUpTime = 0.5f;
    eng::Object* magnetManager = nullptr;
    std::vector<eng::Object*> keys = std::vector<eng::Object*>(2);
    std::vector<eng::Object*> elixirHints = std::vector<eng::Object*>(2);
    // Shown with the keys and hints, outside the screen: where MagnetIfCleared
    // stands, so the magnets are set on their places after a reload even
    // while the screen is rolled up.
    std::vector<eng::Object*> solvedMarks;

    static void declare(eng::Fields<RollDownScreenManager>& f);
    eng::Routine ScreenDown();
    eng::Routine ScreenUp();
};

// The handle of the rolled-up screen: pulls it down.
class RollDownScreenUp : public eng::Component {
public:
    eng::Object* manager = nullptr;  // holds the RollDownScreenManager
    std::string nowPosition;
    static void declare(eng::Fields<RollDownScreenUp>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

// The pulled-down screen: rolls it up again.
class RollDownScreenDown : public eng::Component {
public:
    eng::Object* manager = nullptr;  // holds the RollDownScreenManager
    std::string nowPosition;
    static void declare(eng::Fields<RollDownScreenDown>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

class ElixirHintZoom : public eng::Component {
public:
    std::string nowPosition;
    eng::Object* elixirHintZoom = nullptr;
    static void declare(eng::Fields<ElixirHintZoom>& f);
    void onPointerUp(const eng::PointerEvent&) override;
};

class ElixirHintZoomOut : public eng::Component {
public:
    std::string nowPosition;
    eng::Object* elixirHintZoom = nullptr;
    static void declare(eng::Fields<ElixirHintZoomOut>& f);
    void onPointerUp(const eng::PointerEvent&) override;
};

}  // namespace game
