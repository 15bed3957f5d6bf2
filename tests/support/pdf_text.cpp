#include "tests/support/pdf_text.h"

#include <zlib.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace kestrix::test {

namespace {

struct Object {
    std::string Dict;
    std::string Stream;  // inflated when it was compressed
};

std::string Inflate(const std::string& in)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return "";
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    std::string out;
    char buf[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof(buf);
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buf, sizeof(buf) - z.avail_out);
    }
    inflateEnd(&z);
    return out;
}

std::map<int, Object> Objects(const std::string& d)
{
    std::map<int, Object> out;
    static const std::regex head(R"((\d+) 0 obj)");
    for (auto it = std::sregex_iterator(d.begin(), d.end(), head); it != std::sregex_iterator(); ++it) {
        const std::size_t start = it->position() + it->length();
        const std::size_t end = d.find("endobj", start);
        if (end == std::string::npos) break;
        std::string body = d.substr(start, end - start);
        Object o;
        const std::size_t s = body.find("stream");
        if (s != std::string::npos && body.compare(s, 9, "endstream") != 0) {
            o.Dict = body.substr(0, s);
            std::size_t from = s + 6;
            if (from < body.size() && body[from] == '\r') ++from;
            if (from < body.size() && body[from] == '\n') ++from;
            std::size_t to = body.rfind("endstream");
            if (to == std::string::npos || to < from) to = body.size();
            std::string data = body.substr(from, to - from);
            while (!data.empty() && (data.back() == '\n' || data.back() == '\r')) data.pop_back();
            o.Stream = o.Dict.find("/FlateDecode") != std::string::npos ? Inflate(data) : data;
        } else {
            o.Dict = body;
        }
        out[std::stoi((*it)[1])] = std::move(o);
    }
    return out;
}

void AppendUtf8(std::string& out, unsigned cp)
{
    if (cp == 9) cp = ' ';  // the space glyph maps to the tab in the fonts' maps
    if (cp < 0x80) out += static_cast<char>(cp);
    else if (cp < 0x800) out += static_cast<char>(0xC0 | (cp >> 6)), out += static_cast<char>(0x80 | (cp & 0x3F));
    else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::vector<unsigned> Hex16(const std::string& hex)
{
    std::vector<unsigned> out;
    std::string digits;
    for (char c : hex)
        if (std::isxdigit(static_cast<unsigned char>(c))) digits += c;
    for (std::size_t i = 0; i + 4 <= digits.size(); i += 4) out.push_back(std::stoul(digits.substr(i, 4), nullptr, 16));
    return out;
}

// A ToUnicode map: code -> UTF-8.
std::map<unsigned, std::string> UnicodeMap(const std::string& cmap)
{
    std::map<unsigned, std::string> out;
    std::size_t at = 0;
    while ((at = cmap.find("beginbfchar", at)) != std::string::npos) {
        const std::size_t end = cmap.find("endbfchar", at);
        std::istringstream in(cmap.substr(at + 11, end - at - 11));
        std::string a, b;
        while (in >> a >> b) {
            const auto code = Hex16(a), uni = Hex16(b);
            if (code.empty()) continue;
            std::string s;
            for (unsigned u : uni) AppendUtf8(s, u);
            out[code[0]] = s;
        }
        at = end;
    }
    at = 0;
    while ((at = cmap.find("beginbfrange", at)) != std::string::npos) {
        const std::size_t end = cmap.find("endbfrange", at);
        const std::string body = cmap.substr(at + 12, end - at - 12);
        static const std::regex line(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(\[[^\]]*\]|<[0-9A-Fa-f]+>))");
        for (auto it = std::sregex_iterator(body.begin(), body.end(), line); it != std::sregex_iterator(); ++it) {
            const unsigned lo = std::stoul((*it)[1], nullptr, 16), hi = std::stoul((*it)[2], nullptr, 16);
            const std::string target = (*it)[3];
            if (target[0] == '[') {
                static const std::regex item(R"(<([0-9A-Fa-f]+)>)");
                unsigned code = lo;
                for (auto jt = std::sregex_iterator(target.begin(), target.end(), item);
                     jt != std::sregex_iterator() && code <= hi; ++jt, ++code) {
                    std::string s;
                    for (unsigned u : Hex16((*jt)[1])) AppendUtf8(s, u);
                    out[code] = s;
                }
            } else {
                const auto first = Hex16(target);
                if (first.empty()) continue;
                for (unsigned code = lo; code <= hi; ++code) {
                    std::string s;
                    AppendUtf8(s, first[0] + (code - lo));
                    out[code] = s;
                }
            }
        }
        at = end;
    }
    return out;
}

std::string Ascii(const std::string& pdfString)
{
    std::string out;
    for (char c : pdfString)
        if (c >= 0x20 && c < 0x7F) out += c;
    return out;
}

} // namespace

PdfFacts ReadPdf(const std::string& path)
{
    PdfFacts facts;
    std::ifstream f(path, std::ios::binary);
    if (!f) return facts;
    std::ostringstream ss;
    ss << f.rdbuf();
    const std::string d = ss.str();
    if (d.rfind("%PDF", 0) != 0) return facts;
    facts.Read = true;
    const auto objects = Objects(d);

    // Fonts by object, their maps, and the resource names.
    std::map<int, std::map<unsigned, std::string>> maps;
    static const std::regex toUnicode(R"(/ToUnicode (\d+) 0 R)"), baseFont(R"(/BaseFont /([A-Za-z0-9+\-]+))");
    for (const auto& [id, o] : objects) {
        if (o.Dict.find("/Type /Font") == std::string::npos || o.Dict.find("/Type0") == std::string::npos) continue;
        std::smatch m;
        if (std::regex_search(o.Dict, m, baseFont)) facts.Fonts.push_back(m[1]);
        if (std::regex_search(o.Dict, m, toUnicode)) {
            auto it = objects.find(std::stoi(m[1]));
            if (it != objects.end()) maps[id] = UnicodeMap(it->second.Stream);
        }
    }
    std::map<std::string, int> names;
    static const std::regex fontRef(R"(/(F\d+) (\d+) 0 R)");
    for (const auto& [id, o] : objects)
        for (auto it = std::sregex_iterator(o.Dict.begin(), o.Dict.end(), fontRef); it != std::sregex_iterator(); ++it)
            names[(*it)[1]] = std::stoi((*it)[2]);
    for (const auto& [id, o] : objects) {
        if (o.Dict.find("/Type /Page\n") != std::string::npos || o.Dict.find("/Type /Page>") != std::string::npos ||
            o.Dict.find("/Type /Page ") != std::string::npos)
            ++facts.Pages;
    }
    if (auto info = d.find("/Title ("); info != std::string::npos) {
        const std::size_t end = d.find(")\n", info);
        facts.Title = Ascii(d.substr(info + 8, end - info - 8));
    }

    // The content streams in page order.
    for (const auto& [id, o] : objects) {
        if (o.Stream.find("BT") == std::string::npos || o.Stream.find("Tf") == std::string::npos) continue;
        std::istringstream in(o.Stream);
        std::vector<std::string> operands;
        const std::map<unsigned, std::string>* font = nullptr;
        double x = 0, y = 0, lastY = NAN;
        int skip = 0;  // inside a synthetic-bold span
        std::string tok;
        auto show = [&](const std::string& hex) {
            if (skip > 0 || !font) return;
            if (!std::isnan(lastY) && std::fabs(y - lastY) > 0.5) facts.Text += '\n';
            lastY = y;
            for (unsigned code : Hex16(hex)) {
                auto it = font->find(code);
                if (it != font->end()) facts.Text += it->second;
            }
        };
        char c;
        while (in.get(c)) {
            if (std::isspace(static_cast<unsigned char>(c))) continue;
            if (c == '<' && in.peek() != '<') {
                std::string hex;
                while (in.get(c) && c != '>') hex += c;
                operands.push_back("<" + hex);
                continue;
            }
            if (c == '<' || c == '>') {
                in.get(c);
                operands.push_back(c == '<' ? "<<" : ">>");
                continue;
            }
            tok = c;
            if (c != '[' && c != ']')
                while (in.peek() != EOF && !std::isspace(in.peek()) && in.peek() != '<' && in.peek() != '[' &&
                       in.peek() != ']' && in.peek() != '/' && in.peek() != '>')
                    tok += static_cast<char>(in.get());
            const bool op = std::isalpha(static_cast<unsigned char>(tok[0])) || tok == "'" || tok == "\"";
            if (!op) {
                operands.push_back(tok);
                continue;
            }
            if (tok == "Tf" && operands.size() >= 2) {
                auto n = names.find(operands[operands.size() - 2].substr(1));
                font = n != names.end() && maps.count(n->second) ? &maps[n->second] : nullptr;
            } else if (tok == "Tm" && operands.size() >= 6) {
                x = std::stod(operands[operands.size() - 2]);
                y = std::stod(operands[operands.size() - 1]);
            } else if (tok == "Td" && operands.size() >= 2) {
                x += std::stod(operands[operands.size() - 2]);
                y += std::stod(operands[operands.size() - 1]);
            } else if (tok == "Tj" && !operands.empty()) {
                show(operands.back().substr(1));
            } else if (tok == "TJ") {
                for (const std::string& o2 : operands)
                    if (!o2.empty() && o2[0] == '<' && o2 != "<<") show(o2.substr(1));
            } else if (tok == "BDC") {
                bool actual = false;
                for (const std::string& o2 : operands)
                    if (o2 == "/ActualText") actual = true;
                if (actual) ++skip;
            } else if (tok == "EMC") {
                if (skip > 0) --skip;
            }
            (void)x;
            operands.clear();
        }
        facts.Text += '\n';
    }
    return facts;
}

} // namespace kestrix::test
