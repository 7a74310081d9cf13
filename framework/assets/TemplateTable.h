#pragma once
// TemplateTable: a data asset that holds the object templates (inactive objects that are copied to make instances)
// named by object name. The list is authored; the map is built from it each time the asset is enabled (AssetTable.h
// says how names are taken and duplicates kept).

#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/assets/AssetTable.h"

namespace Vantor {

class TemplateTable final : public engine::Object {
    ENGINE_OBJECT(TemplateTable, engine::Object)
public:
    using Template = engine::Ref<engine::SceneObject>;

    std::vector<Template> templateList;

    // Builds TemplateDictionary from templateList.
    void OnEnable();

    const AssetTable<Template>::Map& TemplateDictionary() const { return templateDictionary_.Items(); }
    // The template of exactly that name, or an empty one.
    Template GetTemplate(std::string_view templateName) const { return templateDictionary_.Find(templateName); }

private:
    AssetTable<Template> templateDictionary_;
};

}  // namespace Vantor
