// Keeps the option file and the save slot: snapshots the game state into a
// GameData record and writes it, reads it back and restores the inventory,
// the switched scene objects and the camera row; applies the option file
// (language, resolution on the desktop build, volumes) at start.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "game/persistence/autosave.h"
#include "game/persistence/save_layout.h"
#include "game/persistence/save_records.h"

namespace game {

class DataManager : public eng::Component {
public:
    static DataManager* instance;

    GameData gameData;
    OptionData optionData;

    // Scene-set fields.
    eng::Object* languageCheck = nullptr;
    eng::Object* resolutionCheck = nullptr;
    // The panel's language buttons by language number and its resolution
    // buttons: the marks are put on them. Without them the marks stand where
    // the option file's own tables say.
    std::vector<eng::Object*> languageButtons, resolutionButtons;
    eng::Object* steamManager = nullptr;
    eng::Object* materSlider = nullptr;
    eng::Object* bgmSlider = nullptr;
    eng::Object* sfxSlider = nullptr;
    std::string fileName = "save";
    std::vector<eng::Object*> onOffObjects0, onOffObjects1, onOffObjects2, onOffObjects3;
    std::vector<eng::Object*> itemImage;
    eng::Object* inventoryArrow = nullptr;
    std::string saveLayout;  // the layout table under assets/ ("" for a scene without one)

    // Run-time.
    std::string path;  // the app data folder followed by "/"
    // The picture restored into each slot by the last load (none where empty).
    std::array<eng::Object*, 10> slotPictures{};
    Autosave autosave;  // writes the slot after each step of progress

    static void declare(eng::Fields<DataManager>& f);
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    std::string filePath(int n) const;
    void Save();
    bool SaveData(int nowSlot);
    // Restores the slot, or its backup when the slot cannot be continued.
    // False when neither can: the slot has then been moved aside and the
    // caller starts a new game.
    bool LoadData(int nowSlot);
    // For a slot that cannot be continued (unreadable, damaged, or in a
    // layout this build cannot map): moves it aside, never deleting it, and
    // loads the backup instead, which becomes the slot again. False when the
    // backup cannot be continued either: the caller starts a new game.
    bool SetAsideAndLoadBackup(const std::string& slot);
    static constexpr int kBackupLoadedMessage = 760;  // "continues from the save before"
    static constexpr int kNewGameMessage = 761;       // "could not be read; a new game" (the title's Play says it)
    bool SaveOptionData();
    void LoadOptionData();
    void OptionLoad();

    std::vector<eng::Object*>& onOffObjects(int k);
    const std::vector<eng::Object*>& savedList(int k) const;  // 0 to 3 onOffObjects, 4 itemImage
    // The scene path of every saved object, as the scene set it up: a piece a
    // puzzle moves to another parent (a doll swapped on its shelf) keeps the
    // name the save knows it by.
    SavedNames savedNames() const;
    // The layout table (null when the scene names none or it does not read).
    const SaveLayoutTable* layoutTable();
    // The options panel's screen mark onto the button of this mode (full screen: the full-screen
    // button, whatever the size); a mode no button offers leaves the mark where it is.
    void markResolution(int w, int h, bool fullScreen);

private:
    void sizeRecord();
    void placeLanguageCheck(int n);
    void placeResolutionCheck(float optionFileX);
    float resolutionCheckX() const;  // the option file's number for the marked button
    // Reads a slot file and puts its flags on this scene's objects.
    bool readSlot(const std::string& file, GameData& out, std::string* text = nullptr);
    void restore(const GameData& d);
    int languages() const;

    std::unique_ptr<SaveLayoutTable> layout_;
    bool layoutRead_ = false;
    std::unordered_map<const eng::Object*, std::string> setUpPaths_;  // taken at awake
};

}  // namespace game
