#include "framework/binding/BindableObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeBuilder.h"
#include "engine/core/Value.h"
#include "framework/binding/PropertyNameCheck.h"

namespace {

using Vantor::PropertyName;

class Profile : public Vantor::BindableObject {
    ENGINE_OBJECT(Profile, Vantor::BindableObject)
public:
    Profile() = default;

    int32_t Level() const { return level_; }
    bool SetLevel(int32_t level) { return SetProperty(level_, level, "Level"); }
    float Speed() const { return speed_; }
    bool SetSpeed(float speed) { return SetProperty(speed_, speed, "Speed"); }
    const std::optional<std::string>& Nickname() const { return nickname_; }
    bool SetNickname(std::optional<std::string> nickname) { return SetProperty(nickname_, std::move(nickname), "Nickname"); }
    engine::Object* Partner() const { return partner_; }
    bool SetPartner(engine::Object* partner) { return SetProperty(partner_, partner, "Partner"); }
    const std::string& Title() const { return title_; }
    // Stores through a callback that decorates the value, so the test sees who wrote it.
    bool SetTitle(const std::string& title) {
        return SetProperty(title_, title, [this](const std::string& value) { title_ = "[" + value + "]"; }, "Title");
    }

    void RaiseAll() { NotifyAllPropertiesChanged(); }
    void Raise(PropertyName name) { NotifyPropertyChanged(name); }

private:
    static void Describe(engine::TypeBuilder<Profile>& t) {
        t.Property("Level", &Profile::Level, &Profile::SetLevel);
        t.Property("Speed", &Profile::Speed);
        t.Property("Nickname", &Profile::Nickname);
        t.Property("Partner", &Profile::Partner);
        t.Property("Title", &Profile::Title);
    }

    int32_t level_ = 0;
    float speed_ = 0;
    std::optional<std::string> nickname_;
    engine::Object* partner_ = nullptr;
    std::string title_;
};
ENGINE_REGISTER(Profile)

// "<name>" for each notification, "<all>" for a null name.
struct Heard {
    explicit Heard(Profile& profile) {
        profile.SubscribePropertyChanged([this, &profile](engine::Object& sender, PropertyName name) {
            EXPECT_EQ(&sender, &profile);
            names.push_back(name ? std::string(*name) : "<all>");
        });
    }
    std::vector<std::string> names;
};

TEST(BindableObject, SetPropertyRaisesOnlyRealChanges) {
    Profile profile;
    Heard heard(profile);
    Profile other;

    struct Step {
        const char* what;
        std::function<bool()> set;
        bool changed;
    };
    const Step steps[] = {
        {"int to a new value", [&] { return profile.SetLevel(3); }, true},
        {"int to the same value", [&] { return profile.SetLevel(3); }, false},
        {"float to NaN", [&] { return profile.SetSpeed(std::nanf("")); }, true},
        {"float NaN again", [&] { return profile.SetSpeed(std::nanf("")); }, false},
        {"null text to null", [&] { return profile.SetNickname(std::nullopt); }, false},
        {"null text to empty", [&] { return profile.SetNickname(std::string()); }, true},
        {"empty text to empty", [&] { return profile.SetNickname(std::string()); }, false},
        {"empty text to null", [&] { return profile.SetNickname(std::nullopt); }, true},
        {"object to another", [&] { return profile.SetPartner(&other); }, true},
        {"object to the same", [&] { return profile.SetPartner(&other); }, false},
        {"object to null", [&] { return profile.SetPartner(nullptr); }, true},
    };
    for (const Step& step : steps) {
        const size_t before = heard.names.size();
        EXPECT_EQ(step.set(), step.changed) << step.what;
        EXPECT_EQ(heard.names.size(), before + (step.changed ? 1 : 0)) << step.what;
    }
    EXPECT_EQ(heard.names, (std::vector<std::string>{"Level", "Speed", "Nickname", "Nickname", "Partner", "Partner"}));
    EXPECT_EQ(profile.Level(), 3);
}

TEST(BindableObject, UpdateCallbackStoresInPlaceOfTheDirectWrite) {
    Profile profile;
    Heard heard(profile);
    EXPECT_TRUE(profile.SetTitle("Hi"));
    EXPECT_EQ(profile.Title(), "[Hi]") << "the callback, not SetProperty, wrote the field";
    EXPECT_TRUE(profile.SetTitle("[Hi]") == false) << "compared with the stored value";
    EXPECT_EQ(heard.names, (std::vector<std::string>{"Title"}));
}

TEST(BindableObject, AllPropertiesIsANullNameAndDiffersFromAnEmptyOne) {
    // An empty name is no property: the name check, on in debug builds, would refuse it.
    const Vantor::PropertyNameCheck::Scope unchecked(false);
    Profile profile;
    Heard heard(profile);
    profile.RaiseAll();
    profile.Raise("");
    profile.Raise(std::string_view());
    profile.Raise(static_cast<const char*>(nullptr));
    EXPECT_EQ(heard.names, (std::vector<std::string>{"<all>", "", "", "<all>"}));
    EXPECT_EQ(PropertyName(), PropertyName(std::nullopt));
    EXPECT_NE(PropertyName(), PropertyName(""));
    EXPECT_EQ(PropertyName("Level"), PropertyName(std::string("Level")));
}

TEST(BindableObject, ReflectiveSetGoesThroughTheNotifyingSetter) {
    Profile profile;
    Heard heard(profile);
    profile.SetPropertyValue("Level", engine::Value(int32_t{9}));
    profile.SetPropertyValue("Level", engine::Value(int32_t{9}));  // equal: raises nothing
    EXPECT_EQ(profile.GetPropertyValue("Level"), engine::Value(int32_t{9}));
    EXPECT_EQ(heard.names, (std::vector<std::string>{"Level"}));
}

}  // namespace
