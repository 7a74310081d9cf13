/*
 * Checks that CultureTextBinder writes a property of the data context into a Label, formatted for
 * the current language. Bound makes a label and its binder, a frame runs, and SetSource on the
 * context then fills the text. After that both a property change and a language change rewrite the
 * label within the call, with no further frame. The last two tests cover a binder with no context
 * and one that has been destroyed.
 */
#include "framework/localization/CultureTextBinder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/TypeBuilder.h"
#include "engine/widgets/Label.h"
#include "framework/binding/BindableObject.h"
#include "tests/framework/localization/LocalizedScreen.h"

namespace culturetest {

class Wallet : public Vantor::BindableObject {
    ENGINE_OBJECT(Wallet, Vantor::BindableObject)
public:
    // SetProperty is given the property's name, and it is through this that bound labels learn of
    // the change. Writing to gold_ directly tells them nothing.
    void SetGold(int32_t gold) { SetProperty(gold_, gold, "Gold"); }
    void SetNote(std::optional<std::string> note) { SetProperty(note_, std::move(note), "Note"); }

    int32_t gold_ = 12345;
    double rate_ = 1234.5;
    std::optional<std::string> note_;
    engine::Colour tint_{0, 1, 0, 1};

private:
    // These names are the paths that binders use. Rate and Tint have no setter, so their bindings
    // just read.
    static void Describe(engine::TypeBuilder<Wallet>& t) {
        t.Property("Gold", &Wallet::gold_, &Wallet::SetGold);
        t.Property("Rate", &Wallet::rate_);
        t.Property("Note", &Wallet::note_, &Wallet::SetNote);
        t.Property("Tint", &Wallet::tint_);
    }
};
ENGINE_REGISTER(Wallet)

}  // namespace culturetest

namespace {

using engine::Label;
using Vantor::CultureTextBinder;
using Vantor::Language;

class CultureTextBinderTest : public testsupport::LocalizedScreen {
protected:
    CultureTextBinderTest() : LocalizedScreen(Language::ENU) {}

    // The label is attached before the binder that writes to it, and the paths are set before the
    // first frame. An empty format means plain text, and an empty colour path leaves colour
    // unbound.
    Label& Bound(const char* path, const char* format, const char* colourPath = "") {
        engine::SceneObject& object = screen->CreateChild(path);
        Label& label = object.Attach<Label>();
        auto& binder = object.Attach<CultureTextBinder>();
        binder.SetPropertyValue("textSourcePath", std::string(path));
        binder.SetPropertyValue("textFormatString", std::string(format));
        binder.SetPropertyValue("colorSourcePath", std::string(colourPath));
        return label;
    }

    culturetest::Wallet wallet;
};

TEST_F(CultureTextBinderTest, NumbersFollowTheCultureOfTheLanguageAtOnce) {
    Label& gold = Bound("Gold", "{0:N0}");
    Label& rate = Bound("Rate", "");
    Label& framed = Bound("Gold", "Gold: {0:N0}");
    Frame();
    context->SetSource(&wallet);
    EXPECT_EQ(gold.Text(), "12,345");
    EXPECT_EQ(rate.Text(), "1234.5");
    EXPECT_EQ(framed.Text(), "Gold: 12,345");

    L10n().SetLanguage(Language::DEU);
    // German swaps the separators: 12,345 becomes 12.345 and 1234.5 becomes 1234,5. The rate has
    // no format, so its thousands stay ungrouped.
    EXPECT_EQ(gold.Text(), "12.345");
    EXPECT_EQ(rate.Text(), "1234,5");
    wallet.SetGold(1000000);
    EXPECT_EQ(gold.Text(), "1.000.000");
    L10n().SetLanguage(Language::CHS);
    EXPECT_EQ(framed.Text(), "Gold: 1,000,000");
}

TEST_F(CultureTextBinderTest, NullClearsAPlainTextAndFormatsAsNothingInAFormat) {
    Label& plain = Bound("Note", "");
    Label& framed = Bound("Note", "Note: {0}");
    Frame();
    // Written directly, which is enough here because the wallet is not yet the source; SetSource
    // reads the value.
    wallet.note_ = "hi";
    context->SetSource(&wallet);
    EXPECT_EQ(plain.Text(), "hi");
    wallet.SetNote(std::nullopt);
    EXPECT_EQ(plain.Text(), "");
    EXPECT_EQ(framed.Text(), "Note: ");
}

TEST_F(CultureTextBinderTest, AColourPathColoursTheLabel) {
    Label& gold = Bound("Gold", "{0:N0}", "Tint");
    Frame();
    context->SetSource(&wallet);
    // The colour is that of wallet.tint_, reached through the path "Tint" next to the text path.
    EXPECT_EQ(gold.GetColour(), (engine::Colour{0, 1, 0, 1}));
}

TEST_F(CultureTextBinderTest, WithoutADataContextItSaysSoAndStillHearsLanguageChanges) {
    // Created on the runtime and not under screen, so the binder has no DataContext to find.
    engine::SceneObject& loose = runtime->CreateObject("loose");
    Label& label = loose.Attach<Label>();
    label.SetText("unset");
    loose.Attach<CultureTextBinder>().SetPropertyValue("textSourcePath", std::string("Gold"));
    Frame();
    EXPECT_EQ(log.Count("Failed to find DataContext"), 1u);
    L10n().SetLanguage(Language::DEU);
    // The language change must not write an empty text over what the label already shows.
    EXPECT_EQ(label.Text(), "unset");
}

TEST_F(CultureTextBinderTest, ADestroyedBinderLetsGoOfItsContextAndTheLanguage) {
    Label& gold = Bound("Gold", "{0:N0}");
    Frame();
    context->SetSource(&wallet);
    // The object lives until the end of the next frame, so Frame() has to run before the calls
    // below, and gold must not be used after it. A subscription left behind would be reached by
    // both the language change and SetGold.
    gold.Owner().DestroyAtFrameEnd();
    Frame();
    L10n().SetLanguage(Language::DEU);
    wallet.SetGold(7);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0u);
}

}  // namespace
