// Files of the program's data folder, found by name without regard to case.
#pragma once

#include <string>

namespace kestrix {

// The full path of `name` in the data folder (Plat().DataFolder()); empty
// when there is no such file. A leading slash or backslash is ignored.
std::string FindDataFile(const std::string& name);
// Width and height of a BMP file of the data folder; false when the file is
// missing or not a bitmap.
bool DataBitmapSize(const std::string& name, int& w, int& h);

} // namespace kestrix
