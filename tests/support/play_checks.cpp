#include "tests/support/play_checks.h"

#include <set>
#include <sstream>

#include "flow/auto_driver.h"
#include "flow/pbn.h"
#include "platform/headless/headless_platform.h"

namespace kestrix::test {

i32 WinnerOfTrick(const Arr<TCardRec, 1, 4>& trick, i32 trump)
{
    i32 best = 1;
    for (i32 p = 2; p <= 4; ++p) {
        const TCardRec& c = trick[p];
        const TCardRec& b = trick[best];
        bool ct = trump != 0 && c.Suit == trump, bt = trump != 0 && b.Suit == trump;
        if (ct && !bt) best = p;
        else if (ct == bt && c.Suit == b.Suit && (ct || c.Suit == trick[1].Suit) && c.Rank > b.Rank) best = p;
    }
    return trick[best].Seat;
}

i32 ContractTrump(const TCallRec& contract)
{
    const i32 suit = LetterToSuit(contract.Strain);
    return suit > 0 ? suit : 0;
}

std::string CheckPlayedDeal(PlayedDealFacts& facts)
{
    std::ostringstream why;
    const i32 declarer = Auction.DeclarerSeat;
    TCallRec contract;
    i32 lawsDeclarer = 0;
    ContractFromCalls(AuctionCalls, contract, lawsDeclarer);
    const i32 trump = ContractTrump(contract);
    facts.Declarer = declarer;
    facts.TricksNS = 0;
    facts.Cards.clear();
    if (declarer < 1 || declarer > 4) return "no declarer";
    if (declarer != lawsDeclarer) {
        why << "seat " << declarer << " declares, the calls give seat " << lawsDeclarer;
        return why.str();
    }
    // What each seat still holds, as (suit, rank) pairs.
    std::set<std::pair<i32, i32>> held[5];
    for (i32 seat = 1; seat <= 4; ++seat)
        for (i32 k = 1; k <= 13; ++k) held[seat].insert({DealtHands[seat][k].Suit, DealtHands[seat][k].Rank});
    i32 leader = declarer % 4 + 1;
    for (i32 t = 1; t <= 13; ++t) {
        const auto& trick = AllTricks.Tricks[t];
        for (i32 p = 1; p <= 4; ++p) {
            const TCardRec& c = trick[p];
            i32 seat = (leader + p - 2) % 4 + 1;
            if (c.Rank < 1 || c.Rank > 13 || c.Suit < 1 || c.Suit > 4) {
                why << "trick " << t << " position " << p << ": no card";
                return why.str();
            }
            if (c.Seat != seat) {
                why << "trick " << t << " position " << p << ": played by seat " << c.Seat << ", turn of " << seat;
                return why.str();
            }
            if (!held[seat].count({c.Suit, c.Rank})) {
                why << "trick " << t << ": seat " << seat << " played a card it does not hold";
                return why.str();
            }
            if (p > 1 && c.Suit != trick[1].Suit) {
                for (const auto& h : held[seat])
                    if (h.first == trick[1].Suit) {
                        why << "trick " << t << ": seat " << seat << " revoked";
                        return why.str();
                    }
            }
            held[seat].erase({c.Suit, c.Rank});
            facts.Cards.push_back(c);
        }
        i32 w = WinnerOfTrick(trick, trump);
        if (AllTricks.Winner[t] != w) {
            why << "trick " << t << ": recorded winner " << AllTricks.Winner[t] << ", real winner " << w;
            return why.str();
        }
        if (w == 1 || w == 3) ++facts.TricksNS;
        leader = w;
    }
    return "";
}

void PrepareHeadlessRun(std::uint64_t seed)
{
    UseHeadlessPlatform(seed);
    AutoOptions opts;
    opts.Seed = seed;
    PrepareAutoRun(opts);
}

} // namespace kestrix::test

#include "tests/support/hands.h"

namespace kestrix::test {

void PutHandInPlay(i32 seat, const std::string& text)
{
    SetDealtHandSHCD(seat, text);
    for (i32 s = 1; s <= 4; ++s)
        for (i32 k = 1; k <= 14; ++k) Hands[seat][s][k] = TCardRec{};
    Arr<i32, 1, 4> n{};
    for (i32 k = 1; k <= 13; ++k) {
        const TCardRec& c = DealtHands[seat][k];
        if (c.Rank == 0) continue;
        Hands[seat][c.Suit][++n[c.Suit]] = c;
    }
}

void SetTrick(const std::vector<std::pair<i32, const char*>>& cards)
{
    for (i32 p = 1; p <= 4; ++p) CurrentTrick[p] = TCardRec{};
    i32 p = 0;
    for (const auto& [seat, text] : cards) {
        TCardRec c;
        c.Suit = static_cast<i32>(std::string(" SHCD").find(text[0]));
        c.Rank = static_cast<i32>(std::string(" 23456789TJQKA").find(text[1]));
        c.Seat = seat;
        CurrentTrick[++p] = c;
    }
}

} // namespace kestrix::test
