// The photo album: the camera icon photographs the view (without the
// interface) into the album folder, the album panel pauses the game and
// shows one photo at a time with a counter, steps through them with
// wrap-around and deletes them; the zoom panel draws on a photo with a pen
// or an eraser into a transparent layer kept beside it.
#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"
#include "engine/images.h"
#include "engine/object.h"
#include "game/album/album_index.h"

namespace game {

class ScreenshotAlbumManager : public eng::Component {
public:
    // Scene-set fields.
    eng::Object* captureCamera = nullptr;
    int maxPhotos = 20;
    int captureWidth = 1680, captureHeight = 1030;
    eng::Object* albumPanel = nullptr;
    eng::Object* photoRenderer = nullptr;
    eng::Object* albumDrawRenderer = nullptr;
    eng::Object* counterText = nullptr;
    eng::Object* zoomPanel = nullptr;
    eng::Object* zoomPhotoRenderer = nullptr;
    eng::Object* zoomDrawRenderer = nullptr;
    eng::Object* drawArea = nullptr;
    int drawSize = 6, eraseSize = 18;
    eng::Color drawColor{1, 0, 0, 1};
    float drawStep = 15;
    eng::Object* drawShadow = nullptr;
    eng::Object* eraseShadow = nullptr;
    std::vector<eng::Object*> hideBeforeCapture;
    eng::Object* hideCanvasBeforeCapture = nullptr;
    eng::LangText text1, text2;     // per language; when a language has none, messages below
    int text1Message = 20, text2Message = 21;
    int capsureSfx = 0, deleteSfx = 0;  // sound numbers, 0 none
    eng::Object* cameraLight = nullptr;
    float flashFadeTime = 0.5f;
    // Told when the disk refuses a picture (full, or gone).
    static constexpr int kPhotoNotSavedMessage = 762, kDrawingNotSavedMessage = 763;

    // Run-time.
    std::string albumDirPath, albumJsonPath;
    AlbumData albumData;
    int currentIndex = 0;
    bool isFlashPlaying = false;
    float savedTimeScale = 1;
    std::string currentShotFileName;
    bool isDrawMode = true;
    const eng::ClickArea* drawAreaCollider = nullptr;
    std::function<std::chrono::system_clock::time_point()> clock = [] { return std::chrono::system_clock::now(); };

    static void declare(eng::Fields<ScreenshotAlbumManager>& f);
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

    // Album (photos).
    void Capture();
    void OpenAlbum();
    void CloseAlbum();
    void PrevPhoto();
    void NextPhoto();
    void DeleteCurrentPhoto();
    void ShowCurrentPhoto();
    void LoadAlbumData();
    bool SaveAlbumData();
    void CleanupMissingFiles();
    std::string MakeFileName() const;
    bool albumOpen() const { return albumPanel && albumPanel->activeSelf(); }
    int photoCount() const { return int(albumData.files.size()); }
    bool photoShown() const { return photoShown_; }
    const eng::Image& shownPhoto() const { return loadedTexture_; }

    // Drawing.
    void OpenZoom();
    void CloseZoom();
    void SetDrawMode();
    void SetEraseMode();
    void ClearAllDraw();
    void DrawAtWorldPoint(eng::Vec2 worldPos);
    void ApplyDrawTexture();
    void ApplyBrush(int cx, int cy, int radius, bool draw);
    std::string GetDrawFilePath(const std::string& shotFileName) const;
    void LoadOrCreateZoomDraw(const std::string& shotFileName);
    bool SaveZoomDraw();
    void ShowAlbumDraw(const std::string& shotFileName);
    void RefreshModeShadow();
    void ClearDrawLayerAssets();
    void ClearAlbumDrawRenderer();
    void ClearAlbumDrawAssets();
    bool zoomOpen() const { return zoomPanel && zoomPanel->activeSelf(); }
    bool layerOpen() const { return drawOpen_; }
    const eng::Image& drawLayer() const { return drawTexture_; }
    const eng::Image& albumDrawLayer() const { return albumDrawTexture_; }
    int drawUploads() const { return drawUploads_; }

private:
    eng::Routine FlashRoutine();
    eng::Routine CaptureRoutine();
    bool takePhoto(const std::string& file);
    std::string photoPath(const std::string& name) const;
    std::string langText(const eng::LangText& t, int message) const;
    void clearPhoto();
    void setCounter(const std::string& s);
    void playClick();

    eng::Image loadedTexture_, drawTexture_, albumDrawTexture_;
    bool photoShown_ = false, drawOpen_ = false, albumDrawShown_ = false;
    int drawUploads_ = 0;
    bool hidingInterface_ = false;  // this manager hid the interface for a photo
};

}  // namespace game
