// The custom chat: what the companion answers to a word the player types on a subject. The word
// finds a keyword, exactly or by SearchHelper; each character keeps its patience with each
// keyword (SearchMessage), which decides between the keyword's first answer, its common ones and
// the bored ones; without a keyword, or without an answer of the kind, the general answers serve.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"
#include "framework/time/TimeUtility.h"
#include "services/server/LocalServerService.h"
#include "services/server/SearchHelper.h"
#include "services/server/WeightedPick.h"

namespace Vantor::Quillan {
namespace {

std::string EnumName(const engine::Value& value) { return engine::Format("{0}", value); }

// One character's patience fields of a search record: the lead's or the pet's.
struct PatienceFields {
    const int32_t& (SearchMessage::*total)() const;
    void (SearchMessage::*setTotal)(const int32_t&);
    const int32_t& (SearchMessage::*count)() const;
    void (SearchMessage::*setCount)(const int32_t&);
    const engine::DateTime& (SearchMessage::*nextTime)() const;
    void (SearchMessage::*setNextTime)(const engine::DateTime&);
};

constexpr PatienceFields kLeadPatience = {
    &SearchMessage::SearchTotalCount, &SearchMessage::SetSearchTotalCount, &SearchMessage::SearchCount,
    &SearchMessage::SetSearchCount,   &SearchMessage::NextPatientTime,     &SearchMessage::SetNextPatientTime,
};
constexpr PatienceFields kPetPatience = {
    &SearchMessage::PetSearchTotalCount, &SearchMessage::SetPetSearchTotalCount, &SearchMessage::PetSearchCount,
    &SearchMessage::SetPetSearchCount,   &SearchMessage::NextPetPatientTime,     &SearchMessage::SetNextPetPatientTime,
};

const PatienceFields* PatienceOf(ENPCType npc) {
    switch (npc) {
        case ENPCType::Lead: return &kLeadPatience;
        case ENPCType::Pet: return &kPetPatience;
        default: return nullptr;
    }
}

// The row drawn among those of the list that npc says in this chapter; null when none is.
template <class Row>
const Row* DrawAnswer(const std::vector<const Row*>& rows, ENPCType npc, const std::optional<std::string>& chapter,
                      engine::Random& random) {
    return WeightedPick::Choose(
        rows, [&](const Row& r) { return r.Type() == npc && (!r.UseChapterTile() || r.ChapterTitle() == chapter); },
        random);
}

}  // namespace

void LocalServerService::LoadCustomChat(ENPCType chatNpcType, EChatSubject chatSubject, const std::string& word) {
    const ChatSujectData* const* subject = gameData_->SearchSujectDic().Find(EnumName(engine::Value(chatSubject)));
    if (!subject) return;
    const SearchWordsData* keyword = FindSearchWord(word);
    const std::string searchId = keyword ? keyword->SearchId().value_or("") : "";
    const AnswerKind kind = searchId.empty() ? AnswerKind::Common : CountPatience(*keyword, chatNpcType);

    const std::optional<std::string> title = DrawCustomAnswer(searchId, chatNpcType, kind);
    if (!title) {
        LoggerChatError(engine::Format("[{0}] Random CustomChat Fail!", CurrentChapter().value_or("")));
        return;
    }
    const Node* first = ChatStartOf(title);
    if (!first) {
        LoggerChatError(engine::Format("ChatFile [{0}] Not Found!", *title));
        return;
    }
    PlaceCursorAt(*first);
    logger.Info("\nInput:[{0}] <======> Result:Character:[{1}] , Words:[{2}] , WorldType:[{3}] , Chat:[{4}] , "
                "First:[{5}] , Boring:[{6}]",
                word, engine::Value(chatNpcType), searchId.empty() ? "NotFound" : searchId,
                engine::Value((*subject)->ChatWorld()), *title, kind == AnswerKind::First, kind == AnswerKind::Boring);
    SaveAndSync({DocumentKind::Player, DocumentKind::State});
    // The chat box opens on the lead's side whoever was asked.
    Hub().RaiseReplyStartChatEvent(ENPCType::Lead, false);
    SaveNextNode();
}

const SearchWordsData* LocalServerService::FindSearchWord(const std::string& word) const {
    const SearchWordsData* row = nullptr;
    if (const SearchWordsData* const* exact = gameData_->DefaultSearchDic().Find(word)) {
        row = *exact;
    } else {
        std::vector<std::string> keys;
        keys.reserve(gameData_->SearchDic().Count());
        for (const auto& [key, candidate] : gameData_->SearchDic()) keys.push_back(key);
        const std::vector<std::string> found = SearchHelper::Search(word, keys);
        if (!found.empty()) row = gameData_->SearchDic().Get(found.front());
    }
    // A keyword of a section the story has not reached yet is no keyword.
    if (row && row->UseSectionTitle() && !UnlockedBySection(row->SectionTitle().value_or(""))) return nullptr;
    return row;
}

LocalServerService::AnswerKind LocalServerService::CountPatience(const SearchWordsData& keyword, ENPCType npc) {
    const std::string searchId = keyword.SearchId().value_or("");
    const engine::DateTime now = TimeUtility::Now();
    const PatienceFields* fields = PatienceOf(npc);
    const auto* found = state_->SearchChatInfos().Find(searchId);
    if (!found) {
        if (!fields) return AnswerKind::First;
        auto record = std::make_shared<SearchMessage>();
        record->SetSearchId(searchId);
        record->SetNextPatientTime(now);
        record->SetNextPetPatientTime(now);
        ((*record).*fields->setTotal)(1);
        ((*record).*fields->setCount)(1);
        state_->SearchChatInfos().Add(searchId, std::move(record));
        // Only the lead's first answer to a keyword brings its favour.
        if (npc == ENPCType::Lead) UpdateCurrencyNum(CurrencyType::Favor, keyword.Disposition());
        return AnswerKind::First;
    }
    if (!fields) return AnswerKind::Common;
    SearchMessage& record = **found;
    const int32_t total = (record.*fields->total)();
    (record.*fields->setTotal)(Incremented(total));
    const int32_t count = (record.*fields->count)();
    if (total == 0) {
        (record.*fields->setCount)(Incremented(count));
        return AnswerKind::First;
    }
    if ((record.*fields->nextTime)() > now) return AnswerKind::Boring;
    if (keyword.PatientTimes() < 1 || count < keyword.PatientTimes()) {
        (record.*fields->setCount)(Incremented(count));
    } else {
        // Asked once too often: this answer is still a common one, then the character tires.
        (record.*fields->setCount)(0);
        (record.*fields->setNextTime)(now + engine::TimeSpan::FromMinutes(keyword.PatientNeedMinutes()));
    }
    return AnswerKind::Common;
}

std::optional<std::string> LocalServerService::DrawCustomAnswer(const std::string& searchId, ENPCType npc,
                                                               AnswerKind kind) {
    const std::optional<std::string> chapter = CurrentChapter();
    if (!searchId.empty()) {
        const CustomChatData* row = nullptr;
        if (kind == AnswerKind::Boring) {
            if (const BoringChatData* boring = DrawAnswer(gameData_->BoringChatList(), npc, chapter, Random())) {
                return boring->Title().value_or("");
            }
        } else {
            const auto& lists = kind == AnswerKind::First ? gameData_->FirstSearchChatDic() : gameData_->CommonSearchChatDic();
            if (const auto* rows = lists.Find(searchId)) row = DrawAnswer(*rows, npc, chapter, Random());
        }
        if (row) return row->Title().value_or("");
    }
    const NotSearchChatData* general = DrawAnswer(gameData_->NotSearchChatList(), npc, chapter, Random());
    if (!general) return std::nullopt;
    return general->Title().value_or("");
}

}  // namespace Vantor::Quillan
