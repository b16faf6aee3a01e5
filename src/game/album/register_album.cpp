// Component types of the photo album and drawing on photos.
#include "engine/registry.h"
#include "game/album/album_buttons.h"
#include "game/album/album_manager.h"

namespace game {

// Fills the caller's registry in place, so it has to run before these components are looked up by
// name. The strings are written apart from the class names: renaming a class does not change the
// name it is registered under.
void registerAlbumComponents(eng::ComponentRegistry& r) {
    r.add<ScreenshotAlbumManager>("ScreenshotAlbumManager");
    r.add<CameraIcon>("CameraIcon");
    r.add<AlbumIcon>("AlbumIcon");
    r.add<AlbumCloseButton>("AlbumCloseButton");
    r.add<AlbumArrow>("AlbumArrow");
    r.add<AlbumDelete>("AlbumDelete");
    r.add<AlbumPhotoClick>("AlbumPhotoClick");
    r.add<AlbumDrawArea>("AlbumDrawArea");
    r.add<AlbumDrawButton>("AlbumDrawButton");
    r.add<AlbumEraseButton>("AlbumEraseButton");
    r.add<AlbumClearAllButton>("AlbumClearAllButton");
    r.add<ZoomCloseButton>("ZoomCloseButton");
}

}  // namespace game
