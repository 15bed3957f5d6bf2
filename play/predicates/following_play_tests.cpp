#include "play/predicates/following_play_tests.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

bool BlockedHonourDoubleton()
{
    if (SuitContract && !TrumpsAllAccounted() && !TrumpSuitIs(CurSuit)) return false;
    return HoldsExactly(CurSeat, CurSuit, 2) && OwnRank(CurSuit, 1) >= kKing && PartnerSeatRank(CurSuit, 1) >= kKing &&
           PartnerSeatRank(CurSuit, 2) != 0 && !HasTwoTopWinners() && PartnerLacksMasterOutside(CurSuit, false);
}

bool KingJackDoubletonInDummyLong()
{
    return !SuitContract && LowWinnerFoundF && HoldsExactly(CurSeat, CurSuit, 2) && OwnRank(CurSuit, 1) == kKing &&
           OwnRank(CurSuit, 2) == kJack && PartnerSeatRank(CurSuit, 4) != 0 && PartnerSeatRank(CurSuit, 3) >= kEight &&
           CurSuit == DummyShape.LongSuit && PlayedRankOf(CurSuit, 3) == 0 && !RankAccountedFor(kQueen);
}

bool HonourCountByLength()
{
    // Lengths seven to nine are not counted: the holding tests there never
    // changed the answer.
    switch (CombinedSuitLen()) {
    case 10: return !RankAccountedFor(kKing);
    case 11: return OwnRank(CurSuit, 2) == kJack && !RankAccountedFor(kQueen) && RankAccountedFor(kKing);
    default: return false;
    }
}

bool FindMasterDoubletonSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (HasMasterCard() && HoldsExactly(CurSeat, s, 2) && !(SuitContract && PartnerSeatRank(DealState.TrumpSuit, 1) != 0) &&
            !HasTwoTopWinners() && PlayedCountOf(s) < 6 && CombinedSuitLen() < 6) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool BothShortPartnerTopWins()
{
    return PartnerTopIsWinner(false) && PartnerSeatRank(CurSuit, 3) == 0 && OwnRank(CurSuit, 3) == 0 &&
           (HasMasterCard() || AreRanksEquivalent(PartnerSeatRank(CurSuit, 1), OwnRank(CurSuit, 1)));
}

bool FourthHandOneTrickFromDefeat()
{
    return TrumpsAllAccounted() && TrickPos == 4 && !TrumpSuitIs(WinningCard.Suit) && OppsDefeatWith(1, false);
}

bool HasKingThirdPartnerSmall()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        if (HoldsExactly(CurSeat, s, 3) && OwnRank(s, 1) == kKing && OwnRank(s, 2) <= kTen && PartnerSeatRank(s, 3) != 0 &&
            PartnerSeatRank(s, 1) <= kTen)
            return true;
    }
    return false;
}

bool FreshQJxSuitPartnerSmall()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit) continue;
        if (PlayedRankOf(s, 1) == 0 && DealtCountOf(s) == 3 && DealtRankOf(s, 1) == kQueen &&
            DealtRankOf(s, 2) == kJack && PartnerSeatRank(s, 3) != 0 && PartnerSeatRank(s, 1) <= kTen)
            return true;
    }
    return false;
}

i32 SoleSuitRhoHolds()
{
    CursorScope keep(CurSuit);
    // The marked suits in their own slots (spades, hearts, clubs, diamonds).
    bool marked[5] = {};
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (TrumpSuitIs(s) || RhoOutOfSuit()) {
            marked[s] = true;
            ++count;
        }
    }
    if (count != 3) return 0;
    for (i32 s : {kClubs, kDiamonds, kHearts, kSpades})
        if (!marked[s]) return s;
    return 0;
}

bool SlamAceQueenTenaceCase()
{
    const i32 led = CurrentTrick[1].Suit;
    return ContractLevel() == 6 && CardsPlayedByCurSeat() >= 7 && OppsDefeatWith(2, false) &&
           TrumpsAllAccounted() && EitherHandTrumpsAndOneSideSuit() && ChosenSuit != led &&
           OwnRank(ChosenSuit, 1) == kAce && OwnRank(ChosenSuit, 2) == kQueen &&
           !RankAccountedForInSuit(ChosenSuit, kKing) && OppOutOfSuitOf(led) && !LhoOutOfSuitOf(led) &&
           SideUsedStayman();
}

void PlaySecondCardDone(bool& Decided)
{
    CurCardIdx = 2;
    Decided = true;
    UpdateTrickWinner();
}

bool TrumpsOtherThanFirstBid(i32 trump)
{
    if (SideFirstBidSuit() != trump) return true;
    return (DbledCall.By == BidLetter || DbledCall.By == PartnerLetter()) &&
           DbledCall.Strain != Auction.Contract.Strain;
}

bool CashOutMakesContract(i32 partner)
{
    if (!HasMasterCard() || WinningCard.Seat == partner || !FindSideSuitPartnerVoid()) return false;
    if (!HasMasterIn(ChosenSuit) || !HasTwoTopWinnersInChosenSuit()) return false;
    if (MakesContractWith(3)) return true;
    return AreRanksEquivalentIn(OwnRank(ChosenSuit, 2), OwnRank(ChosenSuit, 3), ChosenSuit) && MakesContractWith(4);
}

} // namespace kestrix
