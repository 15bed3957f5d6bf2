// The third lead chain from the leader's second five-card suit on: the block
// for that suit (it always ends the chain), then the groups after it. The
// rules only choose.
#include "play/lead_chains/other_five_card_suit_leads.h"

#include "core/bid_evaluators.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "core/vocabulary.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/plan_ruff_entry_tests.h"
#include "play/notrump/entries.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

// The leader's second five-card suit as dealt.
i32 SecondSuit() { return LetterToSuit(SecondFiveCardSuit()); }

// The leader's next-to-lowest trump is below partner's top trump. With a
// single trump there is no card below the top to stand in the way, and the
// test holds.
bool NextToLowestTrumpUnderPartners(const TChainCValues& v)
{
    return OwnTop(v.T, BidSeatTrumpLen() - 1) < Top(v.P, v.T, 1);
}

bool SecondSuitBlockApplies(const TChainCValues& v)
{
    return v.N < 3 && IsTrumpSideLongSuit() && SolidTrumps && IsBlankCallLetter(OppLastSuit()) &&
           SecondFiveCardSuit() != '0';
}

// ---- the rules tried while the second suit's leads left the lead open ----

bool SlamTopTrumpBeforeDummysLongSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, d = DummyShape.LongSuit;
    if (Done || !Slam() || v.TrumpsDrawn || DummySeat() != v.P || Played(t, 2) != 0 || Top(v.P, t, 1) <= kJack ||
        OwnTop(t, 2) <= kJack || !NextToLowestTrumpUnderPartners(v) || !HasTrumpsAndOneSideSuit(false))
        return false;
    const i32 x = ChosenSuit;
    if (Top(v.P, x, 1) != 0 || !IsSuit(d) || d == x || !PartnerHoldsMasterIn(d) ||
        !AreRanksEquivalentIn(Top(v.P, d, 1), Top(v.P, d, 2), d))
        return false;
    LeadTop(t, Done);
    SetLeadPlan(CurSeat, t, false);
    PlanSuits[0] = t;
    return true;
}

bool DummyDealtAVoid()
{
    return DummyShape.SpadeLen == 0 || DummyShape.HeartLen == 0 || DummyShape.ClubLen == 0 ||
           DummyShape.DiamondLen == 0;
}

bool SlamLowFromMasterSuitForPartnersRuff(const TChainCValues& v, bool& Done)
{
    if (Done || !Slam() || v.TrumpsDrawn || !MasterSuitPartnerCanRuff()) return false;
    const i32 m = ChosenSuit;
    if (!DummyDealtAVoid() || !LeadLow(m, Done)) return false;
    SetLeadPlan(CurSeat, m, true);
    RecordPlan(m);
    return true;
}

bool SixLevelLowTowardPartnersLongJackSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (Done || ContractLevelLetter() != '6' || v.TrumpsDrawn || SideTrumpLen >= 9 || CountAces() >= 2 || !LongSideSuitMissingAce())
        return false;
    const i32 s = ChosenSuit;
    if (Top(v.P, s, 6) == 0 || Top(v.P, s, 3) != kJack || Top(v.P, t, 2) != kKing || Dealt(t, 5) == 0 ||
        !LeadLow(s, Done))
        return false;
    PlanHoldF = true;
    RecordPlan(t);
    return true;
}

// The leader's second suit headed by the ace or king over a low card,
// partner's top honour there over the jack, the leader's king of trumps
// second and six trumps dealt, with a fifth card of the suit in hand and
// partner holding the jack or better in trumps over a low second: partner
// holds three trumps with `partnerThreeTrumps`, else exactly two.
bool SecondSuitOppositePartnersJack(const TChainCValues& v, i32 f, bool partnerThreeTrumps)
{
    const i32 t = v.T, c = CurSuit;
    return Dealt(f, 1) >= kKing && Dealt(f, 2) < kJack && Dealt(t, 2) == kKing && Dealt(c, 5) != 0 &&
           Dealt(t, 6) != 0 && Top(v.P, f, 1) >= kKing && Top(v.P, f, 2) == kJack && Top(v.P, f, 3) != 0 &&
           Top(v.P, t, 1) >= kJack && Top(v.P, t, 2) < kJack &&
           (partnerThreeTrumps ? Top(v.P, t, 3) != 0 : Top(v.P, t, 3) == 0);
}

bool SixLevelTopTrumpTowardPartnersThreeTrumps(const TChainCValues& v, i32 f, bool& Done)
{
    if (ContractLevelLetter() != '6' || Done || !HasVoid() || SideTrumpHonourCount() != 5 ||
        !SecondSuitOppositePartnersJack(v, f, true))
        return false;
    LeadTop(v.T, Done);
    return true;
}

bool SixLevelTopTrumpAfterTheTrumpAce(const TChainCValues& v, i32 f, bool& Done)
{
    const i32 t = v.T;
    if (ContractLevelLetter() != '6' || Done || !HasVoid() || SideTrumpHonourCount() != 4 || Played(t, 1) != kAce ||
        PlayedCards[t][1].Seat != CurSeat || !SecondSuitOppositePartnersJack(v, f, false))
        return false;
    LeadTop(t, Done);
    PlanHoldF = false;
    RecordPlan(f);
    SetLeadPlan(CurSeat, f, false);
    return true;
}

bool LowTowardPartnersSingletonAce(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, w = ShortWeakSuit;
    if (Done || t != CurSuit || OwnTop(t, 2) != 0 || !IsSuit(w) || OwnTop(w, 1) != 0 || Top(v.P, w, 1) >= kQueen ||
        Top(v.P, w, 2) == 0 || !SideTopsAreWinners(false) || !PartnerAceOppKingInLongSuit() ||
        !LastPartnerSideSingleton(CurSeat))
        return false;
    const i32 g = ChosenSuit;
    if (Played(g, 1) != 0 || !PartnerTopIsWinner(true) || OwnTop(g, 2) < kQueen || CombinedChosenSuitLen() < 7 ||
        !LeadLow(g, Done))
        return false;
    PlanHoldF = false;
    RecordPlan(g);
    SetLeadPlan(CurSeat, g, false);
    return true;
}

bool SixLevelSingletonTowardPartnersKingSuit(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, w = ShortWeakSuit;
    if (ContractLevelLetter() != '6' || Done || t == CurSuit || Played(t, 4) == 0 || Played(t, 5) != 0 || !IsSuit(w) ||
        Top(v.P, t, 2) <= kJack || OwnTop(w, 1) != 0 || !LastPartnerSideSingleton(CurSeat) || ChosenSuit != w)
        return false;
    const i32 c = CountedLongestSuitForSeat();
    if (c <= 0 || c == t || Held(CurSeat, c) != 1 || Top(v.P, c, 2) != kKing || Top(v.P, c, 6) == 0 ||
        RankAccountedForInSuit(c, kQueen))
        return false;
    ChosenSuit = c;
    ChosenCardIdx = 1;
    Done = true;
    SetLeadPlan(v.P, c, true);
    PlanLeadF = true;
    FollowUpLead.Suit = c;
    FollowUpLead.Seat = v.P;
    return true;
}

bool DummyLowFromSideSingletonTowardPartnersKing(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T, c = CurSuit;
    if (Done || v.TrumpsDrawn || v.N != 1 || ContractLevelLetter() != '6' || SideTrumpLen != 8 || DummyLetter != BidLetter ||
        !SolidTrumps || !RankAccountedForInSuit(t, kJack) || OwnTop(t, 1) <= kJack || Dealt(t, 3) != 0 ||
        Top(v.P, c, 1) != 0 || OwnTop(c, 4) == 0 || OwnTop(c, 1) >= kTen || DummyShape.LongSuit != 0 || !FindSideSingleton())
        return false;
    const i32 g = ChosenSuit;
    if (Top(v.P, g, 2) != kKing || Top(v.P, g, 4) == 0 || Top(v.P, g, 3) >= kJack || !LeadLow(g, Done)) return false;
    PlanChosenSuitForPartner();
    Done = true;
    return true;
}

bool HandOverToDrawingTrumps(bool& Done)
{
    if (Done || DefeatThreatWithTopTrump()) return false;
    DrawTrumpRules(Done);
    return true;
}

// ---- the late replacements of the lead ----

bool GrandSlamLowestTrumpForThePlannedRuff(const TChainCValues& v, bool& Done)
{
    const i32 t = v.T;
    if (!Done || ContractLevelLetter() != '7' || v.TrumpsDrawn || SideTrumpLen != 9 || t == LeadPlan.DeclSuit ||
        LeadPlan.DeclSeat != v.P || !LeadPlan.DeclMark || PlanHoldF || PlanSuits[0] != LeadPlan.DeclSuit ||
        OwnTop(t, 1) == 0 || !PlanActiveF || !NextToLowestTrumpUnderPartners(v) || !FindVoidSideSuit() ||
        ChosenSuit != PlanSuits[0])
        return false;
    ChosenSuit = t;
    ChosenCardIdx = BidSeatTrumpLen();
    Done = true;
    return true;
}

bool BelowSlamSingleTrumpOppositeSeven(const TChainCValues& v, i32 f, bool& Done)
{
    const i32 t = v.T;
    if (ContractLevelLetter() >= '6' || Top(v.P, f, 1) != 0 || SideDealtTopHonours(f, false) || OwnTop(t, 1) == 0 || OwnTop(t, 2) != 0 ||
        Top(v.P, t, 7) == 0 || SideTrumpLen != 8 || SideTrumpHonourCount() != 5 || LongestSideLongSuit(true) != 0)
        return false;
    ChosenSuit = t;
    ChosenCardIdx = 1;
    Done = true;
    return true;
}

// Done is set when this is tried; it stays set whatever the suit in hand
// yields.
void GrandSlamRechooseInTheSuitLed(const TChainCValues& v)
{
    const i32 t = v.T, d = DummyShape.LongSuit, c = CurSuit;
    if (ContractLevelLetter() != '7' || v.N != 1 || v.TrumpsDrawn || SideTrumpLen != 8 || DummySeat() != CurSeat ||
        Top(v.P, t, 7) != kEight || !TwoOrMoreSingletons() || !IsSuit(d) || OwnTop(d, 1) < kKing ||
        Top(v.P, d, 1) < kKing || OwnTop(d, 6) == 0 || Top(v.P, d, 3) == 0 || OwnTop(c, 1) > kJack || Top(v.P, c, 1) != 0)
        return;
    ChooseLowOrTopCd();
}

} // namespace

bool ChainCSecondFiveCardSuitBlock(const TChainCValues& v, bool& Done)
{
    if (!SecondSuitBlockApplies(v)) return false;
    const i32 f = SecondSuit();
    SecondFiveCardSuitRules(Done);
    if (SlamTopTrumpBeforeDummysLongSuit(v, Done) || SlamLowFromMasterSuitForPartnersRuff(v, Done) ||
        SixLevelLowTowardPartnersLongJackSuit(v, Done) || SixLevelTopTrumpTowardPartnersThreeTrumps(v, f, Done) ||
        SixLevelTopTrumpAfterTheTrumpAce(v, f, Done) || LowTowardPartnersSingletonAce(v, Done) ||
        SixLevelSingletonTowardPartnersKingSuit(v, Done) || DummyLowFromSideSingletonTowardPartnersKing(v, Done) ||
        HandOverToDrawingTrumps(Done))
        return true;
    if (GrandSlamLowestTrumpForThePlannedRuff(v, Done) || BelowSlamSingleTrumpOppositeSeven(v, f, Done)) return true;
    if (Done) GrandSlamRechooseInTheSuitLed(v);
    return true;
}

bool ChainCSecondFiveCardSuitAndLater(const TChainCValues& v, bool& Done)
{
    return ChainCSecondFiveCardSuitBlock(v, Done) || ChainCOppsSuitAndWeakSuitLeads(v, Done) ||
           ChainCEightCardFitsAndRuffPlans(v, Done) || ChainCSingletonVoidLeadsAndGate(v, Done);
}

} // namespace kestrix
