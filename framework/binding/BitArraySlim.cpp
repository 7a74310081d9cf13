#include "framework/binding/BitArraySlim.h"

#include <algorithm>
#include <utility>

#include "engine/core/Error.h"

namespace Vantor {
namespace {

constexpr int32_t kWordBits = 32;

uint32_t Mask(int32_t index) { return uint32_t{1} << (index % kWordBits); }

}  // namespace

BitArraySlim::BitArraySlim(int32_t length) : length_(length) {
    if (length < 1) throw engine::ArgumentError("length");
    if (length > kWordBits) dataArray_.assign(static_cast<size_t>((length + kWordBits - 1) / kWordBits), 0);
}

const uint32_t& BitArraySlim::Word(int32_t index) const {
    if (index < 0 || index >= length_) throw engine::ArgumentError("index");
    return UseDataArray() ? dataArray_[static_cast<size_t>(index / kWordBits)] : data_;
}

uint32_t& BitArraySlim::Word(int32_t index) { return const_cast<uint32_t&>(std::as_const(*this).Word(index)); }

bool BitArraySlim::Get(int32_t index) const { return (Word(index) & Mask(index)) != 0; }

void BitArraySlim::Set(int32_t index, bool value) {
    uint32_t& word = Word(index);
    word = value ? (word | Mask(index)) : (word & ~Mask(index));
}

void BitArraySlim::SetAll(bool value) {
    const uint32_t fill = value ? ~uint32_t{0} : 0;
    data_ = UseDataArray() ? 0 : fill;
    std::fill(dataArray_.begin(), dataArray_.end(), fill);
}

}  // namespace Vantor
