// The localised text components: a text by key, a look per language, and both following every
// language change until they are destroyed.

#include "framework/localization/TextLocalize.h"

#include <gtest/gtest.h>

#include <memory>

#include "framework/localization/TextStyle.h"
#include "framework/localization/TextStyleLocalize.h"
#include "tests/framework/localization/LocalizedScreen.h"

namespace {

using engine::Colour;
using engine::FontStyle;
using engine::Label;
using Vantor::Language;
using Vantor::LanguageFlag;
using Vantor::TextStyle;

// Builds on the base fixture with its default language CHS, so the first frame of a test shows
// Chinese texts and looks.
class TextLocalizeTest : public testsupport::LocalizedScreen {
protected:
    // The label starts with "unset", which no table contains, so a test can tell a label that was
    // never written from one that was. The key is set after Attach, and the text appears with the
    // next frame.
    Label& Text(const char* name, const char* key) {
        engine::SceneObject& object = screen->CreateChild(name);
        Label& label = object.Attach<Label>();
        label.SetText("unset");
        object.Attach<Vantor::TextLocalize>().SetKey(key);
        return label;
    }

    // Chinese (both) in a bold red heading font, English and German in a plain one that fits.
    static std::shared_ptr<TextStyle> Heading() {
        // Each call returns a new style, so a test can change the switches on its own copy.
        auto style = std::make_shared<TextStyle>();
        style->enableColor = true;
        style->enableFontStyle = true;
        style->enableResize = true;
        auto chinese = std::make_shared<TextStyle::Group>();
        // Two languages share one group, and no group here names FRA; a test uses that gap to ask
        // for a language without a style.
        chinese->languageFlag = LanguageFlag::CHS | LanguageFlag::CHT;
        chinese->style->font = "Fonts/Hei";
        chinese->style->fontSize = 30;
        chinese->style->color = {1, 0, 0, 1};
        chinese->style->fontStyle = FontStyle::Bold;
        chinese->style->resizeMinSize = 20;
        chinese->style->resizeMaxSize = 30;
        // Colour and font style keep their defaults, white and normal. They're applied too, so a
        // change from Chinese to English also takes the red and the bold away again.
        auto latin = std::make_shared<TextStyle::Group>();
        latin->languageFlag = LanguageFlag::ENU | LanguageFlag::DEU;
        latin->style->font = "Fonts/Sans";
        latin->style->fontSize = 24;
        latin->style->resizeMinSize = 12;
        latin->style->resizeMaxSize = 24;
        style->groups = {chinese, latin};
        // Has to follow the groups, because this call sorts them by language for later lookups.
        style->OnEnable();
        return style;
    }
};

// Covers three labels: one with a text in each language used, one with a Chinese text alone and
// one whose key gives no text. A failed lookup leaves the label as it was and logs a message.
TEST_F(TextLocalizeTest, TheTextFollowsTheLanguageAndAMissingOneKeepsThePrevious) {
    Label& title = Text("title", "Title");
    Label& chineseOnly = Text("chinese only", "OnlyChinese");
    Label& noKey = Text("no key", "");
    Frame();
    EXPECT_EQ(title.Text(), "标题");
    EXPECT_EQ(chineseOnly.Text(), "只有中文");
    EXPECT_EQ(noKey.Text(), "unset");
    EXPECT_EQ(log.Count("Key is empty (SceneObject 'no key')"), 1u);

    // Texts change within SetLanguage, so no frame is needed before the checks.
    L10n().SetLanguage(Language::ENU);
    EXPECT_EQ(title.Text(), "Title");
    // English has no text for this key, so the Chinese one stays on screen instead of the key or
    // an empty label.
    EXPECT_EQ(chineseOnly.Text(), "只有中文");
    EXPECT_EQ(log.Count("Invalid key OnlyChinese"), 1u);
    L10n().SetLanguage(Language::DEU);
    EXPECT_EQ(title.Text(), "Titel");

    // After the next frame the title reference points at a destroyed label, so the test doesn't
    // use it again.
    title.Owner().DestroyAtFrameEnd();
    Frame();
    // A component that was still subscribed would now write to its destroyed label.
    L10n().SetLanguage(Language::CHS);  // a destroyed text hears nothing
    EXPECT_EQ(chineseOnly.Text(), "只有中文");
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

// ApplyStyle takes the group of the language that is current at the time of the call; changing the
// language alone doesn't touch this label, which has no localising component.
TEST_F(TextLocalizeTest, AStyleGivesEachLanguageItsLook) {
    const std::shared_ptr<TextStyle> style = Heading();
    Label& label = screen->CreateChild("styled").Attach<Label>();
    struct Case {
        Language language;
        const char* font;
        int32_t size;
        int32_t fitMin;
        Colour colour;
        FontStyle fontStyle;
    };
    // Chinese, English and Chinese again on the same label: the middle case shows that red, bold
    // and the size range are overwritten, and the last one that they come back.
    const Case cases[] = {
        {Language::CHS, "Fonts/Hei", 30, 20, {1, 0, 0, 1}, FontStyle::Bold},
        {Language::ENU, "Fonts/Sans", 24, 12, {1, 1, 1, 1}, FontStyle::Normal},
        {Language::CHT, "Fonts/Hei", 30, 20, {1, 0, 0, 1}, FontStyle::Bold},
    };
    for (const Case& c : cases) {
        L10n().SetLanguage(c.language);
        style->ApplyStyle(label);
        EXPECT_EQ(label.Font(), c.font) << Vantor::ToString(c.language);
        EXPECT_EQ(label.FontSize(), c.size);
        EXPECT_TRUE(label.AutoSize());
        EXPECT_EQ(label.AutoSizeMin(), c.fitMin);
        EXPECT_EQ(label.GetColour(), c.colour);
        EXPECT_EQ(label.GetFontStyle(), c.fontStyle);
    }

    // The label still has the look of the last case, CHT. No group covers French, so the call
    // changes nothing and logs the language.
    L10n().SetLanguage(Language::FRA);
    style->ApplyStyle(label);
    EXPECT_EQ(label.Font(), "Fonts/Hei") << "untouched";
    EXPECT_EQ(log.Count("Invalid language FRA"), 1u);
}

// The three switches cover colour, font style and resizing; font and size have none and are
// applied regardless. The Chinese group is red and bold, so white and normal here prove that those
// values were skipped.
TEST_F(TextLocalizeTest, AStyleAppliesOnlyWhatItEnables) {
    const std::shared_ptr<TextStyle> style = Heading();
    // Changed after OnEnable and still obeyed, so the switches are read when the style is applied.
    style->enableColor = style->enableFontStyle = style->enableResize = false;
    Label& label = screen->CreateChild("plain").Attach<Label>();
    style->ApplyStyle(label);
    EXPECT_EQ(label.Font(), "Fonts/Hei");
    EXPECT_EQ(label.FontSize(), 30);
    EXPECT_FALSE(label.AutoSize());
    EXPECT_EQ(label.GetColour(), (Colour{1, 1, 1, 1}));
    EXPECT_EQ(label.GetFontStyle(), FontStyle::Normal);
}

TEST_F(TextLocalizeTest, ALanguageOfTwoGroupsKeepsTheFirstStyle) {
    auto style = std::make_shared<TextStyle>();
    // Both groups claim CHS and differ only in their font, so the font tells which one was kept.
    for (const char* font : {"Fonts/First", "Fonts/Second"}) {
        auto group = std::make_shared<TextStyle::Group>();
        group->languageFlag = LanguageFlag::CHS;
        group->style->font = font;
        style->groups.Add(group);
    }
    // The clash is found and logged here, while the groups are sorted, and not at each lookup.
    style->OnEnable();
    // An assertion, because the next line dereferences the result.
    ASSERT_NE(style->GetStyle(Language::CHS), nullptr);
    EXPECT_EQ(style->GetStyle(Language::CHS)->font, "Fonts/First");
    EXPECT_EQ(log.Count("Language CHS has two styles"), 1u);
}

// Compares a text with a style of its own, a style without a text, and a style component that was
// given no style. The last one logs a message and must not keep the others from following the
// language.
TEST_F(TextLocalizeTest, StyledTextsAndStylesAloneFollowTheLanguage) {
    engine::SceneObject& heading = screen->CreateChild("heading");
    Label& headingLabel = heading.Attach<Label>();
    auto& text = heading.Attach<Vantor::TextLocalize>();
    text.SetKey("Title");
    text.SetTextStyle(Heading());
    engine::SceneObject& caption = screen->CreateChild("caption");
    Label& captionLabel = caption.Attach<Label>();
    caption.Attach<Vantor::TextStyleLocalize>().SetTextStyle(Heading());
    // Attach returns the component, so Owner() leads back to the object for the second Attach.
    screen->CreateChild("unstyled").Attach<Label>().Owner().Attach<Vantor::TextStyleLocalize>();
    Frame();
    EXPECT_EQ(headingLabel.Font(), "Fonts/Hei");
    EXPECT_EQ(captionLabel.Font(), "Fonts/Hei");
    EXPECT_EQ(log.Count("Text style is null (SceneObject 'unstyled')"), 1u);

    // One change updates the text and the font of the heading together, and the caption's font as
    // well.
    L10n().SetLanguage(Language::ENU);
    EXPECT_EQ(headingLabel.Text(), "Title");
    EXPECT_EQ(headingLabel.Font(), "Fonts/Sans");
    EXPECT_EQ(captionLabel.Font(), "Fonts/Sans");
}

}  // namespace
