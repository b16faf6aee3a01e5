// The About screen, opened from the options panel: who made the game and
// the licences of the fonts, the sound font and the libraries it uses, on
// pages turned with two arrows, closed with Back or the close button.
#pragma once
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

// On the screen's root object (which the scene leaves hidden).
class AboutScreen : public eng::Component {
public:
    std::vector<eng::Object*> pages;  // one object per page, shown one at a time
    eng::Object* previous = nullptr;   // the page arrows, hidden at the first and last page
    eng::Object* next = nullptr;
    eng::Object* counter = nullptr;    // text label "page / pages"
    static void declare(eng::Fields<AboutScreen>& f);

    void Open();   // shows the screen on its first page
    void Close();  // hides it; what a close button or Escape does
    void Turn(int step);
    bool isOpen() const { return object().activeSelf(); }
    int page() const { return page_; }
    // The open About screen of the scene, or null (for Escape).
    static AboutScreen* open();

    void awake() override;
    void onDestroy() override;

private:
    void show(int page);
    int page_ = 0;
    static AboutScreen* instance_;
};

// A button of the screen: opens it, closes it, or turns its page by `step`.
class AboutButton : public eng::Component {
public:
    eng::Object* about = nullptr;  // the screen's root object
    bool close = false;
    int step = 0;  // -1 previous page, 1 next page; 0 with close unset opens
    static void declare(eng::Fields<AboutButton>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
