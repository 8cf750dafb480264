#pragma once

#include <SDL.h>

#include <map>

#include "platform/Canvas.h"
#include "platform/desktop/Handle.h"

namespace kingdoms::bench {

/// The game's memory canvas, beside a plain SDL software renderer that can be given the same frames.
class TwinCanvas final : public platform::Canvas {
public:
    explicit TwinCanvas(platform::PixelSize size);

    platform::PixelSize size() const override { return real_->size(); }
    std::shared_ptr<platform::Texture> upload(const platform::Bitmap& bitmap) override;
    void show(std::span<const platform::DrawCall> frame) override { real_->show(frame); }
    void reset() override { real_->reset(); }
    platform::Bitmap capture() override { return real_->capture(); }

    /// Gives the plain renderer the textures that were uploaded since the last call.
    void catchUp();
    /// Sends each call straight to the plain renderer.
    void drawBare(std::span<const platform::DrawCall> frame);

private:
    void drawBare(const platform::DrawCall& call);

    std::unique_ptr<platform::Canvas> real_;
    platform::Handle<SDL_Surface, SDL_FreeSurface> surface_;
    platform::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::map<const platform::Texture*, platform::Bitmap> waiting_;
    std::map<const platform::Texture*, platform::Handle<SDL_Texture, SDL_DestroyTexture>> twins_;
};

}  // namespace kingdoms::bench
