// A line of the laboratory's scenes in the middle of the screen, put in the
// label as written (a backslash-n stays as it is), faded in, held, faded
// out; the routine ends a pause after the fade-out.
#pragma once
#include <string>

#include "engine/component.h"

namespace game {

eng::Routine NarrateAsWritten(eng::Component& owner, std::string text, float fadeIn, float hold, float fadeOut,
                              float pauseAfter);

}  // namespace game
