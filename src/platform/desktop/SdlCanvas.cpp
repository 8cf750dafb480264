/*
 * Draws frames, given as lists of draw calls, through an SDL renderer into a window or a memory
 * surface. show() compares each frame with the last one shown, drawArea() picks the calls that
 * matter for each changed area, draw() issues them, and present() brings the result to the window.
 * A software renderer redraws only the changed areas and draws resized pictures from cached
 * copies; any other renderer redraws the whole frame and scales by itself. The flag that tells the
 * two apart is set in setUp() before the first texture is made, because it decides how textures
 * are created.
 */
#include "platform/desktop/SdlCanvas.h"

#include <SDL.h>
#include <cairo.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <map>

#include "base/StartupError.h"
#include "platform/desktop/Handle.h"
#include "platform/desktop/Surface.h"
#include "platform/desktop/damage.h"

namespace kingdoms::platform {
namespace {

/// Resized copies that are kept although the last frame did not use them.
constexpr std::int64_t kSparePixels = 3 << 20;
// Counted in pixels: 25165824, or 96 MiB at four bytes each. Calls that would need a larger copy
// are not drawn.
constexpr std::int64_t kLargestCopy = 24 << 20;
/// Larger blocks bypass the heap, where freed pictures would leave holes that never return to the system.
constexpr int kLargestHeapBlock = 256 << 10;

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

std::int64_t areaOf(const PixelRect& rect) {
    // One factor is widened first, since a product of two ints could overflow.
    return std::int64_t{rect.width} * rect.height;
}

struct SdlTexture final : Texture {
    Handle<SDL_Texture, SDL_DestroyTexture> handle;
    PixelRect extent;
    // Identifies the texture in the cache of copies. Numbers are not reused, whereas the address
    // of a freed texture could be.
    std::uint64_t id = 0;
    bool opaque = false;
    /// The pixels of a blank that a renderer without streaming textures takes only whole.
    std::vector<std::uint32_t> staging;
};

/// Without a GPU, three things keep a frame cheap: only what changed is redrawn, whatever an opaque
/// picture hides is skipped, and resized or mirrored pictures are resampled once, not every frame.
class SdlCanvas final : public Canvas {
public:
    explicit SdlCanvas(SDL_Window* window) : window_(window), renderer_(SDL_CreateRenderer(window, -1, 0)) {
        setUp();
    }

    // Without a window, present() stops after flushing and the pixels stay in the surface for
    // capture().
    explicit SdlCanvas(PixelSize size)
        : memory_(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(SDL_CreateSoftwareRenderer(memory_.get())) {
        setUp();
    }

    PixelSize size() const override { return size_; }

    std::shared_ptr<Texture> upload(const Bitmap& bitmap) override { return makeTexture(bitmap); }

    // Returns memory for the caller to fill, and finish() must follow before the texture is drawn.
    // The memory is the locked texture itself with a software renderer and the staging buffer
    // otherwise. The last value is the row length in pixels, which can exceed the width. On
    // failure the result is empty and must not go to finish().
    BlankTexture makeBlank(PixelSize size, bool opaque) override {
        auto texture = blankTexture(size, opaque);
        if (!texture) return {};
        void* pixels = nullptr;
        int pitch = 0;
        if (!software_) {
            texture->staging.resize(static_cast<std::size_t>(size.width) * size.height);
            pixels = texture->staging.data();
            pitch = size.width * 4;
        } else if (SDL_LockTexture(texture->handle.get(), nullptr, &pixels, &pitch) != 0) {
            return {};
        }
        return {texture, static_cast<std::uint32_t*>(pixels), pitch / 4};
    }

    void finish(const BlankTexture& blank) override {
        auto& texture = static_cast<SdlTexture&>(*blank.texture);
        if (software_) return SDL_UnlockTexture(texture.handle.get());
        SDL_UpdateTexture(texture.handle.get(), nullptr, texture.staging.data(), texture.extent.width * 4);
        texture.staging = {};
    }

    void show(std::span<const DrawCall> frame) override {
        const PixelRect whole{0, 0, size_.width, size_.height};
        std::vector<PixelRect> damage = shown_ ? damageBetween(*shown_, frame) : std::vector{whole};
        if (damage.empty()) return;
        // After a present the contents of the back buffer are undefined, so a renderer with one
        // cannot build on the previous frame.
        if (!software_) damage = {whole};

        // Raised before drawing, so that copies used now carry the new number and trimCopies()
        // keeps them. It also means that a copy in use never has number 0, which marks a new
        // entry.
        ++frameNumber_;
        for (const PixelRect& area : damage) drawArea(frame, area);
        present(damage);
        shown_.emplace(frame.begin(), frame.end());
        trimCopies();
    }

    void reset() override {
        // Without a last frame, the next show() redraws everything.
        shown_.reset();
        copies_.clear();
        SDL_GetRendererOutputSize(renderer_.get(), &size_.width, &size_.height);
    }

    Bitmap capture() override {
        // The presented picture may no longer be in the back buffer, so the last frame is drawn
        // again before reading. A software renderer still holds its pixels.
        if (!software_ && shown_) drawArea(*shown_, {0, 0, size_.width, size_.height});
        Bitmap bitmap{size_.width, size_.height, true};
        bitmap.pixels.resize(static_cast<std::size_t>(size_.width) * size_.height);
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             size_.width * 4);
        return bitmap;
    }

private:
    /// A texture's id, the part of it, the size it is wanted at, and its mirroring.
    using CopyKey = std::tuple<std::uint64_t, std::array<int, 4>, int, int, bool, bool>;

    struct Copy {
        std::shared_ptr<SdlTexture> texture;
        std::int64_t lastUsed = 0;
    };

    void setUp() {
        // Applies to the whole process, and setting it also stops glibc from raising the threshold
        // on its own.
        mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
        SDL_RendererInfo info{};
        if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0) {
            throw StartupError(std::string("cannot draw: ") + SDL_GetError());
        }
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        SDL_GetRendererOutputSize(renderer_.get(), &size_.width, &size_.height);
        // One white pixel, stretched and tinted, stands in for the picture when a plain coloured
        // box is rotated. It needs the software flag set above.
        white_ = makeTexture({1, 1, true, {0xffffffff}});
    }

    std::shared_ptr<SdlTexture> blankTexture(PixelSize size, bool opaque) {
        auto texture = std::make_shared<SdlTexture>();
        // A streaming texture's pixels can be read back for resampling; one without alpha copies faster.
        texture->handle.reset(SDL_CreateTexture(
            renderer_.get(), opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
            software_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, size.width, size.height));
        if (!texture->handle) return nullptr;
        SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
        texture->extent = {0, 0, size.width, size.height};
        texture->id = ++lastTextureId_;
        texture->opaque = opaque;
        return texture;
    }

    std::shared_ptr<SdlTexture> makeTexture(const Bitmap& bitmap) {
        // An empty bitmap gives no texture. A failed resample() arrives here in this form, and
        // draw() then skips the call.
        if (bitmap.pixels.empty()) return nullptr;
        auto texture = blankTexture({bitmap.width, bitmap.height}, bitmap.opaque);
        if (texture)
            SDL_UpdateTexture(texture->handle.get(), nullptr, bitmap.pixels.data(), bitmap.width * 4);
        return texture;
    }

    // True only if the call alone covers the whole area with solid pixels. Rotated calls never
    // count, because their reach includes corners they leave unpainted.
    static bool hides(const DrawCall& call, const PixelRect& area) {
        const bool opaque = !call.texture || static_cast<const SdlTexture&>(*call.texture).opaque;
        return opaque && call.color.alpha == 255 && call.angle == 0 &&
               intersection(reachOf(call), area) == area;
    }

    void drawArea(std::span<const DrawCall> frame, const PixelRect& area) {
        // Searches from the topmost call down, since everything below the first cover is
        // invisible.
        const auto cover = std::find_if(frame.rbegin(), frame.rend(),
                                        [&](const DrawCall& call) { return hides(call, area); });
        if (cover == frame.rend()) {
            // Nothing covers the area, so the pixels of the previous frame are painted over with
            // black first.
            draw({.target = area, .clip = area, .color = kBlack}, area);
        } else {
            // The cover itself is kept. If it is the fourth of five calls, the distance from the
            // end is 1 and the last two calls remain.
            frame = frame.last(cover - frame.rbegin() + 1);
        }
        for (const DrawCall& call : frame) {
            if (const PixelRect part = intersection(reachOf(call), area); part.width > 0) draw(call, part);
        }
    }

    /// Draws the part of the call that lies in `part`.
    void draw(const DrawCall& call, const PixelRect& part) {
        const SDL_Rect clip = toSdl(part);
        const Color color = call.color;
        // An upright plain box needs no texture: filling just `part` gives the same pixels as
        // filling all of it.
        if (!call.texture && call.angle == 0) {
            SDL_SetRenderDrawBlendMode(renderer_.get(),
                                       color.alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_.get(), color.red, color.green, color.blue, color.alpha);
            SDL_RenderFillRect(renderer_.get(), &clip);
            return;
        }

        const SdlTexture* texture =
            call.texture ? static_cast<const SdlTexture*>(call.texture.get()) : white_.get();
        PixelRect source = call.texture ? intersection(call.source, texture->extent) : texture->extent;
        const PixelRect& target = call.target;
        int flip = (call.mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (call.mirrorY ? SDL_FLIP_VERTICAL : 0);
        // From here on the software renderer has a picture of exactly the target's size with the
        // mirroring already in it, so pixels map one to one.
        if (software_ && (flip != 0 || source.width != target.width || source.height != target.height)) {
            texture = resampled(*texture, source, call);
            if (!texture) return;
            source = texture->extent;
            flip = 0;
        }

        SDL_Texture* handle = texture->handle.get();
        const bool solid = texture->opaque && color.alpha == 255 && call.angle == 0;
        // Skipping the blend is allowed only when each pixel fully replaces what is below. These
        // settings stay with the texture, so they are set anew for every call.
        SDL_SetTextureBlendMode(handle, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(handle, color.red, color.green, color.blue);
        SDL_SetTextureAlphaMod(handle, color.alpha);
        if (software_ && call.angle == 0) {
            // Picks the pixels that belong to the damaged part. With the target at x 100, the part
            // at x 130 and the source at 0, copying starts at column 30.
            const SDL_Rect from{source.x + part.x - target.x, source.y + part.y - target.y, part.width,
                                part.height};
            SDL_RenderCopy(renderer_.get(), handle, &from, &clip);
            return;
        }
        const SDL_Rect from = toSdl(source);
        const SDL_Rect to = toSdl(target);
        // The whole target is passed on, so that scaling and rotation do not depend on the damage;
        // the clip confines the result to `part`. It must be lifted afterwards, or it would cut
        // the calls that follow.
        if (part != target || call.angle != 0) SDL_RenderSetClipRect(renderer_.get(), &clip);
        SDL_RenderCopyEx(renderer_.get(), handle, &from, &to, call.angle, nullptr,
                         static_cast<SDL_RendererFlip>(flip));
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
    }

    const SdlTexture* resampled(const SdlTexture& texture, const PixelRect& source, const DrawCall& call) {
        // An empty source means that the wanted part lies outside the texture; it would also lead
        // to a division by zero in resample().
        if (source.width == 0 || areaOf(call.target) > kLargestCopy) return nullptr;
        const std::array part{source.x, source.y, source.width, source.height};
        Copy& copy =
            copies_[{texture.id, part, call.target.width, call.target.height, call.mirrorX, call.mirrorY}];
        // Number 0 marks an entry that the lookup has just created. A failed attempt is stored as
        // well, as a null texture, and is not repeated while the entry lasts.
        if (copy.lastUsed == 0) copy.texture = makeTexture(resample(texture, source, call));
        copy.lastUsed = frameNumber_;
        return copy.texture.get();
    }

    static Bitmap resample(const SdlTexture& texture, const PixelRect& source, const DrawCall& call) {
        const SDL_Rect area = toSdl(source);
        void* pixels = nullptr;
        int pitch = 0;
        // Only works on streaming textures, which is what blankTexture() creates for the software
        // renderer.
        if (SDL_LockTexture(texture.handle.get(), &area, &pixels, &pitch) != 0) return {};
        const Surface from(static_cast<const std::uint32_t*>(pixels), {source.width, source.height},
                           pitch / 4);
        SDL_UnlockTexture(texture.handle.get());

        const Surface to(PixelSize{call.target.width, call.target.height});
        const double scaleX = static_cast<double>(call.target.width) / source.width;
        const double scaleY = static_cast<double>(call.target.height) / source.height;
        cairo_t* context = to.context();
        // Mirroring moves the origin to the far edge and scales backwards. From 100 to 200 pixels
        // wide, column x lands at 200 - 2x, so the left edge ends up on the right.
        cairo_translate(context, call.mirrorX ? call.target.width : 0, call.mirrorY ? call.target.height : 0);
        cairo_scale(context, call.mirrorX ? -scaleX : scaleX, call.mirrorY ? -scaleY : scaleY);
        cairo_set_source_surface(context, from.image(), 0, 0);
        // Repeats the border pixels outward; otherwise the filter would mix in transparency and
        // leave soft edges.
        cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
        // Bilinear filtering reads only the nearest pixels and would skip some when shrinking to
        // less than half. From 400 to 100 wide the scale is 0.25, which selects the averaging
        // filter.
        cairo_pattern_set_filter(cairo_get_source(context),
                                 std::min(scaleX, scaleY) < 0.5 ? CAIRO_FILTER_GOOD : CAIRO_FILTER_BILINEAR);
        // Writes colour and alpha as they are, instead of blending them over the surface.
        cairo_set_operator(context, CAIRO_OPERATOR_SOURCE);
        cairo_paint(context);

        Bitmap bitmap = to.toBitmap();
        bitmap.opaque = texture.opaque && call.angle == 0;
        return bitmap;
    }

    // Copies drawn in this frame are kept at no charge; the others share a budget, the most
    // recently used first. A copy outside the redrawn areas counts as unused even if it is still
    // on screen.
    void trimCopies() {
        std::vector<decltype(copies_)::iterator> unused;
        for (auto copy = copies_.begin(); copy != copies_.end(); ++copy) {
            if (copy->second.lastUsed != frameNumber_) unused.push_back(copy);
        }
        std::ranges::sort(unused, std::greater(), [](auto copy) { return copy->second.lastUsed; });
        // A fixed charge per entry, so that many tiny or failed copies also use up the budget.
        constexpr std::int64_t kOverhead = 1024;
        std::int64_t pixels = 0;
        for (const auto copy : unused) {
            pixels += kOverhead + (copy->second.texture ? areaOf(copy->second.texture->extent) : 0);
            // Copies of 1024 by 1024 cost 1049600 each: two fit into 3145728, and the third and
            // all older ones go. Erasing from a map leaves the other collected iterators valid.
            if (pixels > kSparePixels) copies_.erase(copy);
        }
    }

    void present(const std::vector<PixelRect>& damage) {
        if (!software_) return SDL_RenderPresent(renderer_.get());
        // SDL may still hold queued drawing commands, which must reach the surface before it is
        // copied to the window. Updating only the damaged rectangles avoids the full copy that
        // SDL_RenderPresent would make.
        SDL_RenderFlush(renderer_.get());
        if (!window_) return;
        std::vector<SDL_Rect> areas;
        std::ranges::transform(damage, std::back_inserter(areas), toSdl);
        SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
    }

    SDL_Window* window_ = nullptr;
    // The order of these members matters. The renderer is created from the surface above it, and
    // destruction runs upward: textures first, then the renderer, then the surface.
    Handle<SDL_Surface, SDL_FreeSurface> memory_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    PixelSize size_;
    bool software_ = false;
    std::uint64_t lastTextureId_ = 0;
    std::int64_t frameNumber_ = 0;
    std::shared_ptr<SdlTexture> white_;
    std::optional<std::vector<DrawCall>> shown_;
    std::map<CopyKey, Copy> copies_;
};

}  // namespace

// The canvas keeps the bare pointer, so the window must outlive it. Throws StartupError if no
// renderer can be created.
std::unique_ptr<Canvas> makeWindowCanvas(SDL_Window* window) {
    return std::make_unique<SdlCanvas>(window);
}

// Always takes the software path, including damage tracking and cached copies.
std::unique_ptr<Canvas> makeMemoryCanvas(PixelSize size) {
    return std::make_unique<SdlCanvas>(size);
}

}  // namespace kingdoms::platform
