// The software device: the picture in memory as 32-bit pixels, textures kept as 32-bit texels,
// quads drawn by the rasteriser in soft_raster, and the finished picture
// handed to the window through its surface (no OpenGL at all). Its modes mean what the GL
// device's shader and blending make of them; with the shortcuts on, quads that show each
// texel at one pixel skip the filtering and quads with white vertices skip their colours.
#include <algorithm>
#include <cstring>
#include <memory>

#include "gfx/backend.h"
#include "gfx/pixel_exact.h"
#include "gfx/soft/soft_raster.h"
#include "gfx/soft/soft_texture.h"
#include "platform/video.h"

namespace nacre {

namespace {

bool pixelExact(const GrVertex* q, const SoftTexture& texture) {
    return quadIsPixelExact(q, texture.width, texture.height);
}

class SoftBackend final : public Backend {
public:
    SoftBackend(int width, int height) : width_(width), height_(height), picture_(size_t(width) * size_t(height)) {}

    int32_t backBufferFormat() const override { return kFmtX8R8G8B8; }
    bool acceptsTextureFormat(int32_t code) const override { return code >= kFmtR8G8B8 && code <= kFmtA4R4G4B4; }

    void uploadTexture(GrTexture& texture) override {
        if (!acceptsTextureFormat(texture.format.format)) return;
        if (!texture.handle) {
            texture.handle = newHandle();
            writeSoftTexels(stored(texture), texture.width, texture.height, texture.format,
                            {0, 0, texture.width, texture.height}, texture.whole.data());
        } else {
            for (const auto& region : texture.written)
                writeSoftTexels(stored(texture), texture.width, texture.height, texture.format, region.rect,
                                region.pixels.data());
        }
        texture.dirty = false;
    }

    void deleteTexture(GrTexture& texture) override {
        if (find(texture.handle)) textures_[texture.handle - 1].reset();
        texture.handle = 0;
    }

    void setShortcuts(bool on) override { shortcuts_ = on; }

    // The clear waits for the first draw, which often covers the whole picture (the kept one).
    void beginFrame() override {
        uncleared_ = true;
        clip_ = {};
    }

    void setClip(const GrViewport& viewport) override { clip_ = viewport; }

    void drawQuads(const GrVertex* vertices, int vertexCount, uint32_t mode, GrTexture* texture) override {
        const SoftTexture* texels = texture ? find(texture->handle) : nullptr;
        if (uncleared_) clearUnlessCovered(vertices, vertexCount, mode, texels);
        const SoftPicture picture = target();
        for (int i = 0; i + 3 < vertexCount; i += 4) {
            const GrVertex* q = vertices + i;
            const SpanShade shade = shadeFor(mode, texels, q, 4);
            drawQuad(picture, q, shade);
        }
    }

    void drawLineStrip(const GrVertex* vertices, int count, uint32_t mode) override {
        if (uncleared_) clear();
        const SoftPicture picture = target();
        const SpanShade shade = shadeFor(mode, nullptr, vertices, count);
        for (int i = 0; i + 1 < count; ++i) drawLine(picture, vertices[i], vertices[i + 1], shade);
    }

    void copyPicture(GrTexture& texture) override {
        if (uncleared_) clear();
        if (!texture.handle) texture.handle = newHandle();
        SoftTexture& copy = stored(texture);
        copy.width = width_;
        copy.height = height_;
        copy.texels.resize(picture_.size());
        // Its first row is the picture's bottom one, as a copied GL framebuffer's.
        for (int y = 0; y < height_; ++y)
            std::memcpy(copy.texels.data() + size_t(height_ - 1 - y) * size_t(width_),
                        picture_.data() + size_t(y) * size_t(width_), size_t(width_) * 4);
    }

    bool readFrame(std::vector<uint32_t>& argb) override {
        if (uncleared_) clear();
        argb.resize(picture_.size());
        for (size_t i = 0; i < picture_.size(); ++i) argb[i] = picture_[i] | 0xFF000000u;
        return true;
    }

    void present() override {
        if (uncleared_) clear();
        platform::windowSurfacePresent(picture_.data(), width_, height_);
    }
    void finish() override {}
    bool lost() const override { return false; }

private:
    SoftPicture target() { return {width_, height_, picture_.data(), clip_}; }

    void clear() {
        std::fill(picture_.begin(), picture_.end(), 0xFF000000u);
        uncleared_ = false;
    }

    // Clears the picture unless the batch's first quad puts an opaque texture over all of it,
    // one texel a pixel, with nothing clipped away.
    void clearUnlessCovered(const GrVertex* q, int count, uint32_t mode, const SoftTexture* texture) {
        const bool whole = clip_.left <= 0 && clip_.top <= 0 && clip_.right >= width_ && clip_.bottom >= height_;
        const bool covers = count >= 4 && texture && whole && grModeAlphaOp(mode) == kAlphaNone &&
                            std::min(q[0].x, q[3].x) <= -0.5f && std::min(q[0].y, q[3].y) <= -0.5f &&
                            std::max(q[0].x, q[3].x) >= float(width_) - 0.5f &&
                            std::max(q[0].y, q[3].y) >= float(height_) - 0.5f && pixelExact(q, *texture);
        if (covers) {
            uncleared_ = false;
        } else {
            clear();
        }
    }

    unsigned newHandle() {
        for (size_t i = 0; i < textures_.size(); ++i) {
            if (!textures_[i]) {
                textures_[i] = std::make_unique<SoftTexture>();
                return unsigned(i + 1);
            }
        }
        textures_.push_back(std::make_unique<SoftTexture>());
        return unsigned(textures_.size());
    }

    SoftTexture& stored(const GrTexture& texture) { return *textures_[texture.handle - 1]; }

    // The texture of a handle; null for 0 and for a handle this backend never gave.
    const SoftTexture* find(unsigned handle) const {
        return handle > 0 && handle <= textures_.size() ? textures_[handle - 1].get() : nullptr;
    }

    // The shade of quads (or a line strip) in the mode: blending off where the alpha is not
    // read, as on GL; with the shortcuts, the filter and vertex colours only where they show.
    SpanShade shadeFor(uint32_t mode, const SoftTexture* texture, const GrVertex* vertices, int count) const {
        SpanShade shade;
        shade.texture = texture;
        shade.alphaOp = std::clamp(grModeAlphaOp(mode), kAlphaNone, kAlphaModulate);
        shade.colourOp = std::clamp(grModeColourOp(mode), kColourTexture, kColourModulate);
        shade.blended = shade.alphaOp != kAlphaNone;
        shade.additive = grModeBlend(mode) == kBlendAdd;
        shade.diffuse = true;
        shade.specular = true;
        if (!shortcuts_) return shade;
        const bool modulates = shade.alphaOp == kAlphaModulate || shade.colourOp == kColourModulate;
        const bool needed = !texture || shade.alphaOp == kAlphaVertex || shade.colourOp == kColourVertex;
        shade.diffuse = needed || (modulates && std::any_of(vertices, vertices + count, [](const GrVertex& v) {
                                       return v.diffuse != 0xFFFFFFFFu;
                                   }));
        shade.specular =
            std::any_of(vertices, vertices + count, [](const GrVertex& v) { return (v.specular & 0xFFFFFFu) != 0; });
        shade.filtered = !(texture && count == 4 && pixelExact(vertices, *texture));
        return shade;
    }

    int width_, height_;
    std::vector<uint32_t> picture_;
    GrViewport clip_;
    bool shortcuts_ = true;
    bool uncleared_ = false;                              // the frame's clear is still to be done
    std::vector<std::unique_ptr<SoftTexture>> textures_;  // by handle - 1; empty places are free
};

}  // namespace

std::unique_ptr<Backend> createSoftBackend(int width, int height) {
    return std::make_unique<SoftBackend>(width, height);
}

}  // namespace nacre
