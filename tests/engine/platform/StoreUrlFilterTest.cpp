/*
 * Runs the filter that decides which links may be opened over a table of accepted and refused
 * addresses. A link passes only as the exact store prefix followed by a non-empty identifier of
 * plain characters.
 */
#include "engine/platform/StoreUrlFilter.hpp"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(StoreUrlFilterTest, OnlyStorePagesOfPlainIdentifiersPass) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // Letters of both cases, digits, dots and underscores occur in accepted identifiers. The whole
    // text has to match, so a trailing newline, a leading space or a further parameter is refused.
    // The explicit length of 33 keeps the zero byte and the ".x" behind it in the string, which a
    // plain literal would cut off after 30 characters.
    const Case cases[] = {
        {"market://details?id=com.dovrin.rollway", true},
        {"market://details?id=com.Dovrin_Games.app2", true},
        {"market://details?id=a", true},
        {"market://details?id=", false},
        {"market://details?id=com.dovrin.rollway&referrer=x", false},
        {"market://details?id=com.dovrin rollway", false},
        {"market://details?id=com.dovrin.rollway\n", false},
        {"market://details?id=com.dovrin;rm -rf ~", false},
        {"market://details?id=com.dovrin/../../x", false},
        {"market://details?id=$(reboot)", false},
        {"market://details?id=com.d\xc3\xa9vrin", false},
        {std::string("market://details?id=com.dovrin\0.x", 33), false},
        {"Market://details?id=com.dovrin.rollway", false},
        {"market://search?q=rollway", false},
        {"https://play.example.com/store/apps/details?id=com.dovrin.rollway", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {" market://details?id=com.dovrin.rollway", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoreUrlFilter::Allows(c.url), c.allowed) << c.url;
    }
}

}  // namespace
}  // namespace engine
