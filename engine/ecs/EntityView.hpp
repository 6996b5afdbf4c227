/*
 * Lets a stored list of Entity pointers be walked, indexed and counted as pointers to a derived
 * type without copying it. The view holds only the list's address and each iterator wraps one of
 * the vector's own, so the vector must outlive both.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace engine {

class Entity;

// A typed, read-only view over a list of entities of one context. Valid until the list changes.
template <class TEntity>
class EntityView {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TEntity*;
        using difference_type = std::ptrdiff_t;
        using pointer = TEntity**;
        using reference = TEntity*;

        explicit Iterator(std::vector<Entity*>::const_iterator it) : _it(it) {}
        // The downcast is unchecked, so the list may hold only TEntity objects. The pointer is
        // returned by value, and a loop cannot reassign entries.
        TEntity* operator*() const { return static_cast<TEntity*>(*_it); }
        Iterator& operator++() {
            ++_it;
            return *this;
        }
        Iterator operator++(int) {
            Iterator copy = *this;
            ++_it;
            return copy;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a._it == b._it; }

    private:
        std::vector<Entity*>::const_iterator _it;
    };

    explicit EntityView(const std::vector<Entity*>& entities) : _entities(&entities) {}
    Iterator begin() const { return Iterator(_entities->begin()); }
    Iterator end() const { return Iterator(_entities->end()); }
    std::size_t size() const { return _entities->size(); }
    bool empty() const { return _entities->empty(); }
    // No bounds check: i must be below size().
    TEntity* operator[](std::size_t i) const { return static_cast<TEntity*>((*_entities)[i]); }

private:
    const std::vector<Entity*>* _entities;
};

}  // namespace engine
