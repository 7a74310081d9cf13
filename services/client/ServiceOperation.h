#pragma once
// The shape of the two operation tables, and what code generates from them. A table is an
// X-macro list, one entry per operation in declaration order:
//
//   #define QUILLAN_SERVER_SERVICE_OPERATIONS(OP)
//       OP(CreateAccount, 3795, (std::string, username), (SecretText, password))
//       OP(Logout,       56275)
//
// OP(Name, Id, arguments...): the operation's name, letter for letter; its published identifier,
// which the message type enumeration checks at compile time against the checksum of the name
// (Crc16Arc.h); its arguments in signature order, each (kind, name), kinds as ServiceArgument.h.
//
// The kinds are names of namespace Vantor::Quillan: expand a table there. Helpers for an entry's
// arguments (pass them __VA_ARGS__ of the entry):
//   QUILLAN_SERVICE_PARAMETERS(...)      ServiceParam<std::string> username, ServiceParam<SecretText> password
//   QUILLAN_SERVICE_ARGUMENT_NAMES(...)  username, password
//   QUILLAN_SERVICE_KINDS(...)           std::string, SecretText
//   QUILLAN_SERVICE_NAME_TEXTS(...)      "username", "password"
//
// Each table also gives one descriptor per operation (ServerServiceOps::CreateAccount in
// IServerService.h, ClientServiceOps::ReplyLogin in IClientService.h), derived from
// ServiceOperation<msgType, kinds...>:
//   MsgType         the enumerator of the message type enumeration
//   OperationName   the operation's name
//   Arguments       ServiceArguments<kinds...>: Values (a tuple of the kinds' Stored types),
//                   Event (the engine::Event its subscribers take), Write(buffer, values...),
//                   Read(buffer) -> Values, in signature order; Describe(values) for a log line
//   ArgumentNames   the argument names, as texts
//   Method          requests only: the member function of IServerService
//   WriteMessage(buffer, values...) writes the u16 message type, then the arguments
// (No member is named like its operation, so ServerServiceOps::Name::OperationName is safe in an
// entry macro whose parameter is Name.)
//
// The remote request proxy, for instance, is one line per request:
//
//   #define QUILLAN_PROXY_REQUEST(Name, Id, ...)
//       void Name(QUILLAN_SERVICE_PARAMETERS(__VA_ARGS__)) override {
//           auto message = client->CreateMessage();
//           ServerServiceOps::Name::WriteMessage(*message __VA_OPT__(, QUILLAN_SERVICE_ARGUMENT_NAMES(__VA_ARGS__)));
//           SendMessage(std::move(message), NetDeliveryMethod::ReliableOrdered);
//       }
//   QUILLAN_SERVER_SERVICE_OPERATIONS(QUILLAN_PROXY_REQUEST)

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/TypeBuilder.h"
#include "framework/messages/MessageBuffer.h"
#include "services/client/Crc16Arc.h"
#include "services/client/ServiceArgument.h"

namespace Vantor::Quillan {

template <class Kind>
using ServiceParam = typename ServiceArgument<Kind>::Param;

template <class... Kinds>
struct ServiceArguments {
    static constexpr std::size_t Count = sizeof...(Kinds);
    using Values = std::tuple<typename ServiceArgument<Kinds>::Stored...>;
    using Event = engine::Event<typename ServiceArgument<Kinds>::EventArg...>;

    static void Write(MessageBuffer& buffer, const typename ServiceArgument<Kinds>::Stored&... values) {
        (ServiceArgument<Kinds>::Write(buffer, values), ...);
    }
    // A braced list reads left to right: the arguments come off the buffer in signature order.
    static Values Read(MessageBuffer& buffer) { return Values{ServiceArgument<Kinds>::Read(buffer)...}; }

    // "Name(a=1, b=\"x\", password=***)".
    static std::string Describe(std::string_view name, const std::array<std::string_view, Count>& names,
                                const Values& values) {
        return DescribeEach(name, names, values, std::index_sequence_for<Kinds...>());
    }

private:
    template <std::size_t... I>
    static std::string DescribeEach(std::string_view name,
                                    [[maybe_unused]] const std::array<std::string_view, Count>& names,
                                    [[maybe_unused]] const Values& values, std::index_sequence<I...>) {
        std::string text(name);
        text += '(';
        ((text += (I ? ", " : ""), text += names[I], text += '=',
          text += ServiceArgument<Kinds>::Describe(std::get<I>(values))),
         ...);
        text += ')';
        return text;
    }
};

template <class T, std::size_t N>
constexpr bool AllDistinct(const std::array<T, N>& values) {
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j)
            if (values[i] == values[j]) return false;
    return true;
}

template <auto MsgTypeValue, class... Kinds>
struct ServiceOperation {
    static constexpr auto MsgType = MsgTypeValue;
    using Arguments = ServiceArguments<Kinds...>;

    static void WriteMessage(MessageBuffer& buffer, const typename ServiceArgument<Kinds>::Stored&... values) {
        buffer.WriteU16(static_cast<std::uint16_t>(MsgTypeValue));
        Arguments::Write(buffer, values...);
    }
};

}  // namespace Vantor::Quillan

// The message type enumeration of a table: one enumerator per operation, in declaration order,
// valued the checksum of its name; compilation fails when one differs from the published
// identifier or when two are equal. Enumerator names are known to the type registry, so a log
// line shows them.
#define QUILLAN_SERVICE_MSG_TYPES(Enum, TABLE)                                                   \
    enum class Enum : std::int32_t { TABLE(QUILLAN_MSG_TYPE_ENUMERATOR) };                       \
    TABLE(QUILLAN_MSG_TYPE_CHECK)                                                                \
    static_assert(::Vantor::Quillan::AllDistinct(std::array{TABLE(QUILLAN_MSG_TYPE_VALUE)}),     \
                  "two operations of " #Enum " share an identifier");                           \
    QUILLAN_PP_ENUM(Enum TABLE(QUILLAN_MSG_TYPE_COMMA_NAME))

#define QUILLAN_MSG_TYPE_ENUMERATOR(OpName, Id, ...) OpName = ::Vantor::Quillan::Crc16Arc(#OpName),
#define QUILLAN_MSG_TYPE_CHECK(OpName, Id, ...) \
    static_assert(::Vantor::Quillan::Crc16Arc(#OpName) == Id, "the identifier of " #OpName " is not its name's checksum");
#define QUILLAN_MSG_TYPE_VALUE(OpName, Id, ...) ::Vantor::Quillan::Crc16Arc(#OpName),
#define QUILLAN_MSG_TYPE_COMMA_NAME(OpName, Id, ...) , OpName
#define QUILLAN_PP_ENUM(...) ENGINE_ENUM(__VA_ARGS__)

// The members of a descriptor struct that derives from ServiceOperation<msgType, kinds...>.
#define QUILLAN_SERVICE_DESCRIPTOR_BODY(OpName, ...)                                                        \
    static constexpr std::string_view OperationName = #OpName;                                              \
    static constexpr std::array<std::string_view, Arguments::Count> ArgumentNames{                          \
        QUILLAN_SERVICE_NAME_TEXTS(__VA_ARGS__)};                                                           \
    static std::string Describe(const Arguments::Values& values) {                                          \
        return Arguments::Describe(OperationName, ArgumentNames, values);                                   \
    }

#define QUILLAN_SERVICE_PARAMETERS(...) QUILLAN_PP_MAP(QUILLAN_SERVICE_PARAMETER, __VA_ARGS__)
#define QUILLAN_SERVICE_ARGUMENT_NAMES(...) QUILLAN_PP_MAP(QUILLAN_SERVICE_ARGUMENT_NAME, __VA_ARGS__)
#define QUILLAN_SERVICE_KINDS(...) QUILLAN_PP_MAP(QUILLAN_SERVICE_KIND, __VA_ARGS__)
#define QUILLAN_SERVICE_NAME_TEXTS(...) QUILLAN_PP_MAP(QUILLAN_SERVICE_NAME_TEXT, __VA_ARGS__)

// One (kind, name) pair.
#define QUILLAN_SERVICE_PARAMETER(pair) QUILLAN_SERVICE_PARAMETER_ pair
#define QUILLAN_SERVICE_PARAMETER_(kind, name) ::Vantor::Quillan::ServiceParam<kind> name
#define QUILLAN_SERVICE_ARGUMENT_NAME(pair) QUILLAN_SERVICE_ARGUMENT_NAME_ pair
#define QUILLAN_SERVICE_ARGUMENT_NAME_(kind, name) name
#define QUILLAN_SERVICE_KIND(pair) QUILLAN_SERVICE_KIND_ pair
#define QUILLAN_SERVICE_KIND_(kind, name) kind
#define QUILLAN_SERVICE_NAME_TEXT(pair) QUILLAN_SERVICE_NAME_TEXT_ pair
#define QUILLAN_SERVICE_NAME_TEXT_(kind, name) #name

// QUILLAN_PP_MAP(macro, a, b, c) is macro(a), macro(b), macro(c); nothing for no items. Enough
// rescans for far more arguments than an operation has.
#define QUILLAN_PP_MAP(macro, ...) __VA_OPT__(QUILLAN_PP_EXPAND(QUILLAN_PP_MAP_STEP(macro, __VA_ARGS__)))
#define QUILLAN_PP_MAP_STEP(macro, item, ...) \
    macro(item) __VA_OPT__(, QUILLAN_PP_MAP_AGAIN QUILLAN_PP_PARENS(macro, __VA_ARGS__))
#define QUILLAN_PP_MAP_AGAIN() QUILLAN_PP_MAP_STEP
#define QUILLAN_PP_PARENS ()
#define QUILLAN_PP_EXPAND(...) QUILLAN_PP_EXPAND_3(QUILLAN_PP_EXPAND_3(QUILLAN_PP_EXPAND_3(__VA_ARGS__)))
#define QUILLAN_PP_EXPAND_3(...) QUILLAN_PP_EXPAND_1(QUILLAN_PP_EXPAND_1(QUILLAN_PP_EXPAND_1(__VA_ARGS__)))
#define QUILLAN_PP_EXPAND_1(...) __VA_ARGS__
