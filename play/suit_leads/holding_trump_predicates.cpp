#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/tenaces.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/side_suit_lead_finders.h"

namespace kestrix {

bool MasterTrumpFewOthers()
{
    if (!IsSeat(CurSeat) || !IsSuit(DealState.TrumpSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = DealState.TrumpSuit;
    if (!HasMasterCard()) return false;
    const i32 held = BidSeatTrumpLen(), others = 13 - (PlayedCount(true) + held);
    return others == held + 1 && others <= 3;
}

bool OppsTwoTrumpsSideMaster()
{
    if (!IsSeat(CurSeat) || !IsSuit(DealState.TrumpSuit)) return false;
    CursorScope keep(CurSuit);
    CurSuit = DealState.TrumpSuit;
    return PlayedCount(true) + SideSuitLen() == 11 && SideHasMasterCard();
}

bool PartnerSingleTrumpTouches()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t) || !HoldsExactly(CurPartner(), t, 1)) return false;
    const i32 single = CurPartnerRank(t, 1);
    return single == OwnRank(t, 1) + 1 || single == TopSequenceLowRank() - 1;
}

bool LedSuitTopsWinWithLength()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = LeadCard.Suit;
    return (SideTopsAreWinners(false) || HasMasterCard()) && PartnerMatchesLength();
}

bool PartnerKingBothTopsOut()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    return CurPartnerRankInCurSuit(1) == kKing && !RankAccountedFor(kAce) && !RankAccountedFor(kQueen) &&
           OwnRankInCurSuit(2) >= kNine && CurPartnerRankInCurSuit(2) >= kNine;
}

bool PartnerRuffThenWinnerBack()
{
    if (!IsSeat(CurSeat) || !SuitContract) return false;
    CursorScope keep(CurSuit);
    if (!LdForPartnerRuff()) return false;
    const i32 s = ChosenSuit, t = DealState.TrumpSuit;
    if (s == t || !OwnHoldsAtLeast(s, 1) || OwnRank(s, 1) >= kJack || !HoldsTwoSuitsWithTrumps()) return false;
    for (i32 k = 1; k <= 4; ++k) {
        if (k == s || k == t) continue;
        CurSuit = k;
        if (PartnerTopIsWinner(false)) return true;
    }
    return false;
}

bool TwoSecondTouchSuits()
{
    CursorScope keep(CurSuit);
    i32 count = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (TrumpSuitIs(s)) continue;
        CurSuit = s;
        if (FindSecondTouchSuit()) ++count;
    }
    return count >= 2;
}

bool CurSuitIsRhoNotedSuit()
{
    switch (RhoLetter()) {
    case 'N': return CurSuit == DefSuitSlots[0];
    case 'E': return CurSuit == DefSuitSlots[1];
    case 'W': return CurSuit == DefSuitSlots[2];
    case 'S': return CurSuit == DefSuitSlots[3];
    default: return false;
    }
}

bool ChooseLowTrumpTenPlus()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSeat(CurSeat) || !IsSuit(t)) return false;
    for (i32 k = 5; k >= 2; --k)
        if (OwnRank(t, k) >= kTen) {
            ChosenCardIdx = k;
            ChosenSuit = t;
            return true;
        }
    return false;
}

bool ChooseLowCardUnderPartner()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    const i32 theirs = CurPartnerRankInCurSuit(1);
    for (i32 k = 1; k <= 10; ++k) {
        const i32 r = OwnRankInCurSuit(k);
        if (r == 0) return false;
        if (r < kTen && r < theirs) {
            ChosenCardIdx = k;
            return true;
        }
    }
    return false;
}

} // namespace kestrix
