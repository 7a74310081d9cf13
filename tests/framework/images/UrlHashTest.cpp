/*
 * Pins the signed 32-bit hash of an address to known values and checks that its decimal text,
 * minus sign included, is the name of the cache file under ImageCache in the data folder.
 */
#include "framework/images/UrlHash.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/DataFolder.h"
#include "framework/images/LoadImageManager.h"

namespace {

TEST(UrlHashTest, TheHashOfTheAddressesUtf16UnitsNamesItsCacheFile) {
    struct Case {
        std::string url;
        int32_t hash;
        const char* name;
    };
    const Case cases[] = {
        {"abc", 1099313834, "1099313834"},
        {"", 371857150, "371857150"},
        {"a", 372029373, "372029373"},
        {"http://127.0.0.1/x", -963096604, "-963096604"},
        {"https://cdn.test/a/4.png", -2070303920, "-2070303920"},
        {"h\xC3\xA9llo", 1546290286, "1546290286"},            // é: one unit
        {"\xF0\x9F\x98\x80x", 1131360249, "1131360249"},       // an emoji: two units, a surrogate pair
        {std::string("ab\0cd", 5), 1093630535, "1093630535"},  // stops at a unit 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Vantor::UrlHash(c.url), c.hash) << c.url;
        EXPECT_EQ(Vantor::UrlHashName(c.url), c.name) << c.url;
    }
    // The length 5 keeps the zero and "cd" in the string, so equal hashes show that nothing from
    // the zero on counts.
    EXPECT_EQ(Vantor::UrlHash("ab"), Vantor::UrlHash(std::string("ab\0cd", 5)));
}

TEST(UrlHashTest, ACacheFileIsTheHashInTheCacheFolderWhateverTheAddressHolds) {
    // The path is static state, so ResetPath must follow; EXPECT, unlike ASSERT, lets a failing
    // check still reach it.
    engine::DataFolder::SetPath("/data");
    EXPECT_EQ(Vantor::LoadImageManager::CacheFileOf("abc"), std::filesystem::path("/data/ImageCache/1099313834"));
    EXPECT_EQ(Vantor::LoadImageManager::CacheFileOf("file:///../../etc/passwd").parent_path(),
              std::filesystem::path("/data/ImageCache"));
    engine::DataFolder::ResetPath();
}

}  // namespace
