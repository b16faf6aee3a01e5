// The elixir compounding station: ingredient bottles dragged over the flask
// let a coloured drop fall in; the last drops in the recipe's order make the
// elixir, and the game saves. Drinking it darkens the museum for good.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class ElixirCompoundingManager : public eng::Component {
public:
    std::vector<int> inputOrder;   // the last drops, oldest first; -1 = none yet (run-time)
    std::vector<int> answerOrder;  // the recipe
    eng::Object* compoundingBottle = nullptr;
    float dropRangeX = 0, dropRangeY = 0;  // half sizes of the drop area, world units
    float ingredientReturnTime = 0.3f;
    eng::Object* dropWater = nullptr;
    float dropWaterDelay = 0.1f, dropWaterTime = 0.4f;
    std::string dropWaterSFX;
    std::vector<eng::Object*> elixirs = std::vector<eng::Object*>(2);  // [0] before, [1] the elixir

    static void declare(eng::Fields<ElixirCompoundingManager>& f);
    void awake() override;

    static eng::Color DropColor(int ingredient);
    void AddToInputOrder(int n);
    bool IsClear() const;
    bool InDropArea(const eng::Object* ingredient) const;
    // An ingredient let go at its current place: a drop when it is over the flask.
    void Released(int ingredient, const eng::Object* bottle);

private:
    eng::Routine DropWater(int n);
    eng::Routine Clear();
    eng::AudioClip* dropClip_ = nullptr;
};

class ElixirIngredient : public eng::Component {
public:
    eng::Object* manager = nullptr;  // holds the ElixirCompoundingManager
    std::string nowPosition;
    int ingredientNumber = 0;
    int sortOrder = 1, dragSortOrder = 3;

    static void declare(eng::Fields<ElixirIngredient>& f);
    void start() override;
    void onDisable() override;
    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent&) override;

private:
    ElixirCompoundingManager* mgr() const;
    eng::Vec2 pointerLocal(const eng::PointerEvent& e) const;
    eng::Routine ReturnHome();
    eng::Vec3 originLocalPos{};
    eng::Vec2 dragOffsetLocal{};
    eng::RoutineId returnCo = 0;
    bool dragging_ = false;
};

// The finished elixir: clicked, it is drunk and the museum goes dark.
class Elixir : public eng::Component {
public:
    std::string nowPosition;
    eng::Object* screenshot = nullptr;
    eng::Object* elixirImage = nullptr;
    std::vector<eng::Object*> roomDoors = std::vector<eng::Object*>(2);
    std::vector<eng::Object*> saves = std::vector<eng::Object*>(2);
    std::vector<eng::Object*> pots = std::vector<eng::Object*>(2);
    eng::Object* blur = nullptr;
    eng::Object* blurAnimation = nullptr;
    eng::Object* lightOffShadow = nullptr;
    float fadeInTime = 1.5f, gulpSfxBeforeDelayTime = 0.5f;
    std::string gulpSfx;
    float gulpSfxDelay1 = 0.6f, gulpSfxDelay2 = 0.6f, gulpSfxAfterDelay = 1;
    eng::LangText text0, text1, text2;
    float text1AfterDelay = 0.5f, blinkOpenTime1 = 0.6f, blinkOpenScaleTime1 = 0.3f, blinkOpenDelayTime1 = 0.8f,
          blinkCloseScaleTime1 = 0.3f, blinkCloseTime1 = 0.6f, blinkCloseDelayTime1 = 0.5f, text2AfterDelay = 0.5f;
    std::string doorCloseSfx;
    float doorCloseSfxDelay = 1.5f, blinkOpenTime2 = 0.8f, blinkOpenScaleTime2 = 0.4f;
    float textFadeTime = 1.5f, textDelayTime = 0.25f, text_TextDelayTime1 = 0.75f;
    int darkMusic = 2;  // the music of the dark museum

    static constexpr const char* kDrinkingView = "Drink Elixir";  // no click answers to it

    static void declare(eng::Fields<Elixir>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

    // The museum in the dark: the switches drinking makes, all at once.
    void Darken();

private:
    eng::Routine DrinkElixir();
    eng::AudioClip* gulpClip_ = nullptr;
    eng::AudioClip* doorClip_ = nullptr;
};

}  // namespace game
