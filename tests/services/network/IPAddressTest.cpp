#include "services/network/IPAddress.h"

#include <gtest/gtest.h>

#include <string>

#include "services/network/NetEndPoint.h"

using Vantor::Quillan::IPAddress;
using Vantor::Quillan::NetEndPoint;

TEST(IPAddressTest, ParsesNumericAddressesOfBothFamiliesAndNothingElse) {
    struct Case {
        std::string text;
        bool valid;
        bool ipv6;
        const char* canonical;
    };
    const Case cases[] = {
        {"127.0.0.1", true, false, "127.0.0.1"},
        {"0.0.0.0", true, false, "0.0.0.0"},
        {"::1", true, true, "::1"},
        {"0:0:0:0:0:0:0:1", true, true, "::1"},
        {"2001:DB8::7", true, true, "2001:db8::7"},
        {"::ffff:10.0.0.1", true, true, "::ffff:10.0.0.1"},
        {"", false, false, ""},
        {"localhost", false, false, ""},  // no name lookup
        {"example.org", false, false, ""},
        {"1.2.3", false, false, ""},
        {"256.1.1.1", false, false, ""},
        {" 127.0.0.1", false, false, ""},
        {"127.0.0.1:80", false, false, ""},
        {"[::1]", false, false, ""},
        {std::string("127.0.0.1\0junk", 14), false, false, ""},
        {std::string(200, '1'), false, false, ""},
    };
    for (const Case& c : cases) {
        const auto address = IPAddress::TryParse(c.text);
        ASSERT_EQ(address.has_value(), c.valid) << c.text;
        if (!address) continue;
        EXPECT_EQ(address->IsIPv6(), c.ipv6) << c.text;
        EXPECT_EQ(address->ToString(), c.canonical) << c.text;
    }
}

TEST(IPAddressTest, EndPointTextBracketsIPv6) {
    EXPECT_EQ((NetEndPoint{*IPAddress::TryParse("10.0.0.5"), 9050}).ToString(), "10.0.0.5:9050");
    EXPECT_EQ((NetEndPoint{*IPAddress::TryParse("::1"), 65535}).ToString(), "[::1]:65535");
}
