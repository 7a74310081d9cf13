/*
 * Maps names to converters that others own: Register adds an address, GetValueConverter looks it
 * up and Unregister removes it. A registered converter must stay alive until its name is
 * unregistered, because lookups dereference the stored pointer.
 */
#include "framework/binding/ValueConverterProvider.h"

#include "engine/core/TypeInfo.h"
#include "engine/log/Log.h"
#include "engine/text/Format.h"

namespace Vantor {
namespace {

// The class of a converter for the log: its registered name when it is an engine object.
std::string ClassOf(const IValueConverter& converter) {
    // A converter need not be an engine object; one that is not gives its own Name().
    if (const auto* object = dynamic_cast<const engine::Object*>(&converter)) return object->GetType().Name();
    return std::string(converter.Name());
}

}  // namespace

ValueConverterProvider& ValueConverterProvider::Instance() {
    // Built on the first call, so code that registers during start-up needs no set-up order.
    static ValueConverterProvider provider;
    return provider;
}

const IValueConverter& ValueConverterProvider::GetValueConverter(std::string_view name) const {
    const auto found = name.empty() ? nameDictionary_.end() : nameDictionary_.find(name);
    return found == nameDictionary_.end() ? defaultConverter_ : *found->second;
}

void ValueConverterProvider::Register(std::string_view name, const IValueConverter* converter) {
    if (!converter) {
        engine::Log::Warning("Converter is null");
        return;
    }
    // The first converter keeps a taken name; a second is logged and turned away.
    if (nameDictionary_.contains(name)) {
        engine::Log::Error(
            engine::Format("Converter is already added, sourceName={0}, type={1}", name, ClassOf(*converter)));
        return;
    }
    nameDictionary_.emplace(std::string(name), converter);
}

void ValueConverterProvider::Unregister(std::string_view name, const IValueConverter* converter) {
    if (!converter) {
        engine::Log::Warning("Converter is null");
        return;
    }
    const auto found = nameDictionary_.find(name);
    if (found == nameDictionary_.end()) {
        engine::Log::Error(
            engine::Format("Unregistered converter, sourceName={0}, type={1}", name, ClassOf(*converter)));
        return;
    }
    nameDictionary_.erase(found);
}

}  // namespace Vantor
