// The editor's texts: section "editor" of the translation table, in the active language. In a
// text "%1" to "%9" stand for the values given, filled in here (the table is data, so it never
// reaches printf).
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace nacre {

std::u16string editorText(const char* key, std::initializer_list<std::u16string_view> values = {});
// Names and numbers as the fonts' character codes.
std::u16string asText(std::string_view bytes);
std::u16string asText(int number);

}  // namespace nacre
