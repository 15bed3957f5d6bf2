// Files of the program's data folder, found by name without regard to case.
// Both backends find the folder and its files through these routines. A
// folder is listed once, the first time a file of it is asked for, and the
// answers are kept: the data files are the product's own and do not change
// while the program runs, and the table drawing asks for a picture card's
// file every time it draws one.
#pragma once

#include <string>

namespace kestrix {

// The data folder: $KESTRIX_DATA when set, else "data" beside the program,
// else "../share/kestrix/data" beside it; "data" beside the program when
// neither exists.
std::string DefaultDataFolder();

// The full path of the file `name` in `folder`, the exact name first, else
// one that differs only in case; empty when there is none. A leading slash
// or backslash is ignored; a name with one further in (a subfolder, a way
// out of the folder) is never found.
std::string FindFileInFolder(const std::string& folder, const std::string& name);

// FindFileInFolder in the platform's data folder (Plat().DataFolder()).
std::string FindDataFile(const std::string& name);
// Width and height of a BMP file of the data folder; false when the file is
// missing or not a bitmap.
bool DataBitmapSize(const std::string& name, int& w, int& h);

} // namespace kestrix
