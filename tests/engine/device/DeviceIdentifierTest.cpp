#include "engine/device/DeviceIdentifier.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/CapturingLogSink.h"
#include "tests/support/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"

using engine::DeviceIdentifier;

TEST(DeviceIdentifier, MadeOnceAndKeptInTheFolder) {
    testsupport::TempFolder folder;
    testsupport::FaultyFileSystem files;

    const auto first = DeviceIdentifier::LoadOrCreate(files, folder.Path());
    ASSERT_TRUE(first) << first.Message();
    EXPECT_TRUE(DeviceIdentifier::IsValid(first.Value())) << first.Value();
    const auto second = DeviceIdentifier::LoadOrCreate(files, folder.Path());
    ASSERT_TRUE(second);
    EXPECT_EQ(second.Value(), first.Value());
    EXPECT_EQ(files.Calls(engine::FileStep::Open), 1) << "written once, through the file interface";
    EXPECT_EQ(folder.ReadFile(DeviceIdentifier::kFileName), first.Value() + "\n");
}

TEST(DeviceIdentifier, AnInvalidKeptFileIsReplacedWithAWarning) {
    for (const char* content : {"", "not-an-id", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcde"}) {
        testsupport::TempFolder folder;
        folder.WriteFile(DeviceIdentifier::kFileName, content);
        testsupport::CapturingLogSink log;
        testsupport::FaultyFileSystem files;

        const auto identifier = DeviceIdentifier::LoadOrCreate(files, folder.Path());

        ASSERT_TRUE(identifier);
        EXPECT_TRUE(DeviceIdentifier::IsValid(identifier.Value()));
        EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 1u) << content;
        EXPECT_EQ(DeviceIdentifier::LoadOrCreate(files, folder.Path()).Value(), identifier.Value());
    }
}

TEST(DeviceIdentifier, AnIdentifierThatCannotBeKeptIsAnError) {
    testsupport::TempFolder folder;
    testsupport::FaultyFileSystem files;
    files.Fail(engine::FileStep::Flush);

    const auto identifier = DeviceIdentifier::LoadOrCreate(files, folder.Path());

    ASSERT_FALSE(identifier);
    EXPECT_NE(identifier.Message().find(DeviceIdentifier::kFileName), std::string::npos) << identifier.Message();
}

TEST(DeviceIdentifier, GeneratedIdentifiersDiffer) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(DeviceIdentifier::Generate());
    EXPECT_EQ(seen.size(), 100u);
}
