// Where the tests find the game's source assets and their own fixtures.
// Defined in one file so that the folders' names reach one compile only.
#pragma once
#include <string>

namespace testpaths {
std::string assets();  // the game's assets/ in the source tree
std::string tests();   // this folder, tests/
}  // namespace testpaths
