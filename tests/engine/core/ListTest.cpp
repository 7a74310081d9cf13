#include "engine/core/List.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"

namespace listtest {

enum class Step { Walk, Hop };
ENGINE_ENUM(Step, Walk, Hop)

class Route : public engine::Component {
    ENGINE_OBJECT(Route, engine::Component)
public:
    engine::List<double> delays{0.5, 1};
    engine::List<Step> steps;

private:
    static void Describe(engine::TypeBuilder<Route>& t) {
        t.Field("delays", &Route::delays);
        t.Field("steps", &Route::steps);
    }
};
ENGINE_REGISTER(Route)

}  // namespace listtest

namespace {

using listtest::Route;
using listtest::Step;
using testing::ElementsAre;

TEST(List, AListFieldReadsAsACollectionAndIsWrittenByCopyingConvertedItems) {
    Route route;
    const engine::Value read = route.GetPropertyValue("delays");
    ASSERT_EQ(read.Kind(), engine::ValueKind::Collection);
    const engine::Collection* collection = read.As<engine::Collection*>();
    ASSERT_EQ(collection, &route.delays);
    EXPECT_EQ(collection->At(1), engine::Value(1.0));

    engine::List<int> source{3, 4, 5};
    route.SetPropertyValue("delays", engine::Value(&source));
    EXPECT_THAT(route.delays.Items(), ElementsAre(3.0, 4.0, 5.0));

    engine::List<std::string> names{"Hop", "Walk"};
    route.SetPropertyValue("steps", engine::Value(&names));
    EXPECT_THAT(route.steps.Items(), ElementsAre(Step::Hop, Step::Walk));

    route.SetPropertyValue("steps", engine::Value(nullptr));
    EXPECT_TRUE(route.steps.empty());
    route.SetPropertyValue("delays", route.GetPropertyValue("delays"));  // itself: unchanged
    EXPECT_EQ(route.delays.size(), 3u);
}

TEST(List, AnItemThatDoesNotConvertLeavesTheListAsItWas) {
    engine::List<uint8_t> bytes{1, 2};
    const engine::Value values[] = {engine::Value(7), engine::Value(300)};
    try {
        bytes.Assign(values);
        FAIL() << "300 went into a byte";
    } catch (const engine::InvalidCastError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("item 1: "));
    }
    EXPECT_THAT(bytes.Items(), ElementsAre(1, 2));
    EXPECT_THROW(bytes.At(2), engine::ArgumentError);
}

TEST(List, ACopiedObjectGetsItsOwnCopyOfTheItems) {
    engine::Runtime runtime{1};
    Route& original = runtime.CreateObject("route").Attach<Route>();
    original.steps.Items() = {Step::Hop};
    Route* copy = runtime.Copy(original.Owner()).Find<Route>();
    ASSERT_NE(copy, nullptr);
    original.steps.Items().push_back(Step::Walk);
    EXPECT_THAT(copy->steps.Items(), ElementsAre(Step::Hop));
    EXPECT_THAT(copy->delays.Items(), ElementsAre(0.5, 1.0));
}

}  // namespace
