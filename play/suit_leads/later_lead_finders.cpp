#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/predicates.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/strong_suit_plays.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_scan.h"
#include "play/suit_leads/honour_pattern_finders.h"

namespace kestrix {

namespace {


} // namespace

i32 FindSolidSideSuitPartnerShort()
{
    if (!IsSeat(CurSeat)) return 0;
    return FirstSuitPassing(
        [](i32 s) { return IsCurSuitSideLong() && SideHoldsTopFour() && PartnerHeldCount(s) >= 1 && PartnerHeldCount(s) <= 2; },
        ScanSuits::SideOnly);
}

bool FindUnplayedShortSuitAceOut()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        return CombinedSuitLenOf(s) < 6 && RankStillOutIn(s, kAce) && OwnTop(s, 1) >= kQueen && OwnTop(s, 2) != 0 &&
               PartnerTop(s, 1) >= kQueen && PartnerTop(s, 2) != 0 && NothingPlayedInSuit(s);
    });
}

bool FindQJDoubletonAcePlayed()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            return OwnTop(s, 1) == kQueen && OwnTop(s, 2) == kJack && OwnTop(s, 3) == 0 && PartnerHeldCount(s) <= 1 &&
                   PlayedRankOf(s, 1) == kAce && PlayedRankOf(s, 2) <= kTen && PlayedCountOf(s) < 5;
        },
        ScanSuits::SideOnly);
}

bool TrumpFinesseAgainstKing()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !SuitContract || PartnerTop(t, 1) != kAce || OwnTop(t, 1) == 0 || !RankStillOutIn(t, kKing)) return false;
    const bool partnerThree = PartnerTop(t, 3) != 0;
    return (PartnerTop(t, 2) == kQueen && partnerThree) || (OwnTop(t, 1) >= kJack && PartnerTop(t, 2) >= kJack && partnerThree) ||
           (OwnTop(t, 1) == kQueen && PartnerTop(t, 2) != 0);
}

bool FindThreeCardHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            return OwnTop(s, 3) != 0 && OwnTop(s, 4) == 0 && PartnerHeldCount(s) == 3 && OwnTop(s, 1) >= kJack && PartnerTop(s, 1) >= kJack &&
                   RankStillOutIn(s, kAce) && RankStillOutIn(s, kKing) && RankStillOutIn(s, kTen) && RankStillOutIn(s, kNine);
        },
        ScanSuits::SideOnly);
}

bool FindTenFourthSuitNoAce()
{
    if (!IsSeat(CurSeat)) return false;
    if (!ChooseFirstSuit(
            [](i32 s) {
                return CombinedSuitLenOf(s) < 7 && OwnTop(s, 4) == kTen && OwnTop(s, 1) != kAce && PartnerTop(s, 1) != kAce &&
                       PlayedRankOf(s, 1) != kAce;
            },
            ScanSuits::SideOnly))
        return false;
    PlanSuits[0] = ChosenSuit;
    return true;
}

void CashLongSuitAndRecord(bool& Done)
{
    CashSideLongSuitRules(Done);
    if (!Done || !IsSeat(CurSeat)) return;
    const bool defender = DummySeat() != CurSeat && IsSeat(BidSeat) && SeatToLetter(PartnerOf(BidSeat)) != DummyLetter;
    if (defender) {
        LeadPlan.DefSuit = ChosenSuit;
        LeadPlan.DefSeat = CurSeat;
    } else {
        LeadPlan.DeclSuit = ChosenSuit;
        LeadPlan.DeclSeat = CurSeat;
    }
}

i32 FourthSuit()
{
    const i32 strong = FindStrongSideSuit();
    const i32 t = DealState.TrumpSuit, c = ChosenSuit;
    if (!IsSuit(t) || !IsSuit(c) || !IsSuit(strong) || t == c || t == strong || c == strong) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (s != t && s != c && s != strong) return s;
    return 0;
}

bool FindVoidSideSuitPartnerHoldsChosen()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit) || PartnerHeldCount(ChosenSuit) == 0) return false;
    return ChooseFirstSuit([](i32 s) { return OwnTop(s, 1) == 0; }, ScanSuits::SideOnly, ScanCursor::Stays);
}

bool PlanSuitJackOrTenSpot()
{
    const i32 p = PlanSuits[0];
    if (!IsSeat(CurSeat) || !IsSuit(p)) return false;
    if (OwnTop(p, 1) == kJack || OwnTop(p, 2) == kJack) return true;
    return IsRankPlayed(kJack) && (OwnTop(p, 1) == kTen || OwnTop(p, 2) == kTen);
}

bool PartnerKingOrQueenUnderKing()
{
    const i32 p = PlanSuits[0];
    if (!IsSeat(CurSeat) || !IsSuit(p)) return false;
    return PartnerTop(p, 1) == kKing || (PlayedRankOf(p, 1) == kKing && OwnTop(p, 2) == kQueen);
}

} // namespace kestrix
