// Click behaviours that print a message, only in their own view (an empty
// view name means the main views of a floor).
#pragma once
#include <string>

#include "engine/component.h"
#include "engine/fields.h"

namespace game {

// One text for every language.
class OnClickFixedTextPrint : public eng::Component {
public:
    std::string nowPosition;
    std::string text;
    float textTime = 0;
    static void declare(eng::Fields<OnClickFixedTextPrint>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

// Message textNumber of the current language's table.
class OnClickTextPrint : public eng::Component {
public:
    std::string nowPosition;
    int textNumber = 0;
    float textTime = 0;
    static void declare(eng::Fields<OnClickTextPrint>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

// Its own text per language.
class OnClickTextPrintString : public eng::Component {
public:
    std::string nowPosition;
    eng::LangText text;
    float textTime = 0;
    static void declare(eng::Fields<OnClickTextPrintString>& f);
    void onPointerClick(const eng::PointerEvent&) override;
};

}  // namespace game
