#include "framework/messages/WireCodec.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/text/Format.h"
#include "engine/time/WallClock.h"
#include "framework/messages/ObjectWrapper.h"
#include "framework/json/AllowedTypes.h"
#include "framework/json/JsonExtension.h"

namespace Vantor {
namespace {

constexpr int kKindShift = 62;
constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << kKindShift) - 1;
// Universal ticks of a local time before year 1 (a positive offset) are kept by wrapping them
// below this ceiling, and unwrapped on reading.
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << kKindShift;
constexpr std::uint64_t kLocalKind = 2;

engine::DateTime UtcForOffset(std::int64_t ticks) {
    return engine::DateTime(std::clamp<std::int64_t>(ticks, 0, engine::DateTime::MaxTicks), engine::DateTimeKind::Utc);
}

}  // namespace

std::int64_t WireCodec<engine::DateTime>::ToBinary(engine::DateTime value) {
    if (value.Kind() != engine::DateTimeKind::Local) {
        return static_cast<std::int64_t>(static_cast<std::uint64_t>(value.Ticks()) |
                                         static_cast<std::uint64_t>(value.Kind()) << kKindShift);
    }
    std::int64_t utc = value.Ticks() - engine::WallClock::Current()->OffsetAtLocal(value).Ticks();
    if (utc < 0) utc += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalKind << kKindShift);
}

engine::DateTime WireCodec<engine::DateTime>::FromBinary(std::int64_t packed) {
    const auto bits = static_cast<std::uint64_t>(packed);
    const std::uint64_t kind = bits >> kKindShift;
    auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    if (kind >= kLocalKind) {  // 3 is a local time in a repeated hour: local as well
        if (ticks > kTicksCeiling - engine::TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
        ticks += engine::WallClock::Current()->OffsetAtUtc(UtcForOffset(ticks)).Ticks();
        if (ticks < 0) ticks += engine::TimeSpan::TicksPerDay;
        if (ticks < 0 || ticks > engine::DateTime::MaxTicks) throw engine::DecodeError("date-time out of range");
        return engine::DateTime(ticks, engine::DateTimeKind::Local);
    }
    if (ticks > engine::DateTime::MaxTicks) throw engine::DecodeError("date-time out of range");
    return engine::DateTime(ticks, static_cast<engine::DateTimeKind>(kind));
}

void WireCodec<engine::DateTime>::Write(MessageBuffer& buffer, engine::DateTime value) {
    buffer.WriteI64(ToBinary(value));
}

engine::DateTime WireCodec<engine::DateTime>::Read(MessageBuffer& buffer) { return FromBinary(buffer.ReadI64()); }

void WireCodec<ObjectWrapper>::Write(MessageBuffer& buffer, const ObjectWrapper& value) {
    if (!value.obj) {
        buffer.WriteString(std::string_view());
        buffer.WriteString(std::string_view());
        return;
    }
    buffer.WriteString(engine::Format("{0}, {1}", value.obj->GetType().Name(), ObjectWrapper::kModuleName));
    buffer.WriteString(JsonExtension::ToJson(*value.obj));
}

void WireCodec<ObjectWrapper>::Read(MessageBuffer& buffer, ObjectWrapper& out) { out = Read(buffer); }

ObjectWrapper WireCodec<ObjectWrapper>::Read(MessageBuffer& buffer) {
    const std::string typeName = buffer.ReadString();
    const std::string json = buffer.ReadString();
    if (typeName.empty()) return ObjectWrapper();
    const std::string name = typeName.substr(0, typeName.find(','));
    const engine::TypeInfo* type = AllowedTypes::Find(name);
    if (!type) throw engine::DecodeError("Type " + name + " is not allowed");
    return ObjectWrapper(std::shared_ptr<engine::Object>(JsonExtension::FromJson(json, *type)));
}

}  // namespace Vantor
