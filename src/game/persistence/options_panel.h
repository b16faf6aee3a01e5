// The options panel: its icon and close button, the volume handlers, the
// language and resolution buttons, the cover over the resolution buttons
// on builds without them, and labels that show a message in the current
// language.
#pragma once
#include <limits>
#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

void playMenuClick();  // sound 11 on the interface channel

class OptionIcon : public eng::Component {
public:
    eng::Object* option = nullptr;
    eng::Object* optionBackground = nullptr;
    static void declare(eng::Fields<OptionIcon>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    void update() override;  // the Menu key (a controller's Start) opens the panel as a click would
};

class OptionExit : public eng::Component {
public:
    eng::Object* option = nullptr;
    eng::Object* exitSure = nullptr;
    eng::Object* resetSure = nullptr;
    static void declare(eng::Fields<OptionExit>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

class AudioVolumeUI : public eng::Component {
public:
    void MasterVolume(float v);
    void BGMVolume(float v);
    void SFXVolume(float v);
};

class ChangeLanguage : public eng::Component {
public:
    eng::Object* check = nullptr;
    int languageNumber = 0;
    static void declare(eng::Fields<ChangeLanguage>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

class ChangeResolution : public eng::Component {
public:
    eng::Object* steamManager = nullptr;
    eng::Object* check = nullptr;
    int resolutionX = 1920, resolutionY = 1080;
    bool fullScreen = false;
    // The number the option file keeps for this choice (-450.5, -153.5,
    // 76.5 or 306.5). Unset, the button's own local x is that number.
    float resolutionPosX = std::numeric_limits<float>::quiet_NaN();
    static void declare(eng::Fields<ChangeResolution>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    // The window takes this button's mode and the mark moves onto it (no sound).
    void Apply();
    float optionFileX() const;
};

class ChangeResolutionCover : public eng::Component {
public:
    eng::Object* steamManager = nullptr;
    static void declare(eng::Fields<ChangeResolutionCover>& f);
    void start() override;
};

// Shows message `textNumber` in the current language, and follows a change of
// language; the touch build shows `touchTextNumber` instead where it is set
// (a tap where the desktop says click).
class OptionMessageLabel : public eng::Component {
public:
    int textNumber = 0;
    int touchTextNumber = 0;
    static void declare(eng::Fields<OptionMessageLabel>& f);
    void onEnable() override { refresh(); }
    void update() override;

private:
    void refresh();
    int shownLanguage_ = -1;
};

bool isDesktop(const eng::Object* steamManager);

}  // namespace game
