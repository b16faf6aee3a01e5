// Drawing on a photo: the zoom panel's layer, the pen and eraser, and the
// album's overlay of a photo's drawing.
#include <algorithm>

#include "engine/files.h"
#include "engine/log.h"
#include "game/album/album_manager.h"
#include "game/album/draw_layer.h"
#include "game/album/shown_images.h"
#include "game/core/game_manager.h"

namespace game {

namespace {
// Two names, so that the zoom's layer and the album's overlay can be shown and released
// independently.
constexpr const char* kZoomDrawImage = "mem:album/zoom-draw";
constexpr const char* kAlbumDrawImage = "mem:album/draw";
}  // namespace

std::string ScreenshotAlbumManager::GetDrawFilePath(const std::string& shotFileName) const {
    return eng::files::join(albumDirPath, drawFileName(shotFileName));
}

// Needs a photo that was really decoded: the zoom shows the image already held under kPhotoImage
// and does not read the file again.
void ScreenshotAlbumManager::OpenZoom() {
    if (!photoShown_ || albumData.files.empty()) return;
    playClick();
    GameManager::ActiveOn(zoomPanel);
    if (zoomPhotoRenderer && zoomPhotoRenderer->sprite()) zoomPhotoRenderer->sprite()->setImage(shown_images::kPhotoImage);
    // Kept as a copy of the name, because SaveZoomDraw must write beside this photo even if
    // currentIndex moves while the zoom is open.
    currentShotFileName = albumData.files[size_t(std::clamp(currentIndex, 0, photoCount() - 1))];
    LoadOrCreateZoomDraw(currentShotFileName);
    // The zoomed photo covers the album's, so the album's copy of the drawing
    // is let go until the zoom closes (it is read again from its file then).
    ClearAlbumDrawRenderer();
}

// Replaces the open layer with the photo's saved drawing, or with an empty one of the capture size
// when there is no file or it cannot be decoded. Each opening starts with the pen, whatever tool
// was used last.
void ScreenshotAlbumManager::LoadOrCreateZoomDraw(const std::string& shotFileName) {
    ClearDrawLayerAssets();
    const std::string file = GetDrawFilePath(shotFileName);
    eng::Image img;
    if (!(eng::files::exists(file) && eng::loadPng(file, img, 4))) img = transparentLayer(captureWidth, captureHeight);
    drawTexture_ = std::move(img);
    drawOpen_ = true;
    shown_images::show(zoomDrawRenderer, kZoomDrawImage, drawTexture_);
    isDrawMode = true;
    RefreshModeShadow();
}

void ScreenshotAlbumManager::CloseZoom() {
    playClick();
    // Saving comes first: ClearDrawLayerAssets empties the layer and resets drawOpen_, which
    // SaveZoomDraw checks, and ShowAlbumDraw below reads the file written here.
    SaveZoomDraw();
    ClearDrawLayerAssets();
    GameManager::ActiveOff(zoomPanel);
    if (!albumOpen()) {  // the album closed first: nothing of it stays in memory
        clearPhoto();
        ClearAlbumDrawRenderer();
    } else if (currentIndex >= 0 && currentIndex < photoCount()) {
        ShowAlbumDraw(albumData.files[size_t(currentIndex)]);
    }
}

bool ScreenshotAlbumManager::SaveZoomDraw() {
    // With no open layer there is nothing to write; this returns false without a warning or a
    // message to the player.
    if (!drawOpen_ || currentShotFileName.empty()) return false;
    bool ok = eng::savePng(GetDrawFilePath(currentShotFileName), drawTexture_);
    if (!ok) {
        eng::log::warn("drawing of " + currentShotFileName + " could not be written");
        if (GameManager* gm = GameManager::instance) gm->TextPrint(gm->message(kDrawingNotSavedMessage), 3);
    }
    return ok;
}

void ScreenshotAlbumManager::SetDrawMode() {
    playClick();
    isDrawMode = true;
    RefreshModeShadow();
}

void ScreenshotAlbumManager::SetEraseMode() {
    playClick();
    isDrawMode = false;
    RefreshModeShadow();
}

// Exactly one of the two shadows is active, following isDrawMode, so each change of the mode must
// be followed by this call.
void ScreenshotAlbumManager::RefreshModeShadow() {
    if (drawShadow) drawShadow->setActive(isDrawMode);
    if (eraseShadow) eraseShadow->setActive(!isDrawMode);
}

void ScreenshotAlbumManager::ClearAllDraw() {
    playClick();
    if (!drawOpen_) return;
    // Clears the layer in memory only; the file keeps the old drawing until the zoom closes and
    // saves.
    clearLayer(drawTexture_);
    ApplyDrawTexture();
}

// Takes the point from world to drawArea's local space, then relative to the click box's centre
// offset, then to a pixel of the layer. A point that boxPointToPixel refuses leaves no mark. The
// screen does not change until ApplyDrawTexture is called, so a stroke can place many dabs for one
// upload.
void ScreenshotAlbumManager::DrawAtWorldPoint(eng::Vec2 worldPos) {
    if (!drawOpen_ || !drawArea || !drawArea->clickArea()) return;
    const eng::ClickArea& box = *drawArea->clickArea();
    eng::Vec2 p = drawArea->worldToLocal(worldPos);
    p = {p.x - box.offset.x, p.y - box.offset.y};
    int cx = 0, cy = 0;
    if (!boxPointToPixel(p, box.size, drawTexture_.width, drawTexture_.height, cx, cy)) return;
    ApplyBrush(cx, cy, isDrawMode ? drawSize : eraseSize, isDrawMode);
}

void ScreenshotAlbumManager::ApplyBrush(int cx, int cy, int radius, bool draw) {
    if (!drawOpen_) return;
    // Erasing is the same brush with a fully transparent colour.
    applyBrush(drawTexture_, cx, cy, radius, draw ? drawColor : eng::Color{0, 0, 0, 0});
}

void ScreenshotAlbumManager::ApplyDrawTexture() {
    if (!drawOpen_) return;
    ++drawUploads_;
    // Refreshes the image under its existing name, so zoomDrawRenderer need not be set again.
    shown_images::update(kZoomDrawImage, drawTexture_);
}

void ScreenshotAlbumManager::ShowAlbumDraw(const std::string& shotFileName) {
    const std::string file = GetDrawFilePath(shotFileName);
    ClearAlbumDrawAssets();  // the drawing shown before goes first
    eng::Image img;
    // A photo without a drawing is the ordinary case: the overlay is emptied and no warning is
    // logged.
    if (!eng::files::exists(file) || !eng::loadPng(file, img, 4)) {
        ClearAlbumDrawRenderer();
        return;
    }
    albumDrawTexture_ = std::move(img);
    albumDrawShown_ = true;
    shown_images::show(albumDrawRenderer, kAlbumDrawImage, albumDrawTexture_);
}

void ScreenshotAlbumManager::ClearDrawLayerAssets() {
    // The renderer lets go of the image before it is released. The pixels and drawOpen_ follow,
    // after which brush, upload and save calls do nothing.
    shown_images::clear(zoomDrawRenderer);
    shown_images::release(kZoomDrawImage);
    drawTexture_ = {};
    drawOpen_ = false;
}

void ScreenshotAlbumManager::ClearAlbumDrawRenderer() {
    shown_images::clear(albumDrawRenderer);
    ClearAlbumDrawAssets();
}

// Frees the image and pixels but leaves the renderer alone, for callers that show another drawing
// at once or are being destroyed; ClearAlbumDrawRenderer empties the renderer too.
void ScreenshotAlbumManager::ClearAlbumDrawAssets() {
    shown_images::release(kAlbumDrawImage);
    albumDrawTexture_ = {};
    albumDrawShown_ = false;
}

}  // namespace game
