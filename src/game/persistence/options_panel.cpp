/*
 * Handles the clicks of the options panel: opening and closing it, volume, language and
 * resolution, and keeps its labels in the current language. Language choices go into the
 * GameManager's languageNumber, which each label compares with the language it last showed. The
 * option file is written when the panel is closed through OptionExit, not at each choice. Handlers
 * check the manager singletons for null before using them.
 */
#include "game/persistence/options_panel.h"

#include <cmath>

#include "engine/input.h"
#include "engine/scene.h"
#include "engine/text.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/option_tables.h"

namespace game {

void playMenuClick() {
    if (AudioManager::instance) AudioManager::instance->UISFXPlay(11);
}

// The platform test for the panel: a missing or inactive object, or one under an inactive parent,
// counts as not desktop.
bool isDesktop(const eng::Object* steamManager) { return steamManager && steamManager->activeInHierarchy(); }

void OptionIcon::declare(eng::Fields<OptionIcon>& f) {
    f.add("option", &OptionIcon::option);
    f.add("optionBackground", &OptionIcon::optionBackground);
}

void OptionIcon::onPointerClick(const eng::PointerEvent&) {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->activateOption) return;
    playMenuClick();
    // Zero alpha hides the background sprite while its object stays active.
    if (optionBackground && optionBackground->sprite()) optionBackground->sprite()->setColor({1, 1, 1, 0});
    GameManager::ActiveOn(option);
}

void OptionIcon::update() {
    if (!scene().input().keyPressed(eng::key::Menu)) return;
    // The key acts only where a click could, and not while the panel is already open; the empty
    // event is enough because the handler ignores it.
    if (object().activeInHierarchy() && object().clickEnabled() && !(option && option->activeSelf()))
        onPointerClick({});
}

void OptionExit::declare(eng::Fields<OptionExit>& f) {
    f.add("option", &OptionExit::option);
    f.add("exitSure", &OptionExit::exitSure);
    f.add("resetSure", &OptionExit::resetSure);
}

void OptionExit::onPointerClick(const eng::PointerEvent&) {
    playMenuClick();
    GameManager::ActiveOff(option);
    GameManager::ActiveOff(resetSure);
    GameManager::ActiveOff(exitSure);
    if (DataManager::instance) DataManager::instance->SaveOptionData();
}

void AudioVolumeUI::MasterVolume(float v) {
    if (AudioManager::instance) AudioManager::instance->MasterSoundVolume(v);
}
void AudioVolumeUI::BGMVolume(float v) {
    if (AudioManager::instance) AudioManager::instance->BGMSoundVolume(v);
}
void AudioVolumeUI::SFXVolume(float v) {
    if (AudioManager::instance) AudioManager::instance->SFXSoundVolume(v);
}

void ChangeLanguage::declare(eng::Fields<ChangeLanguage>& f) {
    f.add("check", &ChangeLanguage::check);
    f.add("languageNumber", &ChangeLanguage::languageNumber);
}

void ChangeLanguage::onPointerClick(const eng::PointerEvent&) {
    playMenuClick();
    if (GameManager::instance) GameManager::instance->languageNumber = languageNumber;
    // Local positions are copied as they are, so the mark lands on the button only if both share
    // the same parent space.
    if (check) check->setLocalPosition(object().localPosition());
}

void ChangeResolution::declare(eng::Fields<ChangeResolution>& f) {
    f.add("steamManager", &ChangeResolution::steamManager);
    f.add("check", &ChangeResolution::check);
    f.add("resolutionX", &ChangeResolution::resolutionX);
    f.add("resolutionY", &ChangeResolution::resolutionY);
    f.add("fullScreen", &ChangeResolution::fullScreen);
    f.add("resolutionPosX", &ChangeResolution::resolutionPosX);
}

// NaN means no stored number was set, and the button's own x is used. resolutionForMark compares
// exactly, so the number must equal a table entry, such as 306.5 for 1280 by 720 windowed.
float ChangeResolution::optionFileX() const {
    return std::isnan(resolutionPosX) ? object().localPosition().x : resolutionPosX;
}

void ChangeResolution::onPointerClick(const eng::PointerEvent&) {
    if (!isDesktop(steamManager)) return;
    playMenuClick();
    Apply();
}

// Does no platform check of its own; the click handler makes it before calling here.
void ChangeResolution::Apply() {
    requestResolution(resolutionX, resolutionY, fullScreen);
    if (check) check->setLocalPosition(object().localPosition());
}

void ChangeResolutionCover::declare(eng::Fields<ChangeResolutionCover>& f) {
    f.add("steamManager", &ChangeResolutionCover::steamManager);
}

void ChangeResolutionCover::start() {
    // Checked once, at start: on desktop the cover goes away, elsewhere it stays.
    if (isDesktop(steamManager)) object().setActive(false);
}

void OptionMessageLabel::declare(eng::Fields<OptionMessageLabel>& f) {
    f.add("textNumber", &OptionMessageLabel::textNumber, eng::FieldTag::Message);
    f.add("touchTextNumber", &OptionMessageLabel::touchTextNumber, eng::FieldTag::Message);
}

void OptionMessageLabel::update() {
    GameManager* gm = GameManager::instance;
    if (gm && gm->languageNumber != shownLanguage_) refresh();
}

void OptionMessageLabel::refresh() {
    GameManager* gm = GameManager::instance;
    if (!gm || !object().text()) return;
    // Recorded only past the guard above, so a label without a text component is tried again at
    // the next update.
    shownLanguage_ = gm->languageNumber;
    // The touch number wins only when it is above 0 and the build is not desktop; with 0,
    // textNumber is shown everywhere.
    const int n = touchTextNumber > 0 && !isDesktop(gm->steamManager) ? touchTextNumber : textNumber;
    object().text()->setText(eng::expandLineBreaks(gm->message(n)));
}

}  // namespace game
