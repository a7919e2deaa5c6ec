// Picture files as the game reads them: uncompressed TGA (24-bit colour, 8-bit grey alpha,
// rows stored top first) and baseline JPEG. Readers for both serve the contact sheet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nacre::assetgen {

// Pixels in memory: rows top first, 8-bit red, green, blue and alpha per pixel.
struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;
};

std::vector<uint8_t> encodeTgaColour(const Rgba& picture);
std::vector<uint8_t> encodeTgaAlpha(const Rgba& picture);
std::vector<uint8_t> encodeJpeg(const Rgba& picture, int quality);

// Decoders for the files written above; an empty picture when the bytes are not understood.
Rgba decodeTga(const std::vector<uint8_t>& bytes);
Rgba decodeJpeg(const std::vector<uint8_t>& bytes);

// The alpha picture the game pairs with a picture file: "dir/_base.tga".
std::string alphaNameFor(const std::string& name);

}  // namespace nacre::assetgen
