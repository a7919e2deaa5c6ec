// The device state: start and stop (with the null device when no backend runs), the frame,
// the viewport, textures kept in memory and sent to the backend when drawn, and the quad
// batch that collects vertices while texture and mode stay the same.
#include "gfx/device.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/log.h"
#include "gfx/atlas.h"
#include "gfx/backend.h"
#include "gfx/screenshot.h"
#include "gfx/sprite_store.h"
#include "platform/message_box.h"
#include "platform/video.h"

namespace nacre {

namespace {

// Keeps one device state for the process and leads drawing through it. Painters ask
// grAllocVertices for room, and the queued quads go to the backend when mode or texture changes,
// when the room runs out, or when something else must come first. Texture writes wait in memory as
// regions until a flush finds the texture dirty and uploads it. Steps that change the clip, a
// texture in use or the picture flush first, because queued quads must be drawn with what held
// when they were queued. Without a backend the same paths run, but nothing is sent.
constexpr int kBatchQuads = 4096;
constexpr int kBatchVertices = kBatchQuads * 4;

void discardTrace(const char*) {}

struct DeviceState {
    std::unique_ptr<Backend> backend;
    GrRenderer renderer = GrRenderer::Gl;
    int width = 640, height = 480, bpp = 16;
    int fullScreen = 0;
    // -1 equals neither 0 nor 1, so the first grInit always sets the window's mode; later ones do
    // so only on a change.
    int lastDisplayMode = -1;
    platform::GlProfile profile = platform::GlProfile::None;
    bool sceneOpen = false;
    bool restarting = false;
    GrViewport viewport;
    TexFormats formats;
    GrTraceHook trace = discardTrace;

    std::vector<GrVertex> batch = std::vector<GrVertex>(kBatchVertices);
    int queued = 0;
    uint32_t batchMode = 0;
    GrTexture* batchTexture = nullptr;

    GrFrameStats counting;
    GrFrameStats lastFrame;
    std::string screenshotPath;
    int32_t forcedBackBuffer = kFmtNone;
    bool shortcuts = true;
    GrTexture kept;           // the kept picture (grKeepFrame)
    uint32_t keptNumber = 0;  // its number, 0 while none is kept
    uint32_t lastKeptNumber = 0;
    bool gathering = false;  // see grBeginGather
    std::vector<GrTexture*> gathered;
    long presented = 0;  // frames shown since the process started, logged at the end
    std::chrono::steady_clock::time_point firstPresent, lastPresent;
    int gapsToWatch = -1;   // frames still to watch after the first watched one, -1 when none is
    double largestGap = 0;  // seconds, over the watched frames so far
};

DeviceState& state() {
    static DeviceState device;
    return device;
}

// One more frame presented at d.lastPresent, the one before at previous.
void watchGap(DeviceState& d, std::chrono::steady_clock::time_point previous) {
    if (d.gapsToWatch < 0) return;
    if (d.largestGap < 0) {
        d.largestGap = 0;  // the first watched frame: the gap before it is the loading's
        return;
    }
    d.largestGap = std::max(d.largestGap, std::chrono::duration<double>(d.lastPresent - previous).count());
    if (--d.gapsToWatch == 0) {
        logPrintf("largest gap between frames after the opening: %.1f ms\n", d.largestGap * 1000);
        d.gapsToWatch = -1;
    }
}

// True while some backend holds textures; textures released after it is gone (at the end of
// the program) only free their memory.
bool backendAlive = false;

// The set the null device uses: a 32-bit back buffer accepting every candidate.
TexFormats nullFormats() {
    static const int32_t all[] = {kFmtR8G8B8,   kFmtA8R8G8B8, kFmtX8R8G8B8, kFmtR5G6B5,
                                  kFmtX1R5G5B5, kFmtA1R5G5B5, kFmtA4R4G4B4};
    return chooseTexFormats(kFmtX8R8G8B8, all);
}

GrFillHook gFill = nullptr;
GrFrameEndHook gFrameEnd = nullptr;

// Gives a texture's pixel memory back; assigning {} would empty the vector and keep its capacity.
template <typename T>
void freeStorage(std::vector<T>& pixels) {
    std::vector<T>().swap(pixels);
}

// Lays the written regions over zeros, in the order they were written.
void layOut(GrTexture& texture) {
    // A region's rows are packed while the texture has its own pitch, hence the copy row by row.
    // In a texture 256 wide at 2 bytes per pixel the pitch is 512, and a region at x 10, y 3
    // starts at byte 3 * 512 + 20 = 1556.
    const size_t pixelBytes = size_t(texture.format.bytesPerPixel);
    const size_t pitch = size_t(texture.width) * pixelBytes;
    texture.whole.assign(pitch * size_t(texture.height), 0);
    for (const auto& region : texture.written) {
        const GrRect& r = region.rect;
        const size_t rowBytes = size_t(r.width) * pixelBytes;
        for (int y = 0; y < r.height; ++y) {
            std::memcpy(texture.whole.data() + size_t(r.y + y) * pitch + size_t(r.x) * pixelBytes,
                        region.pixels.data() + size_t(y) * rowBytes, rowBytes);
        }
    }
}

// The laid-out pixels become the texture's one region (moved: a list of regions would copy them).
void keepWhole(GrTexture& texture) {
    texture.written.clear();
    texture.written.push_back({{0, 0, texture.width, texture.height}, std::move(texture.whole)});
    freeStorage(texture.whole);
}

// Whether the first region covers the texture (the pixels kept after an upload).
bool startsWhole(const GrTexture& texture) {
    if (texture.written.empty()) return false;
    const GrRect& r = texture.written[0].rect;
    return r.x == 0 && r.y == 0 && r.width == texture.width && r.height == texture.height;
}

// The driver keeps its own copy of what was uploaded, so the pixels go; a texture read on the
// processor keeps them as one region over the whole texture, when they are all in memory.
void upload(Backend& backend, GrTexture& texture) {
    // Asked before the upload, because the handle is what the upload may change. A texture without
    // one has nothing on the device yet, so its regions over zeros are all of its pixels.
    const bool complete = !texture.handle || startsWhole(texture);
    // A first upload needs the whole texture, since zeros must also reach the places no region
    // covers.
    if (!texture.handle) layOut(texture);
    backend.uploadTexture(texture);
    if (texture.dirty || !texture.handle) {  // a format the backend refused keeps its regions
        freeStorage(texture.whole);
        return;
    }
    if (texture.keepPixels && complete) {
        if (texture.whole.empty()) layOut(texture);
        keepWhole(texture);
    } else {
        freeStorage(texture.written);
    }
    freeStorage(texture.whole);
}

// Uploading waits until here, so a texture written in several steps before its quads are queued is
// sent once. Without a backend the queue is still emptied and the call counted, so the frame
// figures work on the null device too.
void flushBatch() {
    DeviceState& d = state();
    if (d.queued == 0) return;
    if (d.backend) {
        if (d.batchTexture && d.batchTexture->dirty) upload(*d.backend, *d.batchTexture);
        d.backend->drawQuads(d.batch.data(), d.queued, d.batchMode, d.batchTexture);
    }
    ++d.counting.drawCalls;
    d.queued = 0;
}

[[noreturn]] void fatal(const char* text) {
    logPrintf("%s\n", text);
    platform::messageBox("Error", text);
    std::exit(1);
}

void traceFormats(const TexFormats& f) {
    grTrace("fmtColor(r,g,b,a)=%d,%d,%d,%d\n", f.colour.redBits, f.colour.greenBits, f.colour.blueBits,
            f.colour.alphaBits);
    grTrace("fmtAlpha(r,g,b,a)=%d,%d,%d,%d\n", f.alpha.redBits, f.alpha.greenBits, f.alpha.blueBits, f.alpha.alphaBits);
    grTrace("fmtMask(r,g,b,a)=%d,%d,%d,%d\n", f.colourKey.redBits, f.colourKey.greenBits, f.colourKey.blueBits,
            f.colourKey.alphaBits);
}

// Starts the GL backend on the window's context; false with the reason when no usable context
// exists.
bool startGlBackend(std::string& error) {
    DeviceState& d = state();
    grTrace("OpenGL - START\n");
    // A restart keeps a context that still works; a lost one is made again.
    if (d.profile == platform::GlProfile::None || !platform::glContextAlive()) {
        if (d.profile != platform::GlProfile::None) platform::glContextDestroy();
        d.profile = platform::glContextCreate();
    }
    if (d.profile == platform::GlProfile::None) {
        grTrace("ERROR: OpenGL not found - START\n");
        error = "The program needs OpenGL 2.1 or OpenGL ES 2.0, and no such context could be created.";
        return false;
    }
    grTrace("OpenGL - FINISH\n");
    grTrace("CreateDevice3() - START\n");
    d.backend = createGlBackend(d.width, d.height, d.profile == platform::GlProfile::Es2, error);
    if (!d.backend) {
        grTrace("ERROR: Video accelerator not found - START");
        error = "The program needs video hardware with OpenGL 2.1 or OpenGL ES 2.0: " + error;
        return false;
    }
    return true;
}

void startSoftBackend() {
    DeviceState& d = state();
    // A GL context left from a device that drew before goes, with what its driver holds.
    d.backend.reset();
    if (d.profile != platform::GlProfile::None) platform::glContextDestroy();
    d.profile = platform::GlProfile::None;
    grTrace("CreateDevice3() - START\n");
    d.backend = createSoftBackend(d.width, d.height);
    d.renderer = GrRenderer::Software;
}

void startBackend() {
    DeviceState& d = state();
    std::string error;
    if (d.renderer == GrRenderer::Software) {
        startSoftBackend();
    } else if (startGlBackend(error)) {
        if (d.renderer == GrRenderer::Auto && d.backend->rasterisesOnProcessor()) {
            logPrintf("the OpenGL driver draws on the processor; the software device draws instead\n");
            startSoftBackend();
        }
        if (d.renderer == GrRenderer::Auto) d.renderer = GrRenderer::Gl;
    } else if (d.renderer == GrRenderer::Auto) {
        logPrintf("%s The software device draws instead.\n", error.c_str());
        startSoftBackend();
    } else {
        fatal(error.c_str());
    }
    d.backend->setShortcuts(d.shortcuts);
    grTrace("CreateDevice3() - FINISH\n");
    grTrace("SetFocus - START\n");
    backendAlive = true;
    const int32_t backBuffer = d.forcedBackBuffer != kFmtNone ? d.forcedBackBuffer : d.backend->backBufferFormat();
    std::vector<int32_t> accepted;
    for (int32_t code = kFmtR8G8B8; code <= kFmtA4R4G4B4; ++code) {
        if (d.backend->acceptsTextureFormat(code)) {
            grTrace("CheckDeviceFormat - %s\n", texFormatName(code));
            accepted.push_back(code);
        }
    }
    d.formats = chooseTexFormats(backBuffer, accepted);
    grTrace("grInit(%d,%d,%d,%d,%d,%d)\n", d.width, d.height, d.fullScreen, texFormatOf(backBuffer).bytesPerPixel * 8,
            0, 0);
    traceFormats(d.formats);
    grTrace("SetFocus - FINISH\n");
}

// Quads still queued in an open frame are thrown away, not drawn. The kept picture's texture must
// go while its backend still exists. Zeroing keptNumber makes grDrawKeptFrame refuse numbers from
// before the stop, and lastKeptNumber runs on so that the next picture gets a different one.
void stopBackend() {
    DeviceState& d = state();
    if (d.sceneOpen) {
        d.queued = 0;
        d.sceneOpen = false;
    }
    if (d.backend && d.kept.handle) d.backend->deleteTexture(d.kept);
    d.keptNumber = 0;
    d.backend.reset();
    backendAlive = false;
}

}  // namespace

void grSetRenderer(GrRenderer renderer) { state().renderer = renderer; }
GrRenderer grRenderer() { return state().renderer; }

void grForceBackBufferFormat(int32_t code) { state().forcedBackBuffer = code; }

void grUseShortcuts(bool on) {
    DeviceState& d = state();
    d.shortcuts = on;
    if (d.backend) d.backend->setShortcuts(on);
}

bool grShortcutsOn() { return state().shortcuts; }

void grSetTraceHook(GrTraceHook hook) { state().trace = hook ? hook : discardTrace; }

void grTrace(const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    state().trace(text);
}

// The order matters: the old backend is stopped before the new size is stored, startBackend then
// chooses the texture formats, and the sprites reload last so that they find those formats in
// force. While restarting is set, grDone keeps the sprites and the OpenGL context.
void grInit(int width, int height, int bpp, int fullScreen) {
    DeviceState& d = state();
    grTrace("grInit - START\n");
    d.fullScreen = fullScreen ? 1 : 0;
    platform::setFullScreenFlag(d.fullScreen);
    if (d.fullScreen != d.lastDisplayMode) platform::windowSetFullScreen(d.fullScreen != 0);
    d.restarting = true;
    grDone();
    d.restarting = false;
    d.width = width;
    d.height = height;
    d.bpp = bpp;
    startBackend();
    d.lastDisplayMode = d.fullScreen;
    // The window keeps the size the player gave it; the picture is scaled into it.
    if (!d.fullScreen) {
        const platform::Size window = platform::windowedSize();
        platform::windowCentre(window.width, window.height);
    }
    grSetViewport(0, 0, width, height);
    reloadAllSprites();
}

// Pieces and sprites go before the backend, since grReleaseTexture can delete the driver's copy of
// a texture only while a backend is there. On a restart the sprites themselves stay, for
// reloadAllSprites to load again.
void grDone() {
    DeviceState& d = state();
    grTrace("grDone - START\n");
    grTrace("KillFocus - START\n");
    dropAllPieces();
    if (!d.restarting) destroyAllSprites();
    stopBackend();
    // Both times are set only once a frame was presented. The span runs from the first present to
    // the last, so 61 frames at 60 per second give 1.000 s.
    if (!d.restarting && d.presented > 0)
        logPrintf("frames presented: %ld in %.3f s\n", d.presented,
                  std::chrono::duration<double>(d.lastPresent - d.firstPresent).count());
    if (!d.restarting) {
        if (d.profile != platform::GlProfile::None) platform::glContextDestroy();
        d.profile = platform::GlProfile::None;
        d.formats = nullFormats();
    }
    grTrace("KillFocus - FINISH\n");
    grTrace("grDone - FINISH\n");
}

bool grHasDevice() { return state().backend != nullptr; }
int grFullScreen() { return state().fullScreen; }

void grBeginFrame() {
    DeviceState& d = state();
    if (d.sceneOpen) return;
    if (d.backend && d.backend->lost()) {
        grTrace("D3DERR_DEVICENOTRESET\n");
        grInit(d.width, d.height, d.bpp, d.fullScreen);
    }
    grTrace("BeginScene - START\n");
    d.sceneOpen = true;
    d.queued = 0;
    d.batchTexture = nullptr;
    d.batchMode = 0;
    d.counting = {};
    if (d.backend) {
        d.backend->beginFrame();
        d.backend->setClip(d.viewport);
    }
    grTrace("BeginScene - FINISH\n");
}

void grFlip() {
    DeviceState& d = state();
    if (!platform::windowExists() && d.backend) return;
    grTrace("grFlip - START\n");
    grTrace("EndScene - START\n");
    flushBatch();
    d.sceneOpen = false;
    d.lastFrame = d.counting;
    grTrace("EndScene - FINISH\n");
    if (d.backend) {
        if (!d.screenshotPath.empty()) {
            std::vector<uint32_t> argb;
            if (d.backend->readFrame(argb)) writeScreenshotPng(d.screenshotPath.c_str(), argb, d.width, d.height);
            d.screenshotPath.clear();
        }
        if (!d.backend->lost()) {
            d.backend->present();
            const auto previous = d.lastPresent;
            d.lastPresent = std::chrono::steady_clock::now();
            watchGap(d, previous);
            if (d.presented++ == 0) {
                d.firstPresent = d.lastPresent;
                logMoment("first frame presented");
            }
        } else {
            grTrace("D3DERR_DEVICELOST\n");
        }
    }
    if (gFrameEnd) gFrameEnd();
    grTrace("grFlip - FINISH\n");
}

void grWatchPresentGaps(int frames) {
    state().gapsToWatch = frames > 0 ? frames : -1;
    state().largestGap = -1;
}

void grRequestScreenshot(const char* pngPath) { state().screenshotPath = pngPath ? pngPath : ""; }

void grSetViewport(int left, int top, int right, int bottom) {
    DeviceState& d = state();
    flushBatch();
    d.viewport = {left, top, right, bottom};
    if (d.backend && d.sceneOpen) d.backend->setClip(d.viewport);
}

const GrViewport& grViewport() { return state().viewport; }

const TexFormats& grTexFormats() {
    DeviceState& d = state();
    if (!d.backend && d.formats.colour.format == kFmtNone) d.formats = nullFormats();
    return d.formats;
}

// Makes no driver texture; that waits for the first upload. The caller owns the result and gives
// it back through grReleaseTexture.
GrTexture* grCreateTexture(int width, int height, const TexFormat& format) {
    if (width <= 0 || height <= 0 || format.bytesPerPixel <= 0) return nullptr;
    auto texture = std::make_unique<GrTexture>();
    texture->width = width;
    texture->height = height;
    texture->format = format;
    return texture.release();
}

void grReleaseTexture(GrTexture* raw) {
    std::unique_ptr<GrTexture> texture(raw);
    if (!texture) return;
    DeviceState& d = state();
    // Queued quads still name this texture, so they are drawn while it exists, and the batch then
    // forgets the pointer.
    if (d.batchTexture == texture.get()) {
        flushBatch();
        d.batchTexture = nullptr;
    }
    if (backendAlive && d.backend && texture->handle) d.backend->deleteTexture(*texture);
}

// Quads already queued must show the old pixels, so they are drawn first. The laid-out copy is
// dropped because it lacks the new region. The region must lie inside the texture, as layOut
// places its rows by offset alone. A region 20 wide at 2 bytes per pixel has a pitch of 40,
// whatever the texture's width.
uint8_t* grLockTexture(GrTexture* texture, const GrRect& region, int& pitch) {
    if (!texture || region.width <= 0 || region.height <= 0) return nullptr;
    if (state().batchTexture == texture) flushBatch();
    pitch = region.width * texture->format.bytesPerPixel;
    freeStorage(texture->whole);
    texture->written.push_back({region, std::vector<uint8_t>(size_t(pitch) * size_t(region.height))});
    return texture->written.back().pixels.data();
}

void grUnlockTexture(GrTexture* texture) {
    if (texture) texture->dirty = true;
}

const uint8_t* grTexturePixels(GrTexture* texture, int& pitch) {
    if (!texture || texture->written.empty()) return nullptr;
    pitch = texture->width * texture->format.bytesPerPixel;
    if (texture->written.size() == 1 && startsWhole(*texture)) return texture->written[0].pixels.data();
    if (texture->whole.empty()) layOut(*texture);
    // The regions must stay here, since they are what the next upload still has to send. The
    // laid-out copy is for reading only and is reused until the next lock or upload frees it.
    if (texture->handle) return texture->whole.data();
    // Nothing sent yet: the laid-out pixels are all there is, so they replace the regions.
    keepWhole(*texture);
    return texture->written[0].pixels.data();
}

bool grTexturePixelsComplete(const GrTexture* texture) {
    return texture && (!texture->handle || startsWhole(*texture));
}

void grKeepTexturePixels(GrTexture* texture) {
    if (texture) texture->keepPixels = true;
}

void grSetTextureAwaitsFill(GrTexture* texture, bool awaits) {
    if (texture) texture->awaitsFill = awaits;
}

void grSetFillHook(GrFillHook hook) { gFill = hook; }

// Without a backend, or in a format the backend does not accept, the pixels in memory are the only
// copy and stay. Quads queued with the texture are drawn first, which uploads the pixels; dirty is
// then false and nothing is left to drop.
bool grDropUnsentPixels(GrTexture* texture) {
    DeviceState& d = state();
    if (!texture || texture->keepPixels || texture->written.empty() || !d.backend) return false;
    if (!d.backend->acceptsTextureFormat(texture->format.format)) return false;
    if (d.batchTexture == texture) flushBatch();
    if (!texture->dirty) return false;  // what it holds was just sent
    freeStorage(texture->written);
    freeStorage(texture->whole);
    return true;
}

void grSetFrameEndHook(GrFrameEndHook hook) { gFrameEnd = hook; }

void grBeginGather() {
    DeviceState& d = state();
    if (d.sceneOpen) return;  // inside a frame the draws go on as usual
    flushBatch();             // the batch serves as scratch room for the gathering draws
    d.gathering = true;
    d.gathered.clear();
}

void grEndGather() {
    DeviceState& d = state();
    if (!d.gathering) return;
    d.gathering = false;
    if (gFill && !d.gathered.empty()) gFill(d.gathered);
    d.gathered = {};
}

const TexFormat& grTextureFormat(const GrTexture* texture) {
    static const TexFormat none{};
    return texture ? texture->format : none;
}

// The room counts as queued at once, so the caller must write all its vertices before the next
// call that may flush.
GrVertex* grAllocVertices(int count, uint32_t mode, GrTexture* texture) {
    DeviceState& d = state();
    if (d.gathering) {
        // While gathering, callers share the same scratch room at the start of the batch and
        // nothing is queued or counted. A texture is listed once, however many quads use it.
        if (texture && texture->awaitsFill &&
            std::find(d.gathered.begin(), d.gathered.end(), texture) == d.gathered.end())
            d.gathered.push_back(texture);
        return count > 0 && count <= kBatchVertices ? d.batch.data() : nullptr;
    }
    // The hook runs before the batch is looked at: if it writes through grLockTexture, that may
    // flush and set queued to 0, and a position taken earlier would be wrong.
    if (texture && texture->awaitsFill && gFill) gFill({&texture, 1});
    if (count <= 0 || count > kBatchVertices) return nullptr;
    // The batch holds 4096 * 4 = 16384 vertices: with 16380 queued another quad just fits, and the
    // one after it starts a new batch. The flush must come before mode and texture are
    // overwritten, as it draws with the old ones.
    if (d.queued > 0 && (mode != d.batchMode || texture != d.batchTexture || d.queued + count > kBatchVertices)) {
        flushBatch();
    }
    d.batchMode = mode;
    d.batchTexture = texture;
    GrVertex* out = d.batch.data() + d.queued;
    d.queued += count;
    d.counting.quads += count / 4;
    return out;
}

// The strip bypasses the queue, so earlier quads are flushed to keep the painting order. It counts
// as a draw call of its own.
void grDrawLineStrip(const GrVertex* vertices, int count, uint32_t mode) {
    DeviceState& d = state();
    if (d.gathering) return;
    flushBatch();
    if (d.backend) d.backend->drawLineStrip(vertices, count, mode);
    ++d.counting.drawCalls;
}

GrFrameStats grLastFrameStats() { return state().lastFrame; }

bool grReadFrame(std::vector<uint32_t>& argb, int& width, int& height) {
    DeviceState& d = state();
    if (!d.backend) return false;
    flushBatch();
    width = d.width;
    height = d.height;
    return d.backend->readFrame(argb);
}

// Works only inside an open frame. The flush completes the picture and also draws a queued quad
// that still shows the picture kept before, which the copy replaces.
uint32_t grKeepFrame() {
    DeviceState& d = state();
    if (!d.backend || !d.shortcuts || !d.sceneOpen) return 0;
    flushBatch();
    d.kept.width = d.width;
    d.kept.height = d.height;
    d.backend->copyPicture(d.kept);
    // The copy lives on the device alone; a dirty mark would make flushBatch upload over it from
    // memory.
    d.kept.dirty = false;
    // Numbers never repeat (0 stays "none"), so a keeper's old number never draws a newer picture.
    if (++d.lastKeptNumber == 0) ++d.lastKeptNumber;
    d.keptNumber = d.lastKeptNumber;
    return d.keptNumber;
}

bool grDrawKeptFrame(uint32_t number) {
    DeviceState& d = state();
    // 0 is tested by itself because keptNumber is also 0 while nothing is kept.
    if (number == 0 || number != d.keptNumber || !d.backend || !d.shortcuts) return false;
    GrVertex* v = grAllocVertices(4, grMode(kAlphaNone, kColourTexture, kStageOff, kBlendAlpha), &d.kept);
    if (!v) return false;
    // Corners top-left, bottom-left, top-right, bottom-right; the texture's first row is the bottom one.
    const float w = float(d.width) - 0.5f, h = float(d.height) - 0.5f;
    v[0] = {-0.5f, -0.5f, 0.5f, 0.5f, ~0u, 0, 0, 1};
    v[1] = {-0.5f, h, 0.5f, 0.5f, ~0u, 0, 0, 0};
    v[2] = {w, -0.5f, 0.5f, 0.5f, ~0u, 0, 1, 1};
    v[3] = {w, h, 0.5f, 0.5f, ~0u, 0, 1, 0};
    return true;
}

void grFinish() {
    DeviceState& d = state();
    flushBatch();
    if (d.backend) d.backend->finish();
}

}  // namespace nacre
