/*
 * Turns pointer events into calls on the album manager. The plain buttons make one call per click,
 * the arrow picks one of two by its flags, and the drawing area turns a drag into a row of brush
 * dabs. Without a manager they do nothing.
 */
#include "game/album/album_buttons.h"

#include <algorithm>
#include <cmath>

#include "game/album/album_manager.h"

namespace game {

// Looked up anew at each event; null when no object is set or it carries no album manager.
ScreenshotAlbumManager* AlbumButton::album() const { return manager ? manager->get<ScreenshotAlbumManager>() : nullptr; }

#define NOCTURNE_FORWARD(Name, Call) \
    void Name::onPointerClick(const eng::PointerEvent&) { if (auto* m = album()) m->Call(); }
NOCTURNE_FORWARD(CameraIcon, Capture)
NOCTURNE_FORWARD(AlbumIcon, OpenAlbum)
NOCTURNE_FORWARD(AlbumCloseButton, CloseAlbum)
NOCTURNE_FORWARD(AlbumDelete, DeleteCurrentPhoto)
NOCTURNE_FORWARD(AlbumPhotoClick, OpenZoom)
NOCTURNE_FORWARD(AlbumDrawButton, SetDrawMode)
NOCTURNE_FORWARD(AlbumEraseButton, SetEraseMode)
NOCTURNE_FORWARD(AlbumClearAllButton, ClearAllDraw)
NOCTURNE_FORWARD(ZoomCloseButton, CloseZoom)
#undef NOCTURNE_FORWARD

void AlbumArrow::declare(eng::Fields<AlbumArrow>& f) {
    declareManager(f);
    f.add("left", &AlbumArrow::left);
    f.add("right", &AlbumArrow::right);
}

void AlbumArrow::onPointerClick(const eng::PointerEvent&) {
    auto* m = album();
    if (!m) return;
    // With both flags set left wins; with neither the click does nothing.
    if (left) m->PrevPhoto();
    else if (right) m->NextPhoto();
}

void AlbumDrawArea::onPointerDown(const eng::PointerEvent& e) {
    auto* m = album();
    if (!m) return;
    isDragging = true;
    lastWorldPos = e.world;
    // The press itself leaves a dab, so a click without a drag marks the photo.
    m->DrawAtWorldPoint(e.world);
    m->ApplyDrawTexture();
}

void AlbumDrawArea::onDrag(const eng::PointerEvent& e) {
    auto* m = album();
    if (!m || !isDragging) return;
    const eng::Vec2 from = lastWorldPos, to = e.world;
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d > 0) {
        const float s = m->drawStep > 0 ? m->drawStep : 0.02f;
        const int n = int(std::ceil(d / s));
        // The start point already has its dab, so i begins at 1. A move of 0.05 with step 0.02
        // gives n = 3 and dabs at one third, two thirds and the end.
        for (int i = 1; i <= n; ++i) {
            float t = std::clamp(float(i) / float(n), 0.0f, 1.0f);
            m->DrawAtWorldPoint({from.x + dx * t, from.y + dy * t});
        }
        // One upload serves all the dabs of this event.
        m->ApplyDrawTexture();
    }
    lastWorldPos = to;
}

}  // namespace game
