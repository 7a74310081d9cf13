// The diary notes, the unlocks of albums and background characters, and the player's settings.
//
// A day of the diary that the client already holds travels only when its own UpdateFlag changed,
// so every rule that changes a day's lines counts that flag on (NextUpdateFlag).

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "data/documents/AlbumMessage.h"
#include "data/documents/BgCharacterMessage.h"
#include "data/documents/NoteItem.h"
#include "data/documents/NoteMessage.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"
#include "framework/time/TimeUtility.h"
#include "services/server/LocalServerService.h"

namespace Vantor::Quillan {
namespace {

// Keeps the diary as a map from a day's text key to its entry, with the player's lines and the
// companions' lines in separate dictionaries of that entry. Player edits find the day and line,
// change them, count the day's flag on, then save and sync. RefreshNPCNote writes the companions'
// lines from the table and counts the flag only if something differed. The album and character
// unlocks share one template that adds missing records, and the settings method stores the profile
// and re-arms the lead's timers when the waking time moves.
constexpr const char* kPlayerOwner = "Player";

// The index is stored in the line as well as used as its dictionary key, so callers must pass the
// same number to both.
std::shared_ptr<NoteItem> NewLine(int32_t index, const std::optional<std::string>& content, std::string owner) {
    auto line = std::make_shared<NoteItem>();
    line->SetIndex(index);
    line->SetContent(content);
    line->SetIsDelete(false);
    line->SetOwener(std::move(owner));
    return line;
}

// The companion's line of the row written over line; whether anything changed.
bool Rewrite(NoteItem& line, const NPCNoteData& row, const std::string& owner) {
    // Compared before the writes below, which would otherwise make it always true. A line marked
    // as deleted counts as different and is brought back.
    const bool same = line.Index() == row.Index() && line.Content() == row.Content() && !line.IsDelete() &&
                      line.Owener() == owner;
    line.SetIndex(row.Index());
    line.SetContent(row.Content());
    line.SetIsDelete(false);
    line.SetOwener(owner);
    return !same;
}

// The companions' lines of the rows on the day; whether anything changed.
bool WriteCompanionLines(NoteMessage& day, const std::vector<const NPCNoteData*>& rows) {
    bool changed = false;
    for (const NPCNoteData* row : rows) {
        const std::string owner = engine::Format("{0}", engine::Value(row->OwnerType()));
        if (const auto* line = day.NoteNPCDic().Find(row->Index())) {
            // Rewrite stands left of the || on purpose: with changed first, the short circuit
            // would skip the remaining rewrites after the first change.
            changed = Rewrite(**line, *row, owner) || changed;
        } else {
            day.NoteNPCDic().Add(row->Index(), NewLine(row->Index(), row->Content(), owner));
            changed = true;
        }
    }
    return changed;
}

// Splits at each "/", empty parts kept.
std::vector<std::string> SplitAtSlash(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', start)) {
        parts.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    // The rest after the last slash is always added, so "a/b/" gives "a", "b" and "", and a text
    // without a slash gives one part.
    parts.push_back(text.substr(start));
    return parts;
}

// Adds the rows' records that the story has reached and held lacks, in table order.
template <class Rows, class Held, class MakeRecord>
void UnlockReached(const LocalServerService& rules, const Rows& rows, Held& held, const MakeRecord& makeRecord) {
    for (const auto& [key, row] : rows) {
        // Records already held are left alone, so running this again does not mark them as new a
        // second time.
        if (held.ContainsKey(key) || !rules.UnlockedBySection(row->UnlockSection().value_or(""))) continue;
        held.Add(key, makeRecord(*row));
    }
}

}  // namespace

// Month and day are written without padding, as in 3月5日. Notes are found by this exact text, so a
// date given to SaveNote in another form would open a separate day.
std::string LocalServerService::NoteDayKey(engine::DateTime day) {
    return engine::Format("{0}年{1}月{2}日", day.Year(), day.Month(), day.Day());
}

int32_t LocalServerService::NextUpdateFlag(int32_t flag) {
    // Keeps the flag from 0 to UpdateFlagWrap - 1: the last value goes back to 0, as does anything
    // above it.
    return flag >= UpdateFlagWrap - 1 ? 0 : flag + 1;
}

void LocalServerService::SaveNote(const std::string& date, const std::string& content) {
    if (const auto* found = state_->Notes().Find(date)) {
        NoteMessage& day = **found;
        int64_t highest = -1;
        for (const auto& [index, line] : day.NoteDic()) highest = std::max<int64_t>(highest, index);
        // One more would not fit the int32_t key, so the call fails here before the day is
        // touched.
        if (highest == std::numeric_limits<int32_t>::max()) {
            logger.Warn("The diary of {0} has no line index left", date);
            Hub().RaiseReplySaveCurrentNodeEvent(Result::Fail);
            return;
        }
        const auto index = static_cast<int32_t>(highest + 1);
        day.NoteDic().Add(index, NewLine(index, content, kPlayerOwner));
        day.SetUpdateFlag(NextUpdateFlag(day.UpdateFlag()));
    } else {
        // A new day travels whole, its flag as it starts.
        auto day = std::make_shared<NoteMessage>();
        day->NoteDic().Add(0, NewLine(0, content, kPlayerOwner));
        state_->Notes().Add(date, std::move(day));
    }
    SaveAndSync({DocumentKind::State});
    Hub().RaiseReplySaveCurrentNodeEvent(Result::Success);
}

void LocalServerService::SaveIndexEditorNote(const std::string& date, int32_t index, const std::string& content, bool) {
    const auto* day = state_->Notes().Find(date);
    // Only the player's lines are searched, so a companion's line cannot be edited this way. An
    // unknown day or index ends the call with no save and no event.
    const auto* line = day ? (*day)->NoteDic().Find(index) : nullptr;
    if (!line) return;
    (*line)->SetContent(content);
    (*day)->SetUpdateFlag(NextUpdateFlag((*day)->UpdateFlag()));
    SaveAndSync({DocumentKind::State});
    Hub().RaiseReplySaveCurrentNodeEvent(Result::Success);
}

// With needDelete false the mark is cleared; with true the first call marks the line and the
// second removes it. Each of these counts the day's flag on, even clearing a mark that was not
// set.
void LocalServerService::DeleteNote(const std::string& date, int32_t index, bool needDelete) {
    const auto* day = state_->Notes().Find(date);
    const auto* line = day ? (*day)->NoteDic().Find(index) : nullptr;
    if (!line) return;
    if (!needDelete) {
        (*line)->SetIsDelete(false);
    } else if ((*line)->IsDelete()) {
        // A line marked once is still restorable; the second delete takes it away.
        (*day)->NoteDic().Remove(index);
    } else {
        (*line)->SetIsDelete(true);
    }
    (*day)->SetUpdateFlag(NextUpdateFlag((*day)->UpdateFlag()));
    SaveAndSync({DocumentKind::State});
}

// Can be run repeatedly: lines are rewritten in place by index, and a day whose lines already
// match its rows keeps its flag.
void LocalServerService::RefreshNPCNote() {
    const engine::DateTime now = TimeUtility::Now();
    for (const auto& [title, section] : inventory_->SectionItems()) {
        const auto* rows = gameData_->Section2NPCNoteListDic().Find(title);
        if (!rows || rows->empty()) continue;
        // The companions write about a section on the day after it was unlocked.
        const engine::DateTime noteDay = section->UnlockDateTime().AddDays(1);
        // A note day still ahead is skipped, so a section unlocked today gets its lines from a run
        // tomorrow or later.
        if (TimeUtility::DaysSpan(noteDay, now) < 0) continue;
        const std::string key = NoteDayKey(noteDay);
        if (const auto* found = state_->Notes().Find(key)) {
            NoteMessage& day = **found;
            // The day may already exist through the player's own lines or another section unlocked
            // on the same date; the companions' lines join that entry.
            if (WriteCompanionLines(day, *rows)) day.SetUpdateFlag(NextUpdateFlag(day.UpdateFlag()));
        } else {
            auto day = std::make_shared<NoteMessage>();
            WriteCompanionLines(*day, *rows);
            state_->Notes().Add(key, std::move(day));
        }
    }
    // Saved once after the loop rather than per section, whether or not a line changed.
    SaveAndSync({DocumentKind::State});
}

// Only the inventory in memory changes here and in CheckBgCharacterUnlock, so the caller has to
// save and sync it.
void LocalServerService::CheckAlbumUnlock() {
    UnlockReached(*this, gameData_->AlbumDictionart(), inventory_->AlbumItems(), [](const AlbumData& row) {
        auto album = std::make_shared<AlbumMessage>();
        album->SetAlbumId(row.ItemID());
        album->SetIsNew(true);
        return album;
    });
}

void LocalServerService::CheckBgCharacterUnlock() {
    UnlockReached(*this, gameData_->BgCharacterDic(), inventory_->BgCharacterItems(), [](const BgCharacterData& row) {
        auto character = std::make_shared<BgCharacterMessage>();
        character->SetCharacterId(row.ItemID());
        character->SetIsNew(true);
        return character;
    });
}

void LocalServerService::SavePlayerSettingInfo(const std::string& name, const std::string& date,
                                               const std::string& identity, engine::DateTime newActiveTime) {
    const std::vector<std::string> parts = SplitAtSlash(name);
    // The text must hold at least three parts, as in "nick/first/last"; further parts are ignored.
    if (parts.size() < 3) {
        // The settings panel stays open on a failure: nothing is half written.
        logger.Warn("The player's name {0} has no first and last name", name);
        Hub().RaiseReplyResetLeadActiveTimeEvent(Result::Fail);
        return;
    }
    // An empty stored name marks the first registration, so this test has to run before SetName
    // below. Later calls count a view instead and leave the registration time as it was.
    if (!player_->Name() || player_->Name()->empty()) {
        player_->SetFirstRegisterTime(TimeUtility::Now());
    } else {
        CountView(AdCategory::ResetPlayerInfo);
    }
    player_->SetName(parts[0]);
    player_->SetFirstName(parts[1]);
    player_->SetLastName(parts[2]);
    player_->SetBirthday(date);
    player_->SetIdentity(identity);
    SaveAndSync({DocumentKind::Player, DocumentKind::State});
    Hub().RaiseReplyRegisterEvent();

    const engine::DateTime current = player_->NpcAction().StartActiveTime();
    // Only hour and minute are compared, so a difference in seconds alone leaves the stored time
    // and both timers as they are.
    if (current.Hour() != newActiveTime.Hour() || current.Minute() != newActiveTime.Minute()) {
        player_->NpcAction().SetStartActiveTime(newActiveTime);
        // Runs after the new time is set because it derives the awake window from it. It also
        // saves and syncs the player, which the earlier save could not do for this value.
        CheckNPCActionState();
        // Both tasks must be cleared first: the countdown methods return at once while a task is
        // armed, and the old waking and sleeping times would stay in force.
        Disarm(leadResetTask_);
        Disarm(leadSleepTask_);
        LeadResetCountdownTask();
        LeadSleepCountdownTask();
    }
    // Also raised when the time did not change, so a call that passes the name check always ends
    // in a success reply.
    Hub().RaiseReplyResetLeadActiveTimeEvent(Result::Success);
}

}  // namespace Vantor::Quillan
