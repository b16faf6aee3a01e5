// A shelf of books put in order by swapping: click a book to pick it (a
// marker shows under it), click another to swap the two, or the same one
// to put it down. Book i belongs 46 units along the shelf times i.
#pragma once
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

class BookshelfGame : public eng::Component {
public:
    static constexpr float kSpacing = 46;
    static constexpr float kStandY = 22;    // books stand at this height
    static constexpr float kMarkerY = -125;  // the picked marker's height
    static constexpr size_t kBooks = 13;     // the shelf reacts once the last book is on it

    std::string nowPosition;
    std::vector<eng::Object*> books;  // in the order they belong
    eng::Object* up = nullptr;         // marker under the picked book
    float gap = 0;
    std::vector<eng::Object*> clearOnObjects, clearOffObjects;

    static void declare(eng::Fields<BookshelfGame>& f);
    void onPointerClick(const eng::PointerEvent&) override;
    bool inOrder() const;

private:
    void check();
};

}  // namespace game
