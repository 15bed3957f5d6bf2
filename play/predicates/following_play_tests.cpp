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

namespace kestrix {

namespace {

i32 Mine(i32 suit, i32 k) { return RankOf(CurSeat, suit, k); }
i32 His(i32 suit, i32 k) { return RankOf(PartnerSeat(), suit, k); }
bool IsTrumpSuit(i32 suit) { return SuitContract && suit == DealState.TrumpSuit; }

} // namespace

bool BlockedHonourDoubleton()
{
    if (SuitContract && !TrumpsAllAccounted() && !IsTrumpSuit(CurSuit)) return false;
    return HoldsExactly(CurSeat, CurSuit, 2) && Mine(CurSuit, 1) >= kKing && His(CurSuit, 1) >= kKing &&
           His(CurSuit, 2) != 0 && !HasTwoTopWinners() && PartnerLacksMasterOutside(CurSuit, false);
}

bool KingJackDoubletonInDummyLong()
{
    return !SuitContract && LowWinnerFoundF && HoldsExactly(CurSeat, CurSuit, 2) && Mine(CurSuit, 1) == kKing &&
           Mine(CurSuit, 2) == kJack && His(CurSuit, 4) != 0 && His(CurSuit, 3) >= kEight &&
           CurSuit == DummyShape.LongSuit && PlayedRankOf(CurSuit, 3) == 0 && !RankAccountedFor(kQueen);
}

bool HonourCountByLength()
{
    // Lengths seven to nine are not counted: the holding tests there never
    // changed the answer.
    switch (CombinedSuitLen()) {
    case 10: return !RankAccountedFor(kKing);
    case 11: return Mine(CurSuit, 2) == kJack && !RankAccountedFor(kQueen) && RankAccountedFor(kKing);
    default: return false;
    }
}

bool FindMasterDoubletonSuit()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTrumpSuit(s)) continue;
        CurSuit = s;
        if (HasMasterCard() && HoldsExactly(CurSeat, s, 2) && !(SuitContract && His(DealState.TrumpSuit, 1) != 0) &&
            !HasTwoTopWinners() && PlayedCountOf(s) < 6 && CombinedSuitLen() < 6) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool BothShortPartnerTopWins()
{
    return PartnerTopIsWinner(false) && His(CurSuit, 3) == 0 && Mine(CurSuit, 3) == 0 &&
           (HasMasterCard() || AreRanksEquivalent(His(CurSuit, 1), Mine(CurSuit, 1)));
}

bool FourthHandOneTrickFromDefeat()
{
    return TrumpsAllAccounted() && TrickPos == 4 && !IsTrumpSuit(WinningCard.Suit) && OppsDefeatWith(1, false);
}

bool HasKingThirdPartnerSmall()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (IsTrumpSuit(s)) continue;
        if (HoldsExactly(CurSeat, s, 3) && Mine(s, 1) == kKing && Mine(s, 2) <= kTen && His(s, 3) != 0 &&
            His(s, 1) <= kTen)
            return true;
    }
    return false;
}

bool FreshQJxSuitPartnerSmall()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit) continue;
        if (PlayedRankOf(s, 1) == 0 && DealtCountOf(s) == 3 && DealtRankOf(s, 1) == kQueen &&
            DealtRankOf(s, 2) == kJack && His(s, 3) != 0 && His(s, 1) <= kTen)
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
        if (IsTrumpSuit(s) || RhoOutOfSuit()) {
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
           Mine(ChosenSuit, 1) == kAce && Mine(ChosenSuit, 2) == kQueen &&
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
    return AreRanksEquivalentIn(Mine(ChosenSuit, 2), Mine(ChosenSuit, 3), ChosenSuit) && MakesContractWith(4);
}

} // namespace kestrix
