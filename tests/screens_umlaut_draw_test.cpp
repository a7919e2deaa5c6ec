// An umlaut from the German table to the screen: the table's UTF-8 becomes one character code,
// and the shipped menu font draws that code as the letter with its two dots (on the real
// device, read back).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/text.h"
#include "gfx/font.h"
#include "gfx_fixtures.h"
#include "gui/fonts.h"

namespace nacre {
namespace {

class UmlautDrawTest : public test::GlDevice {
protected:
    void SetUp() override {
        test::GlDevice::SetUp();
        setDataDir(NACRE_BUILD_DATA_DIR);
        iniFreeCache();
        loadFonts();
        ASSERT_GT(grFontHeight(fontMenu), 0);
    }
    void TearDown() override {
        releaseFonts();
        setTextLanguage("en");
        test::GlDevice::TearDown();
    }
    // Lit pixels in a row band of the box around (x, y).
    int lit(int x, int y, int top, int bottom) const {
        int n = 0;
        for (int py = y + top; py < y + bottom; ++py) {
            for (int px = x - 20; px < x + 20; ++px) n += channel(at(px, py), 16) > 128 ? 1 : 0;
        }
        return n;
    }
};

TEST_F(UmlautDrawTest, TheTablesUmlautIsDrawnWithItsDots) {
    ASSERT_TRUE(setTextLanguage("de"));
    const std::u16string back = iniTranslate("#btn_back");
    ASSERT_EQ(back, u"Zur\u00FCck");  // "Zurück": the two bytes of the ü are one character

    const char16_t u[] = {u'u', 0}, uml[] = {back[3], 0};
    grBeginFrame();
    grDrawText(fontMenu, 200, 240, u, 1, 0, 0);
    grDrawText(fontMenu, 400, 240, uml, 1, 0, 0);
    readFrame();
    grFlip();
    // Same letter below its x-height; only the umlaut has ink above it, where its dots are.
    const int h = grFontHeight(fontMenu);
    const int lowerU = lit(200, 240, -2, h / 2), lowerUml = lit(400, 240, -2, h / 2);
    EXPECT_GT(lowerU, 20);
    EXPECT_LE(std::abs(lowerUml - lowerU), lowerU / 5) << lowerU << " vs " << lowerUml;
    const int dotsU = lit(200, 240, -h / 2, -h / 6), dotsUml = lit(400, 240, -h / 2, -h / 6);
    EXPECT_GT(dotsUml, dotsU + 8) << dotsU << " vs " << dotsUml;
}

}  // namespace
}  // namespace nacre
