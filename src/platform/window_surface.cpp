// The window's surface as the screen of the software device: the picture scaled into it with
// its aspect kept, black bars around, each window pixel the picture pixel under its centre.
#include <SDL.h>

#include <cstring>
#include <vector>

#include "core/log.h"
#include "platform/sdl_window.h"
#include "platform/video.h"

namespace nacre::platform {

namespace {

// Where each column (or row) of the scaled picture reads the picture: the pixel under its centre.
void sourceIndices(int scaled, int source, std::vector<int>& out) {
    out.resize(size_t(scaled));
    for (int i = 0; i < scaled; ++i) out[size_t(i)] = int((int64_t(i) * 2 + 1) * source / (int64_t(scaled) * 2));
}

}  // namespace

void windowSurfacePresent(const uint32_t* argb, int width, int height) {
    SDL_Window* window = detail::window();
    if (!window) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) {
        static bool told = false;
        if (!told) logWarn("the window has no surface to show the picture: %s", SDL_GetError());
        told = true;
        return;
    }
    const Rect picture = pictureRect();
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(argb), width, height, 32, width * 4,
                                                             SDL_PIXELFORMAT_ARGB8888);
    if (!source) return;
    if (picture.width != surface->w || picture.height != surface->h)
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_Rect to{picture.x, picture.y, picture.width, picture.height};
    const Uint32 layout = surface->format->format;
    if (layout == SDL_PIXELFORMAT_ARGB8888 || layout == SDL_PIXELFORMAT_RGB888) {
        // The same 32-bit layout: rows copied, or scaled by one look-up a pixel.
        static std::vector<int> columns, rows;
        sourceIndices(picture.width, width, columns);
        sourceIndices(picture.height, height, rows);
        SDL_LockSurface(surface);
        for (int y = 0; y < picture.height; ++y) {
            const uint32_t* from = argb + size_t(rows[size_t(y)]) * size_t(width);
            auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                    size_t(picture.y + y) * size_t(surface->pitch)) +
                        picture.x;
            if (picture.width == width)
                std::memcpy(out, from, size_t(width) * 4);
            else
                for (int x = 0; x < picture.width; ++x) out[x] = from[columns[size_t(x)]];
        }
        SDL_UnlockSurface(surface);
    } else {
        SDL_BlitScaled(source, nullptr, surface, &to);
    }
    SDL_FreeSurface(source);
    detail::waitForSwapTurn();
    SDL_UpdateWindowSurface(window);
}

}  // namespace nacre::platform
