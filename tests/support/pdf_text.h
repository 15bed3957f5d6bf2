// What a PDF file the program printed holds: its text, read back through
// the fonts' Unicode maps, and a few facts of the document. Enough of the
// format for the files the Qt printing writes; not a general reader.
#pragma once

#include <string>
#include <vector>

namespace kestrix::test {

struct PdfFacts {
    bool Read = false;               // the file is there and starts as a PDF
    int Pages = 0;
    std::string Title;               // the document's title (ASCII)
    std::vector<std::string> Fonts;  // the base font names
    // The text in the order drawn: one line per baseline, pieces of one
    // line joined; the synthetic-bold copies of a glyph run are left out.
    std::string Text;
};

PdfFacts ReadPdf(const std::string& path);

} // namespace kestrix::test
