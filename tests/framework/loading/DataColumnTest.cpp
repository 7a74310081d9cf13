/*
 * Checks how columns decoded from JSON turn a row number into a value: by position in a list, by
 * the first range that covers the row, or by interpolation along a range. Each lookup test decodes
 * a column with Read and asks GetValue for rows inside, at the edges of and outside the data. Rows
 * that nothing covers give defaultValue, or zero or an absent value where the JSON names no
 * default. The last test looks at the type descriptors instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/loading/DataColumn.h"
#include "framework/loading/FloatDataColumn.h"
#include "framework/loading/IntDataColumn.h"
#include "framework/json/JsonExtension.h"
#include "framework/loading/ListDataColumn.h"
#include "framework/loading/ObjectDataColumn.h"
#include "framework/loading/ObjectListDataColumn.h"

namespace {

using Vantor::JsonExtension;

// Column appears in the return type alone and cannot be deduced, so each call names it.
template <class Column>
std::unique_ptr<Column> Read(const char* json) {
    return JsonExtension::FromJson<Column>(json);
}

TEST(DataColumn, AListStartsAtItsRowAndGivesTheDefaultOutsideIt) {
    const auto column = Read<Vantor::ListDataColumn<int32_t>>(R"({"rowStart": 1, "valueList": [10, 20, 30]})");
    const auto withDefault =
        Read<Vantor::ListDataColumn<int32_t>>(R"({"defaultValue": 5, "rowStart": 1, "valueList": [10, 20, 30]})");
    struct Case {
        int64_t row;
        int32_t plain;
        int32_t defaulted;
    };
    // With rowStart 1, row r reads valueList[r - 1]: row 3 is index 2, which is 30. Rows 0, 4 and
    // -1 fall outside the three entries.
    const Case cases[] = {{0, 0, 5}, {1, 10, 10}, {3, 30, 30}, {4, 0, 5}, {-1, 0, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(column->GetValue(c.row), c.plain) << c.row;
        EXPECT_EQ(withDefault->GetValue(c.row), c.defaulted) << c.row;
    }
    // A 64-bit row is its low 32 bits: 2^32 + 2 is row 2.
    EXPECT_EQ(column->GetValue(int64_t{0x1'0000'0002}), 20);
    // No list at all reads as the default.
    EXPECT_EQ(Read<Vantor::ListDataColumn<int64_t>>(R"({"defaultValue": 9})")->GetValue(0), 9);
}

TEST(DataColumn, AnObjectListGivesItsAbsentDefault) {
    const auto column =
        Read<Vantor::ObjectListDataColumn<std::optional<std::string>>>(R"({"valueList": ["Gold", "Silver"]})");
    // The JSON gives no rowStart, and the list then starts at row 0: row 1 is the second entry and
    // row 2 is one past the end.
    EXPECT_EQ(column->GetValue(int64_t{1}), "Silver");
    EXPECT_EQ(column->GetValue(int64_t{2}), std::nullopt);
}

TEST(DataColumn, RangesTakeTheFirstEntryThatCoversTheRow) {
    const auto column = Read<Vantor::DataColumn<int32_t>>(
        R"({"entryList": [{"rowStart": 0, "rowEnd": 4, "value": 1}, {"rowStart": 3, "rowEnd": 9, "value": 2}]})");
    EXPECT_EQ(column->GetValue(3), 1) << "both cover row 3: the first in list order wins";
    EXPECT_EQ(column->GetValue(5), 2);
    EXPECT_EQ(column->GetValue(10), 0);

    const auto texts = Read<Vantor::ObjectDataColumn<std::optional<std::string>>>(
        R"({"defaultValue": "None", "entryList": [{"rowStart": 1, "rowEnd": 1, "value": "Bronze"}]})");
    // A range from 1 to 1 still covers row 1, so rowEnd belongs to the range.
    EXPECT_EQ(texts->GetValue(1), "Bronze");
    EXPECT_EQ(texts->GetValue(2), "None");
}

TEST(DataColumn, IntegerInterpolationRoundsHalvesToEven) {
    // The value is startValue plus the row's share of the way to endValue: row 2 of 0 to 4 is
    // halfway, so 5. Row 5 lies in the gap between the ranges and gives the default. The range 7
    // to 7 has no length to divide by and gives its startValue, 40.
    const auto column = Read<Vantor::IntDataColumn>(
        R"({"defaultValue": -1, "entryList": [{"rowStart": 0, "rowEnd": 4, "startValue": 0, "endValue": 10},
                                              {"rowStart": 7, "rowEnd": 7, "startValue": 40, "endValue": 50}]})");
    struct Case {
        int64_t row;
        int32_t value;
    };
    // Row 1 is 2.5 and row 3 is 7.5: both go to the even neighbour.
    const Case cases[] = {{0, 0}, {1, 2}, {2, 5}, {3, 8}, {4, 10}, {5, -1}, {7, 40}};
    for (const Case& c : cases) EXPECT_EQ(column->GetValue(c.row), c.value) << c.row;
}

TEST(DataColumn, FloatInterpolationIsLinearAndASingleRowGivesItsStart) {
    const auto column = Read<Vantor::FloatDataColumn>(
        R"({"entryList": [{"rowStart": 2, "rowEnd": 6, "startValue": 1.0, "endValue": 3.0},
                          {"rowStart": 8, "rowEnd": 8, "startValue": 0.5, "endValue": 9.0}]})");
    EXPECT_FLOAT_EQ(column->GetValue(2), 1.0f);
    // Row 3 is a quarter of the way from 2 to 6: 1.0 + 0.25 * 2.0 = 1.5.
    EXPECT_FLOAT_EQ(column->GetValue(3), 1.5f);
    EXPECT_FLOAT_EQ(column->GetValue(6), 3.0f);
    EXPECT_FLOAT_EQ(column->GetValue(8), 0.5f) << "t is 0, never NaN";
    EXPECT_FLOAT_EQ(column->GetValue(7), 0.0f);
}

TEST(DataColumn, EachInstantiationIsAClassOfItsOwn) {
    EXPECT_EQ(Vantor::ListDataColumn<int64_t>::StaticType().Name(), "ListDataColumn<Int64>");
    // The std::optional wrapper does not show in the name.
    EXPECT_EQ(Vantor::ObjectDataColumn<std::optional<std::string>>::StaticType().Name(), "ObjectDataColumn<String>");
    // The base is compared by address, which works because StaticType refers to the same
    // descriptor on each call.
    EXPECT_EQ(Vantor::IntDataColumn::StaticType().Base(), &Vantor::LerpDataColumn<int32_t>::StaticType());
}

}  // namespace
