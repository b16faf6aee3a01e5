// A picture of four coloured quarters, red and green over blue and white,
// 400 x 200: where a part of it is cut from shows in the colours drawn.
#pragma once
#include <filesystem>
#include <fstream>

namespace test {

inline void writeQuarters(const std::filesystem::path& file) {
    std::ofstream(file)
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200" viewBox="0 0 400 200">)"
        << R"(<rect x="0" y="0" width="200" height="100" fill="#ff0000"/><rect x="200" y="0" width="200" height="100" fill="#00ff00"/>)"
        << R"(<rect x="0" y="100" width="200" height="100" fill="#0000ff"/><rect x="200" y="100" width="200" height="100" fill="#ffffff"/></svg>)";
}

}  // namespace test
