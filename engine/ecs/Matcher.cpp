/*
 * Describes a condition on an entity's components as three index lists, for all, any and none, and
 * tests entities against it. Each change to a list is followed by Update, which rebuilds the
 * merged indices and the hash from them. Chained calls work on a copy and leave the original
 * alone. Combining matchers keeps only their indices, whichever lists these came from.
 */
#include "engine/ecs/Matcher.hpp"

#include <algorithm>

#include "engine/ecs/Entity.hpp"

namespace engine {

namespace {

// Sorted first because unique drops only neighbouring equals: {3, 1, 3} becomes {1, 3}. The fixed
// order also makes the hash independent of the order the caller used.
std::vector<int> Distinct(std::vector<int> indices) {
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

// The salt is mixed in even for an empty list and so marks where each list starts; the same index
// in another list is hashed from a different state.
void HashInto(std::size_t& hash, const std::vector<int>& indices, std::size_t salt) {
    hash ^= salt * 0x9e3779b97f4a7c15ULL;
    for (int index : indices) {
        hash ^= static_cast<std::size_t>(index) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    }
}

const std::vector<std::string>* FirstNames(std::initializer_list<Matcher> matchers) {
    for (const auto& m : matchers) {
        if (m.componentNames() != nullptr) {
            return m.componentNames();
        }
    }
    return nullptr;
}

}  // namespace

std::vector<int> Matcher::Merge(std::initializer_list<Matcher> matchers) {
    std::vector<int> indices;
    for (const auto& m : matchers) {
        indices.insert(indices.end(), m.indices().begin(), m.indices().end());
    }
    return indices;
}

Matcher Matcher::AllOf(std::initializer_list<int> indices) {
    return AllOf(std::vector<int>(indices));
}

Matcher Matcher::AllOf(const std::vector<int>& indices) {
    Matcher m;
    m._allOf = Distinct(indices);
    m.Update();
    return m;
}

Matcher Matcher::AllOf(std::initializer_list<Matcher> matchers) {
    Matcher m = AllOf(Merge(matchers));
    m._componentNames = FirstNames(matchers);
    return m;
}

Matcher Matcher::AnyOf(std::initializer_list<int> indices) {
    return AnyOf(std::vector<int>(indices));
}

Matcher Matcher::AnyOf(const std::vector<int>& indices) {
    Matcher m;
    m._anyOf = Distinct(indices);
    m.Update();
    return m;
}

Matcher Matcher::AnyOf(std::initializer_list<Matcher> matchers) {
    Matcher m = AnyOf(Merge(matchers));
    m._componentNames = FirstNames(matchers);
    return m;
}

// Replaces an earlier any-list rather than extending it; the other lists and the names carry over.
Matcher Matcher::AlsoAnyOf(std::initializer_list<int> indices) const {
    Matcher m = *this;
    m._anyOf = Distinct(indices);
    m.Update();
    return m;
}

Matcher Matcher::NoneOf(std::initializer_list<int> indices) const {
    Matcher m = *this;
    m._noneOf = Distinct(indices);
    m.Update();
    return m;
}

Matcher Matcher::NoneOf(std::initializer_list<Matcher> matchers) const {
    Matcher m = *this;
    m._noneOf = Distinct(Merge(matchers));
    m.Update();
    return m;
}

void Matcher::Update() {
    std::vector<int> all = _allOf;
    all.insert(all.end(), _anyOf.begin(), _anyOf.end());
    all.insert(all.end(), _noneOf.begin(), _noneOf.end());
    _indices = Distinct(std::move(all));
    _hash = 0;
    HashInto(_hash, _allOf, 1);
    HashInto(_hash, _anyOf, 2);
    HashInto(_hash, _noneOf, 3);
}

bool Matcher::Matches(const Entity& entity) const {
    // An empty list sets no condition. Without the check on _anyOf a matcher lacking that list
    // would match nothing, as HasAnyComponent is false for an empty one.
    return (_allOf.empty() || entity.HasComponents(_allOf)) &&
           (_anyOf.empty() || entity.HasAnyComponent(_anyOf)) &&
           (_noneOf.empty() || !entity.HasAnyComponent(_noneOf));
}

// Gives an index only when one required component is the whole condition: AllOf(5) yields 5,
// AllOf(5).NoneOf(2) yields -1.
int Matcher::SingleIndex() const {
    return (_allOf.size() == 1 && _anyOf.empty() && _noneOf.empty()) ? _allOf.front() : -1;
}

std::string Matcher::ToString() const {
    auto names = [this](const std::vector<int>& indices) {
        std::string text;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            if (i > 0) {
                text += ", ";
            }
            auto index = static_cast<std::size_t>(indices[i]);
            text += (_componentNames != nullptr && index < _componentNames->size())
                        ? (*_componentNames)[index]
                        : std::to_string(indices[i]);
        }
        return text;
    };
    std::string text;
    // Without names the text reads like AllOf(1, 3).NoneOf(2); an empty list leaves neither label
    // nor dot.
    auto part = [&](const char* label, const std::vector<int>& indices) {
        if (indices.empty()) {
            return;
        }
        if (!text.empty()) {
            text += ".";
        }
        text += std::string(label) + "(" + names(indices) + ")";
    };
    part("AllOf", _allOf);
    part("AnyOf", _anyOf);
    part("NoneOf", _noneOf);
    return text;
}

}  // namespace engine
