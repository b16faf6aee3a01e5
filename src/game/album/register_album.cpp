// Component types of the photo album and drawing on photos.
#include "engine/registry.h"

namespace game {

void registerAlbumComponents(eng::ComponentRegistry& r) {
    (void)r;
}

}  // namespace game
