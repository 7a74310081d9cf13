#include "data/story/AllGameData.h"

#include <algorithm>

#include "data/story/SectionList.h"
#include "engine/core/Error.h"
#include "framework/localization/LanguageValueContainer.h"
#include "framework/log/EngineLogger.h"
#include "framework/json/JsonExtension.h"

namespace Vantor::Quillan {

namespace {

constexpr EngineLogger logger{"Vantor.Quillan.AllGameData"};

std::unique_ptr<AllGameData>& Slot() {
    static std::unique_ptr<AllGameData> instance;
    return instance;
}

std::string WithoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

}  // namespace

AllGameData& AllGameData::Instance() {
    std::unique_ptr<AllGameData>& slot = Slot();
    if (!slot) slot = std::make_unique<AllGameData>(engine::Resources::Instance(), Localization::Instance());
    return *slot;
}

void AllGameData::Install(std::unique_ptr<AllGameData> story) { Slot() = std::move(story); }

AllGameData::AllGameData(engine::Resources& resources, Localization& localization)
    : resources_(resources), localization_(localization) {
    languageSubscription_ = localization_.LanguageChanged().Subscribe(this, &AllGameData::OnLanguageChanged);
    LoadLanguageTable();
    LoadSectionList();
    LoadNodeIdentifier();
}

AllGameData::~AllGameData() { localization_.LanguageChanged().Unsubscribe(languageSubscription_); }

template <class T>
std::unique_ptr<T> AllGameData::ReadAsset(const std::string& path) {
    const std::shared_ptr<const engine::Asset> asset = resources_.LoadText(path);
    if (!asset) {
        logger.Error("Story asset {0} is missing", path);
        return nullptr;
    }
    // Each story asset is decoded once into its own record; the text is not needed afterwards.
    resources_.Release(path);
    try {
        return JsonExtension::FromJson<T>(asset->Text());
    } catch (const engine::DecodeError& error) {
        // Nothing broken is kept, so every lookup reads it again; once in the log is enough.
        if (loggedDecodeErrors_.emplace(path, error.what()).second) {
            logger.Error("Can not read {0} as {1}: {2}", path, T::StaticType().Name(), error.what());
        }
        return nullptr;
    }
}

void AllGameData::LoadLanguageTable() {
    languageValueDictionary_.clear();
    const auto table = ReadAsset<LanguageValueContainer>(kLanguageDataPath + std::string(ToString(localization_.GetLanguage())));
    if (!table) return;
    for (const std::shared_ptr<LanguageValue>& entry : table->Values) {
        if (!entry->id || !entry->value) continue;
        languageValueDictionary_.emplace(*entry->id, *entry->value);  // the first of an id wins
    }
}

void AllGameData::LoadSectionList() {
    sections_ = ReadAsset<Quillan::SectionList>(kSectionListPath);
    if (!sections_) sections_ = std::make_unique<Quillan::SectionList>();
    for (const std::shared_ptr<Section>& section : sections_->sectionList()) {
        if (section && section->title()) title2IndexDic_.Set(*section->title(), section->index());
    }
}

void AllGameData::LoadNodeIdentifier() {
    nodeIdentifyContainer_ = ReadAsset<NodeIdentifyContainer>(kNodeIdentifierPath);
    if (!nodeIdentifyContainer_) nodeIdentifyContainer_ = std::make_unique<NodeIdentifyContainer>();
}

const std::string* AllGameData::SectionPath(int32_t position, std::string_view what) const {
    const Section* section = GetSection(position);
    if (!section) {
        logger.Error("Section position {0} is outside the section list of {1} sections ({2})", position,
                     SectionList().size(), what);
        return nullptr;
    }
    if (!section->path()) {
        logger.Error("Section {0} names no graph asset", position);
        return nullptr;
    }
    return &*section->path();
}

const SectionDatas* AllGameData::GetSectionData(int32_t position) {
    if (const auto cached = sectionDataContainer_.find(position); cached != sectionDataContainer_.end()) {
        return cached->second.get();
    }
    const std::string* path = SectionPath(position, "graph");
    if (!path) return nullptr;
    std::unique_ptr<SectionDatas> graph = ReadAsset<SectionDatas>("Dialogue/" + *path);
    if (!graph) return nullptr;
    return sectionDataContainer_.emplace(position, std::move(graph)).first->second.get();
}

const SectionDatas* AllGameData::GetSectionData(std::string_view title) {
    const int32_t* index = title2IndexDic_.Find(std::string(title));
    if (!index || *index < 0) return nullptr;
    return GetSectionData(*index);
}

const NodeIdentifier* AllGameData::FindIdentifier(int32_t guid) const {
    const std::shared_ptr<NodeIdentifier>* found = nodeIdentifyContainer_->nodeIdentifyDictionary().Find(guid);
    if (!found || !*found) {
        logger.Error("Invalid node id {0}, should use node GUID", guid);
        return nullptr;
    }
    return found->get();
}

const Node* AllGameData::GetNodeById(int32_t guid) {
    if (guid == 0) return nullptr;
    const NodeIdentifier* identifier = FindIdentifier(guid);
    if (!identifier) return nullptr;
    const SectionDatas* graph = GetSectionData(identifier->SectionID());
    if (!graph) return nullptr;
    const std::shared_ptr<Node>* node =
        identifier->NodeID() ? graph->nodeDictionary().Find(*identifier->NodeID()) : nullptr;
    if (!node || !*node) {
        logger.Error("Section {0} has no node {1} for GUID {2}", identifier->SectionID(),
                     identifier->NodeID().value_or(""), guid);
        return nullptr;
    }
    return node->get();
}

std::optional<std::vector<const Node*>> AllGameData::GetChildList(int32_t guid) {
    const NodeIdentifier* identifier = FindIdentifier(guid);
    if (!identifier) return std::nullopt;
    const SectionDatas* graph = GetSectionData(identifier->SectionID());
    if (!graph) return std::nullopt;
    std::vector<const Node*> children;
    const auto* childIds = identifier->NodeID() ? graph->parentChild().Find(*identifier->NodeID()) : nullptr;
    if (!childIds || !*childIds) return children;
    children.reserve((*childIds)->size());
    for (const std::string& childId : **childIds) {
        const std::shared_ptr<Node>* child = graph->nodeDictionary().Find(childId);
        if (!child || !*child) {
            logger.Error("Section {0} has no node {1}, a child of node {2}", identifier->SectionID(), childId, guid);
            return std::nullopt;
        }
        children.push_back(child->get());
    }
    return children;
}

const Node* AllGameData::GetNodeByNodeID(int32_t position, std::string_view nodeId) {
    const SectionDatas* graph = GetSectionData(position);
    if (!graph) return nullptr;
    const std::shared_ptr<Node>* node = graph->nodeDictionary().Find(std::string(nodeId));
    return node ? node->get() : nullptr;
}

const Section* AllGameData::GetSection(int32_t position) const {
    if (position < 0 || static_cast<size_t>(position) >= SectionList().size()) return nullptr;
    return SectionList()[static_cast<size_t>(position)].get();
}

const Passage* AllGameData::GetPassageData(int32_t sectionPosition, int32_t passagePosition) const {
    const Section* section = GetSection(sectionPosition);
    if (!section) return nullptr;
    const auto& passages = section->passageList();
    if (passagePosition < 0 || static_cast<size_t>(passagePosition) >= passages.size()) return nullptr;
    return passages[static_cast<size_t>(passagePosition)].get();
}

const Node* AllGameData::GetSectionStartNode(int32_t sectionPosition, int32_t passagePosition) {
    const Passage* passage = GetPassageData(sectionPosition, passagePosition);
    if (!passage) {
        logger.Error("Section {0} has no passage {1}", sectionPosition, passagePosition);
        return nullptr;
    }
    return GetNodeById(passage->nodeGUID());
}

std::optional<std::string> AllGameData::Get(std::string_view id) const {
    if (id.empty()) return std::nullopt;
    const auto found = languageValueDictionary_.find(std::string(id));
    if (found == languageValueDictionary_.end()) return std::nullopt;
    return found->second;
}

const AllGameData::SectionTexts* AllGameData::FindSectionTexts(int32_t position) {
    if (const auto cached = sectionTextContainer_.find(position); cached != sectionTextContainer_.end()) {
        return &cached->second;
    }
    const std::string* path = SectionPath(position, "texts");
    if (!path) return nullptr;
    std::shared_ptr<const TranslationValueContainer> container = ReadAsset<TranslationValueContainer>(
        "Dialogue/" + *path + "-" + std::string(ToString(localization_.GetLanguage())));
    if (!container) return nullptr;
    SectionTexts texts{std::move(container), {}};
    texts.byGuid.reserve(texts.container->Values.size());
    for (const std::shared_ptr<TranslationValue>& entry : texts.container->Values) {
        if (entry->value) texts.byGuid.emplace(entry->id, &*entry->value);  // the first of a GUID wins
    }
    return &sectionTextContainer_.emplace(position, std::move(texts)).first->second;
}

std::shared_ptr<const TranslationValueContainer> AllGameData::GetSectionText(int32_t position) {
    const SectionTexts* texts = FindSectionTexts(position);
    return texts ? texts->container : nullptr;
}

std::optional<std::string> AllGameData::GetNodeTextById(int32_t guid) {
    if (guid == 0) return std::nullopt;
    const NodeIdentifier* identifier = FindIdentifier(guid);
    if (!identifier) return std::nullopt;
    const SectionTexts* texts = FindSectionTexts(identifier->SectionID());
    if (!texts) return std::nullopt;
    const auto found = texts->byGuid.find(guid);
    if (found == texts->byGuid.end()) return std::nullopt;
    return WithoutLineBreaks(*found->second);
}

void AllGameData::OnLanguageChanged() {
    sectionTextContainer_.clear();
    LoadLanguageTable();
    languageChanged_.Raise();
}

}  // namespace Vantor::Quillan
