#pragma once
// Where the engine's Value joins the composite formatter (Format.h): with this header included,
// a Value is a format argument like any other, found by argument-dependent lookup.
//
//     engine::Format("{0:N0} gold", property.Get(player));

#include "engine/core/Value.h"
#include "engine/text/FormatArg.h"

namespace engine {

// Numbers, text, DateTime and TimeSpan as themselves (so "{0:N0}" or "{0:yyyy-MM-dd}" apply), an
// enumeration as its member's name (its number when it has none), null as nothing, vectors and
// colours with their numbers in the culture's form, the other kinds in the form of ToString. It
// refers into the value, which must outlive it (a call's arguments do).
FormatArg ToFormatArg(const Value& value);

}  // namespace engine
