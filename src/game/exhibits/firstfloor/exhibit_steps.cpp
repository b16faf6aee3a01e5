/*
 * Wraps the view check, clip loading and clip playing so that callers need not test for a missing
 * singleton, an empty path or a null clip.
 */
#include "game/exhibits/firstfloor/exhibit_steps.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace game::firstfloor {

bool atView(const std::string& view) { return GameManager::instance && GameManager::instance->nowPosition == view; }

eng::AudioClip* loadClip(const std::string& path) { return path.empty() ? nullptr : eng::Audio::global().clip(path, false); }

void playClip(eng::AudioClip* clip) {
    if (clip && AudioManager::instance) AudioManager::instance->SFXPlay(clip);
}

}  // namespace game::firstfloor
