// Keeps the option file and the save slot: snapshots the game state into a
// GameData record and writes it, reads it back and restores the inventory,
// the switched scene objects and the camera row; applies the option file
// (language, resolution on the desktop build, volumes) at start.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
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

    static void declare(eng::Fields<DataManager>& f);
    void awake() override;
    void start() override;
    void onDestroy() override;

    std::string filePath(int n) const;
    void Save();
    bool SaveData(int nowSlot);
    // Restores the slot, or its backup when the slot does not read. False
    // when neither reads: the slot has then been moved aside and the
    // caller starts a new game.
    bool LoadData(int nowSlot);
    bool SaveOptionData();
    void LoadOptionData();
    void OptionLoad();

    std::vector<eng::Object*>& onOffObjects(int k);
    const std::vector<eng::Object*>& savedList(int k) const;  // 0 to 3 onOffObjects, 4 itemImage
    SavedNames savedNames() const;  // the scene path of every saved object
    bool desktopBuild() const;
    // The layout table (null when the scene names none or it does not read).
    const SaveLayoutTable* layoutTable();

private:
    void sizeRecord();
    // Reads a slot file and puts its flags on this scene's objects.
    bool readSlot(const std::string& file, GameData& out);
    void restore(const GameData& d);
    int languages() const;

    std::unique_ptr<SaveLayoutTable> layout_;
    bool layoutRead_ = false;
};

}  // namespace game
