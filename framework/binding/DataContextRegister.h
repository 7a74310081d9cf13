#pragma once
// DataContextRegister: enrols the IDataContext of its own object with the BindingManager under
// requiredSource (a scene field: the name of the view model the screen binds to) when it is
// created, and withdraws it when destroyed. Attach it after the data context.

#include <string>
#include <utility>

#include "engine/scene/Component.h"

namespace Vantor {

class IDataContext;

class DataContextRegister : public engine::Component {
    ENGINE_OBJECT(DataContextRegister, engine::Component)
public:
    const std::string& RequiredSource() const { return requiredSource_; }
    void SetRequiredSource(std::string name) { requiredSource_ = std::move(name); }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static void Describe(engine::TypeBuilder<DataContextRegister>& t);

    std::string requiredSource_;
    IDataContext* dataContext_ = nullptr;
};

}  // namespace Vantor
