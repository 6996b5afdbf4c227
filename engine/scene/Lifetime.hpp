#pragma once

#include <memory>
#include <utility>

namespace engine {

// The owner's side of the engine's alive token: every token it hands out expires when the owner ends
// it or is destroyed. Behaviours, scene objects and scenes hold one, and so does any system or service
// whose callbacks (delayed calls, dispatched actions, ad results) may arrive after it is gone.
class Lifetime {
public:
    Lifetime() : _alive(std::make_shared<char>(0)) {}
    // A copy would share the token, and the copy's end would not be the owner's.
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<const void> Token() const { return _alive; }
    // Expires every token at once, before the rest of the owner is torn down.
    void End() { _alive.reset(); }

private:
    std::shared_ptr<const void> _alive;
};

// A callable that runs fn while the token's owner is alive and does nothing once it is gone. The token
// is read on every call, so a callback that ends its owner stops the later ones.
template <class F>
auto Guarded(std::weak_ptr<const void> token, F fn) {
    return [token = std::move(token), fn = std::move(fn)](auto&&... args) {
        if (!token.expired()) {
            fn(std::forward<decltype(args)>(args)...);
        }
    };
}

}  // namespace engine
