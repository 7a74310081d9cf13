#include "framework/messages/DictionaryDelta.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Dictionary.h"
#include "framework/binding/ObservableDictionary.h"
#include "framework/messages/NetBufferExtension.h"
#include "tests/framework/messages/TestRecords.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace recordtest;
using Vantor::DictionaryDelta;
using Vantor::MessageBuffer;

using Lines = engine::Dictionary<int32_t, std::shared_ptr<LineRecord>>;
using LineShadow = DictionaryDelta<int32_t, std::shared_ptr<LineRecord>>;
using Texts = engine::Dictionary<std::string, int32_t>;
using TextShadow = DictionaryDelta<std::string, int32_t>;

std::shared_ptr<LineRecord> Line(int32_t index, std::string content = "") {
    auto line = std::make_shared<LineRecord>();
    line->SetIndex(index);
    line->SetContent(std::move(content));
    return line;
}

// What a delta says, as text: keys, and for added or updated entries what they carry.
struct Sections {
    std::vector<std::string> removed;
    std::vector<std::string> added;
    std::vector<std::string> updated;
    size_t bytes = 0;
    bool operator==(const Sections& other) const {
        return removed == other.removed && added == other.added && updated == other.updated;
    }
};

void PrintTo(const Sections& s, std::ostream* out) {
    const auto list = [&](const std::vector<std::string>& v) {
        *out << "[";
        for (const auto& e : v) *out << e << " ";
        *out << "]";
    };
    list(s.removed);
    list(s.added);
    list(s.updated);
}

std::string LineText(int32_t key, const LineRecord& line) {
    return std::to_string(key) + ":" + line.Content().value_or("-") + "/" + std::to_string(line.DirtyFlags());
}

Sections DecodeLines(const MessageBuffer& written) {
    MessageBuffer reader = ForReading(written);
    Sections sections;
    sections.bytes = written.LengthBytes();
    for (uint16_t n = reader.ReadU16(); n > 0; --n) sections.removed.push_back(std::to_string(reader.ReadI32()));
    for (std::vector<std::string>* part : {&sections.added, &sections.updated}) {
        for (uint16_t n = reader.ReadU16(); n > 0; --n) {
            const int32_t key = reader.ReadI32();
            LineRecord line;
            line.Deserialize(reader);
            part->push_back(LineText(key, line));
        }
    }
    return sections;
}

Sections DecodeTexts(const MessageBuffer& written) {
    MessageBuffer reader = ForReading(written);
    Sections sections;
    sections.bytes = written.LengthBytes();
    for (uint16_t n = reader.ReadU16(); n > 0; --n) sections.removed.push_back(reader.ReadString());
    for (uint16_t n = reader.ReadU16(); n > 0; --n) {
        std::string key = reader.ReadString();
        sections.added.push_back(key + "=" + std::to_string(reader.ReadI32()));
    }
    return sections;
}

// A server dictionary, its shadow and a client copy that receives every delta written.
template <class Live, class Shadow, class Client>
struct Pair {
    Live server;
    Shadow shadow;
    Client client;
    MessageBuffer Send() {
        MessageBuffer buffer;
        shadow.Write(buffer, server);
        MessageBuffer reader = ForReading(buffer);
        Shadow::Read(reader, client);
        return buffer;
    }
};
using LinePair = Pair<Lines, LineShadow, Vantor::ObservableDictionary<int32_t, std::shared_ptr<LineRecord>>>;
using TextPair = Pair<Texts, TextShadow, Vantor::ObservableDictionary<std::string, int32_t>>;

TEST(DictionaryDelta, CasesOfOneWrite) {
    struct Case {
        const char* name;
        std::function<Sections()> run;
        Sections expected;
    };
    const Case cases[] = {
        {"nothing changed: three empty sections of records, 6 bytes",
         [] {
             LinePair pair;
             pair.server.Add(1, Line(1, "a"));
             pair.Send();
             Sections s = DecodeLines(pair.Send());
             EXPECT_EQ(s.bytes, 6u);
             return s;
         },
         {}},
        {"nothing changed: two empty sections of plain values, 4 bytes",
         [] {
             TextPair pair;
             pair.server.Add("k", 1);
             pair.Send();
             Sections s = DecodeTexts(pair.Send());
             EXPECT_EQ(s.bytes, 4u);
             return s;
         },
         {}},
        {"a record replaced by an equal one under its key: removed and added",
         [] {
             LinePair pair;
             pair.server.Add(2, Line(2, "same"));
             pair.Send();
             pair.server.Set(2, Line(2, "same"));
             Sections s = DecodeLines(pair.Send());
             EXPECT_EQ(pair.client.Get(2)->Content(), std::optional<std::string>("same"));
             return s;
         },
         {{"2"}, {"2:same/3"}, {}}},
        {"a record changed in place: one update, then nothing",
         [] {
             LinePair pair;
             pair.server.Add(4, Line(4, "old"));
             pair.Send();
             LineRecord* kept = pair.client.Get(4).get();
             pair.server.Get(4)->SetContent("new");
             Sections s = DecodeLines(pair.Send());
             EXPECT_EQ(pair.client.Get(4).get(), kept);
             EXPECT_EQ(kept->Content(), std::optional<std::string>("new"));
             EXPECT_EQ(DecodeLines(pair.Send()), Sections{});
             return s;
         },
         {{}, {}, {"4:new/2"}}},
        {"a plain value changed from 3 to 4: its key removed, then added with 4",
         [] {
             TextPair pair;
             pair.server.Add("k", 3);
             pair.Send();
             pair.server.Set("k", 4);
             Sections s = DecodeTexts(pair.Send());
             EXPECT_EQ(pair.client.Get("k"), 4);
             return s;
         },
         {{"k"}, {"k=4"}, {}}},
        {"a removed key travels alone",
         [] {
             LinePair pair;
             pair.server.Add(5, Line(5));
             pair.server.Add(6, Line(6));
             pair.Send();
             pair.server.Remove(5);
             Sections s = DecodeLines(pair.Send());
             EXPECT_FALSE(pair.client.ContainsKey(5));
             EXPECT_TRUE(pair.client.ContainsKey(6));
             return s;
         },
         {{"5"}, {}, {}}},
        {"integer keys stand in ascending order",
         [] {
             LinePair pair;
             for (int32_t key : {10, 2, 7}) pair.server.Add(key, Line(key, "x"));
             return DecodeLines(pair.Send());
         },
         {{}, {"2:x/3", "7:x/3", "10:x/3"}, {}}},
        {"text keys stand in their byte order, the same on every device",
         [] {
             TextPair pair;
             for (const char* key : {"b", "é", "B", "a", "ab"}) pair.server.Add(key, 1);
             return DecodeTexts(pair.Send());
         },
         {{}, {"B=1", "a=1", "ab=1", "b=1", "é=1"}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.run(), c.expected);
    }
}

TEST(DictionaryDelta, AnObservedChangeArrivesAsRemovalThenAddition) {
    TextPair pair;
    pair.server.Add("Travel", -1);
    pair.Send();
    std::vector<Vantor::NotifyCollectionChangedAction> actions;
    pair.client.SubscribeCollectionChanged([&](engine::Object&, const Vantor::NotifyCollectionChangedEventArgs& e) {
        actions.push_back(e.GetAction());
    });
    pair.server.Set("Travel", 0);
    pair.Send();
    EXPECT_EQ(actions, (std::vector<Vantor::NotifyCollectionChangedAction>{Vantor::NotifyCollectionChangedAction::Remove,
                                                                          Vantor::NotifyCollectionChangedAction::Add}));
}

TEST(DictionaryDelta, SyncReportsTheDifferenceAndCatchesTheShadowUp) {
    Lines live;
    LineShadow shadow;
    live.Add(3, Line(3));
    live.Add(1, Line(1));
    std::vector<std::pair<int32_t, std::shared_ptr<LineRecord>>> added, updated;
    std::vector<int32_t> removed;
    Vantor::NetBufferExtension::SyncMessageDictionary(live, shadow, added, removed, updated);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0].first, 1);
    EXPECT_EQ(added[0].second, live.Get(1));  // the same instance, no copy
    EXPECT_EQ(shadow.ShadowCopy().size(), 2u);
    EXPECT_EQ(live.Get(1)->DirtyFlags(), 0b11);  // syncing writes nothing, so clears nothing
}

TEST(DictionaryDelta, ReceivedKeysThatDoNotFitAreDecodeErrors) {
    // An update for a key the receiver lacks.
    MessageBuffer update;
    update.WriteU16(0);
    update.WriteU16(0);
    update.WriteU16(1);
    update.WriteI32(7);
    update.WriteU8(0);
    Lines lines;
    try {
        LineShadow::Read(update, lines);
        FAIL();
    } catch (const engine::DecodeError& error) {
        EXPECT_STREQ(error.what(), "Invalid key 7");
    }

    // An added key the receiver already holds: the removals before it stay applied.
    Texts texts;
    texts.Add("gone", 1);
    texts.Add("held", 2);
    MessageBuffer added;
    added.WriteU16(1);
    added.WriteString("gone");
    added.WriteU16(1);
    added.WriteString("held");
    added.WriteI32(3);
    try {
        TextShadow::Read(added, texts);
        FAIL();
    } catch (const engine::DecodeError& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added.");
    }
    EXPECT_FALSE(texts.ContainsKey("gone"));
    EXPECT_EQ(texts.Get("held"), 2);
}

TEST(DictionaryDelta, ASectionHoldsAtMost65535Entries) {
    Texts live;
    TextShadow shadow;
    for (int32_t i = 0; i < 65535; ++i) live.Add(std::to_string(i), i);
    MessageBuffer buffer;
    shadow.Write(buffer, live);
    EXPECT_EQ(DecodeTexts(buffer).added.size(), 65535u);

    live.Add("one more", 0);
    MessageBuffer another;
    shadow.Write(another, live);  // only the new entry is added
    EXPECT_EQ(DecodeTexts(another).added, (std::vector<std::string>{"one more=0"}));

    Texts fresh;
    TextShadow empty;
    for (int32_t i = 0; i < 65536; ++i) fresh.Add(std::to_string(i), i);
    MessageBuffer refused;
    EXPECT_THROW(empty.Write(refused, fresh), engine::ArgumentError);
    EXPECT_EQ(refused.LengthBits(), 0u);
    EXPECT_TRUE(empty.ShadowCopy().empty());
}

// A record whose delta cannot be written changes nothing: not its marks, not a shadow, not the
// marks of the records it carries, and nothing is written; once it fits, nothing is lost.
TEST(DictionaryDelta, AWriteThatFailsOnACountChangesNothing) {
    ProgressRecord progress;
    progress.Levels().Add(1, Line(1, "first"));
    auto day = std::make_shared<DayRecord>();
    day->SetUpdateFlag(1);
    for (int32_t i = 0; i < 65536; ++i) day->NoteDic().Add(i, Line(i));
    progress.Notes().Add("2024年1月1日", day);

    MessageBuffer buffer;
    buffer.WriteU8(0xAB);
    try {
        progress.Serialize(buffer);
        FAIL();
    } catch (const engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "Count exceed max value");
    }
    EXPECT_EQ(buffer.LengthBits(), 8u);
    EXPECT_EQ(day->DirtyFlags(), 0b1);
    EXPECT_EQ(progress.Levels().Get(1)->DirtyFlags(), 0b11);

    day->NoteDic().Remove(0);
    ProgressCopy client;
    MessageBuffer fits;
    progress.Serialize(fits);
    MessageBuffer reader = ForReading(fits);
    client.Deserialize(reader);
    EXPECT_EQ(client.Levels().Get(1)->Content(), std::optional<std::string>("first"));
    ASSERT_TRUE(client.Notes().ContainsKey("2024年1月1日"));
    EXPECT_EQ(client.Notes().Get("2024年1月1日")->UpdateFlag(), 1);
    EXPECT_EQ(client.Notes().Get("2024年1月1日")->NoteDic().Count(), 65535u);
}

// Every prefix of a real change set, and noise, end in a decode error and never read past the
// end of the buffer.
TEST(DictionaryDelta, TruncatedAndGarbageChangeSetsAreDecodeErrors) {
    ProgressRecord progress;
    progress.Levels().Add(3, Line(3, "line"));
    auto day = std::make_shared<DayRecord>();
    day->SetUpdateFlag(2);
    day->NoteNPCDic().Add(1, Line(1, "npc"));
    progress.Notes().Add("d", day);
    MessageBuffer whole;
    progress.Serialize(whole);
    progress.Levels().Get(3)->SetIsDelete(true);
    progress.Notes().Remove("d");
    progress.Serialize(whole);

    const std::span<const uint8_t> bytes = whole.Bytes();
    for (size_t length = 0; length + 1 < bytes.size(); ++length) {
        MessageBuffer reader;
        reader.Assign(bytes.first(length));
        ProgressCopy client;
        EXPECT_THROW({ client.Deserialize(reader); client.Deserialize(reader); }, engine::DecodeError) << length;
    }
    uint32_t seed = 7;
    for (int round = 0; round < 500; ++round) {
        std::vector<uint8_t> noise(bytes.begin(), bytes.end());
        for (int flips = 0; flips < 3; ++flips) {
            seed = seed * 1664525u + 1013904223u;
            noise[seed % noise.size()] ^= static_cast<uint8_t>(1u << (seed >> 29));
        }
        MessageBuffer reader;
        reader.Assign(noise);
        ProgressCopy client;
        try {
            client.Deserialize(reader);
            client.Deserialize(reader);
        } catch (const engine::DecodeError&) {
        }
    }
}

TEST(DictionaryDelta, WritingAllocatesNothingPerEntry) {
    Lines live;
    LineShadow shadow;
    for (int32_t i = 0; i < 1000; ++i) live.Add(i, Line(i, "line"));
    MessageBuffer buffer(64 * 1024);
    shadow.Write(buffer, live);
    const auto changeTen = [&](bool deleted) {
        for (int32_t i = 0; i < 10; ++i) live.Get(i * 97)->SetIsDelete(deleted);
    };
    changeTen(true);
    buffer.Clear();
    shadow.Write(buffer, live);  // the scratch grows to its working size

    changeTen(false);
    buffer.Clear();
    const testsupport::AllocationCounter counter;
    shadow.Write(buffer, live);
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(DecodeLines(buffer).updated.size(), 10u);
}

}  // namespace
