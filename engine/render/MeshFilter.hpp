#pragma once

#include <memory>

#include "engine/render/Mesh.hpp"
#include "engine/scene/Behaviour.hpp"

namespace engine {

// Holds the mesh its object's mesh renderer draws; several filters may share one mesh.
class MeshFilter : public Behaviour {
public:
    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void mesh(std::shared_ptr<Mesh> value) { _mesh = std::move(value); }
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }
    void sharedMesh(std::shared_ptr<Mesh> value) { _mesh = std::move(value); }

private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
