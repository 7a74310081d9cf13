#include "engine/scene/SceneList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Error.h"

namespace {

TEST(SceneList, NamesTheScenesInBuildOrderWithTheStartSceneFirst) {
    const engine::SceneList list = engine::SceneList::Parse(R"({"scenes": ["Boot", "Home", "Chapters/One"]})", "list");
    EXPECT_THAT(list.Names(), testing::ElementsAre("Boot", "Home", "Chapters/One"));
    EXPECT_EQ(list.First(), "Boot");
    EXPECT_TRUE(list.Contains("Home"));
    EXPECT_FALSE(list.Contains("home"));
    EXPECT_EQ(engine::SceneList::ResourcePathOf("Home"), "Scenes/Home");
}

TEST(SceneList, ABadListIsADecodeErrorNamingTheFile) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"scenes": []})", "names no scene"},
        {R"(["Boot"])", "expected {\"scenes\""},
        {R"({"scenes": ["Boot", "Boot"]})", "'Boot' is listed twice"},
        {R"({"scenes": ["../Secrets"]})", "scene 0 is not a scene name"},
        {R"({"scenes": ["Boot", 7]})", "scene 1 is not a scene name: 7"},
        {R"({"scenes": [""]})", "not a scene name"},
        {"{", "malformed JSON"},
    };
    for (const Case& c : cases) {
        try {
            engine::SceneList::Parse(c.text, "assets/Scenes/scenes.json");
            ADD_FAILURE() << c.text;
        } catch (const engine::DecodeError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("assets/Scenes/scenes.json: ")) << c.text;
            EXPECT_THAT(error.what(), testing::HasSubstr(c.message)) << c.text;
        }
    }
}

}  // namespace
