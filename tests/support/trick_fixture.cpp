#include "tests/support/trick_fixture.h"

#include "core/auction_record.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

namespace kestrix::test {

void SetTable(const Table& t)
{
    SetContract(t.Call, t.Declarer);
    for (i32 s = 1; s <= 4; ++s) PutHandInPlay(s, t.Hands[s - 1]);
    SetPlayed(t.Played);
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    ShowedOut = {};
    KnownVoidsN = KnownVoidsE = KnownVoidsS = KnownVoidsW = {};
    SetTrick(t.Cards);
    // The cards of the trick are among the cards played.
    for (i32 p = 1; p <= 4 && CurrentTrick[p].Rank != 0; ++p) {
        auto& row = PlayedCards[CurrentTrick[p].Suit];
        i32 k = 1;
        while (k <= 13 && row[k].Rank > CurrentTrick[p].Rank) ++k;
        for (i32 j = 13; j > k; --j) row[j] = row[j - 1];
        row[k] = CurrentTrick[p];
    }
    WinningCard = TCardRec{};
    for (i32 p = 1; p <= 4 && CurrentTrick[p].Rank != 0; ++p) {
        const TCardRec& c = CurrentTrick[p];
        const bool trump = SuitContract && c.Suit == DealState.TrumpSuit;
        const bool winTrump = SuitContract && WinningCard.Suit == DealState.TrumpSuit;
        if (WinningCard.Rank == 0 || (trump && !winTrump) ||
            (c.Suit == WinningCard.Suit && c.Rank > WinningCard.Rank))
            WinningCard = c;
    }
    TrickPos = static_cast<i32>(t.Cards.size()) + 1;
    DeriveStartOfPlay();
    SeatToPlay(t.Seat);
    FinesseSuit = 0;
    LdToPartnerF = false;
    SkipLongFitF = false;
    LongSuitNT = 0;
    TrickMargin = 0;
    TopCdVsPartner = {};
    WinnerMemo = TWinnerMemoRec{};
    AuctionCalls.clear();
    Auction.FirstBidNS = Auction.FirstBidEW = TCallRec{' ', ' ', ' '};
    Prefs.Basic = 0;
    Prefs.Advanced = 1;
}

std::string CursorCardText()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13) return "none";
    const TCardRec& c = Hands[CurSeat][CurSuit][CurCardIdx];
    if (c.Rank == 0) return "empty";
    return std::string(1, " SHCD"[c.Suit]) + " 23456789TJQKA"[c.Rank];
}

bool HoldingHasCard(const std::string& holding, i32 suit, char rank)
{
    i32 s = 1;
    for (char c : holding) {
        if (c == '.') ++s;
        else if (s == suit && c == rank) return true;
    }
    return false;
}

std::string CardsLeftOver(const std::vector<std::string>& holdings, const std::vector<std::string>& cards)
{
    static const char* const kRanks = "AKQJT98765432";
    std::string rest;
    for (i32 s = 1; s <= 4; ++s) {
        if (s > 1) rest += '.';
        for (const char* r = kRanks; *r; ++r) {
            bool taken = false;
            for (const std::string& h : holdings) taken = taken || HoldingHasCard(h, s, *r);
            for (const std::string& c : cards) taken = taken || (c.size() >= 2 && c[0] == " SHCD"[s] && c[1] == *r);
            if (!taken) rest += *r;
        }
    }
    return rest;
}

TCardRec TrickCard(i32 rank, i32 suit, i32 seat)
{
    TCardRec c;
    c.Rank = rank;
    c.Suit = suit;
    c.Seat = seat;
    return c;
}

} // namespace kestrix::test
