#include "gameplay/skins/MarbleSkinIcons.hpp"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/SphereSpriteRenderer.hpp"
#include "engine/render/Sprite.hpp"
#include "engine/render/Sprites.hpp"
#include "gameplay/camera/BoardLook.hpp"

void MarbleSkinIcons::Register(const std::vector<MarbleSkinData>& skins, int size) {
    engine::Sprites& sprites = engine::Sprites::Default();
    // Turned so that the band and one pole dot face the player, as a marble at rest usually shows them.
    const glm::quat pose = glm::angleAxis(glm::radians(-35.0f), glm::vec3(1.0f, 0.0f, 0.0f)) *
                           glm::angleAxis(glm::radians(20.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    for (const MarbleSkinData& skin : skins) {
        if (skin.Icon.empty()) {
            continue;
        }
        auto picture = engine::SphereSpriteRenderer::Portrait(BoardLook::Current().PlayerMarble,
                                                              skin.PlayerColor, size, pose);
        sprites.Register(
            engine::Sprite::FromBitmap(skin.Icon, std::move(picture), "marble skin " + skin.Id, {}));
    }
}
