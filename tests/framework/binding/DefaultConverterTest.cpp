// The converters: the default one between numbers, flags, text and the value types that read
// their text, in the device's culture; the provider that finds converters by name; and the sprite
// name converter.

#include "framework/binding/DefaultConverter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/SystemLocale.h"
#include "engine/loop/Runtime.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "engine/widgets/Alignment.h"
#include "engine/widgets/Sprite.h"
#include "framework/binding/SpriteNameConverter.h"
#include "framework/binding/ValueConverterProvider.h"
#include "tests/support/CapturingLogSink.h"

namespace {

using engine::Value;
using engine::ValueType;
using Vantor::DefaultConverter;
using Vantor::ValueConverterProvider;

// The device's language for one test.
class DeviceLanguage {
public:
    explicit DeviceLanguage(const char* locale) { engine::SystemLocale::SetCurrent(engine::SystemLocale::FromName(locale)); }
    ~DeviceLanguage() { engine::SystemLocale::SetCurrent(std::nullopt); }
};

TEST(DefaultConverterTest, ValuesOfTheWantedTypeOrAnyPassUnchangedAndNullStaysNull) {
    const DefaultConverter converter;
    EXPECT_EQ(converter.Name(), "DefaultConverter");
    EXPECT_TRUE(converter.Convert(Value(), ValueType::Of<int32_t>()).IsNull());
    EXPECT_EQ(converter.Convert(Value(int64_t{5}), ValueType::Of<Value>()), Value(int64_t{5}));
    EXPECT_EQ(converter.Convert(Value("text"), ValueType::Of<std::string>()), Value("text"));

    engine::Runtime runtime{1};
    engine::SceneObject& object = runtime.CreateObject("object");
    // An object of a derived class is one of the wanted class.
    EXPECT_EQ(converter.Convert(Value(&object), ValueType::Of<engine::Object*>()), Value(&object));
    EXPECT_THROW(converter.Convert(Value(&object), ValueType::Of<engine::Component*>()), engine::InvalidCastError);
}

TEST(DefaultConverterTest, NumbersFlagsTextAndEnumerationsConvertIntoEachOther) {
    const DeviceLanguage english("en_US");
    struct Case {
        Value value;
        ValueType type;
        Value expected;
    };
    const Case cases[] = {
        {Value(int32_t{7}), ValueType::Of<float>(), Value(7.0f)},
        {Value(int64_t{300}), ValueType::Of<int16_t>(), Value(int16_t{300})},
        {Value(2.5), ValueType::Of<int32_t>(), Value(int32_t{2})},  // half to even
        {Value(3.5f), ValueType::Of<int32_t>(), Value(int32_t{4})},
        {Value(-0.6), ValueType::Of<int64_t>(), Value(int64_t{-1})},
        {Value(true), ValueType::Of<int32_t>(), Value(int32_t{1})},
        {Value(int32_t{0}), ValueType::Of<bool>(), Value(false)},
        {Value(0.25), ValueType::Of<bool>(), Value(true)},
        {Value(" true "), ValueType::Of<bool>(), Value(true)},
        {Value("FALSE"), ValueType::Of<bool>(), Value(false)},
        {Value(true), ValueType::Of<std::string>(), Value("True")},
        {Value(int32_t{-42}), ValueType::Of<std::string>(), Value("-42")},
        {Value(1.5f), ValueType::Of<std::string>(), Value("1.5")},
        {Value(1234.5), ValueType::Of<std::string>(), Value("1234.5")},
        {Value(" 12 "), ValueType::Of<int32_t>(), Value(int32_t{12})},
        {Value("1,234.5"), ValueType::Of<double>(), Value(1234.5)},
        {Value("Middle"), ValueType::Of<engine::Alignment>(), Value(engine::Alignment::Middle)},
        {Value(int32_t{4}), ValueType::Of<engine::Alignment>(), Value(engine::Alignment::Middle)},
        {Value(engine::Alignment::LowerRight), ValueType::Of<std::string>(), Value("LowerRight")},
        {Value(engine::Alignment::Middle), ValueType::Of<int32_t>(), Value(int32_t{4})},
    };
    const DefaultConverter converter;
    for (const Case& c : cases) {
        EXPECT_EQ(converter.Convert(c.value, c.type), c.expected) << c.value.ToString();
        EXPECT_EQ(converter.ConvertBack(c.value, c.type), c.expected) << c.value.ToString();
    }
}

TEST(DefaultConverterTest, WhatDoesNotConvertIsAnInvalidCastError) {
    const DefaultConverter converter;
    const std::pair<Value, ValueType> cases[] = {
        {Value("abc"), ValueType::Of<int32_t>()},
        {Value("1.5"), ValueType::Of<int32_t>()},
        {Value("-3"), ValueType::Of<uint8_t>()},
        {Value(int32_t{300}), ValueType::Of<uint8_t>()},
        {Value(1e10), ValueType::Of<int32_t>()},
        {Value(std::nan("")), ValueType::Of<int32_t>()},
        {Value("maybe"), ValueType::Of<bool>()},
        {Value("Sideways"), ValueType::Of<engine::Alignment>()},
        {Value(engine::Vector2{1, 2}), ValueType::Of<std::string>()},
        {Value(int32_t{1}), ValueType::Of<engine::Vector2>()},
    };
    for (const auto& [value, type] : cases) {
        EXPECT_THROW(converter.Convert(value, type), engine::InvalidCastError) << value.ToString() << " to " << type.ToString();
    }
}

TEST(DefaultConverterTest, NumbersMeetTextInTheDevicesCulture) {
    const DefaultConverter converter;
    {
        const DeviceLanguage german("de_DE");
        EXPECT_EQ(converter.Convert(Value("1,5"), ValueType::Of<float>()), Value(1.5f));
        EXPECT_EQ(converter.Convert(Value("1.234,5"), ValueType::Of<double>()), Value(1234.5));
        EXPECT_EQ(converter.Convert(Value(2.25), ValueType::Of<std::string>()), Value("2,25"));
    }
    const DeviceLanguage unknown("C");
    EXPECT_EQ(converter.Convert(Value(2.25), ValueType::Of<std::string>()), Value("2.25"));
    EXPECT_EQ(DefaultConverter::ConvertIn(Value(2.25), ValueType::Of<std::string>(), *engine::Culture::Find("fr-FR")),
              Value("2,25"));
}

TEST(DefaultConverterTest, DatesAndDurationsAreReadFromTheirTextAndWrittenAsIt) {
    const DefaultConverter converter;
    EXPECT_EQ(converter.Convert(Value("2024-03-05T10:00:00"), ValueType::Of<engine::DateTime>()),
              Value(engine::DateTime(2024, 3, 5, 10, 0, 0)));
    EXPECT_EQ(converter.Convert(Value("1.02:30:00"), ValueType::Of<engine::TimeSpan>()),
              Value(engine::TimeSpan::FromHours(26.5)));
    EXPECT_EQ(converter.Convert(Value(engine::TimeSpan::FromMinutes(90)), ValueType::Of<std::string>()),
              Value("01:30:00"));
    EXPECT_THROW(converter.Convert(Value("soon"), ValueType::Of<engine::DateTime>()), engine::InvalidCastError);
    // A value type that reads no text does not convert from it.
    EXPECT_THROW(converter.Convert(Value("UI/Icon"), ValueType::Of<engine::Colour>()), engine::InvalidCastError);
}

TEST(DefaultConverterTest, TheProviderFindsConvertersByNameAndFallsBackToTheDefault) {
    testsupport::CapturingLogSink log;
    ValueConverterProvider& provider = ValueConverterProvider::Instance();
    const Vantor::IValueConverter& fallback = provider.GetDefaultConverter();
    EXPECT_EQ(&provider.GetValueConverter(""), &fallback);
    EXPECT_EQ(&provider.GetValueConverter("NoSuchConverter"), &fallback);

    const DefaultConverter mine;
    provider.Register("Mine", &mine);
    EXPECT_EQ(&provider.GetValueConverter("Mine"), &mine);
    provider.Register("Mine", &fallback);
    EXPECT_EQ(log.Count("Converter is already added, sourceName=Mine, type=DefaultConverter"), 1u);
    EXPECT_EQ(&provider.GetValueConverter("Mine"), &mine);
    provider.Register("Null", nullptr);
    EXPECT_EQ(log.Count("Converter is null"), 1u);

    provider.Unregister("Mine", &mine);
    EXPECT_EQ(&provider.GetValueConverter("Mine"), &fallback);
    provider.Unregister("Mine", &mine);
    EXPECT_EQ(log.Count("Unregistered converter, sourceName=Mine, type=DefaultConverter"), 1u);
}

TEST(DefaultConverterTest, TheSpriteNameConverterFindsSpritesByNameWhileItLives) {
    engine::Runtime runtime{1};
    auto asset = [](const char* path) {
        return std::make_shared<engine::Asset>(path, "", engine::AssetKind::Binary, "");
    };
    Vantor::SpriteTable table;
    table.spriteList = {asset("UI/Icons/Icon_jinbi"), asset("UI/Icons/Icon_zuanshi")};
    table.OnEnable();
    const engine::Sprite missing(asset("UI/Missing"));
    const engine::Sprite empty(asset("UI/Empty"));
    const engine::Sprite none(asset("UI/None"));

    engine::SceneObject& object = runtime.CreateObject("converters");
    auto& converter = object.Attach<Vantor::SpriteNameConverter>();
    converter.SetSpriteTable(&table);
    converter.SetPropertyValue("missingSprite", missing);
    converter.SetPropertyValue("emptySprite", empty);
    converter.SetPropertyValue("nullSprite", none);
    const Vantor::IValueConverter& found = ValueConverterProvider::Instance().GetValueConverter("SpriteNameConverter");
    ASSERT_EQ(&found, &converter);

    const ValueType sprite = ValueType::Of<std::optional<engine::Sprite>>();
    EXPECT_EQ(found.Convert(Value("Icon_zuanshi"), sprite), Value(engine::Sprite(table.GetSprite("Icon_zuanshi"))));
    EXPECT_EQ(found.Convert(Value("Icon_unknown"), sprite), Value(missing));
    EXPECT_EQ(found.Convert(Value(""), sprite), Value(empty));
    EXPECT_EQ(found.Convert(Value(), sprite), Value(none));
    EXPECT_EQ(found.ConvertBack(Value(engine::Sprite(table.GetSprite("Icon_jinbi"))), ValueType::Of<std::string>()),
              Value("Icon_jinbi"));
    EXPECT_TRUE(found.ConvertBack(Value(), ValueType::Of<std::string>()).IsNull());

    object.DestroyAtFrameEnd();
    runtime.RunFrame(1.0 / 60);
    EXPECT_EQ(&ValueConverterProvider::Instance().GetValueConverter("SpriteNameConverter"),
              &ValueConverterProvider::Instance().GetDefaultConverter());
}

}  // namespace
