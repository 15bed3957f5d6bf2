// The third lead chain's block for the side's long top-honour suit while an
// opponent keeps the top trump as his only trump (it always records that
// suit as the plan and ends the chain), then the plans for a long ace suit
// with solid trumps, the leads toward partner's entry when one more loser
// defeats or the trumps are long but not solid, and the six-level leads in
// the suit of the opening lead. The rules only choose.
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/lead_chains/honour_singleton_ace_out.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_c.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/solid_trump_plan_finders.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

// ---- the long top-honour suit while the top trump is out ----

bool LongHonourSuitWithTopTrumpOut()
{
    return OppsHoldTopTrump() && OppsHoldTrumpCount(1) && FindSharedSuitLackingMaster(false) &&
           !OppsDefeatWith(1, false) && FindLongSuitWithTopHonours();
}

bool TrumpBeforeDummysLongHonourSuit(const TChainCValues& v, i32 h, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit;
    if (d != h || OwnTop(t, 1) == 0 || t == d || Top(v.P, h, 5) == 0 || Played(h, 1) != 0 || Top(v.P, h, 1) <= kJack ||
        OwnTop(h, 2) <= kJack || OwnTop(h, 3) == 0 || !PartnerLacksMasterOutside(h, false) || OppsDefeatWith(1, false))
        return false;
    LeadTop(t, Done);
    return true;
}

bool LowTowardPartnersHonourDoubleton(const TChainCValues& v, i32 h, bool& Done)
{
    if (!HasMasterCard() || !SideDealtTopHonours(h, false) || Top(v.P, h, 1) < kQueen || Top(v.P, h, 2) == 0 ||
        Top(v.P, h, 3) != 0 || OwnTop(h, 3) == 0)
        return false;
    return LeadLow(h, Done);
}

bool CashTheMaster(i32 h, bool& Done)
{
    if (!HasMasterCard()) return false;
    LeadTop(h, Done);
    return true;
}

// Partner's top card one rank above ours, or two with the card between
// already with the side or played.
bool TopTowardPartnersWinnerJustAbove(const TChainCValues& v, i32 h, bool& Done)
{
    const i32 mine = OwnTop(h, 1), his = Top(v.P, h, 1);
    if (mine == 0 || !PartnerTopIsWinner(false)) return false;
    if (his != mine + 1 && !(his == mine + 2 && RankAccountedForInSuit(h, mine + 1))) return false;
    if (!PartnerMatchesLength()) return false;
    LeadTop(h, Done);
    return true;
}

// Dummy's long fit suit was started with three top cards and the right-hand
// opponent showed out: the lowest trump while their queen is out.
bool LowestTrumpAfterDummysFitSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit, f = LongFitSuit, dummy = DummySeat();
    if (OwnTop(t, 1) == 0 || ContractLevelLetter() >= '6' || !OppsHoldTrumpCount(1) || OppsDefeatWith(1, false) || SideTrumpLen != 8 ||
        SolidTrumps || !IsSuit(d) || d == t || f != d)
        return false;
    if (Top(dummy, f, 4) == 0 || Played(f, 1) < kQueen || Played(f, 3) == 0 || Played(f, 4) != 0 ||
        Played(f, 2) >= kJack || !SideDealtTopHonours(f, false) || !OppOutOfSuitOf(f) || LhoOutOfSuitOf(f) ||
        RankAccountedForInSuit(t, kQueen))
        return false;
    ChosenSuit = t;
    Done = true;
    ChosenCardIdx = BidSeatChosenSuitLen();
    return true;
}

bool LongHonourSuitBlock(const TChainCValues& v, bool& Done)
{
    if (!LongHonourSuitWithTopTrumpOut()) return false;
    const i32 h = ChosenSuit;
    CurSuit = h;
    if (!TrumpBeforeDummysLongHonourSuit(v, h, Done) && !LowTowardPartnersHonourDoubleton(v, h, Done) &&
        !CashTheMaster(h, Done) && !TopTowardPartnersWinnerJustAbove(v, h, Done) &&
        !LowestTrumpAfterDummysFitSuit(v, Done))
        LeadLow(h, Done);
    PlanSuits[0] = h;
    return true;
}

// ---- solid trumps: a long ace suit to establish ----

bool DeclarerPlansPartnersLongAceSuit(const TChainCValues& v, bool& Done)
{
    if (v.N >= 5 || DummySeat() != v.P || SideTrumpLen <= 8 || SideTrumpHonourCount() != 5 ||
        !PlanEstablishPartnerAceSuit())
        return false;
    return LeadLow(ChosenSuit, Done);
}

bool OpponentsOpenedHigh()
{
    TCallRec first;
    OppFirstBid(first);
    return LevelOf(first) >= 4;
}

bool DummyStartsItsLongAceSuit(bool& Done)
{
    if (DummySeat() != CurSeat || SideTrumpLen <= 8 || SideTrumpHonourCount() != 5 ||
        !(ContractLevelLetter() < '6' || OpponentsOpenedHigh()) || !PlanEstablishLongAceSuit())
        return false;
    LeadTop(ChosenSuit, Done);
    return true;
}

// ---- one more loser defeats, the top trumps in with a gap ----

bool SolidLongTrumpsUnderThreat(const TChainCValues& v)
{
    return !v.TrumpsDrawn && OppsDefeatWith(1, false) && IsTrumpSideLongSuit() && SolidTrumps &&
           TopTrumpsAccountedWithGap();
}

bool LowInSuitPartnerIsVoidIn(const TChainCValues& v, bool& Done)
{
    if (!SolidLongTrumpsUnderThreat(v) || !FindSideSuitPartnerVoid()) return false;
    const i32 x = ChosenSuit;
    if (!TwoSolidSuitsBesideChosen() || !LeadLow(x, Done)) return false;
    SetLeadPlan(CurSeat, x);
    return true;
}

bool LowTowardPartnersEntryAfterFourTrumps(const TChainCValues& v, bool& Done)
{
    if (Played(v.T, 4) == 0 || !SolidLongTrumpsUnderThreat(v) || !FindVoidSideSuit() ||
        !TwoSolidSuitsBesideChosen() || !FindPartnerEntry(true))
        return false;
    return LeadLow(ChosenSuit, Done);
}

// ---- early, trumps long but not solid ----

bool EarlyWithLongUnsolidTrumps(const TChainCValues& v)
{
    return !v.TrumpsDrawn && v.N < 3 && IsTrumpSideLongSuit() && !SolidTrumps;
}

bool KingTenTowardPartnersJack(const TChainCValues& v, bool& Done)
{
    if (!EarlyWithLongUnsolidTrumps(v) || !PlanKingTenToPartnerJack() || !FindPartnerEntry(false)) return false;
    return LeadLow(ChosenSuit, Done);
}

bool LowFromTheSingletonHonour(const TChainCValues& v, bool& Done)
{
    if (!EarlyWithLongUnsolidTrumps(v) || !FindHonourSingletonAceOut()) return false;
    return LeadLow(ChosenSuit, Done);
}

bool SixLevelOpeningLeadSuitRules(const TChainCValues& v, bool& Done)
{
    return !v.TrumpsDrawn && ContractLevelLetter() == '6' && SideTrumpLen == 8 && SolidTrumps && LongAKSuitLeadRule(Done);
}

} // namespace

bool ChainCLongHonourSuitAndLater(const TChainCValues& v, bool& Done)
{
    return LongHonourSuitBlock(v, Done) || DeclarerPlansPartnersLongAceSuit(v, Done) ||
           DummyStartsItsLongAceSuit(Done) || LowInSuitPartnerIsVoidIn(v, Done) ||
           LowTowardPartnersEntryAfterFourTrumps(v, Done) || KingTenTowardPartnersJack(v, Done) ||
           LowFromTheSingletonHonour(v, Done) || SixLevelOpeningLeadSuitRules(v, Done) ||
           ChainCSecondFiveCardSuitAndLater(v, Done);
}

} // namespace kestrix
