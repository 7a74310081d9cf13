#pragma once
// TableSteps: the words in which GameDataSet writes down how each static table is loaded, once,
// in one table of tables. An entry names the root record and the asset, then its steps, run in
// order:
//
//     TableOf<LevelContainer>("Common/Level",
//         Pass(ListOf(&LevelContainer::LevelList, "LevelList"),
//              Unique(Target{&Indexes::levelDataDictionary, "levelDataDictionary"},
//                     KeyOf(&LevelData::LevelID, "LevelID"))))
//
// A Pass walks one list of the record in table order and hands each row to its fills in turn: a
// keyed index under a duplicate policy (Unique, FirstWins, LastWins), a grouping (Listed), a list
// of rows (Copied), or a named function of the loader's (Each). A grouping or a list of rows may
// be sorted once the pass is over, and the walked list itself in place before it (SortedBy). A
// Call runs a named function of the loader's on the whole record.
//
// A walked list must be present unless it is Optional, and may hold no empty row; a text key must
// be present in every row it is read from. Any fault stops the load with LoadStopped, whose text
// names the list, key member or index (the member names, as the tables spell them). The loader
// (the owner of the named functions) and the set of indexes are the caller's types.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/List.h"
#include "engine/core/Value.h"
#include "engine/text/Format.h"

namespace Vantor::Quillan::TableSteps {

// Stops the load at the table being read.
class LoadStopped : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Row>
using RowList = engine::List<std::shared_ptr<Row>>;

// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    const engine::Value boxed(value);
    const std::string_view name = boxed.GetIf<engine::EnumValue>()->Name();
    return name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(name);
}

// A key as the duplicate-key message shows it.
inline std::string KeyText(const std::string& key) { return key; }
inline std::string KeyText(int32_t key) { return std::to_string(key); }
template <class E>
    requires std::is_enum_v<E>
std::string KeyText(E key) {
    return EnumName(key);
}

// The list, once it is known to be present and to hold no empty row.
template <class Row>
RowList<Row>& Require(RowList<Row>* list, std::string_view name) {
    if (!list) throw LoadStopped(engine::Format("the list {0} is missing", name));
    for (const std::shared_ptr<Row>& row : *list) {
        if (!row) throw LoadStopped(engine::Format("the list {0} has an empty row", name));
    }
    return *list;
}

template <class K, class V>
void Append(engine::Dictionary<K, std::vector<V>>& groups, const std::type_identity_t<K>& key, V item) {
    if (std::vector<V>* list = groups.Find(key)) {
        list->push_back(std::move(item));
    } else {
        groups.Add(key, std::vector<V>{std::move(item)});
    }
}

// No sort.
struct Unsorted {};

// Ascending by a 32-bit member, over rows or pointers to rows.
template <class Rows, class Member>
void SortBy(Rows& rows, Member member) {
    if constexpr (!std::is_same_v<Member, Unsorted>) {
        std::stable_sort(rows.begin(), rows.end(), [member](const auto& a, const auto& b) {
            return std::invoke(member, *a) < std::invoke(member, *b);
        });
    }
}

template <class K, class V, class Member>
void SortEach(engine::Dictionary<K, std::vector<V>>& groups, Member member) {
    if constexpr (!std::is_same_v<Member, Unsorted>) {
        std::vector<K> keys;
        keys.reserve(groups.Count());
        for (const auto& entry : groups) keys.push_back(entry.key);
        for (const K& key : keys) SortBy(*groups.Find(key), member);
    }
}

// A list of a root record, by its accessor and its member name.
template <class C, class Row, class Sort = Unsorted>
struct List {
    RowList<Row>* (C::*get)();
    const char* name;
    bool optional = false;
    Sort sort{};

    // Absent reads as empty.
    constexpr List Optional() const { return {get, name, true, sort}; }
    // Sorted in place before the pass.
    template <class Member>
    constexpr List<C, Row, Member> SortedBy(Member member) const {
        return {get, name, optional, member};
    }
};

template <class C, class L>
constexpr List<C, typename L::value_type::element_type> ListOf(L* (C::*get)(), const char* name) {
    return {get, name};
}

// A key member of a row: a value, or a text that every row must have.
template <class Row, class T>
struct Key {
    const T& (Row::*get)() const;
    const char* name;

    decltype(auto) Of(const Row& row) const {
        const T& value = (row.*get)();
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            if (!value) throw LoadStopped(engine::Format("a row has no {0}", name));
            return *value;
        } else {
            return value;
        }
    }
};

template <class Row, class T>
constexpr Key<Row, T> KeyOf(const T& (Row::*get)() const, const char* name) {
    return {get, name};
}

// An enumeration member of a row, keyed by the enumerator's name.
template <class Row, class E>
struct NameKey {
    const E& (Row::*get)() const;

    std::string Of(const Row& row) const { return EnumName((row.*get)()); }
};

template <class Row, class E>
constexpr NameKey<Row, E> NameKeyOf(const E& (Row::*get)() const) {
    return {get};
}

// An index of the set, by its member and its name.
template <class Member>
struct Target {
    Member member;
    const char* name;

    constexpr Target(Member member, const char* name) : member(member), name(name) {}
};

enum class Policy { Unique, FirstWins, LastWins };

template <Policy P, class Set, class K, class Row, class KeyT>
struct Keyed {
    Target<engine::Dictionary<K, const Row*> Set::*> index;
    KeyT key;

    void Begin(Set& set, size_t rows) const { (set.*index.member).Reserve(rows); }
    template <class Owner>
    void Add(Owner&, Set& set, const Row& row) const {
        engine::Dictionary<K, const Row*>& target = set.*index.member;
        const auto& k = key.Of(row);
        if constexpr (P == Policy::Unique) {
            if (target.ContainsKey(k)) {
                throw LoadStopped(engine::Format("duplicate key {0} in {1}", KeyText(k), index.name));
            }
            target.Add(k, &row);
        } else if constexpr (P == Policy::FirstWins) {
            if (!target.ContainsKey(k)) target.Add(k, &row);
        } else {
            target.Set(k, &row);
        }
    }
    void Finish(Set&) const {}
};

// A second row with a key stops the load.
template <class Set, class K, class Row, class KeyT>
constexpr Keyed<Policy::Unique, Set, K, Row, KeyT> Unique(Target<engine::Dictionary<K, const Row*> Set::*> index,
                                                          KeyT key) {
    return {index, key};
}

// A later row with a key is skipped.
template <class Set, class K, class Row, class KeyT>
constexpr Keyed<Policy::FirstWins, Set, K, Row, KeyT> FirstWins(
    Target<engine::Dictionary<K, const Row*> Set::*> index, KeyT key) {
    return {index, key};
}

// A later row with a key replaces the earlier one, which keeps its position.
template <class Set, class K, class Row, class KeyT>
constexpr Keyed<Policy::LastWins, Set, K, Row, KeyT> LastWins(
    Target<engine::Dictionary<K, const Row*> Set::*> index, KeyT key) {
    return {index, key};
}

// Every row, appended to the list of its key.
template <class Set, class K, class Row, class KeyT, class Sort = Unsorted>
struct Listed {
    Target<engine::Dictionary<K, std::vector<const Row*>> Set::*> groups;
    KeyT key;
    Sort sort{};

    constexpr Listed(Target<engine::Dictionary<K, std::vector<const Row*>> Set::*> groups, KeyT key, Sort sort = {})
        : groups(groups), key(key), sort(sort) {}

    // Each list sorted once the pass is over.
    template <class Member>
    constexpr Listed<Set, K, Row, KeyT, Member> SortedBy(Member member) const {
        return {groups, key, member};
    }

    void Begin(Set&, size_t) const {}
    template <class Owner>
    void Add(Owner&, Set& set, const Row& row) const {
        Append(set.*groups.member, key.Of(row), &row);
    }
    void Finish(Set& set) const { SortEach(set.*groups.member, sort); }
};

// Every row, in table order.
template <class Set, class Row, class Sort = Unsorted>
struct Copied {
    Target<std::vector<const Row*> Set::*> rows;
    Sort sort{};

    constexpr explicit Copied(Target<std::vector<const Row*> Set::*> rows, Sort sort = {}) : rows(rows), sort(sort) {}

    // Sorted once the pass is over.
    template <class Member>
    constexpr Copied<Set, Row, Member> SortedBy(Member member) const {
        return Copied<Set, Row, Member>(rows, member);
    }

    void Begin(Set& set, size_t count) const { (set.*rows.member).reserve(count); }
    template <class Owner>
    void Add(Owner&, Set& set, const Row& row) const {
        (set.*rows.member).push_back(&row);
    }
    void Finish(Set& set) const { SortBy(set.*rows.member, sort); }
};

// A named function of the loader's, for what a row needs beyond an index.
template <class Owner, class Row>
struct Each {
    void (Owner::*function)(Row&);

    constexpr explicit Each(void (Owner::*function)(Row&)) : function(function) {}

    template <class Set>
    void Begin(Set&, size_t) const {}
    template <class Set, class R>
    void Add(Owner& owner, Set&, R& row) const {
        (owner.*function)(row);
    }
    template <class Set>
    void Finish(Set&) const {}
};

// One walk over a list.
template <class C, class Row, class Sort, class... Fills>
struct Pass {
    List<C, Row, Sort> list;
    std::tuple<Fills...> fills;

    constexpr Pass(List<C, Row, Sort> list, Fills... fills) : list(list), fills(fills...) {}

    template <class Owner, class Set>
    void Run(Owner& owner, Set& set, C& record) const {
        RowList<Row>* rows = (record.*list.get)();
        if (!rows && list.optional) return;
        Require(rows, list.name);
        SortBy(*rows, list.sort);
        std::apply(
            [&](const auto&... fill) {
                (fill.Begin(set, rows->Count()), ...);
                for (const std::shared_ptr<Row>& row : *rows) (fill.Add(owner, set, *row), ...);
                (fill.Finish(set), ...);
            },
            fills);
    }
};

// A named function of the loader's, on the whole record or on nothing.
template <class Function>
struct Call {
    Function function;

    constexpr explicit Call(Function function) : function(function) {}

    template <class Owner, class Set, class C>
    void Run(Owner& owner, Set&, C& record) const {
        if constexpr (std::is_invocable_v<Function, Owner&, C&>) {
            std::invoke(function, owner, record);
        } else {
            std::invoke(function, owner);
        }
    }
};

template <class C, class... Steps>
struct Table {
    using Record = C;
    const char* path;
    std::tuple<Steps...> steps;

    template <class Owner, class Set>
    void Run(Owner& owner, Set& set, C& record) const {
        std::apply([&](const auto&... step) { (step.Run(owner, set, record), ...); }, steps);
    }
};

// The table whose asset at path deserialises into C.
template <class C, class... Steps>
constexpr Table<C, Steps...> TableOf(const char* path, Steps... steps) {
    return {path, {steps...}};
}

}  // namespace Vantor::Quillan::TableSteps
