#include "engine/core/Value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/List.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace valuetest {

enum class Weather { Sunny, Rainy = 5, Snowy };
ENGINE_ENUM(Weather, Sunny, Rainy, Snowy)

// A value type the core has never heard of.
struct Stamp {
    int64_t ticks = 0;
    bool operator==(const Stamp&) const = default;
    std::string ToString() const { return "Stamp(" + std::to_string(ticks) + ")"; }
};
ENGINE_VALUE_TYPE(Stamp)

class Thing : public engine::Object {
    ENGINE_OBJECT(Thing, engine::Object)
};
ENGINE_REGISTER(Thing)

class OtherThing : public engine::Object {
    ENGINE_OBJECT(OtherThing, engine::Object)
};
ENGINE_REGISTER(OtherThing)

}  // namespace valuetest

namespace {

using engine::InvalidCastError;
using engine::Value;
using engine::ValueKind;
using namespace valuetest;

TEST(Value, KindsFollowTheCppType) {
    Thing thing;
    engine::List<int32_t> list;
    struct Case {
        Value value;
        ValueKind kind;
    };
    const Case cases[] = {
        {Value(), ValueKind::Null},
        {true, ValueKind::Bool},
        {int8_t{-1}, ValueKind::Int8},
        {uint8_t{1}, ValueKind::UInt8},
        {int16_t{-1}, ValueKind::Int16},
        {uint16_t{1}, ValueKind::UInt16},
        {-1, ValueKind::Int32},
        {1u, ValueKind::UInt32},
        {int64_t{-1}, ValueKind::Int64},
        {uint64_t{1}, ValueKind::UInt64},
        {1.5f, ValueKind::Float},
        {1.5, ValueKind::Double},
        {"text", ValueKind::Text},
        {std::string("text"), ValueKind::Text},
        {Weather::Rainy, ValueKind::Enum},
        {engine::Colour{1, 0, 0, 1}, ValueKind::Colour},
        {engine::Vector2{1, 2}, ValueKind::Vector2},
        {engine::Vector3{1, 2, 3}, ValueKind::Vector3},
        {&thing, ValueKind::Object},
        {&list, ValueKind::Collection},
        {Stamp{3}, ValueKind::Boxed},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.Kind(), c.kind) << c.value.ToString();
        // The visitors hand each kind its own tag and the very payload GetIf finds.
        EXPECT_EQ(engine::VisitKind(c.kind, [](auto tag) { return decltype(tag)::kind; }), c.kind);
        EXPECT_TRUE(c.value.Visit([&](const auto& stored) {
            return c.value.GetIf<std::decay_t<decltype(stored)>>() == &stored;
        })) << c.value.ToString();
    }
    EXPECT_EQ(engine::VisitKind(static_cast<ValueKind>(200), [](auto tag) { return decltype(tag)::kind; }), ValueKind::Null);
}

TEST(Value, NumbersConvertWhenExactlyRepresentable) {
    EXPECT_EQ(Value(int64_t{5}).As<int8_t>(), 5);
    EXPECT_EQ(Value(uint8_t{200}).As<int16_t>(), 200);
    EXPECT_EQ(Value(2.0).As<int>(), 2);
    EXPECT_EQ(Value(3).As<float>(), 3.0f);
    EXPECT_EQ(Value(1.5f).As<double>(), 1.5);
    EXPECT_FLOAT_EQ(Value(0.1).As<float>(), 0.1f);  // decimal text is exact in neither
    EXPECT_EQ(Value(int64_t{-1}).As<int64_t>(), -1);
    EXPECT_EQ(Value(std::numeric_limits<uint64_t>::max()).As<uint64_t>(), std::numeric_limits<uint64_t>::max());

    EXPECT_FALSE(Value(300).TryGet<int8_t>());
    EXPECT_FALSE(Value(-1).TryGet<uint32_t>());
    EXPECT_FALSE(Value(std::numeric_limits<uint64_t>::max()).TryGet<int64_t>());
    EXPECT_FALSE(Value(2.5).TryGet<int>());
    EXPECT_FALSE(Value(16777217).TryGet<float>());
    EXPECT_FALSE(Value(std::numeric_limits<int64_t>::max()).TryGet<double>());
    EXPECT_FALSE(Value(1e300).TryGet<float>());
    EXPECT_FALSE(Value(true).TryGet<int>());
    EXPECT_FALSE(Value(1).TryGet<bool>());
    EXPECT_FALSE(Value("1").TryGet<int>());
    EXPECT_THROW(Value("1").As<int>(), InvalidCastError);
}

TEST(Value, FailedCastSaysWhatAndWhereTo) {
    try {
        Value(300).As<int8_t>();
        FAIL();
    } catch (const InvalidCastError& error) {
        EXPECT_STREQ(error.what(), "cannot convert Int32 300 to Int8");
    }
}

TEST(Value, EnumerationsConvertFromValuesNumbersAndNames) {
    EXPECT_EQ(Value(Weather::Snowy).As<Weather>(), Weather::Snowy);
    EXPECT_EQ(Value(5).As<Weather>(), Weather::Rainy);
    EXPECT_EQ(Value("Snowy").As<Weather>(), Weather::Snowy);
    EXPECT_EQ(Value(Weather::Snowy).As<int>(), 6);
    EXPECT_FALSE(Value("Hail").TryGet<Weather>());
    EXPECT_FALSE(Value(1.0).TryGet<Weather>());
    // Outside the underlying type's range a number would wrap into another enumerator.
    EXPECT_FALSE(Value((int64_t{1} << 32) + 5).TryGet<Weather>());
    EXPECT_FALSE(Value(int64_t{-2147483649}).TryGet<Weather>());

    const auto& type = engine::TypeOf<Weather>();
    EXPECT_EQ(type.Name(), "Weather");
    ASSERT_EQ(type.Enumerators().size(), 3u);
    EXPECT_EQ(type.FindEnumerator("Rainy")->number, 5);
    EXPECT_EQ(Value(Weather::Rainy).As<engine::EnumValue>().Name(), "Rainy");
    EXPECT_EQ(Value(Weather::Rainy).ToString(), "Weather.Rainy");
    EXPECT_EQ(Value(static_cast<Weather>(9)).ToString(), "Weather(9)");
}

TEST(Value, ObjectReferencesAreWeakAndTyped) {
    auto thing = std::make_unique<Thing>();
    const Value ref(thing.get());
    EXPECT_EQ(ref.Kind(), ValueKind::Object);
    EXPECT_EQ(ref.As<Thing*>(), thing.get());
    EXPECT_EQ(ref.As<engine::Object*>(), thing.get());
    EXPECT_EQ(ref.As<engine::Ref<Thing>>().Get(), thing.get());
    EXPECT_FALSE(ref.TryGet<OtherThing*>());
    EXPECT_EQ(ref, Value(engine::Ref<Thing>(thing.get())));
    EXPECT_EQ(Value().As<Thing*>(), nullptr);

    thing.reset();
    EXPECT_EQ(ref.As<Thing*>(), nullptr);
    EXPECT_EQ(ref.ToString(), "null");
}

TEST(Value, OptionalsAreTheValueOrNull) {
    const std::optional<std::string> none;
    const std::optional<std::string> empty("");
    EXPECT_TRUE(Value(none).IsNull());
    EXPECT_EQ(Value(empty), Value(""));
    EXPECT_EQ(engine::ValueType::Of<std::optional<int>>(), engine::ValueType::Of<int>());

    // Null and the empty text stay apart on the way back.
    EXPECT_EQ(Value().As<std::optional<std::string>>(), std::nullopt);
    EXPECT_EQ(Value("").As<std::optional<std::string>>(), std::optional<std::string>(""));
    EXPECT_EQ(Value(int64_t{7}).As<std::optional<int>>(), 7);
    EXPECT_THROW(Value(true).As<std::optional<int>>(), InvalidCastError);
    EXPECT_THROW(Value().As<std::string>(), InvalidCastError);
}

TEST(Value, OwningPointersAreStoredAsReferences) {
    auto owned = std::make_shared<Thing>();
    const Value ref(owned);
    EXPECT_EQ(ref.Kind(), ValueKind::Object);
    EXPECT_EQ(ref.As<Thing*>(), owned.get());
    EXPECT_EQ(engine::ValueType::Of<std::unique_ptr<Thing>>(), engine::ValueType::Of<Thing*>());
    owned.reset();
    EXPECT_EQ(ref.As<Thing*>(), nullptr);  // never kept alive by the value
}

TEST(Value, BoxedValueTypesRoundTripWithoutValueKnowingThem) {
    const Value stamp(Stamp{42});
    EXPECT_EQ(stamp.As<Stamp>().ticks, 42);
    EXPECT_EQ(stamp, Value(Stamp{42}));
    EXPECT_NE(stamp, Value(Stamp{43}));
    EXPECT_EQ(stamp.ToString(), "Stamp(42)");
    EXPECT_EQ(stamp.Type().type, &engine::TypeOf<Stamp>());
    EXPECT_FALSE(Value(42).TryGet<Stamp>());
}

TEST(Value, EqualityIsByKindAndPayload) {
    EXPECT_EQ(Value(5), Value(5));
    EXPECT_NE(Value(5), Value(int64_t{5}));
    EXPECT_EQ(Value("a"), Value(std::string("a")));
    EXPECT_NE(Value("a"), Value("b"));
    EXPECT_EQ(Value(), Value(nullptr));
    EXPECT_EQ(Value(engine::Vector2{1, 2}), Value(engine::Vector2{1, 2}));
}

TEST(Value, DebugText) {
    EXPECT_EQ(Value().ToString(), "null");
    EXPECT_EQ(Value(true).ToString(), "true");
    EXPECT_EQ(Value(-7).ToString(), "-7");
    EXPECT_EQ(Value(0.1).ToString(), "0.1");
    EXPECT_EQ(Value("hi").ToString(), "\"hi\"");
    EXPECT_EQ(Value(engine::Vector3{1, 2.5f, 3}).ToString(), "(1, 2.5, 3)");
}

TEST(Value, DateAndTimeAreRegisteredValueTypes) {
    using engine::DateTime;
    using engine::TimeSpan;
    const DateTime local(2024, 3, 5, 10, 0, 0, engine::DateTimeKind::Local);
    const Value date(local);
    EXPECT_EQ(date.Kind(), ValueKind::Boxed);
    EXPECT_EQ(date.Type().type, engine::TypeRegistry::Global().Find("DateTime"));
    EXPECT_EQ(date.As<DateTime>().Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(date.As<DateTime>(), local);
    EXPECT_EQ(date.ToString(), "03/05/2024 10:00:00");

    const Value span(TimeSpan(1, 2, 3, 4));
    EXPECT_EQ(span.Type().type, engine::TypeRegistry::Global().Find("TimeSpan"));
    EXPECT_EQ(span, Value(TimeSpan::FromSeconds(93'784)));
    EXPECT_NE(span, date);
    EXPECT_EQ(span.ToString(), "1.02:03:04");
    EXPECT_FALSE(date.TryGet<TimeSpan>());
}

}  // namespace
