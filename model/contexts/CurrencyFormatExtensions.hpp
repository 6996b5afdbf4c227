#pragma once

#include <string>

class CurrencyFormatExtensions {
public:
    CurrencyFormatExtensions() = delete;

    // Plain decimal digits, a minus sign for negatives, no grouping: 1234 gives "1234".
    static std::string GetFormattedCurrency(int value);
};
