#include "engine/text/FormatArg.h"

#include "engine/text/NumberFormat.h"
#include "engine/time/DateTimeFormat.h"

namespace engine {

bool FormatArg::AppendTo(std::string& out, std::string_view spec, const Culture& culture) const {
    switch (type_) {
        case Type::Null: return true;
        case Type::Bool: out.append(signed_ ? "True" : "False"); return true;
        case Type::Char: out.push_back(static_cast<char>(signed_)); return true;
        case Type::Text: out.append(text_.data, text_.size); return true;
        case Type::Signed: return NumberFormat::AppendSigned(out, signed_, bits_, spec, culture);
        case Type::Unsigned: return NumberFormat::AppendUnsigned(out, unsigned_, spec, culture);
        case Type::Float: return NumberFormat::AppendFloating(out, double_, true, spec, culture);
        case Type::Double: return NumberFormat::AppendFloating(out, double_, false, spec, culture);
        case Type::DateTime: return DateTimeFormat::Append(out, DateTime(signed_, kind_), spec, culture);
        case Type::TimeSpan: return DateTimeFormat::Append(out, TimeSpan(signed_), spec, culture);
        case Type::Object: return object_->FormatTo(out, spec, culture);
        case Type::Custom: return custom_.append(custom_.object, out, spec, culture);
    }
    return true;
}

}  // namespace engine
