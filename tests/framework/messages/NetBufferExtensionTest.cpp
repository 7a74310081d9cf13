/*
 * Checks the encodings that NetBufferExtension lays over a message buffer: dates, enumerations,
 * boxed values, BSON objects, collections, dictionaries and type-named wrappers. Most tests write
 * values, copy the buffer with ForReading and read them back in the same order, since the reader
 * has to supply the expected types itself. Refused writes must leave the buffer as it was, and
 * malformed input must surface as DecodeError. The wrapper tests also share the AllowedTypes list,
 * so they add WireNote before use and remove it afterwards.
 */
#include "framework/messages/NetBufferExtension.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/time/ScopedWallClock.h"
#include "framework/json/AllowedTypes.h"
#include "tests/framework/messages/TestRecords.h"

namespace netbuffertest {

// B is 200, which does not fit a signed byte, so a round trip would expose a sign-extended read of
// the one-byte underlying type.
enum class Small : std::uint8_t { A = 1, B = 200 };
ENGINE_ENUM(Small, A, B)

class WireNote : public engine::Object {
    // A small described class for the object tests. One member is in the JSON form and the other
    // is not, so a single instance shows both what travels and what stays behind.
    ENGINE_OBJECT(WireNote, engine::Object)
public:
    std::string s;
    int count = 0;

private:
    static void Describe(engine::TypeBuilder<WireNote>& t) {
        t.Field("s", &WireNote::s);
        // Excluding the member from JSON also keeps it out of the BSON and wrapper encodings, so a
        // receiver sees its default of 0.
        t.Field("count", &WireNote::count).Meta("json", false);
    }
};
ENGINE_REGISTER(WireNote)

}  // namespace netbuffertest

namespace {

using namespace netbuffertest;
using recordtest::ForReading;
using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Vantor::MessageBuffer;
using Vantor::NetBufferExtension;

// Returns the text of an ArgumentError so that the wording can be compared, and a fixed text if
// the call succeeds. Other exception types are not caught and fail the calling test.
std::string ArgumentMessage(const std::function<void()>& call) {
    try {
        call();
    } catch (const engine::ArgumentError& error) {
        return error.what();
    }
    return "no error";
}

// Each date takes one 64-bit word: two bits of kind above 62 bits of ticks. Utc is stored as 1 and
// Local as 2, while an unspecified kind is 0, so its word equals the plain tick count.
TEST(NetBufferExtension, DateTimesCarryTheKindInTheTopBits) {
    MessageBuffer buffer;
    const DateTime utc(2024, 3, 5, 10, 0, 0, DateTimeKind::Utc);
    const DateTime plain(2024, 3, 5, 10, 0, 0);
    NetBufferExtension::Write(buffer, utc);
    NetBufferExtension::Write(buffer, plain);
    EXPECT_EQ(buffer.LengthBits(), 128u);
    MessageBuffer reader = ForReading(buffer);
    const auto utcBits = static_cast<std::uint64_t>(reader.ReadI64());
    EXPECT_EQ(utcBits >> 62, 1u);
    // The mask keeps the lower 62 bits. For Utc these are the ticks unchanged, with no offset
    // applied.
    EXPECT_EQ(static_cast<int64_t>(utcBits & ((std::uint64_t{1} << 62) - 1)), utc.Ticks());
    EXPECT_EQ(static_cast<std::uint64_t>(reader.ReadI64()), static_cast<std::uint64_t>(plain.Ticks()));

    // Rewinds to decode the same two words through the real reader after inspecting them raw.
    reader.SetReadPositionBits(0);
    EXPECT_EQ(NetBufferExtension::ReadDateTime(reader).Kind(), DateTimeKind::Utc);
    const DateTime back = NetBufferExtension::ReadDateTime(reader);
    EXPECT_EQ(back.Ticks(), plain.Ticks());
    EXPECT_EQ(back.Kind(), DateTimeKind::Unspecified);
}

// A local time is written as universal ticks and turned back into local time by the reader's own
// offset. With 18:30 at +8 the wire holds 10:30, which a reader at -5 sees as 05:30.
TEST(NetBufferExtension, ALocalTimeKeepsTheInstantAcrossTimeZones) {
    MessageBuffer buffer;
    {
        // The scope ends this clock before the one at UTC-5 is set up, so writing and reading
        // happen under different offsets.
        const engine::ScopedWallClock shanghai(DateTime(2024, 3, 5, 0, 0, 0, DateTimeKind::Utc), TimeSpan(8, 0, 0));
        NetBufferExtension::Write(buffer, DateTime(2024, 3, 5, 18, 30, 0, DateTimeKind::Local));
        // Early local dates east of universal time have negative universal ticks, which wrap.
        NetBufferExtension::Write(buffer, DateTime(1, 1, 1, 2, 0, 0, DateTimeKind::Local));
    }
    MessageBuffer reader = ForReading(buffer);
    EXPECT_EQ(static_cast<std::uint64_t>(reader.ReadI64()) >> 62, 2u);
    reader.SetReadPositionBits(0);

    const engine::ScopedWallClock newYork(DateTime(2024, 3, 5, 0, 0, 0, DateTimeKind::Utc), TimeSpan(-5, 0, 0));
    const DateTime evening = NetBufferExtension::ReadDateTime(reader);
    EXPECT_EQ(evening.Kind(), DateTimeKind::Local);
    EXPECT_EQ(evening, DateTime(2024, 3, 5, 5, 30, 0));  // 10:30 universal seen from UTC-5
    EXPECT_EQ(evening.ToUniversalTime(), DateTime(2024, 3, 5, 10, 30, 0));

    // Written as 02:00 at +8, this is 6 hours before the first representable instant. Moving to -5
    // makes it 11 hours before, and adding one day gives 13:00 on the first day.
    const DateTime early = NetBufferExtension::ReadDateTime(reader);  // 18:00 universal the day before
    EXPECT_EQ(early, DateTime(1, 1, 1, 13, 0, 0));                     // wraps into the first day
}

TEST(NetBufferExtension, DateTimeTicksBeyondTheCalendarAreADecodeError) {
    // The three words are one tick past the maximum, the largest 62-bit count, and a Local value
    // (top bits 10) with ticks past the maximum. The kind matters for very large counts: a Local
    // word near the top of the range stands for negative universal ticks, as in the early date
    // above, so only the non-local form is refused there.
    for (const std::uint64_t bits : {std::uint64_t{DateTime::MaxTicks} + 1, (std::uint64_t{1} << 62) - 1,
                                     (std::uint64_t{1} << 63) | (std::uint64_t{DateTime::MaxTicks} + 1000)}) {
        MessageBuffer buffer;
        buffer.WriteU64(bits);
        EXPECT_THROW(NetBufferExtension::ReadDateTime(buffer), engine::DecodeError) << bits;
    }
}

TEST(NetBufferExtension, TimeSpansAndEnumerations) {
    MessageBuffer buffer;
    NetBufferExtension::Write(buffer, TimeSpan(-1, -2, 0, 0, 0));
    NetBufferExtension::WriteEnum(buffer, Small::B);
    NetBufferExtension::WriteBoxedObject(buffer, engine::Value(Small::A));  // 32 bits, whatever the type
    EXPECT_EQ(buffer.LengthBits(), 64u + 32u + 32u);
    MessageBuffer reader = ForReading(buffer);
    EXPECT_EQ(NetBufferExtension::ReadTimeSpan(reader), TimeSpan(-1, -2, 0, 0, 0));
    // Without a type the reader can only return the plain number 200. The next read is given the
    // enumeration type and so returns an enumeration value that compares equal to the one written.
    EXPECT_EQ(NetBufferExtension::ReadEnum(reader), engine::Value(200));
    EXPECT_EQ(NetBufferExtension::ReadBoxedObject(reader, engine::ValueType::Of<Small>()), engine::Value(Small::A));
    // The boxed 3 would fit the 32 bits, but the check is on the type of the value and not on its
    // size.
    EXPECT_EQ(ArgumentMessage([&] { NetBufferExtension::WriteEnum(buffer, engine::Value(3)); }),
              "WriteEnum takes an enumeration, not Int32");
}

// The wire has no separate mark for null text, so a null comes back as "", even when the reader
// asks for an optional. Code that must tell the two apart has to carry that fact elsewhere.
TEST(NetBufferExtension, NullAndEmptyTextTravelAsOneZeroByte) {
    MessageBuffer buffer;
    NetBufferExtension::WriteBoxedObject(buffer, std::optional<std::string>());
    NetBufferExtension::WriteBoxedObject(buffer, std::string());
    EXPECT_EQ(buffer.LengthBytes(), 2u);
    EXPECT_EQ(buffer.Bytes()[0], 0);
    MessageBuffer reader = ForReading(buffer);
    EXPECT_EQ(NetBufferExtension::ReadBoxedObject<std::optional<std::string>>(reader), std::optional<std::string>(""));
    EXPECT_EQ(NetBufferExtension::ReadBoxedObject<std::string>(reader), "");
}

// The values cover the signed and unsigned limits that matter, such as 65000 and 4000000000, which
// would turn negative if read as signed. The type is not on the wire, so each read must name the
// type used in the matching write.
TEST(NetBufferExtension, BoxedValuesPickTheirEncodingByType) {
    const engine::Value values[] = {
        engine::Value(true),          engine::Value(std::int8_t{-3}), engine::Value(std::uint16_t{65000}),
        engine::Value(-70000),        engine::Value(std::uint32_t{4000000000u}),
        engine::Value(std::int64_t{-5}), engine::Value(2.5f), engine::Value(0.25), engine::Value("文字"),
        engine::Value(DateTime(2020, 1, 2)), engine::Value(TimeSpan(3, 0, 0)),
    };
    MessageBuffer buffer;
    for (const engine::Value& value : values) {
        EXPECT_TRUE(NetBufferExtension::IsSerializableType(value.Type())) << value.ToString();
        NetBufferExtension::WriteBoxedObject(buffer, value);
    }
    MessageBuffer reader = ForReading(buffer);
    for (const engine::Value& value : values) {
        EXPECT_EQ(NetBufferExtension::ReadBoxedObject(reader, value.Type()), value);
    }
    // Fewer than eight bits left over means the reads consumed just what the writes produced. A
    // wrong width anywhere would shift all later values.
    EXPECT_LT(reader.RemainingBits(), 8u);  // the padding of the last byte

    EXPECT_FALSE(NetBufferExtension::IsSerializableType(engine::Value(engine::Colour{}).Type()));
    EXPECT_EQ(ArgumentMessage([&] { NetBufferExtension::WriteBoxedObject(buffer, engine::Value(engine::Colour{})); }),
              "Failed to find write method for type Colour");
    EXPECT_EQ(ArgumentMessage([&] { NetBufferExtension::ReadBoxedObject(reader, engine::ValueType::Of<engine::Vector2>()); }),
              "Failed to find read method for type Vector2");
    // An empty value has no type to choose an encoding by, so it is refused as a null argument,
    // unlike null text, which has a known type.
    EXPECT_THROW(NetBufferExtension::WriteBoxedObject(buffer, engine::Value()), engine::ArgumentNullError);
}

// A 16-bit length comes before the BSON bytes, and a length of zero stands for a null object. That
// is why the null takes two bytes and reads back as nullptr rather than as an empty object.
TEST(NetBufferExtension, ObjectsTravelAsLengthPrefixedBson) {
    MessageBuffer buffer;
    NetBufferExtension::WriteObject(buffer, nullptr);
    EXPECT_EQ(buffer.LengthBytes(), 2u);
    WireNote note;
    note.s = "hello";
    note.count = 4;  // not in the JSON form, so not on the wire either
    NetBufferExtension::WriteObject(buffer, &note);

    MessageBuffer reader = ForReading(buffer);
    EXPECT_EQ(NetBufferExtension::ReadObject<WireNote>(reader), nullptr);
    const auto back = NetBufferExtension::ReadObject(reader, WireNote::StaticType());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(static_cast<WireNote&>(*back).s, "hello");
    // The sender held 4, so 0 proves that the member was left out and the new object kept its
    // default.
    EXPECT_EQ(static_cast<WireNote&>(*back).count, 0);
}

TEST(NetBufferExtension, AnObjectOf65535BsonBytesIsTheLargest) {
    // A document of one text member "s": 13 bytes around the text.
    WireNote note;
    // The 13 bytes are 4 for the document length, 1 for the element type, 2 for the name with its
    // terminator, 4 for the text length and one terminator each for text and document. Text of
    // 65522 characters thus gives 65535 bytes, the largest value the 16-bit prefix can hold.
    note.s.assign(65535 - 13, 'x');
    MessageBuffer buffer;
    NetBufferExtension::WriteObject(buffer, &note);
    EXPECT_EQ(buffer.LengthBytes(), 2u + 65535u);

    note.s += 'x';
    MessageBuffer refused;
    EXPECT_EQ(ArgumentMessage([&] { NetBufferExtension::WriteObject(refused, &note); }), "Object exceed max size");
    // The size is checked before the prefix is written, so a refused object leaves nothing behind
    // in the message.
    EXPECT_EQ(refused.LengthBits(), 0u);
}

TEST(NetBufferExtension, CollectionsHoldAtMost65535Elements) {
    engine::List<bool> flags;
    // A repeating pattern of one true in three makes a shift by one bit visible, which equal flags
    // would hide. Each flag costs a single bit after the 16-bit count.
    for (int i = 0; i < 65535; ++i) flags.Add(i % 3 == 0);
    MessageBuffer buffer;
    NetBufferExtension::WritePrimitiveCollection(buffer, flags);
    EXPECT_EQ(buffer.LengthBits(), 16u + 65535u);
    MessageBuffer reader = ForReading(buffer);
    EXPECT_EQ(NetBufferExtension::ReadPrimitiveCollection<bool>(reader), flags);

    flags.Add(true);
    MessageBuffer refused;
    // One byte goes in first so that the checks can tell a refusal that writes nothing from one
    // that clears the buffer: the length must stay at 8 bits after both refusals.
    refused.WriteU8(7);
    EXPECT_EQ(ArgumentMessage([&] { NetBufferExtension::WritePrimitiveCollection(refused, flags); }),
              "Count exceed max value");
    EXPECT_EQ(refused.LengthBits(), 8u);

    engine::Dictionary<int32_t, int32_t> big;
    for (int32_t i = 0; i < 65536; ++i) big.Add(i, i);
    EXPECT_EQ(ArgumentMessage([&] { NetBufferExtension::WritePrimitiveDictionary(refused, big); }),
              "Count exceed max value");
    EXPECT_EQ(refused.LengthBits(), 8u);
}

// All four containers share one buffer and must be read in the order they were written, so an
// error in one also upsets those after it.
TEST(NetBufferExtension, CollectionsAndDictionariesRoundTrip) {
    engine::List<std::shared_ptr<WireNote>> notes;
    notes.Add(std::make_shared<WireNote>());
    notes[0]->s = "a";
    notes.Add(nullptr);
    engine::Dictionary<std::string, std::shared_ptr<WireNote>> byName;
    byName.Add("first", notes[0]);
    engine::Dictionary<int32_t, std::string> names;
    names.Add(10, "ten");
    names.Add(2, "two");

    MessageBuffer buffer;
    NetBufferExtension::WriteCollection(buffer, &notes);
    // A null collection can be written, but it reads back as an empty one. A null element inside a
    // collection, in contrast, stays null.
    NetBufferExtension::WriteCollection<engine::List<std::shared_ptr<WireNote>>>(buffer, nullptr);
    NetBufferExtension::WriteDictionary(buffer, &byName);
    NetBufferExtension::WritePrimitiveDictionary(buffer, names);

    MessageBuffer reader = ForReading(buffer);
    const auto notesBack = NetBufferExtension::ReadCollection<WireNote>(reader);
    ASSERT_EQ(notesBack.Count(), 2u);
    EXPECT_EQ(notesBack[0]->s, "a");
    EXPECT_EQ(notesBack[1], nullptr);
    EXPECT_EQ(NetBufferExtension::ReadCollection<WireNote>(reader).Count(), 0u);
    EXPECT_EQ((NetBufferExtension::ReadDictionary<std::string, WireNote>(reader).Get("first")->s), "a");

    // A dictionary read into a target that holds entries empties it first; order is kept.
    engine::Dictionary<int32_t, std::string> target;
    target.Add(99, "old");
    NetBufferExtension::ReadPrimitiveDictionary(reader, target);
    std::vector<int32_t> keys;
    for (const auto& entry : target) keys.push_back(entry.key);
    // Keys 10 and 2 were added in falling order, so this result shows insertion order and not
    // sorting. The earlier key 99 is gone, which a merge would have kept.
    EXPECT_EQ(keys, (std::vector<int32_t>{10, 2}));
}

TEST(NetBufferExtension, RecordCollectionsCarryChangeSets) {
    using recordtest::LineRecord;
    engine::List<std::shared_ptr<LineRecord>> lines;
    engine::Dictionary<std::string, std::shared_ptr<LineRecord>> byOwner;
    for (int32_t i = 0; i < 2; ++i) {
        lines.Add(std::make_shared<LineRecord>());
        // Indexes start at 1 because assigning 0 would equal the default and leave the field
        // unmarked, so it would not be sent.
        lines[static_cast<size_t>(i)]->SetIndex(i + 1);
    }
    byOwner.Add("Player", lines[0]);
    MessageBuffer buffer;
    NetBufferExtension::WriteMessageCollection(buffer, lines);
    // The edit falls between the two writes, so only the dictionary message can carry it. The
    // dictionary holds the same record object as the list.
    lines[0]->SetContent("edited");
    NetBufferExtension::WriteMessageDictionary(buffer, byOwner);

    MessageBuffer reader = ForReading(buffer);
    const auto linesBack = NetBufferExtension::ReadMessageCollection<LineRecord>(reader);
    ASSERT_EQ(linesBack.Count(), 2u);
    EXPECT_EQ(linesBack[1]->Index(), 2);
    // Filled into the records already held, as the updated entries of a delta are.
    engine::Dictionary<std::string, std::shared_ptr<LineRecord>> held;
    held.Add("Player", linesBack[0]);
    // Populating looks up each received key and applies the change set to the record found there.
    // Because held shares its record with linesBack, the edit is visible through the list as well.
    NetBufferExtension::PopulateMessageDictionary(reader, held);
    EXPECT_EQ(linesBack[0]->Content(), std::optional<std::string>("edited"));

    engine::List<std::shared_ptr<LineRecord>> withNull;
    withNull.Add(nullptr);
    // A change set has no form for a missing record, so null elements are refused here although
    // object collections accept them.
    EXPECT_THROW(NetBufferExtension::WriteMessageCollection(buffer, withNull), engine::ArgumentNullError);

    MessageBuffer unknown;
    // The key is written even though the record has not changed since the last write. Populating
    // never creates entries, so a key absent from the target is a decode error that names the key.
    NetBufferExtension::WriteMessageDictionary(unknown, byOwner);
    engine::Dictionary<std::string, std::shared_ptr<LineRecord>> empty;
    try {
        NetBufferExtension::PopulateMessageDictionary(unknown, empty);
        FAIL();
    } catch (const engine::DecodeError& error) {
        EXPECT_STREQ(error.what(), "Invalid key Player");
    }
}

TEST(NetBufferExtension, ADictionaryReceivingAKeyTwiceIsADecodeError) {
    MessageBuffer buffer;
    // The message is built by hand: a count of 2, then key 5 with value 0 and key 5 with value 1.
    // The repeated key must be reported as bad input, not as an argument error from the container.
    buffer.WriteU16(2);
    for (int i = 0; i < 2; ++i) {
        buffer.WriteI32(5);
        buffer.WriteI32(i);
    }
    engine::Dictionary<int32_t, int32_t> target;
    try {
        NetBufferExtension::ReadPrimitiveDictionary(buffer, target);
        FAIL();
    } catch (const engine::DecodeError& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added.");
    }
}

TEST(NetBufferExtension, ObjectWrappersCreateOnlyAllowedClasses) {
    // Reading a wrapper creates an object from a class name found in the message, so the class has
    // to be on the allowed list first. Writing puts that name ahead of the JSON text.
    Vantor::AllowedTypes::Allow<WireNote>();
    auto note = std::make_shared<WireNote>();
    note->s = "wrapped";
    const Vantor::ObjectWrapper wrapper(note);
    EXPECT_EQ(wrapper.ToString(), "[object=" + note->DebugName() + ", type=WireNote]");
    EXPECT_EQ(Vantor::ObjectWrapper().ToString(), "[object=null, type=Null]");

    MessageBuffer buffer;
    NetBufferExtension::WriteBoxedObject(buffer, engine::Value(wrapper));
    // A wrapper without an object is written too, and must read back as a wrapper holding nullptr.
    NetBufferExtension::Write(buffer, Vantor::ObjectWrapper());
    MessageBuffer reader = ForReading(buffer);
    EXPECT_EQ(reader.ReadString(), "WireNote, Quillan");
    EXPECT_EQ(reader.ReadString(), R"({"s":"wrapped"})");
    // Returns to the start after the raw reads, so the typed reads meet the same two texts from
    // the beginning.
    reader.SetReadPositionBits(0);
    const Vantor::ObjectWrapper back =
        NetBufferExtension::ReadBoxedObject(reader, engine::ValueType::Of<Vantor::ObjectWrapper>()).As<Vantor::ObjectWrapper>();
    ASSERT_NE(back.obj, nullptr);
    EXPECT_EQ(static_cast<WireNote&>(*back.obj).s, "wrapped");
    EXPECT_EQ(NetBufferExtension::ReadObjectWrapper(reader).obj, nullptr);

    // The first name in the loop is the one just read successfully, so its refusal shows that the
    // current list decides and that knowing the class is not enough. The JSON is a valid empty
    // object, which leaves the name as the reason for each refusal.
    Vantor::AllowedTypes::Forget(WireNote::StaticType());
    for (const char* name : {"WireNote, Quillan", "Nowhere, Quillan", "Collection, Quillan"}) {
        MessageBuffer hostile;
        hostile.WriteString(name);
        hostile.WriteString("{}");
        EXPECT_THROW(NetBufferExtension::ReadObjectWrapper(hostile), engine::DecodeError) << name;
    }
}

// Every reader meets every prefix of a valid message, and bytes of noise: each refuses with a
// decode error, never reads past the end and never crashes.
TEST(NetBufferExtension, TruncatedAndGarbageInputIsADecodeError) {
    // The preceding test removes the class from the list, and this one must not depend on the
    // order of tests. Without the entry, the intact wrapper would already be refused and the later
    // readers would never be reached.
    Vantor::AllowedTypes::Allow<WireNote>();
    WireNote note;
    note.s = "text";
    engine::Dictionary<std::string, std::string> names;
    names.Add("k", "v");
    MessageBuffer whole;
    NetBufferExtension::Write(whole, DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local));
    NetBufferExtension::WriteObject(whole, &note);
    NetBufferExtension::Write(whole, Vantor::ObjectWrapper(std::make_shared<WireNote>(note)));
    NetBufferExtension::WritePrimitiveDictionary(whole, names);
    NetBufferExtension::WritePrimitiveCollection(whole, engine::List<std::string>{"a", "b"});

    // The reads mirror the writes above in number, type and order. With the whole message they
    // would all succeed, so a failure on a prefix comes from the missing bytes.
    const auto readAll = [](MessageBuffer& reader) {
        NetBufferExtension::ReadDateTime(reader);
        NetBufferExtension::ReadObject<WireNote>(reader);
        NetBufferExtension::ReadObjectWrapper(reader);
        NetBufferExtension::ReadPrimitiveDictionary<std::string, std::string>(reader);
        NetBufferExtension::ReadPrimitiveCollection<std::string>(reader);
    };
    const std::span<const std::uint8_t> bytes = whole.Bytes();
    // The full length is left out, since that message is valid. Each shorter prefix lacks at least
    // the final byte of the last text, so some reader must run out of data, and length 0 fails at
    // the first date.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        MessageBuffer reader;
        reader.Assign(bytes.first(length));
        EXPECT_THROW(readAll(reader), engine::DecodeError) << length;
    }

    // The fixed seed makes each run produce the same 300 inputs, so a failure can be repeated. The
    // unsigned arithmetic wraps by definition.
    std::uint32_t seed = 12345;
    for (int round = 0; round < 300; ++round) {
        // Each round starts again from the valid bytes and alters at most four of them, so that
        // many inputs pass the first readers and fail deeper in. The low part of the seed picks
        // the position and its top byte the bits to flip.
        std::vector<std::uint8_t> noise(bytes.begin(), bytes.end());
        for (int flips = 0; flips < 4; ++flips) {
            seed = seed * 1664525u + 1013904223u;
            noise[seed % noise.size()] ^= static_cast<std::uint8_t>(seed >> 24);
        }
        MessageBuffer reader;
        reader.Assign(noise);
        // Success is acceptable, because a flip inside a text can leave the message valid. A
        // DecodeError is the one exception allowed; any other type escapes and fails the test.
        try {
            readAll(reader);
        } catch (const engine::DecodeError&) {
        }
    }
    // Takes back the entry made at the start, so that other tests find the list without this
    // class.
    Vantor::AllowedTypes::Forget(WireNote::StaticType());
}

}  // namespace
