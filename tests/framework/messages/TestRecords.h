#pragma once
// Records declared the way the documents declare theirs, for the record and delta tests: a line
// (few fields, 8-bit mask), a companion (11 fields, 16-bit mask, two plain dictionaries whose JSON
// order differs from their wire order), a day (a field and two dictionaries of lines), a progress
// record (dictionaries only, one of them off the JSON form), a profile (a JSON-only field and
// list, two nested companions) and a keepsake (a field and a nested record off the JSON form). The companion and the progress record come in a server form
// (engine::Dictionary) and a client form (ObservableDictionary) from one member list each.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Dictionary.h"
#include "engine/core/List.h"
#include "engine/core/TypeBuilder.h"
#include "framework/binding/ObservableDictionary.h"
#include "framework/messages/MessageRecord.h"

namespace recordtest {

// A buffer that reads what another wrote.
inline Vantor::MessageBuffer ForReading(const Vantor::MessageBuffer& written) {
    Vantor::MessageBuffer buffer;
    buffer.Assign(written.Bytes());
    return buffer;
}

enum class CompanionMood { Calm = 0, Happy = 1, Busy = 2 };
ENGINE_ENUM(CompanionMood, Calm, Happy, Busy)

#define RECORDTEST_LINE(X)                                     \
    X(Field, Index, 0, Json, int32_t)                          \
    X(Field, Content, 1, Json, std::optional<std::string>)     \
    X(Field, IsDelete, 2, Json, bool)                          \
    X(Field, Owener, 3, Json, std::optional<std::string>)

class LineRecord final : public Vantor::MessageRecord {
    VANTOR_RECORD(LineRecord, RECORDTEST_LINE)
};

#define RECORDTEST_COMPANION(X, Map)                                     \
    X(Field, ActionState, 0, Json, ::recordtest::CompanionMood)                          \
    X(Field, IsGreetChat, 1, Json, bool)                                        \
    X(Field, IsWeatherChat, 2, Json, bool)                                      \
    X(Field, IsCongratulateChat, 3, Json, bool)                                 \
    X(Field, StartActiveTime, 4, Json, engine::DateTime)                        \
    X(Field, NextTimeCanChat, 5, Json, engine::DateTime)                        \
    X(Field, CurFavoraty, 6, Json, int32_t)                                     \
    X(Field, FavoratyCap, 7, Json, int32_t)                                     \
    X(Field, CurMemory, 8, Json, int32_t)                                       \
    X(Field, MemoryCap, 9, Json, int32_t)                                       \
    X(Field, TypeStory, 10, Json, ::recordtest::CompanionMood)                           \
    X(Dictionary, PartCloths, 1, Json, Map<std::string, std::string>)    \
    X(Dictionary, StoryIndexDic, 0, Json, Map<std::string, int32_t>)

#define RECORDTEST_COMPANION_SERVER(X) RECORDTEST_COMPANION(X, engine::Dictionary)
#define RECORDTEST_COMPANION_CLIENT(X) RECORDTEST_COMPANION(X, Vantor::ObservableDictionary)

class CompanionRecord final : public Vantor::MessageRecord {
    VANTOR_RECORD(CompanionRecord, RECORDTEST_COMPANION_SERVER)
};

class CompanionCopy final : public Vantor::MessageRecord {
    VANTOR_RECORD(CompanionCopy, RECORDTEST_COMPANION_CLIENT)
};

#define RECORDTEST_DAY(X, Map)                                                        \
    X(Field, UpdateFlag, 0, Json, int32_t)                                                   \
    X(Dictionary, NoteDic, 0, Json, Map<int32_t, std::shared_ptr<::recordtest::LineRecord>>) \
    X(Dictionary, NoteNPCDic, 1, Json, Map<int32_t, std::shared_ptr<::recordtest::LineRecord>>)

#define RECORDTEST_DAY_SERVER(X) RECORDTEST_DAY(X, engine::Dictionary)

class DayRecord final : public Vantor::MessageRecord {
    VANTOR_RECORD(DayRecord, RECORDTEST_DAY_SERVER)
};

#define RECORDTEST_PROGRESS(X, Map)                                                          \
    X(Dictionary, Levels, 0, Json, Map<int32_t, std::shared_ptr<::recordtest::LineRecord>>)  \
    X(Dictionary, Notes, 1, Json, Map<std::string, std::shared_ptr<::recordtest::DayRecord>>) \
    X(Dictionary, Options, 2, NoJson, Map<std::string, std::shared_ptr<::recordtest::LineRecord>>)

#define RECORDTEST_PROGRESS_SERVER(X) RECORDTEST_PROGRESS(X, engine::Dictionary)
#define RECORDTEST_PROGRESS_CLIENT(X) RECORDTEST_PROGRESS(X, Vantor::ObservableDictionary)

class ProgressRecord final : public Vantor::MessageRecord {
    VANTOR_RECORD(ProgressRecord, RECORDTEST_PROGRESS_SERVER)
};

class ProgressCopy final : public Vantor::MessageRecord {
    VANTOR_RECORD(ProgressCopy, RECORDTEST_PROGRESS_CLIENT)
};

#define RECORDTEST_PROFILE(X)                                             \
    X(Field, LastLogin, NoWire, Json, engine::DateTime)                   \
    X(Field, UserID, 0, Json, std::optional<std::string>)                 \
    X(Field, Gold, 1, Json, int64_t)                                      \
    X(Field, TriggerTutorialState, 2, Json, uint32_t)                     \
    X(Field, Proficiency, 3, Json, float)                                 \
    X(Field, Waited, 4, Json, engine::TimeSpan)                           \
    X(List, FavorChatTitle, NoWire, Json, engine::List<std::string>)      \
    X(Record, NpcAction, 0, Json, ::recordtest::CompanionRecord)          \
    X(Record, PetAction, 1, Json, ::recordtest::CompanionRecord)

class ProfileRecord final : public Vantor::MessageRecord {
    VANTOR_RECORD(ProfileRecord, RECORDTEST_PROFILE)
};

// Members on the wire that the JSON form leaves out: a field and a nested record.
#define RECORDTEST_KEEPSAKE(X)                                  \
    X(Field, Count, 0, Json, int32_t)                           \
    X(Field, Secret, 1, NoJson, std::optional<std::string>)     \
    X(Record, Line, 0, NoJson, ::recordtest::LineRecord)

class KeepsakeRecord final : public Vantor::MessageRecord {
    VANTOR_RECORD(KeepsakeRecord, RECORDTEST_KEEPSAKE)
};

// Eighteen fields: a 32-bit mask.
#define RECORDTEST_WIDE(X)                                                                          \
    X(Field, F0, 0, Json, int32_t) X(Field, F1, 1, Json, int32_t) X(Field, F2, 2, Json, int32_t)     \
    X(Field, F3, 3, Json, int32_t) X(Field, F4, 4, Json, int32_t) X(Field, F5, 5, Json, int32_t)     \
    X(Field, F6, 6, Json, int32_t) X(Field, F7, 7, Json, int32_t) X(Field, F8, 8, Json, int32_t)     \
    X(Field, F9, 9, Json, int32_t) X(Field, F10, 10, Json, int32_t) X(Field, F11, 11, Json, int32_t) \
    X(Field, F12, 12, Json, int32_t) X(Field, F13, 13, Json, int32_t) X(Field, F14, 14, Json, int32_t) \
    X(Field, F15, 15, Json, int32_t) X(Field, F16, 16, Json, int32_t) X(Field, F17, 17, Json, int32_t)

class WideRecord final : public Vantor::MessageRecord {
    VANTOR_RECORD(WideRecord, RECORDTEST_WIDE)
};

}  // namespace recordtest
