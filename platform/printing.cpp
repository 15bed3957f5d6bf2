#include "platform/printing.h"

namespace kestrix {

void PrintStream::Write(const std::string& text)
{
    if (text.empty()) return;
    PrintItem it;
    it.Type = PrintItem::Kind::Text;
    it.Text = text;
    it.Font = font_;
    job_.Items.push_back(std::move(it));
}

void PrintStream::Tab()
{
    PrintItem it;
    it.Type = PrintItem::Kind::Tab;
    it.Font = font_;
    job_.Items.push_back(std::move(it));
}

void PrintStream::Column(int stop, const FontSpec& grid)
{
    PrintItem it;
    it.Type = PrintItem::Kind::Column;
    it.Font = grid;
    it.Stop = stop;
    job_.Items.push_back(std::move(it));
}

void PrintStream::NewLine()
{
    PrintItem it;
    it.Type = PrintItem::Kind::LineEnd;
    it.Font = font_;
    job_.Items.push_back(std::move(it));
}

void PrintStream::PieceEnd()
{
    PrintItem it;
    it.Type = PrintItem::Kind::PieceEnd;
    it.Font = font_;
    job_.Items.push_back(std::move(it));
}

std::string PlainText(const PrintJob& job)
{
    std::string out;
    for (const PrintItem& it : job.Items) {
        switch (it.Type) {
        case PrintItem::Kind::Text: out += it.Text; break;
        case PrintItem::Kind::Tab:
        case PrintItem::Kind::Column: out += '\t'; break;
        case PrintItem::Kind::LineEnd: out += '\n'; break;
        case PrintItem::Kind::PieceEnd: break;
        }
    }
    return out;
}

} // namespace kestrix
