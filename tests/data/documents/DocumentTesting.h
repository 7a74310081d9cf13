#pragma once
// Helpers of the document tests: a change set carried from a server document to a client copy as
// bytes, the keys of a JSON object in order, and logs of what a client copy's observers hear.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/documents/Document.h"
#include "data/documents/NoteItem.h"
#include "engine/core/Object.h"
#include "engine/text/Format.h"
#include "framework/binding/INotifyPropertyChanged.h"
#include "framework/binding/NotifyCollectionChangedEventArgs.h"
#include "framework/messages/IMessage.h"
#include "framework/messages/MessageBuffer.h"
#include "framework/json/Json.h"
#include "framework/json/JsonExtension.h"

namespace documenttest {

// Takes the server's change set, hands its bytes to the client and checks that the client read
// all of them. Returns the change set's length in bits.
inline std::size_t Deliver(Vantor::Quillan::Document& server, Vantor::IMessage& client) {
    const auto written = server.GetMessageBuffer();
    Vantor::MessageBuffer received;
    received.Assign(written->Bytes());
    client.Deserialize(received);
    EXPECT_LT(received.RemainingBits(), 8u) << "the client left part of the change set unread";
    return written->LengthBits();
}

// A buffer that reads what another wrote.
inline Vantor::MessageBuffer Reading(const Vantor::MessageBuffer& written) {
    Vantor::MessageBuffer buffer;
    buffer.Assign(written.Bytes());
    return buffer;
}

inline bool AllZero(const Vantor::MessageBuffer& buffer) {
    for (const auto byte : buffer.Bytes()) {
        if (byte != 0) return false;
    }
    return true;
}

// One diary line.
inline std::shared_ptr<Vantor::Quillan::NoteItem> Line(int32_t index, const std::string& content,
                                                       const std::string& owner) {
    auto line = std::make_shared<Vantor::Quillan::NoteItem>();
    line->SetIndex(index);
    line->SetContent(content);
    line->SetOwener(owner);
    return line;
}

// The save form: compact, enumerations as names.
inline std::string SaveJson(const engine::Object& document) {
    return Vantor::JsonExtension::ToJson(document, Vantor::JsonFormatting::None, Vantor::JsonEnums::Names);
}

inline std::vector<std::string> Keys(const Vantor::JsonNode& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

// The property names a record raises, in order.
class NameLog {
public:
    explicit NameLog(Vantor::INotifyPropertyChanged& source) {
        source.SubscribePropertyChanged([this](engine::Object&, Vantor::PropertyName name) {
            names.emplace_back(name.value_or("<all>"));
        });
    }
    std::vector<std::string> names;
};

inline std::string KeyText(const std::string& key) { return key; }
inline std::string KeyText(int32_t key) { return std::to_string(key); }

// The entries an observable dictionary reports, as "+key" (added) and "-key" (removed), in order.
template <class Dictionary>
class ChangeLog {
public:
    explicit ChangeLog(Dictionary& dictionary) {
        dictionary.SubscribeCollectionChanged([this](engine::Object&,
                                                     const Vantor::NotifyCollectionChangedEventArgs& e) {
            using Pair = typename Dictionary::Pair;
            for (const Pair& pair : e.OldItems().template As<Pair>()) entries.push_back(engine::Format("-{0}", KeyText(pair.key)));
            for (const Pair& pair : e.NewItems().template As<Pair>()) entries.push_back(engine::Format("+{0}", KeyText(pair.key)));
        });
    }
    std::vector<std::string> entries;
};

}  // namespace documenttest
