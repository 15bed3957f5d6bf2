// Tests and counts of the lead rules.
#include "play/predicates/lead_tests.h"

#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/counting.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"

namespace kestrix {

namespace {

// Cards of `floor` or higher among the first `n` trumps of CurSeat, of
// partner and (with the flag) of the trumps played.
i32 HighTrumps(i32 n, i32 floor, bool played)
{
    const i32 t = TrumpSuitNow();
    i32 count = 0;
    for (i32 k = 1; k <= n; ++k) {
        count += OwnRank(t, k) >= floor;
        count += PartnerRankChecked(t, k) >= floor;
        if (played) count += PlayedRankOf(t, k) >= floor;
    }
    return count;
}

i32 SharedSuitNoMaster(bool skipTrumps, i32 except)
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if ((skipTrumps && TrumpSuitIs(s)) || s == except || OwnRank(s, 1) == 0 || PartnerRankChecked(s, 1) == 0) continue;
        CurSuit = s;
        if (!SideHasMasterCard()) return s;
    }
    return 0;
}

} // namespace

bool ThreeHighTrumpsLeft()
{
    const i32 t = TrumpSuitNow();
    if (!IsSuit(t) || PlayedRankOf(t, 2) < kQueen || HighTrumps(4, kNine, false) != 3) return false;
    ThreeHighTrumpsF = true;
    return true;
}

i32 OppTopTrumpsCount() { return IsSuit(TrumpSuitNow()) ? 5 - HighTrumps(5, kTen, true) : 0; }

bool SideFourTrumpHonours() { return IsSuit(TrumpSuitNow()) && HighTrumps(5, kTen, false) == 4; }

bool SevenTrumpsJackFourthTenFifth()
{
    const i32 t = TrumpSuitNow();
    if (!IsSuit(t)) return false;
    const bool sevenTrumps = (DealtCountOf(t) >= 7 && DealtRankOf(t, 4) == kJack) ||
                             (HoldsAtLeast(CurPartner(), t, 7) && PartnerRankChecked(t, 4) == kJack);
    if (!sevenTrumps) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && (DealtRankOf(s, 5) == kTen || PartnerRankChecked(s, 5) == kTen)) return true;
    return false;
}

bool TopTrumpRunFromPlayed()
{
    ChosenCardIdx = 0;
    const i32 t = TrumpSuitNow();
    if (!IsSuit(t)) return false;
    const i32 high = PlayedRankOf(t, 1), top = OwnRank(t, 1);
    i32 runLow = 0;
    if (high > top) {
        runLow = high;
        for (i32 k = 2; k <= 13 && PlayedRankOf(t, k) == runLow - 1; ++k) runLow = PlayedRankOf(t, k);
    }
    if (high >= top && top != runLow - 1) return false;
    for (i32 k = 1; k < 13 && OwnRank(t, k + 1) != 0 && OwnRank(t, k + 1) + 1 == OwnRank(t, k); ++k) ChosenCardIdx = k + 1;
    return ChosenCardIdx > 2;
}

bool RhoHoldsLastThreeTrumps()
{
    const i32 t = TrumpSuitNow();
    if (!IsSuit(t)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    if (RankAccountedFor(kJack) || !RankAccountedFor(kAce) || !RankAccountedFor(kKing) || !RankAccountedFor(kQueen) ||
        OwnRank(t, 2) < kQueen || TrumpsAllAccounted() || !OnlyLhoOutOfTrumps() || PlayedCount(true) + SideSuitLen() != 10)
        return false;
    return FindPartnerEntry(false) || FindSideSuitPartnerVoid();
}

bool SolidTrumpsMasterDoubletonContract()
{
    if (!IsTrumpSideLongSuit() || !SolidTrumpsAKQ() || !FindMasterDoubletonPartnerRuffs()) return false;
    const i32 n = IsDeclarer() ? BidSeatTrumpLen() : DummyTrumpLen();
    return MakesContractWith(n + 2);
}

i32 ChosenSuitLenForSeat()
{
    if (!IsSuit(ChosenSuit)) return 0;
    CursorScope keep(CurSuit);
    CurSuit = ChosenSuit;
    return CurSeat == DummySeat() ? CountedSuitLen(true) : BidSeatCurSuitLen();
}

bool CrossruffSuitsFitTrumps()
{
    const i32 t = TrumpSuitNow();
    if (!IsSuit(t)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    bool found = false;
    if (!SideHoldsAKQ(false, found)) return false;
    if (!HasTrumpsAndOneSideSuit(true)) return false;
    const i32 s1 = ChosenSuit;
    if (ChosenSuitLenForSeat() > DeclSideTrumpLen()) return false;
    if (!HasTrumpsAndOneSideSuit(false) || ChosenSuit == s1) return false;
    return ChosenSuitLenForSeat() <= DeclSideTrumpLen();
}

bool DefeatThreatWithTopTrump()
{
    return OppsDefeatWith(2, false) && OppsHoldTopTrump() && FindSharedSuitLackingMaster(false);
}

bool TrumpIsOnlyLongMarkedSuit()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t) || !LongSuitMarked[t]) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && LongSuitMarked[s]) return false;
    return true;
}

bool TrumpsAccountedWinnerMemoSuit() { return TrumpsAllAccounted() && WinnerMemo.Suit == CurSuit; }

bool PartnerTopExtendsSequence()
{
    const i32 s = CurSuit;
    if (OwnRank(s, 1) == 0) return false;
    i32 k = 1;
    while (k < 13 && OwnRank(s, k + 1) != 0 && OwnRank(s, k + 1) + 1 == OwnRank(s, k)) ++k;
    return PartnerRankChecked(s, 1) != 0 && OwnRank(s, k) == PartnerRankChecked(s, 1) + 1;
}

i32 FirstSharedSuitLackingMaster(bool excludeTrumps) { return SharedSuitNoMaster(excludeTrumps, 0); }

i32 FirstSharedSuitNoMasterExcept(i32 except) { return SharedSuitNoMaster(false, except); }

i32 FindAceSmallDoubleton()
{
    for (i32 s = 1; s <= 4; ++s)
        if (!TrumpSuitIs(s) && HoldsExactly(CurSeat, s, 2) && OwnRank(s, 1) == kAce && OwnRank(s, 2) < kTen) return s;
    return 0;
}

bool TwoTopWinnersWithLength(bool useChosen)
{
    CursorScope keep(CurSuit);
    if (useChosen) {
        if (!IsSuit(ChosenSuit)) return false;
        CurSuit = ChosenSuit;
        return PartnerTopTwoAreWinners() && HoldsAtLeast(CurPartner(), ChosenSuit, 3);
    }
    if (SuitContract && FindPartnerVoidMasterSuit()) CurSuit = ChosenSuit;
    const i32 s = CurSuit;
    return IsSuit(s) && HasTwoTopWinners() && HoldsAtLeast(CurSeat, s, 3) && !TrumpSuitIs(s);
}

i32 RhoDefSuitSlot() { return IsSeat(CurSeat) ? DefSuitSlotOf(RhoOf(CurSeat)) : 0; }

void MarkSuitForLastLeader()
{
    const i32 seat = LastTrick[1].Seat;
    if (IsSeat(seat) && IsSuit(CurSuit)) SeatSuitFlagOf(seat, CurSuit) = true;
}

bool OppBidderIsLho()
{
    if (!IsSeat(CurSeat)) return false;
    TCallRec first;
    OppFirstBid(first);
    return first.By == SeatToLetter(LhoOf(CurSeat));
}

bool LastLeadEncourages()
{
    const i32 r = LastTrick[1].Rank;
    if (IsEnemyConvOn("RevSignF")) return r != 0 && r < kSeven;
    return r >= kSeven && r <= kJack;
}

} // namespace kestrix
