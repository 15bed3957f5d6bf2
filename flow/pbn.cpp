#include "flow/pbn.h"

#include <ostream>

#include "core/seats.h"

namespace kestrix {

namespace {

const char kRankChars[] = "?23456789TJQKA";

char SeatChar(i32 seat) { return seat >= 1 && seat <= 4 ? "NESW"[seat - 1] : '?'; }

std::string StrainText(WideChar s)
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

// A level followed by its strain ("3NT"). Built by appending: GCC 12 at -O3
// reports a false overlap (-Wrestrict) for a one-character string plus another.
std::string LevelAndStrain(WideChar level, WideChar strain)
{
    std::string out(1, level);
    out += StrainText(strain);
    return out;
}

void Tag(std::ostream& out, const char* name, const std::string& value)
{
    out << '[' << name << " \"" << value << "\"]\n";
}

} // namespace

std::string PbnHand(const Arr<TCardRec, 1, 13>& hand)
{
    static const i32 kPbnSuitOrder[4] = {1, 2, 4, 3};  // spades, hearts, diamonds, clubs
    // How often each card is held (a damaged hand may hold one twice, and
    // then shows it twice), then the suits written highest rank first.
    unsigned char held[5][14] = {};
    for (i32 slot = 1; slot <= 13; ++slot) {
        const TCardRec& c = hand[slot];
        if (c.Suit >= 1 && c.Suit <= 4 && c.Rank >= 1 && c.Rank <= 13) ++held[c.Suit][c.Rank];
    }
    std::string out;
    out.reserve(16);
    for (int k = 0; k < 4; ++k) {
        if (k) out += '.';
        for (i32 rank = 13; rank >= 1; --rank) out.append(held[kPbnSuitOrder[k]][rank], kRankChars[rank]);
    }
    return out;
}

std::string PbnDeal(const HandTable& hands, i32 first)
{
    if (first < 1 || first > 4) first = 1;
    std::string out(1, SeatChar(first));
    out += ':';
    for (int k = 0; k < 4; ++k) {
        if (k) out += ' ';
        out += PbnHand(hands[(first - 1 + k) % 4 + 1]);
    }
    return out;
}

std::string PbnCall(const RecordedCall& call)
{
    switch (call.Level) {
    case 'P': return "Pass";
    case 'D': return "X";
    case 'R': return "XX";
    default: return LevelAndStrain(call.Level, call.Strain);
    }
}

std::string PbnContract(const DealRecord& rec)
{
    if (rec.PassedOut) return "Pass";
    if (rec.Contract.Level < '1' || rec.Contract.Level > '7') return "";
    std::string out = LevelAndStrain(rec.Contract.Level, rec.Contract.Strain);
    if (rec.Contract.By == 'D') out += "X";
    if (rec.Contract.By == 'Z') out += "XX";
    return out;
}

std::string PbnVulnerable(bool ns, bool ew)
{
    if (ns && ew) return "All";
    if (ns) return "NS";
    if (ew) return "EW";
    return "None";
}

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
    Tag(out, "Event", "Kestrix computer play");
    Tag(out, "Site", "");
    Tag(out, "Date", "????.??.??");
    Tag(out, "Board", std::to_string(rec.Board));
    Tag(out, "West", "Kestrix");
    Tag(out, "North", "Kestrix");
    Tag(out, "East", "Kestrix");
    Tag(out, "South", "Kestrix");
    Tag(out, "Dealer", std::string(1, SeatChar(rec.Dealer)));
    Tag(out, "Vulnerable", PbnVulnerable(rec.VulNS, rec.VulEW));
    Tag(out, "Deal", PbnDeal(rec.Hands, rec.Dealer));
    Tag(out, "Scoring", rec.Chicago ? "Chicago" : "Rubber");
    Tag(out, "Declarer", rec.DeclarerSeat ? std::string(1, SeatChar(rec.DeclarerSeat)) : "");
    Tag(out, "Contract", PbnContract(rec));
    Tag(out, "Result", rec.DeclarerTricks >= 0 ? std::to_string(rec.DeclarerTricks) : "");
    if (!rec.Score.empty()) Tag(out, "Score", rec.Score);
    Tag(out, "Auction", std::string(1, SeatChar(rec.Dealer)));
    for (std::size_t i = 0; i < rec.Calls.size(); ++i) {
        out << PbnCall(rec.Calls[i]);
        out << ((i % 4 == 3 || i + 1 == rec.Calls.size()) ? '\n' : ' ');
    }
    if (rec.Play.empty()) return;
    // The Play section: one line per trick, the cards in seat order from the
    // opening leader.
    const i32 first = rec.Play.front().Seat;
    Tag(out, "Play", std::string(1, SeatChar(first)));
    for (std::size_t t = 0; t * 4 < rec.Play.size(); ++t) {
        std::string line[4] = {"-", "-", "-", "-"};
        for (std::size_t k = t * 4; k < t * 4 + 4 && k < rec.Play.size(); ++k) {
            const TCardRec& c = rec.Play[k];
            line[(c.Seat - first + 4) % 4] = PbnCard(c);
        }
        out << line[0] << ' ' << line[1] << ' ' << line[2] << ' ' << line[3] << '\n';
    }
    out << "*\n";
}

std::string PbnCard(const TCardRec& card)
{
    static const char suits[] = " SHCD";
    static const char ranks[] = " 23456789TJQKA";
    if (card.Suit < 1 || card.Suit > 4 || card.Rank < 1 || card.Rank > kAce) return "-";
    return std::string{suits[card.Suit], ranks[card.Rank]};
}

} // namespace kestrix
