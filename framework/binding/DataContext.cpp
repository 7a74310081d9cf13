#include "framework/binding/DataContext.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/TypeBuilder.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Vantor {

ENGINE_REGISTER(DataContext)

template <class F>
void DataContext::ForEachBinding(F&& call) {
    const std::vector<IBinding*> members = bindingList_;
    for (IBinding* binding : members) {
        if (std::find(bindingList_.begin(), bindingList_.end(), binding) != bindingList_.end()) call(*binding);
    }
}

void DataContext::BindOne(IBinding& binding, engine::Object& source) {
    try {
        binding.Bind(source);
    } catch (const engine::ArgumentError& error) {
        // A path that names nothing leaves its own binding unbound, never the screen's others.
        engine::Log::Error(error.what());
    }
}

void DataContext::SetSource(engine::Object* source) {
    if (source) {
        BindSource(*source);
    } else {
        UnbindSource();
    }
}

void DataContext::BindSource(engine::Object& source) {
    if (source_) UnbindSource();
    source_ = &source;
    // A binding's work may rebind or unbind this context; the rest then follow that instead.
    ForEachBinding([this, &source](IBinding& binding) {
        if (source_ == &source) BindOne(binding, source);
    });
}

void DataContext::UnbindSource() {
    if (!source_) return;
    source_ = nullptr;
    ForEachBinding([this](IBinding& binding) {
        if (!source_) binding.Unbind();
    });
}

void DataContext::AddBinding(IBinding* binding) {
    if (!binding) return;
    if (std::find(bindingList_.begin(), bindingList_.end(), binding) != bindingList_.end()) {
        engine::Log::Warning(engine::Format("Binding {0} is already added.", binding->ToString()));
        return;
    }
    bindingList_.push_back(binding);
    if (source_) BindOne(*binding, *source_);
}

void DataContext::RemoveBinding(IBinding* binding) {
    if (!binding) return;
    const auto found = std::find(bindingList_.begin(), bindingList_.end(), binding);
    if (found == bindingList_.end()) {
        engine::Log::Warning(engine::Format("Unknown binding {0}.", binding->ToString()));
        return;
    }
    bindingList_.erase(found);
    if (source_) binding->Unbind();
}

std::string DataContext::ToString() const { return engine::Format("DataContext ({0:X8})", InstanceId()); }

}  // namespace Vantor
