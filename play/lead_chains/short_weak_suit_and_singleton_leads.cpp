// The declaring side's second lead chain, the long-trump section's rules
// for the planned suit's master, the finesse in the short weak suit after
// their king lead, the trump leads when the trick count is exact, the five
// level after the ace of dummy's long suit fell, and the small-slam leads
// after the side's strong two-club opening or toward partner's king-queen.
// The rules only choose.
#include "core/auction_position.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_b.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/two_suiter.h"

namespace kestrix {

namespace {

using namespace lead_terms;

bool TopOfChosen(i32 s, bool& Done)
{
    ChosenSuit = s;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// A small-slam plan of the leader's own in a side suit, led last.
bool SlamCashTheMasterOfThePlannedSuit(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit();
    if (v.NPlayed < 3 || Done || ContractLevelLetter() != '6' || PlanHoldF || !PlanActiveF || LeadPlan.DeclSuit == v.Tr ||
        s == v.Tr || s != PlanSuits[0] || s != LeadPlan.DeclSuit || LeadPlan.DeclSeat != CurSeat ||
        LeadPlan.DeclMark || SideTrumpHonourCount() != 5 || !FindWeakSideSuit() || OppsDefeatWith(1, false) ||
        Held(v.Pd, s) != 0 || Played(s, 5) != 0 || !HasMasterIn(s))
        return false;
    CurSuit = s;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

// Between these two the lead rules could hold one more small-slam rule, the
// top of the short weak suit after a trump lead at trick 3; as its test
// asks partner both to hold that suit and to be void in it, it could never
// apply and is not built.

bool FinesseTheShortWeakSuitAfterTheirKingLead(const TChainBValues& v, bool& Done)
{
    const i32 w = ShortWeakSuit, o = OpeningLd.Suit;
    if (TrickMargin < 1 || v.NPlayed > 3 || Done || ContractLevelLetter() >= '6' || PlanHoldF || SolidTrumps ||
        OppsDefeatWith(1, false) || LeadPlan.DeclSuit == v.Tr || LeadPlan.DeclSeat != CurSeat || !LeadPlan.DeclMark ||
        !IsSuit(w) || Top(v.Pd, w, 1) != kKing || Top(v.Pd, w, 2) != kJack || OpeningLd.Rank != kKing || o != w ||
        OpeningLd.Leader != LhoLetter() || Played(o, 2) > kJack || OwnHeld(o) == 0 || PartnerLacksMasterOutside(o, false))
        return false;
    TopOfChosen(w, Done);
    FinesseSuit = w;
    return true;
}

bool ExactCountTrickTwoTopTrumpBeforeTheFinesse(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr, w = ShortWeakSuit;
    if (TrickMargin != 0 || v.NPlayed != 1 || Done || ContractLevelLetter() != '6' || DefeatThreatWithTopTrump() || PlanHoldF ||
        DealtCountOf(t) < 5 || Dealt(t, 1) != kAce || Dealt(t, 3) < kEight || Held(v.Pd, t) < 5 ||
        Top(v.Pd, t, 1) != kKing || Top(v.Pd, t, 3) < kEight || RankAccountedForInSuit(t, kJack) || Played(t, 1) != 0 ||
        OppsDefeatWith(1, false) || !IsSuit(w) || w != OpeningLd.Suit || !HasMasterIn(w) || Held(v.Pd, w) > 1 ||
        OwnHeld(w) > 1 || !FindFinesseTowardPartner(true) || CurSuit == t || OwnHeld(t) == 0)
        return false;
    return TopOfChosen(t, Done);
}

bool ExactCountTrickThreeTopTrumpPlanTheFinesse(const TChainBValues& v, bool& Done)
{
    const i32 w = ShortWeakSuit;
    if (TrickMargin != 0 || v.NPlayed != 2 || Done || ContractLevelLetter() != '6' || DefeatThreatWithTopTrump() || PlanHoldF ||
        !HoldsTopTrump(false) || OppsDefeatWith(1, false) || !IsSuit(w) || w == OpeningLd.Suit ||
        !FindLongSuitSplitHonours())
        return false;
    const i32 x = ChosenSuit;
    if (!FindFinesseTowardPartner(true) || CurSuit != w || OwnHeld(v.Tr) == 0) return false;
    SetLeadPlan(CurSeat, x, true);
    return TopOfChosen(v.Tr, Done);
}

// True when it decided: the section is left.
bool ExactCountSecondLowestTrumpBeforeARuff(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (TrickMargin != 0 || v.NPlayed >= 4 || Done || ContractLevelLetter() >= '6' || DefeatThreatWithTopTrump() ||
        !FindVoidSideSuit())
        return false;
    const i32 vs = ChosenSuit;
    const i32 n = OwnHeld(t);
    if (Played(vs, 5) != 0 || OppOutOfSuitOf(vs) || !PartnerTopIsWinner(true) || !OppsHoldTrumpCount(1) ||
        !HoldsTopTrump(true) || n < 2 || Held(v.Pd, t) < 2 || OwnTop(t, n - 1) >= Top(v.Pd, t, 1) ||
        OwnTop(t, n) >= Top(v.Pd, t, 2))
        return false;
    ChosenSuit = t;
    ChosenCardIdx = n - 1;
    Done = true;
    return true;
}

bool OpeningLeadInTheirAgreedSuit()
{
    const WideChar agreed = OppAgreedSuit();
    return agreed != 'b' && IsSuit(OpeningLd.Suit) && SuitToLetter(OpeningLd.Suit) == agreed;
}

// True when it decided: the section is left.
bool FiveLevelAfterTheAceOfDummysSuitFell(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (Done || !Prefs.Advanced || v.NPlayed != 3 || ContractLevelLetter() != '5' || LeadPlan.DeclSuit == d ||
        LeadPlan.DeclSeat != CurSeat || OppAgreedSuit() == 'b' || FindShortHonourSuitAceOut() ||
        SideTrumpHonourCount() != 5 || OpeningLd.Suit == v.Tr || !v.IsDecl || !IsSuit(d) || d == PlanSuits[0] ||
        d == v.Tr || OwnHeld(d) != 0 || !RankPlayedIn(d, kAce) || !PartnerLacksMasterOutside(0, false) ||
        CountSideSuitWinners() != 0)
        return false;
    if (!OpeningLeadInTheirAgreedSuit() || !EitherHandTrumpsAndOneSideSuit()) return false;
    const i32 c = ChosenSuit;
    if (LeadPlan.DeclSuit != c || OwnTop(c, 1) < kQueen) return false;
    return LeadLow(c, Done);
}

// True when it decided: the section is left.
bool SlamAfterTheirSuitOverOurStrongTwo(const TChainBValues& v, bool& Done)
{
    if (Done || !Prefs.Advanced || v.NPlayed != 3 || ContractLevelLetter() != '6' || !SideFirstBidStrongTwo() || !SolidTrumps ||
        !FindSideSuitPartnerVoid())
        return false;
    const i32 s = ChosenSuit;
    if (s != ShortWeakSuit || !OppFirstBidByLHO() || OppFirstBidSuit() != s || OppOutOfSuitOf(s) ||
        CountSideSuitWinners() != 0)
        return false;
    ChooseTopCd(Done);
    return true;
}

// True when it decided: the section is left.
bool SlamPartnersSingletonSuitAfterOurStrongTwo(const TChainBValues& v, bool& Done)
{
    if (Done || !Prefs.Advanced || v.NPlayed >= 5 || ContractLevelLetter() != '6' || !SideFirstBidStrongTwo() || !SolidTrumps ||
        !LastPartnerSideSingleton(CurSeat))
        return false;
    const i32 s = ChosenSuit;
    if (OwnHeld(s) == 0 || !OppFirstBidByRHO() || OppFirstBidSuit() == s || OppOutOfSuitOf(s) || Held(v.Pd, v.Tr) < 2 ||
        Top(v.Pd, v.Tr, 1) >= kTen || !HasMasterIn(s) || OwnHeld(s) < 3 || CombinedSuitLenOf(s) >= 5)
        return false;
    ChooseTopCd(Done);
    SetLeadPlan(CurSeat, s, true);
    PlanSuits[0] = s;
    return true;
}

// True when it decided: the section is left.
bool SlamSingletonTowardPartnersKingQueen(const TChainBValues& v, bool& Done)
{
    if (Done || !Prefs.Advanced || v.NPlayed != 1 || ContractLevelLetter() != '6' || !v.IsDecl || SideTrumpLen != 10 ||
        SideTrumpHonourCount() != 5 || Played(v.Tr, 1) != 0 || Held(v.Pd, LastLeadSuit()) != 0 || OppFirstBidSuit() < 1)
        return false;
    const i32 o = OtherSingletonSuit(false);
    if (o == 0) return false;
    const i32 theirs = OppFirstBidSuit(), f = FirstSingletonSuit();
    if (o == theirs && (f == theirs || OwnHeld(f) >= 2)) return false;
    if (!FindSingletonToPartnerKQ()) return false;
    const i32 x = ChosenSuit;
    ChooseTopCd(Done);
    SetLeadPlan(v.Pd, x, true);
    PlanSuits[0] = x;
    PlanLeadF = true;
    return true;
}

} // namespace

bool ChainBShortWeakSuitAndSingletonRules(const TChainBValues& v, bool& Done)
{
    if (!SlamCashTheMasterOfThePlannedSuit(v, Done)) {
        if (!FinesseTheShortWeakSuitAfterTheirKingLead(v, Done) && !ExactCountTrickTwoTopTrumpBeforeTheFinesse(v, Done) &&
            !ExactCountTrickThreeTopTrumpPlanTheFinesse(v, Done))
            CurSuit = LastLeadSuit();
    }
    return ExactCountSecondLowestTrumpBeforeARuff(v, Done) || FiveLevelAfterTheAceOfDummysSuitFell(v, Done) ||
           SlamAfterTheirSuitOverOurStrongTwo(v, Done) || SlamPartnersSingletonSuitAfterOurStrongTwo(v, Done) ||
           SlamSingletonTowardPartnersKingQueen(v, Done);
}

} // namespace kestrix
