// A small INI file reader and writer with the Windows rules the program
// relies on: sections and keys compare without regard to case, a value is
// everything after the first '=', every line of the file keeps its place, a
// new key is added at the end of its section and a new section at the end
// of the file. Writes go to a temporary file that then replaces the old one.
//
// The file is read once into its lines and a table of its sections and keys
// (the first of each where a name repeats), so a read looks one key up. A
// file that is larger than MaxFileBytes, is not a regular file (a device, a
// pipe), cannot be read or is not the text of an INI file (no section, or
// mostly lines that are none of an INI file's, as random bytes) is refused:
// it reads as empty, is never written, and RefusalReason says why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kestrix {

class IniFile {
public:
    // Far more than any preferences file holds.
    static constexpr std::uintmax_t MaxFileBytes = 1024 * 1024;

    IniFile() = default;
    // Opens (reads) the file at path; a missing file is empty.
    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }
    void Reload();

    // Empty when the file was read (or is missing); else why it was refused,
    // as a sentence for the user.
    const std::string& RefusalReason() const { return refusal_; }
    bool Refused() const { return !refusal_.empty(); }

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

    // Writes the file (creating its folder); false when it cannot be written,
    // was refused, or would grow over MaxFileBytes (the file is then left as
    // it was).
    bool UpdateFile();
    bool Dirty() const { return dirty_; }

    // The lines as they stand (for tests).
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    // A section's place in the lines; names are kept in lower case.
    struct Section {
        std::size_t Header = 0;                                // its "[name]" line
        std::size_t InsertAt = 0;                              // where a new key goes
        std::unordered_map<std::string, std::size_t> Keys;    // key -> its line
    };

    void Index();
    const Section* FindSection(const std::string& section) const;
    // Inserts a line at `at`, moving the table's later lines down.
    void InsertLine(std::size_t at, std::string line);

    std::string path_;
    std::vector<std::string> lines_;
    std::unordered_map<std::string, Section> sections_;
    std::string refusal_;
    bool dirty_ = false;
};

} // namespace kestrix
