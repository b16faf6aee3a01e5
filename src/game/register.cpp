/*
 * Adds the game's component types to the global registry, some directly and the rest through
 * registration functions for the separate areas of the game. The first call does the work and
 * remembers its outcome; later calls return it without touching the registry. Success is judged by
 * whether the registry's list of duplicate names grew meanwhile, so a name clash between two areas
 * is caught here too.
 */
#include "game/register.h"

#include "engine/camera.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/small_components.h"
#include "game/demo/demo_components.h"

namespace game {

// Declared by hand instead of through headers, so a definition whose name, parameter or namespace
// no longer matches shows up as a link error, not a compile error.
void registerNavigationComponents(eng::ComponentRegistry& r);
void registerInventoryComponents(eng::ComponentRegistry& r);
void registerInteractionComponents(eng::ComponentRegistry& r);
void registerPersistenceComponents(eng::ComponentRegistry& r);
void registerAlbumComponents(eng::ComponentRegistry& r);
void registerStartMenuComponents(eng::ComponentRegistry& r);
void registerBoxWorldComponents(eng::ComponentRegistry& r);
void registerBacchusLoupeComponents(eng::ComponentRegistry& r);
void registerStorageExhibitComponents(eng::ComponentRegistry& r);
void registerFirstFloorExhibitComponents(eng::ComponentRegistry& r);
void registerStaffRoomExhibitComponents(eng::ComponentRegistry& r);
void registerFeedbackComponents(eng::ComponentRegistry& r);
void registerShadowAndLilyComponents(eng::ComponentRegistry& r);
void registerFishAshtrayComponents(eng::ComponentRegistry& r);
void registerThirdFloorMoonComponents(eng::ComponentRegistry& r);
void registerThirdFloorShelfWaxGhostComponents(eng::ComponentRegistry& r);
void registerFourthFloorCctvComponents(eng::ComponentRegistry& r);
void registerLabExhibitComponents(eng::ComponentRegistry& r);

bool registerComponents() {
    // -1 means not run yet, 0 a clash and 1 success. Without the early return a second call would
    // add the same names again.
    static int result = -1;
    if (result >= 0) return result == 1;
    auto& r = eng::ComponentRegistry::global();
    const size_t before = r.duplicates().size();
    r.add<eng::Camera>("Camera");
    r.add<GameManager>("GameManager");
    r.add<AudioManager>("AudioManager");
    r.add<CameraResolution>("CameraResolution");
    r.add<ThoughtSpeechBubble>("ThoughtSpeechBubble");
    r.add<ClearAchievementStatus>("ClearAchievementStatus");
    registerNavigationComponents(r);
    registerInventoryComponents(r);
    registerInteractionComponents(r);
    registerPersistenceComponents(r);
    registerAlbumComponents(r);
    registerStartMenuComponents(r);
    registerBoxWorldComponents(r);
    registerBacchusLoupeComponents(r);
    registerStorageExhibitComponents(r);
    registerFirstFloorExhibitComponents(r);
    registerStaffRoomExhibitComponents(r);
    registerFeedbackComponents(r);
    registerShadowAndLilyComponents(r);
    registerFishAshtrayComponents(r);
    registerThirdFloorMoonComponents(r);
    registerThirdFloorShelfWaxGhostComponents(r);
    registerFourthFloorCctvComponents(r);
    registerLabExhibitComponents(r);
    registerDemoComponents(r);
    // Starts at the old count, so earlier clashes are neither logged nor held against this run:
    // with 2 before and 3 after, index 2 alone is logged and the result is 0.
    for (size_t i = before; i < r.duplicates().size(); ++i)
        eng::log::warn("component type " + r.duplicates()[i] + " is registered twice; the game cannot start");
    result = r.duplicates().size() == before ? 1 : 0;
    return result == 1;
}

}  // namespace game
