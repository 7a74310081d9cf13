#pragma once
// ValueConverterProvider: the process-wide register of value converters by name. A binding that
// names a converter gets it here; an empty name, or one nobody registered, gets the
// DefaultConverter. Converters register and unregister themselves by hand (SpriteNameConverter
// does, for its lifetime); the provider holds them by address and owns only the default one.
//
// Problems are log lines: a null converter "Converter is null" (a warning), a name taken
// "Converter is already added, sourceName={0}, type={1}", a name not registered
// "Unregistered converter, sourceName={0}, type={1}". Main thread only.

#include <map>
#include <string>
#include <string_view>

#include "framework/binding/DefaultConverter.h"
#include "framework/binding/IValueConverter.h"

namespace Vantor {

class ValueConverterProvider {
public:
    static ValueConverterProvider& Instance();

    const IValueConverter& GetDefaultConverter() const { return defaultConverter_; }
    const IValueConverter& GetValueConverter(std::string_view name) const;

    void Register(std::string_view name, const IValueConverter* converter);
    void Unregister(std::string_view name, const IValueConverter* converter);

private:
    ValueConverterProvider() = default;

    std::map<std::string, const IValueConverter*, std::less<>> nameDictionary_;
    DefaultConverter defaultConverter_;
};

}  // namespace Vantor
