// The album's buttons and the drawing surface: each passes its click (or
// the stroke) to the album manager named in `manager`.
#pragma once
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/object.h"

namespace game {

class ScreenshotAlbumManager;

// Base of the album's clickable pieces: it holds the link to the manager's object and finds the
// component there.
class AlbumButton : public eng::Component {
public:
    // The object that carries the manager component, not the component itself.
    eng::Object* manager = nullptr;
    ScreenshotAlbumManager* album() const;
};

// A template because each button class has its own Fields type; T must inherit `manager` from
// AlbumButton.
template <class T>
void declareManager(eng::Fields<T>& f) { f.add("manager", &T::manager); }

// Only declares onPointerClick. The body comes from the NOCTURNE_FORWARD list in the .cpp, so a
// new button needs an entry in both lists.
#define NOCTURNE_ALBUM_BUTTON(Name)                                                  \
    class Name : public AlbumButton {                                                \
    public:                                                                          \
        static void declare(eng::Fields<Name>& f) { declareManager(f); }             \
        void onPointerClick(const eng::PointerEvent&) override;                      \
    };

NOCTURNE_ALBUM_BUTTON(CameraIcon)
NOCTURNE_ALBUM_BUTTON(AlbumIcon)
NOCTURNE_ALBUM_BUTTON(AlbumCloseButton)
NOCTURNE_ALBUM_BUTTON(AlbumDelete)
NOCTURNE_ALBUM_BUTTON(AlbumPhotoClick)
NOCTURNE_ALBUM_BUTTON(AlbumDrawButton)
NOCTURNE_ALBUM_BUTTON(AlbumEraseButton)
NOCTURNE_ALBUM_BUTTON(AlbumClearAllButton)
NOCTURNE_ALBUM_BUTTON(ZoomCloseButton)
#undef NOCTURNE_ALBUM_BUTTON

class AlbumArrow : public AlbumButton {
public:
    bool left = false, right = false;
    static void declare(eng::Fields<AlbumArrow>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

class AlbumDrawArea : public AlbumButton {
public:
    bool isDragging = false;
    // End of the stroke so far; it has meaning only while isDragging is true.
    eng::Vec2 lastWorldPos{};
    static void declare(eng::Fields<AlbumDrawArea>& f) { declareManager(f); }
    void onPointerDown(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;
    // Ends the stroke without saving: the drawing is written when the zoom closes.
    void onPointerUp(const eng::PointerEvent&) override { isDragging = false; }
};

}  // namespace game
