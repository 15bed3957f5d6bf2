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

// Whether a line reads as a line of an INI file: blank, a comment, a
// section header, or a key (text without control characters) and its
// value.
bool IsIniLine(const std::string& line)
{
    const std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#' || HeaderName(line)) return true;
    const std::size_t eq = t.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    for (std::size_t i = 0; i < eq; ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

// The text of an INI file, damaged lines and all: a section, and at least
// half of the lines that are not blank read as INI lines. Random bytes, or
// text that is no INI file, are not.
bool LooksLikeIniText(const std::string& text)
{
    int lines = 0, iniLines = 0;
    bool header = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t nl = text.find('\n', at);
        if (nl == std::string::npos) nl = text.size();
        const std::string line = text.substr(at, nl - at);
        at = nl + 1;
        if (Trim(line).empty()) continue;
        ++lines;
        if (IsIniLine(line)) ++iniLines;
        if (HeaderName(line)) header = true;
    }
    return lines == 0 || (header && 2 * iniLines >= lines);
}

std::string Lower(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) { Reload(); }

void IniFile::Reload()
{
    namespace fs = std::filesystem;
    lines_.clear();
    sections_.clear();
    refusal_.clear();
    dirty_ = false;
    if (path_.empty()) return;
    // Look before opening: opening a pipe would wait for a writer, and a
    // device such as /dev/zero never ends.
    std::error_code ec;
    const fs::file_status st = fs::status(path_, ec);
    if (st.type() == fs::file_type::not_found) return;
    if (ec) {
        refusal_ = "it could not be read (" + ec.message() + ")";
        return;
    }
    if (!fs::is_regular_file(st)) {
        refusal_ = "it is not a regular file";
        return;
    }
    const std::uintmax_t size = fs::file_size(path_, ec);
    if (!ec && size > MaxFileBytes) {
        refusal_ = "it is larger than 1 MB (" + std::to_string(size) + " bytes)";
        return;
    }
    std::ifstream f(path_, std::ios::binary);
    if (!f) {
        refusal_ = "it could not be read";
        return;
    }
    // Never more than the limit, should the file grow meanwhile.
    std::string text(static_cast<std::size_t>(MaxFileBytes) + 1, '\0');
    f.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (f.bad()) {
        refusal_ = "it could not be read";
        return;
    }
    text.resize(static_cast<std::size_t>(f.gcount()));
    if (text.size() > MaxFileBytes) {
        refusal_ = "it is larger than 1 MB";
        return;
    }
    if (!LooksLikeIniText(text)) {
        // Written back, the program's keys would go after whatever this is
        // and the file would be neither the user's nor ours.
        refusal_ = "its contents are not those of a preferences file";
        return;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t nl = text.find('\n', at);
        if (nl == std::string::npos) nl = text.size();
        std::string line = text.substr(at, nl - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(std::move(line));
        at = nl + 1;
    }
    Index();
}

void IniFile::Index()
{
    sections_.clear();
    Section* current = nullptr;  // the section whose lines these are; none after a repeated header
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (auto name = HeaderName(lines_[i])) {
            auto [it, first] = sections_.try_emplace(Lower(*name));
            current = first ? &it->second : nullptr;
            if (current) current->Header = i, current->InsertAt = i + 1;
            continue;
        }
        if (!current) continue;
        if (!Trim(lines_[i]).empty()) current->InsertAt = i + 1;
        if (auto k = LineKey(lines_[i])) current->Keys.try_emplace(Lower(*k), i);
    }
}

const IniFile::Section* IniFile::FindSection(const std::string& section) const
{
    auto it = sections_.find(Lower(section));
    return it == sections_.end() ? nullptr : &it->second;
}

void IniFile::InsertLine(std::size_t at, std::string line)
{
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::move(line));
    for (auto& [name, sec] : sections_) {
        if (sec.Header >= at) ++sec.Header;
        if (sec.InsertAt >= at) ++sec.InsertAt;
        for (auto& [key, index] : sec.Keys)
            if (index >= at) ++index;
    }
}

bool IniFile::SectionExists(const std::string& section) const { return FindSection(section) != nullptr; }

std::optional<std::string> IniFile::ReadValue(const std::string& section, const std::string& key) const
{
    const Section* sec = FindSection(section);
    if (!sec) return std::nullopt;
    auto k = sec->Keys.find(Lower(key));
    if (k == sec->Keys.end()) return std::nullopt;
    const std::string& line = lines_[k->second];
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
    auto found = sections_.find(Lower(section));
    if (found == sections_.end()) {
        if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.push_back("");
        Section& sec = sections_[Lower(section)];
        sec.Header = lines_.size();
        lines_.push_back("[" + section + "]");
        sec.Keys[Lower(key)] = lines_.size();
        lines_.push_back(entry);
        sec.InsertAt = lines_.size();
        dirty_ = true;
        return;
    }
    Section& sec = found->second;
    if (auto k = sec.Keys.find(Lower(key)); k != sec.Keys.end()) {
        std::string& line = lines_[k->second];
        // Keep the key as it is written in the file.
        std::string oldKey = line.substr(0, line.find('='));
        std::string newLine = oldKey + "=" + clean;
        if (line != newLine) line = newLine, dirty_ = true;
        return;
    }
    // After the section's last key line (blank lines at its end stay after it).
    const std::size_t at = sec.InsertAt;
    InsertLine(at, entry);
    sec.Keys[Lower(key)] = at;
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
    // A refused file stays as it is on disk.
    if (path_.empty() || Refused()) return false;
    std::error_code ec;
    fs::path p(path_);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    fs::path tmp = p;
    tmp += ".tmp";
    // What is written must read back: never a file over the limit.
    std::uintmax_t bytes = 0;
    for (const auto& line : lines_) bytes += line.size() + 2;
    if (bytes > MaxFileBytes) return false;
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
