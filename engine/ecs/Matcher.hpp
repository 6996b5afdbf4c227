#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {

class Entity;

// Selects entities by component indices: all of, any of, none of. Value type; equal matchers share
// one group in a context.
class Matcher {
public:
    Matcher() = default;

    static Matcher AllOf(std::initializer_list<int> indices);
    static Matcher AllOf(const std::vector<int>& indices);
    static Matcher AllOf(std::initializer_list<Matcher> matchers);
    static Matcher AnyOf(std::initializer_list<int> indices);
    static Matcher AnyOf(const std::vector<int>& indices);
    static Matcher AnyOf(std::initializer_list<Matcher> matchers);

    // Chained forms: Matcher::AllOf({a}).AlsoAnyOf({b, c}).NoneOf({d}).
    Matcher AlsoAnyOf(std::initializer_list<int> indices) const;
    Matcher NoneOf(std::initializer_list<int> indices) const;
    Matcher NoneOf(std::initializer_list<Matcher> matchers) const;

    const std::vector<int>& allOfIndices() const { return _allOf; }
    const std::vector<int>& anyOfIndices() const { return _anyOf; }
    const std::vector<int>& noneOfIndices() const { return _noneOf; }
    // Every index the matcher looks at.
    const std::vector<int>& indices() const { return _indices; }

    // Names used only when printing the matcher.
    const std::vector<std::string>* componentNames() const { return _componentNames; }
    void componentNames(const std::vector<std::string>* names) { _componentNames = names; }

    bool Matches(const Entity& entity) const;
    // The single index of a one-component all-of matcher, else -1.
    int SingleIndex() const;

    std::size_t Hash() const { return _hash; }
    friend bool operator==(const Matcher& a, const Matcher& b) {
        return a._hash == b._hash && a._allOf == b._allOf && a._anyOf == b._anyOf && a._noneOf == b._noneOf;
    }

    std::string ToString() const;

private:
    static std::vector<int> Merge(std::initializer_list<Matcher> matchers);
    void Update();

    std::vector<int> _allOf;
    std::vector<int> _anyOf;
    std::vector<int> _noneOf;
    std::vector<int> _indices;
    const std::vector<std::string>* _componentNames = nullptr;
    std::size_t _hash = 0;
};

struct MatcherHash {
    std::size_t operator()(const Matcher& matcher) const { return matcher.Hash(); }
};

}  // namespace engine
