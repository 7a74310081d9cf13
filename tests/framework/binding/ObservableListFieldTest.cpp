// An observable list as a component's field: filled from a scene file, and copied with its object.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneFile.h"
#include "engine/time/DateTime.h"
#include "framework/binding/ObservableList.h"

namespace fieldtest {

class Noticeboard : public engine::Component {
    ENGINE_OBJECT(Noticeboard, engine::Component)
public:
    Vantor::ObservableList<std::string> notices;
    Vantor::ObservableList<engine::DateTime> dates;

private:
    // Registers both lists under the keys that the scene file uses in its "fields" object; the
    // field name in the decoding error comes from here as well.
    static void Describe(engine::TypeBuilder<Noticeboard>& t) {
        t.Field("notices", &Noticeboard::notices);
        t.Field("dates", &Noticeboard::dates);
    }
};
ENGINE_REGISTER(Noticeboard)

}  // namespace fieldtest

namespace {

using fieldtest::Noticeboard;
using testing::ElementsAre;

// The argument must be a complete JSON object. The closing text ends, in turn, the component, the
// components array, the object, the objects array and the document.
std::string Board(const std::string& fields) {
    return R"({"objects": [{"name": "Hall", "components": [{"type": "Noticeboard", "fields": )" + fields + "}]}]}";
}

TEST(ObservableListField, ASceneFileFillsItAndACopyGetsItsOwnItems) {
    engine::Runtime runtime{1};
    const engine::SceneFile file =
        engine::SceneFile::Parse(Board(R"({"notices": ["Open", "Closed"], "dates": ["2024-05-01"]})"), "Board.json");
    engine::SceneBuilder builder(runtime, file);
    engine::Scene& scene = builder.Build("Board");
    builder.Activate();

    auto& board = *scene.RootAt(0).Find<Noticeboard>();
    EXPECT_THAT(board.notices.Items(), ElementsAre("Open", "Closed"));
    EXPECT_THAT(board.dates.Items(), ElementsAre(engine::DateTime(2024, 5, 1)));

    // Copied before "Late" is added to the source board. If the two components shared their items,
    // the copy would show three notices below.
    engine::SceneObject& copy = runtime.Copy(scene.RootAt(0));
    auto& copied = *copy.Find<Noticeboard>();
    board.notices.Add("Late");
    EXPECT_THAT(copied.notices.Items(), ElementsAre("Open", "Closed"));
}

TEST(ObservableListField, AnItemThatDoesNotFitNamesTheFileTheObjectAndTheField) {
    engine::Runtime runtime{1};
    // The number 3 stands second, and the message counts from zero, hence "item 1". The valid
    // "Open" before it does not save the list.
    const engine::SceneFile file = engine::SceneFile::Parse(Board(R"({"notices": ["Open", 3]})"), "Board.json");
    engine::SceneBuilder builder(runtime, file);
    EXPECT_THAT([&] { builder.Build("Board"); },
                testing::ThrowsMessage<engine::DecodeError>(testing::HasSubstr(
                    "Board.json: object 'Hall', component 'Noticeboard', field 'notices': item 1: expected text, got 3")));
    // A build that fails must not leave a half-filled scene that can be found by name.
    EXPECT_EQ(runtime.FindScene("Board"), nullptr);
}

}  // namespace
