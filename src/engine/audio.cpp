/*
 * Plays sounds through SDL_mixer while each source keeps its own play clock, so positions and
 * endings do not depend on a device being open. Clips are cached by path: streamed ones hold SDL's
 * music, short ones are decoded on first play and may be dropped again once the decoded total
 * passes a budget. Sources register themselves with the one Audio object, which is how a changed
 * mixer level reaches them. SDL_mixer has a single music stream, and musicOwner_ records which
 * source holds it.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/time.h"

namespace eng {

// Twenty decibels are a factor of ten in amplitude: -20 gives 0.1 and -6 about 0.5.
float dbToGain(float dB) { return dB <= -80.0f ? 0.0f : std::pow(10.0f, dB / 20.0f); }

void Mixer::addGroup(const std::string& group, const std::string& param) {
    groups_[group] = param;
    // emplace leaves an existing level alone, so groups can share a parameter and adding one again
    // does not reset it.
    params_.emplace(param, 0.0f);
}

std::string Mixer::findGroup(const std::string& prefix) const {
    for (auto& [g, p] : groups_) if (g.rfind(prefix, 0) == 0) return g;
    return "";
}

bool Mixer::setFloat(const std::string& param, float dB) {
    auto it = params_.find(param);
    if (it == params_.end()) return false;
    it->second = dB;
    Audio::global().refreshVolumes();
    return true;
}

bool Mixer::getFloat(const std::string& param, float& dB) const {
    auto it = params_.find(param);
    if (it == params_.end()) return false;
    dB = it->second;
    return true;
}

// Adding decibels multiplies gains: a master of -10 and a group at -10 make -20, a gain of 0.1. An
// unknown group keeps level 0 and follows the master alone.
float Mixer::gain(const std::string& group) const {
    float master = params_.at("MasterVolume");
    auto g = groups_.find(group);
    float level = 0;
    if (g != groups_.end()) getFloat(g->second, level);
    // Either level at the floor silences the group by itself; summed, +10 and -80 would make -70
    // and let a trace of sound through.
    if (master <= -80.0f || level <= -80.0f) return 0.0f;
    return dbToGain(master + level);
}

Audio& Audio::global() {
    static Audio a;
    return a;
}

bool Audio::open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn(std::string("no sound device: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        log::warn(std::string("sound device cannot be opened: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(32);
    open_ = true;
    return true;
}

void Audio::close() {
    // Sources stop first, because stop() reads the clip and needs the device still open; chunks
    // and music are then freed before the device closes.
    for (AudioSource* s : sources_) s->stop();
    for (auto& [k, c] : clips_) {
        if (c->chunk) Mix_FreeChunk(c->chunk);
        if (c->music) Mix_FreeMusic(c->music);
    }
    clips_.clear();
    decodedBytes_ = 0;
    if (open_) Mix_CloseAudio();
    open_ = false;
}

AudioClip* Audio::clip(const std::string& path, bool streamed) {
    // The suffix gives the streamed and the decoded form of one file separate cache entries.
    std::string key = path + (streamed ? "#stream" : "");
    if (auto it = clips_.find(key); it != clips_.end()) return it->second.get();
    auto c = std::make_unique<AudioClip>();
    c->path = path;
    std::string file = files::join(root_.empty() ? files::assetsDir() : root_, path);
    if (!open_) {
        // No device: still learn the length so waits on it behave the same.
        if (!SDL_WasInit(SDL_INIT_AUDIO)) SDL_InitSubSystem(SDL_INIT_AUDIO);
    }
    c->file = file;
    if (streamed) {
        c->music = Mix_LoadMUS(file.c_str());
        if (c->music) c->length = Mix_MusicDuration(c->music);
    } else {
        // Only the length now (waits are timed by it); the sound is decoded
        // when it is first played.
        Mix_Music* m = Mix_LoadMUS(file.c_str());
        if (m) { c->length = Mix_MusicDuration(m); Mix_FreeMusic(m); }
    }
    // A failed load is not cached, so the next request tries the file again.
    if (!c->chunk && !c->music && c->length <= 0) {
        log::warn("sound " + path + " cannot be read: " + Mix_GetError());
        return nullptr;
    }
    AudioClip* raw = c.get();
    clips_[key] = std::move(c);
    return raw;
}

bool Audio::decode(AudioClip& c) {
    if (!c.chunk && !c.music && open_ && !c.undecodable && !c.file.empty()) {
        c.chunk = Mix_LoadWAV(c.file.c_str());
        if (!c.chunk) {
            log::warn("sound " + c.path + " cannot be decoded: " + Mix_GetError());
            c.undecodable = true;  // tried once
        } else {
            decodedBytes_ += c.chunk->alen;
            // The new sound's lastPlay is not yet updated here and could look the oldest, so it is
            // passed as the one to keep.
            letGoOfSounds(&c);
        }
    }
    c.lastPlay = ++plays_;
    return c.chunk != nullptr;
}

namespace {
bool onAChannel(const Mix_Chunk* chunk) {
    for (int ch = 0, n = Mix_AllocateChannels(-1); ch < n; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;  // paused ones count as playing
    return false;
}
}  // namespace

void Audio::letGoOfSounds(const AudioClip* keep) {
    // This can end over budget: when all that remains is playing or is the kept clip, nothing is
    // let go, since freeing a playing chunk would cut it off.
    while (decodedBytes_ > kDecodedBytes) {
        AudioClip* oldest = nullptr;
        for (auto& [k, c] : clips_)
            if (c->chunk && c.get() != keep && (!oldest || c->lastPlay < oldest->lastPlay) && !onAChannel(c->chunk))
                oldest = c.get();
        if (!oldest) return;
        decodedBytes_ -= oldest->chunk->alen;
        Mix_FreeChunk(oldest->chunk);
        oldest->chunk = nullptr;
    }
}

void Audio::refreshVolumes() {
    for (AudioSource* s : sources_) s->applyVolume();
}

AudioSource::AudioSource() { Audio::global().sources_.push_back(this); }

AudioSource::~AudioSource() {
    stop();
    auto& v = Audio::global().sources_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void AudioSource::applyVolume() {
    Audio& a = Audio::global();
    if (!a.open_) return;
    // A group at -6 dB with volume 1 gives about 0.5, which becomes 64 of SDL's 128 steps. The
    // clamp stops loud levels from passing full volume.
    float g = std::clamp(a.mixer().gain(group) * volume, 0.0f, 1.0f);
    int v = int(std::lround(g * MIX_MAX_VOLUME));
    if (clip && clip->music && a.musicOwner_ == this) Mix_VolumeMusic(v);
    else if (channel_ >= 0) Mix_Volume(channel_, v);
}

// The clock starts even if no device is open or the sound fails to start, so waits on isPlaying()
// still end on time.
void AudioSource::play() {
    stop();
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    position_ = 0;
    Audio& a = Audio::global();
    if (!a.open_) return;
    if (clip->music) {
        // Music counts plays, so 1 means once; channels below count repeats, so 0 means once. -1
        // loops forever in both.
        if (Mix_PlayMusic(clip->music, loop ? -1 : 1) == 0) a.musicOwner_ = this;
    } else if (a.decode(*clip)) {
        channel_ = Mix_PlayChannel(-1, clip->chunk, loop ? -1 : 0);
        if (channel_ < 0) {  // every channel busy: make room
            Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
            channel_ = Mix_PlayChannel(-1, clip->chunk, loop ? -1 : 0);
        }
    }
    // A channel keeps the volume of its last user, so the level is set once the channel or the
    // music ownership is known.
    applyVolume();
}

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    Audio& a = Audio::global();
    if (a.musicOwner_ == this) Mix_PauseMusic();
    else if (channel_ >= 0) Mix_Pause(channel_);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    Audio& a = Audio::global();
    if (a.musicOwner_ == this) Mix_ResumeMusic();
    else if (channel_ >= 0) Mix_Resume(channel_);
}

void AudioSource::stop() {
    Audio& a = Audio::global();
    if (a.open_) {
        // SDL may have handed a finished channel to another source, so its chunk is compared
        // before it is halted.
        if (a.musicOwner_ == this) { Mix_HaltMusic(); a.musicOwner_ = nullptr; }
        else if (channel_ >= 0 && clip && Mix_GetChunk(channel_) == clip->chunk) Mix_HaltChannel(channel_);
    } else if (a.musicOwner_ == this) {
        a.musicOwner_ = nullptr;
    }
    channel_ = -1;
    playing_ = paused_ = false;
}

void AudioSource::update() {
    if (!playing_ || paused_ || !clip) return;
    position_ += time().unscaledDeltaTime;
    if (position_ >= clip->length) {
        // A loop carries the overshoot on: at length 2.0, position 2.03 becomes 0.03. A sound that
        // ends rests at its full length, as stop() leaves position_ alone.
        if (loop && clip->length > 0) position_ = std::fmod(position_, clip->length);
        else { position_ = clip->length; stop(); position_ = clip->length; }
    }
}

void AudioSource::onDisable() { stop(); }

}  // namespace eng
