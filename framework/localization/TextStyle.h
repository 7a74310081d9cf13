#pragma once
// TextStyle: an authored set of text looks, one per language: font and size, optionally best-fit
// bounds, colour and font style. The groups name their languages by LanguageFlag; OnEnable (when
// the asset loads) builds the lookup by language from them, in group order. A language named by
// two groups is an authoring mistake: it keeps the first group's style and logs the error
// "Language {0} has two styles". ApplyStyle gives a Label the style of the current language.
//
//     style.ApplyStyle(label);   // "Invalid language ENU" (a warning) when no group names ENU

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Colour.h"
#include "engine/core/List.h"
#include "engine/core/TypeBuilder.h"
#include "engine/widgets/Label.h"
#include "framework/localization/Language.h"
#include "framework/localization/LanguageFlag.h"

namespace Vantor {

class TextStyle final : public engine::Object {
    ENGINE_OBJECT(TextStyle, engine::Object)
public:
    // ENGINE_OBJECT written out, for registered names that say whose records they are.
    class Style final : public engine::Object {
    public:
        using ReflectedBase = engine::Object;
        static constexpr const char* ReflectedName = "TextStyle.Style";
        static const engine::TypeInfo& StaticType();
        const engine::TypeInfo& GetType() const override;

        std::string font;  // a resource path; empty is the default font
        int32_t fontSize = 0;
        int32_t resizeMinSize = 0;
        int32_t resizeMaxSize = 0;
        engine::FontStyle fontStyle = engine::FontStyle::Normal;
        engine::Colour color{1, 1, 1, 1};

    private:
        friend struct engine::detail::ClassAccess;
        static void Describe(engine::TypeBuilder<Style>& t);
    };

    class Group final : public engine::Object {
    public:
        using ReflectedBase = engine::Object;
        static constexpr const char* ReflectedName = "TextStyle.Group";
        static const engine::TypeInfo& StaticType();
        const engine::TypeInfo& GetType() const override;

        LanguageFlag languageFlag = LanguageFlag::None;
        std::shared_ptr<Style> style = std::make_shared<Style>();

    private:
        friend struct engine::detail::ClassAccess;
        static void Describe(engine::TypeBuilder<Group>& t);
    };

    bool enableColor = false;
    bool enableFontStyle = false;
    bool enableResize = false;
    engine::List<std::shared_ptr<Group>> groups;

    void OnEnable();
    // The style of the language, or null.
    const Style* GetStyle(Language language) const;
    void ApplyStyle(engine::Label& text) const;

private:
    static void Describe(engine::TypeBuilder<TextStyle>& t);

    std::unordered_map<Language, std::shared_ptr<const Style>> styleDictionary_;
};

}  // namespace Vantor
