/*
 * Shows one page of a hidden screen at a time and lets its buttons open, close and turn it.
 * Opening and turning both go through show, which keeps pages, arrows and counter in step with
 * page_.
 */
#include "game/persistence/about_screen.h"

#include <algorithm>
#include <string>

#include "game/persistence/options_panel.h"

namespace game {

AboutScreen* AboutScreen::instance_ = nullptr;

void AboutScreen::declare(eng::Fields<AboutScreen>& f) {
    f.add("pages", &AboutScreen::pages);
    f.add("previous", &AboutScreen::previous);
    f.add("next", &AboutScreen::next);
    f.add("counter", &AboutScreen::counter);
}

// The screen starts hidden, so awake comes with its first opening; Open
// registers it as well.
void AboutScreen::awake() { instance_ = this; }

void AboutScreen::onDestroy() {
    // Another screen may have registered since; its pointer is kept.
    if (instance_ == this) instance_ = nullptr;
}

// Closing leaves instance_ set, so the active flag decides whether the screen counts as open.
AboutScreen* AboutScreen::open() { return instance_ && instance_->isOpen() ? instance_ : nullptr; }

void AboutScreen::Open() {
    object().setActive(true);
    instance_ = this;
    show(0);
}

void AboutScreen::Close() { object().setActive(false); }

void AboutScreen::Turn(int step) { show(page_ + step); }

// Clamps instead of wrapping: with three pages, a step of 1 from the last one stays at "3 / 3". An
// empty list gives page 0, both arrows hidden and "1 / 1".
void AboutScreen::show(int page) {
    const int last = std::max(0, int(pages.size()) - 1);
    page_ = std::clamp(page, 0, last);
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->setActive(int(i) == page_);
    if (previous) previous->setActive(page_ > 0);
    if (next) next->setActive(page_ < last);
    if (counter && counter->text())
        counter->text()->setText(std::to_string(page_ + 1) + " / " + std::to_string(last + 1));
}

void AboutButton::declare(eng::Fields<AboutButton>& f) {
    f.add("about", &AboutButton::about);
    f.add("close", &AboutButton::close);
    f.add("step", &AboutButton::step);
}

void AboutButton::onPointerClick(const eng::PointerEvent&) {
    AboutScreen* screen = about ? about->get<AboutScreen>() : nullptr;
    if (!screen) return;
    playMenuClick();
    // The close flag wins over a step that is also set.
    if (close) screen->Close();
    else if (step != 0) screen->Turn(step);
    else screen->Open();
}

}  // namespace game
