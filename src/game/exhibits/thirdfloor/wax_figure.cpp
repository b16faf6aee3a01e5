/*
 * Steps the wax figures' arms through a cycle of four poses and tests them against a required set.
 * The manager holds the pose numbers, one list per side; each WaxFigure reaches its own entry
 * through a pointer and keeps it in step with the picture shown. A click moves the arm, then has
 * the manager sync and compare all joined arms, and starts the clearing routine if the cord is
 * there too. The monocle's swing runs apart from this, on its own clock.
 */
#include "game/exhibits/thirdfloor/wax_figure.h"

#include <algorithm>
#include <cmath>

#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/object_lists.h"

namespace game {

namespace {
constexpr int kArmSound = 5;
constexpr int kNoPowerText = 402;
constexpr double kClearTime = 2.5;
constexpr float kWaxPi = 3.14159265f;

bool armOut(int pose) { return pose == kWaxOutRising || pose == kWaxOutFalling; }
// Both out poses look alike, so a required out pose accepts either of them; down and up must match
// exactly.
bool poseMatches(int pose, int required) { return armOut(required) ? armOut(pose) : pose == required; }
}  // namespace

void WaxFigureManager::declare(eng::Fields<WaxFigureManager>& f) {
    f.add("monocles", &WaxFigureManager::monocles, eng::FieldTag::Switched);
    f.add("electricWire", &WaxFigureManager::electricWire);
}

void WaxFigureManager::awake() {
    waxFigureLeftArmNumbers.assign(4, kWaxDown);
    waxFigureRightArmNumbers.assign(4, kWaxDown);
}

bool WaxFigureManager::Posed() {
    // Pictures can be switched without a click, as WaxFigureArmsAutoSort does, so the numbers are
    // brought up to date before they are compared.
    for (WaxFigure* a : arms_) a->Sync();
    for (size_t i = 0; i < kRequired.size(); ++i)
        if (!poseMatches(waxFigureLeftArmNumbers[i], kRequired[i][0]) || !poseMatches(waxFigureRightArmNumbers[i], kRequired[i][1]))
            return false;
    return true;
}

// The cord is tested apart from the poses so that a click can tell "right poses, no cord" from
// "wrong poses".
bool WaxFigureManager::ClearCheck() { return shown(electricWire) && Posed(); }

eng::Routine WaxFigureManager::Clear() {
    GameManager* gm = GameManager::instance;
    gm->ClearEffect();
    gm->ScreenArrowNone();
    // A figure answers only while the view equals its own, so changing the view holds off clicks
    // until kView is set again below.
    gm->nowPosition = kClearView;
    co_await eng::wait(kClearTime);
    GameManager::ActiveOn(at(monocles, 1));
    GameManager::ActiveOff(at(monocles, 0));
    gm->nowPosition = kView;
    gm->ScreenArrowBottom();
}

void WaxFigure::declare(eng::Fields<WaxFigure>& f) {
    f.add("waxFigureManager", &WaxFigure::waxFigureManager);
    f.add("nowPosition", &WaxFigure::nowPosition, eng::FieldTag::View);
    f.add("waxFigureNumber", &WaxFigure::waxFigureNumber);
    f.add("leftArm", &WaxFigure::leftArm);
    f.add("rightArm", &WaxFigure::rightArm);
    f.add("arms", &WaxFigure::arms, eng::FieldTag::Switched);
    f.add("monocleImage", &WaxFigure::monocleImage);
}

WaxFigureManager* WaxFigure::manager() const {
    return waxFigureManager ? waxFigureManager->get<WaxFigureManager>() : nullptr;
}

void WaxFigure::awake() {
    if (WaxFigureManager* m = manager()) m->join(this);
}

// Gives null without a manager, with neither side flagged, or with a number outside the list;
// callers must check. If both sides are flagged, left wins.
int* WaxFigure::pose() {
    WaxFigureManager* m = manager();
    std::vector<int>* poses = nullptr;
    if (m && leftArm) poses = &m->waxFigureLeftArmNumbers;
    else if (m && rightArm) poses = &m->waxFigureRightArmNumbers;
    if (!poses || waxFigureNumber < 0 || size_t(waxFigureNumber) >= poses->size()) return nullptr;
    return &(*poses)[size_t(waxFigureNumber)];
}

void WaxFigure::Sync() {
    int* p = pose();
    if (!p) return;
    static constexpr int kPicture[4] = {0, 1, 2, 1};  // arms entry showing each pose
    // An agreeing picture leaves the number alone. This keeps the falling pose: entry 1 shows both
    // out poses, and reading it afresh would turn falling into rising.
    if (shown(at(arms, kPicture[*p]))) return;
    if (shown(at(arms, 2))) *p = kWaxUp;
    else if (shown(at(arms, 1))) *p = kWaxOutRising;
    else if (shown(at(arms, 0))) *p = kWaxDown;
}

void WaxFigure::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || gm->nowPosition != nowPosition || !shown(monocleImage)) return;
    ChangeArm();
    WaxFigureManager* m = manager();
    if (!m) return;
    if (m->ClearCheck()) startRoutine(m->Clear());
    else if (m->Posed()) gm->TextPrint(gm->message(kNoPowerText), 3);  // right poses, no cord yet
}

void WaxFigure::ChangeArm() {
    AudioManager::Play(kArmSound);
    // The tables below hide the picture belonging to the stored pose, so the number must first
    // agree with what is shown.
    Sync();
    int* p = pose();
    // With no pose to count, the arm can only go one way, from entry 0 to entry 1.
    if (!p) {
        GameManager::ActiveOn(at(arms, 1));
        GameManager::ActiveOff(at(arms, 0));
        return;
    }
    int& pose = *p;
    static constexpr int kShownAfter[4] = {1, 2, 1, 0};   // arms entry shown by the step from each pose
    static constexpr int kHiddenAfter[4] = {0, 1, 2, 1};  // and the entry it hides
    GameManager::ActiveOn(at(arms, kShownAfter[pose]));
    GameManager::ActiveOff(at(arms, kHiddenAfter[pose]));
    // Down, out, up, out, and down again: from 3 the tables show entry 0 and hide entry 1, and (3
    // + 1) % 4 gives 0.
    pose = (pose + 1) % 4;
}

void WaxFigureArmsAutoSort::declare(eng::Fields<WaxFigureArmsAutoSort>& f) {
    f.add("offArms", &WaxFigureArmsAutoSort::offArms, eng::FieldTag::Switched);
    f.add("onArms", &WaxFigureArmsAutoSort::onArms, eng::FieldTag::Switched);
}

void WaxFigureArmsAutoSort::onDisable() {
    // The first entry decides for the whole set. Pose numbers are not touched here; Sync reads
    // them back from the pictures.
    if (!shown(at(offArms, 0))) return;
    for (eng::Object* o : offArms) GameManager::ActiveOff(o);
    for (eng::Object* o : onArms) GameManager::ActiveOn(o);
}

void WaxFigureMonocleRotate::declare(eng::Fields<WaxFigureMonocleRotate>& f) {
    f.add("fallTime", &WaxFigureMonocleRotate::fallTime);
    f.add("resetToZeroOnEnable", &WaxFigureMonocleRotate::resetToZeroOnEnable);
    f.add("baseZ", &WaxFigureMonocleRotate::baseZ);
    f.add("firstOvershootDeg", &WaxFigureMonocleRotate::firstOvershootDeg);
    f.add("reboundRatio", &WaxFigureMonocleRotate::reboundRatio);
    f.add("swingSpeed", &WaxFigureMonocleRotate::swingSpeed);
    f.add("minAmplitude", &WaxFigureMonocleRotate::minAmplitude);
}

void WaxFigureMonocleRotate::awake() { watchVisibility(); }

void WaxFigureMonocleRotate::start() { startRoutine(Swing()); }

void WaxFigureMonocleRotate::setZ(float z) {
    eng::Vec3 e = object().localEuler();
    object().setLocalEuler({e.x, e.y, z});
}

float WaxFigureMonocleRotate::swingAngle(float tau) const {
    // Picks the decay so that each half swing, pi in tau, multiplies the amplitude by
    // reboundRatio: 0.5 gives k of about 0.22, and 20 degrees shrink to 10, then 5. The clamp
    // keeps the logarithm finite and k above zero.
    float k = -std::log(std::clamp(reboundRatio, 0.0001f, 0.9999f)) / kWaxPi;
    // The amplitude does not drop below minAmplitude, so with a value above zero the swing goes on
    // for good.
    return baseZ + std::sin(tau) * std::max(firstOvershootDeg * std::exp(-k * tau), minAmplitude);
}

eng::Routine WaxFigureMonocleRotate::Swing() {
    if (resetToZeroOnEnable) setZ(0);
    float t = 0;
    // A fallTime of zero or less skips the fall, and with it the division.
    while (t < fallTime) {
        float u = t / fallTime;
        // Squaring makes the fall speed up: halfway through the time only a quarter of baseZ is
        // reached.
        setZ(baseZ * std::min(1.0f, u * u));
        co_await eng::nextFrame();
        // Time counts only while on screen, so the fall and the swing pause when out of sight.
        if (onScreen_) t += scene().time().deltaTime;
    }
    // Starts at sin(0) = 0, exactly baseZ, so the swing takes over where the fall ends. The loop
    // has no exit; the wait for the next frame is what hands control back.
    for (float tau = 0;;) {
        setZ(swingAngle(tau));
        co_await eng::nextFrame();
        if (onScreen_) tau += scene().time().deltaTime * swingSpeed;
    }
}

}  // namespace game
