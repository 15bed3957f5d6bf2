// The cash-and-ruff leads' closing rules, tried while nothing is decided:
// a way to partner while his planned suit waits for a ruff, a finesse
// toward partner when he holds trumps and one suit, and the lead for
// partner's ruff with the cashing leads tried first.
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/draw_trumps/entries.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/cashing_suit.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/ruff_suit_finesse_and_cash_finders.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/cash_and_ruff_frame.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TCashAndRuffFacts;

// A side suit partner is void in, for his ruff, that the leader holds:
// ChosenSuit.
bool RuffSuitFound(const F& f) { return LdForPartnerRuff() && ChosenSuit != f.Trumps && IHold(ChosenSuit, 1); }

// No suit to cash by the cashing-suit choice; ChosenSuit is left alone.
bool NoCashingSuit(const F& f)
{
    const i32 keep = ChosenSuit;
    const bool found = ChooseCashingSuit(false) && ChosenSuit != f.Trumps;
    ChosenSuit = keep;
    return !found;
}

bool EntryWhilePartnersSuitWaits(bool& Done, F& f)
{
    const i32 t = f.Trumps;
    if (!BelowSlamContract() || !RuffSuitFound(f)) return false;
    const i32 p0 = PlanSuits[0];
    if (!PlanActiveF || !IsSuit(p0) || p0 == ChosenSuit || p0 == t) return false;
    if (IHold(p0, 1) || !HeHolds(p0, 1) || His(p0, 1) >= kTen) return false;
    if (!IHold(t, 1) || Mine(t, 1) >= kTen || !SolidTrumps || !IsTrumpSideLongSuit()) return false;
    return FindPartnerEntry(true) && DecideLowestCard(Done);
}

bool FinesseWhenPartnerHasTrumpsAndOneSuit(bool& Done, F& f)
{
    i32 side = 0;
    if (!BelowSlamContract() || !HeHolds(f.Trumps, 1) || !PartnerTrumpsAndOneSuit(side) || FindSuitToCash(0) != 0)
        return false;
    if (FindFinesseTowardPartner(false))
        ChosenSuit = CurSuit;  // the finder leaves its suit in CurSuit only
    else if (!FindAJTenFinesseSuit())
        return false;
    if (MakesContractWith(BidSeatTrumpLen() + 1) || MakesContractWith(PartnerTrumpCount() + 1)) return false;
    if (!ChooseLowestCd()) return false;
    if (Mine(ChosenSuit, 1) >= kNine) ChosenCardIdx = 1;
    Done = true;
    return true;
}

// The leader's lowest card of a suit.
i32 MyLowest(i32 s) { return IHold(s, 1) ? Mine(s, OwnHeld(s)) : 0; }

// The ruff suit's queen against the king out, early, with partner's
// singleton elsewhere low in both hands.
bool QueenBesidePartnersSingleton(const F& f, i32 r)
{
    if (Mine(r, 1) != kQueen || RankAccountedForInSuit(r, kKing) || PlayedCountOf(r) >= 6 || OppOutOfSuitOf(r)) return false;
    if (f.Played >= 4) return false;
    const i32 keep = ChosenSuit;
    const bool single = LastPartnerSideSingleton(CurSeat);
    const i32 y = ChosenSuit;
    ChosenSuit = keep;
    return single && y != r && IHold(y, 1) && His(y, 1) < kQueen && Mine(y, 1) < kQueen;
}

// W, the short weak suit, is void here and low in partner's hand, and
// partner's top trump and the leader's top card of CurSuit are masters.
bool WeakSuitVoidAndMasters(const F& f)
{
    const i32 w = f.WeakSuit;
    if (f.Played < 6 || !IHold(f.Trumps, 1) || !HasMasterCard() || !NoCashingSuit(f)) return false;
    if (!IsSuit(w) || IHold(w, 1) || !HeHolds(w, 1) || His(w, 1) >= kJack) return false;
    return MyLowest(ChosenSuit) < kQueen && PartnerTopTrumpIsWinner();
}

void RuffSuitChoices(bool& Done, F& f, i32 r)
{
    const i32 t = f.Trumps;
    i32 side = 0;
    if (QueenBesidePartnersSingleton(f, r)) {
        Top(r, Done);
        return;
    }
    if (!f.AllTrumpsOut && Mine(t, 1) < His(t, 1) && PartnerTrumpCount() >= BidSeatTrumpLen() && IsTrumpSideLongSuit() &&
        SolidTrumps && PartnerTrumpsAndOneSuit(side) && PartnerTwoSuiterRuffPlan()) {
        DrawTrumpRules(Done);
        return;
    }
    const i32 c = ChosenSuit;
    if (f.AllTrumpsOut && LongestSuit() == c && LongestSuitLen() >= 6 && AreRanksEquivalent(Mine(c, 1), MyLowest(CurSuit)) &&
        IsSuit(FindSuitToCash(CurSuit)) && CanEstablishSuit() && !OneMoreTrickDefeats() && Top(c, Done)) {
        if (BelowSlamContract()) PlanLeadF = true;
        return;
    }
    if (!OppOutOfSuitOf(CurSuit) && (r != OpeningLd.Suit || HoldsTrumpsAndChosenOnly()) && PlayedCountOf(CurSuit) < 10 &&
        !HasMasterCard() && ChooseLowOrTopCd() != 0) {
        Done = true;
        return;
    }
    if (f.AllTrumpsOut && WeakSuitVoidAndMasters(f) && PlayedCountOf(CurSuit) + SideSuitLenOf(CurSuit) >= 11 &&
        HasTwoTopWinners() && Top(CurSuit, Done)) {
        PlanSuits[0] = CurSuit;
        PlanActiveF = true;
        return;
    }
    if (SolidTrumps && WeakSuitVoidAndMasters(f) && ChooseLowOrTopCd() != 0) {
        Done = true;
        return;
    }
    CurSuit = f.SavedCurSuit;
}

bool PartnersRuffWithOtherFindsFirst(bool& Done, F& f)
{
    if (!RuffSuitFound(f)) return false;
    const i32 r = ChosenSuit;
    CurSuit = r;
    if (Prefs.Advanced && r != OpeningLd.Suit && !OppOutOfSuitOf(r) && PlayedCountOf(r) < 8 &&
        (FindCashableMasterSuit() || FindCashableMasterNoQueen() || FindLowSideSuitBesideMaster())) {
        CurSuit = r;
        Top(r, Done);
        return true;
    }
    ChosenSuit = r;
    CurSuit = r;
    RuffSuitChoices(Done, f, r);
    return true;
}

} // namespace

void CashAndRuffClosingRules(bool& Done, TCashAndRuffFacts& f)
{
    if (!Done) EntryWhilePartnersSuitWaits(Done, f);
    if (!Done) FinesseWhenPartnerHasTrumpsAndOneSuit(Done, f);
    if (!Done) PartnersRuffWithOtherFindsFirst(Done, f);
}

} // namespace kestrix
