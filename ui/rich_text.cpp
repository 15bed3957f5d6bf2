#include "ui/rich_text.h"

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace kestrix {

namespace {

void AppendUtf8(std::string& out, unsigned cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A byte of the Windows Western code page as a Unicode character.
unsigned FromCodePage(unsigned char b)
{
    static const unsigned high[32] = {0x20AC, 0x81,   0x201A, 0x192,  0x201E, 0x2026, 0x2020, 0x2021,
                                      0x2C6,  0x2030, 0x160,  0x2039, 0x152,  0x8D,   0x17D,  0x8F,
                                      0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x2DC,  0x2122, 0x161,  0x203A, 0x153,  0x9D,   0x17E,  0x178};
    if (b >= 0x80 && b < 0xA0) return high[b - 0x80];
    return b;
}

struct State {
    FontSpec Font;
    int FontIndex = -1;
    int ColourIndex = 0;
    enum class Dest { Text, Skip, FontTable, ColourTable } Where = Dest::Text;
    int UnicodeSkip = 1;
};

class Parser {
public:
    explicit Parser(const std::string& text) : s_(text) {}

    std::vector<TextRun> Run()
    {
        State st;
        st.Font.Face = "Times New Roman";
        st.Font.Size = 12;
        stack_.push_back(st);
        while (i_ < s_.size()) {
            const char ch = s_[i_];
            if (ch == '{') {
                Flush();
                stack_.push_back(stack_.back());
                ++i_;
                continue;
            }
            if (ch == '}') {
                Flush();
                EndTableEntry();
                if (stack_.size() > 1) stack_.pop_back();
                ++i_;
                continue;
            }
            if (ch == '\\') {
                ControlWord();
                continue;
            }
            ++i_;
            if (ch == '\r' || ch == '\n') continue;
            Char(static_cast<unsigned char>(ch));
        }
        Flush();
        return std::move(runs_);
    }

private:
    State& Cur() { return stack_.back(); }

    void Char(unsigned cp)
    {
        State& st = Cur();
        switch (st.Where) {
        case State::Dest::Text: AppendUtf8(pending_, FromCodePage(static_cast<unsigned char>(cp))); break;
        case State::Dest::FontTable:
            if (cp == ';') EndTableEntry();
            else fontName_ += static_cast<char>(cp);
            break;
        case State::Dest::ColourTable:
            if (cp == ';') {
                colours_.push_back(colour_);
                colour_ = 0;
            }
            break;
        default: break;
        }
    }

    void UnicodeChar(unsigned cp)
    {
        if (Cur().Where == State::Dest::Text) AppendUtf8(pending_, cp);
    }

    void EndTableEntry()
    {
        if (Cur().Where == State::Dest::FontTable && fontIndex_ >= 0) {
            std::string name = fontName_;
            while (!name.empty() && (name.back() == ' ' || name.back() == ';')) name.pop_back();
            while (!name.empty() && name.front() == ' ') name.erase(name.begin());
            if (!name.empty()) fonts_[fontIndex_] = name;
            fontIndex_ = -1;
            fontName_.clear();
        }
    }

    void Flush()
    {
        if (pending_.empty()) return;
        TextRun r;
        r.Text = std::move(pending_);
        r.Font = Cur().Font;
        pending_.clear();
        runs_.push_back(std::move(r));
    }

    void Paragraph()
    {
        if (Cur().Where != State::Dest::Text) return;
        Flush();
        TextRun r;
        r.ParagraphEnd = true;
        r.Font = Cur().Font;
        runs_.push_back(std::move(r));
    }

    // A change of font that starts a new run.
    template <typename F>
    void Style(F change)
    {
        Flush();
        change(Cur());
    }

    void ControlWord()
    {
        ++i_;  // the backslash
        if (i_ >= s_.size()) return;
        const char ch = s_[i_];
        if (!std::isalpha(static_cast<unsigned char>(ch))) {
            ++i_;
            switch (ch) {
            case '\\': case '{': case '}': Char(static_cast<unsigned char>(ch)); break;
            case '~': UnicodeChar(0xA0); break;
            case '\'': {
                auto hex = [](char h) -> int {
                    if (h >= '0' && h <= '9') return h - '0';
                    if (h >= 'a' && h <= 'f') return h - 'a' + 10;
                    if (h >= 'A' && h <= 'F') return h - 'A' + 10;
                    return -1;
                };
                if (i_ + 2 <= s_.size() && hex(s_[i_]) >= 0 && hex(s_[i_ + 1]) >= 0) {
                    const unsigned v = static_cast<unsigned>(hex(s_[i_]) * 16 + hex(s_[i_ + 1]));
                    i_ += 2;
                    Char(v);
                }
                break;
            }
            case '*': Cur().Where = State::Dest::Skip; break;
            case '\n': case '\r': Paragraph(); break;
            default: break;
            }
            return;
        }
        std::string word;
        while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) word += s_[i_++];
        bool hasArg = false;
        long arg = 0;
        bool neg = false;
        if (i_ < s_.size() && s_[i_] == '-') neg = true, ++i_;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            hasArg = true;
            arg = arg * 10 + (s_[i_++] - '0');
        }
        if (neg) arg = -arg;
        if (i_ < s_.size() && s_[i_] == ' ') ++i_;
        Word(word, hasArg, arg);
    }

    void Word(const std::string& w, bool hasArg, long arg)
    {
        State& st = Cur();
        if (w == "fonttbl") st.Where = State::Dest::FontTable;
        else if (w == "colortbl") st.Where = State::Dest::ColourTable;
        else if (w == "stylesheet" || w == "info" || w == "pict" || w == "header" || w == "footer" ||
                 w == "listtable" || w == "listoverridetable")
            st.Where = State::Dest::Skip;
        else if (st.Where == State::Dest::FontTable) {
            if (w == "f") fontIndex_ = static_cast<int>(arg);
        } else if (st.Where == State::Dest::ColourTable) {
            if (w == "red") colour_ = (colour_ & ~0xFFu) | (arg & 0xFF);
            else if (w == "green") colour_ = (colour_ & ~0xFF00u) | ((arg & 0xFF) << 8);
            else if (w == "blue") colour_ = (colour_ & ~0xFF0000u) | ((arg & 0xFF) << 16);
        } else if (st.Where == State::Dest::Text) {
            if (w == "par" || w == "line") Paragraph();
            else if (w == "tab") UnicodeChar('\t');
            else if (w == "b") Style([&](State& s) { s.Font.Bold = !hasArg || arg != 0; });
            else if (w == "i") Style([&](State& s) { s.Font.Italic = !hasArg || arg != 0; });
            else if (w == "ul") Style([&](State& s) { s.Font.Underline = !hasArg || arg != 0; });
            else if (w == "ulnone") Style([&](State& s) { s.Font.Underline = false; });
            else if (w == "fs" && hasArg && arg > 0) Style([&](State& s) { s.Font.Size = static_cast<int>(arg / 2); });
            else if (w == "cf") Style([&](State& s) {
                s.ColourIndex = static_cast<int>(arg);
                s.Font.Colour = arg >= 0 && arg < static_cast<long>(colours_.size()) ? colours_[arg] : 0;
            });
            else if (w == "f") Style([&](State& s) {
                s.FontIndex = static_cast<int>(arg);
                if (auto it = fonts_.find(static_cast<int>(arg)); it != fonts_.end()) s.Font.Face = it->second;
            });
            else if (w == "plain") Style([&](State& s) {
                s.Font.Bold = s.Font.Italic = s.Font.Underline = false;
                s.Font.Size = 12;
                s.Font.Colour = 0;
            });
            else if (w == "uc" && hasArg) st.UnicodeSkip = static_cast<int>(arg);
            else if (w == "u" && hasArg) {
                UnicodeChar(static_cast<unsigned>(arg < 0 ? arg + 65536 : arg));
                SkipFallback(st.UnicodeSkip);
            } else if (w == "emdash") UnicodeChar(0x2014);
            else if (w == "endash") UnicodeChar(0x2013);
            else if (w == "bullet") UnicodeChar(0x2022);
            else if (w == "lquote") UnicodeChar(0x2018);
            else if (w == "rquote") UnicodeChar(0x2019);
            else if (w == "ldblquote") UnicodeChar(0x201C);
            else if (w == "rdblquote") UnicodeChar(0x201D);
        }
    }

    // The stand-in characters written after a Unicode character.
    void SkipFallback(int n)
    {
        while (n > 0 && i_ < s_.size()) {
            if (s_[i_] == '\\' && i_ + 1 < s_.size() && s_[i_ + 1] == '\'') i_ += 4;
            else if (s_[i_] == '{' || s_[i_] == '}') break;
            else ++i_;
            --n;
        }
    }

    const std::string& s_;
    std::size_t i_ = 0;
    std::vector<State> stack_;
    std::vector<TextRun> runs_;
    std::string pending_;
    std::map<int, std::string> fonts_;
    std::vector<Color> colours_;
    Color colour_ = 0;
    int fontIndex_ = -1;
    std::string fontName_;
};

} // namespace

std::vector<TextRun> ParseRichText(const std::string& text)
{
    Parser p(text);
    return p.Run();
}

bool ReadRichTextFile(const std::string& path, std::vector<TextRun>& runs)
{
    runs.clear();
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::ostringstream ss;
    ss << f.rdbuf();
    runs = ParseRichText(ss.str());
    return true;
}

} // namespace kestrix
