#pragma once
// AnalyticsHook: what the rules ask of the analytics manager: send one event record (such as
// Chapter_Section) through its provider. The manager installs itself (Hook.h); without one
// nothing is sent.

#include "engine/core/Object.h"
#include "framework/utility/Hook.h"

namespace Vantor::Quillan {

class AnalyticsHook : public Vantor::Hook<AnalyticsHook> {
public:
    virtual ~AnalyticsHook() = default;

    virtual void SendEvent(const engine::Object& event);
};

}  // namespace Vantor::Quillan
