/*
 * Checks that a Value formats like the thing it holds, whether a number, text, enumeration, date,
 * vector, custom value type or object reference. One table covers the kinds and must log nothing;
 * a last call then shows the fallback for a format that does not fit.
 */
#include "engine/text/ValueFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "tests/support/CapturingLogSink.h"

namespace valueformattest {

// Autumn follows as 6, which leaves 7 without a name; the test uses it to show that such a value
// prints as its number.
enum class Season { Spring, Summer = 5, Autumn };
ENGINE_ENUM(Season, Spring, Summer, Autumn)

// A value type the formatter has never heard of.
struct Ticket {
    int64_t number = 0;
    bool operator==(const Ticket&) const = default;
    // The expected text "Ticket(9)" comes from here, with no formatting code written for the type.
    std::string ToString() const { return "Ticket(" + std::to_string(number) + ")"; }
};
ENGINE_VALUE_TYPE(Ticket)

class Lamp : public engine::Object {
    ENGINE_OBJECT(Lamp, engine::Object)
};
ENGINE_REGISTER(Lamp)

}  // namespace valueformattest

namespace {

using engine::Value;
using namespace valueformattest;

TEST(ValueFormat, EveryKindFormatsThroughTheFormatter) {
    Lamp lamp;
    auto gone = std::make_unique<Lamp>();
    // The Value is made while the lamp is alive and outlives it. It must then format as nothing,
    // and the brackets in its format make that visible.
    const Value dead(gone.get());
    gone.reset();
    struct Case {
        const char* format;
        Value value;
        std::string expected;
    };
    // Integers keep their width inside a Value: -1 gives FF as int8_t and FFFFFFFF as int. 0.125f
    // is an exact half at two decimals and rounds up to 0.13.
    const Case cases[] = {
        {"{0}", Value(), ""},
        {"{0}", true, "True"},
        {"{0:X}", int8_t{-1}, "FF"},
        {"{0:X8}", -1, "FFFFFFFF"},
        {"{0:N0}", uint64_t{1234567}, "1,234,567"},
        {"{0:F2}", 0.125f, "0.13"},
        {"{0:00}", 7.0, "07"},
        {"[{0,-4}]", "ab", "[ab  ]"},
        {"{0}", Season::Summer, "Summer"},
        {"{0}", engine::EnumValue{&engine::TypeOf<Season>(), 7}, "7"},
        {"{0:yyyy-MM-dd}", engine::DateTime(2024, 3, 5), "2024-03-05"},
        {"{0:c}", engine::TimeSpan(0, 1, 30), "00:01:30"},
        {"{0}", engine::Vector3{1, 0.1f, -2}, "(1, 0.1, -2)"},
        {"{0}", engine::Colour{1, 0.5f, 0, 1}, "Colour(1, 0.5, 0, 1)"},
        {"{0}", Ticket{9}, "Ticket(9)"},
        {"{0}", &lamp, lamp.DebugName()},
        {"[{0}]", dead, "[]"},
    };
    testsupport::CapturingLogSink capture;
    for (const Case& c : cases) EXPECT_EQ(engine::Format(c.format, c.value), c.expected) << c.format << " " << c.value.ToString();
    EXPECT_EQ(capture.Lines().size(), 0u);

    // A format the kind does not take writes the natural form and logs.
    EXPECT_EQ(engine::Format("{0:X}", Value(engine::Vector2{1, 2})), "(1, 2)");
    // The same sink was still empty after the table, so this one warning belongs to the Vector2
    // call.
    EXPECT_EQ(capture.Count(engine::LogSeverity::Warning), 1u);
}

}  // namespace
