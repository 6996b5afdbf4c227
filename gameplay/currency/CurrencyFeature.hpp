#pragma once

#include "model/contexts/Feature.hpp"

class Contexts;

// Coins: the balance, its persistence and the crediting of collect requests.
class CurrencyFeature : public Feature {
public:
    explicit CurrencyFeature(Contexts& contexts);
};
