// The dummy second to play, the first rules of its first stage: its top
// honours over the card led in slams, its tenaces with the missing honour
// out, the first-trick holdings with the ace and the declarer's singleton
// honour, and the plans to set up a long suit.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/first_bid_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/second_hand/dummy_second_card.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/trick_one_tests.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = TDummySecondFacts;

bool OnlyLedCardPlayed(i32 s) { return PlayedRankOf(s, 2) == 0; }
bool DeclarerHasSevenTrumps(const F& f) { return HoldsAtLeast(f.Partner, f.Trump, 7); }
bool OppFirstBidAtFourPlus(const F& f) { return f.OppBid.Level >= '4' && f.OppBid.Level <= '7'; }

void Top(bool& Dc) { PlayTopCardDone(Dc); }

bool SlamTopWithAltPlan(bool& Dc, F& f)
{
    const i32 s = f.LedSuit;
    if (ContractLevelChar() != '6' || Prefs.Basic != 0 || !SuitContract || f.PlayedByMe != 0 || LedCardRank() > kSix) return false;
    if (OwnRank(s, 1) < kKing || !HoldsAtLeast(CurSeat, s, 2)) return false;
    if (HoldsAtLeast(f.Partner, s, 3) || FactsPartnerRank(f, s, 1) < kKing || FactsPartnerRank(f, s, 2) > kTen) return false;
    if (TrickMargin < 1 || !OppFirstBidByRHO() || !FindSideSuitPartnerVoid()) return false;
    const i32 c = ChosenSuit;
    if (c != OppFirstBidSuit() || OwnRank(c, 1) != kAce || OwnRank(c, 2) == 0 || OwnRank(c, 2) > kQueen) return false;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = c;
    AltPlanSeatSuit = {f.Partner, s};
    PlanLeadF = true;
    CurSuit = s;
    Top(Dc);
    return true;
}

bool AceQueenJackWithLongTrumps(bool& Dc, F& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || OwnRank(s, 1) != kAce || OwnRank(s, 2) != kQueen || OwnRank(s, 3) != kJack || FactsPartnerRank(f, s, 1) > kTen) return false;
    if (!OnlyLedCardPlayed(s) || CombinedSuitLen() > 5 || SideTrumpLen < 10 || !DeclarerHasSevenTrumps(f))
        return false;
    Top(Dc);
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = s;
    return true;
}

bool SlamFinesseWithSolidTrumps(bool& Dc, F& f)
{
    const i32 s = f.LedSuit;
    if (Prefs.Advanced == 0 || !SuitContract || f.PlayedByMe != 0 || ContractLevelChar() != '6' || TrickMargin != 0) return false;
    if (SideTrumpLen < 9 || !SolidTrumps || SideTrumpHonourCount() < 4 || !DeclarerHasSevenTrumps(f)) return false;
    if (DummyLongSuit() == 0 || OwnRank(DummyLongSuit(), 2) < kQueen || HoldsAtLeast(f.Partner, DummyLongSuit(), 2)) return false;
    if (OwnRank(s, 1) != kAce || OwnRank(s, 2) != kQueen || !HoldsAtLeast(f.Partner, s, 2) || FactsPartnerRank(f, s, 1) > kTen) return false;
    if (!LowWinnerFoundF || RankAccountedFor(kKing)) return false;
    PlayLowInLedSuit(Dc);
    return true;
}

// ---- The tenace's reasons to go up with the top card ----

bool KingUnderAceAfterOpeningLeader(const F& f)
{
    if (OwnRank(f.LedSuit, 1) != kKing || !SuitContract || RankAccountedFor(kAce)) return false;
    const WideChar agreed = OppAgreedSuit();
    if (agreed == 'b' || SeatToLetter(CurrentTrick[1].Seat) != OpeningLd.Leader) return false;
    return SuitToLetter(OpeningLd.Suit) != agreed && PlayedRankOf(OpeningLd.Suit, 2) == 0;
}

bool AceWithFreshAKQPlan(const F& f, bool solid)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || s == f.Trump || !HoldsExactly(f.Partner, s, 2) || FactsPartnerRank(f, s, 1) > kTen) return false;
    if (SolidTrumps != solid || !DeclarerHasSevenTrumps(f) || OwnRank(s, 1) != kAce) return false;
    if (solid) {
        if (FindSharedSuitLackingMaster(false) || !OppsDefeatWith(1, false)) return false;
    } else if (!FindSharedSuitLackingMaster(false)) {
        return false;
    }
    return PlanAKQTripletonSuit();
}

bool KingJackFirstTrickNotrump(const F& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe != 0 || SuitContract || !HoldsExactly(f.Partner, s, 3) || FactsPartnerRank(f, s, 1) < kTen) return false;
    return OwnRank(s, 1) == kKing && HoldsExactly(CurSeat, s, 2) && !RankAccountedFor(kAce) && !RankAccountedFor(kQueen);
}

bool AceInShortWeakSuitWithLongSuit(const F& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || SideTrumpLen < 10 || SideTrumpHonourCount() != 5 || OwnRank(s, 1) != kAce) return false;
    if (f.PlayedByMe != 0 || s != ShortWeakSuit || FactsPartnerRank(f, s, 1) > kQueen || OwnRank(s, 2) > kQueen) return false;
    if (!HoldsAtLeast(f.Partner, s, 2) || DummyLongSuit() == 0 || DummyLongSuit() == f.Trump || HoldsAtLeast(f.Partner, DummyLongSuit(), 2))
        return false;
    return OwnRank(DummyLongSuit(), 1) == kAce && OwnRank(DummyLongSuit(), 5) == kNine && !SideDealtTopHonours(DummyLongSuit(), true);
}

bool ShortWeakSuitWithTricksEnough(const F& f)
{
    if (f.PlayedByMe != 0 || TrickMargin != 1 || f.LedSuit != ShortWeakSuit) return false;
    if (DealtRankOf(f.LedSuit, 3) != 0) return false;
    const i32 r = IsNorthSouth(CurSeat) ? NSRemainder : EWRemainder;
    return (ContractLevelChar() == '3' && r >= 9) || (ContractLevelChar() == '4' && r >= 10) || (ContractLevelChar() == '5' && r >= 11);
}

bool MasterWithWeakTrumps(const F& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || s == f.Trump || SideTrumpLen > 8 || SideTrumpHonourCount() > 1 || !HasMasterCard())
        return false;
    if (FactsPartnerRank(f, s, 1) > kQueen || OwnRank(s, 2) > kJack || !HoldsAtLeast(f.Partner, s, 2)) return false;
    return PlayedRankOf(s, 6) == 0 && !IsGameReached() && !LhoShowedOutOfSuit();
}

bool SlamMasterNineFit(const F& f)
{
    const i32 s = f.LedSuit, t = f.Trump;
    if (f.PlayedByMe != 0 || !SuitContract || ContractLevelChar() != '6' || TrickMargin < 1 || s == t) return false;
    if (SideTrumpLen != 9 || SideTrumpHonourCount() != 4 || !RankAccountedForInSuit(t, kNine)) return false;
    if (!DeclarerHasSevenTrumps(f) || FactsPartnerRank(f, t, 1) < kKing || OwnRank(t, 1) < kKing || RankAccountedForInSuit(t, kQueen))
        return false;
    if (!HasMasterCard() || FactsPartnerRank(f, s, 1) > kQueen || OwnRank(s, 2) > kQueen || !HoldsAtLeast(f.Partner, s, 2)) return false;
    return OnlyLedCardPlayed(s) && PartnerLacksMasterOutside(t, false);
}

bool SlamMasterWithCashingKing(const F& f)
{
    const i32 s = f.LedSuit, t = f.Trump;
    if (f.PlayedByMe != 0 || !SuitContract || ContractLevelChar() != '6' || TrickMargin < 1 || s == t) return false;
    if (SideTrumpLen < 8 || SideTrumpHonourCount() < 3 || FactsPartnerRank(f, t, 2) != kKing || OwnRank(t, 1) > kTen) return false;
    if (RankAccountedForInSuit(t, kQueen) || !HasMasterCard() || !HoldsExactly(f.Partner, s, 2)) return false;
    if (OwnRank(s, 2) > kQueen || !OnlyLedCardPlayed(s)) return false;
    const i32 x = FindSuitToCash(s);
    return IsSuit(x) && OwnRank(x, 2) == kKing && !HoldsAtLeast(f.Partner, x, 2);
}

bool KingOfTrumpsEightFit(const F& f)
{
    const i32 s = f.LedSuit, t = f.Trump;
    if (f.PlayedByMe != 0 || !SuitContract || ContractLevelChar() > '5' || TrickMargin != 0 || s != t) return false;
    if (SideTrumpLen != 8 || SideTrumpHonourCount() != 3 || OwnRank(s, 1) != kKing || RankAccountedForInSuit(t, kQueen))
        return false;
    if (FactsPartnerRank(f, s, 2) != kEight || OwnRank(s, 3) != kTen || !OnlyLedCardPlayed(t)) return false;
    return IsSuit(FindSuitToCash(s));
}

bool NotrumpGameLongSuitCashes(const F& f)
{
    if (f.PlayedByMe != 0 || SuitContract || ContractLevelChar() != '3' || TrickMargin != 0) return false;
    if (DummyLongSuit() == 0 || DummyLongSuit() == f.LedSuit || !HoldsAtLeast(CurSeat, DummyLongSuit(), 5)) return false;
    if (FindSuitToCash(f.LedSuit) != DummyLongSuit() || FactsPartnerRank(f, DummyLongSuit(), 3) < kJack || CombinedSuitLenOf(DummyLongSuit()) < 9) return false;
    return !HasEntrySuitOutside(false);
}

bool TenaceGoesUp(const F& f)
{
    const auto onLed = [&](bool held) {
        CurSuit = f.LedSuit;
        return held;
    };
    return onLed(KingUnderAceAfterOpeningLeader(f)) || onLed(AceWithFreshAKQPlan(f, false)) ||
           onLed(AceWithFreshAKQPlan(f, true)) || onLed(KingJackFirstTrickNotrump(f)) ||
           onLed(AceInShortWeakSuitWithLongSuit(f)) || onLed(ShortWeakSuitWithTricksEnough(f)) ||
           onLed(MasterWithWeakTrumps(f)) || onLed(SlamMasterNineFit(f)) || onLed(SlamMasterWithCashingKing(f)) ||
           onLed(KingOfTrumpsEightFit(f)) || onLed(NotrumpGameLongSuitCashes(f));
}

bool Tenace(bool& Dc, F& f)
{
    const i32 s = f.LedSuit, d1 = OwnRank(s, 1), d2 = OwnRank(s, 2);
    if (d1 < kQueen || d2 != d1 - 2 || RankAccountedFor(d1 - 1) || d2 <= LedCardRank() || !LowWinnerFoundF) return false;
    if (!HoldsAtLeast(f.Partner, s, 2) || FactsPartnerRank(f, s, 1) > kTen || f.PlayedByMe > 5) return false;
    const bool up = TenaceGoesUp(f);
    CurSuit = s;
    ChooseSlotAndUpdateWinner(Dc, up ? 1 : 2);
    return true;
}

bool SlamKingOverHighLead(bool& Dc, F& f)
{
    const i32 s = f.LedSuit;
    if (Prefs.Advanced == 0 || !SuitContract || f.PlayedByMe != 0 || (ContractLevelChar() != '6' && ContractLevelChar() != '7')) return false;
    if (LedCardRank() < kTen || OwnRank(s, 1) != kKing || !HoldsAtLeast(CurSeat, s, 2) || HoldsAtLeast(f.Partner, s, 2)) return false;
    if (IsCurSuitSideLong() || RankAccountedFor(kAce) || f.OppBid.Level != ' ') return false;
    PlayLowInLedSuit(Dc);
    EightFitSuit = s;
    return true;
}

bool SlamAceQueenInLongSuit(bool& Dc, F& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe != 0 || (ContractLevelChar() != '6' && ContractLevelChar() != '7') || LedCardRank() < kTen) return false;
    if (OwnRank(s, 1) != kAce || OwnRank(s, 2) != kQueen || !LowWinnerFoundF || RankAccountedFor(kKing)) return false;
    if (s != DummyLongSuit() || HoldsAtLeast(f.Partner, s, 2)) return false;
    ChooseSlotAndUpdateWinner(Dc, OwnRank(s, 3) == kJack ? 3 : 2);
    return true;
}

bool QueenOverJackAfterWeakTwo(bool& Dc, F& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract || f.PlayedByMe != 0 || LedCardRank() != kJack || OwnRank(s, 2) != kQueen || FactsPartnerRank(f, s, 1) >= LedCardRank()) return false;
    if (!LowWinnerFoundF || !OppOpenedWeakTwo() || SideFirstBidStrongTwo() || CombinedSuitLen() > 6) return false;
    PlayLowInLedSuit(Dc);
    return true;
}

bool SlamKingOverQueenDeclarerVoid(bool& Dc, F& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || f.PlayedByMe != 0 || ContractLevelChar() != '6' || LedCardRank() != kQueen || OwnRank(s, 2) != kKing) return false;
    if (HoldsAtLeast(f.Partner, s, 1) || SideTrumpHonourCount() != 5 || !HasKQFiveCardSuitAceOut(false)) return false;
    CurSuit = s;
    PlayLowInLedSuit(Dc);
    UpdateTrickWinner();
    return true;
}

bool FiveLevelLongSuitCash(bool& Dc, F& f)
{
    const i32 s = f.LedSuit, t = f.Trump;
    if (f.PlayedByMe != 0 || !SuitContract || TrickMargin < 1 || s == t || SideTrumpLen != 8) return false;
    if (FactsPartnerRank(f, t, 5) != kTen || HoldsAtLeast(f.Partner, s, 2) || FactsPartnerRank(f, s, 1) >= LedCardRank() || !LowWinnerFoundF) return false;
    if (s != DummyLongSuit() || ContractLevelChar() != '5' || !HoldsAtLeast(CurSeat, s, 5) || OwnRank(s, 3) < kJack) return false;
    if (SideDealtTopHonours(DummyLongSuit(), true) || !IsSuit(FindSuitToCash(DummyLongSuit()))) return false;
    if (!PartnerLacksMasterOutside(t, false)) return false;
    ChosenSuit = DummyLongSuit();
    CurSuit = s;
    PlayLowInLedSuit(Dc);
    return true;
}

bool TopOverHighLead(bool& Dc, F& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe != 0 || LedCardRank() < kTen || OwnRank(s, 1) == 0 || FactsPartnerRank(f, s, 1) >= LedCardRank() || !LowWinnerFoundF) return false;
    if (OwnRank(s, 2) <= LedCardRank()) return false;
    if (SuitContract && !HoldsAtLeast(f.Partner, s, 1) && HoldsAtLeast(f.Partner, f.Trump, 1)) return false;
    const bool kingQueen = OwnRank(s, 1) == kKing && OwnRank(s, 2) == kQueen;
    if (kingQueen && ContractLevelChar() == '3' && !HoldsAtLeast(CurSeat, s, 4) && !HoldsAtLeast(f.Partner, s, 4) &&
        CountAces() <= 2)
        return false;
    if (kingQueen && ContractLevelChar() == '6' && DummyLongSuit() != 0 && HoldsAtLeast(CurSeat, DummyLongSuit(), 7) && OwnRank(DummyLongSuit(), 1) >= kQueen &&
        SideDealtTopHonours(DummyLongSuit(), false) && !IsSuit(FindSuitToCash(DummyLongSuit())))
        return false;
    CurSuit = s;
    Top(Dc);
    return true;
}

// The ace over a low lead with the declarer's singleton honour.
bool AceOverSingletonHonour(const F& f)
{
    const i32 s = f.LedSuit;
    return f.PlayedByMe == 0 && OwnRank(s, 1) == kAce && OwnRank(s, 2) >= kJack && HoldsExactly(f.Partner, s, 1) &&
           FactsPartnerRank(f, s, 1) >= kJack;
}

bool AceWithPlanAfterRhoBid(bool& Dc, F& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || ContractLevelChar() > '5' || !AceOverSingletonHonour(f) || s == f.Trump) return false;
    if (CombinedSuitLen() < 6 || s == OppFirstBidSuit() || RankAccountedFor(kKing) || !OppFirstBidByRHO())
        return false;
    CurSuit = s;
    Top(Dc);
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = s;
    PlanSuits[0] = s;
    return true;
}

bool AceOverTwoInLongFit(bool& Dc, F& f)
{
    const i32 s = f.LedSuit;
    if (!AceOverSingletonHonour(f) || !SuitContract || LedCardRank() != kTwo || s == f.Trump || CombinedSuitLen() < 8)
        return false;
    CurSuit = s;
    Top(Dc);
    SuitMemo = s;
    return true;
}

bool CheapOverSingletonHonour(bool& Dc, F& f)
{
    if (!AceOverSingletonHonour(f) || ContractLevelChar() > '6' || LedCardRank() == kKing) return false;
    PlayLowInLedSuit(Dc);
    return true;
}

bool AceWithSolidTrumpsDeclarerVoid(bool& Dc, F& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe != 0 || !SuitContract || OwnRank(s, 1) != kAce || HoldsAtLeast(f.Partner, s, 1) || !SolidTrumps)
        return false;
    if (!IsTrumpSideLongSuit() || OwnRank(s, 2) == 0 || OwnRank(s, 2) > kJack) return false;
    CurSuit = s;
    if (HasEntrySuitOutside(false) || !FindShortPartnerSuitFiveNinesUp()) return false;
    CurSuit = s;
    PlayLowInLedSuit(Dc);
    return true;
}

bool QueenFromAceQueenAfterRhoBid(bool& Dc, F& f)
{
    const i32 s = f.LedSuit;
    if (f.PlayedByMe != 0 || PartnerTopIsWinner(false) || OwnRank(s, 1) != kAce || HoldsAtLeast(f.Partner, s, 2)) return false;
    if (!OppFirstBidByRHO() || LedCardRank() > kSix || OwnRank(s, 2) != kQueen || OwnRank(s, 3) < kTen) return false;
    CurSuit = s;
    if (CombinedSuitLen() < 6) return false;
    ChooseSlotAndUpdateWinner(Dc, 2);
    return true;
}

bool EstablishLongAceSuit(bool& Dc, F& f)
{
    if (!SuitContract || !HoldsAtLeast(CurSeat, f.LedSuit, 1) || SideTrumpLen < 9 || SideTrumpHonourCount() != 5)
        return false;
    const bool slam = ContractLevelChar() == '6' || ContractLevelChar() == '7';
    if (!(ContractLevelChar() <= '5' || (slam && OppFirstBidAtFourPlus(f)))) return false;
    if (!PlanEstablishLongAceSuit() || DropPlanWhenLhoBidCashable(f)) return false;
    CurSuit = f.LedSuit;
    if (OppFirstBidAtFourPlus(f) && CombinedSuitLen() >= 6) PlayLowInLedSuit(Dc);
    else CurCardIdx = 1;
    Dc = true;
    UpdateTrickWinner();
    return true;
}

} // namespace

bool DummySecondSlamTenaceRules(bool& Decided, TDummySecondFacts& f)
{
    using Rule = RuleFn<F>;
    static constexpr Rule kRules[] = {
        SlamTopWithAltPlan,       AceQueenJackWithLongTrumps, SlamFinesseWithSolidTrumps, Tenace,
        SlamKingOverHighLead,     SlamAceQueenInLongSuit,     QueenOverJackAfterWeakTwo,  SlamKingOverQueenDeclarerVoid,
        FiveLevelLongSuitCash,    TopOverHighLead,            AceWithPlanAfterRhoBid,     AceOverTwoInLongFit,
        CheapOverSingletonHonour, AceWithSolidTrumpsDeclarerVoid, QueenFromAceQueenAfterRhoBid, EstablishLongAceSuit,
    };
    // Every rule reads the suit led; a predicate of an earlier rule may have
    // moved CurSuit.
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

} // namespace kestrix
