/*
 * Turns a two-sided paper by narrowing one side to nothing and widening the other, and separately
 * opens or closes a zoomed view. Flip runs as one routine and starts the scale changes as further
 * routines, so flip_ and scale_ hold both ids for a later click to stop. PaperZoomToggle shares
 * none of this: its on flag makes it either the opener or the closer, and it sets the screen arrow
 * to match.
 */
#include "game/interaction/puzzles/paper.h"

#include <cmath>

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game {

void PaperFlip::declare(eng::Fields<PaperFlip>& f) {
    f.add("photos", &PaperFlip::photos);
    f.add("delayTime", &PaperFlip::delayTime);
    f.add("flipTime", &PaperFlip::flipTime);
    f.add("sfxNumber", &PaperFlip::sfxNumber, eng::FieldTag::Sound);
}

void PaperFlip::onPointerClick(const eng::PointerEvent&) {
    if (photos.size() < 2 || !photos[0] || !photos[1]) return;
    // A new click turns the paper back from wherever the running flip got to.
    if (flip_) stopRoutine(flip_);
    // The scale change is a routine of its own and has to be stopped as well, or it would go on
    // resizing the paper alongside the new flip.
    if (scale_) stopRoutine(scale_);
    flip_ = scale_ = 0;
    bool front = photos[0]->activeSelf();
    // The side active now is the one turned away, so a click before the sides change over starts
    // again with the same side, and a later one turns back.
    flip_ = startRoutine(front ? Flip(photos[0], photos[1]) : Flip(photos[1], photos[0]));
    AudioManager::PlayIfSet(sfxNumber);
}

eng::Routine PaperFlip::Flip(eng::Object* from, eng::Object* to) {
    GameManager* gm = GameManager::instance;
    eng::ObjRef f(from), n(to);
    if (!gm) co_return;
    co_await eng::wait(delayTime);
    if (!f || !n) co_return;
    // The width may be partial after an interrupted flip, so the time shrinks with it: at a width
    // of 0.4 and a flipTime of 0.5 the narrowing takes 0.2.
    float s = f.get()->localScale().x;
    scale_ = startRoutine(gm->ScaleChange_SmoothStep(f.get(), -s, 0, std::fabs(s) * flipTime));
    co_await eng::wait(std::fabs(s) * flipTime);
    if (!f || !n) co_return;
    f.get()->setActive(false);
    // The new side gets zero width before it is shown, so it doesn't appear at full size for a
    // moment.
    n.get()->setLocalScale({0, 1, 1});
    n.get()->setActive(true);
    scale_ = startRoutine(gm->ScaleChange_SmoothStep(n.get(), 1, 0, flipTime));
    co_await eng::wait(flipTime);
    // Both ids are cleared at the end, so the next click doesn't try to stop finished routines.
    scale_ = 0;
    flip_ = 0;
}

void PaperZoomToggle::declare(eng::Fields<PaperZoomToggle>& f) {
    f.add("on", &PaperZoomToggle::on);
    f.add("zoomPapaer", &PaperZoomToggle::zoomPapaer);
    f.add("offArrowNumber_1Bottom_2Middle_3Top_4None", &PaperZoomToggle::offArrowNumber_1Bottom_2Middle_3Top_4None);
    f.add("sfxNumber", &PaperZoomToggle::sfxNumber, eng::FieldTag::Sound);
}

void PaperZoomToggle::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    if (on) {
        GameManager::ActiveOn(zoomPapaer);
        gm->ScreenArrowNone();
    } else {
        GameManager::ActiveOff(zoomPapaer);
        // A number outside 1 to 4 leaves the current arrow unchanged.
        switch (offArrowNumber_1Bottom_2Middle_3Top_4None) {
            case 1: gm->ScreenArrowBottom(); break;
            case 2: gm->ScreenArrowMiddle(); break;
            case 3: gm->ScreenArrowTop(); break;
            case 4: gm->ScreenArrowNone(); break;
            default: break;
        }
    }
    AudioManager::PlayIfSet(sfxNumber);
}

}  // namespace game
