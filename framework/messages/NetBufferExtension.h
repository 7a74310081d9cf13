#pragma once
// NetBufferExtension: the writers and readers with which records, request arguments and replies
// go onto a message buffer and come back. Every writer has a reader that consumes exactly what it
// wrote; nothing on the buffer names a type, so both sides agree on the sequence of values.
//
//   DateTime, TimeSpan, enumerations   as WireCodec.h says (enumerations: signed 32-bit)
//   object                             u16 byte length, then a BSON document of the object
//                                      (JsonExtension); a null object is the length 0 alone
//   record (IMessage)                  its own change set, no length or null marker
//   object wrapper                     as ObjectWrapper.h says
//   boxed value                        by the value's type: an enumeration as above, a number,
//                                      Boolean or text with the buffer's own writer, DateTime,
//                                      TimeSpan and object wrapper as above
//   collections                        a u16 count, then the elements: objects, boxed values or
//                                      change sets; dictionaries a boxed key before each value
// Elements go in the collection's enumeration order; a collection holds at most 65535.
//
// The typed forms (WriteBoxedObject(buffer, 5), the collection templates) pick the encoding at
// compile time and allocate nothing; the engine::Value forms choose it at run time.
//
// Errors. A caller's mistake is an engine::ArgumentError, thrown before anything is written:
// "Object exceed max size" (a BSON form of 65536 bytes or more), "Count exceed max value" (65536
// or more elements), "Failed to find write method for type X" / "Failed to find read method for
// type X" (a boxed value of a type with no encoding), a null record or boxed value. Reading
// untrusted bytes throws engine::DecodeError and never reads out of bounds: a buffer that ends
// early, a BSON document that does not decode into the type, a dictionary that receives a key
// twice ("An item with the same key has already been added."), PopulateMessageDictionary for a
// key that is not there ("Invalid key <key>").
//
// The dictionary deltas of the records (removed, added and updated entries against a shadow copy)
// are DictionaryDelta.h; the forms below with "Delta" in their names forward to it.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/core/List.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/Value.h"
#include "framework/messages/ContainerAccess.h"
#include "framework/messages/DictionaryDelta.h"
#include "framework/messages/IMessage.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/messages/ObjectWrapper.h"
#include "framework/messages/WireCodec.h"
#include "framework/json/JsonExtension.h"

namespace Vantor {

class NetBufferExtension {
public:
    static constexpr std::size_t kMaxCount = DeltaLimits::kMaxCount;
    static constexpr std::size_t kMaxObjectBytes = 65535;

    static void Write(MessageBuffer& buffer, engine::DateTime value) { WireCodec<engine::DateTime>::Write(buffer, value); }
    static engine::DateTime ReadDateTime(MessageBuffer& buffer) { return WireCodec<engine::DateTime>::Read(buffer); }
    static void Write(MessageBuffer& buffer, engine::TimeSpan value) { WireCodec<engine::TimeSpan>::Write(buffer, value); }
    static engine::TimeSpan ReadTimeSpan(MessageBuffer& buffer) { return WireCodec<engine::TimeSpan>::Read(buffer); }

    template <class E>
        requires std::is_enum_v<E>
    static void WriteEnum(MessageBuffer& buffer, E value) {
        WireCodec<E>::Write(buffer, value);
    }
    // An enumeration value; ArgumentError for any other kind.
    static void WriteEnum(MessageBuffer& buffer, const engine::Value& value);
    // The number, as a signed 32-bit value.
    static engine::Value ReadEnum(MessageBuffer& buffer);
    template <class E>
        requires std::is_enum_v<E>
    static E ReadEnum(MessageBuffer& buffer) {
        return WireCodec<E>::Read(buffer);
    }

    static void WriteObject(MessageBuffer& buffer, const engine::Object* obj);
    static std::unique_ptr<engine::Object> ReadObject(MessageBuffer& buffer, const engine::TypeInfo& type);
    template <class T>
    static std::unique_ptr<T> ReadObject(MessageBuffer& buffer) {
        return JsonExtension::FromBson<T>(LoadBson(buffer));
    }
    // The length-prefixed byte-block halves of the two above; LoadBson gives no bytes for length 0.
    static void WriteBson(MessageBuffer& buffer, std::span<const std::uint8_t> block);
    static std::vector<std::uint8_t> LoadBson(MessageBuffer& buffer);

    static void WriteMessage(MessageBuffer& buffer, IMessage& message) { message.Serialize(buffer); }
    static void ReadMessage(MessageBuffer& buffer, IMessage& message) { message.Deserialize(buffer); }

    static void Write(MessageBuffer& buffer, const ObjectWrapper& wrapper) { WireCodec<ObjectWrapper>::Write(buffer, wrapper); }
    static ObjectWrapper ReadObjectWrapper(MessageBuffer& buffer) { return WireCodec<ObjectWrapper>::Read(buffer); }

    template <WireValue T>
    static void WriteBoxedObject(MessageBuffer& buffer, const T& value) {
        WireCodec<T>::Write(buffer, value);
    }
    static void WriteBoxedObject(MessageBuffer& buffer, const engine::Value& value);
    // An enumeration comes back as a value of the enumeration asked for.
    static engine::Value ReadBoxedObject(MessageBuffer& buffer, const engine::ValueType& type);
    template <WireValue T>
    static T ReadBoxedObject(MessageBuffer& buffer) {
        return WireCodec<T>::Read(buffer);
    }
    static bool IsSerializableType(const engine::ValueType& type);

    // ---- collections: a u16 count, then the elements ----

    // Elements are objects (smart or plain pointers, or objects); a null collection is count 0.
    template <class C>
    static void WriteCollection(MessageBuffer& buffer, const C* collection) {
        if (!collection) return buffer.WriteU16(0);
        WriteCount(buffer, ContainerAccess::Count(*collection));
        for (const auto& item : *collection) WriteObject(buffer, ObjectOf(item));
    }
    template <class C>
    static void WritePrimitiveCollection(MessageBuffer& buffer, const C& collection) {
        WriteCount(buffer, ContainerAccess::Count(collection));
        for (const auto& item : collection) WriteBoxedObject(buffer, item);
    }
    template <class C>
    static void WriteMessageCollection(MessageBuffer& buffer, const C& collection) {
        WriteCount(buffer, ContainerAccess::Count(collection));
        for (const auto& item : collection) WriteChangeSet(buffer, RequireRecord(item));
    }
    template <class D>
    static void WriteDictionary(MessageBuffer& buffer, const D* dictionary) {
        if (!dictionary) return buffer.WriteU16(0);
        WriteCount(buffer, ContainerAccess::Count(*dictionary));
        for (const auto& entry : *dictionary) {
            WriteBoxedObject(buffer, entry.key);
            WriteObject(buffer, ObjectOf(entry.value));
        }
    }
    template <class D>
    static void WritePrimitiveDictionary(MessageBuffer& buffer, const D& dictionary) {
        WriteCount(buffer, ContainerAccess::Count(dictionary));
        for (const auto& entry : dictionary) {
            WriteBoxedObject(buffer, entry.key);
            WriteBoxedObject(buffer, entry.value);
        }
    }
    template <class D>
    static void WriteMessageDictionary(MessageBuffer& buffer, const D& dictionary) {
        WriteCount(buffer, ContainerAccess::Count(dictionary));
        for (const auto& entry : dictionary) {
            WriteBoxedObject(buffer, entry.key);
            WriteChangeSet(buffer, RequireRecord(entry.value));
        }
    }

    // Readers into the caller's collection, which is emptied first. Object and record elements
    // are std::shared_ptr<T>; records are made with their default constructor, then filled.
    template <class C>
    static void ReadCollection(MessageBuffer& buffer, C& target) {
        using T = typename SharedPointee<ContainerEntry<C>>::type;
        ReadItems(buffer, target, [](MessageBuffer& b) { return std::shared_ptr<T>(ReadObject<T>(b)); });
    }
    template <class C>
    static void ReadPrimitiveCollection(MessageBuffer& buffer, C& target) {
        ReadItems(buffer, target, [](MessageBuffer& b) { return ReadBoxedObject<ContainerEntry<C>>(b); });
    }
    template <class C>
    static void ReadMessageCollection(MessageBuffer& buffer, C& target) {
        ReadItems(buffer, target, [](MessageBuffer& b) { return NewRecord<ContainerEntry<C>>(b); });
    }
    template <class D>
    static void ReadDictionary(MessageBuffer& buffer, D& target) {
        using T = typename SharedPointee<ContainerValue<D>>::type;
        ReadEntries(buffer, target, [](MessageBuffer& b) { return std::shared_ptr<T>(ReadObject<T>(b)); });
    }
    template <class D>
    static void ReadPrimitiveDictionary(MessageBuffer& buffer, D& target) {
        ReadEntries(buffer, target, [](MessageBuffer& b) { return ReadBoxedObject<ContainerValue<D>>(b); });
    }
    template <class D>
    static void ReadMessageDictionary(MessageBuffer& buffer, D& target) {
        ReadEntries(buffer, target, [](MessageBuffer& b) { return NewRecord<ContainerValue<D>>(b); });
    }

    // The same, returning a new list or dictionary.
    template <class T>
    static engine::List<std::shared_ptr<T>> ReadCollection(MessageBuffer& buffer) {
        return ReadNew<engine::List<std::shared_ptr<T>>>(buffer, [](MessageBuffer& b, auto& c) { ReadCollection(b, c); });
    }
    template <WireValue T>
    static engine::List<T> ReadPrimitiveCollection(MessageBuffer& buffer) {
        return ReadNew<engine::List<T>>(buffer, [](MessageBuffer& b, auto& c) { ReadPrimitiveCollection(b, c); });
    }
    template <class T>
    static engine::List<std::shared_ptr<T>> ReadMessageCollection(MessageBuffer& buffer) {
        return ReadNew<engine::List<std::shared_ptr<T>>>(buffer, [](MessageBuffer& b, auto& c) { ReadMessageCollection(b, c); });
    }
    template <class K, class T>
    static engine::Dictionary<K, std::shared_ptr<T>> ReadDictionary(MessageBuffer& buffer) {
        return ReadNew<engine::Dictionary<K, std::shared_ptr<T>>>(buffer, [](MessageBuffer& b, auto& d) { ReadDictionary(b, d); });
    }
    template <class K, WireValue V>
    static engine::Dictionary<K, V> ReadPrimitiveDictionary(MessageBuffer& buffer) {
        return ReadNew<engine::Dictionary<K, V>>(buffer, [](MessageBuffer& b, auto& d) { ReadPrimitiveDictionary(b, d); });
    }
    template <class K, class T>
    static engine::Dictionary<K, std::shared_ptr<T>> ReadMessageDictionary(MessageBuffer& buffer) {
        return ReadNew<engine::Dictionary<K, std::shared_ptr<T>>>(buffer,
                                                                  [](MessageBuffer& b, auto& d) { ReadMessageDictionary(b, d); });
    }

    // Reads a message dictionary into the records already present.
    template <class D>
    static void PopulateMessageDictionary(MessageBuffer& buffer, D& dictionary) {
        DictionaryDelta<ContainerKey<D>, ContainerValue<D>>::PopulateRecords(buffer, dictionary);
    }

    // ---- dictionary deltas against a shadow copy (DictionaryDelta.h) ----

    template <class Live, class K, class V>
    static void WriteMessageDictionaryDelta(MessageBuffer& writer, const Live& newDictionary,
                                            DictionaryDelta<K, V>& oldKeyCollection) {
        static_assert(DictionaryDelta<K, V>::kOfRecords, "a message dictionary holds records");
        oldKeyCollection.Write(writer, newDictionary);
    }
    template <class Live>
    static void ReadMessageDictionaryDelta(MessageBuffer& reader, Live& dictionary) {
        DictionaryDelta<ContainerKey<Live>, ContainerValue<Live>>::Read(reader, dictionary);
    }
    template <class Live, class K, class V>
    static void WritePrimitiveDictionaryDelta(MessageBuffer& writer, const Live& newDictionary,
                                              DictionaryDelta<K, V>& oldDictionary) {
        static_assert(!DictionaryDelta<K, V>::kOfRecords, "a primitive dictionary holds plain values");
        oldDictionary.Write(writer, newDictionary);
    }
    template <class Live>
    static void ReadPrimitiveDictionaryDelta(MessageBuffer& reader, Live& dictionary) {
        DictionaryDelta<ContainerKey<Live>, ContainerValue<Live>>::Read(reader, dictionary);
    }
    // The difference as values (ascending by key), with the shadow brought up to date.
    template <class Live, class K, class V>
    static void SyncMessageDictionary(const Live& newDictionary, DictionaryDelta<K, V>& oldDictionary,
                                      std::vector<std::pair<K, V>>& addedDictionary, std::vector<K>& removedKeyList,
                                      std::vector<std::pair<K, V>>& updatedDictionary) {
        oldDictionary.Sync(newDictionary, addedDictionary, removedKeyList, updatedDictionary);
    }
    template <class Live, class K, class V>
    static void SyncDictionary(const Live& newDictionary, DictionaryDelta<K, V>& oldDictionary,
                               std::vector<std::pair<K, V>>& addedDictionary, std::vector<K>& removedKeyList) {
        std::vector<std::pair<K, V>> none;
        oldDictionary.Sync(newDictionary, addedDictionary, removedKeyList, none);
    }

private:
    static void WriteCount(MessageBuffer& buffer, std::size_t count) {
        DeltaLimits::CheckCount(count);
        buffer.WriteU16(static_cast<std::uint16_t>(count));
    }

    template <class T>
    static const engine::Object* ObjectOf(const T& item) {
        if constexpr (requires { item.get(); }) return item.get();
        else if constexpr (std::is_pointer_v<T>) return item;
        else return &item;
    }

    template <class P>
    static auto& RequireRecord(const P& record) {
        if (!record) throw engine::ArgumentNullError("a message collection holds a null record");
        return *record;
    }

    template <class P>
    static P NewRecord(MessageBuffer& buffer) {
        auto record = std::make_shared<typename SharedPointee<P>::type>();
        record->Deserialize(buffer);
        return record;
    }

    template <class C, class ReadItem>
    static void ReadItems(MessageBuffer& buffer, C& target, ReadItem&& read) {
        const std::uint16_t count = buffer.ReadU16();
        ContainerAccess::Clear(target);
        for (std::uint16_t i = 0; i < count; ++i) ContainerAccess::Append(target, read(buffer));
    }

    template <class D, class ReadValue>
    static void ReadEntries(MessageBuffer& buffer, D& target, ReadValue&& read) {
        const std::uint16_t count = buffer.ReadU16();
        ContainerAccess::Clear(target);
        for (std::uint16_t i = 0; i < count; ++i) {
            auto key = ReadBoxedObject<ContainerKey<D>>(buffer);
            ContainerAccess::AddReceived(target, std::move(key), read(buffer));
        }
    }

    template <class C, class Fill>
    static C ReadNew(MessageBuffer& buffer, Fill&& fill) {
        C collection;
        fill(buffer, collection);
        return collection;
    }
};

}  // namespace Vantor
