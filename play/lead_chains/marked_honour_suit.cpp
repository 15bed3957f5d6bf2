// The suit the start-of-play honour table marks for the leader: trump
// finesses and trump leads while it waits, or the suit itself; then a game's
// jump to the closing rules, an early singleton, and the two leads that pass
// over the trump block below slam.
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using Fact = TLeadFacts;

// The marked-honour block's rules see the marked suit H; each answers true
// when its guard passed, which ends the block.
using MarkedRule = bool (*)(bool& Done, Fact& f, i32 h);

bool DecideLowOrTopIn(i32 s, bool& Done)
{
    CurSuit = s;
    if (ChooseLowOrTopCd() == 0) return true;
    Done = true;
    return true;
}

bool FinesseTrumpsTowardAceQueen(bool& Done, Fact& f, i32)
{
    const i32 t = f.Trumps;
    if (f.TrumpsGone || !IHold(t, 1) || Mine(t, 1) >= kQueen || Pard(f, t, 1) != kAce || Pard(f, t, 2) != kQueen) return false;
    if (lead_terms::Played(t, 1) == kKing || FindMasterCardSuit()) return false;
    return DecideLowOrTopIn(t, Done);
}

bool TrumpsWithPartnersTopTrump(bool& Done, Fact& f, i32 h)
{
    const i32 t = f.Trumps;
    if (f.TrumpsGone || !IHold(t, 1) || !PlayedAtLeast(h, 5) || !PardVoid(f, h) || Mine(t, 1) >= kTen) return false;
    if (!HoldsTopTrump(true) || !PartnerTrumpsAndOneSuit(f.Suit2) || PartnerLacksMasterOutside(t, false)) return false;
    if (FindSuitToCash(t) == 0) return false;
    return DecideLowOrTopIn(t, Done);
}

// Rules three and four: dummy leads its top trump while its long suit
// (six or more dealt, the ten fifth) waits.
bool DummyTopTrumpSetting(const Fact& f)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit;
    if (f.TrumpsGone || !BelowSlamContract() || SolidTrumps || SideTrumpLen < 9 || Pard(f, t, 3) < kNine || !Out(t, kJack)) return false;
    if (Mine(t, 1) >= kJack || !OppOutOfSuitOf(t) || HoldsTopTrump(true) || SideTrumpHonourCount() != 2 || f.IsDecl)
        return false;
    return IsSuit(d) && d != t && DealtRankOf(d, 6) != 0 && DealtRankOf(d, 5) == kTen && FindSuitToCash(d) == 0;
}

bool DummyTopTrumpEarly(bool& Done, Fact& f, i32)
{
    const i32 t = f.Trumps;
    if (!DummyTopTrumpSetting(f) || Pard(f, t, PartnerTrumpCount()) >= Mine(t, 1) || PlayedAtLeast(t, 4)) return false;
    LeadSlotIn(t, 1, Done);
    return true;
}

bool DummyTopTrumpOppsTopOut(bool& Done, Fact& f, i32)
{
    if (!DummyTopTrumpSetting(f) || PlayedAtLeast(f.Trumps, 7) || !OppsHoldTopTrump() || !OppsHoldTrumpCount(2)) return false;
    if (OppsDefeatWith(2, false)) return false;
    LeadSlotIn(f.Trumps, 1, Done);
    return true;
}

bool DrawTrumpsBeforeTwoTopWinners(bool& Done, Fact& f, i32 h)
{
    CurSuit = h;
    if (f.CardsPlayed >= 5 || h == f.Trumps || f.TrumpsGone || !HasMasterCard() || !HasTwoTopWinners()) return false;
    if (FindSuitToCash(h) != 0 || !PardHolds(f, h, 2) || !SolidTrumps) return false;
    PlanSuits[0] = f.Trumps;
    PlanHoldF = true;
    LaterLeadRules(Done);
    return true;
}

bool LeaveBlockTopFourOppositeSingleton(bool&, Fact& f, i32 h)
{
    if (!SuitUntouched(h) || !BelowSlamContract() || f.TrumpsGone || h == f.Trumps || Mine(h, 4) != kJack || PardHolds(f, h, 2))
        return false;
    if (SideTrumpHonourCount() < 3 || !SideDealtTopHonours(f.Trumps, true) || SideTrumpLen < 8) return false;
    return PlayedAtLeast(f.Trumps, 4) && !PartnerSingletonUnderMaster() && FindSuitToCash(h) != 0;
}

bool DrawTrumpsAfterNotrumpStayman(bool& Done, Fact& f, i32 h)
{
    if (f.CardsPlayed >= 4 || f.SideFirst.Strain != 't' || !SideUsedStayman() || h == f.Trumps || f.TrumpsGone) return false;
    if (OppRuffedSuit() != 0 || !SuitUntouched(h) || !BelowSlamContract() || OppsDefeatWith(1, false)) return false;
    if (SideTrumpHonourCount() >= 2 || PartnerSingletonUnderMaster()) return false;
    PlanSuits[0] = f.Trumps;
    PlanHoldF = true;
    LaterLeadRules(Done);
    return true;
}

bool TopOfMarkedSuit(bool& Done, Fact& f, i32 h)
{
    const bool needsTrumpsGone = OppRuffedSuit() == h || PlayedAtLeast(h, 9) || lead_terms::Slam();
    if ((needsTrumpsGone && !f.TrumpsGone) || (!HasMasterIn(h) && OppsDefeatWith(1, false)) ||
        PartnerSingletonUnderMaster()) {
        CurSuit = f.LedSuit;
        return true;
    }
    LeadTopIn(h, Done);
    return true;
}

void MarkedHonourBlock(bool& Done, Fact& f, i32 h)
{
    if (Done || !AdvancedLevel() || !IsSuit(h)) return;
    constexpr MarkedRule kRules[] = {
        FinesseTrumpsTowardAceQueen,   TrumpsWithPartnersTopTrump,       DummyTopTrumpEarly,
        DummyTopTrumpOppsTopOut,       DrawTrumpsBeforeTwoTopWinners,    LeaveBlockTopFourOppositeSingleton,
        DrawTrumpsAfterNotrumpStayman, TopOfMarkedSuit,
    };
    for (MarkedRule rule : kRules)
        if (rule(Done, f, h)) return;
}

// --- After the block.

bool GameLongTrumpsToClosing(bool& Done, Fact& f)
{
    if (Done || Prefs.Basic || !IsGameReached() || SkipLongFitF || !SideAnyLongSuitMark() || !IsTrumpSideLongSuit()) return false;
    if (!BelowSlamContract() || SideTrumpLen < 8 || f.TrumpsGone || !SideHoldsTopThreeTrumps()) return false;
    PlanHoldF = true;
    return true;
}

bool EarlySingletonTowardPartnersLength(bool& Done, Fact& f)
{
    if (Done || f.CardsPlayed >= 3 || !AdvancedLevel() || !BelowSlamContract() || !FindSingletonToPartnerLength()) return false;
    return LeadTopIn(ChosenSuit, Done);
}

bool PartnersPlannedSuitWaitsForRuff(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, p = LeadPlan.DeclSuit;
    if (Done || Prefs.Basic || !BelowSlamContract() || PlanHoldF || !IHold(t, 1) || IHold(t, 2) || Mine(t, 1) >= kTen) return false;
    if (DealtRankOf(t, 3) != 0 || !IsSuit(p) || IHold(p, 1) || !PardHolds(f, p, 1) || PartnerHasMasterIn(p)) return false;
    return SolidTrumps && SideTrumpLen >= 8 && LeadPlan.DeclSeat == f.Partner && LeadPlan.DeclMark;
}

bool DeclarerCashesKingOfLongSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, c = CurSuit, l = f.LongestSuit;
    if (Done || !f.IsDecl || !IsSuit(c) || c != l || !IHold(t, 4) || !PlayedAtLeast(c, 4) || lead_terms::Played(c, 1) < kKing)
        return false;
    if (c == t || !FindSuitPartnerCanRun() || PlanHoldF || f.TrumpsGone || !BelowSlamContract() || TrickMargin <= 0) return false;
    if (f.CardsPlayed >= 5 || SideTrumpHonourCount() != 5 || SideTrumpLen != 7 || LongestSuitLen() < 6) return false;
    if (DealtRankOf(l, 5) == 0 || DealtRankOf(l, 2) != kKing || Mine(l, 2) >= kTen) return false;
    if (!PardHolds(f, l, 1) || PardHolds(f, l, 3) || Pard(f, l, 1) >= kJack || !FindVoidSideSuit()) return false;
    LeadTopIn(c, Done);
    return true;
}

} // namespace

CascadeStep MarkedHonourSuitEarlySingletons(bool& Decided, TLeadFacts& facts)
{
    // The marked suit is read whether or not a lead is decided.
    const i32 h = FindMarkedHonourSuit();
    MarkedHonourBlock(Decided, facts, h);
    if (GameLongTrumpsToClosing(Decided, facts)) return CascadeStep::ToClosing;
    EarlySingletonTowardPartnersLength(Decided, facts);
    if (PartnersPlannedSuitWaitsForRuff(Decided, facts)) return CascadeStep::PastTrumpBlock;
    if (DeclarerCashesKingOfLongSuit(Decided, facts)) return CascadeStep::PastTrumpBlock;
    return CascadeStep::Next;
}

} // namespace kestrix
