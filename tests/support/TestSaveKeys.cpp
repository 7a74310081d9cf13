#include "tests/support/TestSaveKeys.h"

namespace savetest {

std::vector<std::uint8_t> TestKey() {
    std::vector<std::uint8_t> key(32);
    for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<std::uint8_t>(0xA0 + i);
    return key;
}

std::vector<std::uint8_t> TestIv() {
    std::vector<std::uint8_t> iv(16);
    for (size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(0x10 * i + 1);
    return iv;
}

std::shared_ptr<const Vantor::Quillan::SaveEncryption> TestEncryption(bool useEncryption) {
    return std::make_shared<const Vantor::Quillan::SaveEncryption>(TestKey(), TestIv(), useEncryption);
}

}  // namespace savetest
