/*
 * Checks the command-line parser from three sides: the values read from good input, the error
 * raised for bad input, and the help text. The tests pass their arguments through the local Parse,
 * without a program name in front. Nothing is run or opened, so the paths used here need not
 * exist.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Error.h"

namespace {

using Vantor::Quillan::AppOptions;

// Taking the vector by value lets a test write its arguments as a braced list; the views in it
// point at string literals, which outlive the call.
AppOptions Parse(std::vector<std::string_view> arguments) { return AppOptions::Parse(arguments); }

TEST(AppOptions, ReadsEveryOptionInBothValueForms) {
    // --data-dir takes the next argument as its value and --assets the text after the equals sign.
    // The space in the first path must survive, as an argument is not split again.
    const AppOptions options = Parse({"--headless", "--frames", "120", "--realtime", "--data-dir", "/tmp/q data",
                                      "--assets=/srv/assets", "--verbose", "--check-assets"});
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 120u);
    EXPECT_TRUE(options.realtime);
    EXPECT_EQ(options.dataDir, std::filesystem::path("/tmp/q data"));
    EXPECT_EQ(options.assets, std::filesystem::path("/srv/assets"));
    EXPECT_TRUE(options.verbose);
    EXPECT_TRUE(options.checkAssets);
    EXPECT_FALSE(options.help);

    // With no arguments the two folders test as false, which tells "not given" apart from a path,
    // and frames is 0, a value that --frames itself refuses.
    const AppOptions defaults = Parse({});
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.frames, 0u);
    EXPECT_FALSE(defaults.dataDir);
    EXPECT_FALSE(defaults.assets);
    EXPECT_FALSE(defaults.checkAssets);

    EXPECT_EQ(defaults.windowWidth, 540);
    EXPECT_EQ(defaults.windowHeight, 960);
    const AppOptions window = Parse({"--window", "720x1280"});
    EXPECT_EQ(window.windowWidth, 720);
    EXPECT_EQ(window.windowHeight, 1280);

    // A repeated option is no error and the last one wins, across both forms: 5 is read first,
    // then replaced by 7.
    EXPECT_EQ(Parse({"--frames=5", "--frames", "7"}).frames, 7u);
    EXPECT_TRUE(Parse({"-h"}).help);
}

TEST(AppOptions, BadCommandLinesAreArgumentErrorsThatSayWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* message;
    };
    // Each message is only a fragment of the error's text. The value "-3" has to be reported as a
    // bad number for --frames, not as an unknown option, and "12x" and "540x960x2" show that a
    // valid beginning does not excuse what follows it.
    const Case cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"extra"}, "unexpected argument 'extra'"},
        {{"--frames"}, "--frames needs N"},
        {{"--frames", "ten"}, "above 0, not 'ten'"},
        {{"--frames", "0"}, "above 0, not '0'"},
        {{"--frames", "-3"}, "above 0, not '-3'"},
        {{"--frames=12x"}, "not '12x'"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--assets"}, "--assets needs DIR"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--window", "720"}, "--window needs a size such as 540x960, not '720'"},
        {{"--window=0x960"}, "not '0x960'"},
        {{"--window=540x"}, "not '540x'"},
        {{"--window=540x960x2"}, "not '540x960x2'"},
        {{"--window=99999x960"}, "not '99999x960'"},
    };
    for (const Case& c : cases) {
        try {
            Parse(c.arguments);
            // Reached only when Parse did not throw. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.arguments[0];
        } catch (const engine::ArgumentError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(AppOptions, HelpListsEveryOption) {
    const std::string usage = AppOptions::Usage();
    for (const char* option : {"--headless", "--window WxH", "--frames N", "--realtime", "--data-dir DIR", "--assets DIR", "--verbose",
                               "--check-assets", "--help", "-h"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    // These two phrases are matched word for word, so rewording them in Usage means changing them
    // here as well.
    EXPECT_NE(usage.find("SIGHUP (the terminal closed) quit the game, which writes the preferences"),
              std::string::npos);
    EXPECT_NE(usage.find("a second Ctrl-C or SIGTERM quits at once, without writing them"), std::string::npos);
    // And everything the help names is accepted.
    EXPECT_NO_THROW(Parse({"--headless", "--window", "540x960", "--frames", "1", "--realtime", "--data-dir", "d", "--assets", "a", "--verbose",
                           "--check-assets", "--help", "-h"}));
}

}  // namespace
