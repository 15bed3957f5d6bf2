#include "platform/data_files.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "platform/platform.h"

namespace kestrix {

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// One listing of a folder's files.
struct FolderIndex {
    std::map<std::string, std::string> Exact;   // file name -> path
    std::map<std::string, std::string> Folded;  // lower-case name -> path (the first name in order)
};

const FolderIndex& IndexOf(const std::string& folder)
{
    static std::map<std::string, FolderIndex> folders;
    auto found = folders.find(folder);
    if (found != folders.end()) return found->second;
    FolderIndex& index = folders[folder];
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileEc;
        if (it->is_regular_file(fileEc)) files.push_back(it->path());
    }
    // The listing's order is the file system's: sorted, a name that differs
    // only in case always finds the same file.
    std::sort(files.begin(), files.end());
    for (const fs::path& p : files) {
        const std::string name = p.filename().string();
        index.Exact.emplace(name, p.string());
        index.Folded.emplace(Lower(name), p.string());
    }
    return index;
}

struct BitmapSize {
    bool Ok = false;
    int W = 0, H = 0;
};

BitmapSize ReadBitmapSize(const std::string& path)
{
    BitmapSize size;
    std::ifstream f(path, std::ios::binary);
    unsigned char hdr[26] = {};
    if (!f.read(reinterpret_cast<char*>(hdr), sizeof hdr) || hdr[0] != 'B' || hdr[1] != 'M') return size;
    auto le32 = [&](int at) {
        return static_cast<std::int32_t>(hdr[at] | hdr[at + 1] << 8 | hdr[at + 2] << 16 |
                                         static_cast<std::uint32_t>(hdr[at + 3]) << 24);
    };
    size.W = le32(18);
    size.H = std::abs(le32(22));
    size.Ok = size.W > 0 && size.H > 0;
    return size;
}

} // namespace

std::string DefaultDataFolder()
{
    if (const char* d = std::getenv("KESTRIX_DATA"); d && *d) return d;
    std::error_code ec;
    const fs::path exeDir = fs::read_symlink("/proc/self/exe", ec).parent_path();
    if (ec) return "data";
    for (const char* rel : {"data", "../share/kestrix/data"}) {
        const fs::path d = exeDir / rel;
        if (fs::is_directory(d, ec)) return fs::canonical(d, ec).string();
    }
    return (exeDir / "data").string();
}

std::string FindFileInFolder(const std::string& folder, const std::string& name)
{
    std::string clean = name;
    while (!clean.empty() && (clean.front() == '/' || clean.front() == '\\')) clean.erase(clean.begin());
    if (folder.empty() || clean.empty() || clean.find('/') != std::string::npos ||
        clean.find('\\') != std::string::npos)
        return {};
    const FolderIndex& index = IndexOf(folder);
    if (auto exact = index.Exact.find(clean); exact != index.Exact.end()) return exact->second;
    if (auto folded = index.Folded.find(Lower(clean)); folded != index.Folded.end()) return folded->second;
    return {};
}

std::string FindDataFile(const std::string& name) { return FindFileInFolder(Plat().DataFolder(), name); }

bool DataBitmapSize(const std::string& name, int& w, int& h)
{
    const std::string path = FindDataFile(name);
    if (path.empty()) return false;
    static std::map<std::string, BitmapSize> sizes;
    auto it = sizes.find(path);
    if (it == sizes.end()) it = sizes.emplace(path, ReadBitmapSize(path)).first;
    if (!it->second.Ok) return false;
    w = it->second.W;
    h = it->second.H;
    return true;
}

} // namespace kestrix
