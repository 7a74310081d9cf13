#include "framework/binding/DataContextRegister.h"

#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/BindingManager.h"
#include "framework/binding/BindingUtility.h"

namespace Vantor {

ENGINE_REGISTER(DataContextRegister)

void DataContextRegister::Describe(engine::TypeBuilder<DataContextRegister>& t) {
    t.Field("requiredSource", &DataContextRegister::requiredSource_);
}

void DataContextRegister::OnCreated() {
    dataContext_ = BindingUtility::FindOwnDataContext(Owner());
    if (!dataContext_) {
        engine::Log::Error("No data context");
        return;
    }
    BindingManager::Instance().AddDataContext(dataContext_, requiredSource_);
}

void DataContextRegister::OnDestroyed() { BindingManager::Instance().RemoveDataContext(dataContext_); }

}  // namespace Vantor
