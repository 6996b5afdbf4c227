/*
 * Pins the currency text to bare digits with a leading minus.
 */
#include "model/contexts/CurrencyFormatExtensions.hpp"

#include <climits>

#include <gtest/gtest.h>

namespace {

TEST(CurrencyFormatExtensionsTest, PlainDigitsWithoutGrouping) {
    EXPECT_EQ(CurrencyFormatExtensions::GetFormattedCurrency(1234), "1234");
    EXPECT_EQ(CurrencyFormatExtensions::GetFormattedCurrency(0), "0");
    EXPECT_EQ(CurrencyFormatExtensions::GetFormattedCurrency(-1500000), "-1500000");
    // INT_MIN has no positive int counterpart, so negating it before formatting would overflow.
    EXPECT_EQ(CurrencyFormatExtensions::GetFormattedCurrency(INT_MIN), "-2147483648");
}

}  // namespace
