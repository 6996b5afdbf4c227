#pragma once

#include <string>

// A loaded object template: the name under which the world's templates can instantiate it.
struct TemplateAsset {
    std::string name;
};
