// Localised sprites: the scene's container loads the tables of the current language (Chinese, or
// else English) and an ImageLocalize shows the sprite "<name>-<language>" from them or from the
// merged table.

#include "framework/localization/LocalizedSpriteContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/widgets/Picture.h"
#include "engine/widgets/WidgetRect.h"
#include "framework/assets/SpriteTable.h"
#include "framework/localization/ImageLocalize.h"
#include "tests/framework/localization/LocalizedScreen.h"
#include "tests/support/FixtureImages.h"

namespace {

using engine::Picture;
using Vantor::Language;
using Vantor::LocalizedSpriteContainer;

// Adds pictures and sprite tables to the base fixture, which has already installed a Localization
// set to CHS. The files are written before a test creates its container, so they're in place when
// the tables are read.
class LocalizedSpriteContainerTest : public testsupport::LocalizedScreen {
protected:
    LocalizedSpriteContainerTest() {
        // Title-CHS is 3 x 2 pixels, Title-ENU 4 x 4; Badge-ENU is no PNG.
        folder.WriteFile("assets/UI/Title-CHS.png", testsupport::FixtureImage("Rgba3x2.png"));
        folder.WriteFile("assets/UI/Title-ENU.png", testsupport::FixtureImage("Grey4x4.png"));
        // Listed in neither table on purpose: this sprite can be found only through a merged
        // table.
        folder.WriteFile("assets/UI/Title-FRA.png", testsupport::FixtureImage("Palette2x2.png"));
        folder.WriteFile("assets/UI/Badge-ENU.png", "not a picture");
        folder.WriteFile("assets/UI.CHS.json", R"({"spriteList": ["UI/Title-CHS"]})");
        // UI/Gone-ENU has no file, so each load of this table logs one warning.
        folder.WriteFile("assets/UI.ENU.json", R"({"spriteList": ["UI/Title-ENU", "UI/Badge-ENU", "UI/Gone-ENU"]})");
        // The JSON stops after the colon, so the file exists but can't be parsed.
        folder.WriteFile("assets/Broken.ENU.json", R"({"spriteList": )");
    }

    // File names are given without the language: "UI" stands for UI.CHS or UI.ENU. Both settings
    // come after Attach, so the container can read its tables only later, when a sprite is wanted.
    LocalizedSpriteContainer& Container(std::initializer_list<std::string> files) {
        auto& container = runtime->CreateObject("sprites").Attach<LocalizedSpriteContainer>();
        container.SetResources(&resources);
        container.fileNames = files;
        return container;
    }
    // The object needs its WidgetRect as well as the Picture, because the tests read the size from
    // it. The sprite name is set after Attach, so a test runs a frame before it looks at the
    // result.
    Picture& Image(const char* name) {
        engine::SceneObject& object = screen->CreateChild(name);
        object.Attach<engine::WidgetRect>();
        Picture& picture = object.Attach<Picture>();
        object.Attach<Vantor::ImageLocalize>().spriteName = name;
        return picture;
    }
    // The word "nothing" stands in for a missing sprite, so a failed check prints readable text
    // instead of following a null pointer.
    static std::string Shown(const Picture& picture) {
        return picture.GetSprite() ? picture.GetSprite()->Name() : std::string("nothing");
    }
    // Works only for pictures whose object has a WidgetRect, as those from Image do.
    static engine::Vector2 SizeOf(const Picture& picture) { return picture.Owner().Find<engine::WidgetRect>()->Size(); }
};

TEST_F(LocalizedSpriteContainerTest, ChineseHasItsOwnTablesAndEveryOtherLanguageTheEnglishOnes) {
    const LocalizedSpriteContainer& container = Container({"UI"});
    EXPECT_EQ(L10n().SpriteContainer(), &container);
    Picture& title = Image("Title");
    Frame();
    EXPECT_EQ(Shown(title), "Title-CHS");
    EXPECT_EQ(title.GetSprite()->Size(), (engine::Vector2{3, 2}));
    EXPECT_EQ(SizeOf(title), (engine::Vector2{3, 2})) << "native size";

    // No frame is run after the change: the picture swaps its sprite and size within SetLanguage.
    L10n().SetLanguage(Language::ENU);
    EXPECT_EQ(Shown(title), "Title-ENU");
    EXPECT_EQ(SizeOf(title), (engine::Vector2{4, 4}));

    // French reads the English tables and asks for Title-FRA, which they lack: nothing changes.
    L10n().SetLanguage(Language::FRA);
    EXPECT_EQ(Shown(title), "Title-ENU");
    // Asked directly, the container still has the English sprite under French, so the tables were
    // there and only the French name was missing.
    EXPECT_EQ(container.GetSprite("Title-ENU")->OwnName(), "Title-ENU");
    EXPECT_EQ(log.Count("Failed to load sprite table"), 0u);
    // ENU and FRA both read UI.ENU, and the change between them loads it afresh, which makes two
    // warnings.
    EXPECT_EQ(log.Count("Sprite table UI.ENU lists \"UI/Gone-ENU\", which is no picture"), 2u) << "at each English load";
}

TEST_F(LocalizedSpriteContainerTest, TheMergedTableComesFirst) {
    LocalizedSpriteContainer& container = Container({"UI"});
    Vantor::SpriteTable merged;
    // Title-FRA is in none of the container's own tables, so showing it below proves that the
    // merged one was searched.
    merged.spriteList = {resources.LoadBinary("UI/Title-FRA"), resources.LoadBinary("UI/Title-CHS")};
    // Called by hand, since no scene does it for a table built in a test, and only once the list
    // is filled.
    merged.OnEnable();
    container.SetMerged(&merged);
    Picture& title = Image("Title");
    Frame();
    EXPECT_EQ(Shown(title), "Title-CHS");
    L10n().SetLanguage(Language::FRA);
    EXPECT_EQ(Shown(title), "Title-FRA");
    EXPECT_EQ(SizeOf(title), (engine::Vector2{2, 2}));
    // The container belongs to the runtime and outlives the local table, so its pointer is cleared
    // before the test returns.
    container.SetMerged(nullptr);
}

TEST_F(LocalizedSpriteContainerTest, MissingTablesAreSkippedAndMissingSpritesChangeNothing) {
    // Missing has no file and Broken can't be parsed; each is logged once, and the UI table after
    // them must still be read.
    Container({"Missing", "Broken", "UI"});
    L10n().SetLanguage(Language::ENU);
    Picture& badge = Image("Badge");
    Picture& unknown = Image("Unknown");
    Picture& unnamed = Image("");
    // Badge-ENU has no readable size. Setting 7 x 7 beforehand shows that the native size is left
    // out in that case and not applied as zero.
    badge.Owner().Find<engine::WidgetRect>()->SetSizeAdjust({7, 7});
    Frame();
    EXPECT_EQ(log.Count("Failed to load sprite table Missing.ENU"), 1u);
    EXPECT_EQ(log.Count("Failed to load sprite table Broken.ENU"), 1u);
    EXPECT_EQ(Shown(badge), "Badge-ENU") << "from the table after the missing ones";
    EXPECT_EQ(SizeOf(badge), (engine::Vector2{7, 7})) << "a picture of unknown size keeps its own";
    EXPECT_EQ(Shown(unknown), "nothing");
    EXPECT_EQ(Shown(unnamed), "nothing");
    EXPECT_EQ(log.Count("SpriteName is null"), 1u);
}

TEST_F(LocalizedSpriteContainerTest, AContainerGoneLeavesLocalizationWithoutOne) {
    LocalizedSpriteContainer& first = Container({"UI"});
    first.Owner().DestroyAtFrameEnd();
    // DestroyAtFrameEnd only marks the object; the container goes, and signs off from
    // Localization, when this frame ends.
    Frame();
    EXPECT_EQ(L10n().SpriteContainer(), nullptr);
    EXPECT_FALSE(L10n().GetSprite("Title"));
    EXPECT_EQ(log.Count("Sprite container is null"), 1u);

    LocalizedSpriteContainer& second = Container({"UI"});
    const LocalizedSpriteContainer& third = Container({"UI"});
    // The third container has already replaced the second one. A container on its way out may
    // clear the entry in Localization only if it's still the one in use; otherwise the third would
    // be lost here.
    second.Owner().DestroyAtFrameEnd();
    Frame();
    EXPECT_EQ(L10n().SpriteContainer(), &third) << "the one made last stays in use";
}

}  // namespace
