/*
 * Expands the authored groups into a dictionary from language to style, then copies the current
 * language's entry onto a label. OnEnable must run before GetStyle or ApplyStyle can find
 * anything, and again after the groups are edited. The enable switches belong to the whole asset,
 * not to one language.
 */
#include "framework/localization/TextStyle.h"

#include "framework/localization/Localization.h"
#include "framework/log/EngineLogger.h"

namespace Vantor {

namespace {
constexpr EngineLogger logger{"Vantor.TextStyle"};
}

ENGINE_REGISTER(TextStyle)
ENGINE_REGISTER(TextStyle::Group)
ENGINE_REGISTER(TextStyle::Style)

void TextStyle::Describe(engine::TypeBuilder<TextStyle>& t) {
    t.Field("enableColor", &TextStyle::enableColor);
    t.Field("enableFontStyle", &TextStyle::enableFontStyle);
    t.Field("enableResize", &TextStyle::enableResize);
    t.Field("groups", &TextStyle::groups);
}

void TextStyle::Group::Describe(engine::TypeBuilder<Group>& t) {
    t.Field("languageFlag", &Group::languageFlag);
    t.Field("style", &Group::style);
}

void TextStyle::Style::Describe(engine::TypeBuilder<Style>& t) {
    t.Field("font", &Style::font);
    t.Field("fontSize", &Style::fontSize);
    t.Field("resizeMinSize", &Style::resizeMinSize);
    t.Field("resizeMaxSize", &Style::resizeMaxSize);
    t.Field("fontStyle", &Style::fontStyle);
    t.Field("color", &Style::color);
}

void TextStyle::OnEnable() {
    // Makes a second run possible: with the old entries left in, each language would be reported
    // as having two styles.
    styleDictionary_.clear();
    for (const std::shared_ptr<Group>& group : groups) {
        if (!group || !group->style) continue;
        // A group flagged CHS | CHT adds two entries that share one Style object, so an edit to it
        // shows in both.
        for (const Language language : Localization::ConvertLanguageFlag(group->languageFlag)) {
            if (!styleDictionary_.emplace(language, group->style).second) {
                logger.Error("Language {0} has two styles", ToString(language));
            }
        }
    }
}

const TextStyle::Style* TextStyle::GetStyle(Language language) const {
    const auto found = styleDictionary_.find(language);
    // The pointer is borrowed from the dictionary's shared ownership; do not keep it across
    // another OnEnable.
    return found == styleDictionary_.end() ? nullptr : found->second.get();
}

void TextStyle::ApplyStyle(engine::Label& text) const {
    const Language language = Localization::Instance().GetLanguage();
    const Style* style = GetStyle(language);
    if (!style) {
        logger.Warn("Invalid language {0}", ToString(language));
        return;
    }
    text.SetFontSize(style->fontSize);
    text.SetFont(style->font);
    // A switch that is off leaves that property of the label as it was; nothing is reset to a
    // default.
    if (enableResize) {
        text.SetAutoSize(true);
        text.SetAutoSizeMin(style->resizeMinSize);
        text.SetAutoSizeMax(style->resizeMaxSize);
    }
    if (enableColor) text.SetColour(style->color);
    if (enableFontStyle) text.SetFontStyle(style->fontStyle);
}

}  // namespace Vantor
