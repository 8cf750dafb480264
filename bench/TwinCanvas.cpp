/*
 * Answers the game's canvas calls from a memory canvas, while a plain SDL software renderer beside
 * it draws only when told to. Uploaded bitmaps are copied into waiting_, catchUp() turns them into
 * SDL textures in twins_, and drawBare() finds those by the address of the platform texture. So
 * catchUp() has to run after the uploads and before the first bare frame that uses them.
 */
#include "bench/TwinCanvas.h"

#include <utility>

namespace kingdoms::bench {
namespace {

SDL_Rect toSdl(const platform::PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

TwinCanvas::TwinCanvas(platform::PixelSize size)
    : real_(platform::makeMemoryCanvas(size)),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

std::shared_ptr<platform::Texture> TwinCanvas::upload(const platform::Bitmap& bitmap) {
    auto texture = real_->upload(bitmap);
    if (texture) waiting_[texture.get()] = bitmap;
    return texture;
}

void TwinCanvas::catchUp() {
    // Taking the map out leaves waiting_ empty, so each bitmap is converted once and its copy is
    // freed after the loop.
    for (const auto& [texture, bitmap] : std::exchange(waiting_, {})) {
        // An address that is used again gets a new SDL texture in place of the old one.
        auto& twin = twins_[texture];
        twin.reset(SDL_CreateTexture(renderer_.get(),
                                     bitmap.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
        // The last argument is the length of a row in bytes, four to a pixel: 100 pixels make 400.
        SDL_UpdateTexture(twin.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureBlendMode(twin.get(), bitmap.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
}

void TwinCanvas::drawBare(std::span<const platform::DrawCall> frame) {
    for (const platform::DrawCall& call : frame) drawBare(call);
    // SDL may queue draw calls; flushing makes the work happen before the caller stops its watch.
    SDL_RenderFlush(renderer_.get());
}

void TwinCanvas::drawBare(const platform::DrawCall& call) {
    const SDL_Rect clip = toSdl(call.clip);
    const SDL_Rect from = toSdl(call.source);
    const SDL_Rect to = toSdl(call.target);
    const Color color = call.color;
    SDL_RenderSetClipRect(renderer_.get(), &clip);
    if (!call.texture) {
        SDL_SetRenderDrawColor(renderer_.get(), color.red, color.green, color.blue, color.alpha);
        SDL_RenderFillRect(renderer_.get(), &to);
        return;
    }

    // Throws std::out_of_range for a texture that has not been through catchUp().
    SDL_Texture* twin = twins_.at(call.texture.get()).get();
    SDL_SetTextureColorMod(twin, color.red, color.green, color.blue);
    SDL_SetTextureAlphaMod(twin, color.alpha);
    const int flip = (call.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (call.mirrorY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer_.get(), twin, &from, &to, call.angle, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
}

}  // namespace kingdoms::bench
