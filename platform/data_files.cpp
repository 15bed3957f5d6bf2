#include "platform/data_files.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/platform.h"

namespace kestrix {

namespace {
std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
} // namespace

std::string FindDataFile(const std::string& name)
{
    namespace fs = std::filesystem;
    std::string clean = name;
    while (!clean.empty() && (clean.front() == '/' || clean.front() == '\\')) clean.erase(clean.begin());
    if (clean.empty() || clean.find('/') != std::string::npos || clean.find('\\') != std::string::npos) return {};
    fs::path folder = Plat().DataFolder();
    std::error_code ec;
    fs::path exact = folder / clean;
    if (fs::is_regular_file(exact, ec)) return exact.string();
    const std::string want = Lower(clean);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && Lower(it->path().filename().string()) == want) return it->path().string();
    return {};
}

bool DataBitmapSize(const std::string& name, int& w, int& h)
{
    std::string path = FindDataFile(name);
    if (path.empty()) return false;
    std::ifstream f(path, std::ios::binary);
    unsigned char hdr[26] = {};
    if (!f.read(reinterpret_cast<char*>(hdr), sizeof hdr) || hdr[0] != 'B' || hdr[1] != 'M') return false;
    auto le32 = [&](int at) {
        return static_cast<std::int32_t>(hdr[at] | hdr[at + 1] << 8 | hdr[at + 2] << 16 |
                                         static_cast<std::uint32_t>(hdr[at + 3]) << 24);
    };
    w = le32(18);
    h = std::abs(le32(22));
    return w > 0 && h > 0;
}

} // namespace kestrix
