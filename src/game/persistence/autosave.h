// Keeps the save slot up to date between the save points, so that quitting
// at any moment loses nothing the player did.
//
// The saved objects (the four object lists and the item pictures) are
// watched: a change of their active flag, an item moved between slots or
// the camera arriving on another floor marks the game as changed. Once a
// frame, when the game is quiet (no sequence holds the view, the arrows are
// offered and no screen fade runs), a changed game is written to the slot.
// So the slot always holds the last quiet state; a quit in the middle of a
// sequence keeps that state and the player plays the sequence again.
#pragma once
#include <cstdint>
#include <string>

#include "game/persistence/slot_writer.h"

namespace game {

class DataManager;

// Save message numbers: 3 "Game saved.", and the two failures.
constexpr int kSavedMessage = 3;
constexpr int kSaveFailedMessage = 620;
constexpr int kAutosaveFailedMessage = 621;

class Autosave {
public:
    // At set-up: the saved objects start reporting their changes.
    void watch(DataManager& dm);
    // A game has begun (the arrival's save, a continue): from now on progress is
    // kept. The state as it stands is taken as the one on disk.
    void arm(DataManager& dm);
    // The slot is about to be deleted (reset): nothing is written any more.
    void disarm();
    bool armed() const { return armed_; }

    // Once a frame.
    void frame(DataManager& dm);
    // The program is ending: a changed quiet state is written now; in a
    // sequence, the last quiet state is (it is on disk unless its write failed).
    void quit(DataManager& dm);

    // Waits for the write in hand and takes its result (before a save of
    // its own is made, and in tests).
    void settle();
    // A save was just written (or failed) outside the autosave: what the slot holds.
    void afterSave(const std::string& text, bool ok);

    // An item moved on the inventory strip (it switches nothing watched).
    static void markProgress();

    // Whether the player is free to act: no sequence holds the view.
    static bool quiet();

private:
    void track(DataManager& dm);
    void post(DataManager& dm, const std::string& text);
    void collect();  // a write has ended: what the slot holds, and what the player is told
    std::string snapshot(DataManager& dm);

    bool armed_ = false;
    bool dirty_ = false;
    bool failed_ = false;      // the last write failed; the player has been told
    uint64_t seenChanges_ = 0;
    uint64_t seenMoves_ = 0;
    float floorY_ = 0;         // camera y of the floor the player is on
    float savedFloorY_ = 0;
    std::string posted_;       // the last state handed to the writer
    std::string unwritten_;    // the last quiet state whose write failed
    SlotWriter writer_;        // the flush to disk runs beside the frames
};

// A save the player asked for (save points) or the game makes at a fixed
// point (the arrival): writes the slot, then prints "Game saved." when
// `announce` is set and it worked, and the failure message when it did not.
bool saveGame(bool announce);

// The program is ending (window closed, quit, SIGTERM or SIGINT).
void saveOnQuit();

}  // namespace game
