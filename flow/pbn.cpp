#include "flow/pbn.h"

#include <charconv>
#include <ostream>
#include <string_view>

#include "core/seats.h"

namespace kestrix {

namespace {

const char kRankChars[] = "?23456789TJQKA";

char SeatChar(i32 seat) { return seat >= 1 && seat <= 4 ? "NESW"[seat - 1] : '?'; }

std::string_view StrainText(WideChar s)
{
    switch (s) {
    case 'c': return "C";
    case 'd': return "D";
    case 'h': return "H";
    case 's': return "S";
    case 't': return "NT";
    default: return "?";
    }
}

// The writers below append to one text: a board is built whole and written
// at once, which costs far less than a stream insertion per piece.

void AppendLevelAndStrain(std::string& out, WideChar level, WideChar strain)
{
    out += static_cast<char>(level);
    out += StrainText(strain);
}

// A tag's opening and closing; a value built in place goes between them.
void OpenTag(std::string& out, std::string_view name)
{
    out += '[';
    out += name;
    out += " \"";
}

void CloseTag(std::string& out) { out += "\"]\n"; }

void AppendTag(std::string& out, std::string_view name, std::string_view value)
{
    OpenTag(out, name);
    out += value;
    CloseTag(out);
}

void AppendCard(std::string& out, const TCardRec& card)
{
    static const char suits[] = " SHCD";
    static const char ranks[] = " 23456789TJQKA";
    if (card.Suit < 1 || card.Suit > 4 || card.Rank < 1 || card.Rank > kAce) {
        out += '-';
        return;
    }
    out += suits[card.Suit];
    out += ranks[card.Rank];
}

void AppendHand(std::string& out, const Arr<TCardRec, 1, 13>& hand)
{
    static const i32 kPbnSuitOrder[4] = {1, 2, 4, 3};  // spades, hearts, diamonds, clubs
    // How often each card is held (a damaged hand may hold one twice, and
    // then shows it twice), then the suits written highest rank first.
    unsigned char held[5][14] = {};
    for (i32 slot = 1; slot <= 13; ++slot) {
        const TCardRec& c = hand[slot];
        if (c.Suit >= 1 && c.Suit <= 4 && c.Rank >= 1 && c.Rank <= 13) ++held[c.Suit][c.Rank];
    }
    for (int k = 0; k < 4; ++k) {
        if (k) out += '.';
        for (i32 rank = 13; rank >= 1; --rank) out.append(held[kPbnSuitOrder[k]][rank], kRankChars[rank]);
    }
}

void AppendDeal(std::string& out, const HandTable& hands, i32 first)
{
    if (first < 1 || first > 4) first = 1;
    out += SeatChar(first);
    out += ':';
    for (int k = 0; k < 4; ++k) {
        if (k) out += ' ';
        AppendHand(out, hands[(first - 1 + k) % 4 + 1]);
    }
}

void AppendCall(std::string& out, const RecordedCall& call)
{
    switch (call.Level) {
    case 'P': out += "Pass"; break;
    case 'D': out += "X"; break;
    case 'R': out += "XX"; break;
    default: AppendLevelAndStrain(out, call.Level, call.Strain); break;
    }
}

void AppendContract(std::string& out, const DealRecord& rec)
{
    if (rec.PassedOut) {
        out += "Pass";
        return;
    }
    if (rec.Contract.Level < '1' || rec.Contract.Level > '7') return;
    AppendLevelAndStrain(out, rec.Contract.Level, rec.Contract.Strain);
    if (rec.Contract.By == 'D') out += "X";
    if (rec.Contract.By == 'Z') out += "XX";
}

std::string_view PbnVulnerableText(bool ns, bool ew)
{
    if (ns && ew) return "All";
    if (ns) return "NS";
    if (ew) return "EW";
    return "None";
}

// A number's digits, for the tags that hold one.
std::string_view NumberText(char (&buf)[16], long n)
{
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
    return ec == std::errc{} ? std::string_view(buf, static_cast<std::size_t>(end - buf)) : std::string_view{};
}

} // namespace

std::string PbnHand(const Arr<TCardRec, 1, 13>& hand)
{
    std::string out;
    out.reserve(16);
    AppendHand(out, hand);
    return out;
}

std::string PbnDeal(const HandTable& hands, i32 first)
{
    std::string out;
    AppendDeal(out, hands, first);
    return out;
}

std::string PbnCall(const RecordedCall& call)
{
    std::string out;
    AppendCall(out, call);
    return out;
}

std::string PbnContract(const DealRecord& rec)
{
    std::string out;
    AppendContract(out, rec);
    return out;
}

std::string PbnVulnerable(bool ns, bool ew) { return std::string(PbnVulnerableText(ns, ew)); }

void ContractFromCalls(const std::vector<RecordedCall>& calls, TCallRec& contract, i32& declarer)
{
    contract = kEmptyCall;
    declarer = 0;
    const RecordedCall* last = nullptr;
    for (const RecordedCall& c : calls) {
        if (c.Level >= '1' && c.Level <= '7') {
            last = &c;
            contract = {c.Level, c.Strain, ' '};
        } else if (c.Level == 'D') {
            contract.By = 'D';
        } else if (c.Level == 'R') {
            contract.By = 'Z';
        }
    }
    if (!last) return;
    const i32 bidder = LetterToSeat(last->By);
    for (const RecordedCall& c : calls) {
        const i32 seat = LetterToSeat(c.By);
        if (c.Strain == last->Strain && c.Level >= '1' && c.Level <= '7' && seat > 0 && (seat + bidder) % 2 == 0) {
            declarer = seat;
            break;
        }
    }
}

void WritePbnDeal(std::ostream& out, const DealRecord& rec)
{
    // The board's text is built in one buffer kept from board to board, so
    // writing a board allocates nothing once the buffer has grown.
    static std::string text;
    text.clear();
    char number[16];
    const char dealer[1] = {SeatChar(rec.Dealer)};
    AppendTag(text, "Event", "Kestrix computer play");
    AppendTag(text, "Site", "");
    AppendTag(text, "Date", "????.??.??");
    AppendTag(text, "Board", NumberText(number, rec.Board));
    AppendTag(text, "West", "Kestrix");
    AppendTag(text, "North", "Kestrix");
    AppendTag(text, "East", "Kestrix");
    AppendTag(text, "South", "Kestrix");
    AppendTag(text, "Dealer", std::string_view(dealer, 1));
    AppendTag(text, "Vulnerable", PbnVulnerableText(rec.VulNS, rec.VulEW));
    OpenTag(text, "Deal");
    AppendDeal(text, rec.Hands, rec.Dealer);
    CloseTag(text);
    AppendTag(text, "Scoring", rec.Chicago ? "Chicago" : "Rubber");
    const char declarer[1] = {SeatChar(rec.DeclarerSeat)};
    AppendTag(text, "Declarer", rec.DeclarerSeat ? std::string_view(declarer, 1) : std::string_view{});
    OpenTag(text, "Contract");
    AppendContract(text, rec);
    CloseTag(text);
    AppendTag(text, "Result", rec.DeclarerTricks >= 0 ? NumberText(number, rec.DeclarerTricks) : std::string_view{});
    if (!rec.Score.empty()) AppendTag(text, "Score", rec.Score);
    AppendTag(text, "Auction", std::string_view(dealer, 1));
    for (std::size_t i = 0; i < rec.Calls.size(); ++i) {
        AppendCall(text, rec.Calls[i]);
        text += (i % 4 == 3 || i + 1 == rec.Calls.size()) ? '\n' : ' ';
    }
    if (!rec.Play.empty()) {
        // The Play section: one line per trick, the cards in seat order from
        // the opening leader.
        const i32 first = rec.Play.front().Seat;
        const char leader[1] = {SeatChar(first)};
        AppendTag(text, "Play", std::string_view(leader, 1));
        for (std::size_t t = 0; t * 4 < rec.Play.size(); ++t) {
            const TCardRec* line[4] = {nullptr, nullptr, nullptr, nullptr};
            for (std::size_t k = t * 4; k < t * 4 + 4 && k < rec.Play.size(); ++k) {
                const TCardRec& c = rec.Play[k];
                line[(c.Seat - first + 4) % 4] = &c;
            }
            for (int p = 0; p < 4; ++p) {
                if (p) text += ' ';
                if (line[p]) AppendCard(text, *line[p]);
                else text += '-';
            }
            text += '\n';
        }
        text += "*\n";
    }
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::string PbnCard(const TCardRec& card)
{
    std::string out;
    AppendCard(out, card);
    return out;
}

} // namespace kestrix
