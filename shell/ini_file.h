// A small INI file reader and writer with the Windows rules the program
// relies on: sections and keys compare without regard to case, a value is
// everything after the first '=', every line of the file keeps its place, a
// new key is added at the end of its section and a new section at the end
// of the file. Writes go to a temporary file that then replaces the old one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kestrix {

class IniFile {
public:
    IniFile() = default;
    // Opens (reads) the file at path; a missing or unreadable file is empty.
    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }
    void Reload();

    bool SectionExists(const std::string& section) const;
    std::optional<std::string> ReadValue(const std::string& section, const std::string& key) const;
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // An integer value; def when the key is missing or its value is not a
    // whole number in the range of a 32-bit integer.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    // A yes/no value: any non-zero integer is yes.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

    // Writes the file (creating its folder); false when it cannot be written.
    bool UpdateFile();
    bool Dirty() const { return dirty_; }

    // The lines as they stand (for tests).
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    // Index of the section's header line, or -1.
    int FindSection(const std::string& section) const;
    // Index of the key's line within the section starting at header h, or -1.
    int FindKey(int h, const std::string& key) const;

    std::string path_;
    std::vector<std::string> lines_;
    bool dirty_ = false;
};

} // namespace kestrix
