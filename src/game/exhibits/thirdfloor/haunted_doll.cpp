/*
 * Leads from jewels set in sockets to an opened glass case, and from a knife used on the doll to a
 * timed horror scene. Each socket shows its jewel and then asks the shared manager to count; the
 * socket that completes the count runs the manager's opening routine. The doll answers only while
 * its first form shows and neither of its glass objects does. Its scene parks nowPosition on a
 * name of its own, makes its changes around moments of darkness, and then puts the saved view
 * back.
 */
#include "game/exhibits/thirdfloor/haunted_doll.h"

#include <cmath>

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"
#include "game/exhibits/firstfloor/exhibit_steps.h"
#include "game/navigation/camera_zoom.h"

namespace game {

namespace {
constexpr int kDollPlaceSound = 5;
constexpr float kDollZoomFade = 0.15f;
constexpr float kDollTextTime = 3;

}  // namespace

void HauntedDollJewel::declare(eng::Fields<HauntedDollJewel>& f) {
    f.add("manager", &HauntedDollJewel::manager);
    f.add("nowPosition", &HauntedDollJewel::nowPosition, eng::FieldTag::View);
    f.add("itemStrings", &HauntedDollJewel::itemStrings, eng::FieldTag::Item);
    f.add("jewels", &HauntedDollJewel::jewels, eng::FieldTag::Switched);
}

void HauntedDollJewel::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition) return;
    // A socket holds one jewel. Leaving before the held item is looked at means a filled socket
    // neither spends an item nor refuses it.
    for (eng::Object* j : jewels)
        if (shown(j)) return;
    const std::string& held = gm->inventory.inventorySelectString;
    if (held.empty()) return;
    // The index ties an item to its jewel: a match at itemStrings[1] shows jewels[1]. The first
    // match ends the click, so Refuse is reached only when the held item fits nothing here.
    for (size_t i = 0; i < itemStrings.size(); ++i) {
        if (itemStrings[i] != held) continue;
        gm->useItem();
        AudioManager::Play(kDollPlaceSound);
        GameManager::ActiveOn(at(jewels, static_cast<long long>(i)));
        HauntedDollJewelManager* m = manager ? manager->get<HauntedDollJewelManager>() : nullptr;
        // This has to follow ActiveOn, because ClearCheck counts shown jewels and must include the
        // one just set.
        if (m && m->ClearCheck()) startRoutine(m->Clear());
        return;
    }
    gm->Refuse();
}

void HauntedDollJewelManager::declare(eng::Fields<HauntedDollJewelManager>& f) {
    f.add("jewels", &HauntedDollJewelManager::jewels);
    f.add("caseFrontGlass", &HauntedDollJewelManager::caseFrontGlass, eng::FieldTag::Switched);
    f.add("caseFrontGlassMoveTime", &HauntedDollJewelManager::caseFrontGlassMoveTime);
    f.add("caseFrontGlassSfxNumber", &HauntedDollJewelManager::caseFrontGlassSfxNumber, eng::FieldTag::Sound);
    f.add("zooms", &HauntedDollJewelManager::zooms);
    f.add("caseFrontGlassText", &HauntedDollJewelManager::caseFrontGlassText, eng::FieldTag::Switched);
}

// Counts what is visible rather than keeping a tally: two shown jewels give false, three give
// true. The jewels list must therefore cover all the sockets, not just one.
bool HauntedDollJewelManager::ClearCheck() const {
    int set = 0;
    for (eng::Object* j : jewels)
        if (shown(j)) ++set;
    return set > 2;
}

eng::Routine HauntedDollJewelManager::Clear() {
    GameManager* gm = GameManager::instance;
    gm->ScreenArrowNone();
    co_await eng::wait(1);
    // The fade is waited for, so the change of view below starts only once it has finished.
    co_await eng::waitFor(startRoutine(gm->FadeIn(kDollZoomFade)));
    GameManager::ActiveOff(caseFrontGlassText);
    // The sockets' close-up is left without Back: its way in answers again in the room.
    GameManager::ColliderOn(at(zooms, 0));
    // Zoom to the doll as its own way in does (which then sleeps, as a close-up's way in does).
    eng::Object* dollWay = at(zooms, 1);
    GameManager::ActiveOn(dollWay);
    if (CameraZoom* z = dollWay ? dollWay->get<CameraZoom>() : nullptr) z->Zoom();
    // Set after Zoom(), so that the view name and the hidden arrows hold whatever the zoom itself
    // has set. The arrow returns only when the glass has moved.
    gm->nowPosition = kDollView;
    gm->ScreenArrowNone();
    startRoutine(gm->FadeOut(kDollZoomFade));
    // Covers the 0.15 s fade, which runs on unwaited, plus one second of looking at the closed
    // case.
    co_await eng::wait(1.15);
    AudioManager::PlayIfSet(caseFrontGlassSfxNumber);
    eng::Object* closed = at(caseFrontGlass, 0);
    eng::Object* open = at(caseFrontGlass, 1);
    if (closed && open) {
        // The open glass stands at its final pose in the scene, so that pose is read first. It is
        // then put where the closed one is, keeping its own z, and swapped in before it travels
        // back by the difference.
        eng::Vec3 p1 = open->localPosition();
        float a1 = open->localEuler().z;
        eng::Vec3 p0 = closed->localPosition();
        float a0 = closed->localEuler().z;
        open->setLocalPosition({p0.x, p0.y, p1.z});
        open->setLocalEuler({0, 0, a0});
        GameManager::ActiveOn(open);
        GameManager::ActiveOff(closed);
        startRoutine(gm->Move(open, p1.x - p0.x, p1.y - p0.y, caseFrontGlassMoveTime));
        // The turn is relative and takes the short way round: from 350 to 10 degrees it is 20, not
        // -340.
        startRoutine(gm->Rotate(open, 0, 0, eng::shortestTurnDegrees(a0, a1), caseFrontGlassMoveTime));
    }
    co_await eng::wait(caseFrontGlassMoveTime + 0.25);
    gm->ScreenArrowBottom();
}

void HauntedDoll::declare(eng::Fields<HauntedDoll>& f) {
    f.add("nowPosition", &HauntedDoll::nowPosition, eng::FieldTag::View);
    f.add("itemString", &HauntedDoll::itemString, eng::FieldTag::Item);
    f.add("screenshotIcons", &HauntedDoll::screenshotIcons);
    f.add("caseFrontGlass", &HauntedDoll::caseFrontGlass);
    f.add("dolls", &HauntedDoll::dolls, eng::FieldTag::Switched);
    f.add("pupil", &HauntedDoll::pupil, eng::FieldTag::Switched);
    f.add("pupilMoveTime", &HauntedDoll::pupilMoveTime);
    f.add("pupilDelayTime", &HauntedDoll::pupilDelayTime);
    f.add("beforeMouseTime", &HauntedDoll::beforeMouseTime);
    f.add("lightDelayTime1", &HauntedDoll::lightDelayTime1);
    f.add("lightDelayTime2", &HauntedDoll::lightDelayTime2);
    f.add("lightDelayTime3", &HauntedDoll::lightDelayTime3);
    f.add("sfxClip1", &HauntedDoll::sfxClip1, eng::FieldTag::Clip);
    f.add("sfxClip2", &HauntedDoll::sfxClip2, eng::FieldTag::Clip);
    f.add("waxFigureKnife", &HauntedDoll::waxFigureKnife, eng::FieldTag::Switched);
    f.add("failText", &HauntedDoll::failText);
    f.add("sheepMouthHint", &HauntedDoll::sheepMouthHint, eng::FieldTag::Switched);
    f.add("footprints", &HauntedDoll::footprints, eng::FieldTag::Switched);
}

void HauntedDoll::awake() {
    lightOn_ = firstfloor::loadClip(sfxClip1);
    lightOff_ = firstfloor::loadClip(sfxClip2);
}

void HauntedDoll::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    // OnKnife hides dolls[0] at once, so this test also keeps the scene from being started again
    // afterwards.
    if (!gm || gm->nowPosition != nowPosition || !shown(at(dolls, 0))) return;
    // A glass that still shows ends the click here, before the knife could be spent or the fail
    // text printed.
    if (shown(at(caseFrontGlass, 0)) || shown(at(caseFrontGlass, 1))) return;
    // The empty check keeps an unset itemString from matching an empty hand.
    if (!itemString.empty() && gm->inventory.inventorySelectString == itemString) {
        startRoutine(OnKnife());
        return;
    }
    gm->TextPrint(failText.at(gm->languageNumber), kDollTextTime);
}

// Goes dark in one step instead of fading: the fade sprite is made opaque and shown. Each call
// needs a later LightOn, or the screen stays covered.
void HauntedDoll::LightOff() {
    GameManager* gm = GameManager::instance;
    firstfloor::playClip(lightOff_);
    if (gm->fade && gm->fade->sprite()) {
        gm->fade->sprite()->setColor({1, 1, 1, 1});
        GameManager::ActiveOn(gm->fade);
    }
}

// Clears the alpha as well as hiding the sprite, so the next user of gm->fade starts from
// transparent.
void HauntedDoll::LightOn() {
    GameManager* gm = GameManager::instance;
    firstfloor::playClip(lightOn_);
    if (gm->fade && gm->fade->sprite()) {
        gm->fade->sprite()->setColor({1, 1, 1, 0});
        GameManager::ActiveOff(gm->fade);
    }
}

eng::Routine HauntedDoll::OnKnife() {
    GameManager* gm = GameManager::instance;
    std::string before = gm->nowPosition;
    gm->TextDel();
    gm->useItem();
    GameManager::ActiveOn(at(dolls, 1));
    GameManager::ActiveOff(at(dolls, 0));
    // The icons are switched off separately from the view change below and must be switched on
    // again at the end.
    for (eng::Object* icon : screenshotIcons) GameManager::ColliderOff(icon);
    AudioManager::Play(kDollPlaceSound);
    gm->ScreenArrowNone();
    // Nothing bound to the view answers during the scene (the doll's own click included).
    gm->nowPosition = kSceneView;
    if (AudioManager::instance) AudioManager::instance->StopBGM();
    co_await eng::wait(1);
    eng::Object* moving = at(pupil, 0);
    startRoutine(gm->Move(moving, kPupilShift, 0, pupilMoveTime));
    co_await eng::wait(pupilMoveTime + pupilDelayTime);
    // The pupil returns by the same 7 units in a third of the time, so it ends where it began.
    // With the default times it takes 1 s out, rests 0.5 s and comes back in about 0.33 s.
    startRoutine(gm->Move(moving, -kPupilShift, 0, pupilMoveTime / 3));
    co_await eng::wait(pupilMoveTime / 3 + beforeMouseTime);
    LightOff();
    // The pupils are exchanged while the screen is dark, so the player finds them changed when the
    // light returns.
    GameManager::ActiveOff(moving);
    GameManager::ActiveOn(at(pupil, 1));
    co_await eng::wait(lightDelayTime1);
    LightOn();
    co_await eng::wait(lightDelayTime2);
    GameManager::ActiveOn(at(dolls, 2));
    GameManager::ActiveOff(at(dolls, 1));
    LightOff();
    co_await eng::wait(lightDelayTime3);
    // Whatever the scene leaves behind is put in place during this last dark spell, and the view
    // and arrow are restored too, so everything is ready before LightOn.
    GameManager::ActiveOff(at(dolls, 2));
    GameManager::ActiveOn(sheepMouthHint);
    for (eng::Object* f : footprints) GameManager::ActiveOn(f);
    GameManager::ActiveOn(waxFigureKnife);
    gm->nowPosition = before;
    gm->ScreenArrowBottom();
    LightOn();
    if (AudioManager::instance) AudioManager::instance->BGMPlay(1);
    for (eng::Object* icon : screenshotIcons) GameManager::ColliderOn(icon);
}

}  // namespace game
