#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/canvas/PointerEventData.hpp"
#include "engine/scene/Behaviour.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/ObjectRef.hpp"

namespace engine {

// Delivery of pointer events to the behaviours that implement a handler interface. Only behaviours that are
// active and enabled take events; the handlers of an object are gathered before the first call, and each is
// skipped if an earlier one destroyed it.
class ExecuteEvents {
public:
    template <class Handler>
    using Method = void (Handler::*)(PointerEventData&);

    // Every handler on the target itself. False when it has none.
    template <class Handler>
    static bool Execute(GameObject* target, PointerEventData& data, Method<Handler> method) {
        if (target == nullptr) {
            return false;
        }
        // The handlers are listed before any is called, since a handler may change the object. The list
        // lives on the stack (handlers may execute events themselves), beyond a few on the heap.
        using Entry = std::pair<ObjectRef<Behaviour>, Handler*>;
        constexpr std::size_t kOnStack = 8;
        std::array<Entry, kOnStack> first{};
        std::vector<Entry> more;
        std::size_t count = 0;
        for (std::size_t i = 0; i < target->componentCount(); ++i) {
            Behaviour& component = target->component(i);
            if (!component.isActiveAndEnabled()) {
                continue;
            }
            if (auto* handler = dynamic_cast<Handler*>(&component)) {
                Entry entry(ObjectRef<Behaviour>(component), handler);
                if (count < kOnStack) {
                    first[count] = std::move(entry);
                } else {
                    more.push_back(std::move(entry));
                }
                ++count;
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            auto& [behaviour, handler] = i < kOnStack ? first[i] : more[i - kOnStack];
            if (behaviour.alive() && behaviour->isActiveAndEnabled()) {
                (handler->*method)(data);
            }
        }
        return count > 0;
    }

    template <class Handler>
    static bool HasHandler(const GameObject& object) {
        for (std::size_t i = 0; i < object.componentCount(); ++i) {
            const Behaviour& component = object.component(i);
            if (component.isActiveAndEnabled() && dynamic_cast<const Handler*>(&component) != nullptr) {
                return true;
            }
        }
        return false;
    }

    // The object itself or its nearest ancestor with a handler.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* current = root; current != nullptr; current = current->parent()) {
            if (HasHandler<Handler>(*current)) {
                return current;
            }
        }
        return nullptr;
    }

    // Executes on GetEventHandler(root) and answers that object, as a handle since a handler may destroy it.
    template <class Handler>
    static ObjectRef<GameObject> ExecuteHierarchy(GameObject* root, PointerEventData& data,
                                                  Method<Handler> method) {
        GameObject* target = GetEventHandler<Handler>(root);
        ObjectRef<GameObject> handle(target);
        Execute<Handler>(target, data, method);
        return handle;
    }
};

}  // namespace engine
