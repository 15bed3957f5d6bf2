// The third lead chain's last late rules: the lowest card of the active
// plan suit for partner to ruff, the top of a short honour suit from a
// balanced hand, the early slam leads toward partner's entry, then the last
// exact six- and seven-level positions and the final hand-over to the
// trump-drawing rules. The rules only choose.
#include "core/auction_position.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/partner_trump_terms.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/lead_chains/slam_ruff_and_plan_leads.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

// The leader's lowest card of s, by its counted length there.
void LeadLowestBySlot(i32 s, bool& Done)
{
    ChosenSuit = s;
    ChosenCardIdx = BidSeatChosenSuitLen();
    Done = true;
}

// ---- the plan suit partner can ruff ----

// A small slam with tricks to spare and an active plan suit q that partner
// is void in, headed by our master over small cards, and partner with
// trumps enough to ruff all but one of our cards there and its top trump a
// winner.
bool PartnerCanRuffThePlanSuit(const TChainCValues& v, i32 q)
{
    return ContractLevelLetter() == '6' && TrickMargin > 1 && SuitContract && q > 0 && PlanActiveF && Top(v.P, q, 1) == 0 &&
           HasMasterIn(q) && OwnTop(q, 2) != 0 && OwnTop(q, 2) < kJack && CurSeatSuitLenOf(q) - 1 <= PartnerTrumpCount();
}

// The lead plan is partner's, marked, in another suit that we are void in.
bool MarkedPlanForPartnerInOurVoid(i32 p, i32 q)
{
    const i32 s = LeadPlan.DeclSuit;
    return s > 0 && s != q && LeadPlan.DeclMark && LeadPlan.DeclSeat == p && OwnTop(s, 1) == 0;
}

bool LowInThePlanSuitForPartnerToRuff(const TChainCValues& v, bool& Done)
{
    const i32 q = PlanSuits[0];
    if (!PartnerCanRuffThePlanSuit(v, q) || OppOutOfSuitOf(q) || !PartnerTopTrumpIsWinner() ||
        !MarkedPlanForPartnerInOurVoid(v.P, q))
        return false;
    LeadLowestBySlot(q, Done);
    FollowUpLead.Suit = q;
    FollowUpLead.Seat = CurSeat;
    return true;
}

bool LowInThePlanSuitOpponentOutOnlyTrumpsBeside(const TChainCValues& v, bool& Done)
{
    const i32 q = PlanSuits[0];
    if (!PartnerCanRuffThePlanSuit(v, q) || !OppOutOfSuitOf(q) || !PartnerTopTrumpIsWinner() ||
        !MarkedPlanForPartnerInOurVoid(v.P, q) || !HasTrumpsAndOneSideSuit(false) || ChosenSuit != q)
        return false;
    LeadLowestBySlot(q, Done);
    return true;
}

// ---- six level, balanced hand ----

// The side was dealt the ace and king of s but not the queen, we were dealt
// exactly three of it and the side six.
bool AceKingOfASixCardFitThreeDealt(i32 s)
{
    return SideDealtTopHonours(s, true) && !SideDealtTopHonours(s, false) && Dealt(s, 3) != 0 &&
           Dealt(s, 4) == 0 && CombinedSuitLenOf(s) == 6;
}

// Four of the five trump honours on the side, the ace with the opponents.
bool FourTrumpHonoursAceOut(i32 t) { return SideTrumpHonourCount() == 4 && !RankAccountedForInSuit(t, kAce); }

// Eight trumps, none led yet, and the nine ours.
bool NoTrumpLedEightTrumpsNineOurs(i32 t)
{
    return Played(t, 1) == 0 && SideTrumpLen == 8 && RankAccountedForInSuit(t, kNine);
}

bool SixLevelTopOfAFreshShortHonourSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P;
    if (ContractLevelLetter() != '6' || v.N != 1 || TrickMargin <= 0 || !SuitContract || PlanSuits[0] != 0 || OwnTop(t, 4) != 0 ||
        OwnTop(t, 1) <= kJack || !FourTrumpHonoursAceOut(t) || !FindFreshShortTopHonourSuit())
        return false;
    const i32 s = ChosenSuit;
    if (OwnTop(s, 3) != 0 || OwnTop(s, 2) == 0 || OwnTop(s, 2) >= kJack || Top(p, s, 3) == 0 || Top(p, s, 3) >= kJack ||
        !IsBalanced() || !NoTrumpLedEightTrumpsNineOurs(t) || !AceKingOfASixCardFitThreeDealt(LastTrick[1].Suit))
        return false;
    LeadTop(s, Done);
    RecordPlan(s);
    PlanHoldF = false;
    SetLeadPlan(CurSeat, s, true);
    return true;
}

bool SixLevelTopOfTheOpeningLeadSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, q = PlanSuits[0], o = OpeningLd.Suit;
    if (ContractLevelLetter() != '6' || v.N != 4 || TrickMargin <= 0 || !SuitContract || q <= 0 || Top(p, t, 4) != 0 ||
        Top(p, t, 1) <= kJack || !FourTrumpHonoursAceOut(t) || Dealt(q, 3) == 0 || OwnTop(q, 1) != 0 ||
        Top(p, q, 1) != 0 || !IsBalanced() || !NoTrumpLedEightTrumpsNineOurs(t) || LeadPlan.DeclSuit != q ||
        !AceKingOfASixCardFitThreeDealt(o))
        return false;
    LeadTop(o, Done);
    PlanSuits[0] = o;
    PlanActiveF = false;
    PlanHoldF = false;
    SetLeadPlan(CurSeat, o);
    return true;
}

// ---- early slam leads toward partner's entry ----

// The opponents opened low without a weak two, or we were dealt at most
// one card of their opening suit. With no suit to their first bid
// (notrump, or none) the short-suit reading has nothing to count and fails.
bool OpponentsOpenedLowOrWeAreShortInIt()
{
    TCallRec first = kEmptyCall;
    OppFirstBid(first);
    if (!OppOpenedWeakTwo() && LevelOf(first) <= 2) return true;
    const i32 s = OppFirstBidSuit();
    return IsSuit(s) && Dealt(s, 2) == 0;
}

// Trumps still out, before trick 5, in a slam.
bool EarlySlamTrumpsOut(const TChainCValues& v) { return !v.TrumpsDrawn && v.N < 4 && Slam(); }

bool DummyLowTowardPartnersAceKingSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, d = DummyShape.LongSuit;
    if (!EarlySlamTrumpsOut(v) || ContractLevelLetter() != '6' || !OppOutOfCurSuit() || SideTrumpLen != 8 ||
        FindMasterSuitPartnerVoidTwoSuits() || DummyLetter != BidLetter || !IsSuit(d) || d == t ||
        OwnTop(d, 5) != kTen || Top(p, d, 2) != 0 || Top(p, d, 1) >= kJack || Top(p, t, 1) <= kTen ||
        Top(p, t, 2) == 0 || Top(p, t, 2) >= kJack || OwnTop(t, 2) == 0 || SideTrumpHonourCount() != 3 ||
        Played(t, 2) <= kNine || !FindLongSuitSideAKNoQ())
        return false;
    const i32 a = ChosenSuit;
    if (Played(a, 1) != 0 || Top(p, a, 2) != kKing || Top(p, a, 3) == 0 || Top(p, a, 4) != 0 || !LeadLow(a, Done))
        return false;
    PlanSuits[0] = a;
    SetLeadPlan(p, a, false);
    return true;
}

// Declarer, the suit in hand not out, eight trumps, no master suit over
// partner's void with two weak suits beside it.
bool DeclarerEightTrumpsLedSuitNotOut(const TChainCValues& v)
{
    return EarlySlamTrumpsOut(v) && ContractLevelLetter() == '6' && !OppOutOfCurSuit() && SideTrumpLen == 8 &&
           !FindMasterSuitPartnerVoidTwoSuits() && DummyLetter != BidLetter;
}

// Our king of trumps dealt second, after the top trump went with one below
// `secondBelow` under it.
bool KingOfTrumpsAfterTheTopTrump(i32 t, i32 secondBelow)
{
    return Played(t, 1) > kQueen && Played(t, 2) < secondBelow && Dealt(t, 2) == kKing;
}

// Partner's trumps below the nine, two trump honours on the side.
bool PartnersTrumpsSmallTwoHonours(i32 t, i32 p)
{
    return Top(p, t, 1) != 0 && Top(p, t, 1) < kNine && SideTrumpHonourCount() == 2;
}

bool DeclarerSingletonTowardPartnersWinner(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P;
    if (!DeclarerEightTrumpsLedSuitNotOut(v) || DummyShape.LongSuit != 0 || !KingOfTrumpsAfterTheTopTrump(t, kNine) ||
        Dealt(t, 4) <= kEight || !PartnersTrumpsSmallTwoHonours(t, p) || !FindSideSingleton())
        return false;
    const i32 g = ChosenSuit;
    if (HasMasterIn(g) || !PartnerTopIsWinner(true)) return false;
    LeadTop(g, Done);
    return true;
}

bool DeclarerAfterAnOvercallLowTowardPartnersEntry(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P;
    if (!DeclarerEightTrumpsLedSuitNotOut(v) || t == DummyShape.LongSuit || !KingOfTrumpsAfterTheTopTrump(t, kTen) ||
        !PartnersTrumpsSmallTwoHonours(t, p) || SolidTrumps || !OppFirstBidByRHO() ||
        OppOvercaller() == ' ' || !OpponentsOpenedLowOrWeAreShortInIt() || !FindPartnerEntry(false))
        return false;
    return LeadLow(ChosenSuit, Done);
}

bool SevenTrumpsLowTowardPartnersEntryPlanDummysSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, d = DummyShape.LongSuit;
    if (!EarlySlamTrumpsOut(v) || ContractLevelLetter() != '6' || OppOutOfCurSuit() || SideTrumpLen != 7 || SolidTrumps ||
        FindMasterSuitPartnerVoidTwoSuits() || DummyLetter == BidLetter || t == d || d == 0 ||
        PartnerHoldsMasterIn(d) || OwnTop(d, 1) != 0 || Played(t, 1) <= kQueen || Played(t, 2) != kJack ||
        OwnTop(t, 1) <= kQueen || Dealt(t, 2) != kJack || Top(p, t, 1) != 0 || SideTrumpHonourCount() != 2 ||
        OppOvercaller() != ' ' || WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != t || WinnerMemo.Flag ||
        !FindPartnerEntry(false) || !LeadLow(ChosenSuit, Done))
        return false;
    SetLeadPlan(p, d, true);
    return true;
}

bool DummyPlansItsLongSuitWithEqualTops(const TChainCValues& v, bool&)
{
    const i32 t = v.T, p = v.P, d = DummyShape.LongSuit;
    if (!EarlySlamTrumpsOut(v) || ContractLevelLetter() != '6' || !OppOutOfCurSuit() || SideTrumpLen != 8 || !SolidTrumps ||
        !FindMasterSuitPartnerVoidTwoSuits() || DummyLetter != BidLetter || t == d || d == 0 || !HasMasterIn(d) ||
        !AreRanksEquivalentIn(OwnTop(d, 1), OwnTop(d, 2), d) || Top(p, d, 1) != 0 || Played(d, 5) != 0 || OwnTop(t, 2) <= kTen ||
        SideTrumpHonourCount() != 2 || OppOvercaller() != ' ' || WinnerMemo.Seat != 0)
        return false;
    RecordPlan(d);
    PlanHoldF = false;
    SetLeadPlan(CurSeat, d, false);
    return true;
}

bool GrandSlamLowTowardPartnersEntryPlanTheOpeningLeadSuit(const TChainCValues& v, bool& Done)
{
    const i32 p = v.P, d = DummyShape.LongSuit, o = OpeningLd.Suit;
    if (!EarlySlamTrumpsOut(v) || ContractLevelLetter() != '7' || OppOutOfCurSuit() || SideTrumpLen != 8 ||
        DummyLetter == BidLetter || Dealt(v.T, 7) != kEight || d <= 0 || OwnTop(d, 1) <= kQueen ||
        Top(p, d, 1) <= kQueen || Top(p, d, 6) == 0 || OwnTop(d, 3) == 0 || OwnTop(o, 1) != 0 || Top(p, o, 1) >= kQueen ||
        WinnerMemo.Seat != 0 || OppOutOfSuitOf(o) || !FindPartnerEntry(false) || !LeadLow(ChosenSuit, Done))
        return false;
    RecordPlan(o);
    PlanHoldF = false;
    SetLeadPlan(p, o, true);
    return true;
}

// ---- the last six-level rules (trumps still out) ----

bool DeclarerTopOfTheSolidLongSuitToPartnersSingleton(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, d = DummyShape.LongSuit, o = OpeningLd.Suit;
    if (v.N >= 4 || !Slam() || t != CurSuit || !LhoOutOfTrumps() || SideTrumpLen != 8 ||
        PartnerLetter() != DummyLetter || Dealt(t, 3) != kJack || Top(p, t, 1) <= kJack || d <= 0 || d == t ||
        Dealt(d, 2) != 0 || Top(p, d, 2) != kKing || OwnTop(o, 1) == 0 || HasMasterIn(o) || Top(p, o, 1) == 0 ||
        PartnerHasMasterIn(o))
        return false;
    const i32 m = LongestSuit();
    if (BidSeatTrumpLen() != DummyTrumpLen() || m <= 0 || m == t || Dealt(m, 4) != kJack || Top(p, m, 1) == 0 ||
        Top(p, m, 2) != 0)
        return false;
    LeadTop(m, Done);
    return true;
}

bool DeclarerPlansDummysLongKingSuit(const TChainCValues& v, bool&)
{
    const i32 t = v.T, p = v.P, d = DummyShape.LongSuit;
    if (v.N != 1 || ContractLevelLetter() != '6' || OppOutOfCurSuit() || SideTrumpLen != 8 || SideTrumpHonourCount() != 5 ||
        PartnerLetter() != DummyLetter || d == t || d == 0 || Dealt(d, 1) != 0 || Played(d, 1) != 0 ||
        Top(p, d, 2) != kKing || Top(p, d, 7) == 0 || Held(p, t) != 2 || !FindSideSuitPartnerVoid())
        return false;
    const i32 x = ChosenSuit;
    if (Dealt(x, 1) != kAce || OwnTop(x, 3) == 0 || OwnTop(x, 1) >= kQueen) return false;
    RecordPlan(d);
    PlanHoldF = false;
    SetLeadPlan(CurSeat, d, true);
    return true;
}

bool SixTrumpsAndOneSolidSuitRuffPlan(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (v.N >= 4 || ContractLevelLetter() != '6' || SideTrumpLen >= 8 || DummyLetter == BidLetter || Dealt(t, 6) == 0 ||
        !HasTrumpsAndOneSideSuit(false))
        return false;
    const i32 x = ChosenSuit;
    if (!HasMasterIn(x) || CountSideNinesUp(x) <= 3 || !SideDealtTopHonours(x, false) || Top(v.P, x, 1) >= kTen)
        return false;
    PlanSuits[0] = t;
    RuffPlanF = true;
    PlanHoldF = true;
    TrumpLeadRules(Done);
    return true;
}

// Dummy's eight-card long suit d with the side's top honours: five or more
// dealt to dummy with the jack or higher third, partner's top card the jack
// or higher over a second card below the ten.
bool DummysEightCardHonourSuit(i32 p, i32 d, i32 t)
{
    return d > 0 && d != t && Dealt(d, 5) != 0 && Dealt(d, 3) > kTen && SideDealtTopHonours(d, false) &&
           Top(p, d, 2) < kTen && Top(p, d, 1) > kTen && CombinedSuitLenOf(d) == 8;
}

bool DummyTopTrumpBeforeItsEightCardSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, c = CurSuit;
    if (v.N != 1 || ContractLevelLetter() != '6' || SideTrumpLen != 8 || DummyLetter != BidLetter || SolidTrumps ||
        Top(p, c, 2) == 0 || Top(p, c, 1) >= kQueen || Top(p, t, 2) != kKing || Top(p, t, 3) <= kNine ||
        OwnTop(t, 1) <= kNine || Dealt(t, 4) == 0 || Dealt(t, 5) != 0 ||
        !DummysEightCardHonourSuit(p, DummyShape.LongSuit, t))
        return false;
    LeadTop(t, Done);
    PlanLeaderSeat = p;
    return true;
}

// Partner's king second of four or more, the third below the jack.
bool PartnersKingSecondOfFour(i32 p, i32 g)
{
    return Top(p, g, 2) == kKing && Top(p, g, 4) != 0 && Top(p, g, 3) < kJack;
}

bool AdvancedLowSingletonTowardPartnersKingSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, w = ShortWeakSuit;
    if (!Prefs.Advanced || v.N != 1 || !IsSuit(w) || Top(p, w, 2) != 0 || OwnTop(w, 3) == 0 || HasMasterIn(w) ||
        ContractLevelLetter() != '6' || SideTrumpLen != 8 || PartnerLetter() != DummyLetter || SideTrumpHonourCount() != 5 ||
        Top(p, t, 4) != kEight || Top(p, t, 5) != 0 || !FindSideSingleton())
        return false;
    const i32 g = ChosenSuit;
    if (!PartnersKingSecondOfFour(p, g) || OwnTop(g, 1) >= kQueen || OwnTop(t, 1) <= kQueen || Top(p, t, 1) <= kQueen ||
        !LeadLow(g, Done))
        return false;
    PlanHoldF = false;
    RecordPlan(g);
    SetLeadPlan(p, g, true);
    PlanKeepF = true;
    return true;
}

bool DummyLowSingletonTowardPartnersKing(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, c = CurSuit;
    if (v.N != 1 || ContractLevelLetter() != '6' || SideTrumpLen != 8 || DummyLetter != BidLetter || !SolidTrumps ||
        !RankAccountedForInSuit(t, kJack) || OwnTop(t, 1) <= kJack || Dealt(t, 3) != 0 || Top(p, c, 1) != 0 ||
        OwnTop(c, 4) == 0 || OwnTop(c, 1) >= kTen || DummyShape.LongSuit != 0 || !FindSideSingleton())
        return false;
    if (!PartnersKingSecondOfFour(p, ChosenSuit) || !LeadLow(ChosenSuit, Done)) return false;
    PlanChosenSuitForPartner();
    return true;
}

// A grand slam at trick 4 with eight trumps, the left-hand opponent out of
// trumps and two trumps out.
bool GrandSlamTrickFourTwoTrumpsOut(const TChainCValues& v)
{
    return v.N == 3 && ContractLevelLetter() == '7' && SideTrumpLen == 8 && LhoOutOfTrumps() && OppsHoldTrumpCount(2);
}

bool GrandSlamCashTheWeakSuitMaster(const TChainCValues& v, bool& Done)
{
    const i32 p = v.P, w = ShortWeakSuit;
    if (PartnerLetter() != DummyLetter || !GrandSlamTrickFourTwoTrumpsOut(v) || !SecondCardBeatsOpps(false, v.T) ||
        !IsSuit(w) || Top(p, w, 4) != 0 || Top(p, w, 1) <= kQueen || Held(CurSeat, w) != 2 || !HasMasterIn(w))
        return false;
    LeadTop(w, Done);
    SkipLongFitF = true;
    return true;
}

bool ExactCountLowInDummysQueenSuit(const TChainCValues& v, bool& Done)
{
    const i32 p = v.P, w = ShortWeakSuit, d = DummyShape.LongSuit;
    if (v.N != 2 || TrickMargin != 0 || TwoTopHonourSuitsJTOut() || ContractLevelLetter() != '6' || SideTrumpLen != 9 ||
        PartnerLetter() != DummyLetter || SolidTrumps || !IsSuit(w) || Dealt(w, 2) != kKing || OwnTop(w, 2) != 0 ||
        !IsSuit(d) || d == v.T || Top(p, d, 3) != kQueen || Top(p, d, 5) == 0 || OwnTop(d, 2) == 0)
        return false;
    LeadLowestBySlot(d, Done);
    return true;
}

bool GrandSlamDummyLowSingletonTowardPartnersWinner(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (!SolidTrumps || !RankAccountedForInSuit(t, kJack) || DummyLetter != BidLetter ||
        !GrandSlamTrickFourTwoTrumpsOut(v) || Top(v.P, t, 1) <= kJack || !FindSideSingleton())
        return false;
    const i32 g = ChosenSuit;
    if (HasMasterIn(g) || !PartnerTopIsWinner(true)) return false;
    return LeadLow(g, Done);
}

bool TopTrumpOverPartnersDoubletonAfterDummysSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P;
    if (v.N != 3 || ContractLevelLetter() != '6' || SideTrumpLen != 8 || SideTrumpHonourCount() != 5 ||
        PartnerLetter() != DummyLetter || FollowUpLead.Suit != DummyShape.LongSuit || FollowUpLead.Seat != p ||
        Top(p, t, 1) <= kJack || Top(p, t, 1) >= OwnTop(t, 1) || Held(p, t) != 2 || Top(p, t, 2) >= kTen)
        return false;
    LeadTop(t, Done);
    return true;
}

bool DummyOutOfTrumpsLowInItsLongSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit;
    if (v.N <= 4 || ContractLevelLetter() != '6' || SideTrumpLen != 8 || !SolidTrumps || SideTrumpHonourCount() != 3 ||
        DummyLetter != BidLetter || FollowUpLead.Suit != d || FollowUpLead.Seat != CurSeat || OwnTop(t, 1) != 0 ||
        !HasMasterIn(d) || FindSideSuitToCash(d) <= 0 || Played(t, 8) == 0)
        return false;
    LeadLowestBySlot(d, Done);
    return true;
}

// Neither hand holds the master of dummy's long suit d, and we hold another
// side suit to cash.
bool NoMasterInDummysSuitCashElsewhere(i32 d)
{
    return !HasMasterIn(d) && FindSideSuitToCash(d) > 0 && !PartnerHoldsMasterIn(d);
}

// Solid trumps, more than eight of them, and a side suit of dummy's that is
// not trumps.
bool SolidLongTrumpsBesideDummysSuit(i32 t, i32 d)
{
    return SideTrumpLen > 8 && SolidTrumps && d != t && d > 0;
}

bool AfterFourTrumpsPlanTrumpsForTheLaterLeads(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit;
    if (v.N >= 4 || ContractLevelLetter() != '6' || !SolidLongTrumpsBesideDummysSuit(t, d) || SideTrumpHonourCount() != 3 ||
        PartnerLetter() != DummyLetter || Played(t, 4) == 0 || Played(t, 5) != 0 ||
        !NoMasterInDummysSuitCashElsewhere(d) || !FindSideSuitPartnerVoid())
        return false;
    PlanSuits[0] = t;
    LaterLeadRules(Done);
    return true;
}

// Here and in dummy's rule below, partner's next-to-lowest trump is to be
// the ten or lower (below the jack), the ten itself allowed.
bool DeclarerLowInTheOpeningLeadSuitPartnerIsVoidIn(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, d = DummyShape.LongSuit;
    if (v.N != 1 || ContractLevelLetter() != '6' || Dealt(t, 5) == 0 || !PartnersNextToLowestTrumpBelow(t, p, kJack) ||
        !SolidLongTrumpsBesideDummysSuit(t, d) || SideTrumpHonourCount() <= 3 || PartnerLetter() != DummyLetter ||
        Played(t, 1) != 0 || !NoMasterInDummysSuitCashElsewhere(d) || !FindVoidSideSuit() || ChosenSuit == t ||
        !FindSideSuitPartnerVoid())
        return false;
    const i32 x = ChosenSuit;
    if (x != OpeningLd.Suit || OwnTop(x, 2) == 0 || OwnTop(x, 1) >= kJack || !LeadLow(x, Done)) return false;
    RecordPlan(x);
    return true;
}

bool DummyLowInItsLongSuitOpeningLeadSuitVoid(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, d = DummyShape.LongSuit;
    if (v.N != 2 || ContractLevelLetter() != '6' || Dealt(t, 4) != 0 || !PartnersNextToLowestTrumpBelow(t, p, kJack) ||
        !SolidLongTrumpsBesideDummysSuit(t, d) || SideTrumpHonourCount() <= 3 || DummyLetter != BidLetter ||
        Top(p, d, 1) != 0 || Played(t, 2) != 0 || !NoMasterInDummysSuitCashElsewhere(d) || !FindVoidSideSuit())
        return false;
    const i32 x = ChosenSuit;
    if (x == t || x != OpeningLd.Suit || Top(p, x, 2) == 0) return false;
    LeadLowestBySlot(d, Done);
    return true;
}

bool DummyNineTrumpsLowInItsSideSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (ContractLevelLetter() != '6' || Dealt(t, 6) == 0 || Top(v.P, t, 2) != 0 || SideTrumpLen != 9 || SolidTrumps ||
        DummyLetter != BidLetter || t != DummyShape.LongSuit || !LhoOutOfTrumps() || !HasMasterCard() ||
        OppsHoldTopTrump() || !OppsHoldTrumpCount(2) || !HasTrumpsAndOneSideSuit(false))
        return false;
    const i32 x = ChosenSuit;
    if (!PartnerTopIsWinner(true) || Played(x, 1) != 0 || CountSideNinesUp(x) != 6) return false;
    return LeadLow(x, Done);
}

// In suit s, which partner's master of dummy's suit lets us reach: the
// queen out, our jack second, partner's bare ace or king doubleton, the
// ace or king dealt on top of ours, fewer than seven between the hands,
// and partner's top trump not above the opponents'.
bool FinesseTowardPartnersDoubletonFits(i32 s, i32 p)
{
    return !RankAccountedForInSuit(s, kQueen) && OwnTop(s, 2) == kJack && Top(p, s, 3) == 0 && Top(p, s, 1) > kQueen &&
           Dealt(s, 1) > kQueen && CombinedSuitLenOf(s) < 7 && !HoldsTopTrump(true);
}

bool DeclarerFinesseInPartnersMasterSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, d = DummyShape.LongSuit;
    if (v.N != 1 || ContractLevelLetter() != '6' || Dealt(t, 1) != kAce || SideTrumpLen != 9 || SolidTrumps ||
        SideTrumpHonourCount() != 3 || DummyLetter == BidLetter || d <= 0 || d == t || d == OpeningLd.Suit ||
        Dealt(t, 5) == 0 || Top(p, t, 1) >= kQueen || Played(t, 1) != 0 || TrickMargin <= 0 || HasMasterIn(d))
        return false;
    const i32 s = FindSideSuitToCash(d);
    if (s <= 0 || !PartnerHoldsMasterIn(d) || !FinesseTowardPartnersDoubletonFits(s, p)) return false;
    LeadLowestBySlot(s, Done);
    SetLeadPlan(p, s, true);
    FinesseSuit = s;
    return true;
}

bool DeclarerTopTrumpPlanDummysSixCardFit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, p = v.P, d = DummyShape.LongSuit;
    if (v.N != 1 || ContractLevelLetter() != '6' || DummySeat() != p || Dealt(t, 1) <= kJack || Top(p, t, 1) <= kJack ||
        Top(p, t, 2) >= kQueen || Top(p, t, 3) == 0 || Top(p, t, 4) != 0 || SideTrumpLen != 9 || !SolidTrumps ||
        d <= 0 || OwnTop(d, 2) <= kJack || OwnTop(d, 3) != 0 || !SideDealtTopHonours(d, false) || CombinedSuitLenOf(d) != 6 ||
        !PartnerLacksMasterOutside(d, false))
        return false;
    RecordPlan(d);
    LeadTop(t, Done);
    return true;
}

// When nothing else fits and no top-trump threat or remembered trump plan
// stands in the way, the trump-drawing rules lead.
bool HandOverToTheTrumpDrawingRules(const TChainCValues& v, bool& Done)
{
    if (DefeatThreatWithTopTrump() || v.T == SuitMemo) return false;
    DrawTrumpRules(Done);
    return true;
}

} // namespace

bool ChainCPlanSuitAndBalancedHandLeads(const TChainCValues& v, bool& Done)
{
    return LowInThePlanSuitForPartnerToRuff(v, Done) || LowInThePlanSuitOpponentOutOnlyTrumpsBeside(v, Done) ||
           SixLevelTopOfAFreshShortHonourSuit(v, Done) || SixLevelTopOfTheOpeningLeadSuit(v, Done) ||
           DummyLowTowardPartnersAceKingSuit(v, Done) || DeclarerSingletonTowardPartnersWinner(v, Done) ||
           DeclarerAfterAnOvercallLowTowardPartnersEntry(v, Done) ||
           SevenTrumpsLowTowardPartnersEntryPlanDummysSuit(v, Done) || DummyPlansItsLongSuitWithEqualTops(v, Done) ||
           GrandSlamLowTowardPartnersEntryPlanTheOpeningLeadSuit(v, Done);
}

bool ChainCLastSixLevelRules(const TChainCValues& v, bool& Done)
{
    if (v.TrumpsDrawn) return false;
    return DeclarerTopOfTheSolidLongSuitToPartnersSingleton(v, Done) || DeclarerPlansDummysLongKingSuit(v, Done) ||
           SixTrumpsAndOneSolidSuitRuffPlan(v, Done) || DummyTopTrumpBeforeItsEightCardSuit(v, Done) ||
           AdvancedLowSingletonTowardPartnersKingSuit(v, Done) || DummyLowSingletonTowardPartnersKing(v, Done) ||
           GrandSlamCashTheWeakSuitMaster(v, Done) || ExactCountLowInDummysQueenSuit(v, Done) ||
           GrandSlamDummyLowSingletonTowardPartnersWinner(v, Done) ||
           TopTrumpOverPartnersDoubletonAfterDummysSuit(v, Done) || DummyOutOfTrumpsLowInItsLongSuit(v, Done) ||
           AfterFourTrumpsPlanTrumpsForTheLaterLeads(v, Done) || DeclarerLowInTheOpeningLeadSuitPartnerIsVoidIn(v, Done) ||
           DummyLowInItsLongSuitOpeningLeadSuitVoid(v, Done) || DummyNineTrumpsLowInItsSideSuit(v, Done) ||
           DeclarerFinesseInPartnersMasterSuit(v, Done) || DeclarerTopTrumpPlanDummysSixCardFit(v, Done) ||
           HandOverToTheTrumpDrawingRules(v, Done);
}

} // namespace kestrix
