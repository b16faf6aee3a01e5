#include "game/register.h"

#include "engine/camera.h"
#include "engine/registry.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/small_components.h"
#include "game/demo/demo_components.h"

namespace game {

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

void registerComponents() {
    auto& r = eng::ComponentRegistry::global();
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
    registerDemoComponents(r);
}

}  // namespace game
