#include "game/exhibits/firstfloor/exhibit_steps.h"

#include "game/core/audio_manager.h"

namespace game::firstfloor {

eng::AudioClip* loadClip(const std::string& path) { return path.empty() ? nullptr : eng::Audio::global().clip(path, false); }

void playClip(eng::AudioClip* clip) {
    if (clip && AudioManager::instance) AudioManager::instance->SFXPlay(clip);
}

}  // namespace game::firstfloor
