// Plays the game's sound: one-shot effects (any number at once, each on its
// own player object that removes itself when done) and one looping music
// track, through the mixer's "SFX" and "BGM" groups.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

class AudioManager : public eng::Component {
public:
    static AudioManager* instance;

    // Scene-set fields.
    std::string clipTable = "audio/clips.json";  // numbers to clip files
    eng::Object* sfxRoot = nullptr;
    eng::Object* uiSfxRoot = nullptr;
    eng::Object* bgmRoot = nullptr;

    std::vector<eng::AudioClip*> sfxClip, bgmClip;  // from the clip table
    std::vector<eng::AudioSource*> playingSfxSources;

    static void declare(eng::Fields<AudioManager>& f);
    void awake() override;
    void onDestroy() override;

    void SFXPlay(int sfxNumber);
    // Sound effect n through the live audio manager, if there is one (a test scene may have none).
    static void Play(int sfxNumber) {
        if (instance) instance->SFXPlay(sfxNumber);
    }
    // The same, where 0 means "no sound" (a component's unset sound field).
    static void PlayIfSet(int sfxNumber) {
        if (sfxNumber != 0) Play(sfxNumber);
    }
    void SFXPlay(eng::AudioClip* clip);
    void UISFXPlay(int sfxNumber);
    void UISFXPlay(eng::AudioClip* clip);
    void BGMPlay(int bgmNumber);
    void StopSFX();
    void StopAllSFX();
    void StopBGM();
    void PauseAllSFX();
    void ResumeAllSFX();
    void MasterSoundVolume(float val);
    void BGMSoundVolume(float val);
    void SFXSoundVolume(float val);

    // Slider value (-20 silent .. 0 full) to decibels.
    static float sliderToDb(float v);
    float mixerLevel(const std::string& param) const;
    eng::AudioClip* sfx(int n) const;
    double sfxLength(int n) const;  // seconds, 0 for none

private:
    void play(eng::AudioClip* clip, eng::Object* parent);
    eng::Routine DestroySFXWhenDone(eng::AudioSource* source);
    void endCleanup(eng::AudioSource* source);
    bool alive(eng::AudioSource* s) const;
    std::map<eng::AudioSource*, eng::RoutineId> cleanups_;
    std::map<eng::AudioSource*, eng::ObjRef> refs_;
};

}  // namespace game
