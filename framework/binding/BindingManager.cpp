#include "framework/binding/BindingManager.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "framework/binding/IDataContext.h"

namespace Vantor {
namespace {

std::string NameOf(const engine::Object* source) { return source ? source->DebugName() : std::string("null"); }

}  // namespace

BindingManager& BindingManager::Instance() {
    // Never destroyed: data contexts may withdraw from the destructors of other statics.
    static BindingManager* const instance = new BindingManager;
    return *instance;
}

void BindingManager::AddSource(engine::Object* source, std::string_view name) {
    if (!source) throw engine::ArgumentNullError("source is null");
    if (enableDebug_) engine::Log::Message(engine::Format("AddSource, sourceName={0}, source={1}", name, NameOf(source)));
    if (sourceDictionary_.contains(name)) {
        engine::Log::Warning(engine::Format("Source {0} is already added.", name));
        return;
    }
    std::string key(name);
    sourceDictionary_.emplace(key, source);
    sourceNameDictionary_.emplace(source, key);
    BindSource(key);
}

void BindingManager::RemoveSource(engine::Object* source) {
    if (!source) throw engine::ArgumentNullError("source");
    if (enableDebug_) engine::Log::Message(engine::Format("RemoveSource, source={0}", NameOf(source)));
    const auto found = sourceNameDictionary_.find(source);
    if (found == sourceNameDictionary_.end()) return;
    const std::string name = std::move(found->second);
    sourceNameDictionary_.erase(found);
    sourceDictionary_.erase(sourceDictionary_.find(name));
    UnbindSource(name);
}

void BindingManager::RefreshSource(engine::Object* source) {
    if (!source) throw engine::ArgumentNullError("source");
    const auto found = sourceNameDictionary_.find(source);
    if (found == sourceNameDictionary_.end()) return;
    if (enableDebug_) engine::Log::Message(engine::Format("RefreshSource, source={0}", NameOf(source)));
    const std::string name = found->second;
    UnbindSource(name);
    BindSource(name);
}

engine::Object* BindingManager::GetSource(std::string_view name) const {
    const auto found = sourceDictionary_.find(name);
    return found == sourceDictionary_.end() ? nullptr : found->second;
}

void BindingManager::AddDataContext(IDataContext* dataContext, std::string_view sourceName) {
    if (!dataContext) throw engine::ArgumentNullError("dataContext is null");
    if (enableDebug_) {
        engine::Log::Message(engine::Format("AddDataContext: {0}, require source: {1}", dataContext->ToString(), sourceName));
    }
    if (dataContextNameDictionary_.contains(dataContext)) {
        engine::Log::Error(engine::Format("DataContext {0} is already registered.", dataContext->ToString()));
        return;
    }
    std::string name(sourceName);
    auto list = dataContextDictionary_.find(name);
    if (list == dataContextDictionary_.end()) list = dataContextDictionary_.emplace(name, std::vector<IDataContext*>()).first;
    list->second.push_back(dataContext);
    dataContextNameDictionary_.emplace(dataContext, name);
    if (engine::Object* source = GetSource(name)) dataContext->SetSource(source);
}

void BindingManager::RemoveDataContext(IDataContext* dataContext) {
    if (!dataContext) return;
    if (enableDebug_) engine::Log::Message(engine::Format("RemoveDataContext: {0}", dataContext->ToString()));
    const auto found = dataContextNameDictionary_.find(dataContext);
    if (found == dataContextNameDictionary_.end()) {
        engine::Log::Error(engine::Format("DataContext {0} is unregistered.", dataContext->ToString()));
        return;
    }
    const auto list = dataContextDictionary_.find(found->second);
    std::erase(list->second, dataContext);
    if (list->second.empty()) dataContextDictionary_.erase(list);
    dataContextNameDictionary_.erase(found);
    dataContext->SetSource(nullptr);
}

void BindingManager::Clear() {
    std::vector<IDataContext*> enrolled;
    for (const auto& [name, list] : dataContextDictionary_) enrolled.insert(enrolled.end(), list.begin(), list.end());
    for (IDataContext* dataContext : enrolled) {
        if (dataContextNameDictionary_.contains(dataContext)) dataContext->SetSource(nullptr);
    }
    dataContextDictionary_.clear();
    dataContextNameDictionary_.clear();
    sourceDictionary_.clear();
    sourceNameDictionary_.clear();
}

void BindingManager::BindSource(const std::string& name) {
    engine::Object* const source = GetSource(name);
    if (!source || !dataContextDictionary_.contains(name)) return;
    if (enableDebug_) engine::Log::Message("BindSource: " + name);
    SetSourceOfEach(name, source);
}

void BindingManager::UnbindSource(const std::string& name) {
    if (!dataContextDictionary_.contains(name)) return;
    if (enableDebug_) engine::Log::Message("UnbindSource: " + name);
    SetSourceOfEach(name, nullptr);
}

void BindingManager::SetSourceOfEach(const std::string& name, engine::Object* source) {
    const std::vector<IDataContext*> members = dataContextDictionary_.find(name)->second;
    for (IDataContext* dataContext : members) {
        const auto enrolled = dataContextNameDictionary_.find(dataContext);
        if (enrolled != dataContextNameDictionary_.end() && enrolled->second == name) dataContext->SetSource(source);
    }
}

}  // namespace Vantor
