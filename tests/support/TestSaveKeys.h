#pragma once
// Key material of the tests' own for the save (never the shipped one), shared by the save tests
// and the rules' harness.

#include <cstdint>
#include <memory>
#include <vector>

#include "services/save/SaveEncryption.h"

namespace savetest {

std::vector<std::uint8_t> TestKey();
std::vector<std::uint8_t> TestIv();
// A SaveEncryption over TestKey and TestIv.
std::shared_ptr<const Vantor::Quillan::SaveEncryption> TestEncryption(bool useEncryption);

}  // namespace savetest
