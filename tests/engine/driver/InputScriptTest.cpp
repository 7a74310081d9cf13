// The input script: what a line says, the lines it refuses, and its taps reaching the touches at
// their frames.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Error.h"
#include "engine/driver/InputScript.h"
#include "engine/loop/Runtime.h"

namespace {

using engine::InputScript;

TEST(InputScriptTest, EachLineIsAnEventAtAFrame) {
    const InputScript script = InputScript::Parse(R"(# taps
12 tap 540 960
3 press 10.5 20   # comments may follow
4 move 10 400
5 release

6 key Back
7 text 你好 #1
)", "taps.txt");
    ASSERT_EQ(script.Steps().size(), 6u);
    EXPECT_EQ(script.Steps()[0].frame, 3u) << "in frame order";
    EXPECT_EQ(script.Steps()[0].position, (engine::Vector2{10.5f, 20}));
    EXPECT_EQ(script.Steps()[3].key, engine::Key::Back);
    EXPECT_EQ(script.Steps()[4].text, "你好 #1");
    EXPECT_EQ(script.Steps()[5].kind, InputScript::Kind::Tap);
}

TEST(InputScriptTest, ALineItCannotReadIsRefusedByNumber) {
    for (const char* text : {"x tap 1 2", "0 tap 1 2", "3 tap 1", "3 tap 1 2 3", "3 swipe 1 2", "3 key home",
                             "3 move nan 2", "3 release now"}) {
        try {
            InputScript::Parse(std::string("# first\n") + text, "taps.txt");
            ADD_FAILURE() << text << " was taken";
        } catch (const engine::DecodeError& error) {
            EXPECT_EQ(std::string(error.what()).rfind("taps.txt:2: ", 0), 0u) << error.what();
        }
    }
}

TEST(InputScriptTest, ATapPressesAtItsFrameAndLiftsTheNext) {
    engine::Runtime runtime(1);
    InputScript script = InputScript::Parse("2 tap 540 960\n3 key enter\n", "taps.txt");
    script.Play(runtime);
    std::vector<engine::TouchStage> stages;
    bool enter = false;
    for (int frame = 1; frame <= 4; ++frame) {
        runtime.RunFrame(1.0 / 60);
        if (runtime.Touches().Count() > 0) stages.push_back(runtime.Touches().At(0).stage);
        enter = enter || runtime.Keys().WasPressed(engine::Key::Enter);
    }
    EXPECT_EQ(stages, (std::vector<engine::TouchStage>{engine::TouchStage::Began, engine::TouchStage::Ended}));
    EXPECT_EQ(runtime.Touches().PointerPosition(), (engine::Vector2{540, 960}));
    EXPECT_TRUE(enter);
    script.Stop();
}

}  // namespace
