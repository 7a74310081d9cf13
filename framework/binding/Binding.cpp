#include "framework/binding/Binding.h"

#include <type_traits>

#include "engine/core/Error.h"
#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "framework/binding/BindingUtility.h"
#include "framework/binding/ValueConverterProvider.h"

namespace Vantor {
namespace {

using BindingMode = Binding::BindingMode;
using ControlFlags = Binding::ControlFlags;

// What an unbinding with a reset flag writes: null for references and any value, otherwise the
// type's zero (false, 0, empty text, the first enumerator number 0, all-zero colours and vectors).
engine::Value EmptyValue(const engine::ValueType& type) {
    return engine::VisitKind(type.kind, [&](auto tag) -> engine::Value {
        using T = typename decltype(tag)::Payload;
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return engine::Value(T{});
        } else if constexpr (std::is_same_v<T, engine::EnumValue>) {
            return engine::Value(engine::EnumValue{type.type, 0});
        } else if constexpr (std::is_same_v<T, engine::Colour>) {
            return engine::Value(engine::Colour{0, 0, 0, 0});
        } else if constexpr (std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3>) {
            return engine::Value(T{});
        } else {
            return engine::Value();
        }
    });
}

void LogInvalidMode(BindingMode mode) {
    engine::Log::Error(engine::Format("Invalid mode {0}", static_cast<int32_t>(mode)));
}

}  // namespace

Binding::Binding(std::string_view sourcePath, engine::Object* target, std::string_view targetPath, BindingMode mode)
    : Binding(sourcePath, target, targetPath, mode, &ValueConverterProvider::Instance().GetDefaultConverter()) {}

Binding::Binding(std::string_view sourcePath, engine::Object* target, std::string_view targetPath,
                 const IValueConverter* converter)
    : Binding(sourcePath, target, targetPath, BindingMode::OneWay, converter) {}

Binding::Binding(std::string_view sourcePath, engine::Object* target, std::string_view targetPath, BindingMode mode,
                 const IValueConverter* converter)
    : sourcePath_(sourcePath), mode_(mode), converter_(converter) {
    if (!target) {
        engine::Log::Error("target is null");
    } else if (sourcePath.empty()) {
        const auto* component = dynamic_cast<const engine::Component*>(target);
        if (component) BindingUtility::LogError("sourcePath is null", component->Owner());
        else engine::Log::Error("sourcePath is null");
    } else if (targetPath.empty()) {
        engine::Log::Error("targetPath is null");
    } else {
        try {
            Configure(target, targetPath);
        } catch (const engine::ArgumentError& error) {
            // A malformed path is the scene's mistake: this binding stays unbound, the others bind.
            engine::Log::Error(engine::Format("{0}: {1}", ToString(), error.what()));
        }
    }
}

void Binding::Configure(engine::Object* target, std::string_view targetPath) {
    sourcePropertyName_ = BindingUtility::GetPropertyName(sourcePath_);
    engine::Object* resolved = BindingUtility::GetBindingObject(target, targetPath);
    targetPath_ = BindingUtility::GetPropertyName(targetPath);
    target_ = resolved;
    targetPropertyInfo_ = resolved ? resolved->GetType().FindProperty(targetPath_) : nullptr;
    if (!targetPropertyInfo_) {
        engine::Log::Error(engine::Format("Invalid target path {0}", targetPath));
        return;
    }
    configured_ = true;
}

std::string Binding::ToString() const { return engine::Format("Binding ({0:X8})", id_); }

void Binding::Bind(engine::Object& source) {
    if (IsBound()) Unbind();
    if (!configured_ || !target_) return;
    engine::Object* resolved = BindingUtility::GetBindingObject(&source, sourcePath_);
    if (!resolved) {
        engine::Log::Error("bindingSource is null");
        return;
    }
    sourcePropertyInfo_ = resolved->GetType().FindProperty(sourcePropertyName_);
    if (!sourcePropertyInfo_) {
        engine::Log::Error(engine::Format("Invalid source path {0}", sourcePath_));
        return;
    }
    source_ = resolved;
    Subscribe();
    InitValue();
}

void Binding::Unbind() {
    if (!IsBound()) return;
    Unsubscribe();
    ResetValue();
    source_ = nullptr;
    sourcePropertyInfo_ = nullptr;
}

void Binding::Subscribe() {
    if (Watches(BindingMode::OneWay, BindingMode::TwoWay)) {
        sourceSubscription_.ToProperties(
            source_.Get(), [this](engine::Object& sender, PropertyName name) { OnSourcePropertyChanged(sender, name); });
    }
    if (Watches(BindingMode::TwoWay, BindingMode::OneWayToSource)) {
        targetSubscription_.ToProperties(
            target_.Get(), [this](engine::Object& sender, PropertyName name) { OnTargetPropertyChanged(sender, name); });
    }
}

void Binding::Unsubscribe() {
    sourceSubscription_.Reset();
    targetSubscription_.Reset();
}

void Binding::InitValue() {
    switch (mode_) {
        case BindingMode::OneWay:
        case BindingMode::TwoWay: UpdateTarget(); return;
        case BindingMode::OneWayToSource: UpdateSource(); return;
    }
    LogInvalidMode(mode_);
}

void Binding::ResetValue() {
    switch (mode_) {
        case BindingMode::OneWay: ResetTarget(); return;
        case BindingMode::OneWayToSource: ResetSource(); return;
        case BindingMode::TwoWay:
            ResetTarget();
            ResetSource();
            return;
    }
    LogInvalidMode(mode_);
}

void Binding::ResetTarget() {
    if (HasFlag(flags_, ControlFlags::ResetTargetValue)) WriteEmpty(*targetPropertyInfo_, target_.Get());
}

void Binding::ResetSource() {
    if (HasFlag(flags_, ControlFlags::ResetSourceValue)) WriteEmpty(*sourcePropertyInfo_, source_.Get());
}

void Binding::WriteEmpty(const engine::PropertyInfo& property, engine::Object* object) {
    if (!object) return;
    try {
        property.Set(*object, EmptyValue(property.Type()));
    } catch (const engine::Error& error) {
        LogSkippedWrite(property, error);
    }
}

void Binding::LogSkippedWrite(const engine::PropertyInfo& property, const engine::Error& error) const {
    engine::Log::Error(engine::Format("{0} skipped a write of {1}: {2}", ToString(), property.Name(), error.what()));
}

void Binding::UpdateTarget() {
    engine::Object* target = target_.Get();
    if (!IsBound() || !target) {
        engine::Log::Warning("Unbound");
        return;
    }
    Transfer(*sourcePropertyInfo_, *source_.Get(), *targetPropertyInfo_, *target, false);
}

void Binding::UpdateSource() {
    engine::Object* target = target_.Get();
    if (!IsBound() || !target) {
        engine::Log::Warning("Unbound");
        return;
    }
    Transfer(*targetPropertyInfo_, *target, *sourcePropertyInfo_, *source_.Get(), true);
}

void Binding::Transfer(const engine::PropertyInfo& from, engine::Object& reader, const engine::PropertyInfo& to,
                       engine::Object& writer, bool back) {
    try {
        engine::Value value = from.Get(reader);
        if (converter_) value = back ? converter_->ConvertBack(value, to.Type()) : converter_->Convert(value, to.Type());
        to.Set(writer, value);
    } catch (const engine::Error& error) {
        LogSkippedWrite(to, error);
    }
}

void Binding::OnSourcePropertyChanged(engine::Object& sender, PropertyName propertyName) {
    if (&sender != source_.Get()) {
        engine::Log::Warning(engine::Format("Invalid sender {0}:{1}", sender.DebugName(), sender.InstanceId()));
        return;
    }
    if (!propertyName || *propertyName == sourcePropertyName_) UpdateTarget();
}

void Binding::OnTargetPropertyChanged(engine::Object& sender, PropertyName propertyName) {
    if (&sender != target_.Get()) {
        engine::Log::Warning(engine::Format("Invalid sender {0}:{1}", sender.DebugName(), sender.InstanceId()));
        return;
    }
    if (!propertyName || *propertyName == targetPath_) UpdateSource();
}

}  // namespace Vantor
