#include "play/predicates/nt_declarer_lead_tests.h"

#include "core/cursor_scope.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"

namespace kestrix {

namespace {

} // namespace

bool FindAKSevenCardSuitOppsQJ()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NothingPlayedInSuit(s) || OwnRank(s, 1) < kKing || PartnerRankOf(s, 1) < kKing || OwnRank(s, 2) < kNine || PartnerRankOf(s, 2) < kNine) continue;
        if (!HoldsExactly(p, s, 2) || !RankStillOutIn(s, kQueen) || !RankStillOutIn(s, kJack) || SideSuitLenOf(s) != 7) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindAceOutLongHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!RankStillOutIn(s, kAce) || !HoldsAtLeast(CurSeat, s, 4) || OwnRank(s, 1) < kQueen) continue;
        if (!HoldsAtLeast(p, s, 3) || PartnerRankOf(s, 1) < kQueen || CombinedSuitLenOf(s) < 7) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

namespace {

bool AQOutSuit(bool doubletonHere)
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NothingPlayedInSuit(s) || !HoldsAtLeast(p, s, 3) || PartnerRankOf(s, 2) < kNine || PartnerRankOf(s, 3) >= kNine) continue;
        const bool mine = doubletonHere ? HoldsExactly(CurSeat, s, 2) && OwnRank(s, 2) >= kNine
                                        : HoldsAtLeast(CurSeat, s, 3) && OwnRank(s, 2) >= kNine && OwnRank(s, 3) < kNine;
        if (!mine || !RankStillOutIn(s, kAce) || !RankStillOutIn(s, kQueen)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

void SetDeclPlanByQueen(i32 s)
{
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = PartnerRankOf(s, 2) == kQueen ? PartnerOf(CurSeat) : CurSeat;
}

} // namespace

bool FindAQOutSuitBothThree() { return AQOutSuit(false); }
bool FindAQOutSuitDoubletonHere() { return AQOutSuit(true); }

bool FindQueenSecondLongSuitAceOut()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!RankStillOutIn(s, kAce)) continue;
        CurSuit = s;
        const bool his = HoldsAtLeast(p, s, 4) && (PartnerRankOf(s, 2) == kQueen || PartnerRankOf(s, 2) == kKing) && PartnerRankOf(s, 3) >= kTen &&
                         PartnerLongerInSuit() && HoldsAtLeast(CurSeat, s, 2);
        const bool mine = HoldsAtLeast(CurSeat, s, 4) && OwnRank(s, 2) == kQueen && OwnRank(s, 3) >= kTen && PartnerShorterInSuit() &&
                          HoldsAtLeast(p, s, 2);
        if (!his && !mine) continue;
        ChosenSuit = s;
        SetDeclPlanByQueen(s);
        return true;
    }
    return false;
}

bool PartnerTopOverGap(i32 partner)
{
    const i32 s = ChosenSuit;
    if (!IsSeat(CurSeat) || !IsSeat(partner) || !IsSuit(s)) return false;
    const i32 o1 = RankOf(CurSeat, s, 1), p1 = RankOf(partner, s, 1), p2 = RankOf(partner, s, 2);
    if (p1 == 0) return false;
    return (o1 == p1 - 2 && p2 != p1 - 1) || (p2 == p1 - 2 && o1 != p1 - 1);
}

bool ChosenSuitThroughStoppedLead(i32 partner)
{
    const i32 o = OpeningLd.Suit, c = ChosenSuit;
    if (!IsSeat(CurSeat) || !IsSeat(partner) || !IsSuit(o) || !IsSuit(c)) return false;
    CursorScope keep(CurSuit);
    CurSuit = o;
    if (CombinedSuitLen() >= 6 || HasMasterIn(o) || !HasStopper(o) || !NothingPlayedInSuit(c)) return false;
    if (RankOf(partner, o, 1) >= kJack || OwnRank(o, 1) < kQueen || OwnRank(o, 2) >= kJack) return false;
    return RankOf(partner, c, 1) >= kKing && RankOf(partner, c, 2) == kJack && OwnRank(c, 1) >= kKing;
}

bool FindKingsNineFinesseSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (PlayedAtLeast(s, 2) || !HoldsAtLeast(CurSeat, s, 3) || OwnRank(s, 1) < kKing || OwnRank(s, 2) < kNine) continue;
        if (PartnerRankOf(s, 1) < kKing || PartnerRankOf(s, 2) < kNine || !RankStillOutIn(s, kQueen)) continue;
        CurSuit = s;
        if (IsCurSuitSideLong()) continue;
        ChosenSuit = s;
        FinesseSuit = s;
        LdToPartnerF = true;
        return true;
    }
    return false;
}

bool FindQueenSecondOverPartnerJack()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NothingPlayedInSuit(s) || DealtRankOf(s, 2) != kQueen || DealtRankOf(s, 1) == kAce) continue;
        if (!HoldsAtLeast(p, s, 3) || PartnerRankOf(s, 1) != kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindHonourDoubletonToUnblock()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit || !HoldsExactly(CurSeat, s, 2) || OwnRank(s, 2) < kQueen || PartnerRankOf(s, 2) != kJack) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() && !IsSolidMidFitSuit()) continue;
        ChosenSuit = s;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        return true;
    }
    return false;
}

bool FindLongSuitBesideShortAK(i32& suit)
{
    suit = 0;
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat, BidSeat, CurSuit);
    CurSeat = BidSeat = PartnerOf(CurSeat);
    const auto fits = [](i32 s, bool first) {
        CurSuit = s;
        const i32 combined = CombinedSuitLen();
        const bool len = first ? combined == 7 && DealtCountOf(s) <= 2 : DealtCountOf(s) >= 6 && combined >= 8;
        return len && !IsCurSuitSideLong() && SideDealtTopHonours(s, true);
    };
    for (i32 s = 1; s <= 4 && suit == 0; ++s)
        if (fits(s, true)) suit = s;
    if (suit == 0) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == suit || !fits(s, false)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindAKQFiveCardNineFitSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!NothingPlayedInSuit(s) || !HoldsExactly(CurSeat, s, 5)) continue;
        if (OwnRank(s, 1) != kAce || OwnRank(s, 2) != kKing || OwnRank(s, 3) != kQueen) continue;
        CurSuit = s;
        if (CombinedSuitLen() != 9 || !RankStillOutIn(s, kJack) || PartnerRankOf(s, 4) >= OwnRank(s, 4) || HasEntrySuitOutside(false)) continue;
        ChosenSuit = s;
        PlanSuits[0] = s;
        SeatSuitMemo.Suit = s;
        SeatSuitMemo.Seat = p;
        return true;
    }
    return false;
}

bool FindAceOnlyOutShortSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (!RankStillOutIn(s, kAce) || RankStillOutIn(s, kKing) || RankStillOutIn(s, kQueen) || RankStillOutIn(s, kJack)) continue;
        if (CombinedSuitLenOf(s) >= 7) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool HasWeakUnplayedShortSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        if (PlayedAtLeast(s, 4)) continue;
        CurSuit = s;
        if (CombinedSuitLen() >= 6 || SideHasMasterCard()) continue;
        if ((OwnRank(s, 1) < kJack || PartnerRankOf(s, 1) < kJack) && OwnRank(s, 2) < kJack && PartnerRankOf(s, 2) < kJack) return true;
    }
    return false;
}

bool FindQueenTenDoubletonSuit()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (!RankStillOutIn(s, kAce) || CombinedSuitLenOf(s) < 6) continue;
        CurSuit = s;
        const bool his = HoldsExactly(p, s, 2) && PartnerRankOf(s, 2) == kQueen && PartnerShorterInSuit() && OwnRank(s, 2) == kTen;
        const bool mine = HoldsExactly(CurSeat, s, 2) && OwnRank(s, 2) == kQueen && PartnerLongerInSuit() && PartnerRankOf(s, 2) == kTen;
        if (!his && !mine) continue;
        ChosenSuit = s;
        SetDeclPlanByQueen(s);
        return true;
    }
    return false;
}

} // namespace kestrix
