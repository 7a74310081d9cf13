#include "framework/binding/BindingUtility.h"

#include "engine/core/Error.h"
#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"
#include "framework/screens/ParticleHook.h"

namespace Vantor {
namespace {

constexpr char kSeparator = '.';

void RequireObject(const engine::Object* obj) {
    if (!obj) throw engine::ArgumentNullError("obj is null");
}

void RequirePath(std::string_view path) {
    if (path.empty()) throw engine::ArgumentNullError("path is null");
}

engine::Object* ObjectIn(const engine::Value& value) {
    if (const auto* object = value.GetIf<engine::ObjectRef>()) return object->Get();
    if (const auto* collection = value.GetIf<engine::CollectionRef>()) return collection->Get();
    return nullptr;
}

// Where a walk along a path stands: the object reached (may be null) and the class to look the
// next segment up in.
struct Step {
    engine::Object* object;
    const engine::TypeInfo* type;
};

const engine::PropertyInfo& FindSegment(const Step& at, std::string_view segment, std::string_view path,
                                        const engine::Object& start) {
    const engine::PropertyInfo* property = at.type ? at.type->FindProperty(segment) : nullptr;
    if (!property) {
        throw engine::ArgumentError(engine::Format("Failed to find property {0} in {1}", path, start.DebugName()));
    }
    return *property;
}

Step Advance(const Step& at, const engine::PropertyInfo& property) {
    engine::Object* next = at.object ? ObjectIn(property.Get(*at.object)) : nullptr;
    return {next, next ? &next->GetType() : property.Type().type};
}

// Walks the segments of path before its last one; returns where the walk ends and, in last, the
// last segment.
Step WalkToLast(engine::Object& start, std::string_view path, std::string_view& last) {
    Step at{&start, &start.GetType()};
    std::string_view rest = path;
    for (size_t dot = rest.find(kSeparator); dot != std::string_view::npos; dot = rest.find(kSeparator)) {
        at = Advance(at, FindSegment(at, rest.substr(0, dot), path, start));
        rest.remove_prefix(dot + 1);
    }
    last = rest;
    return at;
}

template <class Interface>
Interface* FindOn(const engine::SceneObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        engine::Component& component = object.ComponentAt(i);
        if (component.IsMarkedForDestruction()) continue;
        if (auto* found = dynamic_cast<Interface*>(&component)) return found;
    }
    return nullptr;
}

void LogAbout(engine::LogSeverity severity, std::string_view text, const engine::SceneObject& context) {
    std::string line(text);
    line += " (";
    line += context.DebugName();
    line += ')';
    engine::Log::Write(severity, line);
}

}  // namespace

IDataContext* BindingUtility::FindDataContext(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at; at = at->Parent()) {
        if (IDataContext* found = FindOn<IDataContext>(*at)) return found;
    }
    return nullptr;
}

IDataContext* BindingUtility::FindOwnDataContext(const engine::SceneObject& object) {
    return FindOn<IDataContext>(object);
}

template <class Bindings>
IDataContext* BindingUtility::AddToNearest(Bindings bindings, const engine::SceneObject& object) {
    IDataContext* const dataContext = FindDataContext(object);
    if (!dataContext) {
        engine::Log::Error("Failed to find DataContext");
        return nullptr;
    }
    dataContext->AddBinding(bindings);
    return dataContext;
}

IDataContext* BindingUtility::AddBinding(IBinding* binding, const engine::SceneObject& object) {
    return AddToNearest(binding, object);
}

IDataContext* BindingUtility::AddBinding(std::span<IBinding* const> bindings, const engine::SceneObject& object) {
    return AddToNearest(bindings, object);
}

void BindingUtility::RemoveBinding(IBinding* binding, IDataContext* dataContext) {
    if (dataContext) dataContext->RemoveBinding(binding);
}

void BindingUtility::RemoveBinding(std::span<IBinding* const> bindings, IDataContext* dataContext) {
    if (dataContext) dataContext->RemoveBinding(bindings);
}

void BindingUtility::SetObjectActive(engine::SceneObject& object, bool value) {
    ParticleHook::Current().SetParticleActive(object, value);
}

void BindingUtility::SetViewSource(engine::SceneObject& view, engine::Object* item) {
    if (IDataContext* context = FindOwnDataContext(view)) context->SetSource(item);
}

void BindingUtility::LogError(std::string_view text, const engine::SceneObject& context) {
    LogAbout(engine::LogSeverity::Error, text, context);
}

void BindingUtility::LogWarning(std::string_view text, const engine::SceneObject& context) {
    LogAbout(engine::LogSeverity::Warning, text, context);
}

std::string_view BindingUtility::GetPropertyName(std::string_view path) {
    RequirePath(path);
    const size_t dot = path.rfind(kSeparator);
    if (dot == std::string_view::npos) return path;
    if (dot + 1 == path.size()) throw engine::ArgumentError("Invalid path " + std::string(path));
    return path.substr(dot + 1);
}

engine::Object* BindingUtility::GetBindingObject(engine::Object* obj, std::string_view path) {
    RequireObject(obj);
    RequirePath(path);
    std::string_view last;
    return WalkToLast(*obj, path, last).object;
}

engine::Value BindingUtility::GetPropertyValue(const engine::Object* obj, std::string_view propertyName) {
    RequireObject(obj);
    if (propertyName.empty()) throw engine::ArgumentNullError("propertyName is null");
    const engine::PropertyInfo* property = obj->GetType().FindProperty(propertyName);
    if (!property) {
        engine::Log::Error(engine::Format("Failed to find property {0} in {1}", propertyName, obj->GetType().Name()));
        return {};
    }
    return property->Get(*obj);
}

engine::Value BindingUtility::GetNestedPropertyValue(engine::Object* obj, std::string_view path) {
    RequireObject(obj);
    RequirePath(path);
    std::string_view last;
    const Step at = WalkToLast(*obj, path, last);
    const engine::PropertyInfo& property = FindSegment(at, last, path, *obj);
    return at.object ? property.Get(*at.object) : engine::Value();
}

bool BindingUtility::SetNestedPropertyValue(engine::Object* obj, std::string_view path, const engine::Value& value) {
    RequireObject(obj);
    RequirePath(path);
    std::string_view last;
    const Step at = WalkToLast(*obj, path, last);
    const engine::PropertyInfo& property = FindSegment(at, last, path, *obj);
    if (!at.object) return false;
    property.Set(*at.object, value);
    return true;
}

}  // namespace Vantor
