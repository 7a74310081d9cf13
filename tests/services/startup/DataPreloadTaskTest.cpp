/*
 * Preloads real table files through a data manager and checks caching, progress, logging and the
 * error box. The fixture copies a few JSON tables into a temporary folder and points resources,
 * data manager and task at it, so a test only has to list items and run frames. An item that
 * cannot be loaded is logged and reported in a box, but the task moves on to the next. Tests that
 * need a box install a recorder first and may answer it themselves.
 */
#include "services/startup/DataPreloadTask.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/PosixFileSystem.h"
#include "engine/loop/Runtime.h"
#include "framework/screens/MessageBoxHook.h"
#include "tests/support/CapturingLogSink.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

using Vantor::MessageBoxHook;
using Vantor::MessageBoxResult;
using Vantor::Quillan::DataPreloadTask;

constexpr double kFrame = 1.0 / 60;

using MessageBoxes = testsupport::MessageBoxRecorder;

class DataPreloadTaskTest : public testing::Test {
protected:
    DataPreloadTaskTest() {
        std::filesystem::create_directories(assets / "Data/Common");
        // Only these three tables exist in the folder, so a path such as Common/Missing fails for
        // want of a file.
        for (const char* table : {"KPIConfig", "CurrencyItems", "Level"}) {
            const std::string file = std::string(table) + ".json";
            std::filesystem::copy_file(std::filesystem::path(QUILLAN_FIXTURES_DIR "/GameData/Data/Common") / file,
                                       assets / ("Data/Common/" + file));
        }
        task.messageBoxName = "ErrorBox";
        task.SetSources(resources, data);
    }

    void Add(const std::string& path, const std::string& typeName) {
        auto item = std::make_shared<DataPreloadTask::DataItem>();
        item->path = path;
        item->typeName = typeName;
        task.dataList.Add(item);
    }
    // Runs frames until the task is done; the progress it showed, without repeats.
    std::vector<float> RunToEnd() {
        // Starts with the progress before the first frame, then adds a value only when it differs
        // from the last one shown, so idle frames leave no trace.
        std::vector<float> shown{task.Progress()};
        // After 100 frames a stuck task is given up; the caller has to check IsDone to notice.
        for (int frame = 0; frame < 100 && !task.IsDone(); ++frame) {
            runtime.RunFrame(kFrame);
            if (task.Progress() != shown.back()) shown.push_back(task.Progress());
        }
        return shown;
    }

    // The order of these members matters: the resources read from this folder and the data manager
    // uses the resources. The runtime comes after them, so the task is destroyed while its sources
    // still exist.
    testsupport::TempFolder assets;
    engine::Resources resources{engine::PosixFileSystem::Shared(), assets.Path()};
    Vantor::DataManager data{Vantor::DataManager::FileFormat::Json, &resources};
    engine::Runtime runtime{13};
    DataPreloadTask& task = runtime.CreateObject("Preload").Attach<DataPreloadTask>();
};

TEST_F(DataPreloadTaskTest, EveryItemIsCachedInTurnAndAFailedOneDoesNotStopTheRest) {
    MessageBoxes boxes;
    const MessageBoxHook::Scoped installed(boxes);
    Add("Common/KPIConfig", "KPIContainer");
    Add("Common/Missing", "CurrencyItemContainer");
    Add("Common/CurrencyItems", "CurrencyItemContainer");
    // The file for this one is there, but no table type has that name, so it fails for a different
    // reason than the missing file above.
    Add("Common/Level", "NoSuchTable");
    const testsupport::CapturingLogSink log;

    task.StartTask();
    // Four items move the progress by a quarter each, and the two that fail count like the others.
    EXPECT_EQ(RunToEnd(), (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));

    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(data.IsCached("Common/KPIConfig"));
    EXPECT_TRUE(data.IsCached("Common/CurrencyItems"));
    EXPECT_FALSE(data.IsCached("Common/Missing"));
    EXPECT_FALSE(data.IsCached("Common/Level"));
    EXPECT_EQ(log.Count("Failed to load data Common/Missing"), 1u);
    EXPECT_EQ(log.Count("Failed to load data Common/Level"), 1u);
    // Two equal entries, one box for each failed item. Neither is answered, so the task does not
    // wait for an answer before it ends.
    EXPECT_EQ(boxes.opened, (std::vector<std::string>(2, "ErrorBox: 数据错误 / 游戏资源读取错误！ / 确定")));
}

TEST_F(DataPreloadTaskTest, AnEmptyListIsDoneAtOnce) {
    task.StartTask();
    EXPECT_TRUE(task.IsDone());
    // With no items there is no fraction to work out, so an empty list must report full progress.
    EXPECT_EQ(task.Progress(), 1.0f);
}

// Without a message box manager there is no box to answer: the error is logged and the task ends.
TEST_F(DataPreloadTaskTest, WithoutABoxTheFailureIsOnlyLogged) {
    Add("Common/Missing", "KPIContainer");
    const testsupport::CapturingLogSink log;
    task.StartTask();
    RunToEnd();
    EXPECT_TRUE(task.IsDone());
    EXPECT_EQ(log.Count("Failed to load data Common/Missing"), 1u);
    EXPECT_EQ(log.Count("Can not find MessageBoxManager instance"), 1u);
}

TEST_F(DataPreloadTaskTest, ConfirmingTheBoxQuitsTheGameAndEitherAnswerClosesIt) {
    for (const MessageBoxResult answer : {MessageBoxResult::No, MessageBoxResult::Yes}) {
        MessageBoxes boxes;
        const MessageBoxHook::Scoped installed(boxes);
        // Each answer gets a runtime of its own, since a quit in one round would otherwise still
        // be set in the next. The fixture's resources and data can be shared, because the missing
        // table fails in both rounds.
        engine::Runtime own(17);
        DataPreloadTask& failing = own.CreateObject("Preload").Attach<DataPreloadTask>();
        failing.messageBoxName = "ErrorBox";
        failing.SetSources(resources, data);
        auto item = std::make_shared<DataPreloadTask::DataItem>();
        item->path = "Common/Missing";
        item->typeName = "KPIContainer";
        failing.dataList.Add(item);
        const testsupport::CapturingLogSink log;
        failing.StartTask();
        // One frame is enough here: the failing item is the first in the list.
        own.RunFrame(kFrame);
        ASSERT_TRUE(boxes.answer);

        boxes.answer(answer);
        EXPECT_EQ(boxes.closed, std::vector<std::string>{"ErrorBox with its callback"});
        own.RunFrame(kFrame);
        // Ties the quit to the answer: No must leave the game running although the box was closed
        // just the same.
        EXPECT_EQ(own.HasQuit(), answer == MessageBoxResult::Yes);
    }
}

}  // namespace
