#include "tests/support/pbn_parse.h"

#include <sstream>

namespace kestrix::test {

namespace {

i32 SeatFromChar(char c)
{
    switch (c) {
    case 'N': return 1;
    case 'E': return 2;
    case 'S': return 3;
    case 'W': return 4;
    default: return 0;
    }
}

i32 RankFromChar(char c)
{
    static const std::string ranks = "23456789TJQKA";
    auto pos = ranks.find(c);
    return pos == std::string::npos ? 0 : static_cast<i32>(pos) + 1;
}

} // namespace

std::vector<PbnBoard> ParsePbn(const std::string& text)
{
    std::vector<PbnBoard> boards;
    std::istringstream in(text);
    std::string line;
    PbnBoard cur;
    bool open = false;
    bool inAuction = false;
    auto flush = [&] {
        if (open) boards.push_back(cur);
        cur = PbnBoard{};
        open = false;
        inAuction = false;
    };
    while (std::getline(in, line)) {
        if (line.empty()) {
            flush();
            continue;
        }
        open = true;
        if (line[0] == '[') {
            auto sp = line.find(' ');
            auto q1 = line.find('"');
            auto q2 = line.rfind('"');
            if (sp == std::string::npos || q1 == std::string::npos || q2 <= q1) continue;
            std::string name = line.substr(1, sp - 1);
            cur.Tags[name] = line.substr(q1 + 1, q2 - q1 - 1);
            inAuction = name == "Auction";
            continue;
        }
        if (inAuction) {
            std::istringstream words(line);
            std::string w;
            while (words >> w) cur.AuctionTokens.push_back(w);
        }
    }
    flush();
    return boards;
}

bool ParsePbnDeal(const std::string& deal, HandTable& hands)
{
    if (deal.size() < 2 || deal[1] != ':') return false;
    const i32 first = SeatFromChar(deal[0]);
    if (!first) return false;
    std::istringstream in(deal.substr(2));
    static const i32 kPbnSuits[4] = {1, 2, 4, 3};  // S H D C
    for (int k = 0; k < 4; ++k) {
        std::string hand;
        if (!(in >> hand)) return false;
        const i32 seat = (first - 1 + k) % 4 + 1;
        // Our hand order: spades, hearts, clubs, diamonds, high first.
        std::vector<std::string> suits(4);
        int s = 0;
        for (char c : hand) {
            if (c == '.') {
                if (++s > 3) return false;
            } else {
                suits[s] += c;
            }
        }
        if (s != 3) return false;
        i32 slot = 0;
        for (i32 ourSuit = 1; ourSuit <= 4; ++ourSuit) {
            int pbnIndex = 0;
            while (kPbnSuits[pbnIndex] != ourSuit) ++pbnIndex;
            for (char c : suits[pbnIndex]) {
                const i32 rank = RankFromChar(c);
                if (!rank || ++slot > 13) return false;
                hands[seat][slot] = TCardRec{};
                hands[seat][slot].Rank = rank;
                hands[seat][slot].Suit = ourSuit;
            }
        }
        if (slot != 13) return false;
    }
    return true;
}

bool ParsePbnAuction(const std::vector<std::string>& tokens, i32 dealer, std::vector<RecordedCall>& calls)
{
    calls.clear();
    i32 seat = dealer;
    for (const std::string& t : tokens) {
        RecordedCall c;
        c.By = "NESW"[seat - 1];
        if (t == "Pass") {
            c.Level = 'P';
        } else if (t == "X") {
            c.Level = 'D';
            c.Strain = 'b';
        } else if (t == "XX") {
            c.Level = 'R';
            c.Strain = 'D';
        } else if (t.size() >= 2 && t[0] >= '1' && t[0] <= '7') {
            c.Level = t[0];
            const std::string s = t.substr(1);
            if (s == "C") c.Strain = 'c';
            else if (s == "D") c.Strain = 'd';
            else if (s == "H") c.Strain = 'h';
            else if (s == "S") c.Strain = 's';
            else if (s == "NT") c.Strain = 't';
            else return false;
        } else {
            return false;
        }
        calls.push_back(c);
        seat = seat % 4 + 1;
    }
    return true;
}

} // namespace kestrix::test
