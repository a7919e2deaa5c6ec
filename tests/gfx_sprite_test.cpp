// The sprite store on the null device: sizes from the files, sharing by name, atlas
// placement in cells and tiles, releasing cells and pages, animation, libraries, fonts.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "gfx/atlas.h"
#include "gfx/sprite_store.h"
#include "gfx_fixtures.h"
#include "gfx_pictures.h"

namespace nacre {
namespace {

// Writes small generated pictures into the data directory, loads them through the gr calls and
// reads back the fields of the resulting Sprite, its pieces and the atlas pages they landed on.
// Placement is first fit over cells of 16 pixels, so the order of loads decides the expected page
// positions, and moving a load inside a test can change them. The expected coordinates and page
// counts also rely on each test starting with an empty atlas. Sprites and fonts are shared and
// counted by name, so the tests on releasing and on libraries count references step by step. The
// later tests build on this for batching, the page dump and font metrics.
class SpriteStore : public test::NullDevice {};

// No _pic.tga is written, yet alphaFile still holds the derived name, so the field tells where
// alpha was looked for and not that it was found. Until an animation is set, a sprite counts as
// one frame with a cycle time of 1.
TEST_F(SpriteStore, LoadsSizesFromTheFileAndSharesByName) {
    data.write("pic.tga", test::solidTga(40, 30, 0x336699));
    Sprite* first = grLoadSprite("data/pic.tga");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width, 40);
    EXPECT_EQ(first->frameHeight, 30);
    EXPECT_EQ(first->frameCount, 1);
    EXPECT_EQ(first->cycleTime, 1);
    EXPECT_TRUE(first->hasPieces());
    EXPECT_EQ(first->alphaFile, "data/_pic.tga");

    // The lookup ignores case, and a name already in the store wins over the alpha argument: the
    // same sprite comes back with one more reference, although another alpha file is named here.
    Sprite* second = grLoadSprite("DATA/PIC.TGA", "data/other.tga");
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->refCount, 2);
    EXPECT_EQ(grLoadSprite(""), nullptr);
    EXPECT_EQ(grLoadSprite(nullptr), nullptr);
}

// A tile is at most 256 pixels wide, so 300 columns split into 256 + 44, and sourceX of the second
// piece is where it starts in the picture.
TEST_F(SpriteStore, LargePictureIsCutIntoTilesOnPagesWithRoom) {
    data.write("big.tga", test::solidTga(300, 200, 0x808080));
    Sprite* big = grLoadSprite("data/big.tga");
    const SpritePiece& a = big->pieces[0];
    const SpritePiece& b = big->pieces[1];
    EXPECT_EQ(std::tuple(a.sourceX, a.sourceY, a.width, a.height), std::tuple(0, 0, 256, 200));
    EXPECT_EQ(std::tuple(b.sourceX, b.sourceY, b.width, b.height), std::tuple(256, 0, 44, 200));
    // A piece without a page marks the end of the pieces in use.
    EXPECT_EQ(big->pieces[2].page, nullptr);
    // The first tile fills 16 cell columns, so the second goes onto a new page.
    EXPECT_NE(a.page, b.page);
    EXPECT_EQ(std::tuple(b.pageX, b.pageY), std::tuple(0, 0));
    EXPECT_EQ(atlasPages().size(), 2u);
}

// A picture 20 pixels wide needs two cells of 16 each way, so a takes columns 0 and 1, and b
// starts at column 2, which is pixel 32.
TEST_F(SpriteStore, SmallPicturesShareAPageSideBySide) {
    data.write("a.tga", test::solidTga(20, 20, 0x102030));
    data.write("b.tga", test::solidTga(20, 20, 0x302010));
    data.write("c.tga", test::solidTga(250, 30, 0x302010));
    Sprite* a = grLoadSprite("data/a.tga");
    Sprite* b = grLoadSprite("data/b.tga");
    Sprite* c = grLoadSprite("data/c.tga");
    EXPECT_EQ(a->pieces[0].page, b->pieces[0].page);
    EXPECT_EQ(std::tuple(a->pieces[0].pageX, a->pieces[0].pageY), std::tuple(0, 0));
    EXPECT_EQ(std::tuple(b->pieces[0].pageX, b->pieces[0].pageY), std::tuple(32, 0));
    const AtlasPage& page = *a->pieces[0].page;
    // Cells are indexed row first. Column 3 of row 1 is the last cell b covers, and column 4 of
    // row 0 is the first one past it.
    EXPECT_EQ(page.cells[1][3], 1);
    EXPECT_EQ(page.cells[0][4], 0);
    // A wide one finds no room beside them and goes below (first fit in row order).
    EXPECT_EQ(c->pieces[0].page, a->pieces[0].page);
    // 250 pixels round up to 16 columns, the full width of a page, so the first two rows are out
    // of reach and the block starts at row 2, pixel 32.
    EXPECT_EQ(std::tuple(c->pieces[0].pageX, c->pieces[0].pageY), std::tuple(0, 32));
}

// Two loads of a.tga give a two references. The first release must leave its cells taken, and the
// second frees them while b keeps its own.
TEST_F(SpriteStore, ReleasingTheLastReferenceFreesCellsAndEmptyPages) {
    data.write("a.tga", test::solidTga(20, 20, 0x102030));
    data.write("b.tga", test::solidTga(20, 20, 0x302010));
    Sprite* a = grLoadSprite("data/a.tga");
    EXPECT_EQ(grLoadSprite("data/a.tga"), a);
    Sprite* b = grLoadSprite("data/b.tga");
    AtlasPage* page = a->pieces[0].page;
    grReleaseSprite(a);
    EXPECT_EQ(a->refCount, 1);
    EXPECT_EQ(page->cells[0][0], 1);
    grReleaseSprite(a);
    // The page can still be read after a is gone because b has cells on it.
    EXPECT_EQ(page->cells[0][0], 0);
    EXPECT_EQ(page->cells[0][2], 1);
    // The freed cells are found again first.
    data.write("c.tga", test::solidTga(16, 16, 0x302010));
    Sprite* c = grLoadSprite("data/c.tga");
    EXPECT_EQ(std::tuple(c->pieces[0].pageX, c->pieces[0].page), std::tuple(0, page));
    grReleaseSprite(c);
    grReleaseSprite(b);
    // Both outcomes are accepted for an emptied page: the list is empty, or its first slot holds
    // null.
    EXPECT_EQ(atlasPages().size() > 0 ? atlasPages().at(0) : nullptr, nullptr);
    grReleaseSprite(nullptr);
}

// A block that did not fit on a page fits there again once cells are freed: the first fit
// still comes first.
TEST_F(SpriteStore, FreedCellsTakeABlockThatDidNotFitBefore) {
    // In cells, top is 16 by 8 and bottom 16 by 6, which fills 14 of the 16 rows. The squares of
    // 100 pixels need 7 by 7 cells, so they fit on this page only once the 8 rows of top are free.
    data.write("top.tga", test::solidTga(256, 128, 0x102030));
    data.write("bottom.tga", test::solidTga(256, 96, 0x102030));
    data.write("square.tga", test::solidTga(100, 100, 0x302010));
    data.write("again.tga", test::solidTga(100, 100, 0x203010));
    Sprite* top = grLoadSprite("data/top.tga");
    Sprite* bottom = grLoadSprite("data/bottom.tga");
    ASSERT_EQ(top->pieces[0].page, bottom->pieces[0].page);
    Sprite* square = grLoadSprite("data/square.tga");
    EXPECT_NE(square->pieces[0].page, bottom->pieces[0].page);  // two rows of cells were left
    grReleaseSprite(top);
    Sprite* again = grLoadSprite("data/again.tga");
    // The second page also has room beside square, so landing here shows that the search starts
    // again from the first page.
    EXPECT_EQ(again->pieces[0].page, bottom->pieces[0].page);
    EXPECT_EQ(std::tuple(again->pieces[0].pageX, again->pieces[0].pageY), std::tuple(0, 0));
    for (Sprite* s : {bottom, square, again}) grReleaseSprite(s);
}

// The frames are stacked vertically: 64 rows in 4 frames give 16 rows each, and a cycle of 400
// shows each frame for 100.
TEST_F(SpriteStore, AnimationSplitsThePictureIntoFrames) {
    data.write("anim.tga", test::solidTga(16, 64, 0x102030));
    Sprite* anim = grLoadSprite("data/anim.tga");
    grSetSpriteAnimation(anim, 400, 4);
    EXPECT_EQ(anim->frameHeight, 16);
    EXPECT_EQ(grSpriteFrameCount(anim), 4);
    EXPECT_EQ(grSpriteCycleTime(anim), 400);
    // Setting the same frame count again keeps the first cycle time, so 999 is not taken over.
    grSetSpriteAnimation(anim, 999, 4);
    EXPECT_EQ(grSpriteCycleTime(anim), 400);
    struct {
        int time, row;
    } frames[] = {{0, 0}, {99, 0}, {100, 16}, {250, 32}, {-250, 32}, {399, 48}, {400, 0}, {1250, 0}};
    for (const auto& f : frames) EXPECT_EQ(grFrameRowOffset(anim, f.time), f.row) << f.time;
    EXPECT_EQ(grSpriteFrameCount(nullptr), 0);
    EXPECT_EQ(grSpriteCycleTime(nullptr), 0);
}

// Frames 100 rows high in a picture cut into two tiles at row 256: the last frame's texels lie
// in both, the middle frame has none, and an alpha of 1 still counts as visible.
TEST_F(SpriteStore, FrameBoundsHoldEveryVisibleTexelOfTheFrame) {
    data.write("spark.tga", test::solidTga(20, 300, 0xFFFFFF));
    data.write("_spark.tga", test::makeTga({20, 300, 8}, [](int x, int y) -> uint32_t {
                   if (x >= 3 && x < 7 && y >= 10 && y < 15) return 0xFF;
                   // Both texels belong to the last frame, rows 200 to 299. The one at row 250 is
                   // in the first tile and the one at row 290 in the second.
                   if ((x == 1 && y == 250) || (x == 18 && y == 290)) return 1;
                   return 0;
               }));
    data.write("plain.tga", test::solidTga(8, 16, 0x102030));
    Sprite* spark = grLoadSprite("data/spark.tga");
    grSetSpriteAnimation(spark, 300, 3);
    ASSERT_NE(spark->pieces[1].page, nullptr);
    const auto box = [](Sprite* s, int frame) {
        const FrameBounds b = grSpriteFrameBounds(s, frame);
        return std::tuple(int(b.x), int(b.y), int(b.width), int(b.height));
    };
    EXPECT_EQ(box(spark, 0), std::tuple(3, 10, 4, 5));
    EXPECT_TRUE(grSpriteFrameBounds(spark, 1).empty());
    // Bounds count from the top of the frame: rows 250 and 290 become 50 and 90, so the height is
    // 41, and columns 1 to 18 give a width of 18.
    EXPECT_EQ(box(spark, 2), std::tuple(1, 50, 18, 41));
    // There are frames 0 to 2, and an index past the last gives empty bounds.
    EXPECT_TRUE(grSpriteFrameBounds(spark, 3).empty());
    // Without alpha every texel shows.
    Sprite* plain = grLoadSprite("data/plain.tga");
    grSetSpriteAnimation(plain, 100, 2);
    EXPECT_EQ(box(plain, 1), std::tuple(0, 0, 8, 8));
    EXPECT_TRUE(grSpriteFrameBounds(nullptr, 0).empty());
}

// A strip whose rows are each one colour (colour and alpha) may be widened instead of repeated;
// one odd texel, in either picture or in the second tile of a tall one, forbids it.
TEST_F(SpriteStore, ColumnsAlikeOnlyWhenEveryRowIsOneTexel) {
    const auto rows = [](int, int y) -> uint32_t { return uint32_t(y * 0x010203); };
    data.write("strip.tga", test::makeTga({16, 300, 24}, rows));
    data.write("_strip.tga", test::makeTga({16, 300, 8}, [](int, int y) { return uint32_t(y & 0xFF); }));
    // The odd texel has its colour inverted, so it is sure to differ from its row. Row 280 puts it
    // in the second tile, which begins at row 256, so a check of the first tile alone would miss
    // it.
    data.write("dot.tga", test::makeTga({16, 300, 24}, [&](int x, int y) {
                   return x == 9 && y == 280 ? ~rows(x, y) & 0xFFFFFFu : rows(x, y);
               }));
    data.write("_dot.tga", test::solidTga(16, 300, 0xFFFFFF));
    data.write("faded.tga", test::makeTga({16, 40, 24}, rows));
    // The colour rows are uniform here, but alpha rises from 0 to 240 across each row, so alpha
    // alone has to give the refusal.
    data.write("_faded.tga", test::makeTga({16, 40, 8}, [](int x, int) { return uint32_t(x * 16); }));
    Sprite* strip = grLoadSprite("data/strip.tga");
    ASSERT_NE(strip->pieces[1].page, nullptr);
    EXPECT_TRUE(grSpriteColumnsAlike(strip));
    EXPECT_FALSE(grSpriteColumnsAlike(grLoadSprite("data/dot.tga")));
    EXPECT_FALSE(grSpriteColumnsAlike(grLoadSprite("data/faded.tga")));
    EXPECT_FALSE(grSpriteColumnsAlike(nullptr));
}

// Three sections name the same picture but are separate sprites, because the section name is the
// key, compared without regard to case. Each can therefore have its own animation, alpha file and
// font flag.
TEST_F(SpriteStore, LibraryDefinesSpritesByNameWithAnimation) {
    data.write("fx/glow.tga", test::solidTga(32, 64, 0x808080));
    data.write("fx/_glow.tga", test::makeTga({32, 64, 8}, [](int, int) { return 0x80u; }));
    data.write("lib.ini",
               "[Glow]\nname=data/fx/glow.tga\nlength=4\ntime=400\n"
               "[Still]\nname=data/fx/glow.tga\nalpha=data/fx/glow.tga\n"
               "[Letters]\nname=data/fx/glow.tga\nfont=1\n");
    grLoadSpriteLibrary("data/lib.ini");
    Sprite* glow = grLoadSprite("glow");
    ASSERT_NE(glow, nullptr);
    // One reference belongs to the library and one to this load. Freeing the library drops its
    // own, so glow disappears only because the test released its reference first.
    EXPECT_EQ(glow->refCount, 2);
    EXPECT_EQ(glow->frameHeight, 16);
    EXPECT_EQ(glow->cycleTime, 400);
    EXPECT_EQ(glow->alphaFile, "data/fx/_glow.tga");
    EXPECT_EQ(glow->pieces[0].page->format.alphaBits, 8);
    EXPECT_NE(grLoadFont("letters", nullptr), nullptr);
    EXPECT_EQ(grLoadFont("glow", nullptr), nullptr);  // a plain sprite is no font
    Sprite* still = grLoadSprite("STILL");
    EXPECT_EQ(still->frameCount, 1);
    EXPECT_EQ(still->alphaFile, "data/fx/glow.tga");
    grReleaseSprite(glow);
    grFreeSpriteLibrary("data/lib.ini");
    EXPECT_EQ(findSprite("glow"), nullptr);
    EXPECT_EQ(findSprite("still"), still);  // our reference is left
    EXPECT_EQ(still->refCount, 1);
}

// The name is split at the last separator of either kind and joined again with a forward slash,
// which gives the mixed form in the second case. The extension becomes .tga whatever it was, and
// is added where there was none.
TEST_F(SpriteStore, DerivedAlphaNames) {
    EXPECT_EQ(derivedAlphaFile("data/bubbles/cursor.tga"), "data/bubbles/_cursor.tga");
    EXPECT_EQ(derivedAlphaFile("data\\maps\\map.jpg"), "data\\maps/_map.tga");
    EXPECT_EQ(derivedAlphaFile("data/noext"), "data/_noext.tga");
}

// Quads gather into one draw call as long as page and mode stay the same, so the order of drawing
// decides the number of calls.
TEST_F(SpriteStore, BatchesBreakOnTextureModeAndLines) {
    data.write("a.tga", test::solidTga(20, 20, 0x102030));
    data.write("b.tga", test::solidTga(300, 20, 0x102030));
    data.write("c.tga", test::makeTga({8, 8, 32}, [](int, int) { return 0x80FFFFFFu; }));
    Sprite* a = grLoadSprite("data/a.tga");
    Sprite* b = grLoadSprite("data/b.tga");
    Sprite* c = grLoadSprite("data/c.tga");
    grBeginFrame();
    for (int i = 0; i < 100; ++i) grDrawSprite(i, 0, a, 0);
    grFlip();
    EXPECT_EQ(grLastFrameStats().quads, 100);
    EXPECT_EQ(grLastFrameStats().drawCalls, 1);
    grBeginFrame();
    grDrawSprite(0, 0, a, 0);
    grDrawSpriteColor(kModeAdditive, 0, 0, a, 0xFFFFFFFF, 0);
    grDrawSprite(0, 0, a, 0);
    grDrawLine(0, 0, 10, 10, 0xFFFFFFFF);
    grDrawSprite(0, 0, a, 0);
    grDrawSprite(0, 0, b, 0);  // two pieces, both on a's page
    grDrawSprite(0, 0, c, 0);  // another format, another page
    grFlip();
    // The sprites a, a, a, a and c give one quad each and b gives two, while the line is not
    // counted as a quad.
    EXPECT_EQ(grLastFrameStats().quads, 7);
    // The calls are a, additive a, a again, the line, then a together with both pieces of b, and
    // last c. The line splits the third and fourth a although their page and mode are equal.
    EXPECT_EQ(grLastFrameStats().drawCalls, 6);
}

// The 300 by 300 picture makes a tile of 256 by 256 that fills a page. Its strips of 44 by 256 and
// 256 by 44 would cross on a shared page, so together with the small sprite three pages are
// needed, numbered 000 to 002.
TEST_F(SpriteStore, DumpWritesEveryPageIntoTheUserDirectory) {
    data.write("a.tga", test::solidTga(20, 20, 0xFF8000));
    data.write("big.tga", test::solidTga(300, 300, 0x0080FF));
    Sprite* a = grLoadSprite("data/a.tga");
    grLoadSprite("data/big.tga");
    std::vector<std::string> traced;
    // The hook's lambda captures nothing, so it reaches the local vector through a static pointer.
    // The hook has to be removed before the vector goes out of scope, or a later trace would write
    // into a dead object.
    static std::vector<std::string>* sink = nullptr;
    sink = &traced;
    grSetTraceHook([](const char* text) { sink->push_back(text); });
    grDBGOut();
    grSetTraceHook(nullptr);
    sink = nullptr;
    EXPECT_TRUE(std::filesystem::exists(user / "000.tga"));
    EXPECT_TRUE(std::filesystem::exists(user / "002.tga"));
    EXPECT_FALSE(std::filesystem::exists(user / "003.tga"));
    ASSERT_GE(traced.size(), 3u);
    // The sprites are traced in the order they were loaded, counted from 0, so the second load is
    // at index 1.
    EXPECT_EQ(traced[1], "Sprite[1]: 300x300x1   data/big.tga");
    // The dump is a 24-bit picture of the page: it loads back with the sprite's colour.
    Sprite* page = grLoadSprite("000.tga");
    EXPECT_EQ(page->width, 256);
    EXPECT_EQ(page->pieces[0].page->format.format, kFmtR8G8B8);
    (void)a;
}

TEST_F(SpriteStore, FontMetricsGiveWidthsVariantsAndSpaces) {
    data.write("font.tga", test::solidTga(16, 24, 0xFFFFFF));
    // The header gives the glyph height 8 and three records. A record holds the code, the glyph's
    // x and y, its x offset, width and advance adjustment, separated by blanks or commas. Code 300
    // lies outside the 256 glyphs and must do no harm.
    data.write("font.fh", "1 8 3\n65 0 0 0 6 0\n66, 8, 0, -1, 4, 2\n300 0 0 0 9 0\n");
    Font* font = grLoadFont("data/font.tga", nullptr);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(grFontHeight(font), 8);
    // The picture is 24 rows high and a glyph 8, which makes three variants stacked in it.
    EXPECT_EQ(font->variants, 3);
    EXPECT_EQ(font->spaceAdvance, 4) << "no space record: half the glyph height";
    EXPECT_EQ(font->xOffset('B'), -1);
    EXPECT_EQ(font->advanceAdjust('B'), 2);
    // An advance is offset + width + adjustment, so B takes -1 + 4 + 2 = 5. A takes 6 and the
    // space 4, which makes 21.
    EXPECT_EQ(grTextWidthA(font, "AB A", 1000), 6 + 5 + 4 + 6);
    // The last argument limits the number of characters measured: A and B alone give 6 + 5.
    EXPECT_EQ(grTextWidthA(font, "AB A", 2), 11);
    EXPECT_EQ(grTextWidth(font, u"  \u0141", 1000), 8);  // codes above 255 take no room
    EXPECT_EQ(grTextWidthA(nullptr, "A", 10), 0);
    // Unlisted characters keep the default glyph: the sprite's width.
    EXPECT_EQ(font->glyphs['Z'].width, 16);
    // With three variants, states 0 and 1 share the first and the later states move down by one.
    const int variantOfState[4] = {0, 0, 1, 2};
    for (int state = 0; state < 4; ++state) EXPECT_EQ(font->variantForState(state), variantOfState[state]);
    // With two variants the result is held to the last one, so state 3 gives 1. With four, state 3
    // has a variant of its own.
    font->variants = 2;
    EXPECT_EQ(font->variantForState(1), 0);
    EXPECT_EQ(font->variantForState(3), 1);
    font->variants = 4;
    EXPECT_EQ(font->variantForState(3), 3);
    EXPECT_EQ(grLoadFont("DATA/FONT.TGA", nullptr), font);
    EXPECT_EQ(font->refCount, 2);
    grAddFontRef(font);
    EXPECT_EQ(font->refCount, 3);
    grReleaseFont(font);
    EXPECT_EQ(font->refCount, 2);

    // A face that records its space is spaced by it: its advance less its bearings.
    data.write("spaced.tga", test::solidTga(16, 24, 0xFFFFFF));
    data.write("spaced.fh", "1 8 2\n65 0 0 0 6 0\n32 0 0 -1 5 -1\n");
    Font* spaced = grLoadFont("data/spaced.tga", nullptr);
    ASSERT_NE(spaced, nullptr);
    // The space record gives -1 + 5 - 1 = 3, where half the glyph height would have given 4.
    EXPECT_EQ(spaced->spaceAdvance, 3);
    EXPECT_EQ(grTextWidthA(spaced, "A A", 1000), 6 + 3 + 6);
}

}  // namespace
}  // namespace nacre
