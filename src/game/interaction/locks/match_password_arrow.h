// Combination locks turned with an up and a down arrow per dial. The plain
// lock opens into another view by itself; the zoom lock shows a "cleared"
// object whose own component plays the way into the opened exhibit.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "game/interaction/locks/dial_strip.h"

namespace game {

// The fields both arrow kinds share.
struct DialArrowSettings : locks::DialGeometry {
    bool up = false;  // digit + 1, or digit - 1
    int order = 0;    // this arrow's dial in dialNumbers
    eng::Object* setArrow = nullptr;  // the other arrow of the same dial
    std::vector<eng::Object*> dialNumbers;
    std::vector<int> answer;
    std::vector<eng::Object*> ifClearOn;  // the check waits for all of these

    template <class T>
    static void declare(eng::Fields<T>& f) {
        f.add("up", &DialArrowSettings::up);
        f.add("order", &DialArrowSettings::order);
        f.add("setArrow", &DialArrowSettings::setArrow);
        f.add("dialNumbers", &DialArrowSettings::dialNumbers);
        locks::DialGeometry::declare(f);
        f.add("answer", &DialArrowSettings::answer);
        f.add("ifClearOn", &DialArrowSettings::ifClearOn);
    }
    eng::Object* strip() const;
};

class MatchPasswordArrow : public eng::Component, public DialArrowSettings {
public:
    std::string nowPosition;  // kept for the scene; clicks do not test it
    std::string clearChangePosition;
    int clearArrow_1Bottom_2Middle_3Top = 0;
    float clearCameraPosX = 0, clearCameraPosY = 0;
    eng::Object* clearBackground = nullptr;
    float clearBackgroundPosX = 0, clearBackgroundPosY = 0;
    float clearBackgroundScaleX = 1, clearBackgroundScaleY = 1;
    std::vector<eng::Object*> clearOnObjects, clearOffObjects;
    std::vector<eng::Object*> buttons;  // every arrow of the lock

    static void declare(eng::Fields<MatchPasswordArrow>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    void onDisable() override;
    bool opened() const { return opened_; }

private:
    eng::Routine Turn();
    eng::Routine Open();
    bool lockOpened() const;
    locks::DialTurn turn_;
    bool opened_ = false;
};

class MatchPasswordArrow_Zoom : public eng::Component, public DialArrowSettings {
public:
    eng::Object* clear = nullptr;  // shown when the lock opens

    static void declare(eng::Fields<MatchPasswordArrow_Zoom>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    void onDisable() override;

private:
    eng::Routine Turn();
    bool cleared() const { return clear && clear->activeSelf(); }
    locks::DialTurn turn_;
};

// On the zoom lock's cleared object: when first shown, fades into the opened view.
class MatchPasswordClear_Zoom : public eng::Component {
public:
    std::string clearChangePosition;
    int clearArrow_1Up_2Middle_3Down = 0;  // 1 Bottom, 2 Middle, 3 Top, like every arrow code
    eng::Object* clearZoomBackGround = nullptr;
    float clearBackGroundX = 0, clearBackGroundY = 0;
    float clearBackGroundScaleX = 1, clearBackGroundScaleY = 1;
    std::vector<eng::Object*> clearOnObjects, clearOffObjects, clearCollierOnObjects, clearCollierOffObjects;

    static void declare(eng::Fields<MatchPasswordClear_Zoom>& f);
    void start() override;

private:
    eng::Routine Open();
};

}  // namespace game
