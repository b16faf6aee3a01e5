// The two records kept on disk: the save slot (GameData) and the option
// file (OptionData). Both are written as one compact JSON line with their
// keys in the order below; reading takes what is there and usable and
// leaves the rest at its default. Beside each list of flags the slot keeps
// the scene path of each entry's object, so that a later build whose lists
// grew puts every flag back on its own object (save_layout.h).
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

struct GameData {
    std::vector<std::string> haveItem;       // the key in each of the 10 slots, "" when empty
    std::vector<std::string> haveItemNames;  // language l, slot s at l * 10 + s
    std::vector<bool> itemImages;            // per item picture: shown (its item is carried)
    std::vector<float> itemImageX, itemImageY;
    std::vector<std::string> itemImageNames;  // the path of each item picture
    std::vector<bool> objectActive0, objectActive1, objectActive2, objectActive3;
    std::vector<std::string> objectNames0, objectNames1, objectNames2, objectNames3;  // the path of each object
    float cameraPositionY = 0;
    bool hasCameraPositionY = false;  // not written: false when a file lacked the key
    bool hasNames = false;            // not written: false for a slot written before the names were kept

    std::vector<bool>& objectActive(int k);
    const std::vector<bool>& objectActive(int k) const;
    // The names beside list k: 0 to 3 the object lists, 4 the item pictures.
    std::vector<std::string>& names(int k);
    const std::vector<std::string>& names(int k) const;
};

struct OptionData {
    int languageNumber = 0;
    float resolutionPosX = 0;
    float masterVolume = 0, bgmVolume = 0, effectVolume = 0;
};

nlohmann::ordered_json toJson(const GameData& d);
nlohmann::ordered_json toJson(const OptionData& d);

// False when the text is not a JSON object at all (an unreadable file).
// Entries of the wrong type are skipped or left at their default.
bool parseGameData(const std::string& text, GameData& out);
bool parseOptionData(const std::string& text, OptionData& out);

// True when the text holds a slot the game can continue from: a record with
// its inventory list and a camera row a save returns to, and no damaged key
// name. Anything else is set aside like an unreadable file.
bool slotContinues(const std::string& text, GameData& out);

// The inventory slot an item picture at strip position (x, y) stands for
// (-1 for a position no slot has).
int pictureSlot(float x, float y);

// Brings stored volumes into -20 .. 0. Non-finite values become the defaults.
// (An unknown language number or resolution mark is ignored where it is applied.)
void clampOptionData(OptionData& d);

}  // namespace game
