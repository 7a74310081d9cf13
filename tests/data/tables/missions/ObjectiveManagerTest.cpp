#include "data/tables/missions/ObjectiveManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/missions/ILevelObjective.h"

namespace Vantor::Quillan {
namespace {

// Counts events toward a target; a level completes every `levelSize` events. Writes what happens
// to it into a shared journal.
class CountingObjective final : public ILevelObjective {
public:
    CountingObjective(std::string name, int target, std::vector<std::string>& journal, int levelSize = 0)
        : name_(std::move(name)), target_(target), levelSize_(levelSize), journal_(journal) {}

    std::function<void()> onReceive;

    const void* Tag() const override { return this; }
    bool Completed() const override { return count_ >= target_; }
    bool CurrentLevelCompleted() const override { return levelSize_ > 0 && count_ > 0 && count_ % levelSize_ == 0; }
    void ReceiveEvent(KPIType type, int32_t value) override {
        if (type == KPIType::WatchVideoAdAmount) count_ += value;
        journal_.push_back(name_ + " got " + std::to_string(count_));
        if (onReceive) onReceive();
    }
    void OnComplete() override { journal_.push_back(name_ + " complete"); }
    void OnCurrentComplete() override { journal_.push_back(name_ + " level"); }

private:
    std::string name_;
    int count_ = 0;
    int target_;
    int levelSize_;
    std::vector<std::string>& journal_;
};

class ObjectiveManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<CountingObjective> Add(std::string name, int target, int levelSize = 0) {
        auto objective = std::make_shared<CountingObjective>(std::move(name), target, journal_, levelSize);
        manager_.AddObjective(objective);
        return objective;
    }

    ObjectiveManager manager_;
    std::vector<std::string> journal_;
    int changes_ = 0;
    engine::SubscriptionHandle handle_ = manager_.ObjectiveStateChanged.Subscribe([this] { ++changes_; });
};

TEST_F(ObjectiveManagerTest, AnEmptyListDoesNothing) {
    manager_.PostEvent(KPIType::WatchVideoAdAmount, 1);
    EXPECT_EQ(changes_, 0);
}

TEST_F(ObjectiveManagerTest, EveryObjectiveGetsTheEventBeforeTheCompletedLeave) {
    const auto quick = Add("quick", 1);
    const auto steady = Add("steady", 4, 2);
    manager_.PostEvent(KPIType::WatchVideoAdAmount, 1);
    EXPECT_EQ(journal_, (std::vector<std::string>{"quick got 1", "steady got 1", "quick complete"}));
    EXPECT_EQ(changes_, 1);
    EXPECT_EQ(manager_.FindWithTag(quick.get()), nullptr) << "removed before OnComplete";

    journal_.clear();
    manager_.PostEvent(KPIType::WatchVideoAdAmount, 1);
    EXPECT_EQ(journal_, (std::vector<std::string>{"steady got 2", "steady level"}))
        << "not offered to the completed one";
    EXPECT_EQ(manager_.FindWithTag(steady.get()), steady.get()) << "a finished level is not a finished objective";
    EXPECT_EQ(changes_, 1);
}

TEST_F(ObjectiveManagerTest, ObjectivesAddedOrRemovedDuringAPassWaitForTheNext) {
    const auto first = Add("first", 9);
    const auto second = Add("second", 9);
    std::shared_ptr<CountingObjective> late;
    first->onReceive = [&] {
        manager_.RemoveObjective(second.get());
        if (!late) late = Add("late", 9);
    };
    manager_.PostEvent(KPIType::WatchVideoAdAmount, 1);
    EXPECT_EQ(journal_, (std::vector<std::string>{"first got 1"}));

    journal_.clear();
    manager_.PostEvent(KPIType::WatchVideoAdAmount, 1);
    EXPECT_EQ(journal_, (std::vector<std::string>{"first got 2", "late got 1"}));
}

TEST_F(ObjectiveManagerTest, FindWithTagIsByIdentityAndResetEmpties) {
    const auto one = Add("one", 3);
    EXPECT_EQ(manager_.FindWithTag(one.get()), one.get());
    const int elsewhere = 0;
    EXPECT_EQ(manager_.FindWithTag(&elsewhere), nullptr);
    manager_.Reset();
    EXPECT_TRUE(manager_.Objectives().empty());
}

}  // namespace
}  // namespace Vantor::Quillan
