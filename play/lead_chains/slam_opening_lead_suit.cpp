// The slam leads keyed to the opening lead's suit, the slam leads toward
// partner's winners, and the long side suit with an honour out.
#include "play/lead_chains/cascade_terms.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using Fact = TLeadFacts;

// --- The opening-suit block: the first rule that fires ends it (rules
// two, four and five once their tests pass, whatever their chain decides).

bool LowFromKingTowardPartnersLongSuit(bool& Done, Fact& f)
{
    if (!FindShortFitTopWinnerSuit()) return false;
    const i32 s = ChosenSuit;
    if (DealtRankOf(s, 3) == 0 || !PardHolds(f, s, 3) || !FindSideLongSuitQueenOut()) return false;
    const i32 t = ChosenSuit;
    if (PlayedAtLeast(t, 2) || DealtRankOf(t, 1) != kKing || DealtRankOf(t, 2) == 0 || DealtRankOf(t, 2) >= kEight)
        return false;
    if (DealtRankOf(t, 3) != 0 || Pard(f, t, 5) != kEight || !lead_terms::LeadLow(t, Done)) return false;
    PlanLeadF = true;
    return true;
}

bool FinesseTowardPartnerVoidInOpeningSuit(bool& Done, Fact& f)
{
    const i32 ol = OpeningLd.Suit;
    if (!PardVoid(f, ol) || IHold(ol, 2) || TrickMargin <= 0 || OppsDefeatWith(1, false) || FindSuitToCash(ol) != 0)
        return false;
    if (!FindFinesseTowardPartner(true) || LhoOutOfSuitOf(CurSuit)) return false;
    MoreExtraLdRules(Done);
    return true;
}

bool LowToPartnersOnlySideSuitWinner(bool& Done, Fact& f)
{
    if (!HasTrumpsAndOneSideSuit(true)) return false;
    const i32 s = ChosenSuit;
    if (!PardHolds(f, s, 1) || !IHold(s, 1) || !PartnerTopIsWinner(true) || FindSuitToCash(s) != 0) return false;
    return lead_terms::LeadLow(s, Done);
}

bool SideSuitRulesWhenOneTrickDefeats(bool& Done, Fact& f)
{
    if (!PardVoid(f, OpeningLd.Suit) || TrickMargin <= 0 || !OppsDefeatWith(1, false)) return false;
    if (!FindFinesseTowardPartner(true) || LhoOutOfSuitOf(CurSuit) || !FewShortOrKingSuits()) return false;
    MoreExtraLdRules(Done);
    return true;
}

bool SetUpSuitBesidePartnersEntry(bool& Done, Fact& f)
{
    if (!FindSideSuitPartnerVoid()) return false;
    const i32 s = ChosenSuit;
    if (!IHold(f.Trumps, 1) || TrickMargin < 2 || !f.MoreTrumps || PartnerLacksMasterOutside(s, true)) return false;
    if (IHold(ChosenSuit, 1) || OppsDefeatWith(1, false) || !FindSideLongSuitQueenOut()) return false;
    if (!IsOneOfTopFiveOut(ChosenSuit)) return false;
    lead_terms::RecordPlan(ChosenSuit);
    lead_terms::SetLeadPlan(f.Leader, ChosenSuit);
    LaterLeadRules(Done);
    return true;
}

bool SmallSlamLowInFreshLongSuit(bool& Done, Fact& f)
{
    if (!SmallSlam() || !f.MoreTrumps || OpeningLd.Suit == f.Trumps || !f.TrumpsGone || TrickMargin <= 0) return false;
    if (OppsDefeatWith(1, false) || !FindFreshLongSuitNoMaster() || Mine(ChosenSuit, 1) >= kQueen) return false;
    return lead_terms::LeadLow(ChosenSuit, Done);
}

bool DummyLowAfterOvercallIntoLongSuit(bool& Done, Fact& f)
{
    const i32 ol = OpeningLd.Suit, d = DummyShape.LongSuit;
    if (f.IsDecl || !SmallSlam() || SideTrumpLen < 10 || ol == f.Trumps || ol != d || !f.TrumpsGone) return false;
    if (TrickMargin <= 0 || !HasMasterIn(d) || !PardVoid(f, ol) || Mine(ol, 2) >= kJack || !PardHolds(f, f.Trumps, 1))
        return false;
    if (OppsDefeatWith(1, false) || FindSuitToCash(ol) == 0 || !OppFirstBidByLHO() || OppFirstBidSuit() != ol) return false;
    if (SideOvercaller() != PartnerLetter() || !FindSharedSuitNoMaster()) return false;
    const i32 s = ChosenSuit;
    if (Pard(f, s, 1) < kQueen || Mine(s, 1) < kQueen) return false;
    return lead_terms::LeadLow(s, Done);
}

bool DummyRunsLongSuitTowardAce(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit;
    if (!AdvancedLevel() || f.IsDecl || !SmallSlam() || !f.TrumpsGone || OpeningLd.Suit == t || !IsSuit(d)) return false;
    if (TrickMargin <= 0 || !PardVoid(f, d) || CurSeatSuitLenOf(d) + PlayedCountOf(d) < 10 || Mine(d, 1) < kJack)
        return false;
    if (OppOutOfSuitOf(d) || !PardHolds(f, t, 1) || Pard(f, t, PartnerTrumpCount()) >= Mine(t, 1)) return false;
    if (OppsDefeatWith(1, false) || FindSuitToCash(d) == 0 || !HasTrumpsAndOneSideSuit(true)) return false;
    const i32 s = ChosenSuit;
    if (Mine(s, 1) != kAce || HasTwoTopWinnersInChosenSuit() || !PardHolds(f, s, 4) || Pard(f, s, 1) >= kJack ||
        !SuitUntouched(s))
        return false;
    return LeadCountedLowIn(d, Done);
}

// Always decides, low or top, unless the opening suit is trumps and the
// trumps are drawn.
bool PlayTheOpeningLeadSuit(bool& Done, Fact& f)
{
    const i32 ol = OpeningLd.Suit;
    if (!IsSuit(ol) || (ol == f.Trumps && f.TrumpsGone)) return false;
    ChosenSuit = ol;
    if (!HasMasterIn(ol) && PardVoid(f, ol) && PardHolds(f, f.Trumps, 1) && OppsDefeatWith(1, false))
        return lead_terms::LeadLow(ol, Done);
    return LeadTopIn(ol, Done);
}

// The block is passed when the leader's doubleton and partner's short
// holding in the opening suit are headed by touching cards.
bool OpeningSuitBlockPassed(const Fact& f)
{
    const i32 ol = OpeningLd.Suit;
    if (!IHold(ol, 2) || IHold(ol, 3) || PardHolds(f, ol, 2)) return false;
    const i32 mine = Mine(ol, 1), his = Pard(f, ol, 1);
    return his == mine + 1 || his + 1 == mine;
}

void OpeningSuitBlock(bool& Done, Fact& f)
{
    if (Done || !lead_terms::Slam() || PlanKeepF || !AdvancedLevel() || !f.TrumpsGone || SideAKQSuitF) return;
    if (!OpeningLdSuitCovered() || OpeningSuitBlockPassed(f)) return;
    constexpr RuleFn<Fact> kRules[] = {
        LowFromKingTowardPartnersLongSuit, FinesseTowardPartnerVoidInOpeningSuit, LowToPartnersOnlySideSuitWinner,
        SideSuitRulesWhenOneTrickDefeats,  SetUpSuitBesidePartnersEntry,          SmallSlamLowInFreshLongSuit,
        DummyLowAfterOvercallIntoLongSuit, DummyRunsLongSuitTowardAce,            PlayTheOpeningLeadSuit,
    };
    for (RuleFn<Fact> rule : kRules)
        if (rule(Done, f)) return;
}

// --- Slam leads toward partner's winners; a rule that decides passes the
// rest of them.

bool SlamWinnerSetting(const Fact& f, bool smallSlamOnly)
{
    const bool level = smallSlamOnly ? SmallSlam() : lead_terms::Slam();
    return f.MoreTrumps && level && !PlanKeepF && AdvancedLevel() && f.TrumpsGone && !SideAKQSuitF;
}

bool LowToPartnersJackDoubletonKingOut(bool& Done, Fact& f)
{
    if (Done || !SlamWinnerSetting(f, false) || !FindSixCardFitPartnerWinner() || !FindSecondTouchSuit()) return false;
    const i32 c = CurSuit;
    if (PlayedAtLeast(c, 2) || RankAccountedFor(kKing) || Pard(f, c, 1) != kJack || Pard(f, c, 2) >= kTen) return false;
    if (!PardHolds(f, c, 2) || PardHolds(f, c, 3) || ChooseLowOrTopCd() == 0) return false;
    Done = true;
    return true;
}

bool QueenDoubletonTowardPartnersJack(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (Done || !SlamWinnerSetting(f, true) || !PardVoid(f, t) || FindSideAKQSuitUnder(6) || !FindLeadToPartnerWinner())
        return false;
    const i32 s = ChosenSuit;
    if (!IHold(s, 2) || IHold(s, 3) || Mine(s, 1) >= kTen || DealtRankOf(s, 1) != kAce) return false;
    if (PartnerHasTwoTopWinnersInChosenSuit() || !FindSecondTouchSuit()) return false;
    const i32 c = CurSuit;
    if (!IHold(c, 2) || IHold(c, 3) || Mine(c, 2) != kQueen || Pard(f, c, 1) != kJack || !PardHolds(f, c, 3)) return false;
    if (!SuitUntouched(c) || ChooseTopCard(true) == 0) return false;
    Done = true;
    lead_terms::SetLeadPlan(f.Leader, c);
    return true;
}

bool CashAceQueenBeforeOutsideMaster(bool& Done, Fact& f)
{
    if (Done || !SlamWinnerSetting(f, true) || FindSideAKQSuitUnder(6) || !FindLeadToPartnerWinner()) return false;
    if (!FindVoidSideSuit() || !PardVoid(f, ChosenSuit) || !FindSecondTouchSuit()) return false;
    const i32 c = CurSuit;
    if (!SuitUntouched(c) || DealtRankOf(c, 1) != kAce || DealtRankOf(c, 2) != kQueen || DealtRankOf(c, 3) == 0) return false;
    if (DealtRankOf(c, 4) != 0 || !PardHolds(f, c, 3) || Pard(f, c, 1) >= kTen) return false;
    if (!HasMasterInOtherSideSuit(false, false) || HasMasterInOtherSideSuit(true, false) || OppsDefeatWith(1, false))
        return false;
    if (ChooseTopCard(true) == 0) return false;
    Done = true;
    return true;
}

bool LowTowardPartnersOnlyMasterSuit(bool& Done, Fact& f)
{
    if (Done || !SlamWinnerSetting(f, true) || FindSideAKQSuitUnder(6) || !FindSecondTouchSuit()) return false;
    const i32 c = CurSuit;
    if (c == f.Trumps || DealtRankOf(c, 3) == 0 || DealtRankOf(c, 4) != 0 || PlayedAtLeast(c, 4)) return false;
    if (Pard(f, c, 1) != kTen || CombinedSuitLen() != 6 || !PartnerHasSideMaster()) return false;
    const i32 s = ChosenSuit;
    if (!PartnerLacksMasterOutside(s, false) || !IHold(s, 2) || !AreRanksEquivalentIn(Pard(f, s, 1), Mine(s, 1), s))
        return false;
    if (!lead_terms::LeadLow(s, Done)) return false;
    lead_terms::SetLeadPlan(f.Partner, s);
    return true;
}

bool LowWherePartnerHoldsTheTen(bool& Done, Fact& f)
{
    if (Done || !SlamWinnerSetting(f, true) || FindSideAKQSuitUnder(6) || !FindVoidSideSuit()) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || !HasTrumpsAndOneSideSuit(true)) return false;
    const i32 s = ChosenSuit;
    if (!IHold(s, 1) || !FindSecondTouchSuit() || CurSuit != s || Pard(f, s, 1) != kTen) return false;
    if (DealtRankOf(s, 3) == 0 || DealtRankOf(s, 4) != 0 || PlayedAtLeast(s, 4) || CombinedSuitLen() != 6) return false;
    return lead_terms::LeadLow(s, Done);
}

bool SlamCardInSuitToPartnersWinner(bool& Done, Fact& f)
{
    if (Done || !SlamWinnerSetting(f, false) || FindSideAKQSuitUnder(6) || !FindSecondTouchSuit()) return false;
    if (!FindLeadToPartnerWinner()) return false;
    ChosenSuitHonourLeadRules(Done);
    return Done;
}

// --- The long side suit with an honour out.

bool LongFitSuitIsLongest(const Fact& f)
{
    return IsSuit(LongFitSuit) && LongFitSuit == f.LongestSuit && SolidTrumps && !f.TrumpsGone &&
           LongFitSuit != f.Trumps && IsTrumpSideLongSuit();
}

// True when its tests pass: the next rule is then passed over.
bool SmallSlamKingOfLongSuitAceOut(bool& Done, Fact& f)
{
    if (Done || SideTrumpLen >= 9 || !LongFitSuitIsLongest(f) || !SmallSlam() || !LongSuitMissingHonour()) return false;
    if (!EitherHandTrumpsAndOneSideSuit() || LongestSuitLen() < 8) return false;
    const i32 s = ChosenSuit;
    if (!Out(s, kAce) || DealtRankOf(s, 1) != kKing) return false;
    if (LeadTopIn(s, Done)) lead_terms::RecordPlan(s);
    return true;
}

bool SlamDrawTrumpsLongSuitMissingHonour(bool& Done, Fact& f)
{
    if (Done || !LongFitSuitIsLongest(f) || !lead_terms::Slam() || !LongSuitMissingHonour()) return false;
    PlanHoldF = true;
    DrawTrumpRules(Done);
    return Done;
}

} // namespace

CascadeStep SlamOpeningLeadSuitPartnerWinners(bool& Decided, TLeadFacts& facts)
{
    OpeningSuitBlock(Decided, facts);
    constexpr RuleFn<Fact> kTowardPartner[] = {
        LowToPartnersJackDoubletonKingOut, QueenDoubletonTowardPartnersJack, CashAceQueenBeforeOutsideMaster,
        LowTowardPartnersOnlyMasterSuit,   LowWherePartnerHoldsTheTen,       SlamCardInSuitToPartnersWinner,
    };
    for (RuleFn<Fact> rule : kTowardPartner) rule(Decided, facts);
    if (!SmallSlamKingOfLongSuitAceOut(Decided, facts)) SlamDrawTrumpsLongSuitMissingHonour(Decided, facts);
    return CascadeStep::Next;
}

} // namespace kestrix
