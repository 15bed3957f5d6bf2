#include "play/notrump/dev_suit_block_services.h"
#include "play/notrump/long_suit_finders.h"

#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/counting.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/safety_choosers.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

i32 Pt(i32 s, i32 k) { return IsSeat(CurSeat) && IsSuit(s) ? RankOf(PartnerOf(CurSeat), s, k) : 0; }
i32 Own(i32 s, i32 k) { return IsSeat(CurSeat) && IsSuit(s) ? RankOf(CurSeat, s, k) : 0; }

} // namespace

bool CurSuitIsOpeningLdSuit()
{
    if (!IsSuit(LeadCard.Suit) || LeadCard.Suit != OpeningLd.Suit) return false;
    ChosenSuit = CurSuit;
    return true;
}

// The dummy's long suit with its king to drive out the ace (also asked as
// DummyLongSuitKingToDrive).
bool DummyLongSuitAceOutEntry()
{
    const i32 d = DummyShape.LongSuit;
    if (!IsSuit(d) || !IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    CurSuit = d;
    if (!RankStillOutIn(d, kAce) || !KingFiveWithNineFacingTen()) return false;
    // Partner's sure winner outside trumps, the trick's suit and this suit.
    if (!PartnerHasWinnerElsewhere()) return false;
    ChosenSuit = d;
    return true;
}

// The dummy's long suit beside the side's own strong long suit (also asked
// as DummyLongSuitBesideOurs).
bool DummyLongSuitBesideSideLong()
{
    CursorScope keep(CurSuit);
    const i32 l = LongestSideLongSuit(false);
    const i32 d = DummyShape.LongSuit;
    if (!IsSuit(l)) return false;
    CurSuit = l;
    if (!IsCurSuitSideLong() || !SideDealtTopHonours(l, false)) return false;
    // The dummy's length as it started: cards it has played still count.
    return IsSuit(d) && d != l && DummyStartSuitLenOf(d) >= 5 && CombinedSuitLenOf(d) >= 9;
}

bool EverySuitLeadsToPartner()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (Own(s, 1) == 0) continue;
        if (PartnerTopIsWinner(false) && Pt(s, 1) > Own(s, 1) && Own(s, 1) < kTen) continue;
        // A lone card of partner's above every card CurSeat holds there.
        if (Pt(s, 1) > Own(s, 1) && Pt(s, 2) == 0) continue;
        return false;
    }
    return true;
}

// Also asked as AceThreeOppositePartnerQueenThree.
bool FindAceThirdOppQueenThird()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (PlayedCountOf(s) >= 4 || DealtCountOf(s) != 3) continue;
        if (DealtRankOf(s, 1) != kAce || DealtRankOf(s, 2) >= kJack) continue;
        if (Pt(s, 3) == 0 || Pt(s, 4) != 0 || Pt(s, 1) != kQueen || Pt(s, 2) >= kJack) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

// A nine-card suit headed by the side's top honours (also asked as
// FindNineCardSuitWithTopHonours).
bool FindNineCardSuitWithTops()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (SideSuitLen() >= 9 && SideDealtTopHonours(s, false)) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

// Also asked as PartnerAceSuitTenThirdSixFit.
bool FindPartnerAceTenThirdSuit()
{
    for (i32 s = 1; s <= 4; ++s) {
        if (s == LongFitSuit || Pt(s, 2) == 0 || Pt(s, 1) != kAce) continue;
        if (Own(s, 4) == 0 || Own(s, 3) != kTen || !RankStillOutIn(s, kKing) || CombinedSuitLenOf(s) != 6) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindPartnerKingSuitNoAces()
{
    for (i32 s = 1; s <= 4; ++s)
        if (Pt(s, 1) == kAce) return false;
    for (i32 s = 1; s <= 4; ++s) {
        if (Pt(s, 1) != kKing || Own(s, 1) == kAce) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool NTLdSuitNoteOneOppOut()
{
    const i32 n = NTLdSuitNote;
    if (!IsSuit(n) || Own(n, 1) == 0 || !SuitMarkedLong(n)) return false;
    CurSuit = n;
    return LhoOutOfSuit() && !RhoOutOfSuit();
}

i32 PickLongSuitBySeatMarks()
{
    if (!IsSeat(CurSeat)) return 0;
    CursorScope keep(CurSuit);
    i32 first = 0, firstOver = 0;
    for (i32 s = 1; s <= 4; ++s) {
        if (Own(s, 1) == 0) continue;
        CurSuit = s;
        if (!IsCurSuitSideLong() || LongSeatOfCurSuit() != CurSeat) return 0;
        if (first == 0) first = s;
        if (firstOver == 0 && Own(s, 1) > Pt(s, 1)) firstOver = s;
    }
    if (first == 0) return 0;
    CurSuit = first;
    // With the master the suit where CurSeat's top outranks partner's leads.
    if (HasMasterCard() && firstOver != 0) return firstOver;
    return first;
}

// The lead of the side's longest long suit (also asked as
// LeadLongestSideLongSuit).
void RunSideLongSuitRules(bool& Done)
{
    CursorScope keep(CurSuit);
    const i32 l = LongestSideLongSuit(false);
    // Without a long suit ChosenSuit is left as the caller had it.
    if (!IsSuit(l)) return;
    ChosenSuit = l;
    CurSuit = l;
    if (PlayedCountOf(l) >= 4 || !IsCurSuitSideLong() || !SideDealtTopHonours(l, false)) return;
    PlanSuits[0] = l;
    if (Own(l, 1) >= kQueen && Own(l, 2) < kQueen && PartnerShorterInSuit())
        ChooseTopCd(Done);
    else
        LaterLeadRules(Done);
}





// The chain's own rules are not written yet; it decides nothing.
void DevSuitLeadRules(bool&) {}

} // namespace kestrix
