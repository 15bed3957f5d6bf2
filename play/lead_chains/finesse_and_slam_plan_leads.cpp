// The declaring side's second lead chain, the long-trump section's finesse,
// singleton and slam-plan rules: a trump to reach a finesse, finesses with
// partner's singleton ace as entry, leads from the leader's singletons to
// partner's aces, plans in partner's long suit, the five-level plays to a
// long ace suit, and the follow-up after a good opening lead. The rules
// only choose.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/sides.h"
#include "play/lead_chains/ace_jack_suit_plan.h"
#include "play/lead_chains/find_aq_suit_for_finesse.h"
#include "play/lead_chains/lead_chain_terms.h"
#include "play/lead_chains/lead_rules_b.h"
#include "play/predicates/partner_aqj_suit.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/long_fit_partner_one_winner.h"
#include "play/predicates/master_suit_partner_void_with_low_suit.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_singleton_ace_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_switches.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using namespace lead_terms;

i32 LLowest(i32 s) { return OwnTop(s, OwnHeld(s)); }

bool TrumpCardChosen(const TChainBValues& v, bool& Done)
{
    CurSuit = v.Tr;
    if (ChooseLowOrTopCd() != 0) Done = true;
    return true;
}

bool NoMasterAnywhere() { return !HasMasterInAnySuit(false) && !FindMasterCardSuit(); }

// The king, queen and jack of the suit are all with the opponents.
bool KingQueenJackOut(i32 s)
{
    return !RankAccountedForInSuit(s, kKing) && !RankAccountedForInSuit(s, kQueen) &&
           !RankAccountedForInSuit(s, kJack);
}

// ---- finesses with a trump or a singleton ace as entry ----

void TrumpToReachAFinesse(const TChainBValues& v, bool& Done)
{
    if (!Done && NoMasterAnywhere() && FindFinesseTowardPartner(true) && CurSuit != v.Tr && OppsHoldTrumpCount(1) &&
        OppsHoldTopTrump() && OwnTop(v.Tr, 1) >= kQueen && OwnHeld(v.Tr) >= 2 && !WinnerMemoNamesLeaderIn(CurSuit) &&
        FindLongAKSuitPartnerShorter()) {
        RecordPlan(ChosenSuit);
        TrumpCardChosen(v, Done);
        return;
    }
    CurSuit = LastLeadSuit();
}

void SlamFinesseWithPartnersSingletonAce(const TChainBValues& v, bool& Done)
{
    if (!Done && Slam() && NoMasterAnywhere() && FindFinesseTowardPartner(false) &&
        !WinnerMemoNamesLeaderIn(CurSuit) && FindSideSuitPartnerVoid() && LastPartnerSideSingleton(CurSeat) &&
        Top(v.Pd, ChosenSuit, 1) == kAce && OwnHeld(ChosenSuit) >= 2 && OwnTop(ChosenSuit, 1) < kJack &&
        ChooseLowOrTopCd() != 0) {
        Done = true;
        return;
    }
    CurSuit = LastLeadSuit();
}

// True when it decided: the rules after it are passed over.
bool SlamLowInTheSuitLedLastWithATrumpEntry(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit(), t = v.Tr;
    if (Done || !IsSuit(s) || HasMasterIn(s) || PartnerHoldsMasterIn(s) || OwnHeld(s) == 0 || Held(v.Pd, s) == 0 ||
        Played(t, 1) != 0 || ContractLevelLetter() != '6' || SideTrumpHonourCount() != 5 || OwnHeld(t) < 2 ||
        Top(v.Pd, t, 3) <= OwnTop(t, OwnHeld(t) - 1) || !FindSingletonPartnerAJLong())
        return false;
    const i32 x = ChosenSuit;
    if (!ChooseLowestCd()) return false;
    Done = true;
    PlanHoldF = false;
    RecordPlan(x);
    SetLeadPlan(v.Pd, x, true);
    return true;
}

// ---- the rules up to partner's long fit; true when the part ends ----

bool TrickTwoTrumpAfterTheSingletonAce(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit(), t = v.Tr;
    if (ContractLevelLetter() >= '6' || s == t || !IsSuit(s) || v.NPlayed != 1 || Played(t, 1) != 0 || Done || !SolidTrumps ||
        OwnTop(t, 1) < kQueen || OwnTop(t, 2) >= kJack || Top(v.Pd, t, 3) >= kJack || OwnHeld(t) > 3 || !HoldsExactly(CurSeat, s, 1) ||
        OwnTop(s, 1) != kAce || Held(v.Pd, s) < 2 || SideTrumpLen != 10)
        return false;
    CurSuit = s;
    if (PartnerTopIsWinner(false) || CombinedSuitLenOf(s) >= 6) return false;
    PlanHoldF = false;
    RecordPlan(s);
    SetLeadPlan(v.Pd, s, true);
    return TrumpCardChosen(v, Done);
}

bool CashTheSuitLedLastPlanTheOpeningLeadSuit(const TChainBValues& v, bool& Done)
{
    const i32 s = LastLeadSuit(), o = OpeningLd.Suit;
    if (Done || OwnHeld(v.Tr) == 0 || s == v.Tr || !IsSuit(s) || !IsSuit(o) || !LastVoidPartnerSingleton() ||
        ChosenSuit != o || Held(v.Pd, s) > 1 || FindPartnerEntry(true) || !OppFirstBidByLHO() ||
        OppOvercaller() != ' ' || !OppsHoldTrumpCount(1) || !OppsHoldTopTrump() || !HasMasterIn(s) ||
        CombinedSuitLenOf(s) >= 6)
        return false;
    CurSuit = s;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    NotedSuit = o;
    PlanHoldF = false;
    RecordPlan(o);
    SetLeadPlan(v.Pd, o, true);
    return true;
}

bool SlamLowFromQueenJackTenToPartnersSingletonAce(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (!Prefs.Advanced || ContractLevelLetter() != '6' || Done || SideTrumpHonourCount() != 5 || DealtCountOf(t) < 4 ||
        Dealt(t, 2) < kTen || Held(v.Pd, t) < 4 || Top(v.Pd, t, 2) < kTen || !FindSingletonLacksMaster() ||
        Held(v.Pd, ChosenSuit) > 1 || !PartnerSingletonAceSuit(true))
        return false;
    const i32 x = ChosenSuit;
    if (OwnTop(x, 1) != kQueen || OwnTop(x, 3) != kTen || Played(x, 1) != 0 || !ChooseLowestCd()) return false;
    Done = true;
    RecordPlan(x);
    SetLeadPlan(CurSeat, x, true);
    return true;
}

bool SlamQueenOfThePlannedSuitAfterAHighTrump(const TChainBValues& v, bool& Done)
{
    const i32 p = PlanSuits[0];
    if (ContractLevelLetter() != '6' || Done || p == 0 || !PlanActiveF || p != LeadPlan.DeclSuit || LeadPlan.DeclSeat != CurSeat ||
        PlanHoldF || SideTrumpLen < 10 || SideTrumpHonourCount() != 4 || LeadCard.Suit != v.Tr ||
        LeadCard.Rank < kTen || Held(v.Pd, p) != 0 || OwnTop(p, 1) != kQueen)
        return false;
    ChosenSuit = p;
    ChooseTopCd(Done);
    return true;
}

bool SlamOpeningLeadSuitThenPartnersLongFit(const TChainBValues& v, bool& Done)
{
    const i32 o = OpeningLd.Suit;
    if (Done || !SolidTrumps || Held(v.Pd, v.Tr) < 7 || ContractLevelLetter() != '6' || v.NPlayed != 1 ||
        DefeatThreatWithTopTrump() || !IsSuit(o) || OwnTop(o, 1) < kTen || Held(v.Pd, LastLeadSuit()) != 0 ||
        !LongFitPartnerOneWinner())
        return false;
    const i32 f = ChosenSuit;
    if (Held(v.Pd, o) != 0) return false;
    FollowUpLead.Suit = f;
    FollowUpLead.Seat = v.Pd;
    ChosenSuit = o;
    ChooseTopCd(Done);
    return true;
}

// ---- the five-level and early slam plays; true when the part ends ----

bool FiveLevelLowToPartnersLongAceSuit(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (Done || ContractLevelLetter() != '5' || SideTrumpHonourCount() != 5 || Played(t, 2) != 0 || !HasTrumpsAndOneSideSuit(true))
        return false;
    const i32 c = ChosenSuit;
    if (PartnerLowestIn(v, t) >= OwnTop(t, 1) || DealtCountOf(c) < 3 || Dealt(c, 1) != kAce || Held(v.Pd, c) < 6 ||
        Played(c, 1) != 0 || !KingQueenJackOut(c) || !MasterSuitPartnerVoidWithLowSuit())
        return false;
    const i32 m = ChosenSuit;
    if (!LeadLow(m, Done)) return false;
    PlanHoldF = false;
    RecordPlan(m);
    SetLeadPlan(v.Pd, t, true);
    return true;
}

bool FiveLevelTrumpTowardPartnersLongAceSuit(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (Done || PlanHoldF || ContractLevelLetter() != '5' || SideTrumpHonourCount() != 5 || Played(t, 4) != 0 ||
        !HasTrumpsAndOneSideSuit(false))
        return false;
    const i32 c = ChosenSuit;
    if (OwnHeld(t) == 0 || LLowest(t) >= Top(v.Pd, t, 1) || DealtCountOf(c) < 6 || Dealt(c, 1) >= kJack ||
        Held(v.Pd, c) < 3 || Top(v.Pd, c, 1) != kAce || Played(c, 1) != 0 || !KingQueenJackOut(c) ||
        LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != t || !LeadPlan.DeclMark || PlanSuits[0] == 0 ||
        PlanSuits[0] == t || !PlanActiveF)
        return false;
    return TrumpCardChosen(v, Done);
}

bool SlamLowInASingletonPartnerRuffsOver(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (Done || v.NPlayed >= 3 || PlanHoldF || !Slam() || !SideDealtTopHonours(t, true) || Played(t, 2) != 0 ||
        Held(v.Pd, t) == 0 || OwnTop(t, 1) >= PartnerLowestIn(v, t) || PlanSuits[0] != 0 || !FindSideSingleton())
        return false;
    const i32 s = ChosenSuit;
    if (Held(v.Pd, s) != 0 || HasMasterIn(s) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

bool TrickFourTrumpAfterTheirHighLeads(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (Done || v.NPlayed != 3 || Top(v.Pd, t, 1) != kAce || SideTrumpLen != 10 || Played(t, 1) != 0 || PlanHoldF ||
        OppFirstBidByLHO() || SideDealtTopHonours(t, true) || SideTrumpHonourCount() != 4 || !FindAQSuitForFinesse())
        return false;
    const i32 s = ChosenSuit;
    const TCardRec& second = AllTricks.Tricks[2][1];
    if (Dealt(s, 2) != kQueen || Held(v.Pd, s) == 0 || CombinedSuitLenOf(s) >= 6 || OpeningLd.Leader != LhoLetter() ||
        OpeningLd.Rank < kKing || second.Seat != v.LhoSeat || second.Rank < kKing)
        return false;
    return TrumpCardChosen(v, Done);
}

bool SlamTopTrumpWithPartnersAceQueenJack(const TChainBValues& v, bool& Done)
{
    const i32 t = v.Tr;
    if (Done || ContractLevelLetter() != '6' || DefeatThreatWithTopTrump() || SolidTrumps || Played(t, 1) != 0 ||
        Top(v.Pd, t, 1) < kKing || Dealt(t, 1) < kKing || SideTrumpHonourCount() != 4 || !PartnerAQJSuit(true) ||
        FindMarkedHonourSuit() == 0)
        return false;
    ChosenSuit = t;
    ChooseTopCd(Done);
    return true;
}

// Partner's top trump is the jack or better and beats the leader's lowest.
bool PartnersTrumpOverTheLeadersLowest(const TChainBValues& v)
{
    return Top(v.Pd, v.Tr, 1) >= kJack && Top(v.Pd, v.Tr, 1) > LLowest(v.Tr);
}

bool TrumpWithDummysLongSuitStillEven(const TChainBValues& v, bool& Done)
{
    const i32 d = DummyShape.LongSuit;
    if (Done || !v.IsDecl || PlanHoldF || !SolidTrumps || Played(v.Tr, 2) != 0 || DefeatThreatWithTopTrump() ||
        PlanSuits[0] != 0 || !PartnersTrumpOverTheLeadersLowest(v) || SideTrumpHonourCount() < 4 ||
        !OppsDefeatWith(1, false) || FindMarkedHonourSuit() != 0 || !IsSuit(d) ||
        CurSeatSuitLenOf(d) != DummySuitLenOf(d) || !(FindTouchingTopsSuit() || AceJackSuitPlan()))
        return false;
    LeadPlan.DeclSeat = v.Pd;
    LeadPlan.DeclMark = false;
    return TrumpCardChosen(v, Done);
}

// The leader's singleton queen under partner's ace with the nine third.
bool QueenSingletonUnderPartnersAce(const TChainBValues& v, i32 x)
{
    return IsSuit(x) && HoldsExactly(CurSeat, x, 1) && OwnTop(x, 1) == kQueen && Top(v.Pd, x, 1) == kAce &&
           Top(v.Pd, x, 3) == kNine && Played(x, 1) == 0 && !RankAccountedForInSuit(x, kJack);
}

void SlamSingletonQueenUnderPartnersAce(const TChainBValues& v, bool& Done)
{
    if (Done || !v.IsDecl || PlanHoldF || ContractLevelLetter() != '6' || v.NPlayed != 1 || !SolidTrumps || Played(v.Tr, 1) != 0 ||
        DefeatThreatWithTopTrump() || PlanSuits[0] != 0 || !PartnersTrumpOverTheLeadersLowest(v) ||
        SideTrumpHonourCount() != 5 || FindMarkedHonourSuit() != 0 || SideTrumpLen != 12 ||
        DummyShape.LongSuit != v.Tr)
        return;
    const i32 f = FirstSingletonSuit(), o = OtherSingletonSuit(false);
    if (f == 0 || o == 0) return;
    const i32 x = QueenSingletonUnderPartnersAce(v, f) ? f : QueenSingletonUnderPartnersAce(v, o) ? o : 0;
    if (x == 0) return;
    ChosenSuit = x;
    ChooseTopCd(Done);
}

// ---- one choice among the last rules ----

bool LowInTheLeadersOneSideSuit(const TChainBValues& v, bool& Done)
{
    if (Done || DefeatThreatWithTopTrump() || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 c = ChosenSuit;
    if (Held(v.Pd, c) == 0 || Top(v.Pd, c, 1) >= kQueen || Played(c, 1) != 0 || SideDealtTopHonours(c, false) ||
        OppsDefeatWith(1, false) || !PartnerLacksMasterOutside(v.Tr, false))
        return false;
    ChosenSuit = c;
    if (!ChooseLowestCd()) return false;
    Done = true;
    RecordPlan(c);
    return true;
}

bool TrumpToPartnersMasterBeforeARuff(const TChainBValues& v, bool& Done)
{
    if (Done || DefeatThreatWithTopTrump() || OwnHeld(v.Tr) == 0 || !OppsHoldTrumpCount(1) || !HoldsTopTrump(true) ||
        !FindVoidSideSuit())
        return false;
    const i32 vs = ChosenSuit;
    if (Held(v.Pd, vs) == 0 || Played(vs, 8) != 0 || LLowest(v.Tr) >= Top(v.Pd, v.Tr, 1) || OppOutOfSuitOf(vs) ||
        PartnerTopIsWinner(true) || !PartnerLacksMasterOutside(v.Tr, false))
        return false;
    return TrumpCardChosen(v, Done);
}

// Partner's four or more headed by the ace, second below the queen, fresh,
// opposite the leader's singleton below the queen.
bool PartnersLongAceOverTheSingleton(const TChainBValues& v, i32 x)
{
    return x != 0 && Held(v.Pd, x) >= 4 && Top(v.Pd, x, 1) == kAce && Top(v.Pd, x, 2) < kQueen && OwnTop(x, 1) < kQueen &&
           OwnHeld(x) == 1 && Played(x, 1) == 0;
}

bool NeitherHandHoldsTheAce(const TChainBValues& v, i32 x)
{
    return x != 0 && OwnTop(x, 1) != kAce && Top(v.Pd, x, 1) != kAce;
}

bool SlamSingletonUnderPartnersLongAceSuit(const TChainBValues& v, bool& Done)
{
    if (Done || !Slam() || v.NPlayed >= 5 || DefeatThreatWithTopTrump() || SideTrumpHonourCount() != 5) return false;
    const i32 f = FirstSingletonSuit(), o = OtherSingletonSuit(false);
    // The leader must still hold the singleton it leads: counted lengths
    // can name a suit it no longer holds.
    if (!(NeitherHandHoldsTheAce(v, o) && PartnersLongAceOverTheSingleton(v, f)) &&
        !(NeitherHandHoldsTheAce(v, f) && PartnersLongAceOverTheSingleton(v, o)))
        return false;
    const i32 x = Top(v.Pd, o, 1) == kAce ? o : f;
    ChosenSuit = x;
    ChosenCardIdx = 1;
    Done = true;
    RecordPlan(x);
    SetLeadPlan(v.Pd, x, true);
    return true;
}

bool EarlyHonourSingletonWithTheHigherHonoursGone(const TChainBValues& v, bool& Done)
{
    if (Done || v.NPlayed >= 3 || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (Played(s, 1) != 0 || OwnTop(s, 1) < kQueen || RankAccountedForInSuit(s, kAce) ||
        !RankAccountedForInSuit(s, kKing) || !RankAccountedForInSuit(s, kQueen))
        return false;
    ChooseTopCd(Done);
    return true;
}

// Tried whether or not an earlier rule decided; it then replaces that card.
bool LowInTheShortWeakSuit(const TChainBValues& v, bool& Done)
{
    // Tried only while nothing is decided: its finder moves ChosenSuit, and
    // a card an earlier rule chose would then be read in partner's suit.
    if (Done || v.NPlayed >= 5 || ShortWeakSuit == 0 || !FindPartnerAceDoubletonSuit() || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

bool BackToPartnersBareAceSuit(const TChainBValues& v, bool& Done)
{
    const i32 w = WinnerMemo.Suit;
    if (Done || ContractLevelLetter() >= '6' || v.NPlayed >= 5 || ShortWeakSuit == 0 || !IsSuit(w) || w == ShortWeakSuit ||
        w == LastLeadSuit() || WinnerMemo.Seat != v.Pd || WinnerMemo.Flag || !HoldsExactly(v.Pd, w, 1) ||
        Top(v.Pd, w, 1) != kAce || OwnHeld(w) == 0 || Played(w, 1) < kJack || Played(w, 2) >= kJack ||
        CombinedSuitLenOf(w) >= 6)
        return false;
    return LeadLow(w, Done);
}

bool GrandSlamAfterAFiveLevelFirstBid(const TChainBValues& v, bool& Done)
{
    if (v.NPlayed >= 3 || Done || ContractLevelLetter() != '7' || v.SideFirst.Level != '5' || v.SideFirst.Strain <= 'g' ||
        OwnTop(v.Tr, 1) < kJack || !HasTrumpsAndOneSideSuit(true))
        return false;
    const i32 c = ChosenSuit;
    if (Held(v.Pd, c) < 5 || OwnHeld(c) == 0 || !SideDealtTopHonours(c, false) || RankAccountedForInSuit(c, kJack))
        return false;
    ChooseTopCd(Done);
    RecordPlan(c);
    PlanHoldF = false;
    SetLeadPlan(v.Pd, c, false);
    return true;
}

bool SlamFinesseFromASingleton(const TChainBValues& v, bool& Done)
{
    const i32 p = PlanSuits[0];
    if (v.NPlayed >= 3 || Done || ContractLevelLetter() != '6' || PlanHoldF || !PlanActiveF || LeadPlan.DeclSuit == v.Tr ||
        LeadPlan.DeclSuit != p || LastLeadSuit() == v.Tr || LastLeadSuit() == p || LeadPlan.DeclSeat != CurSeat ||
        !LeadPlan.DeclMark || SideTrumpHonourCount() != 5 || !FindWeakSideSuit() || OppsDefeatWith(1, false) ||
        !FindFinesseTowardPartner(false) || OwnHeld(CurSuit) > 1 || ChooseLowOrTopCd() == 0)
        return false;
    Done = true;
    FinesseSuit = CurSuit;
    return true;
}

void LastChoice(const TChainBValues& v, bool& Done)
{
    if (LowInTheLeadersOneSideSuit(v, Done) || TrumpToPartnersMasterBeforeARuff(v, Done) ||
        SlamSingletonUnderPartnersLongAceSuit(v, Done) || EarlyHonourSingletonWithTheHigherHonoursGone(v, Done) ||
        LowInTheShortWeakSuit(v, Done) || BackToPartnersBareAceSuit(v, Done) ||
        GrandSlamAfterAFiveLevelFirstBid(v, Done) || SlamFinesseFromASingleton(v, Done))
        return;
    CurSuit = LastLeadSuit();
}

} // namespace

void ChainBFinesseAndSlamPlanRules(const TChainBValues& v, bool& Done)
{
    TrumpToReachAFinesse(v, Done);
    SlamFinesseWithPartnersSingletonAce(v, Done);
    if (SlamLowInTheSuitLedLastWithATrumpEntry(v, Done)) return;
    if (TrickTwoTrumpAfterTheSingletonAce(v, Done) || CashTheSuitLedLastPlanTheOpeningLeadSuit(v, Done)) return;
    if (!Done && ContractLevelLetter() < '6' && FindDealtJTxPartnerHonour() && ChooseLowestCd()) {
        Done = true;
        return;
    }
    if (SlamLowFromQueenJackTenToPartnersSingletonAce(v, Done) || SlamQueenOfThePlannedSuitAfterAHighTrump(v, Done) ||
        SlamOpeningLeadSuitThenPartnersLongFit(v, Done))
        return;
    if (FiveLevelLowToPartnersLongAceSuit(v, Done) || FiveLevelTrumpTowardPartnersLongAceSuit(v, Done) ||
        SlamLowInASingletonPartnerRuffsOver(v, Done))
        return;
    if (TrickFourTrumpAfterTheirHighLeads(v, Done) || SlamTopTrumpWithPartnersAceQueenJack(v, Done)) return;
    if (TrumpWithDummysLongSuitStillEven(v, Done)) return;
    SlamSingletonQueenUnderPartnersAce(v, Done);
    LastChoice(v, Done);
}

void ChainBLongTrumpSectionFromFinesses(const TChainBValues& v, bool& Done)
{
    ChainBFinesseAndSlamPlanRules(v, Done);
    if (ChainBShortWeakSuitAndSingletonRules(v, Done)) return;
    ChainBDummysLongSuitInSlams(v, Done);
}

} // namespace kestrix
