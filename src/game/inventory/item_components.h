// Components that connect the world to the inventory: picking an item up,
// using the held item on an object, taking an item away, and sliding an
// object aside.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

// Takes an item into the first free slot, optionally only while another
// item (needItemString) is held, and optionally using that item up.
class GetItem : public eng::Component {
public:
    bool useItem = false;
    bool activeOffGameObject = true;
    bool printItemString = true;
    std::string needItemString;
    eng::LangText itemName;  // one name per language; the first is the item's key
    bool playSFX = true;
    int sfxNumber = 0;
    eng::Object* itemImage = nullptr;
    std::vector<eng::Object*> onObjects, offObjects;
    int falseTextNumber = 0;
    float falseStringTime = 3;
    int falseSFXNumber = 0;
    std::vector<eng::Object*> falseOnObjects, falseOffObjects;
    std::vector<eng::Object*> bubbles;  // thought bubble over an object: frame and picture
    bool selfBubble = false;
    int selfBubbleImageNumber = 0;

    static void declare(eng::Fields<GetItem>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    void take();
    void refuse();
};

// Accepts the held item when it is itemString, in the view nowPosition.
class UseItem : public eng::Component {
public:
    bool useItem = true;
    std::string nowPosition;
    std::string itemString;
    int trueSoundNumber = 5;
    int trueTextNumber = 0;
    float trueTextTime = 3;
    std::vector<eng::Object*> trueOnObjects, trueOffObjects;
    int falseSoundNumber = 0;
    int falseTextNumber = 0;
    float falseTextTime = 3;
    std::vector<eng::Object*> falseOnObjects, falseOffObjects;
    std::vector<eng::Object*> bubbles;  // thought bubble over an object: frame and picture
    bool selfBubble = false;
    int selfBubbleImageNumber = 0;

    static void declare(eng::Fields<UseItem>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

// Takes the item itemString out of the inventory, in the view nowPosition.
class RemoveItem : public eng::Component {
public:
    std::string nowPosition;
    std::string itemString;
    eng::Object* itemImage = nullptr;
    bool sfxPlay = false;
    int sfxNumber = 0;

    static void declare(eng::Fields<RemoveItem>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

// Retires a tool that has done its last job: when the object is shown and the
// player still carries itemString, takes it out of the inventory and prints
// message textNumber for textTime seconds. A reload that shows the object
// again finds the tool already gone and says nothing.
class RetireItem : public eng::Component {
public:
    std::string itemString;
    eng::Object* itemImage = nullptr;
    int textNumber = 0;
    float textTime = 3;

    static void declare(eng::Fields<RetireItem>& f);
    void onEnable() override;
};

// Slides `item` to (itemTargetX, itemTargetY) in its parent, easing out.
class ItemMove : public eng::Component {
public:
    eng::Object* item = nullptr;
    float itemTargetX = 0, itemTargetY = 0;
    float moveTime = 0.5f;

    static void declare(eng::Fields<ItemMove>& f);
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine Slide();
};

// Failure feedback of GetItem and UseItem: a bubble over an object, the player's own, or both.
void showFailureBubbles(const std::vector<eng::Object*>& bubbles, bool selfBubble, int selfBubbleImageNumber);

}  // namespace game
