// The four things of Bacchus the player changes (a flower chosen among
// four, the wine glass's and the bottle's liquid, the fruit), and the
// nipple that only squeezes. Each input writes its variant into the
// puzzle manager; none answers once the clear face shows.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/routine.h"

namespace game {

class BacchusFlowerManager : public eng::Component {
public:
    std::vector<eng::Object*> flowers;          // the flower images
    std::vector<eng::Object*> flowerColliders;  // their click areas
    float flowerChangeTime = 0.3f;

    static void declare(eng::Fields<BacchusFlowerManager>& f);
    // The chosen flower grows and turns in, the others shrink and turn away.
    eng::Routine ChangeFlower(int flowerNumber);

private:
    std::vector<eng::RoutineId> scaleRoutines_, rotateRoutines_;  // per flower, 0 = none
};

class BacchusFlower : public eng::Component {
public:
    eng::Object* puzzleManager = nullptr;
    eng::Object* flowerManager = nullptr;
    std::string nowPosition;
    eng::Object* clearFace = nullptr;
    int flowerNumber = 0;

    static void declare(eng::Fields<BacchusFlower>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

// A liquid that rises into the glass or the bottle; both cycle their liquids.
class BacchusLiquid : public eng::Component {
public:
    eng::Object* puzzleManager = nullptr;
    std::string nowPosition;
    eng::Object* clearFace = nullptr;
    std::vector<eng::Object*> liquids;
    float liquidTime = 0.3f;
    // Where a new liquid starts and how far it rises and grows (local units).
    eng::Vec3 startPosition{}, startScale{};
    eng::Vec2 rise{}, growth{};

    void onPointerClick(const eng::PointerEvent&) override;
    int ReturnOnLiquidNumber() const;  // last shown liquid, 0 if none
    eng::Routine ChangeLiquid();

protected:
    virtual int* input() = 0;
    template <class T>
    static void declareLiquid(eng::Fields<T>& f) {
        f.add("puzzleManager", &T::puzzleManager);
        f.add("nowPosition", &T::nowPosition, eng::FieldTag::View);
        f.add("clearFace", &T::clearFace);
        f.add("liquids", &T::liquids);
        f.add("liquidTime", &T::liquidTime);
        f.add("startPosition", &T::startPosition);
        f.add("startScale", &T::startScale);
        f.add("rise", &T::rise);
        f.add("growth", &T::growth);
    }

private:
    eng::RoutineId change_ = 0, move_ = 0, grow_ = 0;
};

class BacchusWineGlass : public BacchusLiquid {
public:
    BacchusWineGlass() {
        startPosition = {0, 22, 0};
        startScale = {100, 0, 0};
        rise = {0, 14};
        growth = {0, 30};
    }
    static void declare(eng::Fields<BacchusWineGlass>& f) { declareLiquid(f); }

protected:
    int* input() override;
};

class BacchusBottle : public BacchusLiquid {
public:
    BacchusBottle() {
        startPosition = {0, -77.22f, 0};
        startScale = {130, 0, 0};
        rise = {0, 39.22f};
        growth = {0, 80};
    }
    static void declare(eng::Fields<BacchusBottle>& f) { declareLiquid(f); }

protected:
    int* input() override;
};

class BacchusFruit : public eng::Component {
public:
    eng::Object* puzzleManager = nullptr;
    std::string nowPosition;
    eng::Object* clearFace = nullptr;
    std::vector<eng::Object*> fruits;
    float changeSchale = 0.1f;
    float changeTime = 0.15f;

    static void declare(eng::Fields<BacchusFruit>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    int ReturnOnFruitNumber() const;  // last shown fruit, 0 if none
    eng::Routine ChangeFruit();

private:
    eng::RoutineId change_ = 0, shrink_ = 0, grow_ = 0;
};

// A squeeze and nothing more; it answers before and after the clear.
class BacchusNipple : public eng::Component {
public:
    std::string nowPosition;
    float changeSize = 0.1f;
    float changeTime = 0.1f;

    static void declare(eng::Fields<BacchusNipple>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    eng::Routine Squeeze();
};

}  // namespace game
