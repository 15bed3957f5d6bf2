// A reader for the rich-text files the program ships (the rules text): the
// plain subset of the format that those files use, turned into runs of
// text with their fonts and paragraph ends. Groups, the font and colour
// tables, bold, italic, underline, font sizes, colours, paragraph and line
// ends, tabs, hexadecimal and Unicode characters are understood; other
// control words and destinations are skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/tool_windows.h"

namespace kestrix {

// The runs of a rich-text document held in `text`.
std::vector<TextRun> ParseRichText(const std::string& text);
// The runs of a rich-text file; false (and no runs) when it cannot be read.
bool ReadRichTextFile(const std::string& path, std::vector<TextRun>& runs);

} // namespace kestrix
