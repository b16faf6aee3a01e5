// The hub of the game: the shared state every component reaches through
// GameManager::instance — the current view, the language, the inventory —
// plus the message line, object switches, thought bubbles, the solved
// flashes and the library of timed motion and fade routines.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "game/feedback/refusal.h"

namespace game {

using eng::Object;
using eng::Routine;

// One language's message table.
struct TextClass {
    std::vector<std::string> text;
};

// The inventory model (filled in by the inventory bar).
struct Inventory {
    static constexpr int kSlots = 10;
    static constexpr bool validSlot(int s) { return s >= 0 && s < kSlots; }
    std::vector<std::string> haveItem = std::vector<std::string>(kSlots);
    std::vector<std::vector<std::string>> haveItemNames;  // [language][slot]
    int inventorySelectInt = kSlots;                       // 10 = nothing selected
    std::string inventorySelectString;                    // empty = none
};

class GameManager : public eng::Component {
public:
    static GameManager* instance;

    // Scene-set fields.
    bool activateOption = true;
    std::vector<Object*> inventorys, inventorys_choise;
    Object* inventoryMove = nullptr;
    int inventoryMoveInt = 0;
    std::vector<Object*> inventoryArrows;
    Object* text = nullptr;
    Object* itemText = nullptr;
    Object* middleText = nullptr;
    Object* endText = nullptr;
    std::vector<TextClass> textArr;
    eng::LangText clearTexts;
    int languageNumber = 0;
    std::vector<Object*> backGround_StorageRoom, backGround_1stFloor, backGround_2ndFloor, backGround_3rdFloor,
        backGround_4rdFloor;
    Object* fade = nullptr;
    Object* whiteFade = nullptr;
    Object* redFade = nullptr;
    std::vector<Object*> blinkEffect, screenBlinkEffect;
    int currentBlink = -1, screenCurrentBlink = -1;
    Object* gameClearFade = nullptr;
    Object* gameClearFade_Dark = nullptr;
    Object* selfBubble = nullptr;
    std::vector<Object*> selfBubbleImages;
    Object* steamManager = nullptr;
    std::string nowPosition;
    std::vector<Object*> screenArrow;
    Object* scrollShadow = nullptr;
    int saveNumber = 1;

    Inventory inventory;
    Refusals refusals;

    // A click this object cannot take: the generic answer of game/feedback/refusal.h,
    // printed after the frame's clicks unless something else answered or took it.
    void Refuse(int messageNumber = refusal::kWrongItem) { refusals.ask(messageNumber, inventory.inventorySelectString); }
    void Accepted() { refusals.accept(); }

    static void declare(eng::Fields<GameManager>& f);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    // Message n of the current language ("" when there is none).
    std::string message(int n) const;
    const std::string& languageCode() const;

    // Object switches.
    static void ActiveOn(Object* o);
    static void ActiveOff(Object* o);
    static void ColliderOn(Object* o);
    static void ColliderOff(Object* o);
    static void TransparencyOn(Object* o);
    static void TransparencyOff(Object* o);

    // Text.
    void TextPrint(const std::string& text1, float time);
    void ItemTextPrint(const std::string& text1);
    void TextDel();
    Routine MiddleTextPrint(std::string text, float fadeInTime, float waitTime, float fadeOutTime);

    // Thought bubbles and solved flashes.
    void ThoughtSpeechBubble(Object* speechBubble, Object* image);
    void SelfThoughtSpeechBubble(int imageNumber);
    void ClearEffect();
    void ClearEffectDark();

    // Relative tweens.
    Routine Move(Object* target, float x, float y, float lerpTime);
    Routine Move(Object* target, float x, float y, float lerpTime, bool colliderOff);
    Routine Move_SmoothStep(Object* target, float x, float y, float lerpTime);
    Routine Move_SmoothStep(Object* target, float x, float y, float lerpTime, bool colliderOff);
    Routine Move_SpeedUp(Object* target, float x, float y, float lerpTime);
    Routine Move_SpeedUp(Object* target, float x, float y, float lerpTime, bool colliderOff);
    Routine Move_EaseOutCubic(Object* target, float x, float y, float lerpTime);
    Routine Rotate(Object* target, float x, float y, float z, float lerpTime);
    Routine Rotate(Object* target, float x, float y, float z, float lerpTime, bool colliderOff);
    Routine Rotate_SmoothStep(Object* target, float x, float y, float z, float lerpTime);
    Routine Rotate_SmoothStep(Object* target, float x, float y, float z, float lerpTime, bool colliderOff);
    Routine ScaleChange(Object* target, float x, float y, float lerpTime);
    Routine ScaleChange_SmoothStep(Object* target, float x, float y, float lerpTime);
    Routine ScaleChange_EaseOutCubic(Object* target, float x, float y, float lerpTime);
    Routine ScaleChange_EaseInCubic(Object* target, float x, float y, float lerpTime);

    // Direction moves, speed ramp and shakes.
    Routine MoveTowardsDirection(Object* moveObject, float movingDistance, float lerpTime);
    Routine MoveTowardsDirection_SmoothStep(Object* moveObject, float movingDistance, float lerpTime);
    Routine MoveTowardsDirection_SpeedUp(Object* moveObject, float movingDistance, float lerpTime);
    Routine RotateChangeSpeed(Object* rotateObject, float startSpeed, float targetSpeed, float changeTime,
                              float beforeTime, float afterTime, bool rotateRight);
    Routine StartShake(Object* shakeObject, float shakeX, float shakeY, float shakeCycle);
    Routine StartShake(Object* shakeObject, float shakeX, float shakeY, float shakeCycle, float lerpTime);

    // Fades of one sprite or label.
    Routine ObjectFadeIn(Object* target, float lerpTime);
    Routine ObjectFadeIn(Object* target, float lerpTime, bool colliderOff);
    Routine ObjectFadeOut(Object* target, float lerpTime);
    Routine ObjectFadeOut(Object* target, float lerpTime, bool colliderOff);
    Routine ObjectFadeIn_SmoothStep(Object* target, float time);
    Routine ObjectFadeIn_SmoothStep(Object* target, float time, bool colliderOff);
    Routine ObjectFadeOut_SmoothStep(Object* target, float time);
    Routine ObjectFadeOut_SmoothStep(Object* target, float time, bool colliderOff);
    Routine ObjectFadeIn_ControlAlpha(Object* fadeObject, float targetAlpha, float lerpTime);
    Routine ObjectFadeOut_ControlAlpha(Object* fadeObject, float factor, float lerpTime, bool activeOnOff);
    Routine TextFadeIn(Object* text, float lerpTime);
    Routine TextFadeOut(Object* text, float lerpTime);

    // Full-screen fades on the black, white and red overlays.
    Routine FadeIn(float time);
    Routine FadeOut(float time);
    Routine WhiteFadeIn(float time);
    Routine WhiteFadeOut(float time);
    Routine RedFadeIn(float time);
    Routine RedFadeOut(float time);
    void FadeOutActiveOffFade();
    void WhiteFadeOutActiveOffFade();
    void RedFadeOutActiveOffFade();

    // Eye-blink overlays.
    Routine BlinkEffect(float scaleTime, float blinkTime, float closedHold);
    Routine BlinkCloseEffect(float scaleTime, float blinkCloseTime);
    Routine BlinkOpenEffect(float blinkOpenTime, float scaleTime);
    void BlinkClose();
    void BlinkOpen();
    void SetBlinkFrame(int idx);
    Routine ScreenBlinkEffect(float scaleTime, float blinkTime, float closedHold);
    Routine ScreenBlinkCloseEffect(float scaleTime, float blinkCloseTime);
    Routine ScreenBlinkOpenEffect(float blinkOpenTime, float scaleTime);
    void ScreenBlinkClose();
    void ScreenBlinkOpen();
    void ScreenSetBlinkFrame(int idx);
    float BlinkEffectClosedTime(float scaleTime, float blinkTime) const;
    float BlinkEffectTotalTime(float scaleTime, float blinkTime, float closedHold) const;

    // Music fades.
    Routine BGMFadeOut(float time, float restorationTime);
    Routine BGMFadeIn(float time);
    Routine BGMFadeInOut(float time, float waitTime, float restorationTime);

    // --- Views and camera (defined in game/navigation/) ---
    void CameraMove(float x, float y);              // a step in view cells, after CameraSort
    void CameraMove(float x, float y, float time);  // the same step behind a fade
    Routine CameraMoveFade(float x, float y, float time);
    void CameraSort();                              // a camera nudged off a view slot goes back onto it
    // The pictures of the next view are made while the fade that hides the
    // change runs, so the view shows as the fade lifts: `change` puts the
    // scene as it will be, `undo` back as it is (nothing of it is seen).
    void PrepareView(const std::function<void()>& change, const std::function<void()>& undo);
    void PrepareCameraMove(float x, float y);  // the view CameraMove(x, y) goes to
    void PrepareCameraAt(float x, float y);    // the view of the camera standing at x, y
    static void ResetBackGround(Object* backGround);
    void ScreenArrowBottom();
    void ScreenArrowTop();
    void ScreenArrowMiddle();
    void ScreenArrowScroll();
    void ScreenArrowNone();

    // --- Inventory operations (defined in game/inventory/) ---
    std::vector<Object*> itemImages = std::vector<Object*>(Inventory::kSlots);  // picture shown in each slot
    static eng::Vec3 SlotPosition(int slot, float z);  // a picture's place on the strip
    int FirstEmptySlot() const;                         // 10 when every slot holds an item
    bool RefuseWhenFull();                              // sound 2 and message 1 when there is no free slot
    int StoreItem(const std::vector<std::string>& itemName, Object* itemImage, bool printItemString);
    void GetItem(const std::vector<std::string>& itemName, Object* itemImage, bool useItem, bool printItemString);
    void useItem();
    void useItem_Deselect();
    void RemoveItem(const std::string& itemString, Object* itemImage);
    void ItemImageMove(Object* itemImage, int place);
    void ShowSlotFrame(int slot, bool selected);  // exactly one of the slot's two frames is shown
    void ClearSlot(int slot);                      // key and every name of the slot
    void InventoryFrame();                         // per frame: the nudge after a page-2 pick-up
    Routine InventoryMove();
    Routine OffInventoryArrow();
    Routine OffInventoryArrowItemMove();

private:
    struct Blink;
    Routine BubbleRoutine(Object* b, Object* p);
    Routine WhiteFlash();
    Routine DarkFlash();
    Routine ScreenFadeIn(Object* overlay, float time);
    Routine ScreenFadeOut(Object* overlay, float time, const char* offName);
    Routine BlinkFull(Blink b, float scaleTime, float blinkTime, float closedHold);
    Routine BlinkCloseHalf(Blink b, float scaleTime, float closeTime);
    Routine BlinkOpenHalf(Blink b, float openTime, float scaleTime);
    void SetFrame(Blink& b, int idx);
    Routine MusicLevel(float from, float to, float duration);
    float musicLevelNow() const;
    Blink eyes();
    Blink screenEyes();
    int appliedLanguage_ = -1;
};

}  // namespace game
