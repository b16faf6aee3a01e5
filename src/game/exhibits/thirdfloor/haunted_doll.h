// The haunted doll in its glass case ("Haunted Doll Room"): three jewels set
// in the sockets of the base open the case; the knife used on the doll plays
// a short horror scene that leaves footprints to the elevator, a picture in
// the sheep's throat and a carving knife in a wax figure's coat.
#pragma once
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class HauntedDollJewelManager;

// One socket: it takes the first of its jewel items held, once.
class HauntedDollJewel : public eng::Component {
public:
    eng::Object* manager = nullptr;  // carries HauntedDollJewelManager
    std::string nowPosition;
    std::vector<std::string> itemStrings;
    std::vector<eng::Object*> jewels;  // parallel to itemStrings

    static void declare(eng::Fields<HauntedDollJewel>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

class HauntedDollJewelManager : public eng::Component {
public:
    static constexpr const char* kDollView = "Haunted Doll";

    std::vector<eng::Object*> jewels;                                       // every socket's jewels
    std::vector<eng::Object*> caseFrontGlass = std::vector<eng::Object*>(2);  // [0] closed, [1] open
    float caseFrontGlassMoveTime = 1;
    int caseFrontGlassSfxNumber = 0;
    // [0] the way into the sockets' close-up, [1] the way to the doll (a CameraZoom), shown by the opening.
    std::vector<eng::Object*> zooms = std::vector<eng::Object*>(2);
    eng::Object* caseFrontGlassText = nullptr;

    static void declare(eng::Fields<HauntedDollJewelManager>& f);

    bool ClearCheck() const;  // more than two jewels set
    eng::Routine Clear();     // started on the socket that set the third jewel
};

class HauntedDoll : public eng::Component {
public:
    static constexpr const char* kSceneView = "Haunted Doll Scene";  // no click answers to it
    static constexpr float kPupilShift = 7;

    std::string nowPosition;
    std::string itemString;
    std::vector<eng::Object*> screenshotIcons = std::vector<eng::Object*>(2);
    std::vector<eng::Object*> caseFrontGlass = std::vector<eng::Object*>(2);
    std::vector<eng::Object*> dolls = std::vector<eng::Object*>(3);  // at rest, in the scene, changed
    std::vector<eng::Object*> pupil = std::vector<eng::Object*>(2);  // moving, after the dark
    float pupilMoveTime = 1, pupilDelayTime = 0.5f, beforeMouseTime = 0.5f;
    float lightDelayTime1 = 0.5f, lightDelayTime2 = 0.5f, lightDelayTime3 = 1;
    std::string sfxClip1, sfxClip2;  // lights on, lights off
    eng::Object* waxFigureKnife = nullptr;
    eng::LangText failText;
    eng::Object* sheepMouthHint = nullptr;
    std::vector<eng::Object*> footprints = std::vector<eng::Object*>(3);

    static void declare(eng::Fields<HauntedDoll>& f);
    void awake() override;
    void onPointerClick(const eng::PointerEvent&) override;

private:
    eng::Routine OnKnife();
    void LightOff();
    void LightOn();
    eng::AudioClip* lightOn_ = nullptr;
    eng::AudioClip* lightOff_ = nullptr;
};

}  // namespace game
