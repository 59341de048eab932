// Measuring and word wrap for control texts, as DrawText breaks them.
#include "win16/gdi/font_face.h"

namespace gdi {

// Adds up the same advances DrawTextLine moves its pen by, so measured and drawn widths agree.
int16_t TextWidth(const Font* font, std::string_view text) {
    int width = 0;
    for (char c : text) {
        width += GlyphOf(font, static_cast<unsigned char>(c)).advance;
    }
    return static_cast<int16_t>(width);
}

namespace {

// Appends at least one line: an empty paragraph gives one empty line, which keeps blank lines in
// the text. With width 50 and pieces "aa", " bb" and " cc" of 20, 25 and 25 pixels, "aa bb" uses
// 45, " cc" would reach 70, and so "cc" starts the next line.
void WrapParagraph(const Font* font, std::string_view paragraph, int16_t width,
                   std::vector<std::string_view>& lines) {
    size_t start = 0;
    while (true) {
        // The longest run of whole words from start that fits.
        size_t end = start;
        size_t scan = start;
        int used = 0;
        while (scan < paragraph.size()) {
            size_t wordEnd = scan;
            while (wordEnd < paragraph.size() && paragraph[wordEnd] == ' ') {
                ++wordEnd;
            }
            while (wordEnd < paragraph.size() && paragraph[wordEnd] != ' ') {
                ++wordEnd;
            }
            int piece = TextWidth(font, paragraph.substr(scan, wordEnd - scan));
            // The first piece of a line is taken whatever its width; otherwise a word wider than
            // the line would keep the outer loop from ever moving on.
            if (end > start && used + piece > width) {
                break;
            }
            used += piece;
            end = wordEnd;
            scan = wordEnd;
        }
        lines.push_back(paragraph.substr(start, end - start));
        // The blanks at a break belong to neither line.
        start = end;
        while (start < paragraph.size() && paragraph[start] == ' ') {
            ++start;
        }
        if (start >= paragraph.size()) {
            return;
        }
    }
}

}  // namespace

// The lines are views into text, so its characters must outlive them. A break at the very end
// counts: "a\n" gives "a" and an empty line.
std::vector<std::string_view> WrapText(const Font* font, std::string_view text, int16_t width) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find_first_of("\r\n", start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? end : end - start);
        WrapParagraph(font, paragraph, width, lines);
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
}

}  // namespace gdi
