// The third lead chain after the ace block: late leads toward partner's
// entry, a long master suit partner is out of, the dummy's slam plays in a
// master suit, and the block for a short honour holding in the side's long
// suit when partner has no other entry (that block always ends the chain).
// The rules only choose.
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_c.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/predicates/partner_run_suit.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/lead_chains/long_master_suit_partner_void.h"
#include "play/suit_leads/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

using namespace lead_terms;

// Slot k of s. A slot the leader no longer fills decides nothing: the
// counted lengths can run ahead of the hand.
void DecideSlot(i32 s, i32 k, bool& Done)
{
    ChosenSuit = s;
    ChosenCardIdx = k;
    if (k >= 1 && OwnTop(s, k) != 0) Done = true;
}

bool LateLowTowardPartnersEntry(const TChainCValues& v, bool& Done)
{
    if (v.N < 10 || !v.TrumpsDrawn || !FindPartnerEntry(false)) return false;
    const i32 e = ChosenSuit;
    const i32 mine = OwnTop(e, 1), partners = Top(v.P, e, 1);
    if (OwnTop(v.T, 1) == 0 || OwnTop(e, 2) == 0 || (mine != partners - 1 && mine != partners + 1)) return false;
    return LeadLow(e, Done);
}

bool CashTheLongMasterSuitPartnerIsOutOf(const TChainCValues& v, bool& Done)
{
    if (!v.TrumpsDrawn || !FindLongMasterSuitPartnerVoid()) return false;
    LeadTop(ChosenSuit, Done);
    return true;
}

// The dummy before its `maxPlayed`-th card in a slam, with no ruffing plan.
bool DummyEarlyInASlam(const TChainCValues& v, i32 maxPlayed)
{
    return !Prefs.Basic && Slam() && v.N < maxPlayed && !IsDeclarer() && !RuffPlanF;
}

bool DummyDucksInItsSlamMasterSuit(const TChainCValues& v, bool& Done)
{
    if (!DummyEarlyInASlam(v, 3) || !HasTrumpsAndOneSideSuit(true) || !FindSuitPartnerCanRun() ||
        !FindCashableMasterSuit())
        return false;
    const i32 c = ChosenSuit;
    if (Top(v.P, c, 1) != 0 || OwnTop(c, 3) <= kTen || OwnTop(c, 1) != kAce || SideDealtTopHonours(c, false) ||
        DummyShape.LongSuit != c)
        return false;
    return LeadLow(c, Done);
}

bool DummyCashesASlamMasterSuit(const TChainCValues& v, bool& Done)
{
    if (!DummyEarlyInASlam(v, 5) || Top(v.P, v.T, 1) == 0 || !FindSuitPartnerCanRun() || !FindCashableMasterSuit())
        return false;
    LeadTop(ChosenSuit, Done);
    return true;
}

// ---- the short honour holding without an entry to partner ----

bool LowTrumpAfterFourOfDummysSuit(const TChainCValues& v, i32 s, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit;
    if (v.TrumpsDrawn || Top(v.P, t, 2) == 0 || Top(v.P, t, 3) != 0 || OwnTop(t, 2) == 0 || !PartnerTopTrumpIsWinner() ||
        !IsDeclarer() || !IsSuit(d) || d == t || Played(d, 4) == 0 || Played(d, 5) != 0 || Dealt(d, 3) != kQueen ||
        Dealt(d, 4) != 0 || CombinedSuitLenOf(d) <= 8)
        return false;
    KeepSuit = s;
    DecideSlot(t, BidSeatTrumpLen(), Done);
    return true;
}

bool TopTrumpTowardPartnersWinningDoubleton(const TChainCValues& v, i32 s, bool& Done)
{
    const i32 t = v.T;
    if (v.TrumpsDrawn || Top(v.P, t, 2) == 0 || OwnTop(t, 2) == 0 || Top(v.P, t, 3) != 0 || !PartnerTopTrumpIsWinner())
        return false;
    SetLeadPlan(CurSeat, s);
    LeadTop(t, Done);
    return true;
}

// Partner's other suit must be this one: a singleton honour cashed there
// lets partner's length run once the suit is clear.
bool CashTheSingletonHonour(const TChainCValues& v, i32 s, bool& Done)
{
    if (v.TrumpsDrawn || Played(s, 1) != 0 || OwnTop(s, 1) <= kJack || OwnTop(s, 2) != 0 || Top(v.P, s, 2) == 0) return false;
    i32 other = 0;
    if (!PartnerTrumpsAndOneSuit(other) || other != s) return false;
    LeadTop(s, Done);
    return true;
}

bool DummyStartsItsLongSuitBelowGame(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit;
    if (v.TrumpsDrawn || Top(v.P, t, 1) == 0 || DummySeat() != CurSeat || IsGameReached() || !IsSuit(d) || d == t ||
        Dealt(d, 6) == 0 || Dealt(d, 3) <= kTen || Top(v.P, d, 1) != 0)
        return false;
    LeadTop(d, Done);
    SetLeadPlan(CurSeat, d);
    PlanLeadF = true;
    return true;
}

bool DrawTrumpsWithARuffPlan(const TChainCValues& v, bool& Done)
{
    if (v.TrumpsDrawn || Top(v.P, v.T, 2) == 0 || OwnTop(v.T, 2) == 0) return false;
    RecordPlan(v.T);
    RuffPlanF = true;
    DrawTrumpRules(Done);
    return true;
}

// The last trump sits over partner: this chain leaves the lead to the
// last-resort rules.
bool LastTrumpOnTheRight() { return OppsHoldTrumpCount(1) && LhoOutOfTrumps(); }

bool ShortHonourBlock(const TChainCValues& v, bool& Done)
{
    if (!FindHonourShortLongSuitNoEntry()) return false;
    const i32 s = ChosenSuit;
    if (v.N >= 5 && Played(s, 4) != 0) return false;
    if (LowTrumpAfterFourOfDummysSuit(v, s, Done) || TopTrumpTowardPartnersWinningDoubleton(v, s, Done) ||
        CashTheSingletonHonour(v, s, Done) || DummyStartsItsLongSuitBelowGame(v, Done) ||
        DrawTrumpsWithARuffPlan(v, Done) || LastTrumpOnTheRight())
        return true;
    LeadTop(s, Done);
    return true;
}

} // namespace

bool ChainCPartnerEntriesAndShortHonours(const TChainCValues& v, bool& Done)
{
    return LateLowTowardPartnersEntry(v, Done) || CashTheLongMasterSuitPartnerIsOutOf(v, Done) ||
           DummyDucksInItsSlamMasterSuit(v, Done) || DummyCashesASlamMasterSuit(v, Done) || ShortHonourBlock(v, Done);
}

} // namespace kestrix
