// A printer text stream: pieces of text, each in the font current when it
// was written, tab advances and line ends. A tab moves to the next multiple
// of eight average character widths of the current font (a new line when
// that passes the page width); a carriage return only ends the piece of
// text. A column stop moves to a given multiple of a given font's tab width
// (to the next multiple when the line is already there or past it), so
// that columns written in different fonts, or after text of any width,
// stand under one another. Nothing here knows a game.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

namespace kestrix {

struct PrintItem {
    enum class Kind { Text, Tab, LineEnd, PieceEnd, Column };
    Kind Type = Kind::Text;
    std::string Text;  // UTF-8, for Kind::Text
    FontSpec Font;     // the font current when the item was written; for Kind::Column the font of the tab grid
    int Stop = 0;      // Kind::Column: the tab stop of Font's grid the line moves to
};

struct PrintJob {
    std::string Title;  // the document's name
    std::vector<PrintItem> Items;
};

// Builds a job the way the program writes to the printer.
class PrintStream {
public:
    explicit PrintStream(std::string title) { job_.Title = std::move(title); }
    void SetFont(const FontSpec& f) { font_ = f; }
    FontSpec& Font() { return font_; }
    void Write(const std::string& text);
    void Tab();
    // Moves to tab stop `stop` of the tab grid of `grid` (whatever the
    // current font).
    void Column(int stop, const FontSpec& grid);
    void NewLine();
    void PieceEnd();
    const PrintJob& Job() const { return job_; }

private:
    PrintJob job_;
    FontSpec font_;
};

// The text of a job, one line per line end, tabs and column stops as
// '\t', without fonts (for messages and tests).
std::string PlainText(const PrintJob& job);

} // namespace kestrix
