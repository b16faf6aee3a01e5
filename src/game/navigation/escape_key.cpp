/*
 * Settles what Escape means through one ordered chain of checks, handle, which either acts or only
 * answers. update runs it with act true on the frame the key goes down and records that frame;
 * takesEscape reaches it through the shared instance with act false. The first open layer ends the
 * chain, so one press closes one layer.
 */
#include "game/navigation/escape_key.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "game/album/album_manager.h"
#include "game/persistence/confirm_box.h"
#include "game/persistence/about_screen.h"
#include "game/persistence/options_panel.h"

namespace game {

EscapeKey* EscapeKey::instance = nullptr;

void EscapeKey::declare(eng::Fields<EscapeKey>& f) {
    f.add("boxes", &EscapeKey::boxes);
    f.add("album", &EscapeKey::album);
    f.add("options", &EscapeKey::options);
    f.add("optionsClose", &EscapeKey::optionsClose);
    f.add("titleScreen", &EscapeKey::titleScreen);
    f.add("titleQuit", &EscapeKey::titleQuit);
}

void EscapeKey::awake() { instance = this; }

void EscapeKey::onDestroy() {
    // A newer EscapeKey may already have replaced instance in its awake, so only the current
    // holder clears it.
    if (instance == this) instance = nullptr;
}

namespace {
bool shownNow(const eng::Object* o) { return o && o->activeInHierarchy(); }
}  // namespace

bool EscapeKey::onTitle() const {
    eng::Camera* cam = scene().mainCamera();
    if (!cam || !shownNow(titleScreen)) return false;
    eng::Vec2 c = cam->position(), t = titleScreen->position().xy();
    // The camera counts as on the title when it is less than one unit away on both axes: 0.4
    // passes, exactly 1 does not.
    return std::fabs(c.x - t.x) < 1 && std::fabs(c.y - t.y) < 1;
}

bool EscapeKey::handle(bool act) {
    const eng::PointerEvent none{};
    for (eng::Object* box : boxes) {
        if (!shownNow(box)) continue;
        // A box still fading in or out keeps Escape but does nothing, as its buttons would.
        eng::Object* no = box->findChild("No");
        auto* button = no ? no->get<Option_GameExit_Reset_No_Button>() : nullptr;
        if (act && button && no->clickArea() && no->clickArea()->enabled) button->onPointerClick(none);
        return true;
    }
    if (auto* m = album ? album->get<ScreenshotAlbumManager>() : nullptr) {
        if (m->zoomOpen()) {
            if (act) m->CloseZoom();
            return true;
        }
        if (m->albumOpen()) {
            if (act) m->CloseAlbum();
            return true;
        }
    }
    if (AboutScreen* about = AboutScreen::open()) {
        // The About pages lie over the options panel: they close first.
        if (act) about->Close();
        return true;
    }
    if (shownNow(options)) {
        if (auto* exit = act && optionsClose ? optionsClose->get<OptionExit>() : nullptr) exit->onPointerClick(none);
        return true;
    }
    if (onTitle()) {
        if (auto* ask = act && titleQuit ? titleQuit->get<Option_GameExit_Reset_Button>() : nullptr)
            ask->onPointerClick(none);
        // Without titleQuit there is nothing to ask, so Escape stays with the arrows.
        return titleQuit != nullptr;
    }
    return false;
}

void EscapeKey::update() {
    if (!scene().input().keyPressed(eng::key::Escape)) return;
    if (handle(true)) handledFrame_ = scene().time().frame;
}

bool EscapeKey::takesEscape() {
    EscapeKey* k = instance;
    if (!k || !k->enabled() || !k->object().activeInHierarchy()) return false;
    // Once update has closed the last open layer, handle(false) finds nothing open, and the arrows
    // would take the same press as Back; the recorded frame prevents that. Before update has run,
    // handle(false) answers from what is still open.
    return k->handledFrame_ == k->scene().time().frame || k->handle(false);
}

}  // namespace game
