// grTextOut: diagnostics text (the frame-rate overlay) in a built-in 3x5 pixel font drawn
// at twice its size with filled rectangles; the platform has no window text output.
#include <cctype>

#include "gfx/draw.h"

namespace nacre {

namespace {

constexpr int kScale = 2;
constexpr int kAdvance = 4 * kScale;

struct Glyph {
    char c;
    const char* rows;  // five octal digits, one per row: bit 2 is the left column
};

constexpr Glyph kGlyphs[] = {
    {'0', "75557"}, {'1', "26227"}, {'2', "71747"}, {'3', "71717"}, {'4', "55711"}, {'5', "74717"}, {'6', "74757"},
    {'7', "71122"}, {'8', "75757"}, {'9', "75717"}, {'A', "25755"}, {'B', "65656"}, {'C', "34443"}, {'D', "65556"},
    {'E', "74647"}, {'F', "74644"}, {'G', "34553"}, {'H', "55755"}, {'I', "72227"}, {'J', "11152"}, {'K', "55655"},
    {'L', "44447"}, {'M', "57755"}, {'N', "65555"}, {'O', "25552"}, {'P', "65644"}, {'Q', "25563"}, {'R', "65655"},
    {'S', "34216"}, {'T', "72222"}, {'U', "55557"}, {'V', "55552"}, {'W', "55775"}, {'X', "55255"}, {'Y', "55222"},
    {'Z', "71247"}, {'=', "07070"}, {'.', "00002"}, {',', "00024"}, {':', "02020"}, {'-', "00700"}, {'+', "02720"},
    {'/', "11244"}, {'%', "51245"}, {'(', "24442"}, {')', "21112"}, {'_', "00007"}, {'!', "22202"}, {'?', "71202"},
};

const char* rowsOf(char c) {
    const char upper = char(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs) {
        if (g.c == upper) return g.rows;
    }
    return nullptr;
}

}  // namespace

void grTextOut(int x, int y, const char* text, uint32_t colour) {
    if (!text) return;
    const uint32_t opaque = colour | 0xFF000000u;
    for (const char* c = text; *c; ++c, x += kAdvance) {
        const char* rows = rowsOf(*c);
        if (!rows) continue;
        for (int row = 0; row < 5; ++row) {
            const int bits = rows[row] - '0';
            // Runs of lit columns become one rectangle each.
            for (int column = 0; column < 3;) {
                if (!(bits & (4 >> column))) {
                    ++column;
                    continue;
                }
                int end = column;
                while (end < 3 && (bits & (4 >> end))) ++end;
                grFillRect(x + column * kScale, y + row * kScale, x + end * kScale, y + (row + 1) * kScale, opaque);
                column = end;
            }
        }
    }
}

}  // namespace nacre
