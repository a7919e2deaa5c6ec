// The graphics device: starting and stopping it for the game window, the frame (clear,
// present), the viewport, textures, the vertex batches that the drawing operations fill,
// and the state the drawing mode word selects. Until grInit succeeds, and after grDone, the
// layer runs a null device: textures live in memory only and nothing is drawn, so sprites
// load (with their sizes) in logic tests without a window.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gfx/texture_format.h"

namespace nacre {

// The four-byte drawing mode word: byte 0 alpha operation (1 none, 2 texture, 3 vertex,
// 4 texture x vertex), byte 1 colour operation (2 texture, 3 vertex, 4 texture x vertex),
// byte 2 second-stage colour operation (1 off), byte 3 blend (30 alpha, 31 additive).
constexpr uint32_t grMode(int alphaOp, int colourOp, int stage1Op, int blend) {
    return uint32_t(alphaOp & 0xFF) | uint32_t(colourOp & 0xFF) << 8 | uint32_t(stage1Op & 0xFF) << 16 |
           uint32_t(blend & 0xFF) << 24;
}
constexpr int grModeAlphaOp(uint32_t mode) { return int(mode & 0xFF); }
constexpr int grModeColourOp(uint32_t mode) { return int((mode >> 8) & 0xFF); }
constexpr int grModeBlend(uint32_t mode) { return int(mode >> 24); }
constexpr int kAlphaNone = 1, kAlphaTexture = 2, kAlphaVertex = 3, kAlphaModulate = 4;
constexpr int kColourTexture = 2, kColourVertex = 3, kColourModulate = 4;
constexpr int kStageOff = 1;
constexpr int kBlendAlpha = 30, kBlendAdd = 31;
constexpr uint32_t kModeAlphaBlend = grMode(kAlphaTexture, kColourTexture, kStageOff, kBlendAlpha);
constexpr uint32_t kModeAdditive = grMode(kAlphaTexture, kColourTexture, kStageOff, kBlendAdd);

// One pre-transformed vertex: screen pixels, z and reciprocal w 0.5, ARGB colours, texture
// coordinates inside the page (0 to 1).
struct GrVertex {
    float x, y, z, rhw;
    uint32_t diffuse;
    uint32_t specular;
    float u, v;
};
static_assert(sizeof(GrVertex) == 32);

// A device texture whose pixels are written region by region in memory, in the format's
// layout. Once they are on a real device they are let go (the driver holds its own copy);
// later writes send only their regions, and regions not sent by the end of a frame may be let
// go too (grDropUnsentPixels).
struct GrTexture;

struct GrRect {
    int x = 0, y = 0, width = 0, height = 0;
};

struct GrViewport {
    int left = 0, top = 0, right = 640, bottom = 480;
};

// (Re)starts the device at width x height for the window made by the platform layer:
// windowed (the window sized to width x height and centred on the display) or desktop full
// screen. bpp (16 or 32) is what full screen asks for; the back buffer follows the desktop.
// Every sprite reloads into new atlas pages. On GL without an OpenGL 2.1 or ES 2 context it shows
// a message box (caption "Error") and ends the process with a non-zero code.
void grInit(int width, int height, int bpp, int fullScreen);
// Which device draws: OpenGL, the software device (drawing on the processor and handing its
// picture to the window without OpenGL), or the one that suits the machine: GL on a hardware
// driver, software where the GL driver is itself a software rasteriser (llvmpipe, softpipe,
// SwiftShader) or no GL context can be had. Read by the next grInit, which settles Auto to
// the device it started (grRenderer tells which); GL is the default.
enum class GrRenderer { Gl, Software, Auto };
void grSetRenderer(GrRenderer renderer);
GrRenderer grRenderer();
// Diagnostics: the next grInit chooses the texture formats as for a back buffer of that
// format (kFmtR5G6B5 shows the 16-bit layouts on a 32-bit desktop); kFmtNone: the real one.
void grForceBackBufferFormat(int32_t code);
// Diagnostics: false draws every frame the plain way (offscreen, blended and filtered as the
// modes say), the reference the device's shortcuts must match; true (the default) again.
void grUseShortcuts(bool on);
// False while frames are drawn the plain way: the painters then draw their layers as they
// are, without the shortcuts they take where the picture stays the same.
bool grShortcutsOn();
// Releases the device and every sprite, font and atlas page; back to the null device.
void grDone();
// True while a real device draws (false for the null device).
bool grHasDevice();
// The display mode the last grInit set up (0 windowed, 1 full screen); the shell's flag.
int grFullScreen();

// Opens the frame and clears it to opaque black.
void grBeginFrame();
// Ends the frame and presents it (writing a requested screenshot first).
void grFlip();
// The next grFlip writes the presented frame as a PNG file (a game file name).
void grRequestScreenshot(const char* pngPath);

void grSetViewport(int left, int top, int right, int bottom);
const GrViewport& grViewport();

// The three texture formats of the running device.
const TexFormats& grTexFormats();

GrTexture* grCreateTexture(int width, int height, const TexFormat& format);
void grReleaseTexture(GrTexture* texture);
// Pixels for writing the region, starting at zeros (the pointer is the region's first pixel,
// pitch in bytes); grUnlockTexture sends them to the device when the texture is next drawn.
uint8_t* grLockTexture(GrTexture* texture, const GrRect& region, int& pitch);
void grUnlockTexture(GrTexture* texture);
// The texture's pixels kept in memory for reading (the atlas dump), null when none are: the
// regions written since the last upload laid over zeros.
const uint8_t* grTexturePixels(GrTexture* texture, int& pitch);
// True when grTexturePixels gives every pixel of the texture (not only the regions written
// since an upload).
bool grTexturePixelsComplete(const GrTexture* texture);
// The texture is read on the processor: its pixels stay in memory after uploads.
void grKeepTexturePixels(GrTexture* texture);
// A texture whose pixels are still to be written: before its next quad is queued the fill
// hook writes them (the atlas decodes the pictures placed on it).
void grSetTextureAwaitsFill(GrTexture* texture, bool awaits);
using GrFillHook = void (*)(std::span<GrTexture* const> textures);
void grSetFillHook(GrFillHook hook);
// Lets go of the pixels written into the texture since its last upload (none for a texture
// read on the processor, or without a real device, where they are the only copy); true when
// there were some. Whoever wrote them writes them again before the texture is next drawn.
bool grDropUnsentPixels(GrTexture* texture);
// The hook called when a frame has been presented; the default does nothing.
using GrFrameEndHook = void (*)();
void grSetFrameEndHook(GrFrameEndHook hook);
// A screen's first frame meets many textures waiting for their pixels, each filled as its
// first quad comes. Outside a frame, what is drawn between grBeginGather and grEndGather
// reaches nothing and only gathers those textures; grEndGather has the hook fill them all at
// once, so that their pictures decode together, before the frame is drawn for real. Inside a
// frame both do nothing.
void grBeginGather();
void grEndGather();
const TexFormat& grTextureFormat(const GrTexture* texture);

// Room for count vertices (a multiple of 4: quads, corners top-left, bottom-left, top-right,
// bottom-right) drawn with the mode and texture (null for none). Quads queue while mode and
// texture stay the same and are drawn in painting order.
GrVertex* grAllocVertices(int count, uint32_t mode, GrTexture* texture);
// Draws what is queued, then the line strip at once (untextured).
void grDrawLineStrip(const GrVertex* vertices, int count, uint32_t mode);

// The trace hook that receives the layer's progress texts; the default discards them.
using GrTraceHook = void (*)(const char* text);
void grSetTraceHook(GrTraceHook hook);
void grTrace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Figures of the last finished frame, for the benchmark and the diagnostics.
struct GrFrameStats {
    int quads = 0;
    int drawCalls = 0;
};
GrFrameStats grLastFrameStats();
// Watches the next frames presented: once `frames` more have followed the first of them, logs
// the largest time between two of them (a screen's opening hitch, for the frame figures).
void grWatchPresentGaps(int frames);

// A picture of the frame as drawn so far, kept by the device so that later frames copy it
// (one opaque, unfiltered quad over the whole picture) instead of drawing again the layers
// that made it: a screen's lowest layers while they show the same. grKeepFrame keeps the
// picture (forgetting the one kept before) and gives its number, 0 where nothing is kept (the
// null device, the plain way); grDrawKeptFrame draws the picture of that number and is false
// when it is no longer kept (another was kept since, or the device restarted).
uint32_t grKeepFrame();
bool grDrawKeptFrame(uint32_t number);

// Draws what is queued and waits until the device has finished (the benchmark's figure).
void grFinish();

// The frame as drawn so far (before grFlip) or last presented, as width x height ARGB pixels
// with the top row first; false for the null device.
bool grReadFrame(std::vector<uint32_t>& argb, int& width, int& height);

}  // namespace nacre
