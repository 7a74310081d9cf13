#pragma once
// BindingManager: the registry that joins view models and screens by name. A view model registers
// as a named source; a screen's data context is enrolled as waiting for a source name. Whenever
// both sides of a name are present, every data context of the name is given the source (in
// enrolment order) and binds its bindings; when the source goes, they unbind and stay enrolled
// for the next source of that name. Sources, contexts and bindings may come in any order.
//
// One process-wide instance, made on first use. Null arguments are argument errors; every other
// problem is a warning or error line in the engine log and leaves the registry unchanged.
// Main thread only. Sources and data contexts are held by address: each withdraws itself before
// it is destroyed (BindUtility::RemoveSource, DataContextRegister).

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace Vantor {

class IDataContext;

class BindingManager {
public:
    static BindingManager& Instance();

    // Registers and binds the name's data contexts. A name already in use logs
    // "Source {0} is already added." and keeps the first source.
    void AddSource(engine::Object* source, std::string_view name);
    // Unregisters and unbinds; an unregistered source changes nothing.
    void RemoveSource(engine::Object* source);
    // Unbinds and binds the source's name again, so every binding re-reads its value.
    void RefreshSource(engine::Object* source);
    engine::Object* GetSource(std::string_view name) const;

    // Enrols the data context, and binds it at once when its source is registered.
    void AddDataContext(IDataContext* dataContext, std::string_view sourceName);
    // Withdraws the data context and unbinds it; nullptr is ignored.
    void RemoveDataContext(IDataContext* dataContext);

    // Unbinds every enrolled data context, then forgets every source and data context.
    void Clear();

    // When on, the operations write what they do to the engine log.
    bool EnableDebug() const { return enableDebug_; }
    void SetEnableDebug(bool enable) { enableDebug_ = enable; }

private:
    BindingManager() = default;
    void BindSource(const std::string& name);
    void UnbindSource(const std::string& name);
    // Sets the source of each data context enrolled for name when the call begins and still
    // enrolled at its turn (a binding's work may enrol or withdraw contexts).
    void SetSourceOfEach(const std::string& name, engine::Object* source);

    std::map<std::string, std::vector<IDataContext*>, std::less<>> dataContextDictionary_;
    std::unordered_map<const IDataContext*, std::string> dataContextNameDictionary_;
    std::map<std::string, engine::Object*, std::less<>> sourceDictionary_;
    std::unordered_map<const engine::Object*, std::string> sourceNameDictionary_;
    bool enableDebug_ = false;
};

}  // namespace Vantor
