/*
 * Finds out what a template looks like by building a throwaway copy and reading the sprite and
 * colour off its image. Read gives nothing when there is no image to be had, Of then falls back to
 * a tinted pawn, and Show puts a look on a screen image.
 */
#include "game/auction/TokenPicture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/players/PlayerBehavior.h"

namespace aqar {

std::optional<TokenPicture::Look> TokenPicture::Read(const engine::Template& picture,
                                                     engine::GameObject* host) {
    if (!picture.valid() || !host) return std::nullopt;
    engine::GameObject* scratch = engine::GameObject::Create("PictureScratch", host);
    scratch->SetActive(false);
    engine::GameObject* copy = picture.Instantiate(scratch);
    std::optional<Look> look;
    if (auto* image = copy ? copy->GetComponentInChildren<engine::Image>(true) : nullptr)
        look = Look{image->sprite, image->color};
    // The look holds its own sprite name and colour, so it outlives the scratch object.
    engine::GameObject::Destroy(scratch);
    return look;
}

TokenPicture::Look TokenPicture::Of(const PlayerBehavior& player, engine::GameObject* host) {
    if (std::optional<Look> look = Read(player.tokenImage, host)) return *look;
    return Look{"token", player.playerColor};
}

void TokenPicture::Show(engine::Image* image, const Look& look) {
    if (!image) return;
    image->sprite = look.sprite;
    image->color = look.color;
}

}  // namespace aqar
