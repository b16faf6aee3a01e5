/*
 * Plays the ending as one long routine that a single click starts and that awaits its narration
 * and eye scenes in turn. The eye scenes only move and scale two masks; a separate component reads
 * the mask heights every update and places the visible lids from them. Mask changes are relative
 * steps, so the masks are reset to shut before they are used and between scenes. Scenery and
 * camera change while the screen is dark.
 */
#include "game/exhibits/fourthfloor/capsule.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/text.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"
#include "game/exhibits/fourthfloor/narration.h"

namespace game {

void CapsuleEnding::declare(eng::Fields<CapsuleEnding>& f) {
    f.add("fadeInTime", &CapsuleEnding::fadeInTime);
    f.add("fadeAfterDelay", &CapsuleEnding::fadeAfterDelay);
    f.add("sfx0", &CapsuleEnding::sfx0, eng::FieldTag::Clip);
    f.add("sfx1", &CapsuleEnding::sfx1, eng::FieldTag::Clip);
    f.add("sfx2", &CapsuleEnding::sfx2, eng::FieldTag::Clip);
    f.add("sfx3", &CapsuleEnding::sfx3, eng::FieldTag::Clip);
    f.add("sfx0AfterDelay", &CapsuleEnding::sfx0AfterDelay);
    f.add("sfx1AfterDelay", &CapsuleEnding::sfx1AfterDelay);
    f.add("sfx2AfterDelay", &CapsuleEnding::sfx2AfterDelay);
    f.add("text0", &CapsuleEnding::text0);
    f.add("text1", &CapsuleEnding::text1);
    f.add("text2", &CapsuleEnding::text2);
    f.add("text3", &CapsuleEnding::text3);
    f.add("textAfterDelay0", &CapsuleEnding::textAfterDelay0);
    f.add("sfx3AfterDelay", &CapsuleEnding::sfx3AfterDelay);
    f.add("clearOffObjects", &CapsuleEnding::clearOffObjects);
    f.add("screenshot", &CapsuleEnding::screenshot);
    f.add("eyeOpeningEffectParent", &CapsuleEnding::eyeOpeningEffectParent);
    f.add("topMask", &CapsuleEnding::topMask);
    f.add("bottomMask", &CapsuleEnding::bottomMask);
    f.add("maskMaxScale", &CapsuleEnding::maskMaxScale);
    f.add("maskMaxY", &CapsuleEnding::maskMaxY);
    f.add("text4", &CapsuleEnding::text4);
    f.add("text5", &CapsuleEnding::text5);
    f.add("text6", &CapsuleEnding::text6);
    f.add("textFadeInTime", &CapsuleEnding::textFadeInTime);
    f.add("textDelayTime", &CapsuleEnding::textDelayTime);
    f.add("textFadeOutTime", &CapsuleEnding::textFadeOutTime);
    f.add("text_EyeDelayTime", &CapsuleEnding::text_EyeDelayTime);
    f.add("text_TextDelayTime", &CapsuleEnding::text_TextDelayTime);
    f.add("eye_textDelayTime", &CapsuleEnding::eye_textDelayTime);
    f.add("endingMusic", &CapsuleEnding::endingMusic, eng::FieldTag::Music);
    f.add("endTextBreaks", &CapsuleEnding::endTextBreaks);
}

// Every name adds an entry, even when its clip comes back null, so indices 0 to 3 in Ending() keep
// matching sfx0 to sfx3.
void CapsuleEnding::awake() {
    for (const std::string* s : {&sfx0, &sfx1, &sfx2, &sfx3})
        clips_.push_back(firstfloor::loadClip(*s));
}

// Starts only while nowPosition is empty. Ending() sets running_ and nothing here clears it, so
// the ending plays once.
void CapsuleEnding::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->nowPosition.empty() || running_) return;
    startRoutine(Ending());
}

// Zero height at the centre is the shut eye. Starting again from exact values keeps leftovers of
// earlier relative steps out of the next scene.
void CapsuleEnding::ResetEyeMaskPosScale() {
    for (eng::Object* m : {topMask, bottomMask})
        if (m) {
            m->setLocalPosition({0, 0, 0});
            m->setLocalScale({maskMaxScale, 0, 1});
        }
}

// Moves both masks by 1/degree of the full opening, mirrored in y but with equal growth. With the
// defaults, degree 4 gives a y step of -900 / 4 = -225 for the top mask, +225 for the bottom one,
// and 875 more height for both. It only starts the moves and returns at once, so the caller must
// wait out `time` itself. A degree of 0 is refused before the division.
void CapsuleEnding::eye(float degree, float time, float sign) {
    GameManager* gm = GameManager::instance;
    if (!gm || degree == 0) return;
    float dy = sign * maskMaxY / degree, ds = sign * maskMaxScale / degree;
    if (topMask) {
        startRoutine(gm->Move(topMask, 0, dy, time));
        startRoutine(gm->ScaleChange(topMask, 0, ds, time));
    }
    if (bottomMask) {
        startRoutine(gm->Move(bottomMask, 0, -dy, time));
        startRoutine(gm->ScaleChange(bottomMask, 0, ds, time));
    }
}

void CapsuleEnding::EyeOpeningEffectEyeOpen(float degree, float t) { eye(degree, t, 1); }
void CapsuleEnding::EyeOpeningEffectEyeClose(float degree, float t) { eye(degree, t, -1); }

// Without a game manager the result is just the trailing line breaks. A negative endTextBreaks
// counts as 0.
std::string CapsuleEnding::EndText(int language) const {
    GameManager* gm = GameManager::instance;
    std::string s = gm ? eng::expandLineBreaks(gm->clearTexts.at(language)) : "";
    return s + std::string(size_t(std::max(0, endTextBreaks)), '\n');
}

// Each line is awaited to its end before the pause after it begins, so the pauses are added to the
// printing time.
eng::Routine CapsuleEnding::PlayText() {
    GameManager* gm = GameManager::instance;
    const int lang = gm->languageNumber;
    co_await eng::waitFor(startRoutine(gm->MiddleTextPrint(text0.at(lang), 1.5f, 1, 1.5f)));
    co_await eng::wait(2.25);
    co_await eng::waitFor(startRoutine(gm->MiddleTextPrint(text1.at(lang), 1.5f, 0.5f, 1.5f)));
    co_await eng::wait(1.5 + 1.75);
    co_await eng::waitFor(startRoutine(gm->MiddleTextPrint(text2.at(lang), 1.5f, 0.25f, 1.5f)));
    co_await eng::wait(2.25);
    co_await eng::waitFor(startRoutine(gm->MiddleTextPrint(text3.at(lang), 1.5f, 0.25f, 2.5f)));
    co_await eng::wait(1.5);
}

// Opens by 1/degree, flutters `blinks` times, closes again and waits `closedWait`.
eng::Routine CapsuleEnding::EyeScene(float degree, float time, int blinks, float blinkTime, float closedWait) {
    EyeOpeningEffectEyeOpen(degree, time);
    co_await eng::wait(time);
    co_await eng::waitFor(startRoutine(Blinks(blinks, blinkTime)));
    // closedWait begins together with the closing move, so it has to include `time`. The first
    // scene passes 1.25 + 0.8 by default: 0.8 seconds to close, then 1.25 shut.
    EyeOpeningEffectEyeClose(degree, time);
    co_await eng::wait(closedWait);
}

// A flutter takes 1/32 off the opening and gives it back, so the eye ends as wide as it began. At
// a quarter open the height goes 875, about 766, 875. Each one lasts twice `time`, and a count of
// 0 adds no wait.
eng::Routine CapsuleEnding::Blinks(int count, float time) {
    for (int i = 0; i < count; ++i) {
        EyeOpeningEffectEyeClose(32, time);
        co_await eng::wait(time);
        EyeOpeningEffectEyeOpen(32, time);
        co_await eng::wait(time);
    }
}

eng::Routine CapsuleEnding::Ending() {
    GameManager* gm = GameManager::instance;
    AudioManager* am = AudioManager::instance;
    const int lang = gm->languageNumber;
    running_ = true;
    GameManager::ColliderOff(&object());
    // No arrow or key may walk the camera off the capsule's view while the
    // screen is dark: the ending's two camera steps count from it.
    gm->ScreenArrowNone();
    gm->nowPosition = kEndingView;
    // A held item is put away and the slots lose their colliders, so the inventory takes no clicks
    // during the ending.
    if (gm->inventory.inventorySelectInt != Inventory::kSlots) gm->useItem_Deselect();
    for (eng::Object* slot : gm->inventorys) GameManager::ColliderOff(slot);
    // FadeIn brings the darkness up here and FadeOut takes it away again, for the rest of this
    // routine too.
    startRoutine(gm->FadeIn(fadeInTime));
    startRoutine(gm->BGMFadeOut(fadeInTime, 0.1f));
    co_await eng::wait(fadeInTime);
    if (am) am->StopBGM();
    co_await eng::wait(fadeAfterDelay);
    const float after[3] = {sfx0AfterDelay, sfx1AfterDelay, sfx2AfterDelay};
    for (int i = 0; i < 3; ++i) {
        if (am && clips_[size_t(i)]) am->SFXPlay(clips_[size_t(i)]);
        // The delay runs from the start of the cue, not its end, and is kept even when the clip is
        // missing, so the timing does not shift.
        co_await eng::wait(after[i]);
    }
    co_await eng::waitFor(startRoutine(PlayText()));
    co_await eng::wait(textAfterDelay0);
    if (am && clips_[3]) am->SFXPlay(clips_[3]);
    // Unlike the three cues before it, this one is waited out for its whole length; a missing clip
    // adds nothing.
    co_await eng::wait(clips_[3] ? clips_[3]->length : 0);
    // The ending scene, seen through the eyelids.
    gm->CameraMove(2, 0);
    for (eng::Object* o : clearOffObjects) GameManager::ActiveOff(o);
    ResetEyeMaskPosScale();
    GameManager::ActiveOn(eyeOpeningEffectParent);
    startRoutine(gm->FadeOut(0.15f));
    co_await eng::wait(sfx3AfterDelay);
    // The eye opens a quarter, flutters and closes; after line 4 half way; after
    // lines 5 and 6 a quarter, an eighth, then fully with five flutters.
    co_await eng::waitFor(startRoutine(EyeScene(4, 0.8f, 1, 0.125f, eye_textDelayTime + 0.8f)));
    // The last argument is text_EyeDelayTime when an eye scene comes next and text_TextDelayTime
    // when another line does.
    co_await eng::waitFor(startRoutine(NarrateAsWritten(*this, text4.at(lang), textFadeInTime, textDelayTime, textFadeOutTime, text_EyeDelayTime)));
    ResetEyeMaskPosScale();
    co_await eng::waitFor(startRoutine(EyeScene(2, 1, 1, 0.125f, eye_textDelayTime + 1)));
    co_await eng::waitFor(startRoutine(NarrateAsWritten(*this, text5.at(lang), textFadeInTime, textDelayTime, textFadeOutTime, text_TextDelayTime)));
    co_await eng::waitFor(startRoutine(NarrateAsWritten(*this, text6.at(lang), textFadeInTime, textDelayTime, textFadeOutTime, text_EyeDelayTime)));
    ResetEyeMaskPosScale();
    co_await eng::waitFor(startRoutine(EyeScene(4, 0.45f, 0, 0, 0.45f + 0.4f)));
    ResetEyeMaskPosScale();
    co_await eng::waitFor(startRoutine(EyeScene(8, 0.225f, 0, 0, 0.225f + 0.2f)));
    ResetEyeMaskPosScale();
    // Degree 1 opens to the full mask height. The five flutters take 5 * 2 * 0.1 = 1 second before
    // the eye closes.
    co_await eng::waitFor(startRoutine(EyeScene(1, 0.65f, 5, 0.1f, 0.65f)));
    startRoutine(gm->FadeIn(0.15f));
    co_await eng::wait(3.75);
    // The final picture.
    GameManager::ActiveOff(eyeOpeningEffectParent);
    gm->CameraMove(1, 0);
    if (am) am->BGMPlay(endingMusic);
    co_await eng::wait(1.75);
    GameManager::ActiveOn(screenshot);
    if (gm->endText && gm->endText->text()) {
        gm->endText->text()->setText(EndText(lang));
        // The label waits unseen in the scene: it comes up with the picture.
        startRoutine(gm->TextFadeIn(gm->endText, 3));
    }
    startRoutine(gm->FadeOut(3));
}

void CapsuleHuman::declare(eng::Fields<CapsuleHuman>& f) {
    f.add("moveY", &CapsuleHuman::moveY);
    f.add("moveTime", &CapsuleHuman::moveTime);
}

void CapsuleHuman::start() { startRoutine(Float()); }

// The first move goes down by half a swing, so the later full swings stay centred on the starting
// place. With the defaults y goes from 0 to -10 in 2 seconds, then to +10 and back in 4 seconds
// each, at the same average speed. A moveTime of 0 or less is refused, as the endless loop would
// have no real wait in it.
eng::Routine CapsuleHuman::Float() {
    GameManager* gm = GameManager::instance;
    if (!gm || moveTime <= 0) co_return;
    startRoutine(gm->Move(&object(), 0, -moveY, moveTime));
    co_await eng::wait(moveTime);
    for (;;) {
        startRoutine(gm->Move(&object(), 0, 2 * moveY, 2 * moveTime));
        co_await eng::wait(2 * moveTime);
        startRoutine(gm->Move(&object(), 0, -2 * moveY, 2 * moveTime));
        co_await eng::wait(2 * moveTime);
    }
}

void EyeLids::declare(eng::Fields<EyeLids>& f) {
    f.add("topMask", &EyeLids::topMask);
    f.add("bottomMask", &EyeLids::bottomMask);
    f.add("topLid", &EyeLids::topLid);
    f.add("bottomLid", &EyeLids::bottomLid);
    f.add("maskMaxScale", &EyeLids::maskMaxScale);
    f.add("openY", &EyeLids::openY);
}

// The lids' places at this moment are taken as shut, so the scene must hold them closed.
void EyeLids::awake() {
    if (topLid) topClosedY_ = topLid->localPosition().y;
    if (bottomLid) bottomClosedY_ = bottomLid->localPosition().y;
}

// Only the masks' height is read, not their position. A height of 875 out of 3500 is 0.25 open,
// which moves the top lid up and the bottom lid down by 0.25 * 1100 = 275. The offset is added to
// the stored closed place, so repeated updates do not add up.
void EyeLids::update() {
    if (maskMaxScale == 0) return;
    auto place = [&](eng::Object* mask, eng::Object* lid, float sign, float base) {
        if (!mask || !lid) return;
        float open = std::clamp(mask->localScale().y / maskMaxScale, 0.0f, 1.0f);
        eng::Vec3 p = lid->localPosition();
        lid->setLocalPosition({p.x, base + sign * open * openY, p.z});
    };
    place(topMask, topLid, 1, topClosedY_);
    place(bottomMask, bottomLid, -1, bottomClosedY_);
}

}  // namespace game
