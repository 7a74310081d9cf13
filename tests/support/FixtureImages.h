#pragma once
// The bytes of a picture of tests/fixtures/Images/: small PNG files of each colour type
// (Rgba3x2.png, Grey4x4.png, Palette2x2.png, Rgb16Bit2x1.png).

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace testsupport {

inline std::string FixtureImage(const std::string& name) {
    std::ifstream in(std::string(QUILLAN_FIXTURES_DIR) + "/Images/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("no fixture image " + name);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace testsupport
