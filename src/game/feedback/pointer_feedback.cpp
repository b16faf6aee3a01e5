/*
 * Turns the answers of the click-target functions into a cursor shape and a set of rings.
 * PointerCursor and HotSpotDisplay each own a TargetWatch and search again only when it reports a
 * change. HotSpotButton merely moves the display's deadline, and the display's next update places
 * the rings. Disabling the cursor component or the display undoes what it showed and resets its
 * watch, so the first check afterwards counts as a change.
 */
#include "game/feedback/pointer_feedback.h"

#include <algorithm>

#include "engine/cursor.h"
#include "engine/registry.h"
#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/persistence/options_panel.h"

namespace game {

// Cursor ---------------------------------------------------------------------------

void PointerCursor::declare(eng::Fields<PointerCursor>& f) { f.add("steamManager", &PointerCursor::steamManager); }

void PointerCursor::update() {
    if (!isDesktop(steamManager)) return;
    const eng::Vec2 pointer = scene().input().pointer();
    if (!watch_.changed(scene(), pointer)) return;
    bool hand = feedback::reactingTargetAt(scene(), pointer) != nullptr;
    eng::cursor::set(hand ? eng::CursorShape::Hand : eng::CursorShape::Arrow);
}

void PointerCursor::onDisable() {
    eng::cursor::set(eng::CursorShape::Arrow);
    watch_.reset();
}

// Hot spots ------------------------------------------------------------------------

void HotSpotDisplay::declare(eng::Fields<HotSpotDisplay>& f) {
    f.add("marks", &HotSpotDisplay::marks);
    f.add("minSize", &HotSpotDisplay::minSize);
    f.add("maxSize", &HotSpotDisplay::maxSize);
    f.add("sizeFactor", &HotSpotDisplay::sizeFactor);
}

// Each call replaces the deadline instead of adding to it: calls for 3 seconds at times 10 and 12
// end at 15, not 16.
void HotSpotDisplay::ShowFor(float seconds) { showUntil_ = time().unscaledTime + seconds; }

void HotSpotDisplay::update() {
    bool wanted = scene().input().keyHeld(kKey) || time().unscaledTime < showUntil_;
    if (!wanted) {
        if (shown_) Hide();
        return;
    }
    // The pointer passed here is constant, so only the scene's counters can trigger a new
    // placement; moving the mouse alone does not.
    if (shown_ && !watch_.changed(scene(), {})) return;
    Place();
    watch_.changed(scene(), {});  // the marks' own moves are not a change of the view
}

void HotSpotDisplay::Place() {
    marked_ = feedback::viewTargets(scene());
    // Ring i belongs to target i. With 12 targets and 10 marks the last two targets get no ring
    // and are dropped from marked_ too.
    if (marked_.size() > marks.size()) marked_.resize(marks.size());
    for (size_t i = 0; i < marks.size(); ++i) {
        eng::Object* m = marks[i];
        if (!m) continue;
        if (i >= marked_.size()) {
            m->setActive(false);
            continue;
        }
        eng::Vec2 centre, size;
        feedback::clickBox(*marked_[i], centre, size);
        // With the default values a 200 by 150 area gives 150 × 1.1 = 165, while a 50 by 50 area
        // gives 55, which is raised to 120.
        float d = std::clamp(std::min(size.x, size.y) * sizeFactor, minSize, maxSize);
        float z = m->parent() ? m->parent()->position().z : 0;
        m->setPosition({centre.x, centre.y, z});
        if (eng::Sprite* s = m->sprite()) s->setSize({d, d});
        m->setActive(true);
    }
    shown_ = true;
}

void HotSpotDisplay::Hide() {
    for (eng::Object* m : marks)
        if (m) m->setActive(false);
    marked_.clear();
    shown_ = false;
    // Dropping the deadline keeps a timed showing that was cut short by onDisable() from resuming
    // when the display is enabled again.
    showUntil_ = -1;
    watch_.reset();
}

// Touch button ---------------------------------------------------------------------

void HotSpotButton::declare(eng::Fields<HotSpotButton>& f) {
    f.add("display", &HotSpotButton::display);
    f.add("steamManager", &HotSpotButton::steamManager);
    f.add("showTime", &HotSpotButton::showTime);
}

void HotSpotButton::onEnable() {
    if (isDesktop(steamManager)) object().setActive(false);
}

void HotSpotButton::onPointerClick(const eng::PointerEvent&) {
    auto* d = display ? display->get<HotSpotDisplay>() : nullptr;
    if (!d) return;
    if (AudioManager::instance) AudioManager::instance->UISFXPlay(11);
    d->ShowFor(showTime);
}

void registerFeedbackComponents(eng::ComponentRegistry& r) {
    r.add<PointerCursor>("PointerCursor");
    r.add<HotSpotDisplay>("HotSpotDisplay");
    r.add<HotSpotButton>("HotSpotButton");
}

}  // namespace game
