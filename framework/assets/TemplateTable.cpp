#include "framework/assets/TemplateTable.h"

#include "framework/log/EngineLogger.h"

namespace Vantor {

namespace {
constexpr EngineLogger logger{"Vantor.TemplateTable"};
}

ENGINE_REGISTER(TemplateTable)

void TemplateTable::OnEnable() { templateDictionary_.Build(templateList, logger); }

}  // namespace Vantor
