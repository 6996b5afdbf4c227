/*
 * Composes the modal feature in registration order; a category missing from the list gets no stack
 * handling here, and one listed twice gets two pairs of systems.
 */
#include "ui/modal/ModalSystems.hpp"

#include "ui/modal/AddModalSystem.hpp"
#include "ui/modal/RemoveModalSystem.hpp"
#include "ui/modal/RemoveModalWhenDestroyedSystem.hpp"

ModalSystems::ModalSystems(Contexts& contexts, const std::vector<ModalCategory>& categories)
    : Feature("ModalSystems") {
    Emplace<RemoveModalWhenDestroyedSystem>(contexts);
    for (ModalCategory category : categories) {
        Emplace<RemoveModalSystem>(contexts, category);
        Emplace<AddModalSystem>(contexts, category);
    }
}
