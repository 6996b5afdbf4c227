/*
 * Turns an integer amount into text through std::to_string, whatever its sign.
 */
#include "model/contexts/CurrencyFormatExtensions.hpp"

std::string CurrencyFormatExtensions::GetFormattedCurrency(int value) {
    return std::to_string(value);
}
