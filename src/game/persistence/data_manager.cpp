/*
 * Carries the game's state between the scene and the files on disk; the save slots and the option
 * file share one base name and differ by number, with 0 for the options. Saving copies inventory,
 * pictures, object flags and camera y into gameData and writes it as JSON. Loading parses a slot,
 * fits it to the scene's present lists, falls back to the backup if that fails, and then restore
 * puts the result on the scene. Options travel separately, through the language number, the
 * resolution mark and the sliders.
 */
#include "game/persistence/data_manager.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/persistence/option_slider.h"
#include "game/persistence/option_tables.h"
#include "game/persistence/options_panel.h"
#include "game/persistence/save_files.h"

namespace game {

DataManager* DataManager::instance = nullptr;

void DataManager::declare(eng::Fields<DataManager>& f) {
    f.add("languageCheck", &DataManager::languageCheck);
    f.add("resolutionCheck", &DataManager::resolutionCheck);
    f.add("languageButtons", &DataManager::languageButtons);
    f.add("resolutionButtons", &DataManager::resolutionButtons);
    f.add("steamManager", &DataManager::steamManager);
    f.add("materSlider", &DataManager::materSlider);
    f.add("bgmSlider", &DataManager::bgmSlider);
    f.add("sfxSlider", &DataManager::sfxSlider);
    f.add("fileName", &DataManager::fileName);
    f.add("onOffObjects0", &DataManager::onOffObjects0, eng::FieldTag::Saved);
    f.add("onOffObjects1", &DataManager::onOffObjects1, eng::FieldTag::Saved);
    f.add("onOffObjects2", &DataManager::onOffObjects2, eng::FieldTag::Saved);
    f.add("onOffObjects3", &DataManager::onOffObjects3, eng::FieldTag::Saved);
    f.add("itemImage", &DataManager::itemImage);
    f.add("inventoryArrow", &DataManager::inventoryArrow);
    f.add("saveLayout", &DataManager::saveLayout);
}

void DataManager::awake() {
    // A second manager destroys its own object and returns before it registers, so the first one
    // keeps its paths and names.
    if (instance && instance != this) {
        scene().destroy(&object());
        return;
    }
    instance = this;
    path = eng::files::appDataDir() + "/";
    savefiles::removeStaleTemporaries();
    // The names the save knows the objects by, before any puzzle moves a piece.
    for (int k = 0; k < kSavedLists; ++k)
        for (eng::Object* o : savedList(k))
            if (o) setUpPaths_.emplace(o, o->path());
}

void DataManager::start() {
    // The options are applied before the record is sized and before the autosave starts watching
    // the saved objects.
    OptionLoad();
    sizeRecord();
    autosave.watch(*this);
}

void DataManager::update() { autosave.frame(*this); }

void DataManager::onDestroy() {
    // A duplicate destroyed in awake must not clear the pointer to the manager still in use.
    if (instance == this) instance = nullptr;
}

std::string DataManager::filePath(int n) const { return path + fileName + std::to_string(n); }

std::vector<eng::Object*>& DataManager::onOffObjects(int k) {
    switch (k) {
        case 0: return onOffObjects0;
        case 1: return onOffObjects1;
        case 2: return onOffObjects2;
        default: return onOffObjects3;
    }
}

// Index 4 stands for the item pictures, after the four object lists. The cast only reuses the
// switch above; the list is handed out as const.
const std::vector<eng::Object*>& DataManager::savedList(int k) const {
    return k == 4 ? itemImage : const_cast<DataManager*>(this)->onOffObjects(k);
}

// Names stand at the same index as their objects, so a null entry still adds an empty name to keep
// the rest aligned. An object without a name from awake gives its present path.
SavedNames DataManager::savedNames() const {
    SavedNames out;
    for (int k = 0; k < kSavedLists; ++k)
        for (eng::Object* o : savedList(k)) {
            auto at = o ? setUpPaths_.find(o) : setUpPaths_.end();
            out[size_t(k)].push_back(at != setUpPaths_.end() ? at->second : o ? o->path() : "");
        }
    return out;
}

// Reads the table on the first call and keeps the answer. A failed read is remembered too, so it
// is not tried or logged again; callers then get null, as they do when saveLayout is empty.
const SaveLayoutTable* DataManager::layoutTable() {
    if (!layoutRead_ && !saveLayout.empty()) {
        std::string text;
        auto t = std::make_unique<SaveLayoutTable>();
        if (eng::files::readText(eng::files::join(eng::files::assetsDir(), saveLayout), text) &&
            parseSaveLayoutTable(text, *t))
            layout_ = std::move(t);
        else
            eng::log::warn("save layout table " + saveLayout + " cannot be read; slots are read list for list");
    }
    layoutRead_ = true;
    return layout_.get();
}

// At least 1, so that the name table has room for one language even without a game manager or
// texts.
int DataManager::languages() const {
    GameManager* gm = GameManager::instance;
    return gm && !gm->textArr.empty() ? int(gm->textArr.size()) : 1;
}

// Resets the record to empty values sized by the present scene. Item names lie in one flat list,
// language after language: slot 2 of language 1 is at kSlots + 2.
void DataManager::sizeRecord() {
    gameData.haveItem.assign(Inventory::kSlots, "");
    gameData.haveItemNames.assign(size_t(languages()) * Inventory::kSlots, "");
    gameData.itemImages.assign(itemImage.size(), false);
    gameData.itemImageX.assign(itemImage.size(), 0);
    gameData.itemImageY.assign(itemImage.size(), 0);
    for (int k = 0; k < 4; ++k) gameData.objectActive(k).assign(onOffObjects(k).size(), false);
    SavedNames names = savedNames();
    for (int k = 0; k < kSavedLists; ++k) gameData.names(k) = names[size_t(k)];
    gameData.hasNames = true;
}

// Rebuilds gameData from the scene without touching the disk. The autosave calls it as well and
// then puts its own floor y over the camera y recorded here.
void DataManager::Save() {
    sizeRecord();
    if (GameManager* gm = GameManager::instance) {
        const Inventory& inv = gm->inventory;
        // Both bounds are tested, so an inventory shorter than the record leaves the remaining
        // slots empty.
        for (size_t s = 0; s < Inventory::kSlots && s < inv.haveItem.size(); ++s) gameData.haveItem[s] = inv.haveItem[s];
        for (size_t l = 0; l < size_t(languages()) && l < inv.haveItemNames.size(); ++l)
            for (size_t s = 0; s < Inventory::kSlots && s < inv.haveItemNames[l].size(); ++s)
                gameData.haveItemNames[l * Inventory::kSlots + s] = inv.haveItemNames[l][s];
    }
    for (size_t i = 0; i < itemImage.size(); ++i) {
        eng::Object* pic = itemImage[i];
        bool on = pic && pic->activeSelf();
        gameData.itemImages[i] = on;
        // A picture that is off is recorded at the fixed place (0, 1260), so its leftover position
        // does not make two otherwise equal states differ when the autosave compares their text.
        gameData.itemImageX[i] = on ? pic->localPosition().x : 0.0f;
        gameData.itemImageY[i] = on ? pic->localPosition().y : 1260.0f;
    }
    for (int k = 0; k < 4; ++k) {
        auto& list = onOffObjects(k);
        auto& flags = gameData.objectActive(k);
        for (size_t i = 0; i < list.size(); ++i) flags[i] = list[i] && list[i]->activeSelf();
    }
    // Without a camera the y from the earlier record stays, as sizeRecord does not reset it.
    if (eng::Camera* cam = scene().mainCamera()) gameData.cameraPositionY = cam->object().localPosition().y;
}

bool DataManager::SaveData(int nowSlot) {
    Save();
    return savefiles::writeSlot(filePath(nowSlot), toJson(gameData).dump());
}

// Parses the file into d, then lets placeSlot fit it to this scene and fill out. It overwrites
// gameData with the present state on the way, and textOut may be filled even when the answer is
// false, so callers must go by the result.
bool DataManager::readSlot(const std::string& file, GameData& out, std::string* textOut) {
    std::string text, why;
    GameData d;
    if (!eng::files::readText(file, text) || !slotContinues(text, d)) return false;
    if (textOut) *textOut = text;
    // What is not in the slot stays as the scene has it now.
    Save();
    if (placeSlot(d, gameData, layoutTable(), out, why)) return true;
    // It reads but would put flags on the wrong objects: keep it aside, untouched.
    std::string aside = savefiles::moveAside(file);
    eng::log::info("save slot " + file + " does not fit this build (" + why + "); moved to " + aside);
    return false;
}

// Answers true when the slot or its backup was restored. On false nothing has been restored to the
// scene, though gameData may hold a fresh record of it.
bool DataManager::LoadData(int nowSlot) {
    const std::string slot = filePath(nowSlot);
    GameData d;
    if (readSlot(slot, d)) {
        restore(d);
        return true;
    }
    eng::log::info("save slot " + slot + " cannot be read");
    return SetAsideAndLoadBackup(slot);
}

bool DataManager::SetAsideAndLoadBackup(const std::string& slot) {
    GameManager* gm = GameManager::instance;
    std::string aside;
    // The slot may be gone already: readSlot moves aside one that parses but does not fit.
    if (eng::files::exists(slot)) aside = savefiles::moveAside(slot);
    const std::string backup = savefiles::backupPath(slot);
    std::string text;
    GameData d;
    // Keeps the backup's raw text, so that the slot is rewritten with exactly what the backup held
    // and not with the fitted record.
    if (readSlot(backup, d, &text)) {
        // The backup becomes the slot again, so the next start still continues.
        if (!eng::files::writeTextAtomic(slot, text)) eng::log::warn("backup could not be put back as " + slot);
        eng::log::info("save slot " + slot + " unreadable, its backup was loaded");
        restore(d);
        if (gm) gm->TextPrint(gm->message(kBackupLoadedMessage), 5);
        return true;
    }
    eng::log::info("save slot " + slot + " and its backup unreadable; slot moved to " + aside + ", new game");
    return false;
}

// Puts a record on the scene: inventory, pictures, object flags, camera, then music and arrows. It
// expects lists already fitted to the scene's order, since entries are matched by index here.
void DataManager::restore(const GameData& d) {
    gameData = d;
    // Pictures of the game in progress must not linger in slots that the loaded save leaves empty.
    slotPictures.fill(nullptr);
    if (GameManager* gm = GameManager::instance) {
        Inventory& inv = gm->inventory;
        inv.haveItem.resize(Inventory::kSlots);
        for (size_t i = 0; i < Inventory::kSlots; ++i) {
            // A record with fewer slots than the inventory clears the rest, so no item of the
            // running game survives the load.
            const std::string key = i < d.haveItem.size() ? d.haveItem[i] : "";
            inv.haveItem[i] = key;
            // The arrow is needed as soon as an item lies beyond the first five slots: a key at
            // index 5 turns it on, one at index 4 does not.
            if (!key.empty() && i >= 5) GameManager::ActiveOn(inventoryArrow);
        }
        for (size_t l = 0; l < inv.haveItemNames.size(); ++l) {
            inv.haveItemNames[l].resize(Inventory::kSlots);
            for (size_t s = 0; s < Inventory::kSlots; ++s) {
                // The same flat index as in Save. Names beyond the end of the record, as for a
                // language added since, become empty.
                size_t at = l * Inventory::kSlots + s;
                inv.haveItemNames[l][s] = at < d.haveItemNames.size() ? d.haveItemNames[at] : "";
            }
        }
    }
    // A save from a scene with more or fewer pictures or objects restores
    // what both have; the rest stays as the scene placed it.
    for (size_t i = 0; i < d.itemImages.size() && i < itemImage.size(); ++i) {
        eng::Object* pic = itemImage[i];
        if (!pic) continue;
        pic->setActive(d.itemImages[i]);
        // A picture that is off keeps the position the scene gave it, and so does one whose x or y
        // is absent from the record.
        if (!d.itemImages[i] || i >= d.itemImageX.size() || i >= d.itemImageY.size()) continue;
        float x = d.itemImageX[i], y = d.itemImageY[i];
        pic->setLocalPosition({x, y, pic->localPosition().z});
        // The slot is worked out from the position, as the record holds no slot number for a
        // picture. A position that belongs to no slot leaves slotPictures alone, and of two
        // pictures on one slot the later in the list is kept.
        int s = pictureSlot(x, y);
        if (s >= 0 && s < Inventory::kSlots) slotPictures[size_t(s)] = pic;
    }
    // The hub hides a slot's picture when its item is used: it must know them.
    if (GameManager* gm = GameManager::instance) gm->itemImages.assign(slotPictures.begin(), slotPictures.end());
    for (int k = 0; k < 4; ++k) {
        auto& list = onOffObjects(k);
        const auto& flags = d.objectActive(k);
        for (size_t i = 0; i < list.size() && i < flags.size(); ++i)
            if (list[i]) list[i]->setActive(flags[i]);
    }
    float x = 0;
    // The record holds y alone; cameraRowX supplies the x that goes with a row it knows. For
    // another y the camera stays where the scene has it.
    if (d.hasCameraPositionY && cameraRowX(d.cameraPositionY, x))
        if (eng::Camera* cam = scene().mainCamera()) cam->object().setLocalPosition({x, d.cameraPositionY, -1000});
    if (AudioManager::instance) AudioManager::instance->BGMPlay(1);
    if (GameManager* gm = GameManager::instance) gm->ScreenArrowMiddle();
}

// Gathers the options from the controls that show them. A control the scene lacks leaves its value
// in optionData as last loaded or saved, so writing the file does not lose it.
bool DataManager::SaveOptionData() {
    if (GameManager* gm = GameManager::instance) optionData.languageNumber = gm->languageNumber;
    if (resolutionCheck) optionData.resolutionPosX = resolutionCheckX();
    if (materSlider) optionData.masterVolume = sliderValue(materSlider);
    if (bgmSlider) optionData.bgmVolume = sliderValue(bgmSlider);
    if (sfxSlider) optionData.effectVolume = sliderValue(sfxSlider);
    bool ok = eng::files::writeTextAtomic(filePath(0), toJson(optionData).dump());
    if (!ok) eng::log::warn("option file " + filePath(0) + " could not be written");
    return ok;
}

void DataManager::LoadOptionData() {
    std::string text;
    OptionData d;
    if (!eng::files::readText(filePath(0), text) || !parseOptionData(text, d)) {
        eng::log::info("option file " + filePath(0) + " cannot be read; default options");
        // The parser may have filled part of d before it failed, so it starts again from the
        // defaults.
        d = OptionData{};
    }
    clampOptionData(d);
    optionData = d;
    GameManager* gm = GameManager::instance;
    // The number is checked against the languages present: with two of them, 0 and 1 are taken and
    // 2 keeps the current one.
    if (d.languageNumber >= 0 && d.languageNumber < languages()) {
        if (gm) gm->languageNumber = d.languageNumber;
        placeLanguageCheck(d.languageNumber);
    } else {
        eng::log::info("stored language " + std::to_string(d.languageNumber) + " does not exist; kept the current one");
    }
    if (isDesktop(steamManager)) {
        ResolutionChoice r;
        // A mark that matches no known resolution changes neither the window nor the mark on the
        // panel.
        if (resolutionForMark(d.resolutionPosX, r)) {
            placeResolutionCheck(d.resolutionPosX);
            requestResolution(r.width, r.height, r.fullScreen);
            eng::log::info("stored options ask for " + std::to_string(r.width) + " x " + std::to_string(r.height) +
                           (r.fullScreen ? ", full screen" : ", in a window"));
        }
    }
    // The sliders are set first and the volumes read back from them, so that what is heard agrees
    // with what the panel shows. Without a slider the stored value is used directly.
    setSliderValue(materSlider, d.masterVolume);
    setSliderValue(bgmSlider, d.bgmVolume);
    setSliderValue(sfxSlider, d.effectVolume);
    if (AudioManager* am = AudioManager::instance) {
        am->MasterSoundVolume(materSlider ? sliderValue(materSlider) : d.masterVolume);
        am->BGMSoundVolume(bgmSlider ? sliderValue(bgmSlider) : d.bgmVolume);
        am->SFXSoundVolume(sfxSlider ? sliderValue(sfxSlider) : d.effectVolume);
    }
}

void DataManager::placeLanguageCheck(int n) {
    if (!languageCheck) return;
    eng::Object* button = n >= 0 && size_t(n) < languageButtons.size() ? languageButtons[size_t(n)] : nullptr;
    if (button) languageCheck->setLocalPosition(button->localPosition());
    else eng::log::warn("language " + std::to_string(n) + " has no button on the options panel; its mark stays");
}

// Turns the x stored in the option file into a place on the panel by finding the button that
// carries the same x. The comparison is exact, so the stored number has to be the button's own.
void DataManager::placeResolutionCheck(float optionFileX) {
    if (!resolutionCheck) return;
    for (eng::Object* b : resolutionButtons) {
        auto* c = b ? b->get<ChangeResolution>() : nullptr;
        if (c && c->optionFileX() == optionFileX) {
            resolutionCheck->setLocalPosition(b->localPosition());
            return;
        }
    }
    // With no such button the mark itself takes the stored x; resolutionCheckX then returns that
    // x, and the next save writes it back unchanged.
    resolutionCheck->setLocalPosition({optionFileX, 0, 0});
}

// Moves the mark to the button for a window state. In full screen the size is not compared, so the
// first full-screen button matches whatever w and h are; in a window both must be equal.
void DataManager::markResolution(int w, int h, bool fullScreen) {
    if (!resolutionCheck) return;
    for (eng::Object* b : resolutionButtons) {
        auto* c = b ? b->get<ChangeResolution>() : nullptr;
        if (c && c->fullScreen == fullScreen && (fullScreen || (c->resolutionX == w && c->resolutionY == h))) {
            resolutionCheck->setLocalPosition(b->localPosition());
            return;
        }
    }
    eng::log::info("no screen button for " + std::to_string(w) + " x " + std::to_string(h) + "; its mark stays");
}

// The reverse of placeResolutionCheck: the button lying exactly under the mark gives the x for the
// file, so the mark must be put at a button's own position. The caller has to make sure that
// resolutionCheck is set.
float DataManager::resolutionCheckX() const {
    const eng::Vec3 at = resolutionCheck->localPosition();
    for (eng::Object* b : resolutionButtons) {
        auto* c = b ? b->get<ChangeResolution>() : nullptr;
        if (c && b->localPosition() == at) return c->optionFileX();
    }
    return at.x;
}

// Without an option file, as on a first start, the scene's own settings stand and no defaults are
// forced on them.
void DataManager::OptionLoad() {
    if (eng::files::exists(filePath(0))) {
        eng::log::info("option file " + filePath(0) + " found; applying the stored options");
        LoadOptionData();
    }
}

}  // namespace game
