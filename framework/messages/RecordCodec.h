#pragma once
// RecordCodec<C>: everything a record declared with VANTOR_RECORD (MessageRecord.h) does with its
// member list: the property table, the change set written and read, the check before writing.
// The list is a compile-time table of member pointers, so the wire paths are typed and unrolled:
// no Value, no lookup, no allocation per field.
//
// The members of a record are parts of four kinds, each with a wire place (or none) and a flag
// for the JSON form; the order of the list is the order of the property table and so of the JSON
// form. On the wire the kinds go in a fixed sequence, each sorted by its own places:
//   Field       a scalar; its place is its bit in the dirty mask (0, 1, ...)
//   Dictionary  a dictionary with its shadow copy; written as a delta (DictionaryDelta)
//   Record      a nested record, always present; written as its own change set
//   List        a list; JSON only (no wire form)
//
// Serialize = PrepareSerialize (every dictionary delta of this record and of the records it will
// write is worked out and its counts checked; nothing is written and nothing changes), then
// SerializePrepared:
//   1. the mask, when there are fields: u8 for up to 8 fields, i16 up to 16, i32 up to 32;
//   2. each marked field in bit order, with WireCodec;
//   3. the mask is cleared (also for a record without fields);
//   4. each dictionary's delta, in dictionary order; the shadows become current;
//   5. each nested record's change set, in record order, whether or not anything changed.
// Deserialize mirrors it: the mask, each marked field through the setter (so the receiver marks
// it and raises its name), bits beyond the fields ignored, the mask not cleared; the dictionary
// deltas applied to the live dictionaries; the nested records deserialised in place.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/TypeBuilder.h"
#include "framework/messages/ContainerAccess.h"
#include "framework/messages/DictionaryDelta.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/messages/WireCodec.h"

namespace Vantor {

enum class RecordPart { Field, Dictionary, Record, List };

template <class Live>
using RecordShadow = DictionaryDelta<ContainerKey<Live>, ContainerValue<Live>>;

// One member of a record's list: the pointer to it, its property name, its wire place (negative
// for none) and whether the JSON form has it.
template <RecordPart P, class C, class M>
struct RecordMember {
    static constexpr RecordPart kPart = P;
    M C::*member;
    const char* name;
    int wire;
    bool json;
};

template <class C, class T>
using RecordField = RecordMember<RecordPart::Field, C, T>;
template <class C, class R>
using RecordNested = RecordMember<RecordPart::Record, C, std::shared_ptr<R>>;
template <class C, class L>
using RecordList = RecordMember<RecordPart::List, C, L>;

template <class C, class Live>
struct RecordDictionary : RecordMember<RecordPart::Dictionary, C, Live> {
    RecordShadow<Live> C::*shadow;
};

namespace detail {

// The members of one part that travel, by their wire place.
template <std::size_t N>
struct WireOrder {
    std::array<std::size_t, N + 1> index{};
    std::size_t count = 0;
    bool placesValid = true;
};

// constexpr rather than consteval: clang 14 refuses a consteval call on a parameter of the
// consteval OrderOf. It only ever runs inside OrderOf, so still at compile time.
template <class Members, std::size_t... I>
constexpr std::array<std::pair<RecordPart, int>, sizeof...(I) + 1> PlacesOf(const Members& members,
                                                                            std::index_sequence<I...>) {
    return {{{std::tuple_element_t<I, Members>::kPart, std::get<I>(members).wire}..., {RecordPart::List, -1}}};
}

template <RecordPart P, class Members>
consteval WireOrder<std::tuple_size_v<Members>> OrderOf(const Members& members) {
    constexpr std::size_t kCount = std::tuple_size_v<Members>;
    const auto places = PlacesOf(members, std::make_index_sequence<kCount>{});
    WireOrder<kCount> order;
    for (std::size_t i = 0; i < kCount; ++i) {
        if (places[i].first == P && places[i].second >= 0) ++order.count;
    }
    // Places must be exactly 0 .. count-1, each once.
    for (std::size_t place = 0; place < order.count; ++place) {
        std::size_t found = 0;
        for (std::size_t i = 0; i < kCount; ++i) {
            if (places[i].first == P && places[i].second == static_cast<int>(place)) {
                order.index[place] = i;
                ++found;
            }
        }
        if (found != 1) order.placesValid = false;
    }
    return order;
}

}  // namespace detail

template <class C>
struct RecordCodec {
    static constexpr auto kMembers = C::VantorRecordMembers();
    using Members = std::remove_const_t<decltype(kMembers)>;
    using WireOrder = detail::WireOrder<std::tuple_size_v<Members>>;

    static constexpr WireOrder kFields = detail::OrderOf<RecordPart::Field>(kMembers);
    static constexpr WireOrder kDictionaries = detail::OrderOf<RecordPart::Dictionary>(kMembers);
    static constexpr WireOrder kRecords = detail::OrderOf<RecordPart::Record>(kMembers);
    static_assert(kFields.placesValid, "the fields' wire places (their bits) must be 0, 1, ... each once");
    static_assert(kDictionaries.placesValid, "the dictionaries' wire places must be 0, 1, ... each once");
    static_assert(kRecords.placesValid, "the nested records' wire places must be 0, 1, ... each once");
    static_assert(kFields.count <= 32, "a record has at most 32 fields on the wire");

    static void Describe(engine::TypeBuilder<C>& t) {
        std::apply([&](const auto&... member) { (DescribeMember(t, member), ...); }, kMembers);
    }

    static void PrepareSerialize(C& record) {
        ForEach<kDictionaries>([&](const auto& member) { (record.*member.shadow).Prepare(record.*member.member); });
        ForEach<kRecords>([&](const auto& member) {
            auto& nested = *(record.*member.member);
            if constexpr (PreparedMessage<std::remove_cvref_t<decltype(nested)>>) nested.PrepareSerialize();
        });
    }

    static void SerializePrepared(C& record, MessageBuffer& buffer) {
        const auto flags = static_cast<std::uint32_t>(record.DirtyFlags());
        WriteMask(buffer, flags);
        ForEach<kFields>([&](const auto& member) {
            if (flags & (std::uint32_t{1} << member.wire)) WireCodec<FieldType<decltype(member)>>::Write(buffer, record.*member.member);
        });
        record.SetDirtyFlags(0);
        ForEach<kDictionaries>([&](const auto& member) { (record.*member.shadow).WritePrepared(buffer, record.*member.member); });
        ForEach<kRecords>([&](const auto& member) { WriteChangeSet(buffer, *(record.*member.member)); });
    }

    static void Deserialize(C& record, MessageBuffer& buffer) {
        const std::uint32_t flags = ReadMask(buffer);
        ForEach<kFields>([&](const auto& member) {
            if (!(flags & (std::uint32_t{1} << member.wire))) return;
            FieldType<decltype(member)> value{};
            WireCodec<FieldType<decltype(member)>>::Read(buffer, value);
            record.SetField(record.*member.member, std::move(value), member.wire, member.name);
        });
        ForEach<kDictionaries>([&](const auto& member) {
            using Live = std::remove_cvref_t<decltype(record.*member.member)>;
            RecordShadow<Live>::Read(buffer, record.*member.member);
        });
        ForEach<kRecords>([&](const auto& member) { (record.*member.member)->Deserialize(buffer); });
    }

private:
    template <class Member>
    using FieldType = std::remove_cvref_t<decltype(std::declval<C&>().*(std::declval<Member>().member))>;

    template <const WireOrder& Order, class Visit>
    static void ForEach(Visit&& visit) {
        [&]<std::size_t... J>(std::index_sequence<J...>) {
            (visit(std::get<Order.index[J]>(kMembers)), ...);
        }(std::make_index_sequence<Order.count>{});
    }

    static void WriteMask(MessageBuffer& buffer, std::uint32_t flags) {
        if constexpr (kFields.count == 0) return;
        else if constexpr (kFields.count <= 8) buffer.WriteU8(static_cast<std::uint8_t>(flags));
        else if constexpr (kFields.count <= 16) buffer.WriteI16(static_cast<std::int16_t>(flags));
        else buffer.WriteI32(static_cast<std::int32_t>(flags));
    }

    static std::uint32_t ReadMask(MessageBuffer& buffer) {
        if constexpr (kFields.count == 0) return 0;
        else if constexpr (kFields.count <= 8) return buffer.ReadU8();
        else if constexpr (kFields.count <= 16) return static_cast<std::uint16_t>(buffer.ReadI16());
        else return static_cast<std::uint32_t>(buffer.ReadI32());
    }

    template <class T>
    static void DescribeMember(engine::TypeBuilder<C>& t, const RecordMember<RecordPart::Field, C, T>& field) {
        t.Property(
             field.name, [member = field.member](const C& record) -> const T& { return record.*member; },
             [member = field.member, wire = field.wire, name = field.name](C& record, const T& value) {
                 record.SetField(record.*member, value, wire, name);
             })
            .Meta("json", field.json);
    }
    template <class Member>
    static void DescribeMember(engine::TypeBuilder<C>& t, const Member& part) {
        t.Field(part.name, part.member).Meta("json", part.json);
    }
};

}  // namespace Vantor
