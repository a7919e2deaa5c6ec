// What the device needs of a drawing backend (the OpenGL one in gfx/gl/, the software one in
// gfx/soft/): texture uploads in the chosen layouts, batches of quads and line strips under a
// mode word, the 640x480 picture target, read-back and presentation. No backend at all is the
// null device.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gfx/device.h"

namespace nacre {

struct GrTexture {
    int width = 0;
    int height = 0;
    TexFormat format;
    // A region written since the last upload, with its own pixels (rows top first, in the
    // format's layout): a texture holds memory only for what waits to be sent.
    struct Region {
        GrRect rect;
        std::vector<uint8_t> pixels;
    };
    std::vector<Region> written;
    std::vector<uint8_t> whole;     // the regions laid out over zeros, for the first upload and reading
    unsigned handle = 0;            // the backend's texture, 0 before the first upload
    bool dirty = true;              // pixels changed since the last upload
    bool awaitsFill = false;        // pixels still to be written before the texture is drawn
    bool keepPixels = false;        // read on the processor: the pixels stay after an upload
    bool nearest = false;           // the backend's texture samples without filtering
    bool clearTexelsBlack = false;  // every texel with an alpha of at most 1/255 is black (the backend's finding)
};

class Backend {
public:
    virtual ~Backend() = default;
    // The format code of the back buffer (X8R8G8B8 for 24/32-bit, R5G6B5 or X1R5G5B5 for 16-bit).
    virtual int32_t backBufferFormat() const = 0;
    virtual bool acceptsTextureFormat(int32_t code) const = 0;
    // The first upload sends every pixel (whole); later ones only the written regions.
    virtual void uploadTexture(GrTexture& texture) = 0;
    virtual void deleteTexture(GrTexture& texture) = 0;
    // Off: every frame goes the plain way (the picture offscreen, every quad blended and
    // filtered as its mode says), the reference the shortcuts are checked against.
    virtual void setShortcuts(bool on) = 0;
    // Opens the picture target and clears it to opaque black.
    virtual void beginFrame() = 0;
    virtual void setClip(const GrViewport& viewport) = 0;
    // Quads of 4 vertices each (top-left, bottom-left, top-right, bottom-right).
    virtual void drawQuads(const GrVertex* vertices, int vertexCount, uint32_t mode, GrTexture* texture) = 0;
    virtual void drawLineStrip(const GrVertex* vertices, int count, uint32_t mode) = 0;
    // Copies the picture target as drawn so far into the texture (made the first time; it keeps
    // no pixels in memory and has no format, so it is sampled as it is). Its first row is the
    // picture's bottom one.
    virtual void copyPicture(GrTexture& texture) = 0;
    // The picture target as ARGB, top row first.
    virtual bool readFrame(std::vector<uint32_t>& argb) = 0;
    // Scales the picture into the window (letterboxed) unless it was drawn there, and swaps.
    virtual void present() = 0;
    // Waits until the GPU has drawn everything (the benchmark's second figure).
    virtual void finish() = 0;
    // True when what the backend draws on is gone (a lost GL context): the device starts again.
    virtual bool lost() const = 0;
    // True when the backend's pixels are drawn by the processor behind a GL driver (llvmpipe,
    // softpipe, SwiftShader), where the software device is the faster one.
    virtual bool rasterisesOnProcessor() const { return false; }
};

// The OpenGL backend for the current context and a picture of width x height; null with the
// reason when the context lacks what the game needs.
std::unique_ptr<Backend> createGlBackend(int width, int height, bool es, std::string& error);
// The software backend for a picture of width x height, presented through the window's surface.
std::unique_ptr<Backend> createSoftBackend(int width, int height);

}  // namespace nacre
