#include "framework/utility/TemplateTable.h"

#include "framework/utility/EngineLogger.h"

namespace Vantor {

namespace {
constexpr EngineLogger logger{"Vantor.TemplateTable"};
}

ENGINE_REGISTER(TemplateTable)

void TemplateTable::OnEnable() { templateDictionary_.Build(templateList, logger); }

}  // namespace Vantor
