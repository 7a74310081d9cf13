/*
 * Checks a choice button's text and command through its property-changed notifications and its
 * command object.
 */
#include "gameplay/chat/ChooseItemModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Vantor::Quillan::ChooseItemModel;

TEST(ChooseItemModelTest, TheTextRaisesItsNameOnlyWhenItChanges) {
    struct Case {
        std::string text;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {"去公园", {}},
        {"去海边", {"BtnText"}},
        {"", {"BtnText"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new item for each row starts from 去公园, so the first row sets an equal text and hears
        // nothing, while the empty string counts as a change.
        ChooseItemModel item("去公园", [] {});
        std::vector<std::string> raised;
        item.SubscribePropertyChanged([&raised](engine::Object&, Vantor::PropertyName name) {
            raised.emplace_back(name.value_or("<all>"));
        });
        item.SetBtnText(c.text);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(item.BtnText(), c.text);
    }
}

TEST(ChooseItemModelTest, TheCommandRunsItsActionEachTimeAndAButtonWithoutOneHasNone) {
    int pressed = 0;
    ChooseItemModel item("去公园", [&pressed] { ++pressed; });
    ASSERT_NE(item.BtnCommand(), nullptr);
    EXPECT_TRUE(item.BtnCommand()->CanExecute());
    item.BtnCommand()->Execute();
    item.BtnCommand()->Execute();
    EXPECT_EQ(pressed, 2);

    // A default-made item has a null command, so a caller must test for null before Execute.
    const ChooseItemModel bare;
    EXPECT_EQ(bare.BtnCommand(), nullptr);
}

}  // namespace
