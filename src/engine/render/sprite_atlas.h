#pragma once
/// Many small pictures packed into one texture (stb_rect_pack), so that sprites, icons and
/// particles of one atlas share a material and go out in one draw. Each picture is padded with
/// its own edge pixels so that filtering never bleeds a neighbour in. Built on the CPU.

#include "engine/render/sprite.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteAtlas {
public:
    struct Entry {
        std::string name;
        platform::Image image;
        float pixelsPerUnit = 100.0f;
    };

    /// Packs the pictures into the smallest square power-of-two texture up to 4096 that holds
    /// them. Pictures that do not fit are logged and left out. `reading`: how the texture is read
    /// where it is drawn smaller than it is.
    explicit SpriteAtlas(std::vector<Entry> entries, MipReading reading = MipReading::Blended);

    /// The sprite of that name; a sprite with no texture (and a log line) if there is none.
    Sprite Get(std::string_view name) const;
    bool Has(std::string_view name) const { return sprites.find(name) != sprites.end(); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }

private:
    std::shared_ptr<Texture> texture;
    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace engine
