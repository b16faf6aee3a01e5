// The curator's desk papers and the investigation board. Pressing a paper of
// the pile brings it to the top; dragged, it slides about inside its
// rectangle. On the board a photograph opens in a close-up and closes again.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class DocumentDrag : public eng::Component {
public:
    float minX = 0, maxX = 0, minY = 0, maxY = 0;  // the rectangle, in the parent's space
    eng::Object* other1 = nullptr;
    eng::Object* other2 = nullptr;

    static void declare(eng::Fields<DocumentDrag>& f);
    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent&) override { draggingParent_ = nullptr; }

    int order() const;  // 0 bottom, 1 middle, 2 top (-1 without a sprite)

private:
    void BringToTop();
    eng::Vec2 pointerLocal(const eng::PointerEvent& e) const;
    eng::Object* draggingParent_ = nullptr;
    eng::Vec2 dragOffsetLocal_{};
};

class InvestigationBoardZoom : public eng::Component {
public:
    static constexpr int kSound = 31;
    std::string nowPosition;
    eng::Object* pictureZoom = nullptr;
    eng::Object* picture = nullptr;

    static void declare(eng::Fields<InvestigationBoardZoom>& f);
    void onPointerUp(const eng::PointerEvent& e) override;
};

class InvestigationBoardZoomOut : public eng::Component {
public:
    static constexpr int kSound = 32;
    std::string nowPosition;
    std::vector<eng::Object*> pictures;

    static void declare(eng::Fields<InvestigationBoardZoomOut>& f);
    void onPointerUp(const eng::PointerEvent& e) override;
};

}  // namespace game
