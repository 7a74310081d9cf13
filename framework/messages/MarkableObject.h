#pragma once
// MarkableObject: the base of change-tracked records and of the documents that wrap them. It
// holds the dirty mask: bit i set means the field with index i changed since the mask was last
// cleared (a record's Serialize clears it as it writes the marked fields).
//
// The dirty-bit rule of both SetProperty forms: the current and the new value are compared
// (PropertyEquals: value equality for numbers, texts, date-times by their ticks and enumerations;
// identity for records and dictionaries held through pointers; a null text differs from the empty
// text). Equal: nothing is stored, no bit changes, false. Different: the value is stored (or
// handed to update), the bit fieldIndex mod 32 is set, true. Neither raises a notification.

#include <cstdint>
#include <utility>

#include "engine/core/Object.h"
#include "framework/binding/PropertyEquality.h"
#include "framework/messages/IMarkable.h"

namespace Vantor {

class MarkableObject : public engine::Object, public IMarkable {
    ENGINE_OBJECT(MarkableObject, engine::Object)
public:
    std::int32_t DirtyFlags() const override { return dirtyFlags_; }
    void SetDirtyFlags(std::int32_t flags) override { dirtyFlags_ = flags; }

protected:
    MarkableObject() = default;

    template <class T, class U>
    bool SetProperty(T& storage, U&& value, int fieldIndex) {
        if (PropertyEquals(storage, value)) return false;
        storage = std::forward<U>(value);
        Mark(fieldIndex);
        return true;
    }

    // storage is the current value, only read; update stores the new one where it belongs (a
    // document forwarding to its record).
    template <class T, class U, class Update>
    bool SetProperty(const T& storage, U&& value, Update&& update, int fieldIndex) {
        if (PropertyEquals(storage, value)) return false;
        std::forward<Update>(update)(std::forward<U>(value));
        Mark(fieldIndex);
        return true;
    }

    void Mark(int fieldIndex) { dirtyFlags_ |= static_cast<std::int32_t>(std::uint32_t{1} << (fieldIndex & 31)); }

private:
    std::int32_t dirtyFlags_ = 0;
};

}  // namespace Vantor
