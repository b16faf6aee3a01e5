/*
 * Keeps the photo album: takes photos, lists them in album.json and shows them one at a time in a
 * panel that stops game time. Capture starts FlashRoutine, which waits for CaptureRoutine to hide
 * the interface, save the picture and add it to the list before the flash lights up. Opening,
 * paging and deleting all end in ShowCurrentPhoto, which loads the photo at currentIndex and its
 * drawing. The list in albumData is the shared state, and each change to it after loading is
 * followed by SaveAlbumData.
 */
#include "game/album/album_manager.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/camera.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/album/shown_images.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/persistence/save_files.h"

namespace game {

namespace {
// Size at which the view is drawn for a photo. The photo is cut out of this picture, so it cannot
// be larger, whatever captureWidth and captureHeight say.
constexpr int kRenderW = 1920, kRenderH = 1080;
}  // namespace

void ScreenshotAlbumManager::declare(eng::Fields<ScreenshotAlbumManager>& f) {
    using M = ScreenshotAlbumManager;
    f.add("captureCamera", &M::captureCamera);
    f.add("maxPhotos", &M::maxPhotos);
    f.add("captureWidth", &M::captureWidth);
    f.add("captureHeight", &M::captureHeight);
    f.add("albumPanel", &M::albumPanel);
    f.add("photoRenderer", &M::photoRenderer);
    f.add("albumDrawRenderer", &M::albumDrawRenderer);
    f.add("counterText", &M::counterText);
    f.add("zoomPanel", &M::zoomPanel);
    f.add("zoomPhotoRenderer", &M::zoomPhotoRenderer);
    f.add("zoomDrawRenderer", &M::zoomDrawRenderer);
    f.add("drawArea", &M::drawArea);
    f.add("drawSize", &M::drawSize);
    f.add("eraseSize", &M::eraseSize);
    f.add("drawColor", &M::drawColor);
    f.add("drawStep", &M::drawStep);
    f.add("drawShadow", &M::drawShadow);
    f.add("eraseShadow", &M::eraseShadow);
    f.add("hideBeforeCapture", &M::hideBeforeCapture);
    f.add("hideCanvasBeforeCapture", &M::hideCanvasBeforeCapture);
    f.add("text1", &M::text1);
    f.add("text2", &M::text2);
    // The Message and Sound tags mark numbers that stand for a table message or a sound.
    f.add("text1Message", &M::text1Message, eng::FieldTag::Message);
    f.add("text2Message", &M::text2Message, eng::FieldTag::Message);
    f.add("capsureSfx", &M::capsureSfx, eng::FieldTag::Sound);
    f.add("deleteSfx", &M::deleteSfx, eng::FieldTag::Sound);
    f.add("cameraLight", &M::cameraLight);
    f.add("flashFadeTime", &M::flashFadeTime);
}

void ScreenshotAlbumManager::awake() {
    // The paths must be set before LoadAlbumData, which uses both.
    albumDirPath = eng::files::join(eng::files::appDataDir(), "Album");
    albumJsonPath = eng::files::join(albumDirPath, "album.json");
    drawAreaCollider = drawArea ? drawArea->clickArea() : nullptr;
    if (cameraLight && cameraLight->sprite()) cameraLight->sprite()->setAlpha(0);
    // The pieces the scene names as drawn over the view join the interface,
    // which photos leave out as a whole.
    for (eng::Object* o : hideBeforeCapture)
        if (o) o->setInterface(true);
    if (hideCanvasBeforeCapture) hideCanvasBeforeCapture->setInterface(true);
    // Load, then drop entries whose file is gone, then write: the saved index starts the session
    // in step with the folder.
    LoadAlbumData();
    CleanupMissingFiles();
    SaveAlbumData();
}

void ScreenshotAlbumManager::onDisable() {
    // A photo cut short (the manager switched off) gives the interface back.
    if (hidingInterface_) scene().setInterfaceHidden(false);
    hidingInterface_ = false;
    // A routine that was cut short never reaches its last line. Left true, this flag would make
    // Capture refuse every later photo.
    isFlashPlaying = false;
}

void ScreenshotAlbumManager::onDestroy() {
    // Images are held under shared names outside this object, so they have to be released by name.
    shown_images::release(shown_images::kPhotoImage);
    ClearDrawLayerAssets();
    ClearAlbumDrawAssets();
}

std::string ScreenshotAlbumManager::photoPath(const std::string& name) const { return eng::files::join(albumDirPath, name); }

void ScreenshotAlbumManager::playClick() {
    if (AudioManager::instance) AudioManager::instance->UISFXPlay(11);
}

// The text set for the current language wins; an empty one falls back to the message table.
// Without a GameManager the language is unknown and the result is empty.
std::string ScreenshotAlbumManager::langText(const eng::LangText& t, int message) const {
    GameManager* gm = GameManager::instance;
    if (!gm) return "";
    const std::string& own = t.at(gm->languageNumber);
    return own.empty() ? gm->message(message) : own;
}

// The index -----------------------------------------------------------------

void ScreenshotAlbumManager::LoadAlbumData() {
    eng::files::createDirectories(albumDirPath);
    eng::files::removeStaleTemporaries(albumDirPath, isAlbumFileName);
    albumData = {};
    std::string text;
    std::vector<std::string> dropped;
    // Noted before reading, to tell a damaged index, which is moved aside, from one that does not
    // exist yet.
    const bool present = eng::files::exists(albumJsonPath);
    if (present && eng::files::readText(albumJsonPath, text) && parseAlbumIndex(text, albumData, &dropped)) {
        for (auto& d : dropped) eng::log::info("album index entry dropped (not a photo name): " + d);
        return;
    }
    // The photos are still there: the album is made again from their names,
    // and a damaged index is kept beside them.
    if (present) savefiles::moveAside(albumJsonPath);
    albumData = albumFromNames(eng::files::listFiles(albumDirPath));
    if (!albumData.files.empty())
        eng::log::info("album index rebuilt from " + std::to_string(photoCount()) + " photos in the folder");
}

bool ScreenshotAlbumManager::SaveAlbumData() {
    eng::files::createDirectories(albumDirPath);
    bool ok = eng::files::writeTextAtomic(albumJsonPath, albumIndexText(albumData));
    if (!ok) eng::log::warn("album index " + albumJsonPath + " could not be written");
    return ok;
}

void ScreenshotAlbumManager::CleanupMissingFiles() {
    auto& f = albumData.files;
    // Runs from the back so that an erase shifts only entries already checked; an empty list ends
    // at the first test.
    for (size_t i = f.size(); i-- > 0;)
        if (!isPhotoName(f[i]) || !eng::files::exists(photoPath(f[i]))) f.erase(f.begin() + long(i));
    // Cuts from the end of the list, the newest photos: 12 entries with maxPhotos 10 lose the last
    // two. Their files stay in the folder. A negative maxPhotos skips the cut.
    if (maxPhotos >= 0 && f.size() > size_t(maxPhotos)) f.resize(size_t(maxPhotos));
}

std::string ScreenshotAlbumManager::MakeFileName() const {
    return uniquePhotoName(photoFileName(clock()), [this](const std::string& n) {
        // A name also counts as taken when only a drawing of that name is left, or the new photo
        // would appear with an old drawing on it.
        return std::find(albumData.files.begin(), albumData.files.end(), n) != albumData.files.end() ||
               eng::files::exists(photoPath(n)) || eng::files::exists(photoPath(drawFileName(n)));
    });
}

// Taking a photo ----------------------------------------------------------------

void ScreenshotAlbumManager::Capture() {
    // One photo at a time: the flag holds from the start of FlashRoutine until the flash has
    // faded.
    if (isFlashPlaying) return;
    if (photoCount() < maxPhotos) {
        if (AudioManager::instance && capsureSfx > 0) AudioManager::instance->SFXPlay(capsureSfx);
        startRoutine(FlashRoutine());
    } else if (GameManager* gm = GameManager::instance) {
        gm->TextPrint(langText(text2, text2Message), 3);
    }
}

// Runs the whole shot: photo first, flash after, so the light is not in the picture.
// isFlashPlaying covers both parts.
eng::Routine ScreenshotAlbumManager::FlashRoutine() {
    isFlashPlaying = true;
    eng::RoutineId shot = startRoutine(CaptureRoutine());
    co_await eng::waitFor(shot);
    co_await eng::nextFrame();
    if (cameraLight) {
        cameraLight->setActive(true);
        if (cameraLight->sprite()) cameraLight->sprite()->setAlpha(1);
        float t = 0;
        // With flashFadeTime 0 the loop is skipped and nothing is divided by zero. With 0.5, after
        // 0.1 seconds the alpha is 0.8.
        while (t < flashFadeTime) {
            t += time().unscaledDeltaTime;  // real time: the album's pause does not hold the flash
            if (cameraLight->sprite()) cameraLight->sprite()->setAlpha(1 - std::clamp(t / flashFadeTime, 0.0f, 1.0f));
            co_await eng::nextFrame();
        }
        if (cameraLight->sprite()) cameraLight->sprite()->setAlpha(0);
        cameraLight->setActive(false);
    }
    isFlashPlaying = false;
}

eng::Routine ScreenshotAlbumManager::CaptureRoutine() {
    co_await eng::endOfFrame();
    // The whole interface stays hidden for one frame and the photo: the
    // museum shows alone.
    scene().setInterfaceHidden(true);
    // Lets onDisable know that the interface has to be given back if this routine does not get to
    // do it.
    hidingInterface_ = true;
    co_await eng::nextFrame();
    eng::files::createDirectories(albumDirPath);
    const std::string name = MakeFileName();
    const bool taken = takePhoto(photoPath(name));
    // The name is listed only once the file is written, so a failed photo leaves the index as it
    // was.
    if (taken) {
        albumData.files.push_back(name);
        SaveAlbumData();
    }
    scene().setInterfaceHidden(false);
    hidingInterface_ = false;
    // The message comes after the picture and after the interface is back, so it is neither
    // photographed nor hidden. The count already includes the new photo.
    if (GameManager* gm = GameManager::instance) {
        if (!taken) gm->TextPrint(gm->message(kPhotoNotSavedMessage), 3);
        else
            gm->TextPrint(langText(text1, text1Message) + " ( " + std::to_string(photoCount()) + " / " +
                              std::to_string(maxPhotos) + " )",
                          3);
    }
}

// Draws the scene through captureCamera, or the main camera when that is not set, cuts out the
// photo and writes it as PNG. Returns false, with a log line, when there is no renderer or camera
// or the file cannot be written; a failed capture returns false without one.
bool ScreenshotAlbumManager::takePhoto(const std::string& file) {
    eng::App* app = eng::App::current();
    eng::Camera* cam = captureCamera ? captureCamera->get<eng::Camera>() : nullptr;
    if (!cam) cam = scene().mainCamera();
    if (!app || !cam) {
        eng::log::warn("no renderer or camera for a photo");
        return false;
    }
    // The camera draws into the whole image for this one picture.
    eng::Camera* main = scene().mainCamera();
    eng::Rect keep = cam->viewport;
    scene().setMainCamera(cam);
    cam->setViewport({0, 0, 1, 1});
    eng::Image full;
    bool ok = app->renderer().capture(scene(), kRenderW, kRenderH, full, 3);
    // Viewport and main camera are put back before the result is looked at, so a failed capture
    // leaves the scene's view unchanged too.
    cam->setViewport(keep);
    scene().setMainCamera(main);
    if (!ok) return false;
    // The rectangle from the lower left corner, captureWidth x captureHeight.
    const int w = std::clamp(captureWidth, 1, full.width), h = std::clamp(captureHeight, 1, full.height);
    eng::Image photo;
    photo.width = w;
    photo.height = h;
    photo.channels = 3;
    photo.pixels.resize(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y) {
        // Rows are stored from the top, so the lower part starts further in: with 1080 rows drawn
        // and h = 720, photo row 0 is row 360 of the full picture.
        const uint8_t* src = full.pixels.data() + size_t(full.height - h + y) * size_t(full.width) * 3;
        std::copy(src, src + size_t(w) * 3, photo.pixels.data() + size_t(y) * size_t(w) * 3);
    }
    full = {};  // the whole frame goes before the photo is encoded
    if (!eng::savePng(file, photo)) {
        eng::log::warn("photo " + file + " could not be written");
        return false;
    }
    return true;
}

// The album panel -----------------------------------------------------------

void ScreenshotAlbumManager::OpenAlbum() {
    playClick();
    // Read before the panel is switched on. Opening an open album again would otherwise store the
    // time scale 0, and closing would leave the game stopped.
    bool wasOpen = albumOpen();
    GameManager::ActiveOn(albumPanel);
    if (!wasOpen) {
        savedTimeScale = scene().time().timeScale;
        scene().time().timeScale = 0;
        if (AudioManager::instance) AudioManager::instance->PauseAllSFX();
        // The first two entries of hideBeforeCapture stay visible; from the third on only the
        // sprite is hidden and the object stays active. CloseAlbum must use the same start index.
        for (size_t i = 2; i < hideBeforeCapture.size(); ++i)
            if (eng::Object* o = hideBeforeCapture[i]; o && o->sprite()) o->sprite()->setVisible(false);
    }
    ShowCurrentPhoto();
}

void ScreenshotAlbumManager::CloseAlbum() {
    playClick();
    // savedTimeScale is meaningful only after an opening, so closing a closed album must not
    // restore it.
    if (!albumOpen()) return;
    GameManager::ActiveOff(albumPanel);
    for (size_t i = 2; i < hideBeforeCapture.size(); ++i)
        if (eng::Object* o = hideBeforeCapture[i]; o && o->sprite()) o->sprite()->setVisible(true);
    scene().time().timeScale = savedTimeScale;
    if (AudioManager::instance) AudioManager::instance->ResumeAllSFX();
    // The shown photo and its drawing (about 20 MB of pixels at 1920 x 1080)
    // are read again from the album folder when it opens; a drawing being
    // made stays with its open zoom panel.
    if (!zoomOpen()) {
        clearPhoto();
        ClearAlbumDrawRenderer();
    }
}

// Empties the renderer before the image and its pixels go. With photoShown_ false, OpenZoom
// refuses to open.
void ScreenshotAlbumManager::clearPhoto() {
    shown_images::clear(photoRenderer);
    shown_images::release(shown_images::kPhotoImage);
    loadedTexture_ = {};
    photoShown_ = false;
}

void ScreenshotAlbumManager::setCounter(const std::string& s) {
    if (counterText && counterText->text()) counterText->text()->setText(s);
}

// Brings the panel in line with albumData and currentIndex; safe to call after any change to
// either. It reads the photo from disk at each call.
void ScreenshotAlbumManager::ShowCurrentPhoto() {
    if (!photoRenderer) return;
    const int n = photoCount();
    if (n == 0) {
        clearPhoto();
        ClearAlbumDrawRenderer();
        setCounter("( 0 / 0 )");
        return;
    }
    // The list may have become shorter since the index was set.
    currentIndex = std::clamp(currentIndex, 0, n - 1);
    const std::string& name = albumData.files[size_t(currentIndex)];
    if (!eng::files::exists(photoPath(name))) {
        // The file vanished while the album was in use. `name` refers into the list that is
        // cleaned here, so it must not be used after this call. The panel stays without a photo
        // until the next call.
        CleanupMissingFiles();
        SaveAlbumData();
        clearPhoto();
        return;
    }
    // The photo shown before goes first: two photos are never held at once.
    clearPhoto();
    eng::Image img;
    if (eng::loadPng(photoPath(name), img, 3)) {
        loadedTexture_ = std::move(img);
        shown_images::show(photoRenderer, shown_images::kPhotoImage, loadedTexture_);
        photoShown_ = true;
    } else {
        // The photo stays in the list, so its counter and drawing still appear and the player can
        // page past it or delete it.
        eng::log::warn("photo " + name + " cannot be decoded");
        clearPhoto();
    }
    ShowAlbumDraw(name);
    setCounter("( " + std::to_string(currentIndex + 1) + " / " + std::to_string(n) + " )");
}

void ScreenshotAlbumManager::PrevPhoto() {
    playClick();
    const int n = photoCount();
    if (n <= 0) return;
    // The remainder of -1 is negative in C++, so n is added: from the first of 5 photos, -1
    // becomes 4, the last one.
    currentIndex = ((currentIndex - 1) % n + n) % n;
    ShowCurrentPhoto();
}

void ScreenshotAlbumManager::NextPhoto() {
    playClick();
    const int n = photoCount();
    if (n <= 0) return;
    // Past the end it starts over: with 5 photos, index 4 leads to 0.
    currentIndex = ((currentIndex + 1) % n + n) % n;
    ShowCurrentPhoto();
}

void ScreenshotAlbumManager::DeleteCurrentPhoto() {
    const int n = photoCount();
    // With an empty album the button only clicks; the clamp below needs at least one photo.
    if (n == 0) {
        playClick();
        return;
    }
    if (AudioManager::instance && deleteSfx > 0) AudioManager::instance->UISFXPlay(deleteSfx);
    currentIndex = std::clamp(currentIndex, 0, n - 1);
    const std::string name = albumData.files[size_t(currentIndex)];
    eng::files::remove(photoPath(name));
    // The drawing goes with its photo; left behind, it would keep the name taken for MakeFileName.
    if (eng::files::exists(GetDrawFilePath(name))) eng::files::remove(GetDrawFilePath(name));
    albumData.files.erase(albumData.files.begin() + currentIndex);
    SaveAlbumData();
    const int left = photoCount();
    // The index stays put, so the next newer photo moves into view. Deleting the last of 5 leaves
    // 4 and moves the index from 4 to 3.
    if (left == 0) currentIndex = 0;
    else if (currentIndex >= left) currentIndex = left - 1;
    ShowCurrentPhoto();
}

}  // namespace game
