// The OpenGL backend (GL 2.1 or GLES 2, see gl_api.h): one shader source that implements
// the drawing mode word, vertices streamed through one buffer, atlas textures in the device's
// layouts (16-bit ones as 16-bit GL textures). A window whose drawable is exactly the picture's size is drawn into
// directly; any other gets the picture in a framebuffer object, scaled into the window's letterboxed picture rectangle
// when presented. On a software rasteriser every full-screen pass counts, so quads that cannot show the difference skip
// blending and bilinear filtering.
//
// A software rasteriser (llvmpipe) has a faster way for axis-aligned quads: spans in 8-bit
// arithmetic instead of floats, taken for a 64-pixel tile where every quad is such a
// rectangle. It samples only textures stored as B8G8R8A8 (what an unsized RGBA texture
// filled from BGRA bytes becomes; a sized RGBA8 or RGB8 one becomes R8G8B8A8 and keeps it off
// that way), and it gets per-channel shader arithmetic wrong (a colour built from parts comes
// out with red and blue swapped), so the shader gives it whole-colour operations only.
#include <algorithm>
#include <array>

#include "core/log.h"
#include "gfx/backend.h"
#include "gfx/gl/gl_api.h"
#include "gfx/pixel_exact.h"
#include "platform/video.h"

namespace nacre {

namespace {

constexpr int kMaxQuads = 4096;
// The vertex stream: room for two of the largest batches.
constexpr GLsizeiptr kStreamBytes = GLsizeiptr(kMaxQuads) * 4 * GLsizeiptr(sizeof(GrVertex)) * 2;

const char* kVertexShader = R"(
uniform vec2 uScreen;
attribute vec2 aPos;
attribute vec4 aDiffuse;
attribute vec4 aSpecular;
attribute vec2 aUv;
varying vec4 vDiffuse;
varying vec3 vSpecular;
varying vec2 vUv;
void main() {
    // The game's positions sit half a pixel up and left of the pixel centres, as the
    // pre-transformed vertices of its first device did; GL centres lie at +0.5.
    vec2 p = (aPos + 0.5) / uScreen * 2.0 - 1.0;
    gl_Position = vec4(p.x, -p.y, 0.0, 1.0);
    vDiffuse = aDiffuse.bgra;
    vSpecular = aSpecular.bgr;
    vUv = aUv;
}
)";

// One program per combination of the mode word's operations and of what the batch's vertices
// carry, chosen by the defines before it: a software rasteriser runs every instruction of a
// shader for every pixel (and interpolates every varying it reads), so each variant holds only
// what its batch needs. A white diffuse colour multiplies by one and a black specular adds
// nothing, so those variants leave them out. ALPHA_TEST 1 is the alpha test (reference 1,
// "greater") as a discard; 2 gives a failing pixel no colour instead, which under additive
// blending leaves the picture as the discard does, without the discard that keeps the
// rasteriser off its fast paths; 0 leaves it out where it cannot show (the alpha blend of an
// alpha of 1/255 moves a channel by at most one step). WHOLE takes the colour and the alpha
// with the same operation, as one four-channel expression.
const char* kFragmentShader = R"(
uniform sampler2D uTexture;
#if DIFFUSE
varying vec4 vDiffuse;
#endif
#if SPECULAR
varying vec3 vSpecular;
#endif
varying vec2 vUv;
void main() {
#if TEXTURED
    vec4 t = texture2D(uTexture, vUv);
#if SWAP_RED_BLUE
    t = t.bgra;
#endif
#else
    vec4 t = vec4(1.0);
#endif
#if WHOLE && DIFFUSE
    gl_FragColor = t * vDiffuse;
#elif WHOLE
    gl_FragColor = t;
#else
#if COLOUR_OP == 2 || (COLOUR_OP == 4 && !DIFFUSE)
    vec3 colour = t.rgb;
#elif COLOUR_OP == 3
    vec3 colour = vDiffuse.rgb;
#else
    vec3 colour = t.rgb * vDiffuse.rgb;
#endif
#if ALPHA_OP == 1
    float alpha = 1.0;
#elif ALPHA_OP == 2 || (ALPHA_OP == 4 && !DIFFUSE)
    float alpha = t.a;
#elif ALPHA_OP == 3
    float alpha = vDiffuse.a;
#else
    float alpha = t.a * vDiffuse.a;
#endif
#if SPECULAR
    colour = min(colour + vSpecular, vec3(1.0));
#endif
#if ALPHA_TEST == 1
    if (alpha * 255.0 < 1.5) discard;
    gl_FragColor = vec4(colour, alpha);
#elif ALPHA_TEST == 2
    gl_FragColor = vec4(colour, alpha) * step(1.5, alpha * 255.0);
#else
    gl_FragColor = vec4(colour, alpha);
#endif
#endif
}
)";

enum AlphaTest { kTestNone, kTestDiscard, kTestNoColour };

// The shader variant of a batch: its mode's operations clamped to the ranges the device
// defines, and whether its vertices need their colours.
struct Variant {
    bool textured, swapRedBlue;
    int alphaOp, colourOp;
    bool diffuse = true, specular = true;
    AlphaTest test = kTestDiscard;
    bool whole = false;
    int key() const {
        const int ops = (alphaOp * 8 + colourOp) * 4 + (textured ? 2 : 0) + (swapRedBlue ? 1 : 0);
        return (((ops * 2 + (diffuse ? 1 : 0)) * 2 + (specular ? 1 : 0)) * 3 + int(test)) * 2 + (whole ? 1 : 0);
    }
};
constexpr int kVariantKeys = ((4 * 8 + 4) * 4 + 4) * 24;
// The picture copied as it is (the scaled present).
constexpr Variant kCopy{true, false, kAlphaNone, kColourTexture, false, false, kTestNone};

struct Upload {
    GLint internalFormat;
    GLenum format;
    GLenum type;
    bool swapRedBlue;     // GLES takes the bytes as RGB(A); the shader turns them back
    int opaqueBytes = 0;  // bytes of a pixel without alpha, sent as BGRA with an opaque alpha
};

bool uploadFor(int32_t code, bool es, Upload& out) {
    if (es) {
        switch (code) {
            case kFmtA8R8G8B8: out = {GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE, true}; return true;
            case kFmtR8G8B8: out = {GL_RGB, GL_RGB, GL_UNSIGNED_BYTE, true}; return true;
            case kFmtR5G6B5: out = {GL_RGB, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, false}; return true;
            default: return false;
        }
    }
    // The 8-bit layouts all become B8G8R8A8 (see the top of the file); a layout without alpha
    // gets an opaque one, which samples as the alpha of an RGB texture does. The driver keeps
    // four bytes a pixel for RGB8 too, so this costs no memory.
    switch (code) {
        case kFmtR8G8B8: out = {GL_RGBA, GL_BGRA, GL_UNSIGNED_BYTE, false, 3}; return true;
        case kFmtA8R8G8B8: out = {GL_RGBA, GL_BGRA, GL_UNSIGNED_BYTE, false}; return true;
        case kFmtX8R8G8B8: out = {GL_RGBA, GL_BGRA, GL_UNSIGNED_BYTE, false, 4}; return true;
        case kFmtR5G6B5: out = {GL_RGB5, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, false}; return true;
        case kFmtX1R5G5B5: out = {GL_RGB5, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, false}; return true;
        case kFmtA1R5G5B5: out = {GL_RGB5_A1, GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, false}; return true;
        case kFmtA4R4G4B4: out = {GL_RGBA4, GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, false}; return true;
        default: return false;
    }
}

GLuint compile(GLenum kind, const char* body, const std::string& defines, bool es, std::string& error) {
    const char* header = es ? "#version 100\nprecision mediump float;\n" : "#version 110\n";
    const char* sources[3] = {header, defines.c_str(), body};
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 3, sources, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

class GlBackend final : public Backend {
public:
    GlBackend(int width, int height, bool es) : width_(width), height_(height), es_(es) {}

    bool start(std::string& error) {
        GLint redBits = 8, greenBits = 8;
        glGetIntegerv(GL_RED_BITS, &redBits);
        glGetIntegerv(GL_GREEN_BITS, &greenBits);
        if (!es_ && redBits == 5) backBuffer_ = greenBits == 6 ? kFmtR5G6B5 : kFmtX1R5G5B5;
        if (!es_ && gl::version() < 30 && !gl::hasExtension("GL_ARB_framebuffer_object")) {
            error = "framebuffer objects are missing";
            return false;
        }
        const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        const std::string name = renderer ? renderer : "";
        for (const char* rasteriser : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"})
            onProcessor_ = onProcessor_ || name.find(rasteriser) != std::string::npos;
        if (!program(kCopy, error)) return false;
        glGenTextures(1, &pictureTexture_);
        glBindTexture(GL_TEXTURE_2D, pictureTexture_);
        setSampling();
        // Nearest sampling when scaled up: every game pixel stays a crisp block, never a blur.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // A window drawn into directly never uses the picture, and the driver holds (and clears)
        // its memory: it stays a pixel until a frame is drawn offscreen (beginFrame).
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pictureTexture_, 0);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            error = "the picture framebuffer is incomplete";
            return false;
        }
        std::vector<GLushort> indices(size_t(kMaxQuads) * 6);
        for (int q = 0; q < kMaxQuads; ++q) {
            const auto base = GLushort(q * 4);
            const GLushort quad[6] = {base,
                                      GLushort(base + 1),
                                      GLushort(base + 2),
                                      GLushort(base + 1),
                                      GLushort(base + 3),
                                      GLushort(base + 2)};
            std::copy(quad, quad + 6, indices.begin() + q * 6);
        }
        glGenBuffers(1, &indexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                     GL_STATIC_DRAW);
        glGenBuffers(1, &vertexBuffer_);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBufferData(GL_ARRAY_BUFFER, kStreamBytes, nullptr, GL_STREAM_DRAW);
        bindVertexLayout(0);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        return glGetError() == GL_NO_ERROR || (error = "OpenGL reported an error while starting", false);
    }

    ~GlBackend() override {
        if (!platform::glContextAlive()) return;
        glDeleteBuffers(1, &vertexBuffer_);
        glDeleteBuffers(1, &indexBuffer_);
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteTextures(1, &pictureTexture_);
        for (GLuint name : programs_)
            if (name) glDeleteProgram(name);
    }

    int32_t backBufferFormat() const override { return backBuffer_; }

    bool acceptsTextureFormat(int32_t code) const override {
        Upload upload;
        return uploadFor(code, es_, upload);
    }

    void uploadTexture(GrTexture& texture) override {
        Upload upload{};
        if (!uploadFor(texture.format.format, es_, upload)) return;
        if (!texture.handle) {
            bindNewTexture(texture);
            texture.clearTexelsBlack = clearIsBlack(texture.format, texture.whole);
            glTexImage2D(GL_TEXTURE_2D, 0, upload.internalFormat, texture.width, texture.height, 0, upload.format,
                         upload.type, sendable(upload, texture.whole, texture.width, texture.height));
        } else {
            glBindTexture(GL_TEXTURE_2D, texture.handle);
            for (const auto& region : texture.written) {
                const GrRect& r = region.rect;
                texture.clearTexelsBlack = texture.clearTexelsBlack && clearIsBlack(texture.format, region.pixels);
                glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.width, r.height, upload.format, upload.type,
                                sendable(upload, region.pixels, r.width, r.height));
            }
        }
        std::vector<uint8_t>().swap(opaque_);
        boundTexture_ = texture.handle;
        texture.dirty = false;
    }

    void deleteTexture(GrTexture& texture) override {
        const GLuint name = texture.handle;
        if (boundTexture_ == name) boundTexture_ = 0;
        glDeleteTextures(1, &name);
        texture.handle = 0;
    }

    void setShortcuts(bool on) override { shortcuts_ = on; }

    void beginFrame() override {
        const platform::Size drawable = platform::drawableSize();
        direct_ = shortcuts_ && drawable.width == width_ && drawable.height == height_;
        if (!direct_ && !pictureSized_) {
            glBindTexture(GL_TEXTURE_2D, pictureTexture_);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            pictureSized_ = true;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : framebuffer_);
        glViewport(0, 0, width_, height_);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        // The picture texture is the target now; it must not stay bound for sampling.
        glBindTexture(GL_TEXTURE_2D, 0);
        boundTexture_ = 0;
        mode_ = 0;
    }

    void setClip(const GrViewport& v) override {
        // The picture's rows run top-down, the framebuffer's bottom-up.
        glScissor(v.left, height_ - v.bottom, std::max(0, v.right - v.left), std::max(0, v.bottom - v.top));
    }

    void drawQuads(const GrVertex* vertices, int vertexCount, uint32_t mode, GrTexture* texture) override {
        const bool exact = shortcuts_ && texture && texture->handle && pixelExact(vertices, vertexCount, *texture);
        applyMode(mode, texture, vertices, vertexCount, exact);
        if (texture && texture->handle) setFilter(*texture, exact);
        for (int first = 0; first < vertexCount; first += kMaxQuads * 4) {
            const int count = std::min(vertexCount - first, kMaxQuads * 4);
            streamVertices(vertices + first, count);
            glDrawElements(GL_TRIANGLES, count / 4 * 6, GL_UNSIGNED_SHORT, nullptr);
        }
    }

    void drawLineStrip(const GrVertex* vertices, int count, uint32_t mode) override {
        applyMode(mode, nullptr, vertices, count);
        streamVertices(vertices, count);
        glDrawArrays(GL_LINE_STRIP, 0, count);
    }

    void copyPicture(GrTexture& texture) override {
        if (!texture.handle) {
            bindNewTexture(texture);
            texture.nearest = false;
            // GLES copies only what the framebuffer has, and its back buffer may lack alpha;
            // the desktop's is a B8G8R8A8 texture, which the rasteriser's faster way samples.
            if (es_)
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width_, height_, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
            else
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        } else {
            glBindTexture(GL_TEXTURE_2D, texture.handle);
        }
        boundTexture_ = texture.handle;
        // The framebuffer being drawn is the one read; the scissor does not clip a copy.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
    }

    bool readFrame(std::vector<uint32_t>& argb) override {
        std::vector<uint8_t> rgba(size_t(width_) * size_t(height_) * 4);
        glBindFramebuffer(GL_FRAMEBUFFER, direct_ ? 0 : framebuffer_);
        if (direct_ && !es_) gl::readBackBuffer();
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        argb.resize(size_t(width_) * size_t(height_));
        for (int y = 0; y < height_; ++y) {
            const uint8_t* row = rgba.data() + size_t(height_ - 1 - y) * size_t(width_) * 4;
            for (int x = 0; x < width_; ++x) {
                const uint8_t* p = row + x * 4;
                argb[size_t(y) * size_t(width_) + size_t(x)] =
                    0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
            }
        }
        return true;
    }

    void present() override {
        if (direct_) {
            platform::glSwapWindow();
        } else {
            presentScaled();
        }
        // An offscreen surface's swap does nothing, so nothing else ends a frame's work: the
        // software driver then keeps every frame's vertex stores, gigabytes within seconds.
        if (headless_) glFinish();
    }

    void finish() override { glFinish(); }
    bool lost() const override { return !platform::glContextAlive(); }
    bool rasterisesOnProcessor() const override { return onProcessor_; }

private:
    // The picture, drawn at its own size into a framebuffer, scaled into the window.
    void presentScaled() {
        const platform::Size drawable = platform::drawableSize();
        const platform::Rect picture = platform::pictureRect();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, drawable.width, drawable.height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glViewport(picture.x, drawable.height - picture.y - picture.height, picture.width, picture.height);
        applyMode(grMode(kAlphaNone, kColourTexture, kStageOff, kBlendAlpha), nullptr, nullptr, 0);
        useVariant(kCopy);
        glBindTexture(GL_TEXTURE_2D, pictureTexture_);
        boundTexture_ = pictureTexture_;
        // The picture texture's first row is the bottom one.
        const float w = float(width_), h = float(height_);
        const GrVertex quad[4] = {{-0.5f, -0.5f, 0.5f, 0.5f, ~0u, 0, 0, 1},
                                  {-0.5f, h - 0.5f, 0.5f, 0.5f, ~0u, 0, 0, 0},
                                  {w - 0.5f, -0.5f, 0.5f, 0.5f, ~0u, 0, 1, 1},
                                  {w - 0.5f, h - 0.5f, 0.5f, 0.5f, ~0u, 0, 1, 0}};
        streamVertices(quad, 4);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
        platform::glSwapWindow();
    }

    // The variant's program, compiled and linked on first use; 0 with the reason when the
    // driver refuses it.
    GLuint program(const Variant& v, std::string& error) {
        GLuint& made = programs_[size_t(v.key())];
        if (made) return made;
        std::string defines;
        for (const auto& [name, value] : {std::pair{"TEXTURED", int(v.textured)},
                                          {"SWAP_RED_BLUE", int(v.swapRedBlue)},
                                          {"ALPHA_OP", v.alphaOp},
                                          {"COLOUR_OP", v.colourOp},
                                          {"DIFFUSE", int(v.diffuse)},
                                          {"SPECULAR", int(v.specular)},
                                          {"ALPHA_TEST", int(v.test)},
                                          {"WHOLE", int(v.whole)}})
            defines += std::string("#define ") + name + " " + std::to_string(value) + "\n";
        GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, "", es_, error);
        GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader, defines, es_, error) : 0;
        if (!fs) {
            if (vs) glDeleteShader(vs);
            return 0;
        }
        const GLuint name = glCreateProgram();
        glAttachShader(name, vs);
        glAttachShader(name, fs);
        glBindAttribLocation(name, 0, "aPos");
        glBindAttribLocation(name, 1, "aDiffuse");
        glBindAttribLocation(name, 2, "aSpecular");
        glBindAttribLocation(name, 3, "aUv");
        glLinkProgram(name);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(name, GL_LINK_STATUS, &ok);
        if (!ok) {
            error = "the shader does not link";
            glDeleteProgram(name);
            return 0;
        }
        glUseProgram(name);
        glUniform2f(glGetUniformLocation(name, "uScreen"), float(width_), float(height_));
        glUniform1i(glGetUniformLocation(name, "uTexture"), 0);
        used_ = name;
        return made = name;
    }

    void useVariant(const Variant& v) {
        std::string error;
        const GLuint name = program(v, error);
        if (!name) {
            if (!error.empty()) logPrintf("OpenGL: %s\n", error.c_str());
            return;
        }
        if (name != used_) glUseProgram(name);
        used_ = name;
    }

    void bindVertexLayout(GLsizeiptr base) {
        const auto stride = GLsizei(sizeof(GrVertex));
        const auto at = [base](size_t offset) { return reinterpret_cast<const void*>(base + GLsizeiptr(offset)); };
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GrVertex, x)));
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GrVertex, diffuse)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GrVertex, specular)));
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GrVertex, u)));
    }

    // Batches go one after the other into one buffer, so no batch overwrites vertices the
    // driver may still read; when the buffer is full it gets a fresh store. A store per batch
    // would cost a software rasteriser an allocation and its page faults every time.
    void streamVertices(const GrVertex* vertices, int count) {
        const auto bytes = GLsizeiptr(size_t(count) * sizeof(GrVertex));
        if (streamed_ + bytes > kStreamBytes) {
            glBufferData(GL_ARRAY_BUFFER, kStreamBytes, nullptr, GL_STREAM_DRAW);
            streamed_ = 0;
        }
        glBufferSubData(GL_ARRAY_BUFFER, streamed_, bytes, vertices);
        bindVertexLayout(streamed_);
        streamed_ += bytes;
    }

    // The pixels as the upload sends them: a layout without alpha as BGRA with an opaque alpha
    // (in a buffer kept until the upload ends), any other as it is.
    const void* sendable(const Upload& upload, const std::vector<uint8_t>& pixels, int width, int height) {
        if (upload.opaqueBytes == 0 || pixels.empty()) return pixels.data();
        const size_t count = size_t(width) * size_t(height);
        opaque_.resize(count * 4);
        const uint8_t* from = pixels.data();
        for (size_t i = 0; i < count; ++i, from += upload.opaqueBytes)
            std::copy(from, from + 3, opaque_.begin() + ptrdiff_t(i * 4)), opaque_[i * 4 + 3] = 0xFF;
        return opaque_.data();
    }

    // True when every texel with an alpha of at most 1/255 is black: a texture without alpha,
    // or an A8R8G8B8 one so drawn (the device's other layouts with alpha say false).
    static bool clearIsBlack(const TexFormat& format, const std::vector<uint8_t>& pixels) {
        if (format.alphaBits == 0) return true;
        if (format.format != kFmtA8R8G8B8) return false;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4)
            if (pixels[i + 3] <= 1 && (pixels[i] | pixels[i + 1] | pixels[i + 2]) != 0) return false;
        return true;
    }

    // True when every quad shows the texture one texel a pixel.
    static bool pixelExact(const GrVertex* v, int count, const GrTexture& texture) {
        for (int i = 0; i + 3 < count; i += 4)
            if (!quadIsPixelExact(v + i, texture.width, texture.height)) return false;
        return true;
    }

    // The texture is bound; its filter changes only when the batch asks for the other one.
    static void setFilter(GrTexture& texture, bool nearest) {
        if (texture.nearest == nearest) return;
        const GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        texture.nearest = nearest;
    }

    static void setSampling() {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

    // A texture name for the texture, bound, with the usual sampling; its pixels come next.
    static void bindNewTexture(GrTexture& texture) {
        GLuint name = 0;
        glGenTextures(1, &name);
        texture.handle = name;
        glBindTexture(GL_TEXTURE_2D, name);
        setSampling();
    }

    // The variant that draws the batch: the plain way always the whole shader; otherwise
    // without the vertex colours that change nothing and with the cheapest alpha test that
    // gives the same picture.
    Variant variantFor(uint32_t mode, const GrTexture* texture, const GrVertex* vertices, int count, bool exact) const {
        const int alphaOp = std::clamp(grModeAlphaOp(mode), kAlphaNone, kAlphaModulate);
        const int colourOp = std::clamp(grModeColourOp(mode), kColourTexture, kColourModulate);
        const bool textured = texture && texture->handle;
        Upload upload{};
        const bool swap = textured && uploadFor(texture->format.format, es_, upload) && upload.swapRedBlue;
        Variant v{textured, swap, alphaOp, colourOp};
        if (alphaOp == kAlphaNone) v.test = kTestNone;
        if (!shortcuts_) return v;
        if (v.test == kTestDiscard) v.test = grModeBlend(mode) == kBlendAdd ? kTestNoColour : kTestNone;
        // The vertex colour alone (or without a texture) cannot go; a modulating one can when white.
        const bool modulates = alphaOp == kAlphaModulate || colourOp == kColourModulate;
        const bool needed = !textured || alphaOp == kAlphaVertex || colourOp == kColourVertex;
        v.diffuse = needed || (modulates && !std::all_of(vertices, vertices + count,
                                                         [](const GrVertex& x) { return x.diffuse == 0xFFFFFFFFu; }));
        v.specular =
            std::any_of(vertices, vertices + count, [](const GrVertex& x) { return (x.specular & 0xFFFFFFu) != 0; });
        // One expression for colour and alpha where they take the same operation (modulating
        // by white is taking the texture), or where the alpha shows nowhere (no blending).
        static_assert(kAlphaTexture == kColourTexture && kAlphaModulate == kColourModulate);
        const auto effective = [&](int op) { return op == kAlphaModulate && !v.diffuse ? kAlphaTexture : op; };
        const int colour = effective(colourOp);
        // Added texels that fail the test have no colour to add when the texture has none where
        // it is clear and each pixel takes one texel as it is.
        if (v.test == kTestNoColour && exact && texture->clearTexelsBlack && !v.specular && colour != kColourVertex &&
            effective(alphaOp) == kAlphaTexture)
            v.test = kTestNone;
        v.whole = textured && !swap && !v.specular && v.test == kTestNone && colour != kColourVertex &&
                  (alphaOp == kAlphaNone || effective(alphaOp) == colour);
        return v;
    }

    // Sets what changed of the mode word and the texture. The caller's texture stays bound
    // whatever the colour operation: a colour from the vertex still takes the texture's alpha,
    // which is how a shadow gets the shape of its picture.
    void applyMode(uint32_t mode, GrTexture* texture, const GrVertex* vertices, int count, bool exact = false) {
        mode = opaqueWhereItShows(mode, texture);
        const int alphaOp = grModeAlphaOp(mode), blend = grModeBlend(mode);
        const bool textured = texture && texture->handle;
        useVariant(variantFor(mode, texture, vertices, count, exact));
        if (mode != mode_) {
            if (alphaOp == kAlphaNone) {
                glDisable(GL_BLEND);
            } else {
                glEnable(GL_BLEND);
                if (blend == kBlendAlpha) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                if (blend == kBlendAdd) glBlendFunc(GL_ONE, GL_ONE);
            }
            mode_ = mode;
        }
        const GLuint name = textured ? texture->handle : 0;
        if (name != boundTexture_) {
            glBindTexture(GL_TEXTURE_2D, name);
            boundTexture_ = name;
        }
    }

    // Blending the texture's alpha over the picture, when the texture has no alpha, puts the
    // texture's colour down as it is: the same as drawing it without blending.
    uint32_t opaqueWhereItShows(uint32_t mode, const GrTexture* texture) const {
        const bool opaque = shortcuts_ && texture && texture->handle && texture->format.alphaBits == 0 &&
                            grModeAlphaOp(mode) == kAlphaTexture && grModeBlend(mode) == kBlendAlpha;
        return opaque ? (mode & ~0xFFu) | kAlphaNone : mode;
    }

    int width_, height_;
    bool es_;
    bool shortcuts_ = true, direct_ = false;
    bool onProcessor_ = false;   // the driver is a software rasteriser
    bool pictureSized_ = false;  // the picture texture has its full size
    const bool headless_ = platform::videoIsHeadless();
    int32_t backBuffer_ = kFmtX8R8G8B8;
    GLuint pictureTexture_ = 0, framebuffer_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    GLsizeiptr streamed_ = 0;  // bytes of the vertex stream in use
    std::array<GLuint, kVariantKeys> programs_{};
    GLuint used_ = 0;
    uint32_t mode_ = 0;
    GLuint boundTexture_ = 0;
    std::vector<uint8_t> opaque_;  // an upload's pixels with an opaque alpha added
};

}  // namespace

std::unique_ptr<Backend> createGlBackend(int width, int height, bool es, std::string& error) {
    auto backend = std::make_unique<GlBackend>(width, height, es);
    if (!backend->start(error)) return nullptr;
    return backend;
}

}  // namespace nacre
