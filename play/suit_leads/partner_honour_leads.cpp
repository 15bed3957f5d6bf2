#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_scan.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/side_suit_lead_finders.h"

namespace kestrix {

bool TopTouchesPartnerSequence()
{
    if (!IsSeat(CurSeat)) return false;
    const i32 p = PartnerOf(CurSeat);
    i32 i = 1;
    while (i <= 12 && RankOf(p, CurSuit, i) != 0 && RankOf(p, CurSuit, i) == RankOf(p, CurSuit, i + 1) + 1) ++i;
    const i32 bottom = RankOf(p, CurSuit, i), top = OwnRankInCurSuit(1);
    return bottom == top + 1 || bottom == top - 1;
}

i32 FirstSuitPartnerVoidHeld()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (!HoldsAtLeast(PartnerOf(CurSeat), s, 1) && OwnHoldsAtLeast(s, 1)) return s;
    return 0;
}

bool SideTrumpHonoursEnough()
{
    if (!IsSeat(CurSeat) || !IsSuit(DealState.TrumpSuit)) return false;
    const i32 t = DealState.TrumpSuit, p = PartnerOf(CurSeat);
    auto atLeast = [&](i32 floor) {
        i32 n = 0;
        for (i32 k = 1; k <= 4; ++k) n += (RankOf(CurSeat, t, k) >= floor) + (RankOf(p, t, k) >= floor);
        return n;
    };
    switch (SideTrumpLen) {
    case 8:
    case 9: return atLeast(kJack) == 4;
    case 10: return atLeast(kQueen) == 3;
    case 11: return atLeast(kKing) == 2;
    case 12:
    case 13: return RankOf(CurSeat, t, 1) == kAce || RankOf(p, t, 1) == kAce;
    default: return false;
    }
}

bool FindPartnerAQOverTenSuit()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit([](i32 s) {
        return CurPartnerRank(s, 1) == kAce && CurPartnerRank(s, 2) == kQueen && OwnRank(s, 1) == kTen &&
               OwnHoldsAtLeast(s, 2) && PartnerSuitLenCounted(false) + BidSeatCurSuitLen() >= 7 &&
               (NotrumpPlay() || TrumpsAllAccounted() || IsTheTrumpSuit(s));
    });
}

bool FindAceSuitPartnerVoid()
{
    if (!IsSeat(CurSeat)) return false;
    return ChooseFirstSuit(
        [](i32 s) { return !PartnerHoldsAtLeast(s, 1) && OwnRank(s, 1) == kAce; }, ScanSuits::All,
        ScanCursor::Stays);
}

void CashAcePartnerVoid(bool& Done)
{
    CursorScope keep(CurSuit);
    const i32 callersSuit = CurSuit;
    if (!FindAceSuitPartnerVoid()) return;
    LeadPlan.DeclSuit = callersSuit;
    LeadPlan.DeclSeat = CurSeat;
    ChooseTopCd(Done);
}

namespace {

// The second card of ChosenSuit is led, and the plan leads the suit's next
// card after it.
bool LeadSecondCard()
{
    ChosenCardIdx = 2;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    SecondCdLdF = true;
    return true;
}

} // namespace

bool ChooseHonourLeadToPartner()
{
    const i32 s = ChosenSuit;
    if (!IsSeat(CurSeat) || !IsSuit(s)) return false;
    const i32 mine = OwnRank(s, 1), theirs = CurPartnerRank(s, 1);
    const bool partnerTwo = PartnerHoldsAtLeast(s, 2);
    if (mine >= kQueen && !OwnHoldsAtLeast(s, 3) && PartnerMatchesLengthIn(s) &&
        (IsCurSuitSideLong() || ChosenSuitTopFourMark()))
        return false;
    if (mine == kKing && theirs == kQueen && partnerTwo && !RankPlayedIn(s, kAce)) {
        ChosenCardIdx = 1;
        LeadPlan.DeclSuit = s;
        LeadPlan.DeclSeat = CurSeat;
        return true;
    }
    if (theirs == kAce) {
        // The low-or-top choice reads CurSuit: it runs on the chosen suit so
        // that the card it names is one of that suit.
        CursorScope keep(CurSuit);
        CurSuit = s;
        if (ChooseLowOrTopCd() != 0) return true;
    }
    const i32 second = OwnRank(s, 2);
    if (!partnerTwo) return false;
    if ((theirs == kJack && second == kQueen) || (theirs == kQueen && second == kJack) ||
        (theirs == kKing && second >= kJack))
        return LeadSecondCard();
    return false;
}

bool FindHonourLeadToPartner()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        const i32 theirs = CurPartnerRank(s, 1);
        if (!((theirs == kAce && OwnHoldsAtLeast(s, 1)) || (theirs >= kJack && OwnRank(s, 2) >= kJack))) continue;
        ChosenSuit = s;
        if (ChooseHonourLeadToPartner()) return true;
    }
    return false;
}

bool HonourLeadPartnerAceVoid()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = 1; s <= 4; ++s)
        if (HeldLenRef(s) == 0 && CurPartnerRank(s, 1) == kAce) return FindHonourLeadToPartner();
    return false;
}

i32 CountTopWinners(bool& Touching)
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit) || !HasMasterCard()) return 0;
    const i32 top = OwnRankInCurSuit(1), theirs = CurPartnerRankInCurSuit(1);
    i32 count = top == kAce || theirs == kAce ? 1 : 0;
    for (i32 i = 1; i <= 5; ++i) {
        const i32 card = OwnRankInCurSuit(i);
        // A card touching its own next card counts once; one touching
        // partner's top card (and not its own next) counts twice.
        if (card == OwnRankInCurSuit(i + 1) + 1) {
            ++count;
        } else if (theirs != 0 && card == theirs + 1) {
            count += 2;
            Touching = true;
        } else {
            break;
        }
    }
    if ((IsRankPlayed(top - 1) && top == theirs + 2) ||
        (IsRankPlayed(top - 1) && IsRankPlayed(top - 2) && top == theirs + 3)) {
        count += 2;
        Touching = true;
    }
    return count;
}

bool TrumpWinnersCoverOpps()
{
    if (!IsSeat(CurSeat) || !IsSuit(DealState.TrumpSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = DealState.TrumpSuit;
    const i32 oppTrumps = 13 - PlayedCount(true) - SideSuitLen();
    bool touching = false;
    return CountTopWinners(touching) >= oppTrumps && touching;
}

bool SingletonRuffLeadReady()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    if (!(TrumpsAllAccounted() || TrumpWinnersCoverOpps()) || !LastSingletonPartnerVoid()) return false;
    CurSuit = ChosenSuit;
    return !HasMasterCard();
}

} // namespace kestrix
