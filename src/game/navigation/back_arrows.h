// The bottom (Back) arrow, which leaves a close-up for its parent view
// behind a fade, and the top arrow. Keys: Escape, Down or S for Back;
// Escape or Up for the top arrow.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"
#include "game/navigation/back_table.h"

namespace game {

class ScreenArrow_Bottom : public eng::Component {
public:
    std::vector<std::string> longFadePlace;
    std::vector<eng::Object*> storageRoomObjects, exhibition1stFloorObjects, exhibition2ndFloorObjects,
        exhibition3rdFloorObjects, exhibition4rdFloorObjects;
    eng::Object* elevatorManager = nullptr;
    eng::Object* screenshotAlbumPanel = nullptr;

    static void declare(eng::Fields<ScreenArrow_Bottom>& f);
    void update() override;
    void onPointerClick(const eng::PointerEvent&) override;

    void Back();
    void Work();
    void Work_1();
    void Work_015();

private:
    eng::Routine BottomFade(float t);
    eng::Routine FlyPigeon1();
    void runTable(bool longFade);
    const back::Row* tableRow(bool longFade) const;  // the row for the view shown now
    back::Lists lists();
};

class ScreenArrow_Top : public eng::Component {
public:
    std::vector<std::string> longFadePlace;

    static void declare(eng::Fields<ScreenArrow_Top>& f);
    void update() override;
    void onPointerClick(const eng::PointerEvent&) override;
    void Work();

private:
    eng::Routine TopFade(float t);
};

// Fade time of Back and of the top arrow: long for the listed views.
float backFadeTime(const std::vector<std::string>& longFadePlace, const std::string& view);

}  // namespace game
