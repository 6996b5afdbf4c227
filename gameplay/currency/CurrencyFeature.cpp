/*
 * Adds the system that stores the balance ahead of the one that credits requests.
 */
#include "gameplay/currency/CurrencyFeature.hpp"

#include "gameplay/currency/CollectCurrencySystem.hpp"
#include "gameplay/currency/CurrencyUserDataSystem.hpp"

CurrencyFeature::CurrencyFeature(Contexts& contexts) {
    Emplace<CurrencyUserDataSystem>(contexts);
    Emplace<CollectCurrencySystem>(contexts);
}
