#include "play/predicates/own_side_holdings.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

i32 OwnTrumpCount() { return DummyIsToPlay() ? DummyTrumpLen() : BidSeatTrumpLen(); }

} // namespace

bool DevSuitLedNoHighCards()
{
    const i32 l = CurrentTrick[1].Suit;
    if (!IsSuit(DevSuit) || DevSuit != l) return false;
    const i32 played = PlayedCountOf(l);
    const bool fourMine = HoldsAtLeast(CurSeat, l, 4), fourTheirs = HoldsAtLeast(CurPartner(), l, 4);
    return played < 6 && OwnRank(l, 2) < kJack && CurPartnerRank(l, 2) < kJack && PlayedRankOf(l, 1) < kJack &&
           (played >= 4 || OwnRank(l, 1) >= kKing || fourMine) && (OwnRank(l, 1) != kJack || fourMine || fourTheirs);
}

i32 PartnerSequenceLow()
{
    const i32 s = CurSuit;
    if (HoldsExactly(CurPartner(), s, 1)) return CurPartnerRank(s, 1);
    if (CurPartnerRank(s, 2) == 0 || CurPartnerRank(s, 2) != CurPartnerRank(s, 1) - 1) return 0;
    i32 k = 1;
    while (k < 13 && CurPartnerRank(s, k + 1) != 0 && CurPartnerRank(s, k + 1) == CurPartnerRank(s, k) - 1) ++k;
    return CurPartnerRank(s, k);
}

bool TopHonourGuarded()
{
    const i32 s = CurSuit, top = OwnRank(s, 1), l1 = PlayedRankOf(s, 1), l2 = PlayedRankOf(s, 2);
    if (top == kQueen) return HoldsAtLeast(CurSeat, s, 4) || (HoldsAtLeast(CurSeat, s, 3) && l1 > kQueen);
    if (top == kKing) return HoldsAtLeast(CurSeat, s, 3);
    if (top == kJack)
        return HoldsAtLeast(CurSeat, s, 5) || (HoldsAtLeast(CurSeat, s, 4) && l1 > kJack) ||
               (HoldsAtLeast(CurSeat, s, 2) && l2 > kJack);
    return false;
}

bool SideAQSuitKingOut()
{
    return AnySuitPasses(
        [](i32 s) {
            return (PlayedRankOf(s, 1) != kKing && CurPartnerRank(s, 1) == kAce && CurPartnerRank(s, 2) == kQueen && OwnRank(s, 1) != kKing) ||
                   (OwnRank(s, 1) == kAce && OwnRank(s, 2) == kQueen && CurPartnerRank(s, 1) != kKing);
        });
}

bool PartnerAKJTrumpsQueenOut()
{
    const i32 t = TrumpSuitNow();
    return IsSuit(t) && CurPartnerRank(t, 2) == kKing && CurPartnerRank(t, 3) == kJack && HoldsAtLeast(CurPartner(), t, 4) && RankStillOutIn(t, kQueen);
}

bool PartnerAKSuitQueenOut()
{
    return AnySuitPasses(
        [](i32 s) {
            return PlayedCountOf(s) <= 7 && (CombinedSuitLen() == 5 || CombinedSuitLen() == 6) && CurPartnerRank(s, 2) == kKing &&
                   RankStillOutIn(s, kQueen) && CurPartnerRank(s, 3) < kJack && DealtCountOf(s) == 0;
        }, ScanSuits::SideOnly);
}

bool PartnerLacksOuterHonours()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == CurSuit) continue;
        if (CurPartnerRank(s, 1) >= kQueen && HoldsAtLeast(CurSeat, s, 1)) return false;
    }
    return true;
}

bool LongSuitPartnerNoOuterHonours() { return IsCurSuitSideLong() && PartnerLacksOuterHonours(); }

bool PartnerVoidSuitShortOfTrumps()
{
    const i32 t = TrumpSuitNow();
    return AnySuitPasses(
        [t](i32 s) {
            if (!HoldsAtLeast(CurSeat, s, 2) || HoldsAtLeast(CurPartner(), s, 1)) return false;
            const i32 b = HeldLenRef(s);
            return RankOf(CurPartner(), t, b + 1) == 0 && !LhoOutOfSuit() && !SideHasMasterCard();
        }, ScanSuits::SideOnly);
}

bool MasterInSuitPartnerHolds()
{
    return AnySuitPasses([](i32 s) { return HoldsAtLeast(CurSeat, s, 1) && HasMasterCard() && HoldsAtLeast(CurPartner(), s, 1); });
}

bool SideMasterPartnerWeakPartScore()
{
    if (ContractLevel() >= 4) return false;
    return AnySuitPasses([](i32 s) { return SideHasMasterCard() && CurPartnerRank(s, 2) < kTen && PlayedCountOf(s) <= 8; }, ScanSuits::SideOnly);
}

bool MasterAndSecondWinsInSuit(i32 suit)
{
    if (!IsSuit(suit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = suit;
    return HasMasterCard() && (HoldsExactly(CurSeat, suit, 1) || HasTwoTopWinners());
}

bool SideAKQSuitsJackOut()
{
    const bool partnerSuit =
        AnySuitPasses([](i32 s) { return CurPartnerRank(s, 3) == kQueen && HoldsAtLeast(CurPartner(), s, 5) && RankStillOutIn(s, kJack); });
    if (!partnerSuit) return false;
    return AnySuitPasses(
        [](i32 s) {
            return OwnRank(s, 3) == kQueen && (RankStillOutIn(s, kJack) || (CurPartnerRank(s, 1) == kJack && HeldCount(CurSeat, s) <= 3 &&
                                                            HeldCount(CurPartner(), s) <= 3));
        });
}

bool HasTwoGoodSideSuits()
{
    CursorScope keep(CurSuit);
    auto good = [](i32 s) { return OwnRank(s, 2) >= kQueen || OwnRank(s, 3) >= kTen; };
    for (i32 s = 1; s <= 4; ++s) {
        if (!NotTheTrumpSuit(s)) continue;
        CurSuit = s;
        if (SuitLenOfCurSuit() < 5 || !good(s)) continue;
        for (i32 t = 1; t <= 4; ++t) {
            if (t == s) continue;
            CurSuit = t;
            if (SuitLenOfCurSuit() >= 4 && good(t)) return true;
        }
        CurSuit = s;
    }
    return false;
}

bool AceSuitBesideShortWeakSuit()
{
    const i32 w = ShortWeakSuit;
    if (!IsSuit(w) || !RankStillOutIn(w, kKing)) return false;
    return AnySuitPasses([w](i32 s) { return s != w && OwnRank(s, 1) == kAce && CombinedSuitLen() < 5 && RankStillOutIn(s, kKing); }, ScanSuits::SideOnly);
}

bool BidHandNoTenPlus()
{
    for (i32 s = 1; s <= 4; ++s)
        if (DealtRankOf(s, 1) >= kTen) return false;
    return true;
}

bool PartnerShortWeakInSuit() { return PartnerShorterInSuit() && SuitRunReachesTarget() && CurPartnerRank(CurSuit, 1) < kTen; }

i32 SideAceCount()
{
    i32 n = CountAces();
    for (i32 s = 1; s <= 4; ++s)
        if (CurPartnerRank(s, 1) == kAce) ++n;
    return n;
}

bool SuitRunReachesTarget()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    i32 n = CurSeat == DummySeat() ? CountedLenRef(CurSuit) : HeldLenRef(CurSuit);
    const bool defender = BidSeatIsDefender();
    const i32 played = PlayedCount(false);
    bool established = false;
    if (!defender) established = played + SideSuitLen() >= 12 || (played + SideSuitLen() == 11 && HasTwoTopWinners());
    else established = played + BidSeatCurSuitLen() >= 12;
    const i32 d = DummySeat();
    const i32 seen = played + (defender ? BidSeatCurSuitLen() : SideSuitLen());
    if (!established && seen >= 10 && HoldsAtLeast(CurSeat, CurSuit, 3) && OwnRank(CurSuit, 1) > RankOf(d, CurSuit, 1) &&
        OwnRank(CurSuit, 2) > RankOf(d, CurSuit, 2) &&
        (MasterAfterTwoTopsAndDummy() || (seen >= 11 && SecondBecomesMasterAfterTop()))) {
        established = true;
        if (CurSuit != CurrentTrick[1].Suit) ++n;
    }
    if (!established && seen == 11 && SecondBecomesMasterAfterTop()) established = true;
    if (!established) return false;
    const i32 won = IsNorthSouth(CurSeat) ? PlayCounts.TricksNS : CardsPlayedByCurSeat() - PlayCounts.TricksNS;
    const i32 target = defender ? 7 - ContractLevel() : ContractLevel() + 6;
    return n + won >= target;
}

bool HoldsHalfRemainingTrumps()
{
    if (!IsSuit(TrumpSuitNow())) return false;
    const i32 t = OwnTrumpCount();
    return 13 - t - PlayedCountOf(TrumpSuitNow()) <= t;
}

bool OwnTrumpsAllHigh()
{
    const i32 t = OwnTrumpCount();
    if (t == 0 || !HoldsHalfRemainingTrumps()) return false;
    const i32 low = OwnRank(TrumpSuitNow(), t);
    return low > RankOf(LhoOf(CurSeat), TrumpSuitNow(), 1) && low > RankOf(RhoOf(CurSeat), TrumpSuitNow(), 1);
}

bool TrumpsLongestSuit()
{
    const i32 t = TrumpSuitNow();
    if (!SuitContract || !IsSuit(t)) return false;
    auto len = [](i32 s) { return DummyIsToPlay() ? CountedLenRef(s) : HeldLenRef(s); };
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && len(s) >= len(t)) return false;
    return true;
}

i32 CountTenPlusTrumps()
{
    i32 n = 0;
    for (i32 k = 1; k <= 6 && OwnRank(TrumpSuitNow(), k) >= kTen; ++k) ++n;
    return n;
}

bool TrumpJ109Accounted()
{
    const i32 t = TrumpSuitNow();
    return IsSuit(t) && !RankStillOutIn(t, kJack) && !RankStillOutIn(t, kTen) && !RankStillOutIn(t, kNine);
}

i32 PartnerTenPlusTrumps()
{
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k)
        if (CurPartnerRank(TrumpSuitNow(), k) >= kTen) ++n;
    return n;
}

i32 PlayedTenPlusTrumps()
{
    i32 n = 0;
    for (i32 k = 1; k <= 5; ++k)
        if (PlayedRankOf(TrumpSuitNow(), k) >= kTen) ++n;
    return n;
}

bool TopTrumpsNotAllPartnerOrPlayed() { return PartnerTenPlusTrumps() + PlayedTenPlusTrumps() != 5; }

bool SingleMasterTrumpNotSetting()
{
    if (!IsSuit(TrumpSuitNow())) return false;
    CursorScope keep(CurSuit);
    CurSuit = TrumpSuitNow();
    return HasMasterCard() && !HasTwoTopWinners() && !DefeatsContractWith(1);
}

bool FewMasterCrossings()
{
    const i32 b = BidSeatTrumpLen(), d = DummyTrumpLen();
    if (b < 1 || b > 13 || d < 1 || d > 13) return false;
    i32 count = 0;
    {
        CursorScope keep(CurSuit);
        for (i32 s = 1; s <= 4; ++s) {
            CurSuit = s;
            if (HoldsAtLeast(CurSeat, s, 1) && HasMasterCard() && HoldsAtLeast(CurPartner(), s, 1)) ++count;
        }
    }
    if (SuitContract) {
        const i32 t = TrumpSuitNow(), p = CurPartnerRank(t, 1);
        auto between = [&](i32 k) { return k >= 2 && p < OwnRank(t, k - 1) && p > OwnRank(t, k); };
        if (IsDeclarer() ? between(b) : between(d)) ++count;
    }
    return count < 2;
}

bool PartnerTopNextMasterWithTrumps()
{
    const bool accounted = TrumpsAllAccounted();
    const i32 n = BidSeatTrumpLen(), t = TrumpSuitNow(), s = CurSuit;
    if ((HoldsAtLeast(CurSeat, s, 1) || SuitContract) && !accounted && BothOppsOutOfSuit()) return false;
    const i32 top = CurPartnerRank(s, 1);
    auto played = [](std::initializer_list<i32> ranks) {
        i32 k = 0;
        for (i32 r : ranks)
            if (IsRankPlayed(r)) ++k;
        return k;
    };
    auto trumpsTwo = [&]() { return HoldsAtLeast(CurPartner(), t, 2) && OwnRank(t, n + 1) < CurPartnerRank(t, 2); };
    if (top == kQueen && played({kAce, kKing}) == 1) return trumpsTwo();
    if (top == kJack && played({kAce, kKing, kQueen}) == 2) return trumpsTwo();
    if (top == kTen && played({kAce, kKing, kQueen, kJack}) == 3)
        return HoldsAtLeast(CurPartner(), t, 3) && OwnRank(t, n + 2) < CurPartnerRank(t, 3);
    return false;
}

bool SuitRunMakesContract()
{
    const i32 t = TrumpSuitNow();
    if (!IsSuit(t)) return false;
    CursorScope keep(CurSuit);
    CurSuit = t;
    const i32 m = PartnerShorterInSuit() ? BidSeatTrumpLen() : SideSuitLen() - BidSeatTrumpLen();
    auto walk = [](i32 seat, i32 s) {
        i32 n = 2;
        for (i32 k = 3; k <= 13 && RankOf(seat, s, k) != 0; ++k) {
            if (RankOf(seat, s, k) == RankOf(seat, s, k - 1) - 1 || PlayedCount(false) + SideSuitLen() >= 11) ++n;
            else break;
        }
        return n;
    };
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || !HoldsAtLeast(CurSeat, s, 1)) continue;
        CurSuit = s;
        if (!HasMasterCard()) continue;
        i32 n = 1;
        if (HasTwoTopWinners()) n = walk(CurSeat, s);
        else if (HoldsAtLeast(CurSeat, s, 2) && PartnerTopTwoAreWinners()) n = walk(CurPartner(), s);
        if (MakesContractWith(n + m)) return true;
    }
    return false;
}

} // namespace kestrix
