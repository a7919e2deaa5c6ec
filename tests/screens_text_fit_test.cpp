// Every text of every language fits where it is drawn, in the font that draws it: the captions
// of every layout file (widgets built by the real factory, so their rectangles and fonts are the
// ones the screens get), the mode buttons' two-line captions, the collapse messages of the game
// screen and the screenshot notice. The hero's cloud and the announcement pairs have tests of
// their own (screens_hero_content_test, game_announcement_layout_test), in both languages too.
// Every key of the English table must be known to one of these places, and the German table
// must hold every English key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/file.h"
#include "core/font_codes.h"
#include "core/ini.h"
#include "core/paths.h"
#include "core/text.h"
#include "game/profile.h"
#include "game_data_fixture.h"
#include "gfx/font.h"
#include "gfx/sprite.h"
#include "gui/check_button.h"
#include "gui/fonts.h"
#include "gui/text_window.h"
#include "gui/widget_factory.h"
#include "screens/menu_widgets.h"

namespace nacre {
namespace {

// The glass panels of the screens leave this much of the screen's edge to their frames; a
// screen's own panel ("menu") keeps this rim free inside its picture.
constexpr int kPanelFrame = 24;
constexpr int kPanelRim = 12;

std::string utf8(const std::u16string& s) { return encodeUtf8(s.c_str()); }

// Where a caption stands, for the messages: "data/x.ini [section] #key".
std::string placeOf(const std::string& file, const char* section, const std::string& reference) {
    std::string where = file;
    where.append(" [").append(section).append("] ").append(reference);
    return where;
}

int width(const Font* font, const std::u16string& s) { return grTextWidth(font, s.c_str(), int(s.size())); }

// The keys of a table file: the "#" references before the first header, and "section/key"
// for the entries of its sections.
std::set<std::string> tableKeys(const char* file) {
    std::vector<uint8_t> bytes;
    fileReadAll(file, bytes);
    std::set<std::string> keys;
    std::string section;
    size_t at = 0;
    const std::string text(bytes.begin(), bytes.end());
    while (at < text.size()) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        at = end + 1;
        line.erase(0, line.find_first_not_of(" \t"));
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string key = line.substr(0, equals);
        key.erase(key.find_last_not_of(" \t") + 1);
        if (section.empty() && key[0] == '#') keys.insert(key);
        if (!section.empty()) keys.insert(std::string(section).append("/").append(key));
    }
    return keys;
}

std::vector<std::string> sectionsOf(const std::string& file) {
    std::vector<char> names(16384);
    iniListSections(file.c_str(), names.data(), int(names.size()));
    std::vector<std::string> out;
    for (const char* s = names.data(); *s; s += std::strlen(s) + 1) out.emplace_back(s);
    return out;
}

// The layout files: every INI file of the data folder with typed sections, but the tables.
std::vector<std::string> layoutFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir())) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".ini" || name.starts_with("translation")) continue;
        files.push_back("data/" + name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

class TextFitTest : public test::GameDataTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        ASSERT_TRUE(setTextLanguage(GetParam()));
        loadFonts();
        ASSERT_GT(grFontHeight(fontMenu), 0);
    }
    void TearDown() override {
        releaseFonts();
        setTextLanguage("en");
        GameDataTest::TearDown();
    }

    // Every character has a glyph of its own in the font (no open box, no missing metrics).
    void expectGlyphs(const Font* font, const std::u16string& s, const std::string& where) {
        for (const char16_t c : s) {
            if (c == u' ') continue;
            const bool drawn = c < 256 && unicodeOfFontCode(c) != 0 && font->glyphs[c].width > 0;
            EXPECT_TRUE(drawn) << where << ": no glyph for character " << int(c) << " in \"" << utf8(s) << "\"";
        }
    }

    void expectFits(const Font* font, const std::u16string& s, int room, const std::string& where) {
        ASSERT_NE(font, nullptr) << where;
        expectGlyphs(font, s, where);
        EXPECT_LE(width(font, s), room) << where << ": \"" << utf8(s) << "\" is too wide";
    }

    // A widget built from a layout and what it is drawn with, by its class.
    void checkWidget(const std::string& file, const Window& w) {
        const std::string reference = iniGetString(file.c_str(), w.id, "name");
        if (reference.starts_with("#")) {
            const std::string where = placeOf(file, w.id, reference);
            covered.insert(reference);
            const std::u16string full = iniTranslate(reference.c_str());
            EXPECT_FALSE(full.empty()) << where << ": no text";
            EXPECT_EQ(utf8(w.text), utf8(full)) << where << ": the caption was cut";
            checkCaption(w, where);
        }
        for (int i = 0; i < w.childCount(); ++i) checkWidget(file, *w.child(i));
        if (const auto* check = dynamic_cast<const CheckButton*>(&w); check && check->label)
            checkWidget(file, *check->label);
    }

    void checkCaption(const Window& w, const std::string& where) {
        const std::u16string s = w.text;
        if (const auto* wrapped = dynamic_cast<const TextWindow*>(&w)) {
            // Without a width it is an announcement that the game slides in (tested with the pairs).
            if (w.width == 0) return;
            ASSERT_NE(w.font, nullptr) << where;
            expectGlyphs(w.font, s, where);
            // Lines break after the word that makes them too wide, so only that last word may
            // reach past the width (unless it stands alone), and not past the frames of the
            // screen's panels; the lines stack in the rows the height gives.
            const int lineHeight = grFontHeight(w.font), rows = std::max(1, (w.height + lineHeight - 1) / lineHeight);
            int lines = 0;
            const auto room = lineRoom(w);
            wrapped->forEachLine([&](const char16_t* line, int n, int) {
                ++lines;
                int lastWord = n;
                while (lastWord > 0 && line[lastWord - 1] != u' ') --lastWord;
                const int before = lastWord > 0 ? grTextWidth(w.font, line, lastWord - 1) : 0;
                EXPECT_LE(before, w.width) << where << ": line \"" << utf8(line) << "\"";
                const int full = grTextWidth(w.font, line, n);
                // A word alone on its line cannot break: the box must hold it.
                if (lastWord == 0) {
                    EXPECT_LE(full, w.width) << where << ": word \"" << utf8(line) << "\"";
                }
                const int left = w.xalign < 0 ? w.x : w.xalign > 0 ? w.x - full : w.x + w.width / 2 - full / 2;
                EXPECT_TRUE(left >= room.first && left + full <= room.second)
                    << where << ": line \"" << utf8(line) << "\" runs from x " << left << " to " << left + full;
            });
            EXPECT_LE(lines, rows) << where << ": " << lines << " lines of " << lineHeight << " in " << w.height;
            return;
        }
        expectFits(w.font, s, faceWidth(w), where);
    }

    // A button's caption stands on its straight part: the pill's rounded ends, half its height
    // each, hold no text. Other captions have the whole width.
    static int faceWidth(const Window& w) {
        const bool button = w.state != kStateIgnore && w.images[kStateNormal] != nullptr;
        return std::abs(w.width) - (button ? std::abs(w.height) : 0);
    }

    // The layout's own panel, where it has one.
    void findPanel(const std::string& file) {
        panel = {};
        if (!iniGetString(file.c_str(), "menu", "type")[0]) return;
        Panel root;
        const Window* w = CreateWidgetFromSection(&root, file.c_str(), "menu", kStateIgnore, -1);
        if (w && w->images[kStateIgnore])
            panel = {w->x, w->y, w->x + w->images[kStateIgnore]->width, w->y + w->images[kStateIgnore]->frameHeight};
    }
    // Where a wrapped caption's lines may run: inside the rim of the panel its middle stands
    // on, else inside the frames of the screen's edge.
    std::pair<int, int> lineRoom(const Window& w) const {
        const int cx = w.x + w.width / 2, cy = w.y + w.height / 2;
        const bool onPanel = cx >= panel.left && cx < panel.right && cy >= panel.top && cy < panel.bottom;
        if (onPanel) return {panel.left + kPanelRim, panel.right - kPanelRim};
        return {kPanelFrame, 640 - kPanelFrame};
    }

    std::set<std::string> covered;
    struct {
        int left = 0, top = 0, right = 0, bottom = 0;
    } panel;
};

TEST_P(TextFitTest, EveryLayoutCaptionFitsItsWidget) {
    for (const std::string& file : layoutFiles()) {
        findPanel(file);
        std::set<std::string> built;
        for (const std::string& section : sectionsOf(file)) {
            if (!iniGetString(file.c_str(), section.c_str(), "type")[0]) continue;
            Panel root;
            Window* w = CreateWidgetFromSection(&root, file.c_str(), section.c_str(), kStateNormal, -1);
            if (!w) continue;
            checkWidget(file, *w);
        }
        // A caption in a section without a type that no widget took up is a mode button's: its
        // words on two lines, split at its one space.
        for (const std::string& section : sectionsOf(file)) {
            const std::string reference = iniGetString(file.c_str(), section.c_str(), "name");
            if (!reference.starts_with("#") || covered.contains(reference) ||
                iniGetString(file.c_str(), section.c_str(), "type")[0])
                continue;
            Panel root;
            Window* w =
                AddWidget(&root, std::make_unique<ModeButton>(), file.c_str(), section.c_str(), kStateNormal, -1);
            const std::string where = placeOf(file, section.c_str(), reference);
            covered.insert(reference);
            const std::u16string s = w->text;
            const size_t space = s.find(u' ');
            EXPECT_EQ(s.find(u' ', space == std::u16string::npos ? s.size() : space + 1), std::u16string::npos)
                << where << ": more than two lines";
            expectFits(w->font, s.substr(0, space), w->width, where);
            if (space != std::u16string::npos) expectFits(w->font, s.substr(space + 1), w->width, where);
        }
    }
    EXPECT_GT(covered.size(), 150u);
}

TEST_P(TextFitTest, TheGameScreensTextsFitTheirPanels) {
    // A collapse message holds with its panel from x 400 to the screen's edge, its text 20 in.
    for (const std::string& key : tableKeys(kTranslationFile)) {
        if (!key.starts_with("game/")) continue;
        std::u16string s = iniGetText(kTranslationFile, "game", key.substr(5).c_str());
        if (key == "game/In_a_row") s += u" - 99";
        expectFits(fontGame, s, 640 - 400 - 20 - 4, key);
    }
    // The top-right panel's count of the strategy targets left.
    std::u16string left = u"99 ";
    left += iniTranslate("#hud_targets_left");
    expectFits(fontGame, left, iniGetInt("data/interface.ini", "progress", "xs"), "#hud_targets_left");
    // The screenshot notice: its text and a file name on a strip centred at the bottom.
    std::u16string notice = iniTranslate("#screenshot_saved");
    notice += u": nacre-20261231-235959-2.png";
    expectFits(fontMenu, notice, 640 - 24, "#screenshot_saved");
    // The endless selection's bar while today's level is made: a panel from x 120 to 520.
    expectFits(fontGame, iniTranslate("#sel_daily_making"), 400 - 16, "#sel_daily_making");
}

// The editor's panel lines (the keys, the question) stand in a frame from x 60 to 580; its
// other lines run across the screen from x 6, and a message may name a playfield of 12
// characters.
TEST_P(TextFitTest, TheEditorsTextsFitTheirLines) {
    for (const std::string& key : tableKeys(kTranslationFile)) {
        if (!key.starts_with("editor/")) continue;
        std::u16string s = iniGetText(kTranslationFile, "editor", key.substr(7).c_str());
        const bool panel = key.starts_with("editor/Help") || key.starts_with("editor/Unsaved");
        // The values at their widest: a playfield's or a track's name first, then lengths and
        // counts, or in the status line the mode's name, the level and the grid's state.
        const char16_t* other = key == "editor/Status" ? u"Abenteuer" : u"99999";
        for (size_t at; (at = s.find(u'%')) != std::u16string::npos;)
            s.replace(at, 2, s[at + 1] == u'1' ? u"mylevel12345" : other);
        expectFits(fontGame, s, panel ? 580 - 60 : 640 - 12, key);
    }
}

TEST_P(TextFitTest, TheNameATouchScreensNameEntryStartsWithFitsItsField) {
    // Numbered as when every slot is taken: a name (12 characters at the most) in the field.
    std::u16string name = iniTranslate("#name_default");
    for (const char digit : " " + std::to_string(kProfileSlots + 1)) name += char16_t(digit);
    EXPECT_LE(name.size(), 12u) << "#name_default";
    Panel root;
    const Window* field = CreateWidgetFromSection(&root, "data/name.ini", "edit", kStateNormal, -1);
    ASSERT_NE(field, nullptr);
    expectFits(field->font, name, field->width, "#name_default");
}

// The controls screen's line says what a key press did: a taken key names its action.
TEST_P(TextFitTest, TheControlsLineFitsWithTheLongestActionsName) {
    Panel root;
    const Window* line = CreateWidgetFromSection(&root, "data/keyboard.ini", "status", kStateIgnore, -1);
    ASSERT_NE(line, nullptr);
    for (const char* said : {"#ctl_press", "#ctl_cancelled"})
        expectFits(line->font, iniTranslate(said), line->width, said);
    for (const char* action : {"#ctl_fire", "#ctl_swap", "#ctl_left", "#ctl_right", "#ctl_pause", "#ctl_back"}) {
        std::u16string taken = iniTranslate("#ctl_taken");
        taken += u" ";
        taken += iniTranslate(action);
        expectFits(line->font, taken, line->width, "#ctl_taken");
    }
}

// Keys that the layouts do not name are drawn by code; the tests above and the hero's and the
// announcements' own tests know their places. A key no test knows has to be placed there.
TEST_P(TextFitTest, EveryKeyHasAKnownPlace) {
    std::set<std::string> known = {"#screenshot_saved", "#name_default",  "#hud_targets_left", "#sel_daily_making",
                                   "#ctl_press",        "#ctl_cancelled", "#ctl_taken"};
    // The system's message boxes draw any length in their own font (up to the 255 characters
    // every text keeps).
    for (const char* box : {"#msg_error", "#msg_no_video", "#msg_no_window", "#msg_players", "#msg_players_unreadable",
                            "#msg_players_unsaved", "#msg_files", "#msg_file_unreadable", "#msg_file_unsaved",
                            "#msg_level", "#msg_level_unplayable"}) {
        known.insert(box);
        EXPECT_LT(std::u16string(iniTranslate(box)).size(), size_t(kTextLimit - 1)) << box;
        EXPECT_FALSE(std::u16string(iniTranslate(box)).empty()) << box;
    }
    for (const std::string& file : layoutFiles()) {
        for (const std::string& section : sectionsOf(file)) {
            const std::string reference = iniGetString(file.c_str(), section.c_str(), "name");
            if (reference.starts_with("#")) known.insert(reference);
        }
    }
    std::string unplaced;
    for (const std::string& key : tableKeys(kTranslationFile)) {
        if (!known.contains(key) && !key.starts_with("game/") && !key.starts_with("hero/") &&
            !key.starts_with("editor/"))
            unplaced += " " + key;
    }
    EXPECT_EQ(unplaced, "") << "drawn where no test looks";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values("en", "de"));

// German is complete: a key the English table gains needs its German line too, or German
// players read English in the middle of German screens. A German key the English table lacks
// is never asked for (a typo, or a text that was removed).
TEST(GermanTable, HoldsExactlyTheEnglishKeys) {
    setDataDir(NACRE_BUILD_DATA_DIR);
    iniFreeCache();
    const std::set<std::string> english = tableKeys(kTranslationFile);
    const std::set<std::string> german = tableKeys("data/translation.de.ini");
    std::string missing, unknown;
    for (const std::string& key : english) {
        if (!german.contains(key)) missing += " " + key;
    }
    for (const std::string& key : german) {
        if (!english.contains(key)) unknown += " " + key;
    }
    EXPECT_EQ(missing, "") << "English keys without German text";
    EXPECT_EQ(unknown, "") << "German keys that no English key has";
    EXPECT_GT(english.size(), 300u);
}

}  // namespace
}  // namespace nacre
