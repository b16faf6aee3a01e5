// The title screen's Quit button.
#pragma once
#include "engine/component.h"

namespace game {

class GameQuit : public eng::Component {
public:
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
