// The story cursor and the unlocking of story sections: which node follows the one the chat box
// showed, and the start of a section at its first node.

#include <memory>

#include "data/common/Config.h"
#include "data/documents/PlayerStatus.h"
#include "data/documents/SectionMessage.h"
#include "engine/text/Format.h"
#include "engine/text/ValueFormat.h"
#include "framework/time/TimeUtility.h"
#include "services/server/AnalyticsHook.h"
#include "services/server/Chapter_Section.h"
#include "services/server/LocalServerService.h"

namespace Vantor::Quillan {
namespace {

// The identity that takes the identity branch of the story.
const std::string& StudentIdentity() {
    // Built once, on the first call. SaveNode compares it with the player's stored identity as
    // text, so the enum's name is what counts and not its number.
    static const std::string name(engine::Value(PlayerStatus::Student).GetIf<engine::EnumValue>()->Name());
    return name;
}

// The row at index, or null outside the list. The sign is tested before the cast, since a negative
// index cast to size_t would become a huge one.
template <class Row>
const Row* At(const std::vector<const Row*>& rows, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < rows.size() ? rows[static_cast<size_t>(index)] : nullptr;
}

std::string MissingChatFile(const std::string& title) { return engine::Format("ChatFile [{0}] Not Found!", title); }

}  // namespace

// A missing title and an unknown one both end in a warning and null, so callers need only the one
// test.
const SectionData* LocalServerService::SectionRow(const std::optional<std::string>& title) const {
    const SectionData* row = title ? gameData_->GetSectionData(*title) : nullptr;
    if (!row) logger.Warn("Invalid section title {0}", title.value_or(""));
    return row;
}

void LocalServerService::SaveCurrentNode(std::shared_ptr<Node> node) { SaveNode(node.get()); }

// Makes node the current one and works out the next from its children, by the kind KindOf gives
// them. A null node answers Fail and leaves the cursor as it was.
void LocalServerService::SaveNode(const Node* node) {
    if (!node) {
        Hub().RaiseReplySaveCurrentNodeEvent(Result::Fail);
        return;
    }
    // Set ahead of the passage-end test, so a closing line still becomes the current node, while
    // the next node keeps its former value.
    player_->SetCurrentNode(node->GUID());
    // The end of a passage answers nothing: the chat box stays on its line and lets the player
    // skip; the cursor goes out with the next save and push.
    if (node->passageEnd()) return;

    AllGameData& story = Story();
    const auto children = story.GetChildList(player_->CurrentNode());
    if (!children || children->empty()) {
        EndOfNodes();
        return;
    }
    const Node& firstChild = *children->front();
    switch (KindOf(*children)) {
        case ChildKind::Plain: player_->SetNextNode(firstChild.GUID()); break;
        // A choice has no single successor yet, so the cursor holds the fixed Config::ChoiceNode
        // in place of a child's id.
        case ChildKind::Choice: player_->SetNextNode(Config::ChoiceNode); break;
        case ChildKind::Identity: {
            // The first child serves unless the player is a student and an Identity child exists.
            // With children 11 (plain) and 12 (Identity), a student goes on to 12 and others to
            // 11.
            const Node* chosen = &firstChild;
            if (player_->Identity() == StudentIdentity()) {
                for (const Node* child : *children) {
                    if (child->textType() == TextType::Identity) {
                        chosen = child;
                        break;
                    }
                }
            }
            player_->SetNextNode(chosen->GUID());
            break;
        }
        case ChildKind::SetPlayInfo: {
            // A player who already has a name skips the name entry and goes on as at a choice.
            if (player_->Name() && !player_->Name()->empty()) {
                player_->SetNextNode(Config::ChoiceNode);
                break;
            }
            // The name entry: the cursor moves past the first child, which the entry stands for.
            const Node* entry = story.GetNodeById(firstChild.GUID());
            if (!entry) {
                EndOfNodes();
                return;
            }
            // With node 5 showing, entry 6 as its first child and 7 below that, the cursor becomes
            // current 6, next 7. An entry without children leaves next at 0.
            player_->SetCurrentNode(entry->GUID());
            const auto afterEntry = story.GetChildList(entry->GUID());
            player_->SetNextNode(afterEntry && !afterEntry->empty() ? afterEntry->front()->GUID() : 0);
            player_->NpcAction().SetIsGreetChat(true);
            SavePlayer();
            SyncPlayer();
            Hub().RaiseReplySetPlayerInfoEvent();
            // This path has saved and raised its own event, so it must not fall through to the
            // Success reply below.
            return;
        }
    }
    SavePlayer();
    SyncPlayer();
    Hub().RaiseReplySaveCurrentNodeEvent(Result::Success);
}

// The first Choice or Identity child settles the kind at once. SetPlayInfo is only remembered
// while the scan goes on, so a SetPlayInfo child followed by a Choice child gives Choice.
LocalServerService::ChildKind LocalServerService::KindOf(const std::vector<const Node*>& children) {
    ChildKind kind = ChildKind::Plain;
    for (const Node* child : children) {
        switch (child->textType()) {
            case TextType::Choice: return ChildKind::Choice;
            case TextType::Identity: return ChildKind::Identity;
            case TextType::SetPlayInfo: kind = ChildKind::SetPlayInfo; break;
            default: break;
        }
    }
    return kind;
}

// Zero in both fields means the story has no position. They are cleared before the reply is
// raised, so its handlers already see the empty cursor.
void LocalServerService::EndOfNodes() {
    player_->SetCurrentNode(0);
    player_->SetNextNode(0);
    Hub().RaiseReplySaveCurrentNodeEvent(Result::Fail);
    SavePlayer();
    SyncPlayer();
}

// Gives up the chat: the cursor is cleared and saved first, then the text goes to the hub's
// listeners.
void LocalServerService::LoggerChatError(const std::string& content) {
    player_->SetCurrentNode(0);
    player_->SetNextNode(0);
    SavePlayer();
    SyncPlayer();
    Hub().RaiseReplyLoadChatErrorEvent(content);
}

// Null when the section, its first node id or the node itself is missing. The pointer is borrowed:
// the section's dictionary owns the node, so it must not outlive that entry.
const Node* LocalServerService::FirstNodeOf(const SectionDatas* sections) {
    if (!sections || !sections->firstNodeId()) return nullptr;
    const std::shared_ptr<Node>* first = sections->nodeDictionary().Find(*sections->firstNodeId());
    return first ? first->get() : nullptr;
}

const Node* LocalServerService::ChatStartOf(const std::optional<std::string>& title) {
    return title ? FirstNodeOf(Story().GetSectionData(*title)) : nullptr;
}

// Changes the cursor in memory only. SaveNextNode has to follow, to turn this waiting node into
// the current one.
void LocalServerService::PlaceCursorAt(const Node& first) {
    player_->SetCurrentNode(0);
    player_->SetNextNode(first.GUID());
}

// Moves the cursor one step. After PlaceCursorAt on node 10 with a plain child 11, the cursor goes
// from 0 and 10 to 10 and 11.
void LocalServerService::SaveNextNode() { SaveNode(Story().GetNodeById(player_->NextNode())); }

void LocalServerService::StartSection(const Node& first) {
    PlaceCursorAt(first);
    SaveNextNode();
}

void LocalServerService::LoadNewSection(const std::string& titleName) {
    const SectionData* row = SectionRow(titleName);
    if (!row) {
        Hub().RaiseReplyStartNewSectionEvent(EChatLoadResult::Fail, ENPCType::None);
        return;
    }
    const std::string title = row->SectionTitle().value_or("");
    const Node* first = FirstNodeOf(Story().GetSectionData(title));
    if (!first) {
        // Only logged and answered: the cursor stays where it was, whereas UnlockNewSection clears
        // it in the same case.
        logger.Error(MissingChatFile(title));
        Hub().RaiseReplyStartNewSectionEvent(EChatLoadResult::Fail, row->SectionNPC());
        return;
    }
    // A replay moves neither the story's progress nor its bars.
    StartSection(*first);
    // SaveNode returns without saving when the first node ends a passage, so the cursor is written
    // here in any case.
    SavePlayer();
    SyncPlayer();
    Hub().RaiseReplySectionChatBGMEvent(row->BGMName().value_or(""));
    Hub().RaiseReplyStartNewSectionEvent(EChatLoadResult::Success, row->SectionNPC());
}

// Opens the section after the last unlocked one. Progress and bars change only once its first node
// is found, so a missing chat file leaves LastUnlockSection alone and the same section is tried
// again.
void LocalServerService::UnlockNewSection() {
    const SectionData* next = GetNextSection(player_->LastUnlockSection());
    if (!next) {
        logger.Error("No section to unlock after [{0}]", player_->LastUnlockSection().value_or(""));
        Hub().RaiseReplyStartNewSectionEvent(EChatLoadResult::Fail, ENPCType::None);
        return;
    }
    const std::string title = next->SectionTitle().value_or("");
    // The closing placeholder row only shows its text. Leaving here keeps it out of the inventory
    // and the progress.
    if (title == ComingSoonSection) {
        Hub().RaiseReplyShowTextEvent(ComingSoonText);
        return;
    }
    // A section already held keeps its record and unlock time and sends no second event. That
    // happens on a retry after a missing chat file, and when GetNextSection gives the last section
    // again.
    if (!inventory_->SectionItems().ContainsKey(title)) {
        auto owned = std::make_shared<SectionMessage>();
        owned->SetSectionTitle(next->ChapterTitle());
        owned->SetIndex(next->SectionIndex());
        owned->SetTitle(title);
        owned->SetUnlockDateTime(TimeUtility::Now());
        owned->SetIsNew(true);
        inventory_->SectionItems().Add(title, std::move(owned));
        AnalyticsHook::Current().SendEvent(
            Chapter_Section(engine::Format("{0}_{1}", next->ChapterIndex(), next->SectionIndex())));
    }
    const Node* first = FirstNodeOf(Story().GetSectionData(title));
    if (!first) {
        LoggerChatError(MissingChatFile(title));
        Hub().RaiseReplyStartNewSectionEvent(EChatLoadResult::Fail, next->SectionNPC());
        return;
    }
    StartSection(*first);
    player_->SetLastUnlockSection(title);
    // UnlockedBySection measures from CurrentSection, so from here on the new section counts as
    // reached, and keywords tied to it can be found.
    player_->SetCurrentSection(title);
    CheckUnlockInfo();
    CheckAlbumUnlock();
    CheckBgCharacterUnlock();
    player_->SetBgInfoIndex(-1);
    player_->SetMemory(0);
    player_->SetFavority(0);
    // The bars fill towards the caps of the section they unlock next.
    NPCActionMessage& lead = player_->NpcAction();
    lead.SetCurFavoraty(0);
    lead.SetCurMemory(0);
    // At the story's end GetNextSection returns the section just opened, so the caps are then its
    // own. Without a row the old caps stay.
    if (const SectionData* after = GetNextSection(player_->LastUnlockSection())) {
        lead.SetFavoratyCap(after->FavoCap());
        lead.SetMemoryCap(after->MemoryCap());
    }
    SavePlayer();
    SyncPlayer();
    // The section's record lives in the inventory, so that document must go out along with the
    // player's.
    SaveInventory();
    SyncInventory();
    Hub().RaiseReplySectionChatBGMEvent(next->BGMName().value_or(""));
    Hub().RaiseReplyStartNewSectionEvent(EChatLoadResult::Success, next->SectionNPC());
    Hub().RaiseReplyUpdateCurrencyNumEvent(CurrencyType::Memory);
}

// Steps through a chapter, then to the next chapter's first section. With chapters of 3 and 2
// sections, index 1 of chapter 0 leads to index 2, that one to the start of chapter 1, and index 1
// there returns itself.
const SectionData* LocalServerService::GetNextSection(const std::optional<std::string>& curSection) const {
    const GameDataSet::Rows<SectionData>& chapterFirsts = gameData_->SectionFirstDataList();
    // An empty list counts as none, so the front() calls below have a row to return.
    const auto sectionsOf = [this](const SectionData& row) -> const GameDataSet::Rows<SectionData>* {
        const auto* list = row.ChapterTitle() ? gameData_->SectionTitleListDic().Find(*row.ChapterTitle()) : nullptr;
        return list && !list->empty() ? list : nullptr;
    };
    if (!curSection || curSection->empty()) {
        if (chapterFirsts.empty()) return nullptr;
        const auto* first = sectionsOf(*chapterFirsts.front());
        return first ? first->front() : nullptr;
    }
    const SectionData* row = SectionRow(curSection);
    const auto* chapter = row ? sectionsOf(*row) : nullptr;
    if (!chapter) return nullptr;
    // Relies on SectionIndex being the row's position in its chapter's list, counted from 0. In
    // the same way ChapterIndex must match the position in chapterFirsts.
    if (row->SectionIndex() != static_cast<int32_t>(chapter->size()) - 1) return At(*chapter, row->SectionIndex() + 1);
    const int32_t chapterIndex = chapter->front()->ChapterIndex();
    // After the last section of the last chapter the story stays where it is.
    if (chapterIndex == static_cast<int32_t>(chapterFirsts.size()) - 1) return row;
    return At(chapterFirsts, chapterIndex + 1);
}

// True when the current section is the given one or comes after it. The chapter decides first:
// chapter 2, section 0 is past chapter 1, section 5. An unknown title on either side gives false.
bool LocalServerService::UnlockedBySection(const std::string& sectionTile) const {
    // Before any section has been started nothing is unlocked. Leaving early also spares the log a
    // warning from SectionRow.
    if (!player_->CurrentSection() || player_->CurrentSection()->empty()) return false;
    const SectionData* current = SectionRow(player_->CurrentSection());
    const SectionData* given = SectionRow(sectionTile);
    if (!current || !given) return false;
    if (current->ChapterIndex() != given->ChapterIndex()) return current->ChapterIndex() > given->ChapterIndex();
    return current->SectionIndex() >= given->SectionIndex();
}

}  // namespace Vantor::Quillan
