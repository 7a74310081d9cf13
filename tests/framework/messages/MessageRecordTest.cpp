/*
 * Drives test records through their setters, the wire form, the JSON form and the property
 * interface, and checks what each route marks, raises and reports. A setter that sees a new value
 * sets that field's bit in the dirty mask, if it has one, and Serialize writes the mask, the
 * marked fields and the nested content, then clears the marks. Deserialize and FromJson store
 * through the same setters, so a receiver ends up with marks of its own. Because writing consumes
 * the marks, the order of Written calls matters throughout.
 */
#include "framework/messages/MessageRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "framework/json/JsonExtension.h"
#include "tests/framework/messages/TestRecords.h"
#include "tests/support/ChangeCounter.h"

namespace {

using namespace recordtest;
using engine::DateTime;
using engine::DateTimeKind;
using Vantor::MessageBuffer;

// The names a record raises, in order.
class NameRecorder {
public:
    // The handler captures this, so a recorder must stay at its address and outlive the last
    // change to its source. The tests declare it after the record and make no change once it is
    // gone. A raise without a name is kept as "<all>".
    explicit NameRecorder(Vantor::INotifyPropertyChanged& source) {
        source.SubscribePropertyChanged([this](engine::Object&, Vantor::PropertyName name) {
            names.emplace_back(name.value_or("<all>"));
        });
    }
    std::vector<std::string> names;
};

// Takes the record by non-const reference because Serialize clears its dirty marks. A second call
// without a change in between therefore yields zero masks and empty deltas, so a test that needs
// the same bytes twice must keep the returned buffer.
MessageBuffer Written(Vantor::IMessage& record) {
    MessageBuffer buffer;
    record.Serialize(buffer);
    return buffer;
}

// Every change is also reported to the record's change listener, a field off the wire too; an
// equal value is not.
TEST(MessageRecord, SettersMarkOnlyChangesAndAlwaysRaiseTheName) {
    ProfileRecord profile;
    NameRecorder recorder(profile);
    const auto changes = testsupport::ChangeCounter::Link(profile);
    struct Step {
        // Both expected values are running totals after the step, not the effect of that step
        // alone. The steps share one profile, so their order matters.
        std::function<void()> set;
        int32_t flagsAfter;
        int reportsAfter;
    };
    const Step steps[] = {
        {[&] { profile.SetGold(0); }, 0, 0},                             // equal to the default
        {[&] { profile.SetUserID(std::nullopt); }, 0, 0},                // null stays null
        {[&] { profile.SetUserID(""); }, 0b1, 1},                        // null -> "" is a change
        {[&] { profile.SetUserID(""); }, 0b1, 1},
        {[&] { profile.SetProficiency(std::nanf("")); }, 0b1001, 2},
        {[&] { profile.SetProficiency(std::nanf("")); }, 0b1001, 2},     // NaN equals NaN
        {[&] { profile.SetLastLogin(DateTime(2024, 1, 1)); }, 0b1001, 3},  // JSON only: no bit
        {[&] { profile.SetLastLogin(DateTime(2024, 1, 1)); }, 0b1001, 3},
        {[&] { profile.SetTriggerTutorialState(1u << 31); }, 0b1101, 4},
    };
    // Every step raises exactly one name, so the size printed on failure is also the one-based
    // number of the failing step.
    for (const Step& step : steps) {
        step.set();
        EXPECT_EQ(profile.DirtyFlags(), step.flagsAfter) << recorder.names.size();
        EXPECT_EQ(changes->count, step.reportsAfter) << recorder.names.size();
    }
    // Nine steps give nine names, although only four of them changed anything. Listeners by name
    // hear equal assignments too, while the mask and the change listener do not.
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"Gold", "UserID", "UserID", "UserID", "Proficiency",
                                                        "Proficiency", "LastLogin", "LastLogin",
                                                        "TriggerTutorialState"}));

    // Taking the change set clears the marks; it changes nothing that is reported.
    Written(profile);
    EXPECT_EQ(changes->count, 4);
    // Applying one changes the fields it carries.
    ProfileRecord copy;
    // Linked before Deserialize so that it sees the incoming change. Gold goes from 0 to 5 and is
    // the one field marked since the last write, so the single report also shows that the empty
    // nested parts report nothing.
    const auto copyChanges = testsupport::ChangeCounter::Link(copy);
    profile.SetGold(5);
    MessageBuffer changeSet = ForReading(Written(profile));
    copy.Deserialize(changeSet);
    EXPECT_EQ(copyChanges->count, 1);

    // The same ticks with another kind compare equal.
    CompanionRecord lead;
    lead.SetStartActiveTime(DateTime(2024, 1, 1, 8, 0, 0));
    // The first assignment marked the field. Resetting the mask lets the final check see the
    // second assignment alone.
    lead.SetDirtyFlags(0);
    lead.SetStartActiveTime(DateTime(2024, 1, 1, 8, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(lead.DirtyFlags(), 0);
}

// Fresh records have no marks, so the length is pure framing: the mask plus the counts of empty
// deltas. Each count takes 16 bits, which makes a plain-dictionary delta 32 bits and a
// record-dictionary delta 48. The profile case adds up to 8 + 2 * (16 + 64) = 168 bits, since each
// nested record writes its own mask and two dictionaries even when untouched. A record with
// dictionaries only has no mask at all.
TEST(MessageRecord, TheMaskTakesTheSmallestWidthForTheFields) {
    struct Case {
        const char* name;
        std::function<MessageBuffer()> write;
        size_t bits;
    };
    // An empty plain-dictionary delta is two counts, a record-dictionary delta three.
    const Case cases[] = {
        {"4 fields", [] { LineRecord r; return Written(r); }, 8},
        {"11 fields, 2 dictionaries", [] { CompanionRecord r; return Written(r); }, 16 + 2 * 32},
        {"18 fields", [] { WideRecord r; return Written(r); }, 32},
        {"dictionaries only", [] { ProgressRecord r; return Written(r); }, 3 * 48},
        {"5 fields, 2 nested", [] { ProfileRecord r; return Written(r); }, 8 + 2 * (16 + 2 * 32)},
    };
    for (const Case& c : cases) {
        const MessageBuffer buffer = c.write();
        EXPECT_EQ(buffer.LengthBits(), c.bits) << c.name;
        // Zero bytes confirm that the masks and the counts are empty, which the length alone would
        // not show.
        for (const uint8_t byte : buffer.Bytes()) EXPECT_EQ(byte, 0) << c.name;
    }
}

// Fields are set out of bit order on purpose, so that the raw reads prove the order comes from the
// bits and not from the calls.
TEST(MessageRecord, AChangeSetCarriesTheMarkedFieldsInBitOrderAndClearsTheMarks) {
    ProfileRecord server;
    server.SetWaited(engine::TimeSpan(2, 0, 0));  // bit 4
    server.SetUserID("");                         // bit 0
    server.SetGold(5'000'000'000);                // bit 1
    server.SetGold(0);                            // back to the default, still marked
    server.NpcAction().SetCurFavoraty(7);         // bit 6 of the nested record
    const MessageBuffer first = Written(server);
    EXPECT_EQ(server.DirtyFlags(), 0);
    EXPECT_EQ(server.NpcAction().DirtyFlags(), 0);

    MessageBuffer raw = ForReading(first);
    // Bits 0, 1 and 4 are set, and the nested change leaves no trace in the outer mask. The reads
    // must follow the exact layout: the three marked fields in rising bit order, then the nested
    // record with its own 16-bit mask, here 1 << 6 for the favour value.
    EXPECT_EQ(raw.ReadU8(), 0b10011);
    EXPECT_EQ(raw.ReadString(), "");
    EXPECT_EQ(raw.ReadI64(), 0);
    EXPECT_EQ(raw.ReadI64(), engine::TimeSpan(2, 0, 0).Ticks());
    EXPECT_EQ(raw.ReadI16(), 1 << 6);
    EXPECT_EQ(raw.ReadI32(), 7);

    ProfileRecord client;
    // The address is taken before Deserialize so that the later comparison can tell filling in
    // place from replacement. Subscriptions on the nested record depend on this, because a
    // replaced record would leave leadNames listening to the old one.
    CompanionRecord* lead = &client.NpcAction();
    NameRecorder names(client);
    NameRecorder leadNames(client.NpcAction());
    MessageBuffer reader = ForReading(first);
    client.Deserialize(reader);
    EXPECT_EQ(names.names, (std::vector<std::string>{"UserID", "Gold", "Waited"}));
    // The receiver marks through its setters: Gold arrived equal to its own 0, so no bit.
    EXPECT_EQ(client.DirtyFlags(), 0b10001);
    EXPECT_EQ(client.UserID(), std::optional<std::string>(""));
    EXPECT_EQ(&client.NpcAction(), lead);     // nested records are filled in place
    EXPECT_EQ(leadNames.names, (std::vector<std::string>{"CurFavoraty"}));
    EXPECT_EQ(lead->CurFavoraty(), 7);

    // Nothing changed since: zero masks and empty deltas only.
    const MessageBuffer second = Written(server);
    // The same 168 bits as an untouched profile, so nothing from the first change set is sent
    // again.
    EXPECT_EQ(second.LengthBits(), 8u + 2 * (16 + 2 * 32));
    for (const uint8_t byte : second.Bytes()) EXPECT_EQ(byte, 0);
}

TEST(MessageRecord, BitsBeyondTheFieldsAreIgnored) {
    MessageBuffer buffer;
    // 0xF1 is 1111 0001. Bit 0 announces the index that follows, while bits 4 to 7 belong to no
    // field of this four-field record. Reading must not expect data for them, nor keep them in the
    // receiver's mask.
    buffer.WriteU8(0xF1);
    buffer.WriteI32(42);
    LineRecord line;
    line.Deserialize(buffer);
    EXPECT_EQ(line.Index(), 42);
    EXPECT_EQ(line.DirtyFlags(), 0b1);
    EXPECT_EQ(line.Content(), std::nullopt);
}

TEST(MessageRecord, TheJsonFormHasItsOwnOrderAndMembers) {
    CompanionRecord lead;
    lead.PartCloths().Set("Cloth", "style_1");
    lead.StoryIndexDic().Set("Travel", -1);
    lead.SetActionState(CompanionMood::Busy);
    const std::string json = Vantor::JsonExtension::ToJson(lead, Vantor::JsonFormatting::None, Vantor::JsonEnums::Names);
    EXPECT_EQ(json,
              R"({"ActionState":"Busy","IsGreetChat":false,"IsWeatherChat":false,"IsCongratulateChat":false,)"
              R"("StartActiveTime":"0001-01-01T00:00:00","NextTimeCanChat":"0001-01-01T00:00:00","CurFavoraty":0,)"
              R"("FavoratyCap":0,"CurMemory":0,"MemoryCap":0,"TypeStory":"Calm","PartCloths":{"Cloth":"style_1"},)"
              R"("StoryIndexDic":{"Travel":-1}})");

    // On the wire StoryIndexDic comes first.
    MessageBuffer raw = ForReading(Written(lead));
    // Mask 1 is the single bit of ActionState, whose value follows in 32 bits. The dictionaries
    // have no mask bit: their deltas follow the fields, each with a removed count, an added count
    // and the added entries.
    EXPECT_EQ(raw.ReadI16(), 1);
    EXPECT_EQ(raw.ReadI32(), 2);
    EXPECT_EQ(raw.ReadU16(), 0);  // StoryIndexDic: removed
    EXPECT_EQ(raw.ReadU16(), 1);  // added
    EXPECT_EQ(raw.ReadString(), "Travel");
    EXPECT_EQ(raw.ReadI32(), -1);
    EXPECT_EQ(raw.ReadU16(), 0);  // PartCloths: removed
    EXPECT_EQ(raw.ReadU16(), 1);
    EXPECT_EQ(raw.ReadString(), "Cloth");
    EXPECT_EQ(raw.ReadString(), "style_1");

    // A member the JSON form leaves out, and members the wire leaves out.
    ProgressRecord progress;
    progress.Options().AddNewItem(engine::Value("o"));
    EXPECT_EQ(Vantor::JsonExtension::ToJson(progress), R"({"Levels":{},"Notes":{}})");
    ProfileRecord profile;
    profile.SetLastLogin(DateTime(2024, 5, 1, 9, 0, 0));
    profile.FavorChatTitle().Add("Chat_1");
    EXPECT_NE(Vantor::JsonExtension::ToJson(profile).find(R"("LastLogin":"2024-05-01T09:00:00")"), std::string::npos);
    EXPECT_NE(Vantor::JsonExtension::ToJson(profile).find(R"("FavorChatTitle":["Chat_1"])"), std::string::npos);
    // Both members set on this profile exist in JSON only, so neither the mask nor the body shows
    // them.
    const MessageBuffer empty = Written(profile);
    for (const uint8_t byte : empty.Bytes()) EXPECT_EQ(byte, 0);

    // Members the JSON form leaves out still travel.
    KeepsakeRecord keepsake;
    keepsake.SetSecret("s");
    keepsake.Line().SetIndex(4);
    EXPECT_EQ(Vantor::JsonExtension::ToJson(keepsake), R"({"Count":0})");
    // The exclusion works in both directions: keys for hidden members are skipped on loading, so
    // Secret stays null and the nested index stays 0 while the load still succeeds.
    const auto loaded = Vantor::JsonExtension::FromJson<KeepsakeRecord>(R"({"Count":2,"Secret":"x","Line":{"Index":9}})");
    EXPECT_EQ(loaded->Secret(), std::nullopt);
    EXPECT_EQ(loaded->Line().Index(), 0);
    KeepsakeRecord copy;
    MessageBuffer reader = ForReading(Written(keepsake));
    copy.Deserialize(reader);
    EXPECT_EQ(copy.Secret(), std::optional<std::string>("s"));
    EXPECT_EQ(copy.Line().Index(), 4);
}

// A loaded record is fully marked for what the JSON held, so a client starting from defaults can
// be brought level with one ordinary change set.
TEST(MessageRecord, LoadingJsonRunsTheSettersSoTheFirstDeltaCarriesIt) {
    const auto server = Vantor::JsonExtension::FromJson<ProfileRecord>(
        R"({"UserID":"u1","Gold":800,"Unknown":1,"NpcAction":{"CurFavoraty":5,"StoryIndexDic":{"Work":2}},)"
        R"("FavorChatTitle":["a"],"LastLogin":"2024-05-01T09:00:00"})");
    // Only UserID and Gold show here. NpcAction keeps its marks in its own mask, LastLogin and
    // FavorChatTitle have no bit, and the unknown key is skipped.
    EXPECT_EQ(server->DirtyFlags(), 0b11);
    EXPECT_EQ(server->TriggerTutorialState(), 0u);  // a missing key keeps the default
    EXPECT_EQ(server->FavorChatTitle(), (engine::List<std::string>{"a"}));

    ProfileRecord client;
    MessageBuffer reader = ForReading(Written(*server));
    client.Deserialize(reader);
    EXPECT_EQ(client.UserID(), std::optional<std::string>("u1"));
    EXPECT_EQ(client.Gold(), 800);
    EXPECT_EQ(client.NpcAction().CurFavoraty(), 5);
    EXPECT_EQ(client.NpcAction().StoryIndexDic().Get("Work"), 2);
    EXPECT_EQ(client.LastLogin(), DateTime());  // JSON only
    EXPECT_EQ(client.FavorChatTitle().Count(), 0u);

    // A client form reads the same JSON into its observable dictionaries.
    CompanionCopy copy;
    Vantor::JsonExtension::PopulateFromJson(copy, R"({"PartCloths":{"Cloth":"c"},"StoryIndexDic":{"Travel":-1}})");
    EXPECT_EQ(copy.PartCloths().Get("Cloth"), "c");
    EXPECT_EQ(copy.StoryIndexDic().Get("Travel"), -1);
}

TEST(MessageRecord, PropertiesFollowTheListAndGoThroughTheSetters) {
    std::vector<std::string> names;
    // The declared order is not the wire order: LastLogin comes first although it has no bit, and
    // UserID after it holds bit 0.
    ProfileRecord::StaticType().ForEachProperty([&](const engine::PropertyInfo& p) { names.push_back(p.Name()); });
    EXPECT_EQ(names, (std::vector<std::string>{"LastLogin", "UserID", "Gold", "TriggerTutorialState", "Proficiency",
                                               "Waited", "FavorChatTitle", "NpcAction", "PetAction"}));

    ProfileRecord profile;
    NameRecorder recorder(profile);
    std::vector<engine::Value> heardByName;
    // Listening by event name delivers boxed arguments, and the property name is the second of
    // them. One assignment must reach both this handler and the typed subscription.
    profile.SubscribeEvent("PropertyChanged",
                           [&](std::span<const engine::Value> arguments) { heardByName.push_back(arguments[1]); });
    profile.SetPropertyValue("Gold", engine::Value(9));
    EXPECT_EQ(profile.Gold(), 9);
    EXPECT_EQ(profile.DirtyFlags(), 0b10);
    EXPECT_EQ(recorder.names, (std::vector<std::string>{"Gold"}));
    EXPECT_EQ(heardByName, (std::vector<engine::Value>{engine::Value("Gold")}));
    // Reading a nested record by name gives the live object and not a copy, so changes made
    // through it reach the profile. The unset UserID below reads as an empty value rather than as
    // empty text.
    EXPECT_EQ(profile.GetPropertyValue("NpcAction").As<CompanionRecord*>(), &profile.NpcAction());
    EXPECT_EQ(profile.GetPropertyValue("UserID"), engine::Value());
}

TEST(MessageRecord, ANestedRecordIsReplacedWithoutAMarkAndNeverByNull) {
    ProfileRecord profile;
    NameRecorder recorder(profile);
    const auto changes = testsupport::ChangeCounter::Link(profile);
    auto other = std::make_shared<CompanionRecord>();
    // Replacement differs from a field setter: the change listener hears it, but no bit is set and
    // no name is raised. Setting the same pointer again is no change, so the count stays at 1, and
    // null is refused because a nested record must exist.
    profile.SetNpcAction(other);
    EXPECT_EQ(&profile.NpcAction(), other.get());
    EXPECT_EQ(profile.DirtyFlags(), 0);
    EXPECT_TRUE(recorder.names.empty());
    EXPECT_EQ(changes->count, 1);  // reported, so that a kept form of the record is written again
    profile.SetNpcAction(other);
    EXPECT_EQ(changes->count, 1);
    EXPECT_THROW(profile.SetPetAction(nullptr), engine::ArgumentNullError);
}

}  // namespace
