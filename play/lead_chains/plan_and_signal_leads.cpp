// The declaring side's second lead chain, the long-trump section's rules
// after the leader's void: the opening-lead plan continued to partner's
// bare ace or void, partner's long suits, the planned suit after a trump,
// the short weak suit to partner's king-queen, partner's ruffs, a discard
// signal read after a trump lead, a double plan, and the finesse plans. The
// rules only choose.
#include "core/conventions.h"
#include "core/play_state.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_b.h"
#include "play/lead_chains/short_weak_suit_partner_kq.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/dummy_long_suit_queen_second.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/long_ace_suit_plan.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_long_suit_leader_singleton.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/two_short_weak_suits.h"
#include "play/predicates/two_weak_suits_plan.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

// The leader's own marked plan in the opening-lead suit, kept active with
// trumps led last and the left-hand opponent out of them.
bool OpeningLeadPlanAfterATrump(const TChainBValues& v, i32 o)
{
    return v.IsDecl && LastLeadSuit() == v.Tr && IsSuit(o) && LeadPlan.DeclSuit == o && LeadPlan.DeclMark &&
           LeadPlan.DeclSeat == CurSeat && PlanSuits[0] == o && PlanActiveF && !PlanHoldF && !v.TrumpsDrawn &&
           LhoOutOfTrumps() && !HasMasterIn(o);
}

bool OpeningLeadPlanToPartnersBareAce(const TChainBValues& v, bool& Done)
{
    const i32 o = OpeningLd.Suit;
    if (Done || v.NPlayed != 2 || !OpeningLeadPlanAfterATrump(v, o) || !HoldsExactly(v.Pd, o, 1) ||
        Top(v.Pd, o, 1) != kAce)
        return false;
    CurSuit = o;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

bool OpeningLeadPlanWithPartnerVoid(const TChainBValues& v, bool& Done)
{
    const i32 o = OpeningLd.Suit;
    // The leader must still hold its one card there: leading a suit it is
    // void in would choose no card.
    if (Done || !SolidTrumps || Top(v.Pd, v.Tr, 1) < kQueen || !OpeningLeadPlanAfterATrump(v, o) ||
        Held(v.Pd, o) != 0 || OwnHeld(o) != 1)
        return false;
    ChosenSuit = o;
    ChooseTopCd(Done);
    return true;
}

bool PartnersLongSuitFromASingleton(const TChainBValues& v, bool& Done)
{
    if (Done || !v.IsDecl || !PartnerLongSuitLeaderSingleton()) return false;
    if (ChooseLowestCd()) Done = true;
    return true;
}

bool DummysLongAceSuit(const TChainBValues& v, bool& Done)
{
    if (Done || v.IsDecl || SideTrumpHonourCount() != 5 || !LongAceSuitPlan()) return false;
    if (ChooseLowestCd()) Done = true;
    return true;
}

bool EstablishALongAceSuit(const TChainBValues& v, bool& Done)
{
    if (Done || v.IsDecl || SideTrumpHonourCount() != 5 || !PlanEstablishLongAceSuit()) return false;
    ChooseTopCd(Done);
    return true;
}

bool TopFromAnHonourNineAfterAHighTrick(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit();
    if (Done || !IsSuit(s) || Top(v.Pd, s, 1) != kAce || RankAccountedForInSuit(s, kKing) ||
        LastTrick[4].Seat != CurSeat || LastTrick[4].Rank < kTen || LastTrick[3].Rank < kTen || OwnTop(s, 1) < kTen ||
        OwnTop(s, 2) != kNine || !(v.TrumpsDrawn || Played(s, 5) == 0))
        return false;
    ChosenSuit = s;
    ChooseTopCd(Done);
    return true;
}

bool BackToThePlannedSuitAfterATrump(const TChainBValues& v, bool& Done)
{
    const i32 p = LeadPlan.DeclSuit;
    if (Done || LastLeadSuit() != v.Tr || p == v.Tr || LeadPlan.DeclSeat != CurSeat || !PlanActiveF || PlanHoldF ||
        v.TrumpsDrawn || PlanSuits[0] != 0 || OwnHeld(p) == 0)
        return false;
    CurSuit = p;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

bool SlamShortWeakSuitToPartnersKingQueen(const TChainBValues& v, bool& Done)
{
    if (Done || ContractLevelLetter() != '6' || !SolidTrumps || v.TrumpsDrawn || !OppOutOfTrumps() || OppsDefeatWith(1, false) ||
        ShortWeakSuit == 0 || !ShortWeakSuitPartnerKQ())
        return false;
    ChosenSuit = ShortWeakSuit;
    ChooseTopCd(Done);
    return true;
}

bool TwoSuitedLeaderLowInPartnersVoid(const TChainBValues& v, bool& Done)
{
    i32 a = 0, b = 0;
    if (Done || PartnerMatchesLengthIn(v.Tr) || !FindTwoSuitsHeld(a, b) || !FindSideSuitPartnerVoid()) return false;
    const i32 w = ChosenSuit;
    if (!(v.TrumpsDrawn || !OppOutOfSuitOf(w)) || Held(v.Pd, v.Tr) == 0 || PartnerLowestIn(v, v.Tr) >= kTen) return false;
    return LeadLow(w, Done);
}

bool SingletonOfTheSuitLedLastForPartnersRuff(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit();
    if (Done || !IsSuit(s) || OwnHeld(s) != 1 || OwnTop(s, 1) >= kJack || !(CombinedSuitLenOf(s) < 6 || v.TrumpsDrawn) ||
        s == v.Tr || Held(v.Pd, s) != 0 || Held(v.Pd, v.Tr) != 1)
        return false;
    ChosenSuit = s;
    ChooseTopCd(Done);
    return true;
}

// The left-hand opponent's first card of the suit: a high card encourages,
// or a low one when they play reverse signals.
bool FirstCardEncourages(i32 seat, i32 suit)
{
    if (!IsSeat(seat) || !IsSuit(suit)) return false;
    const i32 r = FirstPlays[seat][suit][1].Rank;
    if (IsEnemyConvOn("RevSignF")) return r != 0 && r <= kSix;
    return r >= kSeven;
}

bool LowAfterTheirDiscardSignal(const TChainBValues& v, bool& Done)
{
    const i32 d = LastTrick[2].Suit;
    if (Done || LastLeadSuit() != v.Tr || !LhoOutOfSuitOf(v.Tr) || !IsSuit(d) || d == v.Tr ||
        !FirstCardEncourages(v.LhoSeat, d) || FindPartnerEntry(false) || !DummyLongSuitQueenSecond() ||
        !ChooseLowestCd())
        return false;
    Done = true;
    return true;
}

bool CashTheMasterBeforeADoublePlan(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit();
    if (Done || !IsSuit(s) || Played(s, 5) != 0 || !HasMasterIn(s) || Held(v.Pd, s) != 0 || OppOutOfSuitOf(s) ||
        !TwoWeakSuitsPlan())
        return false;
    ChosenSuit = s;
    ChooseTopCd(Done);
    return true;
}

// ---- when none of those was taken ----

// True when it decided: the block then ends.
bool LowTowardPartnersWinnerWithTheKingOut(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (Done || SideTrumpLen != 10 || Played(t, 2) != 0 || !FindMarkedSuitOppsHoldRank(kKing) || ChosenSuit != t ||
        !(Dealt(t, 2) == kQueen || (Top(v.Pd, t, 1) >= kJack && Dealt(t, 2) >= kJack)) || !TwoShortWeakSuits() ||
        SolidTrumps)
        return false;
    const i32 n = OwnHeld(t);
    if (n < 1 || Dealt(t, n) >= PartnerLowestIn(v, t) || !FindSuitToPartnerWinner() || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

void FinessePlanWithARuff(const TChainBValues& v, bool& Done)
{
    if (!Done && !HasMasterInAnySuit(false) && !FindMasterCardSuit() && FindFinesseTowardPartner(false) &&
        WinnerMemoNamesLeaderIn(CurSuit)) {
        PlanHoldF = true;
        RecordPlan(v.Tr);
        RuffPlanF = true;
        LaterLeadRules(Done);
        return;
    }
    CurSuit = LastLeadSuit();
}

} // namespace

void ChainBLeaderVoidPlanAndSignalLeads(const TChainBValues& v, bool& Done)
{
    if (ChainBLeaderVoidLeads(v, Done)) return;
    if (OpeningLeadPlanToPartnersBareAce(v, Done) || OpeningLeadPlanWithPartnerVoid(v, Done) ||
        PartnersLongSuitFromASingleton(v, Done) || DummysLongAceSuit(v, Done) || EstablishALongAceSuit(v, Done) ||
        TopFromAnHonourNineAfterAHighTrick(v, Done) || BackToThePlannedSuitAfterATrump(v, Done) ||
        SlamShortWeakSuitToPartnersKingQueen(v, Done) || TwoSuitedLeaderLowInPartnersVoid(v, Done) ||
        SingletonOfTheSuitLedLastForPartnersRuff(v, Done) || LowAfterTheirDiscardSignal(v, Done) ||
        CashTheMasterBeforeADoublePlan(v, Done))
        return;
    if (LowTowardPartnersWinnerWithTheKingOut(v, Done)) return;
    FinessePlanWithARuff(v, Done);
}

} // namespace kestrix
