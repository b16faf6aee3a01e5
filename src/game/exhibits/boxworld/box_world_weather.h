// The box world's weather: the windmills that blow the cloud across the sun
// (and call the owl), and the cloud whose rain soaks the dropped acorn.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class WorldInsideTheBoxManager;

class WorldInsideTheBoxWindmill : public eng::Component {
public:
    eng::Object* worldInsideTheBoxManager = nullptr;
    std::string nowPosition;
    bool left = false, right = false;  // which way this windmill blows the cloud
    std::vector<eng::Object*> sails;   // animation frames, one shown
    float totalDuration = 1.5f;
    int totalRevolutions = 2;
    eng::Object* cloud = nullptr;
    float shadowTime = 0.5f;
    eng::Vec3 cloudLeftPos{}, cloudRightPos{};  // set at set-up

    static void declare(eng::Fields<WorldInsideTheBoxWindmill>& f);
    void start() override;
    void onPointerClick(const eng::PointerEvent&) override;

    eng::Routine TurningWindmill();
    eng::Routine TurningWindmillWork();
    eng::Routine MoveCloudRight(bool flyOwl);
    eng::Routine MoveCloudLeft();

private:
    WorldInsideTheBoxManager* manager() const;
    eng::Routine DropAcorn(bool m);
};

class WorldInsideTheBoxCloud : public eng::Component {
public:
    eng::Object* worldInsideTheBoxManager = nullptr;
    std::string nowPosition;
    eng::Object* cloud = nullptr;
    std::vector<eng::Object*> rains;  // animation frames
    float totalDuration = 2;
    int totalRevolutions = 3;
    std::string sfxClip;  // the rain sound, a file under the assets folder

    static void declare(eng::Fields<WorldInsideTheBoxCloud>& f);
    void onPointerClick(const eng::PointerEvent&) override;

    // growSpot: the rain on the dropped acorn, which soaks it and grows the spot.
    eng::Routine Raining(bool growSpot);

private:
    eng::Routine RidAcorn();
};

}  // namespace game
