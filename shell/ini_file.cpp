#include "shell/ini_file.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kestrix {

namespace {

std::string Trim(const std::string& s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

bool SameNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The section name of a header line "[name]", or nothing.
std::optional<std::string> HeaderName(const std::string& line)
{
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    std::size_t close = t.find(']');
    if (close == std::string::npos) return std::nullopt;
    return Trim(t.substr(1, close - 1));
}

// The key of a "key=value" line, or nothing (comments and other lines).
std::optional<std::string> LineKey(const std::string& line)
{
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#' || t[0] == '[') return std::nullopt;
    std::size_t eq = t.find('=');
    if (eq == std::string::npos) return std::nullopt;
    return Trim(t.substr(0, eq));
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) { Reload(); }

void IniFile::Reload()
{
    lines_.clear();
    dirty_ = false;
    std::ifstream f(path_, std::ios::binary);
    if (!f) return;
    std::string line;
    while (std::getline(f, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(line);
    }
}

int IniFile::FindSection(const std::string& section) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i)
        if (auto name = HeaderName(lines_[i]); name && SameNoCase(*name, section)) return static_cast<int>(i);
    return -1;
}

int IniFile::FindKey(int h, const std::string& key) const
{
    for (std::size_t i = static_cast<std::size_t>(h) + 1; i < lines_.size(); ++i) {
        if (HeaderName(lines_[i])) break;
        if (auto k = LineKey(lines_[i]); k && SameNoCase(*k, key)) return static_cast<int>(i);
    }
    return -1;
}

bool IniFile::SectionExists(const std::string& section) const { return FindSection(section) >= 0; }

std::optional<std::string> IniFile::ReadValue(const std::string& section, const std::string& key) const
{
    int h = FindSection(section);
    if (h < 0) return std::nullopt;
    int k = FindKey(h, key);
    if (k < 0) return std::nullopt;
    const std::string& line = lines_[static_cast<std::size_t>(k)];
    return Trim(line.substr(line.find('=') + 1));
}

std::string IniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    auto v = ReadValue(section, key);
    return v ? *v : def;
}

namespace {
// A whole number in the range of a 32-bit integer, or nothing.
std::optional<int> ParseInteger(const std::optional<std::string>& v)
{
    if (!v || v->empty()) return std::nullopt;
    const char* s = v->c_str();
    char* end = nullptr;
    errno = 0;
    long n = std::strtol(s, &end, 10);
    if (end == s || *end != '\0' || errno == ERANGE || n < INT_MIN || n > INT_MAX) return std::nullopt;
    return static_cast<int>(n);
}
} // namespace

int IniFile::ReadInteger(const std::string& section, const std::string& key, int def) const
{
    return ParseInteger(ReadValue(section, key)).value_or(def);
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    auto n = ParseInteger(ReadValue(section, key));
    return n ? *n != 0 : def;
}

void IniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    // Line breaks would split the line: they are dropped.
    std::string clean;
    for (char c : value)
        if (c != '\n' && c != '\r') clean += c;
    const std::string entry = key + "=" + clean;
    int h = FindSection(section);
    if (h < 0) {
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back("");
        lines_.push_back("[" + section + "]");
        lines_.push_back(entry);
        dirty_ = true;
        return;
    }
    int k = FindKey(h, key);
    if (k >= 0) {
        std::string& line = lines_[static_cast<std::size_t>(k)];
        // Keep the key as it is written in the file.
        std::string oldKey = line.substr(0, line.find('='));
        std::string newLine = oldKey + "=" + clean;
        if (line != newLine) line = newLine, dirty_ = true;
        return;
    }
    // After the section's last key line (blank lines at its end stay after it).
    std::size_t at = static_cast<std::size_t>(h) + 1, last = at;
    for (; at < lines_.size() && !HeaderName(lines_[at]); ++at)
        if (!Trim(lines_[at]).empty()) last = at + 1;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(last), entry);
    dirty_ = true;
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

bool IniFile::UpdateFile()
{
    namespace fs = std::filesystem;
    if (path_.empty()) return false;
    std::error_code ec;
    fs::path p(path_);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    fs::path tmp = p;
    tmp += ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        for (const auto& line : lines_) f << line << "\r\n";
        f.flush();
        if (!f) {
            f.close();
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, p, ec);
    if (ec) {
        fs::remove(tmp, ec);
        return false;
    }
    dirty_ = false;
    return true;
}

} // namespace kestrix
