// Link buttons (the maker's other games, a fixed address) and the pulsing
// blur of the options panel's backdrop.
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

// Opens an address in the system browser; only http and https addresses
// are opened. The last address asked for is kept for headless runs.
bool openLink(const std::string& url);
const std::string& lastOpenedLink();

class MoreGames : public eng::Component {
public:
    eng::Object* steamManager = nullptr;
    std::string steamUrl, appStoreUrl;
    static void declare(eng::Fields<MoreGames>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

class OpenURL : public eng::Component {
public:
    std::string url;
    static void declare(eng::Fields<OpenURL>& f) { f.add("url", &OpenURL::url); }
    void onPointerClick(const eng::PointerEvent&) override { openLink(url); }
};

class BlurAnimation : public eng::Component {
public:
    eng::Object* blurMaterial = nullptr;  // a sprite whose material has "_Blur"
    float minBlur = 0, maxBlur = 1;
    float cycleTime = 2;
    static void declare(eng::Fields<BlurAnimation>& f);
    void start() override;
    void update() override;
    // "_Blur" at game time t.
    float blurAt(double t) const;
};

}  // namespace game
