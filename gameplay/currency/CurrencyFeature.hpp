#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// Coins: the balance and its persistence.
class CurrencyFeature : public Feature {
public:
    explicit CurrencyFeature(Contexts& contexts);
};
