#pragma once
// Samples for the service operations' tests.
//
// kPayloadJson<R>: every payload record as JSON text, empty (as constructed) and filled with a
// value in each member, keys in declaration order; FilledPayload<R>() builds the filled one.
//
// Samples<Op>: for an operation descriptor, MakeValues() holds a value in each argument (a filled
// record or node, a text with non-ASCII letters, numbers at the far end of their range, an
// enumeration's last enumerator, a date with its kind) and Show(values...) writes them as one
// comparable line, records as their JSON. Available is false when a kind has no sample (a push's
// change set); Hear subscribes an event that notes each raise as "Name(shown arguments)".

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeOf.h"
#include "engine/time/DateTime.h"
#include "framework/messages/MessageBuffer.h"
#include "services/client/ServiceArgument.h"
#include "services/client/ServiceOperation.h"

#include "framework/json/JsonExtension.h"
#include "data/story/Node.h"
#include "services/client/AccountArgs.h"
#include "services/client/FreeGachaboxCountdownMessage.h"
#include "services/client/GachaboxReplyMessage.h"
#include "services/client/LevelEndMessage.h"
#include "services/client/LoginReplyMessage.h"
#include "services/client/PlatformInfo.h"
#include "services/client/ReconnectArgs.h"
#include "services/client/RewardReplyMessage.h"
#include "services/client/ServiceMailMessage.h"
#include "services/client/StyleListMessage.h"
#include "services/client/SystemEventMessage.h"
#include "services/client/ViewAdReplyMessage.h"
#include "services/save/CloudDocumentPackage.h"
#include "services/save/CloudPatchPackage.h"

namespace testsupport {

struct PayloadJson {
    std::string_view empty;
    std::string_view filled;
};

template <class R>
inline constexpr PayloadJson kPayloadJson{};

template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::RewardReplyMessage>{
    R"({"Rewards":[]})",
    R"({"Rewards":[{"ItemType":1,"ItemID":"Gold","Amount":120},{"ItemType":7,"ItemID":null,"Amount":-2}]})"};
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::ViewAdReplyMessage>{
    R"({"Category":0,"EntryList":[]})",
    R"({"Category":13,"EntryList":[{"ItemType":6,"ItemID":"Cloth_07","Amount":1}]})"};
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::StyleListMessage>{R"({"StyleList":[]})",
                                                            R"({"StyleList":["Cloth_01","HairStyle_02","花"]})"};
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::GachaboxReplyMessage>{
    R"({"Type":0,"ItemType":0,"ItemID":"","Amount":0})",
    R"({"Type":3,"ItemType":10,"ItemID":"Char_3","Amount":2147483647})"};
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::FreeGachaboxCountdownMessage>{
    R"({"FreeType":0,"HasCountdown":false,"Countdown":"00:00:00"})",
    R"({"FreeType":2,"HasCountdown":true,"Countdown":"1.02:03:04"})"};
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::LevelEndMessage>{
    R"({"starNumber":0,"gachaboxGrade":0,"valueDictionary":{}})",
    R"({"starNumber":3,"gachaboxGrade":1,"valueDictionary":{"Score":1200,"TimeTicks":-9}})"};
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::AccountArgs>{
    R"({"loginType":0,"deviceID":"","accountID":"","accountPassword":""})",
    R"({"loginType":1,"deviceID":"dev-1","accountID":"bob","accountPassword":"hunter2"})"};
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::ReconnectArgs>{
    R"({"loginType":0,"loginToken":"","deviceID":"","accountID":"","accountPassword":""})",
    R"({"loginType":1,"loginToken":"tok-9","deviceID":"dev-1","accountID":"bob","accountPassword":"hunter2"})"};
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::LoginReplyMessage>{R"({"loginToken":""})", R"({"loginToken":"tok-9"})"};
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::ServiceMailMessage>{R"({"content":"","contact":""})",
                                                              R"({"content":"游戏很好玩","contact":"bob@example.org"})"};
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::SystemEventMessage>{R"({"type":0,"args":""})",
                                                              R"({"type":0,"args":"{\"reason\":1}"})"};
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::PlatformInfo>{
    R"({"devicePlatform":0,"dataEyeID":"","channelID":"","clientVersionCode":""})",
    R"({"devicePlatform":1,"dataEyeID":"de-5","channelID":"ch-2","clientVersionCode":"103"})"};

// The cloud copy's records, which the account protocol carries as objects.
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::CloudDocumentPackage>{
    R"({"player":{"docVersion":0,"hash":"","data":""},"inventory":{"docVersion":0,"hash":"","data":""},)"
    R"("state":{"docVersion":0,"hash":"","data":""},"version":{"docVersion":0,"hash":"","data":""}})",
    R"({"player":{"docVersion":7,"hash":"5d41402abc4b2a76b9719d911017c592","data":"{\"Gold\":5}"},)"
    R"("inventory":{"docVersion":1,"hash":"","data":"{}"},"state":{"docVersion":-2,"hash":"x","data":"[]"},)"
    R"("version":{"docVersion":2147483647,"hash":"","data":"{\"名\":1}"}})"};
template <>
inline constexpr PayloadJson kPayloadJson<Vantor::Quillan::CloudPatchPackage>{
    R"({"player":{"sourceDocVersion":0,"targetDocVersion":0,"hash":"","diff":""},)"
    R"("inventory":{"sourceDocVersion":0,"targetDocVersion":0,"hash":"","diff":""},)"
    R"("state":{"sourceDocVersion":0,"targetDocVersion":0,"hash":"","diff":""},)"
    R"("version":{"sourceDocVersion":0,"targetDocVersion":0,"hash":"","diff":""}})",
    R"({"player":{"sourceDocVersion":3,"targetDocVersion":4,"hash":"ab","diff":"[{\"op\":\"replace\",\"path\":\"/Gold\",\"value\":9}]"},)"
    R"("inventory":{"sourceDocVersion":1,"targetDocVersion":1,"hash":"","diff":""},)"
    R"("state":{"sourceDocVersion":0,"targetDocVersion":1,"hash":"c","diff":"[]"},)"
    R"("version":{"sourceDocVersion":5,"targetDocVersion":6,"hash":"d","diff":"[]"}})"};

// A record filled from its sample text.
template <class R>
std::shared_ptr<R> FilledPayload() {
    return Vantor::JsonExtension::FromJson<R>(kPayloadJson<R>.filled);
}

template <class Kind>
struct Sample;

template <>
struct Sample<bool> {
    static bool Make() { return true; }
    static std::string Show(bool value) { return value ? "true" : "false"; }
};
template <class Number>
    requires std::is_same_v<Number, std::int32_t> || std::is_same_v<Number, std::uint32_t> ||
             std::is_same_v<Number, std::int64_t>
struct Sample<Number> {
    static Number Make() { return std::is_signed_v<Number> ? std::numeric_limits<Number>::min() : std::numeric_limits<Number>::max(); }
    static std::string Show(Number value) { return std::to_string(value); }
};
template <class E>
    requires std::is_enum_v<E>
struct Sample<E> {
    static E Make() { return static_cast<E>(engine::TypeOf<E>().Enumerators().back().number); }
    static std::string Show(E value) { return std::to_string(static_cast<std::int64_t>(value)); }
};
template <>
struct Sample<engine::DateTime> {
    static engine::DateTime Make() { return engine::DateTime(2026, 12, 27, 20, 15, 30, 250, engine::DateTimeKind::Utc); }
    static std::string Show(engine::DateTime value) {
        return std::to_string(value.Ticks()) + "/" + std::to_string(static_cast<int>(value.Kind()));
    }
};
template <>
struct Sample<std::string> {
    static std::string Make() { return "文本 text"; }
    static std::string Show(const std::string& value) { return "\"" + value + "\""; }
};
template <>
struct Sample<Vantor::Quillan::SecretText> : Sample<std::string> {
    static std::string Make() { return "hunter2"; }
};
template <class R>
    requires(!kPayloadJson<R>.filled.empty())
struct Sample<std::shared_ptr<R>> {
    static std::shared_ptr<R> Make() { return FilledPayload<R>(); }
    static std::string Show(const std::shared_ptr<R>& value) {
        return value ? Vantor::JsonExtension::ToJson(*value) : "null";
    }
};
// The story node, with a few members set and the rest at their defaults.
template <>
struct Sample<std::shared_ptr<Vantor::Quillan::Node>> {
    static std::shared_ptr<Vantor::Quillan::Node> Make() {
        return Vantor::JsonExtension::FromJson<Vantor::Quillan::Node>(
            R"({"GUID":1234,"text":"你好","saveNode":true,"skipNodeIdList":["n-9"],"checkSkip":{"1":2},)"
            R"("endWaitTime":1.5,"crazyNodes":[7,8]})");
    }
    static std::string Show(const std::shared_ptr<Vantor::Quillan::Node>& value) {
        return value ? Vantor::JsonExtension::ToJson(*value) : "null";
    }
};
// A push's change set: the test's own writes one 32-bit number.
template <>
struct Sample<Vantor::Quillan::ChangeSet> {
    static std::string Show(Vantor::MessageBuffer& changeSet) { return "change set " + std::to_string(changeSet.ReadU32()); }
};

template <class Kind>
concept HasSample = requires { Sample<Kind>::Make(); };

template <class Operation>
struct OperationSamples;

template <auto MsgType, class... Kinds>
struct OperationSamples<Vantor::Quillan::ServiceOperation<MsgType, Kinds...>> {
    using Values = typename Vantor::Quillan::ServiceArguments<Kinds...>::Values;
    static constexpr bool Available = (HasSample<Kinds> && ...);

    static Values MakeValues() { return Values{Sample<Kinds>::Make()...}; }
    template <class... Shown>
    static std::string Show(Shown&&... values) {
        std::string line;
        ((line += (line.empty() ? "" : ", "), line += Sample<Kinds>::Show(values)), ...);
        return line;
    }
    static std::string ShowValues(const Values& values) {
        return std::apply([](const auto&... value) { return Show(value...); }, values);
    }
    template <class Event>
    static void Hear(Event& event, std::string_view name, std::vector<std::string>& heard) {
        event.Subscribe([name, &heard](typename Vantor::Quillan::ServiceArgument<Kinds>::EventArg... values) {
            heard.push_back(std::string(name) + "(" + Show(values...) + ")");
        });
    }
};

template <auto MsgType, class... Kinds>
OperationSamples<Vantor::Quillan::ServiceOperation<MsgType, Kinds...>> SamplesFor(
    const Vantor::Quillan::ServiceOperation<MsgType, Kinds...>*);

template <class Op>
using Samples = decltype(SamplesFor(static_cast<const Op*>(nullptr)));

}  // namespace testsupport
