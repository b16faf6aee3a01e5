// A language table "assets/lang/<code>.json": read and laid out as the
// hub's message array.
#include <cstdint>
#include <string>

#include "engine/strings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eng::LanguageTable t;
    t.code = "xx";
    if (!eng::parseLanguage(std::string(reinterpret_cast<const char*>(data), size), t, [](const std::string&) {}))
        return 0;
    eng::StringTables tables;
    tables.add(std::move(t));
    (void)tables.messageArray(0);
    (void)tables.string(0, "clear");
    return 0;
}
