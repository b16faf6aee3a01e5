// A small shadow hall and glass lily: the hall's picture (the background the
// close-up enlarges) with the lamp, the cord's states, the shock's frames,
// the light, the shadows with their drag area, the easy-mode holder, and the
// lily with its butterflies and the shard, over the staff-room test room
// (hub, message line, sound, arrows, black and white overlays).
#pragma once
#include <string>

#include "exhibit_staffroom_fixture.h"

namespace secondfloor {

// The table enlarges Hall by 3 and Give Up is scaled by a third, so the button keeps its own size.
// With the light at -160, 220 the tests expect Hall at 960, -1331, which puts Give Up at x 960 + 3
// * (-160 + 293.33) = 1360 and y -1331 + 3 * (220 + 490.33) = 800. It hangs under Light, so it
// holds that place while the wall is dragged. The table's electricWire names the mended cord,
// which starts hidden.
inline const char* kHall = R"(
  {"name": "Hall", "pos": [0, 0, 10], "children": [
    {"name": "Lamp", "pos": [-1340, -390, 0]},
    {"name": "Wire Bare", "pos": [-1050, -818, 0]},
    {"name": "Wire Mended", "active": false, "pos": [-1050, -818, 0]},
    {"name": "Shock 0", "active": false}, {"name": "Shock 1", "active": false},
    {"name": "Shock 2", "active": false}, {"name": "Shock 3", "active": false},
    {"name": "Wire", "pos": [-1050, -818, 1], "click": {"size": [340, 180]}, "components": [{"type": "ElectricWire",
       "nowPosition": "Lamp Eletric Wire", "itemString": "Electrical tape",
       "electricWire": ["Hall/Wire Bare", "Hall/Wire Mended"],
       "electric": ["Hall/Shock 0", "Hall/Shock 1", "Hall/Shock 2", "Hall/Shock 3"], "electricTime": 0.1,
       "textNumber": 330}]},
    {"name": "Table", "pos": [-120, -600, 0], "click": {"size": [1120, 360]}, "components": [{"type": "ZoomShadowExhibit1",
       "nowPosition": "2nd Exhibition Hall 1", "changePosition": "Shadow Exhibit1", "backGround": "Hall",
       "zoomX": 3, "zoomY": 3, "lamp": "Hall/Lamp", "exhibitLight": "Hall/Light", "electricWire": "Hall/Wire Mended",
       "exhibitZoomShadows": ["Hall/Shadows"], "giveUpButton": "Hall/Light/Give Up", "textNumber": 9}]},
    {"name": "Light", "active": false, "pos": [-160, 220, 0], "components": [{"type": "LightSizeUp",
       "lightObj": "Hall/Light/Glow", "targetScaleX": 1, "targetScaleY": 1, "scaleChangeTime": 0.5}],
     "children": [{"name": "Glow", "scale": [0.5, 0.5], "sprite": {"size": [1320, 1320], "order": 5}},
      {"name": "Give Up", "active": false, "pos": [293.33, 490.33, 0], "scale": [0.3333333, 0.3333333], "children": [
        {"name": "Hint Card", "active": false, "pos": [-480, -20, 0]},
        {"name": "Easy Mode", "active": false, "sprite": {"size": [200, 200], "order": 8}, "click": {"size": [200, 200]},
         "components": [{"type": "ShadowExhibitEazyMode", "shadow": "Hall/Light/Give Up/Hint Card",
           "giveUpOnObject": "Hall/Shadows/Lit Wall", "giveUpOffObject": "Hall/Light/Glow",
           "text1": ["the hint"], "text2": ["given up"]}]}]}]},
    {"name": "Shadows", "active": false, "pos": [-60, 300, 0], "children": [
      {"name": "Lit Wall", "active": false},
      {"name": "Drag Area", "pos": [-100, -82, 2], "click": {"size": [3040, 1380]}, "components": [{"type": "ShadowExhibitDrag",
         "nowPosition": "Shadow Exhibit1", "backGround": "Hall", "lightObj": "Hall/Light"}]}]}]})";

// The icons stand outside Garden, so switching Garden off in mid-sequence does not hide them and a
// test can see whether they were given back. Pinned and flying butterfly share one spot, 220, 40,
// so the change between them does not jump. The shard's position here is its resting place, to
// which the drop must return. The lily tests add up these times by hand (0.5 + 1.0 + 0.3 and so
// on), so a change here needs one there.
inline const char* kLily = R"(
  {"name": "Camera Icon", "pos": [-1500, 900, 0], "click": {"size": [100, 100]}},
  {"name": "Album Icon", "pos": [-1700, 900, 0], "click": {"size": [100, 100]}},
  {"name": "Garden", "children": [
    {"name": "Butterfly On Pin", "active": false, "pos": [220, 40, 0]},
    {"name": "Lily Closed", "pos": [-52, 370, 0]},
    {"name": "Butterfly Flying", "active": false, "pos": [220, 40, 0]},
    {"name": "Mirror Shard", "active": false, "pos": [230, -100, 0], "sprite": {"size": [100, 120], "order": 7},
     "click": {"size": [100, 120]}},
    {"name": "Lily", "pos": [0, 0, 1], "click": {"size": [760, 760]}, "components": [{"type": "FlowerAndButterfly",
       "nowPosition": "Flower and Butterfly", "itemString": "Butterfly",
       "screenshotIcons": ["Camera Icon", "Album Icon"],
       "butterflys": ["Garden/Butterfly On Pin", "Garden/Lily Closed", "Garden/Butterfly Flying"],
       "butterflyTargetPos": [-720, 720], "flyTime": 1.0, "delayTime1": 0.5, "delyaTime2": 0.3,
       "mirrorShard": "Garden/Mirror Shard", "mirrorShardDropTime1": 0.4, "mirrorShardDropTime2": 0.2,
       "sfxNumber": 86, "hitSfx": "audio/named/butterfly_strike.ogg", "textNumber": 331}]}]})";

struct Room : staffroom::Room {
    // Has to follow the base constructor, which provides gm. It loads the game's texts, so numbers
    // such as 330 or 331 stand for real messages.
    explicit Room(const std::string& objects) : staffroom::Room(objects) { test::useGameMessages(*gm); }
    // Lets a test compare by message number, so rewording a text does not break it.
    std::string msg(int n) { return gm->message(n); }
    // A pointer event at screen pixels, through the real dispatch.
    void pointer(eng::RawEvent::Kind kind, eng::Vec2 screen) {
        // One event per frame: the queued event is handled in the step that follows, so positions
        // can be read straight after the call. A drag is a PointerDown, some PointerMoves and a
        // PointerUp, each its own call.
        h.scene().input().queue({kind, screen});
        h.step();
    }
};

}  // namespace secondfloor
