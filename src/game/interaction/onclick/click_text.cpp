/*
 * Prints a message on a click while the player is in the component's own view. Each of the three
 * click handlers asks hubIn() for the GameManager and prints only when it gets one; they differ in
 * where the text comes from.
 */
#include "game/interaction/onclick/click_text.h"

#include "game/core/game_manager.h"

namespace game {

namespace {
// The hub when the player stands in `view` ("" is a floor's main view).
GameManager* hubIn(const std::string& view) {
    GameManager* gm = GameManager::instance;
    // Null stands for both a missing GameManager and a different view, so the callers need only
    // one test.
    return gm && gm->nowPosition == view ? gm : nullptr;
}
}  // namespace

void OnClickFixedTextPrint::declare(eng::Fields<OnClickFixedTextPrint>& f) {
    f.add("nowPosition", &OnClickFixedTextPrint::nowPosition, eng::FieldTag::View);
    f.add("text", &OnClickFixedTextPrint::text);
    f.add("textTime", &OnClickFixedTextPrint::textTime);
}

void OnClickFixedTextPrint::onPointerClick(const eng::PointerEvent&) {
    if (GameManager* gm = hubIn(nowPosition)) gm->TextPrint(text, textTime);
}

void OnClickTextPrint::declare(eng::Fields<OnClickTextPrint>& f) {
    f.add("nowPosition", &OnClickTextPrint::nowPosition, eng::FieldTag::View);
    f.add("textNumber", &OnClickTextPrint::textNumber, eng::FieldTag::Message);
    f.add("textTime", &OnClickTextPrint::textTime);
}

void OnClickTextPrint::onPointerClick(const eng::PointerEvent&) {
    if (GameManager* gm = hubIn(nowPosition)) gm->TextPrint(gm->message(textNumber), textTime);
}

void OnClickTextPrintString::declare(eng::Fields<OnClickTextPrintString>& f) {
    f.add("nowPosition", &OnClickTextPrintString::nowPosition, eng::FieldTag::View);
    f.add("text", &OnClickTextPrintString::text);
    f.add("textTime", &OnClickTextPrintString::textTime);
}

void OnClickTextPrintString::onPointerClick(const eng::PointerEvent&) {
    // languageNumber is read at the click, so a change of language takes effect from the next
    // click without any update here.
    if (GameManager* gm = hubIn(nowPosition)) gm->TextPrint(text.at(gm->languageNumber), textTime);
}

}  // namespace game
