#include "game/persistence/autosave.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "game/core/game_manager.h"
#include "game/navigation/arrow_modes.h"
#include "game/navigation/sequence_views.h"
#include "game/persistence/data_manager.h"
#include "game/persistence/option_tables.h"
#include "game/persistence/save_files.h"

namespace game {

namespace {

uint64_t g_moves = 0;  // items moved on the strip since the start

// The camera's y when the player stands in a main view of a floor a save returns to. A view
// of one floor may lie on another floor's row (the third floor's sheep's mouth is on the
// second floor's): only a main view tells which floor the player is on.
bool floorCameraY(DataManager& dm, float& y) {
    eng::Camera* cam = dm.scene().mainCamera();
    if (!cam || !GameManager::instance || !GameManager::instance->nowPosition.empty()) return false;
    float x = 0;
    y = cam->object().localPosition().y;
    return cameraRowX(y, x);
}

// Floor rows lie 2160 apart and a row is recognised within 500 of its y.
bool otherFloor(float a, float b) { return std::fabs(a - b) > 1000; }

bool overlayUp(const Object* o) { return o && o->activeSelf(); }

void print(int message) {
    if (GameManager* gm = GameManager::instance) gm->TextPrint(gm->message(message), 3);
}

}  // namespace

void Autosave::markProgress() { ++g_moves; }

bool Autosave::quiet() {
    GameManager* gm = GameManager::instance;
    if (!gm || isTransientView(gm->nowPosition)) return false;
    if (nav::screenFading() || overlayUp(gm->whiteFade) || overlayUp(gm->redFade)) return false;
    // A sequence that must not be disturbed takes every arrow away.
    for (const Object* a : gm->screenArrow)
        if (a && a->activeInHierarchy() && a->clickEnabled()) return true;
    return false;
}

void Autosave::watch(DataManager& dm) {
    for (int k = 0; k < 4; ++k)
        for (Object* o : dm.onOffObjects(k))
            if (o) o->setWatched(true);
    for (Object* o : dm.itemImage)
        if (o) o->setWatched(true);
}

void Autosave::arm(DataManager& dm) {
    armed_ = true;
    dirty_ = false;
    failed_ = false;
    seenChanges_ = dm.scene().watchedChanges();
    seenMoves_ = g_moves;
    float y = 0;
    if (floorCameraY(dm, y)) floorY_ = y;
    savedFloorY_ = floorY_;
    posted_.clear();
    unwritten_.clear();
}

void Autosave::disarm() {
    armed_ = false;
    writer_.finish();  // a write still running would put the slot back
}

void Autosave::settle() {
    writer_.finish();
    collect();
}

void Autosave::afterSave(const std::string& text, bool ok) {
    posted_ = text;
    if (ok) unwritten_.clear();
    else unwritten_ = text;
    failed_ = !ok;
}

void Autosave::track(DataManager& dm) {
    uint64_t changes = dm.scene().watchedChanges();
    if (changes != seenChanges_ || g_moves != seenMoves_) dirty_ = true;
    seenChanges_ = changes;
    seenMoves_ = g_moves;
    float y = 0;
    if (floorCameraY(dm, y)) {
        floorY_ = y;
        if (otherFloor(floorY_, savedFloorY_)) dirty_ = true;
    }
}

// The state as it stands, on the floor the player is on: in a room below
// a floor's row (the first floor's halls, the CCTV wing) the camera row is
// one a save cannot return to, so the floor the player came from is kept.
std::string Autosave::snapshot(DataManager& dm) {
    dm.Save();
    dm.gameData.cameraPositionY = floorY_;
    savedFloorY_ = floorY_;
    return toJson(dm.gameData).dump();
}

void Autosave::post(DataManager& dm, const std::string& text) {
    GameManager* gm = GameManager::instance;
    posted_ = text;
    writer_.post(dm.filePath(gm ? gm->saveNumber : 1), text);
}

void Autosave::collect() {
    std::optional<SlotWriter::Result> r = writer_.takeResult();
    if (!r) return;
    if (r->ok) {
        unwritten_.clear();  // results come in order: this is the newest state
    } else {
        unwritten_ = r->text;
        eng::log::warn("progress not saved: the save slot could not be written");
    }
    // Said once when saving stops working, and once when it works again.
    if (r->ok != !failed_) print(r->ok ? kSavedMessage : kAutosaveFailedMessage);
    failed_ = !r->ok;
}

void Autosave::frame(DataManager& dm) {
    collect();
    if (!armed_) return;
    track(dm);
    if (!dirty_ || !quiet()) return;
    dirty_ = false;
    std::string text = snapshot(dm);
    if (text != posted_) post(dm, text);
}

void Autosave::quit(DataManager& dm) {
    if (!armed_) return;
    settle();  // what the writes in hand did, so that a failed one is tried again
    track(dm);
    if (dirty_ && quiet()) {
        dirty_ = false;
        std::string text = snapshot(dm);
        if (text != posted_ || text == unwritten_) post(dm, text);
    } else if (!unwritten_.empty()) {
        post(dm, unwritten_);
    }
    settle();  // the program ends after this: the write is finished here
}

bool saveGame(bool announce) {
    GameManager* gm = GameManager::instance;
    DataManager* dm = DataManager::instance;
    if (!gm || !dm) return false;
    dm->autosave.settle();  // one writer of the slot at a time
    bool ok = dm->SaveData(gm->saveNumber);
    dm->autosave.arm(*dm);
    dm->autosave.afterSave(toJson(dm->gameData).dump(), ok);
    if (!ok) print(kSaveFailedMessage);
    else if (announce) print(kSavedMessage);
    return ok;
}

void saveOnQuit() {
    if (DataManager* dm = DataManager::instance) dm->autosave.quit(*dm);
}

}  // namespace game
