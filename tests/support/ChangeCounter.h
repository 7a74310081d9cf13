#pragma once
// Counts the changes a ChangeSource reports, for the tests of the classes that report them:
//
//     const auto changes = testsupport::ChangeCounter::Link(dictionary);
//     dictionary.Set("a", 1);
//     EXPECT_EQ(changes->count, 1);

#include <memory>

#include "engine/core/ChangeSource.h"
#include "engine/core/IChangeListener.h"

namespace testsupport {

class ChangeCounter final : public engine::IChangeListener {
public:
    static std::shared_ptr<ChangeCounter> Link(const engine::ChangeSource& source) {
        auto counter = std::make_shared<ChangeCounter>();
        source.SetChangeListener(counter);
        return counter;
    }

    void OnChanged() override { ++count; }

    int count = 0;
};

}  // namespace testsupport
