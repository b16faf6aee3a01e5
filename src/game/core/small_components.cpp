/*
 * Fits the camera's viewport to 16:9, comparing the screen size with the last one handled on each
 * update, and turns clicks into a thought bubble asked of the game manager or into a log line.
 */
#include "game/core/small_components.h"

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/core/game_manager.h"

namespace game {

void CameraResolution::viewportFor(float w, float h, float& x, float& y, float& vw, float& vh) {
    // r is the screen's shape relative to 16:9. A 1024 x 768 screen gives 1.333 / 1.778 = 0.75, so
    // the picture takes 0.75 of the height and starts at y = 0.125. The two values of the other
    // axis are not written, so the caller must pass in the full screen 0, 0, 1, 1.
    float r = (w / h) / 1.7777778f;
    if (r < 1) {
        y = (1 - r) / 2;
        vh = r;
    } else {
        x = (1 - 1 / r) / 2;
        vw = 1 / r;
    }
}

void CameraResolution::apply() {
    auto* cam = object().get<eng::Camera>();
    eng::Vec2 s = scene().screenSize();
    // Leaving before lastW_ and lastH_ are stored makes update() try again while the camera is
    // missing.
    if (!cam || s.x <= 0 || s.y <= 0) return;
    lastW_ = s.x;
    lastH_ = s.y;
    eng::Rect v{0, 0, 1, 1};
    viewportFor(s.x, s.y, v.x, v.y, v.w, v.h);
    cam->setViewport(v);
}

void CameraResolution::update() {
    eng::Vec2 s = scene().screenSize();
    if (s.x != lastW_ || s.y != lastH_) apply();
}

void ThoughtSpeechBubble::declare(eng::Fields<ThoughtSpeechBubble>& f) {
    f.add("self", &ThoughtSpeechBubble::self);
    f.add("itemString", &ThoughtSpeechBubble::itemString, eng::FieldTag::Item);
    f.add("selfBubbleImageNumber", &ThoughtSpeechBubble::selfBubbleImageNumber);
    f.add("Bubbles", &ThoughtSpeechBubble::Bubbles);
}

void ThoughtSpeechBubble::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    const std::string& selected = gm->inventory.inventorySelectString;
    // Nothing selected never matches a key set in the scene.
    if (!selected.empty() && selected == itemString) return;
    // A bubble of the player's own goes before the pair in Bubbles; fewer than two entries show
    // nothing.
    if (self) gm->SelfThoughtSpeechBubble(selfBubbleImageNumber);
    else if (Bubbles.size() >= 2) gm->ThoughtSpeechBubble(Bubbles[0], Bubbles[1]);
}

void ClearAchievementStatus::declare(eng::Fields<ClearAchievementStatus>& f) {
    f.add("achievements", &ClearAchievementStatus::achievements);
}

void ClearAchievementStatus::onPointerClick(const eng::PointerEvent&) {
    eng::log::info("achievement reset clicked: this build keeps no achievements, nothing cleared");
}

}  // namespace game
