#pragma once
// AllGameData: the story graph. An ordered list of sections, each a graph of nodes (one line of
// the chat story each) in which a node's children are what may follow it; every node has a GUID
// unique across the story, by which the player document, the story cursor and the chat box name
// it.
//
//     AllGameData& story = AllGameData::Instance();
//     if (const Node* node = story.GetNodeById(player.CurrentNode())) { ... }
//     std::optional<std::vector<const Node*>> next = story.GetChildList(node->GUID());
//     std::optional<std::string> line = story.GetNodeTextById(node->GUID());
//
// The assets sit under "Dialogue/" and are read through the engine's resources: the section list
// and the GUID index ("Dialogue/NodeIndentify") when the object is made, a section's graph
// ("Dialogue/<path>") the first time a node of it is asked for, and then kept for the life of
// the object. Texts follow Localization's language: the table of titles
// ("Dialogue/Language-<language>") is read at once and again on every language change, a
// section's texts ("Dialogue/<path>-<language>") on first use after a change. Graphs do not
// depend on the language and stay.
//
// Content errors (a position outside the section list, an index entry naming a section or node
// the graph lacks, a child id that is not in the graph, a missing or unreadable asset) are logged
// as errors and answered with none; nothing missing is cached, so a later call tries again (an
// asset that does not decode is read again too, but the same error is logged only once).
// GUID 0 names no node and is answered with none silently. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/story/Node.h"
#include "data/story/NodeIdentifyContainer.h"
#include "data/story/Passage.h"
#include "data/story/Section.h"
#include "data/story/SectionDatas.h"
#include "data/story/SectionList.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/resources/Resources.h"
#include "framework/localization/Localization.h"
#include "framework/localization/TranslationValueContainer.h"

namespace Vantor::Quillan {

class AllGameData {
public:
    static constexpr const char* kSectionListPath = "Dialogue/sectionList";
    static constexpr const char* kNodeIdentifierPath = "Dialogue/NodeIndentify";
    static constexpr const char* kLanguageDataPath = "Dialogue/Language-";

    // Made on first use over the engine's resources and Localization; lives until the process
    // ends unless replaced.
    static AllGameData& Instance();
    // Replaces the process-wide object (tests, the executable); null makes the next Instance()
    // build a new one.
    static void Install(std::unique_ptr<AllGameData> story);

    // Reads the language's title table, the section list and the GUID index, and follows the
    // language of `localization`, which must outlive the object.
    AllGameData(engine::Resources& resources, Localization& localization);
    ~AllGameData();
    AllGameData(const AllGameData&) = delete;
    AllGameData& operator=(const AllGameData&) = delete;

    // The graph of the section at a position in the section list, or of the section with a title
    // (the later section when two share one); none for a title no section has or one mapped to a
    // negative index.
    const SectionDatas* GetSectionData(int32_t position);
    const SectionDatas* GetSectionData(std::string_view title);

    // None for GUID 0, a GUID the index lacks ("Invalid node id {0}, should use node GUID") or a
    // node the section's graph lacks.
    const Node* GetNodeById(int32_t guid);
    // The children in order; empty for a node without children; none for a GUID the index lacks
    // (GUID 0 included) or a child the graph lacks.
    std::optional<std::vector<const Node*>> GetChildList(int32_t guid);
    const Node* GetNodeByNodeID(int32_t position, std::string_view nodeId);

    // None for a position not below its list's length.
    const Section* GetSection(int32_t position) const;
    const Passage* GetPassageData(int32_t sectionPosition, int32_t passagePosition) const;
    // The node at which the passage begins (its nodeGUID); none when there is no such passage.
    const Node* GetSectionStartNode(int32_t sectionPosition, int32_t passagePosition);
    const engine::List<std::shared_ptr<Section>>& SectionList() const { return sections_->sectionList(); }
    const engine::Dictionary<std::string, int32_t>& Title2IndexDic() const { return title2IndexDic_; }

    // A title's display text in the current language; none for an empty or unknown id.
    std::optional<std::string> Get(std::string_view id) const;
    // The section's texts in the current language, read on first use after a language change.
    std::shared_ptr<const TranslationValueContainer> GetSectionText(int32_t position);
    // The node's text in the current language without carriage returns and line feeds; none for
    // GUID 0, a GUID the index lacks, or a node the section's texts lack.
    std::optional<std::string> GetNodeTextById(int32_t guid);

    // Raised after a language change, once the new title table is in place.
    engine::Event<>& LanguageChanged() { return languageChanged_; }

private:
    // A section's texts with the first text of each GUID found by hash.
    struct SectionTexts {
        std::shared_ptr<const TranslationValueContainer> container;
        std::unordered_map<int32_t, const std::string*> byGuid;
    };

    template <class T>
    std::unique_ptr<T> ReadAsset(const std::string& path);
    void LoadLanguageTable();
    void LoadSectionList();
    void LoadNodeIdentifier();
    void OnLanguageChanged();
    // The index entry of a GUID, or none with the error logged.
    const NodeIdentifier* FindIdentifier(int32_t guid) const;
    const SectionTexts* FindSectionTexts(int32_t position);
    // The section's asset path, or none with the error logged; `what` says what was wanted.
    const std::string* SectionPath(int32_t position, std::string_view what) const;

    engine::Resources& resources_;
    Localization& localization_;
    engine::SubscriptionHandle languageSubscription_;

    std::unique_ptr<::Vantor::Quillan::SectionList> sections_;
    std::unordered_map<int32_t, std::unique_ptr<SectionDatas>> sectionDataContainer_;
    std::unique_ptr<NodeIdentifyContainer> nodeIdentifyContainer_;
    std::unordered_map<int32_t, SectionTexts> sectionTextContainer_;
    std::unordered_map<std::string, std::string> languageValueDictionary_;
    engine::Dictionary<std::string, int32_t> title2IndexDic_;
    engine::Event<> languageChanged_;
    // The decode errors already logged, by asset path and error.
    std::set<std::pair<std::string, std::string>> loggedDecodeErrors_;
};

}  // namespace Vantor::Quillan
