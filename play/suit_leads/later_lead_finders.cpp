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

i32 Own(i32 s, i32 k) { return OwnTop(s, k); }
i32 Pard(i32 s, i32 k) { return IsSeat(CurSeat) && IsSuit(s) ? RankOf(PartnerOf(CurSeat), s, k) : 0; }
i32 PardLen(i32 s) { return IsSeat(CurSeat) ? HeldCountChecked(PartnerOf(CurSeat), s) : 0; }
bool Out(i32 s, i32 rank) { return !RankAccountedForInSuit(s, rank); }

} // namespace

i32 FindSolidSideSuitPartnerShort()
{
    if (!IsSeat(CurSeat)) return 0;
    return FirstSuitPassing(
        [](i32 s) { return IsCurSuitSideLong() && SideHoldsTopFour() && PardLen(s) >= 1 && PardLen(s) <= 2; },
        ScanSuits::SideOnly);
}

bool FindUnplayedShortSuitAceOut()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        return CombinedSuitLenOf(s) < 6 && Out(s, kAce) && Own(s, 1) >= kQueen && Own(s, 2) != 0 &&
               Pard(s, 1) >= kQueen && Pard(s, 2) != 0 && NothingPlayedInSuit(s);
    });
}

bool FindQJDoubletonAcePlayed()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            return Own(s, 1) == kQueen && Own(s, 2) == kJack && Own(s, 3) == 0 && PardLen(s) <= 1 &&
                   PlayedRankOf(s, 1) == kAce && PlayedRankOf(s, 2) <= kTen && PlayedCountOf(s) < 5;
        },
        ScanSuits::SideOnly);
}

bool TrumpFinesseAgainstKing()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !SuitContract || Pard(t, 1) != kAce || Own(t, 1) == 0 || !Out(t, kKing)) return false;
    const bool partnerThree = Pard(t, 3) != 0;
    return (Pard(t, 2) == kQueen && partnerThree) || (Own(t, 1) >= kJack && Pard(t, 2) >= kJack && partnerThree) ||
           (Own(t, 1) == kQueen && Pard(t, 2) != 0);
}

bool FindThreeCardHonourSuit()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) {
            return Own(s, 3) != 0 && Own(s, 4) == 0 && PardLen(s) == 3 && Own(s, 1) >= kJack && Pard(s, 1) >= kJack &&
                   Out(s, kAce) && Out(s, kKing) && Out(s, kTen) && Out(s, kNine);
        },
        ScanSuits::SideOnly);
}

bool FindTenFourthSuitNoAce()
{
    if (!IsSeat(CurSeat)) return false;
    if (!ChooseFirstSuit(
            [](i32 s) {
                return CombinedSuitLenOf(s) < 7 && Own(s, 4) == kTen && Own(s, 1) != kAce && Pard(s, 1) != kAce &&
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
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit) || PardLen(ChosenSuit) == 0) return false;
    return ChooseFirstSuit([](i32 s) { return Own(s, 1) == 0; }, ScanSuits::SideOnly, ScanCursor::Stays);
}

bool PlanSuitJackOrTenSpot()
{
    const i32 p = PlanSuits[0];
    if (!IsSeat(CurSeat) || !IsSuit(p)) return false;
    if (Own(p, 1) == kJack || Own(p, 2) == kJack) return true;
    return IsRankPlayed(kJack) && (Own(p, 1) == kTen || Own(p, 2) == kTen);
}

bool PartnerKingOrQueenUnderKing()
{
    const i32 p = PlanSuits[0];
    if (!IsSeat(CurSeat) || !IsSuit(p)) return false;
    return Pard(p, 1) == kKing || (PlayedRankOf(p, 1) == kKing && Own(p, 2) == kQueen);
}

} // namespace kestrix
