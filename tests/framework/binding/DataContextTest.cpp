#include "framework/binding/DataContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/text/Format.h"
#include "framework/binding/BindableObject.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/RecordingBinding.h"

namespace {

using Vantor::DataContext;
using Vantor::IBinding;
using testsupport::RecordingBinding;

class Item : public Vantor::BindableObject {
    ENGINE_OBJECT(Item, Vantor::BindableObject)
public:
    explicit Item(std::string name = "") : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }

private:
    static void Describe(engine::TypeBuilder<Item>& t) { t.Property("Name", &Item::Name); }
    std::string name_;
};
ENGINE_REGISTER(Item)

class DataContextTest : public ::testing::Test {
protected:
    testsupport::CapturingLogSink log;
    std::vector<std::string> lines;
    engine::Runtime runtime{1};
    DataContext& context = runtime.CreateObject("Row").Attach<DataContext>();
    RecordingBinding first{"first", "Name", lines};
    RecordingBinding second{"second", "Name", lines};
    Item apple{"apple"};
    Item pear{"pear"};
};

TEST_F(DataContextTest, BindsItsBindingsInOrderAndRebindsThroughUnbind) {
    IBinding* const both[] = {&first, &second};
    context.AddBinding(both);
    EXPECT_TRUE(lines.empty());
    context.SetSource(&apple);
    EXPECT_TRUE(context.IsBound());
    context.SetSource(&apple);
    context.SetSource(&pear);
    context.SetSource(nullptr);
    context.SetSource(nullptr);
    EXPECT_FALSE(context.IsBound());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "first bound", "first=\"apple\"", "second bound", "second=\"apple\"",  // bind
                         "first unbound", "second unbound",                                   // the same source again
                         "first bound", "first=\"apple\"", "second bound", "second=\"apple\"",  //
                         "first unbound", "second unbound",                                   // another source
                         "first bound", "first=\"pear\"", "second bound", "second=\"pear\"",    //
                         "first unbound", "second unbound",                                   // null, once
                     }));
}

TEST_F(DataContextTest, BindingsAddedOrRemovedWhileBoundFollowAtOnce) {
    context.SetSource(&apple);
    context.AddBinding(&first);
    context.AddBinding(&first);
    EXPECT_EQ(log.Count("Binding RecordingBinding first is already added."), 1u);
    EXPECT_EQ(context.BindingList().size(), 1u);
    context.RemoveBinding(&second);
    EXPECT_EQ(log.Count("Unknown binding RecordingBinding second."), 1u);
    context.AddBinding(static_cast<IBinding*>(nullptr));
    context.RemoveBinding(static_cast<IBinding*>(nullptr));
    context.RemoveBinding(&first);
    EXPECT_FALSE(first.IsBound());
    EXPECT_TRUE(context.BindingList().empty());
    EXPECT_EQ(lines, (std::vector<std::string>{"first bound", "first=\"apple\"", "first unbound"}));
}

TEST_F(DataContextTest, TextFormIsTheInstanceIdInHex) {
    EXPECT_EQ(context.ToString(), engine::Format("DataContext ({0:X8})", context.InstanceId()));
    EXPECT_EQ(context.ToString().size(), std::string("DataContext (00000000)").size());
}

}  // namespace
