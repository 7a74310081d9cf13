#pragma once
// IntSelector: shows the objects of every config whose number passes the test against the bound
// value (TestValue(config's value, bound value)), and hides the others; an object named by several
// configs is shown when any of them passes. Scene fields: path, testFunction, configs.
//
//   {"type": "IntSelector", "fields": {"path": "Stars", "testFunction": "LessEqual", "configs": [
//       {"value": 1, "targets": ["Stars/One"]}, {"value": 2, "targets": ["Stars/Two"]}]}}

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "framework/binding/binders/Selector.h"

namespace Vantor {

class IntSelector final : public Selector {
    ENGINE_OBJECT(IntSelector, Selector)
public:
    enum class TestFunction : int32_t {
        Never = 0, Less = 1, LessEqual = 2, Greater = 3, GreaterEqual = 4, Equal = 5, NotEqual = 6, Always = 7
    };

    class Config final : public engine::Object {
        ENGINE_NESTED_OBJECT(IntSelector, Config, engine::Object)
    public:
        int32_t value = 0;
        Targets targets;

    private:
        static void Describe(engine::TypeBuilder<Config>& t);
    };

    TestFunction testFunction = TestFunction::Never;
    engine::List<std::shared_ptr<Config>> configs;

    int32_t IntValue() const { return intValue_; }
    void SetIntValue(int32_t value);
    // lhs compared with rhs by testFunction; a number that is no function logs
    // "Unsupported function {0}" and fails.
    bool TestValue(int32_t lhs, int32_t rhs) const;

protected:
    std::vector<const Targets*> Groups() const override { return TargetsOf(configs); }
    std::string_view ValueProperty() const override { return "IntValue"; }

private:
    static void Describe(engine::TypeBuilder<IntSelector>& t);

    int32_t intValue_ = 0;
};

ENGINE_ENUM(IntSelector::TestFunction, Never, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual, Always)

}  // namespace Vantor
