/*
 * Returns two folder paths fixed at compile time by macros.
 */
#include "test_paths.h"

namespace testpaths {
std::string assets() { return NOCTURNE_SOURCE_ASSETS; }
std::string tests() { return NOCTURNE_TEST_DIR; }
}  // namespace testpaths
