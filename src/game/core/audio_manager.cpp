/*
 * Each effect gets a child object under one of two roots and a routine that removes it when the
 * clip ends. Three records follow an effect: the playing list, the reference that tells whether
 * its object still lives, and the routine's id; the stop methods clear them before destroying the
 * object. Music lives under its own root without such records, as it loops until replaced or
 * stopped. awake must load the clip tables before numbers can be played.
 */
#include "game/core/audio_manager.h"

#include <nlohmann/json.hpp>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"

namespace game {

using eng::AudioClip;
using eng::AudioSource;
using eng::Object;

AudioManager* AudioManager::instance = nullptr;

void AudioManager::declare(eng::Fields<AudioManager>& f) {
    f.add("clipTable", &AudioManager::clipTable);
    f.add("sfxRoot", &AudioManager::sfxRoot);
    f.add("uiSfxRoot", &AudioManager::uiSfxRoot);
    f.add("bgmRoot", &AudioManager::bgmRoot);
}

namespace {
// The key is the index into the result, so gaps stay null: a table with only "3" gives four
// entries, the first three null. Keys that are not numbers, and entries that are not strings, are
// skipped. The upper limit keeps one large key from growing the list without bound.
std::vector<AudioClip*> loadList(const nlohmann::json& table, const char* kind, bool streamed) {
    std::vector<AudioClip*> out;
    if (!table.contains(kind) || !table[kind].is_object()) return out;
    for (auto& [k, v] : table[kind].items()) {
        int n = -1;
        try { n = std::stoi(k); } catch (...) { continue; }
        if (n < 0 || n > 10000 || !v.is_string()) continue;
        if (size_t(n) >= out.size()) out.resize(size_t(n) + 1, nullptr);
        out[size_t(n)] = eng::Audio::global().clip("audio/" + v.get<std::string>(), streamed);
    }
    return out;
}
}  // namespace

void AudioManager::awake() {
    // The first manager stays in charge; a later one removes its own object before it touches the
    // mixer or loads clips.
    if (instance && instance != this) {
        scene().destroy(&object());
        return;
    }
    instance = this;
    object().setKeepOnReload(true);  // the music plays on through a reload
    eng::Mixer& m = eng::Audio::global().mixer();
    if (!m.hasGroup("SFX")) m.addGroup("SFX", "SFXVolume");
    if (!m.hasGroup("BGM")) m.addGroup("BGM", "BGMVolume");
    std::string text;
    nlohmann::json table;
    // Parsing without exceptions yields a discarded value on bad text, so an unreadable file and
    // broken JSON both end in the warning below.
    if (eng::files::readText(eng::files::join(eng::files::assetsDir(), clipTable), text))
        table = nlohmann::json::parse(text, nullptr, false);
    if (!table.is_object()) {
        eng::log::warn("clip table " + clipTable + " cannot be read");
        return;
    }
    sfxClip = loadList(table, "sfx", false);
    bgmClip = loadList(table, "bgm", true);
}

void AudioManager::onDestroy() {
    // A duplicate destroyed from awake must not clear the pointer to the live manager.
    if (instance == this) instance = nullptr;
}

// The bottom of the slider jumps to -80 dB, while other negative values are doubled: -10 gives -20
// dB and -19 gives -38 dB. Zero and above pass unchanged.
float AudioManager::sliderToDb(float v) {
    if (v == -20.0f) return -80.0f;
    if (v < 0) return 2.0f * v;
    return v;
}

float AudioManager::mixerLevel(const std::string& param) const {
    float dB = 0;
    eng::Audio::global().mixer().getFloat(param, dB);
    return dB;
}

// Null stands both for a number out of range and for a gap in the table.
AudioClip* AudioManager::sfx(int n) const {
    return n >= 0 && size_t(n) < sfxClip.size() ? sfxClip[size_t(n)] : nullptr;
}

double AudioManager::sfxLength(int n) const {
    AudioClip* c = sfx(n);
    return c ? c->length : 0;
}

void AudioManager::play(AudioClip* clip, Object* parent) {
    std::string group = eng::Audio::global().mixer().findGroup("SFX");
    if (!clip || !parent || group.empty()) return;
    Object& o = scene().create("SFXSound", parent);
    AudioSource& s = o.add<AudioSource>();
    s.clip = clip;
    s.group = group;
    s.play();
    playingSfxSources.push_back(&s);
    refs_[&s] = eng::ObjRef(&o);
    cleanups_[&s] = startRoutine(DestroySFXWhenDone(&s));
}

void AudioManager::SFXPlay(int n) {
    if (!sfx(n)) { eng::log::warn("no sound effect " + std::to_string(n)); return; }
    play(sfx(n), sfxRoot);
}
void AudioManager::SFXPlay(AudioClip* clip) { play(clip, sfxRoot); }
void AudioManager::UISFXPlay(int n) {
    if (!sfx(n)) { eng::log::warn("no sound effect " + std::to_string(n)); return; }
    play(sfx(n), uiSfxRoot);
}
void AudioManager::UISFXPlay(AudioClip* clip) { play(clip, uiSfxRoot); }

eng::Routine AudioManager::DestroySFXWhenDone(AudioSource* source) {
    // The reference is taken before the first wait, since the object may be destroyed between
    // frames. The loop tests it first, so a dead source is not read.
    eng::ObjRef ref(&source->object());
    while (ref.get() && source->clip && source->playPosition() < source->clipLength()) co_await eng::nextFrame();
    if (Object* o = ref.get()) {
        std::erase(playingSfxSources, source);
        cleanups_.erase(source);
        refs_.erase(source);
        scene().destroy(o);
    }
}

// Stops the waiting routine before its id is dropped, so that it does not go on to handle a source
// the caller is about to destroy.
void AudioManager::endCleanup(AudioSource* source) {
    auto it = cleanups_.find(source);
    if (it != cleanups_.end()) {
        stopRoutine(it->second);
        cleanups_.erase(it);
    }
    std::erase(playingSfxSources, source);
    refs_.erase(source);
}

// Looks the pointer up by address without reading through it, so it may be asked about a source
// that is already destroyed.
bool AudioManager::alive(AudioSource* s) const {
    auto it = refs_.find(s);
    return it != refs_.end() && it->second.get() != nullptr;
}

// Stops a single effect, the last child of the root; effects under uiSfxRoot are untouched.
void AudioManager::StopSFX() {
    if (!sfxRoot || sfxRoot->childCount() == 0) return;
    Object* child = sfxRoot->child(sfxRoot->childCount() - 1);
    if (auto* s = child->get<AudioSource>()) {
        s->stop();
        endCleanup(s);
    }
    scene().destroy(child);
}

void AudioManager::StopAllSFX() {
    if (!sfxRoot) return;
    // The loop relies on destroy taking the child out of the root at once, as the count is read
    // again each time round.
    while (sfxRoot->childCount() > 0) {
        Object* child = sfxRoot->child(sfxRoot->childCount() - 1);
        if (auto* s = child->get<AudioSource>()) {
            s->stop();
            endCleanup(s);
        }
        scene().destroy(child);
    }
}

void AudioManager::BGMPlay(int n) {
    if (!bgmRoot) return;
    std::string group = eng::Audio::global().mixer().findGroup("BGM");
    AudioClip* clip = n >= 0 && size_t(n) < bgmClip.size() ? bgmClip[size_t(n)] : nullptr;
    // Checked before the old track is removed, so a bad number leaves the current music playing.
    if (!clip || group.empty()) { eng::log::warn("no music " + std::to_string(n)); return; }
    while (bgmRoot->childCount() > 0) scene().destroy(bgmRoot->child(bgmRoot->childCount() - 1));
    Object& o = scene().create("BGMSound", bgmRoot);
    AudioSource& s = o.add<AudioSource>();
    s.clip = clip;
    s.group = group;
    s.loop = true;
    s.play();
}

void AudioManager::StopBGM() {
    if (bgmRoot && bgmRoot->childCount() > 0) scene().destroy(bgmRoot->child(bgmRoot->childCount() - 1));
}

void AudioManager::PauseAllSFX() {
    // Walking backwards lets a dead entry be erased without shifting those still to be visited.
    for (size_t i = playingSfxSources.size(); i-- > 0;) {
        AudioSource* s = playingSfxSources[i];
        if (!alive(s)) { playingSfxSources.erase(playingSfxSources.begin() + long(i)); refs_.erase(s); continue; }
        // The list also holds interface sounds; those not below sfxRoot play on.
        if (sfxRoot && s->object().isDescendantOf(sfxRoot)) s->pause();
    }
}

void AudioManager::ResumeAllSFX() {
    for (size_t i = playingSfxSources.size(); i-- > 0;) {
        AudioSource* s = playingSfxSources[i];
        if (!alive(s)) { playingSfxSources.erase(playingSfxSources.begin() + long(i)); refs_.erase(s); continue; }
        if (sfxRoot && s->object().isDescendantOf(sfxRoot)) s->unPause();
    }
}

void AudioManager::MasterSoundVolume(float v) { eng::Audio::global().mixer().setFloat("MasterVolume", sliderToDb(v)); }
void AudioManager::BGMSoundVolume(float v) { eng::Audio::global().mixer().setFloat("BGMVolume", sliderToDb(v)); }
void AudioManager::SFXSoundVolume(float v) { eng::Audio::global().mixer().setFloat("SFXVolume", sliderToDb(v)); }

}  // namespace game
