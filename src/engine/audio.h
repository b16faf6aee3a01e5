// Sound: clips, players and a mixer with named groups and exposed decibel
// levels. Play positions are kept by the game clock (real time), so a
// headless run with no sound device behaves exactly like a real one.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

struct AudioClip {
    std::string path, file;
    double length = 0;  // seconds
    Mix_Chunk* chunk = nullptr;  // decoded when played, let go when others need the room
    Mix_Music* music = nullptr;  // long clips stream
    bool undecodable = false;    // tried once and failed
    uint64_t lastPlay = 0;
};

// The mixer: groups ("SFX", "BGM") each routed through an exposed level, all
// under "MasterVolume". Levels are decibels.
class Mixer {
public:
    void addGroup(const std::string& group, const std::string& levelParam);
    bool hasGroup(const std::string& group) const { return groups_.count(group) > 0; }
    std::string findGroup(const std::string& prefix) const;  // first group whose name starts so
    bool setFloat(const std::string& param, float dB);
    bool getFloat(const std::string& param, float& dB) const;
    float gain(const std::string& group) const;  // linear, master included

private:
    std::map<std::string, std::string> groups_;
    std::map<std::string, float> params_{{"MasterVolume", 0.0f}};
};

class AudioSource;

// The sound device and the clip cache. Without a device everything still
// runs; only nothing is heard.
class Audio {
public:
    static Audio& global();
    bool open();  // opens the device (the dummy driver when headless)
    void close();
    bool deviceOpen() const { return open_; }
    Mixer& mixer() { return mixer_; }
    // Loads a clip relative to the assets folder; streamed clips are for music.
    AudioClip* clip(const std::string& path, bool streamed);
    // Decodes a short clip for playing; false if it cannot be played. The
    // decoded sounds stay up to kDecodedBytes, least recently played first
    // out (never one a channel is playing); a sound let go is decoded again
    // when it plays next.
    bool decode(AudioClip& c);
    static constexpr size_t kDecodedBytes = 8u << 20;
    size_t decodedBytes() const { return decodedBytes_; }
    void refreshVolumes();
    void setAssetsRoot(const std::string& root) { root_ = root; }

private:
    friend class AudioSource;
    bool open_ = false;
    Mixer mixer_;
    std::string root_;
    std::map<std::string, std::unique_ptr<AudioClip>> clips_;
    std::vector<AudioSource*> sources_;
    size_t decodedBytes_ = 0;
    uint64_t plays_ = 0;
    void letGoOfSounds(const AudioClip* keep);
    AudioSource* musicOwner_ = nullptr;
};

// An audio player on a scene object.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClip* clip = nullptr;
    bool loop = false;
    std::string group;   // mixer group
    float volume = 1;    // the player's own level, linear

    void play();
    void pause();
    void unPause();
    void stop();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    double playPosition() const { return position_; }
    double clipLength() const { return clip ? clip->length : 0; }
    void applyVolume();

    void update() override;
    void onDisable() override;

private:
    bool playing_ = false, paused_ = false;
    double position_ = 0;
    int channel_ = -1;
};

// Decibels to a linear gain (-80 dB and below count as silence).
float dbToGain(float dB);

}  // namespace eng
