// The inline leads after the trumps are drawn: a king finesse toward a
// ten-second holding, the strong-side-suit block, and the slam leads toward
// partner's trump entries, a lone master trump or a king finesse.
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using Fact = TLeadFacts;

bool OvercallerOverLeader() { return OppOvercaller() == LhoLetter(); }
bool OppFirstTwoUp(const Fact& f) { return f.OppFirst.Level >= '2' && f.OppFirst.Level <= '7'; }
bool KingFinesseSlamSetting()
{
    return AdvancedLevel() && TrickMargin > 0 && SmallSlam() && IsTrumpSideLongSuit() && !SolidTrumps;
}
bool PartnerWonTrumpTrick(const Fact& f)
{
    return WinnerMemo.Seat == f.Partner && WinnerMemo.Suit == f.Trumps && !WinnerMemo.Flag;
}

bool KingFinesseTowardTenSecond(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || !f.TrumpsGone || TrickMargin <= 0) return false;
    if (!lead_terms::Slam() && !OppsDefeatWith(1, false)) return false;
    if (!FindKingFinesseLd() || !FindHonoursWithTenSuit()) return false;
    CurSuit = ChosenSuit;
    PlanSuits[0] = ChosenSuit;
    if (Mine(ChosenSuit, 2) == kTen && ChooseLowestCard(true) != 0) {
        Done = true;
        return true;
    }
    return LeadTopIn(ChosenSuit, Done);
}

// --- The strong-suit block: the first of rules two to four whose tests
// pass ends it, else the suit's own rules and their adjustments.

bool SlamSingletonAfterPlanSuitGone(bool& Done, Fact& f)
{
    const i32 p = PlanSuits[0];
    if (!SmallSlam() || !IsSuit(p) || !PlanActiveF || LeadPlan.DeclSuit != p || PlanHoldF || SideTrumpLen < 10)
        return false;
    if (LeadCard.Rank < kTen || LeadCard.Suit != f.Trumps || IHold(p, 1) || !PardVoid(f, p)) return false;
    if (!FindSingletonLacksMaster() || PardHolds(f, ChosenSuit, 2)) return false;
    return lead_terms::LeadLow(ChosenSuit, Done);
}

bool AceQueenTenStrongSuitKingOut(bool& Done, Fact& f)
{
    const i32 s = f.StrongSuit, t = f.Trumps;
    if (!SolidTrumps || !SuitUntouched(s) || Mine(s, 1) != kAce || Mine(s, 2) != kQueen || Mine(s, 3) < kTen) return false;
    if (DealtRankOf(s, 4) == 0 || Pard(f, s, 1) < kTen || !PardHolds(f, s, 4) || !Out(s, kKing)) return false;
    if (PartnerLacksMasterOutside(s, true) && (!IHold(t, 1) || Mine(t, BidSeatTrumpLen()) >= Pard(f, t, 1)))
        return false;
    if (PartnerLacksMasterOutside(s, true)) ChosenSuit = t;
    lead_terms::LeadLow(ChosenSuit, Done);
    lead_terms::SetLeadPlan(f.Partner, s, false);
    PlanSuits[0] = s;
    return true;
}

bool JackHighStrongSuitTowardAce(bool& Done, Fact& f)
{
    const i32 s = f.StrongSuit;
    if (!IHold(s, 1) || !SuitUntouched(s) || f.OppFirst.Level < '3' || f.OppFirst.Level > '7') return false;
    if (Mine(s, 2) != kJack || !IHold(s, 3) || Pard(f, s, 1) != kAce || !PardHolds(f, s, 2) || !Out(s, kQueen))
        return false;
    LeadCountedLowIn(s, Done);
    lead_terms::SetLeadPlan(f.Partner, s, false);
    PlanSuits[0] = s;
    return true;
}

// Rules six to eleven look at what the strong suit's rules chose.
bool BothTopsKingUp(const Fact& f, i32 s) { return Mine(s, 1) >= kKing && Pard(f, s, 1) >= kKing; }
bool PartnerJackTenBelow(const Fact& f, i32 s) { return Pard(f, s, 2) == kJack && Pard(f, s, 3) == kTen; }

bool SlamHighDoubletonOppositeHonourSuit(bool& Done, Fact& f)
{
    if (!Done || ChosenSuit == f.Trumps || !f.TrumpsGone || !SmallSlam()) return false;
    const WideChar d = FirstDoubletonSuit();
    if (d < '1' || d > '4') return false;
    const i32 s = d - '0';
    if (Mine(s, 1) < kQueen || Pard(f, s, 1) < kQueen || !PardHolds(f, s, 4) || !SuitUntouched(s) || !Out(s, kAce))
        return false;
    return LeadSlotIn(s, 1, Done);
}

bool JackFromKingJackNine(bool&, Fact& f)
{
    const i32 s = ChosenSuit;
    if (!IsSuit(s) || s == f.Trumps || !SuitUntouched(s) || !Out(s, kQueen) || !BothTopsKingUp(f, s)) return false;
    if (Mine(s, 2) != kJack || Mine(s, 4) != kNine || !IHold(s, 5) || Pard(f, s, 3) != kSeven) return false;
    ChosenCardIdx = 2;
    return true;
}

// The shared tests of rules eight and nine: the chosen suit untouched with
// its queen out, both tops the king or higher over partner's J-10, the
// leader holding at most four.
bool MarkedTopHonourSetting(const Fact& f)
{
    const i32 s = ChosenSuit;
    return f.TrumpsGone && IsSuit(s) && s != f.Trumps && SmallSlam() && SuitUntouched(s) && Out(s, kQueen) &&
           BothTopsKingUp(f, s) && PartnerJackTenBelow(f, s) && !IHold(s, 5);
}

bool SlamMarkedFourTopHonourSuit(bool& Done, Fact& f)
{
    if (!Done || !MarkedTopHonourSetting(f) || !FindMarkedTopFourSuit() || !SuitUntouched(ChosenSuit)) return false;
    PlanActiveF = true;
    LeadPlan.DeclSeat = 0;
    LaterLeadRules(Done);
    LeadPlan.DeclSuit = ChosenSuit;
    KeepSlotHeld();
    return true;
}

bool SlamSwitchToActivePlanSuit(bool& Done, Fact& f)
{
    if (!Done || !MarkedTopHonourSetting(f)) return false;
    const i32 p = PlanSuits[0];
    if (p == ChosenSuit || !PlanActiveF || !IsSuit(p) || !IHold(p, 1)) return false;
    ChosenSuit = p;
    LeadPlan.DeclSeat = 0;
    LaterLeadRules(Done);
    // The card index was chosen in the strong suit: it stands in the plan
    // suit only where the leader fills that slot.
    KeepSlotHeld();
    return true;
}

bool SlamCashShortWeakSuitTop(bool& Done, Fact& f)
{
    const i32 s = ChosenSuit, w = ShortWeakSuit;
    if (!Done || !f.TrumpsGone || !IsSuit(s) || s == f.Trumps || !SmallSlam() || PlayedAtLeast(s, 2)) return false;
    if (!Out(s, kQueen) || !BothTopsKingUp(f, s) || Mine(s, 2) != kJack || Mine(s, 3) != kTen || IHold(s, 5))
        return false;
    if (!PlanActiveF || !IsSuit(w) || Mine(w, 1) < kQueen || Pard(f, w, 1) < kQueen || !Out(w, kAce)) return false;
    if (!LeadSlotIn(w, 1, Done)) return false;
    LeadPlan.DeclSeat = 0;
    return true;
}

bool BelowSlamSwitchToPartnerRuff(bool& Done, Fact& f)
{
    const i32 s = ChosenSuit;
    if (!Done || !f.TrumpsGone || !IsSuit(s) || s == f.Trumps || !BelowSlamContract() || OppsDefeatWith(1, false)) return false;
    if (!FindSecondTouchSuit() || CurSuit != s || CountSideNinesUp(CurSuit) < 4) return false;
    if (!PardHolds(f, CurSuit, 2) || !PardHolds(f, f.Trumps, 1) || !FindSideSuitPartnerVoid()) return false;
    // The decided flag stays set; without a card in the new suit the lead
    // stays in the suit the strong suit's rules chose.
    if (!ChooseLowestCd()) ChosenSuit = CurSuit = s;
    return true;
}

constexpr RuleFn<Fact> kStrongSuitAdjustments[] = {
    SlamHighDoubletonOppositeHonourSuit,
    JackFromKingJackNine,
    SlamMarkedFourTopHonourSuit,
    SlamSwitchToActivePlanSuit,
    SlamCashShortWeakSuitTop,
    BelowSlamSwitchToPartnerRuff,
};

void StrongSuitBlock(bool& Done, Fact& f)
{
    if (Done || !AdvancedLevel() || !f.TrumpsGone || !IsSuit(f.StrongSuit)) return;
    if (SlamSingletonAfterPlanSuitGone(Done, f) || AceQueenTenStrongSuitKingOut(Done, f) ||
        JackHighStrongSuitTowardAce(Done, f))
        return;
    if (!IHold(f.StrongSuit, 1)) {
        CurSuit = f.LedSuit;
        return;
    }
    ChosenSuit = f.StrongSuit;
    RunSuitRulesWithPlan(Done);
    for (RuleFn<Fact> rule : kStrongSuitAdjustments)
        if (rule(Done, f)) return;
}

// --- Slam leads with the trumps still out, and the last two rules.

bool SlamDrawLastTwoTrumpsFromTop(bool& Done, Fact& f)
{
    if (Done || TrickMargin <= 0 || !SmallSlam() || !IsTrumpSideLongSuit() || SolidTrumps) return false;
    if (!FindSharedSuitLackingMaster(false) || !FindKingFinesseLd() || CrossruffPlan(true) || f.TrumpsGone) return false;
    if (SideTrumpLen < 9 || !HasMasterIn(f.Trumps) || !OppsHoldTrumpCount(2) || !FindVoidSideSuit()) return false;
    const i32 v = ChosenSuit;
    if (!IsSuit(v) || v == f.Trumps || Pard(f, v, 2) < kQueen || lead_terms::Played(v, 1) < kQueen) return false;
    ChosenSuit = f.Trumps;
    if (!HasTwoTopWinnersInChosenSuit()) return false;
    return LeadTopIn(f.Trumps, Done);
}

bool SlamCashPartnerEntryBeforeFinesse(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !KingFinesseSlamSetting() || f.TrumpsGone || !FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit))
        return false;
    if (Pard(f, t, 1) < kKing || !PardHolds(f, t, 6) || DealtRankOf(t, 3) < kNine || DealtRankOf(t, 1) < kKing)
        return false;
    if (SideTrumpHonourCount() != 4 || SideTrumpLen != 9 || PlayedAtLeast(t, 1) || !OvercallerOverLeader()) return false;
    if (!OppFirstTwoUp(f) || !FindKingFinesseLd() || CrossruffPlan(true) || ChosenSuit == t) return false;
    if (!FindPartnerEntry(false)) return false;
    const i32 e = ChosenSuit;
    if (Mine(e, 1) < kKing || Pard(f, e, 1) < kKing || PardHolds(f, e, 4) || DealtRankOf(e, 3) != 0) return false;
    if (!LeadTopIn(e, Done)) return false;
    lead_terms::SetLeadPlan(f.Leader, e, true);
    return true;
}

bool SlamCashLoneTopTrump(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || CurSuit != t || !KingFinesseSlamSetting() || !FindKingFinesseLd()) return false;
    if (CrossruffPlan(true) || !HasTrumpsAndOneSideSuit(true) || !PartnerTopIsWinner(true) || !PartnerWonTrumpTrick(f))
        return false;
    if (Mine(t, 1) < kKing || IHold(t, 2) || SideTrumpLen != 9 || !PlayedAtLeast(t, 5) || PlayedAtLeast(t, 6)) return false;
    if (!OvercallerOverLeader() || !OppFirstTwoUp(f) || !FindKingFinesseLd() || CrossruffPlan(true)) return false;
    if (ChosenSuit == t || OppsDefeatWith(1, false)) return false;
    return LeadTopIn(t, Done);
}

bool SlamLowInPartnersLongSideSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || f.LedSuit != t || !KingFinesseSlamSetting() || !FindKingFinesseLd() || CrossruffPlan(true)) return false;
    if (!HasTrumpsAndOneSideSuit(true) || !PartnerTopIsWinner(true) || !PartnerWonTrumpTrick(f)) return false;
    if (SideTrumpLen != 9 || !OppsHoldTrumpCount(1) || !OvercallerOverLeader() || !OppFirstTwoUp(f)) return false;
    if (!FindKingFinesseLd()) return false;
    const i32 s = ChosenSuit;
    if (s == t || !SuitUntouched(s) || CombinedSuitLenOf(s) < 7 || OppsDefeatWith(1, false)) return false;
    return LeadCountedLowIn(s, Done);
}

bool SlamTakeKingFinesse(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !AdvancedLevel() || TrickMargin <= 0 || !lead_terms::Slam() || !IsTrumpSideLongSuit() || SolidTrumps)
        return false;
    if (!FindKingFinesseLd() || CrossruffPlan(true)) return false;
    const i32 s = ChosenSuit, slot = ChosenCardIdx;
    if (!f.TrumpsGone && Pard(f, t, 2) == kKing && SideTrumpLen == 8 && OppOutOfSuitOf(t) && OppsHoldTrumpCount(2))
        return false;
    CurSuit = s;
    return LeadSlotIn(s, slot, Done);
}

// Rules seventeen and eighteen share their opening tests.
bool SlamSingletonSetting(const Fact& f, bool smallSlamOnly)
{
    const bool level = smallSlamOnly ? SmallSlam() : ContractLevelLetter() < '7';
    return AdvancedLevel() && f.MoreTrumps && level && !PlanKeepF && f.TrumpsGone && !SideAKQSuitF &&
           !FindSideAKQSuitUnder(6) && FindSecondTouchSuit();
}

bool SlamCashMasterSingleton(bool& Done, Fact& f)
{
    if (Done || !SlamSingletonSetting(f, true) || !FindSuitBesideSingleton() || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (!HasMasterIn(s) || PardHolds(f, s, 2) || !PardHolds(f, f.Trumps, 2)) return false;
    return LeadTopIn(s, Done);
}

bool SuitBesideSingletonToPlanRules(bool& Done, Fact& f)
{
    if (Done || !SlamSingletonSetting(f, false) || !FindSuitBesideSingleton()) return false;
    PlanSuits[0] = ChosenSuit;
    LaterLeadRules(Done);
    return Done;
}

bool SlamLowTowardAceKingNoQueen(bool& Done, Fact& f)
{
    if (Done || !f.TrumpsGone || !SolidTrumps || SideTrumpLen != 9 || !SmallSlam() || PlanKeepF || !AdvancedLevel())
        return false;
    if (SideAKQSuitF || !OpeningLdSuitCovered() || !FindFreshSuitPartnerAce()) return false;
    const i32 a = ChosenSuit;
    if (DealtRankOf(a, 2) == 0 || DealtRankOf(a, 1) >= kKing || !PardHolds(f, a, 2) || Pard(f, a, 2) >= kKing)
        return false;
    if (!FindAKNoQJackOutSevenFit()) return false;
    const i32 b = ChosenSuit;
    const bool partnerLong = Pard(f, b, 1) >= kKing && PardHolds(f, b, 4) && DealtRankOf(b, 1) >= kKing &&
                             DealtRankOf(b, 3) == kNine;
    const bool leaderLong = Pard(f, b, 1) >= kKing && Pard(f, b, 3) == kNine && DealtRankOf(b, 1) >= kKing &&
                            DealtRankOf(b, 4) != 0;
    if (!partnerLong && !leaderLong) return false;
    if (!lead_terms::LeadLow(b, Done)) return false;
    lead_terms::RecordPlan(b);
    PlanLeadF = true;
    return true;
}

bool SingletonTowardPartnersKing(bool& Done, Fact& f)
{
    if (Done || PlanKeepF || !AdvancedLevel() || !f.TrumpsGone || SideAKQSuitF || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (Pard(f, s, 1) != kKing || !PardHolds(f, s, 2) || Mine(s, 1) >= kKing || !SuitUntouched(s)) return false;
    if (OppsDefeatWith(1, false) || !FindFinesseTowardPartner(true)) return false;
    return lead_terms::LeadLow(s, Done);
}

} // namespace

CascadeStep SlamTrumpsDrawnStrongSuit(bool& Decided, TLeadFacts& facts)
{
    // Each rule tests the decided flag itself; rule eighteen is passed over
    // once seventeen has led.
    KingFinesseTowardTenSecond(Decided, facts);
    StrongSuitBlock(Decided, facts);
    constexpr RuleFn<Fact> kAfterBlock[] = {
        SlamDrawLastTwoTrumpsFromTop,
        SlamCashPartnerEntryBeforeFinesse,
        SlamCashLoneTopTrump,
        SlamLowInPartnersLongSideSuit,
        SlamTakeKingFinesse,
        SlamCashMasterSingleton,
        SuitBesideSingletonToPlanRules,
        SlamLowTowardAceKingNoQueen,
        SingletonTowardPartnersKing,
    };
    for (RuleFn<Fact> rule : kAfterBlock) rule(Decided, facts);
    return CascadeStep::Next;
}

} // namespace kestrix
