#pragma once
// Binding: ties one property of a source to one property of a target, through a value converter.
// The source property is named by a dotted path from the object its data context binds it to
// ("Shop.Gold"); the target's path is resolved once, at construction, against the target given
// (usually a binder component, whose write-only property applies the value to its widget).
//
//   Binding binding("Gold", &label, "text");              // OneWay, the default converter
//   dataContext->AddBinding(&binding);                    // binds when the context has a source
//
// Modes: OneWay copies the source into the target at bind time and on every change the source
// tells of (a notification naming the property, or no property); TwoWay does that and copies the
// target back on the target's notifications; OneWayToSource copies the target into the source at
// bind time and on the target's notifications. The path is resolved once per bind: a change of an
// object on the way (the "Shop" of "Shop.Gold") is seen only when the data context binds again.
// Flags reset the target (ResetTargetValue) or the source (ResetSourceValue) to their empty value
// (null, zero, false, empty text) when the binding unbinds.
//
// Problems are logged engine errors and leave the binding unbound: "target is null",
// "sourcePath is null", "targetPath is null", "Invalid target path {0}", "bindingSource is null",
// "Invalid source path {0}". A malformed path, or a segment that names no property, is the
// argument error of BindingUtility: at construction the binding logs it and never binds; at bind
// time it reaches the caller (the data context, which logs it). A value the converter or the
// property cannot take is logged and that write skipped. Writes while unbound log "Unbound".
//
// Destroying a bound binding unsubscribes it, without the resets of Unbind. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Error.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "framework/binding/ChangeSubscription.h"
#include "framework/binding/IBinding.h"
#include "framework/binding/IValueConverter.h"
#include "framework/binding/PropertyName.h"

namespace Vantor {

class Binding final : public IBinding {
public:
    enum class BindingMode : int32_t { OneWay = 0, TwoWay = 1, OneWayToSource = 2 };
    enum class ControlFlags : int32_t { None = 0, ResetSourceValue = 1, ResetTargetValue = 2 };

    // Without a converter argument the provider's default converter is used; a null converter
    // passes values unconverted.
    Binding(std::string_view sourcePath, engine::Object* target, std::string_view targetPath,
            BindingMode mode = BindingMode::OneWay);
    Binding(std::string_view sourcePath, engine::Object* target, std::string_view targetPath,
            const IValueConverter* converter);
    Binding(std::string_view sourcePath, engine::Object* target, std::string_view targetPath, BindingMode mode,
            const IValueConverter* converter);
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    ControlFlags Flags() const { return flags_; }
    void SetFlags(ControlFlags flags) { flags_ = flags; }
    BindingMode Mode() const { return mode_; }

    bool IsBound() const override { return source_.Get() != nullptr; }
    void Bind(engine::Object& source) override;
    void Unbind() override;
    // "Binding (0000002A)".
    std::string ToString() const override;

    void UpdateTarget();
    void UpdateSource();

    // The object at the end of the source path while bound, else nullptr.
    engine::Object* Source() const { return source_.Get(); }
    // The object at the end of the target path.
    engine::Object* Target() const { return target_.Get(); }
    const std::string& SourcePath() const { return sourcePath_; }
    const std::string& SourcePropertyName() const { return sourcePropertyName_; }
    // The target property's name (the last segment of the path given).
    const std::string& TargetPath() const { return targetPath_; }

private:
    void Configure(engine::Object* target, std::string_view targetPath);
    void Subscribe();
    void Unsubscribe();
    void InitValue();
    void ResetValue();
    void ResetTarget();
    void ResetSource();
    void WriteEmpty(const engine::PropertyInfo& property, engine::Object* object);
    void LogSkippedWrite(const engine::PropertyInfo& property, const engine::Error& error) const;
    void OnSourcePropertyChanged(engine::Object& sender, PropertyName propertyName);
    void OnTargetPropertyChanged(engine::Object& sender, PropertyName propertyName);
    // Reads from, converts and writes to; a value that does not fit is logged and not written.
    void Transfer(const engine::PropertyInfo& from, engine::Object& reader, const engine::PropertyInfo& to,
                  engine::Object& writer, bool back);
    bool Watches(BindingMode first, BindingMode second) const { return mode_ == first || mode_ == second; }

    engine::ObjectRef source_;
    std::string sourcePath_;
    engine::ObjectRef target_;
    std::string targetPath_;
    std::string sourcePropertyName_;
    BindingMode mode_;
    ControlFlags flags_ = ControlFlags::None;
    const IValueConverter* converter_;
    const engine::PropertyInfo* sourcePropertyInfo_ = nullptr;
    const engine::PropertyInfo* targetPropertyInfo_ = nullptr;
    ChangeSubscription sourceSubscription_;
    ChangeSubscription targetSubscription_;
    uint32_t id_ = NewBindingId();
    bool configured_ = false;
};

constexpr Binding::ControlFlags operator|(Binding::ControlFlags a, Binding::ControlFlags b) {
    return static_cast<Binding::ControlFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(Binding::ControlFlags flags, Binding::ControlFlags flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace Vantor
