// Photos and drawing layers shown in sprites: the pixels go to the
// renderer's image cache under a fixed name per use, so a new photo
// replaces the old one's memory.
#pragma once
#include <string>

#include "engine/images.h"
#include "engine/object.h"

namespace game::shown_images {

// The enlarged photo of the album, shown in the close-up and under the drawing.
inline constexpr const char* kPhotoImage = "mem:album/photo";

// Uploads the pixels under `name` ("mem:…") and shows them in the sprite.
void show(eng::Object* renderer, const std::string& name, const eng::Image& img);
// Uploads new pixels under a name already shown.
void update(const std::string& name, const eng::Image& img);
// Shows nothing in the sprite.
void clear(eng::Object* renderer);
// Frees the pixels kept under the name.
void release(const std::string& name);

}  // namespace game::shown_images
