/*
 * Gates a lamp puzzle by which objects are shown. A click on the cord plays a shock or, with the
 * right item in hand, swaps in the mended piece; while the object held in ZoomShadowExhibit1's
 * electricWire is shown, a click there changes the view and places the wall from the light's
 * position. Dragging then moves the light and works out the wall again through the same
 * ShadowMapping, so both components need equal zoom and offsets. The cord, the table and the drag
 * ignore input unless GameManager's nowPosition matches their own.
 */
#include "game/exhibits/secondfloor/shadow_exhibit.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

using eng::Object;

// ---- the cord ----------------------------------------------------------------

void ElectricWire::declare(eng::Fields<ElectricWire>& f) {
    f.add("nowPosition", &ElectricWire::nowPosition, eng::FieldTag::View);
    f.add("itemString", &ElectricWire::itemString, eng::FieldTag::Item);
    f.add("electricWire", &ElectricWire::electricWire, eng::FieldTag::Switched);
    f.add("electric", &ElectricWire::electric);
    f.add("electricTime", &ElectricWire::electricTime);
    f.add("sfxClip", &ElectricWire::sfxClip, eng::FieldTag::Clip);
    f.add("textNumber", &ElectricWire::textNumber, eng::FieldTag::Message);
}

// With no sfxClip named, clip_ stays null and Shock runs its frames without the crackle.
void ElectricWire::awake() {
    if (!sfxClip.empty()) clip_ = eng::Audio::global().clip(sfxClip, false);
}

// There is no separate flag: the cord counts as mended exactly while entry [1] is shown.
bool ElectricWire::mended() const { return shown(at(electricWire, 1)); }

void ElectricWire::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    if (mended()) return;  // taped: the copper no longer bites
    const std::string& held = gm->inventory.inventorySelectString;
    // The empty test keeps an empty hand from matching an itemString left blank.
    if (!held.empty() && held == itemString) {
        gm->TextDel();  // the shock's warning no longer holds
        gm->useItem();
        AudioManager::Play(5);
        GameManager::ActiveOn(at(electricWire, 1));
        GameManager::ActiveOff(at(electricWire, 0));
        return;
    }
    if (textNumber > 0) gm->TextPrint(gm->message(textNumber), 3);
    // A wrong item shocks just as an empty hand does, and it is not used up.
    startRoutine(Shock());
}

// Steps through the frames with the collider off, so clicks cannot start a second shock on top.
// Five frames at 0.08 s take 0.4 s.
eng::Routine ElectricWire::Shock() {
    if (clip_ && AudioManager::instance) AudioManager::instance->SFXPlay(clip_);
    GameManager::ColliderOff(&object());
    Object* prev = nullptr;
    for (Object* frame : electric) {
        GameManager::ActiveOn(frame);
        // prev is null on the first pass. The list must not hold the same object twice in a row,
        // as this line would hide the frame just shown.
        GameManager::ActiveOff(prev);
        prev = frame;
        co_await eng::wait(electricTime);
    }
    // The loop leaves its last frame on, so it is hidden here; with an empty list prev is still
    // null.
    GameManager::ActiveOff(prev);
    GameManager::ColliderOn(&object());
}

// ---- opening the close-up ------------------------------------------------------

void ZoomShadowExhibit1::declare(eng::Fields<ZoomShadowExhibit1>& f) {
    using Z = ZoomShadowExhibit1;
    f.add("nowPosition", &Z::nowPosition, eng::FieldTag::View);
    f.add("changePosition", &Z::changePosition, eng::FieldTag::ViewSet);
    f.add("backGround", &Z::backGround);
    f.add("zoomX", &Z::zoomX);
    f.add("zoomY", &Z::zoomY);
    f.add("xOffset", &Z::xOffset);
    f.add("yOffset", &Z::yOffset);
    // The close-up's own look (lamp, light, shadows, button holder): Back puts it away, so it is no
    // puzzle state and is not saved.
    f.add("lamp", &Z::lamp);
    f.add("exhibitLight", &Z::exhibitLight);
    f.add("electricWire", &Z::electricWire);
    f.add("exhibitZoomShadows", &Z::exhibitZoomShadows);
    f.add("giveUpButton", &Z::giveUpButton);
    f.add("textNumber", &Z::textNumber, eng::FieldTag::Message);
}

void ZoomShadowExhibit1::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    if (!shown(electricWire)) {
        gm->TextPrint(gm->message(textNumber), 3);
        return;
    }
    startRoutine(ZoomIn());
}

eng::Routine ZoomShadowExhibit1::ZoomIn() {
    GameManager* gm = GameManager::instance;
    startRoutine(gm->FadeIn(0.15f));
    // The wait matches the fade's 0.15 s, so the view is swapped once the screen is covered.
    co_await eng::wait(0.15);
    GameManager::ColliderOff(&object());
    for (Object* o : exhibitZoomShadows) GameManager::ActiveOn(o);
    gm->nowPosition = changePosition;
    GameManager::ActiveOff(lamp);
    GameManager::ActiveOn(exhibitLight);
    if (exhibitLight && backGround) {
        // With the default numbers a light at (100, 50) puts the wall at 480 - 3 * 100 = 180 and
        // -671 - 3 * 50 = -821.
        ShadowMapping map{zoomX, zoomY, xOffset, yOffset};
        eng::Vec3 l = exhibitLight->localPosition();
        eng::Vec2 bg = map.background({l.x, l.y});
        bgPosX = bg.x;
        bgPosY = bg.y;
        eng::Vec3 p = backGround->localPosition();
        backGround->setLocalPosition({bgPosX, bgPosY, p.z});
        // The scale must equal the mapping's zoom: the wall's own point (100, 50) is then drawn at
        // 180 + 300 = 480 and -821 + 150 = -671, the offsets, wherever the light goes.
        backGround->setLocalScale({zoomX, zoomY, backGround->localScale().z});
    }
    GameManager::ActiveOn(giveUpButton);
    gm->ScreenArrowBottom();
    startRoutine(gm->FadeOut(0.15f));
}

// ---- dragging the light --------------------------------------------------------

void ShadowExhibitDrag::declare(eng::Fields<ShadowExhibitDrag>& f) {
    using D = ShadowExhibitDrag;
    f.add("nowPosition", &D::nowPosition, eng::FieldTag::View);
    f.add("backGround", &D::backGround);
    f.add("lightObj", &D::lightObj);
    f.add("zoomX", &D::zoomX);
    f.add("zoomY", &D::zoomY);
    f.add("xOffset", &D::xOffset);
    f.add("yOffset", &D::yOffset);
    f.add("minX", &D::minX);
    f.add("maxX", &D::maxX);
    f.add("minY", &D::minY);
    f.add("maxY", &D::maxY);
}

void ShadowExhibitDrag::awake() { cam = scene().mainCamera(); }

// Projects the pointer onto the light's depth, so that pointer travel and light travel are in the
// same world units. A camera at z -10 and a light at z 0 give a depth of 10.
eng::Vec3 ShadowExhibitDrag::PointerWorld(const eng::PointerEvent& e) const {
    eng::Camera* c = cam ? cam : scene().mainCamera();
    if (!c) return {e.world.x, e.world.y, 0};
    float lightZ = lightObj ? lightObj->position().z : 0;
    float depth = std::fabs(c->object().position().z - lightZ);
    return c->screenToWorld(e.screen, scene().screenSize(), depth);
}

// Sets the starting point for onDrag, which works on differences; without it the first drag would
// jump by the distance from the last one.
void ShadowExhibitDrag::onPointerDown(const eng::PointerEvent& e) { prevMouseWorld = PointerWorld(e); }

void ShadowExhibitDrag::onDrag(const eng::PointerEvent& e) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || !lightObj || !backGround) return;
    eng::Vec3 m = PointerWorld(e);
    eng::Vec3 w = lightObj->position();
    // The light goes against the pointer: 10 units right moves it 10 left, and at zoom 3 the wall
    // slides 30 right.
    lightObj->setPosition({w.x - (m.x - prevMouseWorld.x), w.y - (m.y - prevMouseWorld.y), w.z});
    eng::Vec3 l = lightObj->localPosition();
    // The move is made in world space but the limits are local, hence the second read. A light
    // pushed to x 840 is put back to 827.
    l.x = std::clamp(l.x, minX, maxX);
    l.y = std::clamp(l.y, minY, maxY);
    lightObj->setLocalPosition(l);
    // Taken from the clamped light, not added up from pointer steps, so the wall stops with the
    // light and cannot drift from it.
    eng::Vec2 bg = mapping().background({l.x, l.y});
    backGround->setLocalPosition({bg.x, bg.y, backGround->localPosition().z});
    // Updated even when the light is held at a limit, so it moves off again as soon as the pointer
    // turns back.
    prevMouseWorld = m;
}

// ---- the easy mode -------------------------------------------------------------

void ShadowExhibitEazyMode::declare(eng::Fields<ShadowExhibitEazyMode>& f) {
    f.add("shadow", &ShadowExhibitEazyMode::shadow, eng::FieldTag::Switched);
    f.add("giveUpOnObject", &ShadowExhibitEazyMode::giveUpOnObject, eng::FieldTag::Switched);
    f.add("giveUpOffObject", &ShadowExhibitEazyMode::giveUpOffObject, eng::FieldTag::Switched);
    f.add("text1", &ShadowExhibitEazyMode::text1);
    f.add("text2", &ShadowExhibitEazyMode::text2);
}

void ShadowExhibitEazyMode::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    // The card itself records the first press: while it is hidden a click brings the hint, and
    // once it is shown a click gives up.
    if (!shown(shadow)) {
        startRoutine(Hint());
        return;
    }
    AudioManager::Play(17);
    gm->TextPrint(text2.at(gm->languageNumber), 3);
    GameManager::ActiveOn(giveUpOnObject);
    GameManager::ActiveOff(giveUpOffObject);
}

eng::Routine ShadowExhibitEazyMode::Hint() {
    GameManager* gm = GameManager::instance;
    // The button is dead for 0.25 s, so a quick double click on the hint does not also give up.
    GameManager::ColliderOff(&object());
    GameManager::ActiveOn(shadow);
    gm->TextPrint(text1.at(gm->languageNumber), 3);
    co_await eng::wait(0.25);
    GameManager::ColliderOn(&object());
}

// ---- the light's growth --------------------------------------------------------

void LightSizeUp::declare(eng::Fields<LightSizeUp>& f) {
    f.add("lightObj", &LightSizeUp::lightObj);
    f.add("targetScaleX", &LightSizeUp::targetScaleX);
    f.add("targetScaleY", &LightSizeUp::targetScaleY);
    f.add("scaleChangeTime", &LightSizeUp::scaleChangeTime);
}

// Each time the light is shown, so that a growth cut short by Back ends the next time.
void LightSizeUp::onEnable() {
    GameManager* gm = GameManager::instance;
    if (!gm || !lightObj) return;
    eng::Vec3 s = lightObj->localScale();
    // Asks for the remaining difference: a light stopped at 0.4 with a target of 1 grows by 0.6,
    // and one already at its target by 0.
    startRoutine(gm->ScaleChange_SmoothStep(lightObj, targetScaleX - s.x, targetScaleY - s.y, scaleChangeTime));
}

}  // namespace game
