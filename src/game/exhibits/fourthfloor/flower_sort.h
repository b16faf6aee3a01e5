// The flower pot under the glass cloche: with the Flower used on it, three
// rows of 3, 5 and 7 flowers in turn, sorted by dragging one flower onto
// another's place (the two swap). A row's LEDs count the flowers already in
// place; the last row solved lights the five clear LEDs.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class FlowerSortPuzzleManager : public eng::Component {
public:
    std::vector<eng::Object*> flowerPars = std::vector<eng::Object*>(3);
    std::vector<eng::Object*> flowers1, flowers2, flowers3;
    std::vector<eng::Object*> flowers1Answer, flowers2Answer, flowers3Answer;
    std::vector<eng::Object*> ledLights1, ledLights2, ledLights3;
    float flowerSortTime = 0.25f;
    std::vector<eng::Object*> flowerSlots;
    float clearDelayTime = 0.5f;
    float moveY = 0;
    float moveTime = 0.5f;
    bool isTransitioning = false;
    std::vector<eng::Object*> flowerSortPuzzles = std::vector<eng::Object*>(2);
    std::vector<eng::Object*> ledLights = std::vector<eng::Object*>(2);
    std::vector<eng::Object*> clearLedLights;
    float clearledLightDelayTime = 1;
    float clearledLightTime = 1;

    static void declare(eng::Fields<FlowerSortPuzzleManager>& f);

    static float GetSlotX(int slotNum) { return float(slotNum - 3) * 99.0f; }
    static int GetDropSlotFromX(float x);
    static int BaseSlot(int level) { return 2 - level; }

    // The index of the first shown level parent, -1 when none is.
    int CurrentLevel() const;
    std::vector<eng::Object*>* GetFlowersArray(int levelIndex);
    std::vector<eng::Object*>* GetAnswerArray(int levelIndex);
    std::vector<eng::Object*>* GetLedArray(int levelIndex);

    void DropFlower(int levelIndex, int fromSlot, eng::Object* draggedFlower);
    void StopFlowerMove(eng::Object* flower);
    void MoveFlowerToSlot(eng::Object* flower, int slotNum);
    void StartFlowerMove(eng::Object* flower, float dx);
    void UpdateLed(int levelIndex);
    bool IsLevelCleared(int levelIndex);
    void AfterDrop(int levelIndex);
    void ClearLed(int levelIndex);
    void FlowerSlotColliderOff();
    void FlowerSlotColliderOn();

private:
    eng::Routine LedFadeOutAndOff(eng::Object* led, float fadeTime);
    void BeginClear();
    eng::Routine LevelClearTransition(int levelIndex);
    eng::Routine PuzzleClear();
    std::map<eng::Object*, eng::RoutineId> moveHandles;
};

class FlowerSortPuzzleSlot : public eng::Component {
public:
    eng::Object* manager = nullptr;  // holds the FlowerSortPuzzleManager
    int slotNumber = 0;
    float dragMinX_L1 = -99, dragMaxX_L1 = 99, dragMinX_L2 = -198, dragMaxX_L2 = 198, dragMinX_L3 = -297,
          dragMaxX_L3 = 297;
    int sortOrder = 1, dragSortOrder = 2;

    static inline bool isDraggingAny = false;  // one drag at a time, over every slot

    static void declare(eng::Fields<FlowerSortPuzzleSlot>& f);
    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent&) override;
    void onDisable() override;

    bool IsSlotEnabled(int levelIndex) const;
    eng::Object* GetFlowerAtThisSlot(int levelIndex);
    float GetDragMinX(int levelIndex) const;
    float GetDragMaxX(int levelIndex) const;

private:
    FlowerSortPuzzleManager* mgr() const;
    void endDrag();
    eng::Object* draggingFlower = nullptr;
    float fixedLocalY = 0;
    float dragOffsetXLocal = 0;
    int draggingLevelIndex = -1;
    int dragStartSlotNumber = 0;
};

class FlowerSortPuzzleStart : public eng::Component {
public:
    std::string nowPosition;
    std::string itemString = "Flower";
    std::vector<eng::Object*> flowerPars = std::vector<eng::Object*>(3);
    std::vector<eng::Object*> flowers = std::vector<eng::Object*>(3);  // level 0: left, middle, right
    eng::Object* flowerSlot = nullptr;
    std::vector<eng::Object*> flowerSlots;
    float delayTime1 = 0.3f;
    float moveY = 0;
    float moveTime = 0.5f;
    int refusalTextNumber = 0;  // said when clicked without the flower

    static void declare(eng::Fields<FlowerSortPuzzleStart>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine OnFlower();
};

}  // namespace game
