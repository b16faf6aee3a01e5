/*
 * Opens web addresses on a click and drives a pulsing blur value on a sprite's material. Clicks go
 * through openLink, which filters the address and remembers it before asking the app; the blur is
 * recomputed from game time each update, so it keeps no state.
 */
#include "game/persistence/option_links.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app.h"
#include "engine/log.h"
#include "engine/time.h"
#include "game/persistence/options_panel.h"

namespace game {

namespace {
std::string g_lastLink;
}

bool openLink(const std::string& url) {
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
        eng::log::warn("link not opened (only http and https): " + url);
        return false;
    }
    // Stored before the app is asked, so a headless run still reports the address although false
    // is returned; a refused address leaves the earlier one.
    g_lastLink = url;
    eng::App* app = eng::App::current();
    return app && !app->headless() && app->openUrl(url);
}

const std::string& lastOpenedLink() { return g_lastLink; }

void MoreGames::declare(eng::Fields<MoreGames>& f) {
    f.add("steamManager", &MoreGames::steamManager);
    f.add("steamUrl", &MoreGames::steamUrl);
    f.add("appStoreUrl", &MoreGames::appStoreUrl);
}

void MoreGames::onPointerClick(const eng::PointerEvent&) { openLink(isDesktop(steamManager) ? steamUrl : appStoreUrl); }

void BlurAnimation::declare(eng::Fields<BlurAnimation>& f) {
    f.add("blurMaterial", &BlurAnimation::blurMaterial);
    f.add("minBlur", &BlurAnimation::minBlur);
    f.add("maxBlur", &BlurAnimation::maxBlur);
    f.add("cycleTime", &BlurAnimation::cycleTime);
}

float BlurAnimation::blurAt(double t) const {
    double c = std::max<double>(cycleTime, 0.0001);
    // Maps the sine from -1..1 to 0..1: with a cycle of 2, time 0 gives the midpoint, 0.5 maxBlur
    // and 1.5 minBlur.
    double p = std::clamp((std::sin(2 * std::numbers::pi * t / c) + 1) / 2, 0.0, 1.0);
    return minBlur + float(p) * (maxBlur - minBlur);
}

void BlurAnimation::start() {
    if (blurMaterial && blurMaterial->sprite()) blurMaterial->sprite()->setMaterialFloat("_Blur", minBlur);
}

void BlurAnimation::update() {
    if (blurMaterial && blurMaterial->sprite()) blurMaterial->sprite()->setMaterialFloat("_Blur", blurAt(time().time));
}

}  // namespace game
