#include "framework/utility/Utility.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/core/TypeBuilder.h"

namespace utilitytest {

class PathLeaf : public engine::Object {
    ENGINE_OBJECT(PathLeaf, engine::Object)
public:
    int value = 1;

private:
    static void Describe(engine::TypeBuilder<PathLeaf>& t) { t.Field("Value", &PathLeaf::value); }
};
ENGINE_REGISTER(PathLeaf)

class PathRoot : public engine::Object {
    ENGINE_OBJECT(PathRoot, engine::Object)
public:
    std::shared_ptr<PathLeaf> leaf = std::make_shared<PathLeaf>();
    engine::Ref<PathLeaf> missing;
    int count = 0;

private:
    static void Describe(engine::TypeBuilder<PathRoot>& t) {
        t.Field("Leaf", &PathRoot::leaf);
        t.Field("Missing", &PathRoot::missing);
        t.Field("Count", &PathRoot::count);
    }
};
ENGINE_REGISTER(PathRoot)

}  // namespace utilitytest

namespace {

using utilitytest::PathLeaf;
using utilitytest::PathRoot;
using Vantor::Utility;

// "xxxxxxxx-xxxx-4xxx-[89ab]xxx-xxxxxxxxxxxx", lower-case hexadecimal.
bool IsVersionFourForm(const std::string& text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (hyphen != (c == '-')) return false;
        if (!hyphen && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return text[14] == '4' && std::string("89ab").find(text[19]) != std::string::npos;
}

void ExpectMessage(const std::function<void()>& call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no error, expected " << message;
    } catch (const engine::ArgumentError& error) {
        EXPECT_EQ(error.what(), message);
    }
}

TEST(Utility, GuidsAreRandomVersionFourInTheHyphenatedForm) {
    std::set<std::string> seen;
    for (int i = 0; i < 16; ++i) {
        const std::string text = Utility::GenerateGuidString();
        EXPECT_TRUE(IsVersionFourForm(text)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_EQ(Vantor::Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(Utility, RandomIntegersCoverBothSigns) {
    bool negative = false, positive = false;
    for (int i = 0; i < 200 && !(negative && positive); ++i) {
        const int32_t number = Utility::GenerateRandomInt32();
        negative |= number < 0;
        positive |= number > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Utility, DottedPathsWalkThePropertyTables) {
    PathRoot root;
    EXPECT_EQ(Utility::GetPropertyValue(&root, "Leaf.Value"), engine::Value(1));
    EXPECT_TRUE(Utility::SetPropertyValue(&root, "Leaf.Value", engine::Value(5)));
    EXPECT_EQ(root.leaf->value, 5);
    EXPECT_TRUE(Utility::SetPropertyValue(&root, "Count", engine::Value(2)));
    EXPECT_EQ(root.count, 2);

    EXPECT_EQ(Utility::FindProperty(PathRoot::StaticType(), "Leaf.Value"), PathLeaf::StaticType().FindProperty("Value"));
    EXPECT_EQ(Utility::FindProperty(PathRoot::StaticType(), "Leaf.Nothing"), nullptr);
    EXPECT_EQ(Utility::FindProperty(PathRoot::StaticType(), "Count.Value"), nullptr);
}

TEST(Utility, PathErrorsSayWhichSegmentWasLookedUpWhere) {
    PathRoot root;
    ExpectMessage([&] { Utility::GetPropertyValue(&root, "Branch.Value"); }, "Failed to find property Branch in PathRoot");
    ExpectMessage([&] { Utility::GetPropertyValue(&root, "Leaf.Colour"); }, "Failed to find property Colour in PathLeaf");
    ExpectMessage([&] { Utility::SetPropertyValue(&root, "Count.Value", engine::Value(1)); },
                  "Failed to find property Value in Int32");
    ExpectMessage([&] { Utility::GetPropertyValue(nullptr, "Count"); }, "obj is null");
    ExpectMessage([&] { Utility::GetPropertyValue(&root, "Missing.Value"); }, "obj is null");
    ExpectMessage([&] { Utility::GetPropertyValue(&root, ""); }, "propertyName is null");
}

TEST(Utility, SwapExchangesTheVariables) {
    auto a = std::make_unique<int>(1);
    auto b = std::make_unique<int>(2);
    int* first = a.get();
    Utility::Swap(a, b);
    EXPECT_EQ(b.get(), first);
    EXPECT_EQ(*a, 2);
}

}  // namespace
