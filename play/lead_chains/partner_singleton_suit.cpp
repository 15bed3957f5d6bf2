// The partner-singleton block (a late ruff lead, then the rule set for the
// suit of partner's singleton and the adjustments of its choice), and the
// leads after the trumps are drawn or when partner holds only trumps.
#include "play/lead_chains/cascade_terms.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using namespace cascade_terms;
using Fact = TLeadFacts;

bool ExactlyTrumpsPlayed(const Fact& f, i32 n) { return PlayedAtLeast(f.Trumps, n) && !PlayedAtLeast(f.Trumps, n + 1); }
bool OppsMadeNoBid(const Fact& f) { return IsBlankCallLetter(f.OppFirst.By); }

bool TrickElevenSingletonForAceRuff(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (f.TrumpsGone || f.CardsPlayed != 10 || !RhoOutOfTrumps() || Pard(f, t, 1) != kAce || Pard(f, t, 2) < kNine) return false;
    if (IHold(t, 1) || !PartnerTrumpsAndOneSuit(f.Suit2)) return false;
    if (!HasMasterIn(f.Suit2) && !FindPartnerEntry(false)) return false;
    if (!IHold(f.Suit2, 1) || lead_terms::Played(t, 1) != kKing || lead_terms::Played(t, 2) == kQueen) return false;
    if (!SecondCardBeatsOpps(true, t) || !OppsHoldTrumpCount(2) || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (!PardVoid(f, s) || HasMasterIn(s)) return false;
    return lead_terms::LeadLow(s, Done);
}

// --- The adjustments of the partner-singleton rules' choice. Each needs
// that choice made (the decided flag set) unless it says otherwise; the
// first whose guard passes ends the block.

bool SlamDummyLowInPartnersVoid(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = ChosenSuit, s2 = f.Suit2;
    if (!Done || f.IsDecl || !lead_terms::Slam() || !SolidTrumps || SideTrumpLen != 9 || Pard(f, t, 3) < kEight) return false;
    if (f.CardsPlayed != 1 || !IHold(s, 2) || DealtRankOf(t, 3) != kQueen || DealtRankOf(t, 4) != 0) return false;
    if (s2 != DummyShape.LongSuit || s2 == t || Mine(s2, 3) < kTen || !FindSideSuitPartnerVoid() || HasMasterIn(ChosenSuit))
        return false;
    lead_terms::LeadLow(ChosenSuit, Done);
    return true;
}

bool CashMasterOfDoubletonBeforeRuffs(bool& Done, Fact& f)
{
    const i32 s = ChosenSuit;
    if (!Done || !f.TrumpsGone || !IHold(s, 2) || IHold(s, 3) || HasTwoTopWinners() || !HasMasterIn(s)) return false;
    if (FindSuitToCash(s) == 0 || !PardHolds(f, f.Trumps, 1) || PardHolds(f, s, 2) || PartnerTopIsWinner(true)) return false;
    LeadTopIn(s, Done);
    return true;
}

bool LowFromShortMasterTowardHigherTrumps(bool& Done, Fact& f)
{
    const i32 s = ChosenSuit, t = f.Trumps;
    if (!Done || !f.TrumpsGone || IHold(s, 3) || !HasMasterIn(s) || OppsDefeatWith(1, false) || FindSuitToCash(s) == 0) return false;
    if (!PardHolds(f, t, 2) || (IHold(t, 1) && Mine(t, BidSeatTrumpLen()) >= Pard(f, t, 1))) return false;
    lead_terms::LeadLow(s, Done);
    return true;
}

bool CancelInNotedOpeningSuit(bool& Done, Fact& f)
{
    if (!BelowSlamContract() || !Done || SuitMemo != f.Suit2 || f.TrumpsGone || OpeningLd.Suit != f.Suit2) return false;
    Done = false;
    return true;
}

bool LeaderOutOfTrumpsPartnersVoidSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!Done || !BelowSlamContract() || SideTrumpLen >= 8 || f.TrumpsGone || IHold(t, 1)) return false;
    i32 a = 0;
    if (!FindTwoSuitsHeld(a, f.Suit2)) return false;
    const i32 b = f.Suit2;
    const auto qualifies = [&](i32 s) { return IsSuit(s) && PardVoid(f, s) && !PlayedAtLeast(s, 7) && !OppOutOfSuitOf(s); };
    const bool qa = qualifies(a);
    if ((!qa && !qualifies(b)) || !PardHolds(f, t, 1) || !FindTouchingTopsSuit()) return false;
    FinesseSuit = CurSuit;
    CurSuit = qa ? a : b;
    ChooseLowOrTopCd();
    return true;
}

bool GameTopTrumpOverShortWeakOvercallSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!Done || f.LedSuit != t || !BelowSlamContract() || !IsGameReached() || f.CardsPlayed >= 3 || !ExactlyTrumpsPlayed(f, 4)) return false;
    if (SideTrumpLen != 8 || f.TrumpsGone || f.OppFirst.Level < '2' || f.OppFirst.Level > '7') return false;
    if (OpeningLd.Suit != ShortWeakSuit || ChosenSuit != ShortWeakSuit || SideOvercaller() == ' ' || SolidTrumps) return false;
    if (SideTrumpHonourCount() < 2 || !HasMasterIn(t) || FindPartnerEntry(false)) return false;
    LeadSlotIn(t, 1, Done);
    return true;
}

// Rules eight and nine: a game, an unopposed auction and a trump opening
// lead, the short weak suit headed by the leader's ace opposite partner's
// short holding.
bool UnopposedTrumpLeadSetting(const Fact& f, i32 s)
{
    const i32 t = f.Trumps;
    return f.LedSuit == t && BelowSlamContract() && IsGameReached() && SideTrumpLen == 8 && !f.TrumpsGone && SolidTrumps &&
           OppsMadeNoBid(f) && OpeningLd.Suit == t && Pard(f, t, 1) >= kQueen && !PardHolds(f, s, 2) && s == ShortWeakSuit &&
           IHold(s, 3) && Mine(s, 1) == kAce && Mine(s, 2) < kQueen && Pard(f, s, 1) < kQueen && HCP >= 23;
}

bool GameTopTrumpTwoTrumpsTrickTwo(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!Done || f.CardsPlayed >= 2 || !ExactlyTrumpsPlayed(f, 4) || !UnopposedTrumpLeadSetting(f, ChosenSuit)) return false;
    if (!IHold(t, 2) || IHold(t, 3) || Mine(t, 2) < kJack || FindPartnerEntry(false)) return false;
    LeadSlotIn(t, 1, Done);
    return true;
}

bool GameTopTrumpOneTrumpLeft(bool& Done, Fact& f)
{
    const i32 t = f.Trumps;
    if (!Done || f.CardsPlayed >= 3 || !ExactlyTrumpsPlayed(f, 7) || !UnopposedTrumpLeadSetting(f, ChosenSuit)) return false;
    if (!IHold(t, 1) || IHold(t, 2) || Mine(t, 1) < kJack || FindPartnerEntry(false) || !RhoOutOfTrumps()) return false;
    LeadSlotIn(t, 1, Done);
    return true;
}

bool TrickFourLowInShortWeakSuit(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, s = ChosenSuit;
    if (!AdvancedLevel() || !Done || f.LedSuit != t || !BelowSlamContract() || !IsGameReached() || f.CardsPlayed != 3) return false;
    if (!OppsHoldTrumpCount(1) || SideTrumpLen != 8 || !SolidTrumps || !OppsMadeNoBid(f) || OpeningLd.Suit != t) return false;
    if (IHold(t, 1) || Pard(f, t, 1) < kQueen || PardHolds(f, s, 2) || !IHold(s, 3) || Mine(s, 1) != kAce) return false;
    if (Mine(s, 2) >= kQueen || s != ShortWeakSuit || Pard(f, s, 1) >= kQueen || HCP < 23) return false;
    LeadCountedLowIn(s, Done);
    return true;
}

bool DeclarerLowTrumpDummysSuitShortWeak(bool& Done, Fact& f)
{
    const i32 t = f.Trumps, d = DummyShape.LongSuit, s = ChosenSuit;
    if (!Done || !f.IsDecl || !IsSuit(d) || d != ShortWeakSuit || f.LedSuit == t || !BelowSlamContract() || !IsGameReached()) return false;
    if (f.CardsPlayed >= 3 || PlayedAtLeast(t, 1) || SideTrumpLen != 8 || f.TrumpsGone || SolidTrumps || !OppsMadeNoBid(f))
        return false;
    if (OpeningLd.Suit == t || Mine(t, 1) < kJack || Mine(t, 3) < kNine || PardHolds(f, t, 3) || Pard(f, t, 1) < kQueen) return false;
    if (PardHolds(f, s, 2) || !IHold(s, 1) || IHold(s, 2) || Mine(s, 1) != kAce) return false;
    LeadSlotIn(t, BidSeatTrumpLen(), Done);
    return true;
}

bool TopOfSingletonPartnerVoid(bool& Done, Fact& f)
{
    if (!Done || !FindSideSingleton()) return false;
    const i32 s = ChosenSuit;
    if (!PardVoid(f, s) || !f.TrumpsGone || !PardHolds(f, f.Trumps, 1) || FindSuitToCash(s) != 0) return false;
    LeadSlotIn(s, 1, Done);
    return true;
}

bool DummyLowInLongSuitOneTrickDefeats(bool& Done, Fact& f)
{
    const i32 s = ChosenSuit, d = DummyShape.LongSuit;
    if (!AdvancedLevel() || !Done || Pard(f, s, 1) < kJack || !HasMasterCard() || !f.TrumpsGone || SideTrumpLen > 10) return false;
    if (!BelowSlamContract() || !PardHolds(f, f.Trumps, 1) || FindSuitToCash(s) != f.Trumps || f.IsDecl || d != s) return false;
    if (DealtRankOf(d, 6) != 0 || !PlayedAtLeast(d, 4) || CombinedSuitLenOf(d) < 7 || SideDealtTopHonours(d, false)) return false;
    if (!OppsDefeatWith(1, false)) return false;
    LeadCountedLowIn(d, Done);
    return true;
}

bool DummyCashesUntouchedLongSuit(bool& Done, Fact& f)
{
    const i32 d = DummyShape.LongSuit;
    if (!Done || f.LedSuit == f.Trumps || !BelowSlamContract() || SolidTrumps) return false;
    const i32 c = FindSuitToCash(ChosenSuit);
    if (!IsSuit(c) || HasMasterIn(f.Trumps) || f.IsDecl || c != d || !SuitUntouched(c) || !PardVoid(f, c)) return false;
    if (FindSuitToCash(c) != 0) return false;
    if (LeadSlotIn(d, 1, Done) && HasTwoTopWinnersInChosenSuit()) lead_terms::SetLeadPlan(f.Leader, d, false);
    return true;
}

constexpr RuleFn<Fact> kAdjustments[] = {
    SlamDummyLowInPartnersVoid,          CashMasterOfDoubletonBeforeRuffs, LowFromShortMasterTowardHigherTrumps,
    CancelInNotedOpeningSuit,            LeaderOutOfTrumpsPartnersVoidSuit, GameTopTrumpOverShortWeakOvercallSuit,
    GameTopTrumpTwoTrumpsTrickTwo,       GameTopTrumpOneTrumpLeft,         TrickFourLowInShortWeakSuit,
    DeclarerLowTrumpDummysSuitShortWeak, TopOfSingletonPartnerVoid,        DummyLowInLongSuitOneTrickDefeats,
    DummyCashesUntouchedLongSuit,
};

// --- After the block.

bool SingletonToPartnersWinners(bool& Done, Fact& f)
{
    if (Done || !f.TrumpsGone || !PartnerTrumpsAndOneSuit(f.Suit2)) return false;
    LeadSingletonToPartnerSuit(Done);
    return Done;
}

bool TenFromQueenTenTowardPartnersVoid(bool& Done, Fact& f)
{
    if (Done || !BelowSlamContract() || !f.TrumpsGone || !LongSuitTricksMakeContract() || !PartnerHasTwoSuitsNoTrump()) return false;
    if (!PartnerHoldsTwoSuits(f.Suit1, f.Suit2) || !FindSuitToPartnerWinner() || !FindSideSuitPartnerVoid()) return false;
    const i32 s = ChosenSuit;
    if (lead_terms::Played(s, 1) != kAce || !PlayedAtLeast(s, 5) || OppOutOfSuitOf(s) || Mine(s, 1) != kQueen) return false;
    if (Mine(s, 2) != kTen || !Out(s, kKing) || !Out(s, kJack) || OppsDefeatWith(2, false)) return false;
    return LeadSlotIn(s, 2, Done);
}

bool LongSuitMakesContractPlanRules(bool& Done, Fact& f)
{
    if (Done || !BelowSlamContract() || !f.TrumpsGone || !LongSuitTricksMakeContract()) return false;
    RunSuitRulesWithPlan(Done);
    return Done;
}

bool PartnerOnlyTrumpsTopTrumpRules(bool& Done, Fact& f)
{
    if (Done || !BelowSlamContract() || f.TrumpsGone || !IHold(f.Trumps, 1) || PartnerOnlySuit() != f.Trumps) return false;
    PartnerTopTrumpLeadRules(Done);
    return Done;
}

bool TopOfJackEightNoWinnersToCash(bool& Done, Fact& f)
{
    if (Done || IsTrumpSideLongSuit() || !f.TrumpsGone || HasMasterInAnySuit(true) || FindSuitToPartnerWinner()) return false;
    if (IsGameReached() || !FindJackEightSuitPartnerLow() || OppsDefeatWith(2, false)) return false;
    return LeadTopIn(ChosenSuit, Done);
}

} // namespace

CascadeStep PartnerSingletonBlockGate(bool& Decided, TLeadFacts& facts)
{
    const i32 s = Decided || !PardHolds(facts, facts.Trumps, 1) ? 0 : FindPartnerSingleton();
    return IsSuit(s) && s != facts.Trumps ? CascadeStep::Next : CascadeStep::PastPartnerSingleton;
}

CascadeStep PartnerSingletonBlock(bool& Decided, TLeadFacts& facts)
{
    if (Decided || TrickElevenSingletonForAceRuff(Decided, facts)) return CascadeStep::Next;
    if (!facts.TrumpsGone && !IsGameReached() && IsTrumpSideLongSuit() && (SolidTrumpsAKQ() || SolidTrumps))
        return CascadeStep::Next;
    PartnerSingletonLeadRules(Decided);
    const i32 r0 = ChosenSuit, slot0 = ChosenCardIdx;
    bool fired = false;
    for (RuleFn<Fact> rule : kAdjustments)
        if ((fired = rule(Decided, facts))) break;
    if (!fired) ChosenSuit = r0;
    // An adjustment whose new suit found no card leaves the card the rule
    // set chose: a lead never names a slot the leader does not fill.
    if (Decided && (!IsSuit(ChosenSuit) || ChosenCardIdx < 1 || Mine(ChosenSuit, ChosenCardIdx) == 0)) {
        ChosenSuit = r0;
        ChosenCardIdx = slot0;
    }
    return CascadeStep::Next;
}

CascadeStep LeadsAfterTrumpsDrawn(bool& Decided, TLeadFacts& facts)
{
    constexpr RuleFn<Fact> kRules[] = {
        SingletonToPartnersWinners,     TenFromQueenTenTowardPartnersVoid, LongSuitMakesContractPlanRules,
        PartnerOnlyTrumpsTopTrumpRules, TopOfJackEightNoWinnersToCash,
    };
    for (RuleFn<Fact> rule : kRules) rule(Decided, facts);
    return CascadeStep::Next;
}

} // namespace kestrix
