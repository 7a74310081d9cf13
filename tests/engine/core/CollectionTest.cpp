#include "engine/core/Collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/List.h"
#include "engine/core/TypeBuilder.h"

namespace collectiontest {

class Item : public engine::Object {
    ENGINE_OBJECT(Item, engine::Object)
public:
    int size = 0;
};
ENGINE_REGISTER(Item)

// Only the read side, as a collection that does not change from outside.
class SingleItemCollection : public engine::Collection {
    ENGINE_OBJECT(SingleItemCollection, engine::Collection)
public:
    size_t Count() const override { return 1; }
    engine::Value At(size_t) const override { return engine::Value(1); }
    engine::ValueType ItemType() const override { return engine::ValueType::Of<int>(); }
};
ENGINE_REGISTER(SingleItemCollection)

}  // namespace collectiontest

namespace {

using engine::Value;
using namespace collectiontest;

std::vector<std::pair<Value, Value>> Entries(const engine::Collection& collection) {
    std::vector<std::pair<Value, Value>> entries;
    collection.ForEach([&](const Value& key, const Value& item) { entries.emplace_back(key, item); });
    return entries;
}

TEST(Collection, ListServesTypedCodeAndValues) {
    engine::List<std::string> list{"a", "b"};
    engine::Collection& collection = list;
    collection.AddItem(Value("c"));
    list.Insert(0, "z");
    EXPECT_FALSE(collection.IsDictionary());
    EXPECT_EQ(collection.ItemType(), engine::ValueType::Of<std::string>());
    EXPECT_EQ(collection.Count(), 4u);
    EXPECT_EQ(collection.At(3), Value("c"));
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_EQ(Entries(collection), (std::vector<std::pair<Value, Value>>{
                                       {Value(uint64_t{0}), Value("z")}, {Value(uint64_t{1}), Value("b")}, {Value(uint64_t{2}), Value("c")}}));

    EXPECT_THROW(collection.AddItem(Value(5)), engine::InvalidCastError);
    EXPECT_THROW(collection.SetItem(Value(0), Value("x")), engine::ArgumentError);
    EXPECT_THROW(collection.At(3), engine::ArgumentError);
    EXPECT_THROW(list[3], engine::ArgumentError);
    collection.Clear();
    EXPECT_EQ(list.Count(), 0u);
}

TEST(Collection, DictionaryKeepsInsertionOrderThroughRemovalsAndReplacements) {
    engine::Dictionary<int32_t, std::string> dictionary;
    dictionary.Add(10, "ten");
    dictionary.Add(2, "two");
    dictionary.Add(7, "seven");
    dictionary.Set(10, "TEN");  // replaced in place
    EXPECT_TRUE(dictionary.Remove(2));
    EXPECT_FALSE(dictionary.Remove(2));
    dictionary.Set(3, "three");
    EXPECT_EQ(Entries(dictionary), (std::vector<std::pair<Value, Value>>{
                                       {Value(10), Value("TEN")}, {Value(7), Value("seven")}, {Value(3), Value("three")}}));
    EXPECT_EQ(*dictionary.Find(7), "seven");  // the index follows the shifted entries
    EXPECT_EQ(dictionary.Find(2), nullptr);
    try {
        dictionary.Add(7, "again");
        FAIL();
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added.");
    }
    EXPECT_THROW(dictionary.Get(99), engine::ArgumentError);
}

TEST(Collection, DictionaryOnTheValueSide) {
    engine::Dictionary<std::string, int32_t> dictionary;
    engine::Collection& collection = dictionary;
    EXPECT_TRUE(collection.IsDictionary());
    EXPECT_EQ(collection.KeyType(), engine::ValueType::Of<std::string>());
    collection.SetItem(Value("Travel"), Value(int64_t{-1}));  // converted to the item type
    EXPECT_EQ(dictionary.Get("Travel"), -1);
    EXPECT_EQ(collection.AddNewItem(Value("Work")), Value(0));
    EXPECT_EQ(collection.At(1), Value(0));
    EXPECT_THROW(collection.SetItem(Value(5), Value(1)), engine::InvalidCastError);
    EXPECT_THROW(collection.AddItem(Value(1)), engine::ArgumentError);
}

TEST(Collection, OwnedObjectItemsAreMadeByTheCollection) {
    engine::Dictionary<int32_t, std::shared_ptr<Item>> dictionary;
    engine::Collection& collection = dictionary;
    EXPECT_EQ(collection.ItemType(), engine::ValueType::Of<Item*>());
    const Value made = collection.AddNewItem(Value(4));
    made.As<Item*>()->size = 3;
    EXPECT_EQ(dictionary.Get(4)->size, 3);

    auto outside = std::make_shared<Item>();
    EXPECT_THROW(collection.SetItem(Value(5), Value(outside.get())), engine::InvalidOperationError);

    engine::List<std::shared_ptr<Item>> list;
    list.AddNewItem(Value()).As<Item*>()->size = 8;
    EXPECT_EQ(list[0]->size, 8);
    EXPECT_THROW(list.AddNewItem(Value(1)), engine::ArgumentError);
}

TEST(Collection, ReadOnlyByDefault) {
    SingleItemCollection single;
    engine::Collection& collection = single;
    EXPECT_FALSE(collection.IsDictionary());
    EXPECT_EQ(Entries(collection), (std::vector<std::pair<Value, Value>>{{Value(uint64_t{0}), Value(1)}}));
    EXPECT_THROW(collection.Clear(), engine::InvalidOperationError);
    EXPECT_THROW(collection.AddItem(Value(1)), engine::InvalidOperationError);
    EXPECT_THROW(collection.SetItem(Value(1), Value(1)), engine::InvalidOperationError);
    EXPECT_THROW(collection.AddNewItem(Value()), engine::InvalidOperationError);
}

}  // namespace
