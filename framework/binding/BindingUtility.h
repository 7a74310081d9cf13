#pragma once
// BindingUtility: what binder components use to reach their data context, to show and hide
// objects the way bound views are shown and hidden, and to walk property paths.
//
//   dataContext_ = BindingUtility::AddBinding(&binding_, Owner());   // on the first frame
//   BindingUtility::RemoveBinding(&binding_, dataContext_);          // when destroyed
//
// Components marked for destruction are not found.
//
// A property path is property names joined by "." ("Player.Gold"), read through the type table:
// each segment is looked up on the class of the object reached so far, or, where that object is
// null, on the class its property declares. A malformed path, or a segment that names no property,
// is an argument error (engine::ArgumentError): "path is null", "Invalid path <path>",
// "Failed to find property <path> in <object>".

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/scene/SceneObject.h"
#include "framework/binding/IBinding.h"
#include "framework/binding/IDataContext.h"

namespace Vantor {

class BindingUtility {
public:
    // The first IDataContext on object or its ancestors, nearest first; nullptr when none.
    static IDataContext* FindDataContext(const engine::SceneObject& object);
    // The IDataContext on object itself, or nullptr.
    static IDataContext* FindOwnDataContext(const engine::SceneObject& object);

    // Adds to the nearest data context and returns it, for the later removal; without one, logs
    // "Failed to find DataContext" and returns nullptr.
    static IDataContext* AddBinding(IBinding* binding, const engine::SceneObject& object);
    static IDataContext* AddBinding(std::span<IBinding* const> bindings, const engine::SceneObject& object);
    // Nothing when dataContext is nullptr.
    static void RemoveBinding(IBinding* binding, IDataContext* dataContext);
    static void RemoveBinding(std::span<IBinding* const> bindings, IDataContext* dataContext);

    // Through the particle switch the object may carry (ParticleHook); for a plain object, sets its
    // active flag, and only when the flag differs.
    static void SetObjectActive(engine::SceneObject& object, bool value);
    // Binds the data context on view itself (a list's row) to item, or unbinds it for nullptr;
    // nothing when the view has none.
    static void SetViewSource(engine::SceneObject& view, engine::Object* item);
    // An engine error (or warning) about a component's setup, followed by the object it concerns
    // in brackets.
    static void LogError(std::string_view text, const engine::SceneObject& context);
    static void LogWarning(std::string_view text, const engine::SceneObject& context);

    // The last segment: the whole path without ".", ArgumentError for one ending in ".".
    static std::string_view GetPropertyName(std::string_view path);
    // The object that holds the last segment's property: obj itself for a one-segment path;
    // nullptr when a property on the way holds none.
    static engine::Object* GetBindingObject(engine::Object* obj, std::string_view path);
    // The property's value, or null with the logged error "Failed to find property {0} in {1}".
    static engine::Value GetPropertyValue(const engine::Object* obj, std::string_view propertyName);
    // Every segment read in turn; null when an object on the way is null.
    static engine::Value GetNestedPropertyValue(engine::Object* obj, std::string_view path);
    // Writes the last segment; false, writing nothing, when an object on the way is null.
    static bool SetNestedPropertyValue(engine::Object* obj, std::string_view path, const engine::Value& value);

private:
    template <class Bindings>
    static IDataContext* AddToNearest(Bindings bindings, const engine::SceneObject& object);
};

}  // namespace Vantor
