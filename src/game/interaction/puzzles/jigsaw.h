// The jigsaw: pieces arrive as inventory items dropped onto the frame, are
// dragged about inside the board, and the picture is done when every piece
// lies on its own spot. The piece last touched is drawn on top.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

namespace jigsaw {
// Piece g goes on top (order layerMin + N - 1, local z posZMin - (N - 1)); the
// others keep their order among themselves below it.
void bringToTop(const std::vector<eng::Object*>& pieces, eng::Object* g, int layerMin, float posZMin);
}  // namespace jigsaw

class JigsawPuzzleFrame : public eng::Component {
public:
    std::string nowPosition;
    std::vector<std::string> itemStrings;  // the item key of each piece
    std::vector<eng::Object*> photoPieces;
    float clampMinX = 0, clampMaxX = 0, clampMinY = 0, clampMaxY = 0;  // pieces' local coordinates
    int layerMin = 0;
    float posZMin = 0;

    static void declare(eng::Fields<JigsawPuzzleFrame>& f);
    void onPointerClick(const eng::PointerEvent& e) override;
};

class JigsawPuzzlePiece : public eng::Component {
public:
    std::vector<eng::Object*> pieces;
    eng::Object* standardPosition = nullptr;  // reference point of the drag area
    float clampMinX = 0, clampMaxX = 0, clampMinY = 0, clampMaxY = 0;
    float zoomScale = 1;
    int layerMin = 0;
    float posZMin = 0;
    eng::Object* steamManager = nullptr;  // unset: the hub's
    float mobilePosControlX = 0, mobilePosControlY = 0;  // beside the finger on touch screens
    eng::Vec3 dragOffset{};

    static void declare(eng::Fields<JigsawPuzzlePiece>& f);
    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    bool desktop() const;
};

class JigsawPuzzleClear : public eng::Component {
public:
    std::vector<eng::Object*> pieces;
    std::vector<float> clearX, clearY;  // each piece's spot, local
    float gap = 0;
    bool clearEffect = false, clearEffectDark = false;
    int clearSfxNumber = 0;
    std::vector<eng::Object*> clearOnObejects, clearOffObjects;

    static void declare(eng::Fields<JigsawPuzzleClear>& f);
    void onPointerUp(const eng::PointerEvent&) override;
    bool solved() const;
};

}  // namespace game
