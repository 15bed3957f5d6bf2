// Suit finders, shape tests and plans of the following-play rules.
#include "play/predicates/following_plans.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/suit_scan.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

// The ace holder's small cards opposite the other hand's low cards.
bool AceSmall(i32 aceHolder, i32 other, i32 s, bool jackAllowed)
{
    const i32 top = RankOf(aceHolder, s, 1), second = RankOf(aceHolder, s, 2);
    const i32 limit = jackAllowed ? kJack : kTen;
    return top == kAce && second != 0 && second <= limit && RankOf(other, s, 1) != 0 && RankOf(other, s, 1) < kTen;
}

bool HoldsNoTrump(i32 seat) { return !IsSuit(DealState.TrumpSuit) || RankOf(seat, DealState.TrumpSuit, 1) == 0; }

} // namespace

bool FindShortSuitPartnerAKQLong()
{
    return ChooseFirstSuit([](i32 s) {
        return OwnRank(s, 1) != 0 && OwnRank(s, 3) == 0 && PartnerRankChecked(s, 3) == kQueen && PartnerRankChecked(s, 1) == kAce && HoldsAtLeast(CurPartner(), s, 6) &&
               CombinedSuitLen() >= 9;
    });
}

bool FindSingletonBothShortNoMaster()
{
    return ChooseFirstSuit([](i32 s) {
        return PlayedCountOf(s) < 8 && !HoldsAtLeast(CurPartner(), s, 2) && HoldsExactly(CurSeat, s, 1) &&
               !SideHasMasterCard();
    }, ScanSuits::SideOnly);
}

bool FindPartnerVoidSuitOppsOutOfLed()
{
    CursorScope keep(CurSuit);
    bool found = false;
    if (!OppsOutOfLedSuit()) return false;
    for (i32 v = 1; v <= 4; ++v) {
        if (TrumpSuitIs(v) || OwnRank(v, 1) != 0 || CountedLenRef(v) < 4) continue;
        for (i32 s = 1; s <= 4; ++s) {
            if (TrumpSuitIs(s) || s == v || PartnerRankChecked(s, 1) != 0) continue;
            CurSuit = s;
            if (SideHasMasterCard()) continue;
            ChosenSuit = s;
            found = true;
            break;
        }
    }
    return found;
}

bool FindDummyLongSuitToRun()
{
    return ChooseFirstSuit([](i32 s) {
        return OwnRank(s, 1) != 0 && s == DummyShape.LongSuit && CountedSuitLen(true) >= 6 &&
               (DummyRank(s, 5) >= kNine || DummyRank(s, 3) >= kJack);
    });
}

bool OtherSuitWithAceOppKing()
{
    const i32 previous = ChosenSuit;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s) || s == previous) continue;
        CurSuit = s;
        if (CombinedSuitLen() >= 7 || OwnRank(s, 1) == 0 || PartnerRankChecked(s, 1) == 0 || (OwnRank(s, 1) != kAce && PartnerRankChecked(s, 1) != kAce) ||
            !RankStillOut(kKing))
            continue;
        CurSuit = previous;
        MarkSuitForSide();
        MarkAceSuit();
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool LowLdInAceSmallSuit()
{
    const bool slam = ContractLevel() == 6;
    const bool found = ChooseFirstSuit([slam](i32 s) {
        const i32 me = CurSeat, partner = CurPartner();
        bool accepted = false;
        if (AceSmall(partner, me, s, false))
            accepted = !SuitContract || HoldsAtLeast(me, s, 2) || HoldsNoTrump(me);
        else if (AceSmall(me, partner, s, slam))
            accepted = !SuitContract || HoldsAtLeast(partner, s, 2) || HoldsNoTrump(partner);
        if (!accepted) return false;
        if (!SuitContract) return true;
        return (PlayedCountOf(s) < 9 && !OppOutOfCurSuit()) || TrumpsAllAccounted();
    }, ScanSuits::SideOnly);
    if (found) ChosenCardIdx = BidSeatChosenSuitLen();
    return found;
}

bool ChoosePartnerSingletonSuit()
{
    const i32 entry = CurSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s) || PartnerRankChecked(s, 1) == 0) continue;
        CurSuit = s;
        if (HasMasterCard() || !HoldsExactly(CurPartner(), s, 1) || PartnerRankChecked(s, 1) >= kTen) continue;
        bool ok = false;
        if (NotrumpOrTrumpsAccounted()) ok = PlayedCount(false) + SideSuitLen() < 13;
        else ok = PlayedCountOf(s) < 8 || !OppOutOfCurSuit();
        if (ok) {
            CurCardIdx = 1;
            return true;
        }
    }
    CurSuit = entry;
    return false;
}

i32 FindLongFitSuitWithHonours()
{
    CursorScope keep(CurSuit);
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs}) {
        if (TrumpSuitIs(s) || CombinedSuitLenOf(s) < 9) continue;
        CurSuit = s;
        if (IsCurSuitSideLong()) return 0;
        if (OwnRank(s, 2) >= kJack || PartnerRankChecked(s, 2) >= kJack || (OwnRank(s, 1) >= kJack && PartnerRankChecked(s, 1) >= kJack)) return s;
        return 0;
    }
    return 0;
}

i32 LongestCountedSuit()
{
    for (i32 s : {kSpades, kHearts, kDiamonds, kClubs}) {
        bool longest = true;
        for (i32 o = 1; o <= 4; ++o)
            if (o != s && CountedLenRef(o) >= CountedLenRef(s)) longest = false;
        if (longest) return s;
    }
    return 0;
}

bool PlanLeadTowardPartnerAKx()
{
    const i32 entry = CurSuit;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == entry) continue;
        CurSuit = s;
        if (CombinedSuitLen() != 7 || !HoldsExactly(CurPartner(), s, 3) || PartnerRankChecked(s, 1) != kAce || PartnerRankChecked(s, 2) != kKing ||
            PartnerRankChecked(s, 3) < kNine || OwnRank(s, 1) < kNine || !RankStillOut(kQueen) || !RankStillOut(kJack))
            continue;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclMark = true;
        PlanLeadF = true;
        FinesseSuit = s;
        return true;
    }
    return false;
}

bool PlanSingletonToPartnerAKQ()
{
    // The plan is made whatever partner's winners elsewhere: the lead rules
    // that follow it ask only for the suit and the hand to reach.
    bool found = false;
    for (i32 s = 1; s <= 4; ++s) {
        if (!HoldsExactly(CurSeat, s, 1) || PartnerRankChecked(s, 1) != kAce || PartnerRankChecked(s, 2) != kKing || PartnerRankChecked(s, 3) != kQueen ||
            !HoldsAtLeast(CurPartner(), s, 5) || PartnerRankChecked(s, 4) < kEight)
            continue;
        PlanSuits[0] = s;
        PlanActiveF = true;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurPartner();
        found = true;
    }
    return found;
}

bool PlanSuitWithWinners()
{
    CursorScope keep(CurSuit);
    const i32 led = CurrentTrick[1].Suit;
    for (i32 s = 1; s <= 4; ++s) {
        if (OwnRank(s, 1) == 0) continue;
        CurSuit = s;
        const bool passes = (s != led && HasMasterCard()) ||
                            (HasTwoTopWinners() && !(WinningCard.Rank == kKing && OwnRank(s, 1) == kAce)) ||
                            (NotrumpOrTrumpsAccounted() && PlayedCount(false) + SideSuitLen() == 13) || SideCardsContinueRun();
        if (!passes) continue;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclMark = false;
        return true;
    }
    return false;
}

bool TouchingTopsOppsHoldNext()
{
    const i32 c1 = OwnRank(CurSuit, 1), p1 = PartnerRankChecked(CurSuit, 1);
    if (c1 == 0 || p1 == 0 || (c1 != p1 + 1 && p1 != c1 + 1)) return false;
    const i32 lower = c1 < p1 ? c1 : p1;
    return lower > 1 && RankStillOut(lower - 1);
}

bool CanDrawOppTrumpsWithMaster()
{
    if (!IsSuit(DealState.TrumpSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = DealState.TrumpSuit;
    const i32 n = PlayedCount(true) + SideSuitLen();
    if (!HasMasterCard()) return false;
    switch (n) {
    case 10: return HasThreeTopWinners() && PartnerTopTwoAreWinners();
    case 11:
        return HasThreeTopWinners() || (HasTwoTopWinners() && PartnerTopIsWinner(false)) || PartnerTopTwoAreWinners();
    case 12: return HasTwoTopWinners() || PartnerTopIsWinner(false);
    default: return false;
    }
}

bool DummyHasTwoSuitsOfWinners()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 declarer = IsSeat(DummySeat()) ? PartnerOf(DummySeat()) : 0;
    CursorScope keep(CurSeat, CurSuit);
    CurSeat = DummySeat();
    const i32 lng = DummyShape.LongSuit;
    if (!IsSuit(lng)) return false;
    if (FindSuitToCash(lng) >= 1) return true;
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == lng || PlayedCountOf(s) >= 3) continue;
        CurSuit = s;
        const bool counted =
            HasMasterCard() || (HoldsAtLeast(CurSeat, s, 2) && OwnRank(s, 1) + 1 == RankOf(declarer, s, 1) &&
                                PartnerTopIsWinner(false));
        if (!counted) continue;
        ++count;
        if (HasTwoTopWinners()) ++count;
    }
    return count >= 2;
}

bool SideHoldsAllFourMasters()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!SideHasMasterCard()) return false;
    }
    return true;
}

bool FindShortSuitOppsHoldAce()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (CombinedSuitLen() >= 6 || (OwnRank(s, 1) >= kQueen && PartnerRankChecked(s, 1) >= kQueen) || !HoldsAtLeast(CurPartner(), s, 2) ||
            !HoldsAtLeast(CurSeat, s, 2) || !RankStillOut(kAce))
            continue;
        if (RankAccountedFor(kKing) || RankAccountedFor(kQueen)) return true;
    }
    return false;
}

bool TwoSuitHandHasLongWinner()
{
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    CursorScope keep(CurSuit);
    for (i32 s : {a, b}) {
        CurSuit = s;
        if (IsCurSuitSideLong() && PartnerRankChecked(s, 1) != 0 && (HasMasterCard() || !OppsDefeatWith(1, false))) return true;
    }
    return false;
}

bool PartnerTwoSuitsWithTrumps()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat);
    CurSeat = PartnerOf(CurSeat);
    i32 a = 0, b = 0;
    return FindTwoSuitsHeld(a, b) && IsSuit(DealState.TrumpSuit) && (a == DealState.TrumpSuit || b == DealState.TrumpSuit);
}

bool HasRunnableSideSuit()
{
    const i32 n = CombinedSuitLen();
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        const i32 m = CombinedSuitLenOf(s);
        if (n < 7 && OwnRank(s, 1) == kAce && OwnRank(s, 3) == kQueen && !HoldsAtLeast(CurPartner(), s, 2) && m >= 7) return true;
        if (n < 5 && OwnRank(s, 3) >= kJack && !HoldsAtLeast(CurPartner(), s, 3) && PartnerRankChecked(s, 1) >= kJack && m >= 6) return true;
    }
    return false;
}

i32 CardsShortOfNineFit()
{
    const i32 n = DummyStartSuitLen() + BidSeatCurSuitLen();
    if (SuitContract) return 9 - n >= 1 ? 9 - n : 11 - n;
    return 9 - n >= 2 ? 9 - n : 11 - n;
}

bool TopSequenceUnderKingOut()
{
    const i32 top = OwnRank(CurSuit, 1), second = OwnRank(CurSuit, 2);
    if (top == kJack && second == kTen) return RankStillOut(kKing) && RankStillOut(kQueen);
    return top == kQueen && second >= kTen && RankStillOut(kKing);
}

} // namespace kestrix
