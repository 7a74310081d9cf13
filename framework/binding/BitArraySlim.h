#pragma once
// BitArraySlim: a fixed number of bits, all false at first, kept in one 32-bit word when 32 or
// fewer are needed and in an array of words beyond that. Bit i is bit i % 32 of word i / 32.
// The selectors keep which of their options are chosen in one.

#include <cstdint>
#include <vector>

namespace Vantor {

class BitArraySlim {
public:
    // ArgumentError "length" when length < 1.
    explicit BitArraySlim(int32_t length);

    int32_t Length() const { return length_; }
    bool UseDataArray() const { return !dataArray_.empty(); }

    // ArgumentError "index" outside 0 .. Length() - 1.
    bool Get(int32_t index) const;
    void Set(int32_t index, bool value);
    bool operator[](int32_t index) const { return Get(index); }
    // Every word becomes all ones or all zeros.
    void SetAll(bool value);

private:
    uint32_t& Word(int32_t index);
    const uint32_t& Word(int32_t index) const;

    std::vector<uint32_t> dataArray_;
    uint32_t data_ = 0;
    int32_t length_;
};

}  // namespace Vantor
