#pragma once
// TimeController: combines named slow-down factors into the engine's time scale. Whoever wants
// the game slower sets a factor under a name of its own and removes it when done; the time scale
// is the product of the factors present (1 with none). One per scene; the latest created is the
// one GetInstance returns.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "framework/utility/SceneInstance.h"

namespace Vantor {

class TimeController : public engine::Component {
    ENGINE_OBJECT(TimeController, engine::Component)
public:
    // The stored controller, else the first in the loaded scenes; null (and an error logged) when
    // there is none.
    static TimeController* GetInstance();

    // Stores the factor under the name, replacing an earlier one, and applies the product.
    // ArgumentError for a negative or non-finite factor, which the engine's clock cannot take.
    void SetTimeScale(const std::string& name, float scaleFactor);
    // A name that was never set logs a warning and changes nothing.
    void RemoveTimeScale(std::string_view name);

    // The product last applied.
    float TimeScale() const { return timeScale_; }
    bool EnableDebug() const { return enableDebug_; }
    void SetEnableDebug(bool enable) { enableDebug_ = enable; }

protected:
    void OnCreated() override;

private:
    static void Describe(engine::TypeBuilder<TimeController>& t);
    void ApplyTimeScale();

    static SceneInstance<TimeController> instance_;

    bool enableDebug_ = false;
    std::map<std::string, float, std::less<>> timeScaleDictionary_;
    float timeScale_ = 1;
};

}  // namespace Vantor
