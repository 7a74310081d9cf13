#pragma once
// SpriteTableConfig: the settings from which sprite tables are built in the editor: folders to
// collect sprites from (optionally with their sub-folders) and single sprite paths. Nothing reads
// it at run time.

#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/core/TypeBuilder.h"

namespace Vantor {

class SpriteTableConfig final : public engine::Object {
    ENGINE_OBJECT(SpriteTableConfig, engine::Object)
public:
    // ENGINE_OBJECT written out, for a registered name that says whose item it is.
    class Item final : public engine::Object {
    public:
        using ReflectedBase = engine::Object;
        static constexpr const char* ReflectedName = "SpriteTableConfig.Item";
        static const engine::TypeInfo& StaticType();
        const engine::TypeInfo& GetType() const override;

        std::string folderPath;
        bool recursive = false;
        engine::List<std::string> spritePathList;

    private:
        friend struct engine::detail::ClassAccess;
        static void Describe(engine::TypeBuilder<Item>& t);
    };

    engine::List<std::shared_ptr<Item>> itemList;

private:
    static void Describe(engine::TypeBuilder<SpriteTableConfig>& t);
};

}  // namespace Vantor
