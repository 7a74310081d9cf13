#pragma once
// MotionGraph: the animation state machine of an object, as far as code sees it: named
// parameters (bool, int, float, and triggers, which stay set until the graph uses them up or they
// are reset), the current state's name and its tags. It is initialised while it is in effect;
// before that (its object inactive) nothing should be set on it. Parameters a scene names are
// not declared ahead: setting one makes it; reading one never set gives false, 0 or not set.
// Playing the states is a later stage.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {

class MotionGraph : public Component {
    ENGINE_OBJECT(MotionGraph, Component)
public:
    bool IsInitialised() const { return IsInEffect(); }

    void SetBool(std::string_view name, bool value) { Slot(name).number = value ? 1 : 0; }
    bool GetBool(std::string_view name) const { return Read(name) != 0; }
    void SetInt(std::string_view name, int32_t value) { Slot(name).number = value; }
    int32_t GetInt(std::string_view name) const { return static_cast<int32_t>(Read(name)); }
    void SetFloat(std::string_view name, float value) { Slot(name).number = value; }
    float GetFloat(std::string_view name) const { return static_cast<float>(Read(name)); }
    void FireTrigger(std::string_view name) { Slot(name).trigger = true; }
    void ResetTrigger(std::string_view name) { Slot(name).trigger = false; }
    bool IsTriggerSet(std::string_view name) const;
    // Reads the trigger and clears it, as the state machine does when a transition takes it.
    bool ConsumeTrigger(std::string_view name);

    const std::string& StateName() const { return stateName_; }
    void SetStateName(std::string name) { stateName_ = std::move(name); }
    const List<std::string>& StateTags() const { return stateTags_; }
    bool StateHasTag(std::string_view tag) const;

private:
    struct Parameter {
        double number = 0;
        bool trigger = false;
    };
    struct NameHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    static void Describe(TypeBuilder<MotionGraph>& t);
    Parameter& Slot(std::string_view name);
    double Read(std::string_view name) const;

    std::unordered_map<std::string, Parameter, NameHash, std::equal_to<>> parameters_;
    std::string stateName_;
    List<std::string> stateTags_;
};

}  // namespace engine
