#pragma once
// The base of the binder tests' fixtures: a runtime whose one root object, "Screen", carries the
// data context the binders below it bind to, and the engine log captured for the test.

#include <gtest/gtest.h>

#include "engine/loop/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/DataContext.h"
#include "tests/support/CapturingLogSink.h"

namespace testsupport {

class BinderTestScreen : public testing::Test {
protected:
    CapturingLogSink log;
    engine::Runtime runtime{1};
    engine::SceneObject& screen = runtime.CreateObject("Screen");
    Vantor::DataContext& context = screen.Attach<Vantor::DataContext>();
};

}  // namespace testsupport
