// Dummy's third hand after the declarer's lead, the main block after the
// finesse group: early notrump honours, declarer's trump leads under
// dummy's master trump, king-jack and ace-jack-ten holdings, and dummy's
// trump while a plan runs in another suit.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/lead_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_master_tests.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/third_fourth_services.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;

bool OppsCannotDefeat() { return !OppsDefeatWith(1, false); }

bool EarlyNotrumpAceWithHighSecond(bool& Done, const F& f)
{
    if (f.TricksDone >= 5 || SuitContract || f.LedSuitSideLong || !LowWinnerFoundF || f.DeclWinning()) return false;
    if (LedCardRank() < kTen || WinningCard.Rank < kQueen || P(f, 1) < kTen) return false;
    if (D(f, 1) != kAce || D(f, 2) < kTen || OpeningLd.Suit != CurSuit || CombinedSuitLen() < 7) return false;
    FollowCardRules(Done);
    return true;
}

bool TouchingCover(bool& Done, const F& f)
{
    if (!Prefs.Advanced || f.TricksDone >= 5 || SuitContract || f.LedSuitSideLong || !LowWinnerFoundF) return false;
    if (f.DeclWinning() || D(f, 1) != LedCardRank() + 2 || WinningCard.Rank != LedCardRank() + 1) return false;
    if (CombinedSuitLen() < 5) return false;
    if (!(Pl(f, 2) < kJack || Pl(f, 3) != 0 || P(f, 1) < kJack || D(f, 1) != kAce)) return false;
    PlayLowInLedSuit(Done);
    return true;
}

// Whether the opponents' trumps let dummy go on with its master trump.
bool OppsTrumpsAllowTheMaster(const F& f)
{
    const bool one = OppsHoldTrumpCount(1), two = OppsHoldTrumpCount(2);
    if (!one && !two) return true;
    if (two && !HasTwoTopWinners()) {
        const bool singleTrump = HoldsExactly(CurSeat, f.Trump, 1) || HoldsExactly(f.Partner, f.Trump, 1);
        if (!PartnerTopIsWinner(false) || singleTrump) return true;
    }
    return OppsHoldTopTrump();
}

i32 MasterTrumpSlot(const F& f)
{
    const bool early = !f.TrumpsCounted && PlayedCount(true) + SideSuitLen() < 12;
    if (early && D(f, 2) == kKing && WinningCard.Rank == kJack && f.DeclWinning() && !RankAccountedFor(kQueen))
        return DummyTrumpLen();
    if (early && HasTwoTopWinners()) return 2;
    const i32 level = ContractLevel();
    const TCardRec& second = CurrentTrick[2];
    if (SideTrumpLen >= 8 && (level == 4 || level == 5) && WinningCard.Rank >= kJack && f.DeclWinning() &&
        second.Suit == CurSuit && second.Rank == WinningCard.Rank - 1 && Pl(f, 3) == 0 && OppsCannotDefeat() &&
        IsOneTopHonourOut(true, false) && !OppPenaltyDoubled())
        return DummyTrumpLen();
    i32 s = 0;
    if (SideTrumpLen >= 9 && level < 6 && Pl(f, 4) == 0 && PartnerTrumpsAndOneSuit(s) && f.Own(s, 1) != 0 &&
        !PartnerHasMasterIn(s) && !HasMasterIn(s)) {
        const i32 cash = FindSuitToCash(f.Trump);
        if (cash > 0 && f.Decl(cash, 1) == 0) return 1;
    }
    return TopOrSecondTrumpSlot();
}

bool MasterTrumpOnDeclarersLead(bool& Done, const F& f)
{
    if (!Prefs.Advanced || PlanKeepF || !LedIsTrump(f) || !HasMasterCard() || PartnerWinsTrick()) return false;
    if (!LowWinnerFoundF || !OppsTrumpsAllowTheMaster(f) || FindSuitToCash(CurSuit) <= 0) return false;
    {
        CursorScope keep(CurSuit);
        if (!TwoTopWinnersWithLength(false)) return false;
    }
    PlanSuits[0] = ChosenSuit;
    Done = true;
    CurSuit = f.LedSuit;
    CurCardIdx = MasterTrumpSlot(f);
    CurSuit = f.LedSuit;
    UpdateTrickWinner();
    return true;
}

bool NotrumpLongSuitTopsGone(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !LowWinnerFoundF || TrickMargin != 0 || f.DeclWinning() || !f.LedSuitSideLong) return false;
    if (SuitContract || !OppsCannotDefeat()) return false;
    if (!RankAccountedFor(kAce) || !RankAccountedFor(kKing) || !RankAccountedFor(kQueen) || RankAccountedFor(kJack))
        return false;
    if (P(f, 1) == 0 || Pl(f, 4) == 0 || !PartnerShorterInSuit() || CombinedSuitLen() >= 10) return false;
    {
        CursorScope keep(CurSuit);
        if (!TwoTopWinnersWithLength(false)) return false;
    }
    const bool lowThird = D(f, 3) < kQueen && P(f, 1) < kQueen && (Pl(f, 1) < kQueen || WinningCard.Rank >= kQueen);
    if (D(f, 2) >= kQueen && !lowThird) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    return true;
}

bool TrumpKingFromSecondHand(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !LedIsTrump(f) || !LowWinnerFoundF || TrickMargin <= 0 || !OppsCannotDefeat()) return false;
    if (WinningCard.Rank != kKing || f.DeclWinning()) return false;
    if (!RankAccountedFor(kAce) || !RankAccountedFor(kQueen) || RankAccountedFor(kJack)) return false;
    if (P(f, 1) == 0 || Pl(f, 4) != 0 || !ShortSideSuitAceMissing()) return false;
    PlayLowInLedSuit(Done);
    return true;
}

// Declarer holds one card of his side suit, or two touching ones.
bool DeclarersSideSuitIsShort(const F& f, i32 suit)
{
    if (HoldsExactly(f.Partner, suit, 1)) return true;
    return HoldsExactly(f.Partner, suit, 2) && f.Decl(suit, 2) == f.Decl(suit, 1) - 1;
}

bool AceGoneJackSecondForARuff(bool& Done, const F& f)
{
    if (!SuitContract || !OppsCannotDefeat() || PartnerWinsTrick() || !LowWinnerFoundF) return false;
    if (Pl(f, 1) != kAce || RankAccountedFor(kQueen) || D(f, 2) != kJack) return false;
    bool fits = false;
    {
        CursorScope keep(CurSuit);
        fits = TrumpsAndOneSuitOf(true) && PartnerTopIsWinner(true) && DeclarersSideSuitIsShort(f, ChosenSuit);
    }
    return fits && DecideAsWinner(Done, 1);
}

bool KingJackAfterTheAce(bool& Done, const F& f)
{
    if (!OppsCannotDefeat() || !(f.TrumpsCounted || !SuitContract || Pl(f, 8) == 0)) return false;
    if (!LowWinnerFoundF || f.DeclWinning() || CombinedSuitLen() != 8 || Pl(f, 1) != kAce) return false;
    if (RankAccountedFor(kQueen) || D(f, 1) != kKing || D(f, 2) != kJack) return false;
    i32 slot = 2;
    if (WinningCard.Rank >= kEight && Pl(f, 6) != 0 && HoldsExactly(f.Partner, f.LedSuit, 1) && P(f, 1) < kEight &&
        D(f, 3) == kNine) {
        slot = WinningCard.Rank == kTen ? F::LowSlot(f.LedSuit) : 3;
    } else if (FindFinesseTowardPartner(false) && f.Decl(CurSuit, 1) == kAce && f.Own(CurSuit, 1) == kQueen) {
        slot = 1;
    }
    CurSuit = f.LedSuit;
    return DecideAndUpdate(Done, slot);
}

bool JackOverTheTen(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || WinningCard.Rank != kTen || f.DeclWinning() || Pl(f, 1) < kQueen) return false;
    if (!OppsCannotDefeat() || !NotrumpOrTrumpsCounted(f) || D(f, 2) != kJack || HasMasterCardWithTrick(false)) return false;
    return DecideAndUpdate(Done, 2);
}

bool LastOutstandingCardInNotrump(bool& Done, const F& f)
{
    if (SuitContract || !LowWinnerFoundF || !HasMasterCard() || Pl(f, 6) == 0 || Pl(f, 8) != 0) return false;
    if (!IsOneTopHonourOut(false, false) || CombinedSuitLen() < 8 || !OppsCannotDefeat()) return false;
    if (NoWinnersOutsideLedSuit(false) || !SideHasMasterInAllSuits() || !OneCardOutstanding()) return false;
    if (!(f.DeclWinning() || !f.Beats(D(f, 1)) || WinningCard.Rank < kJack)) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    return true;
}

bool LongTrumpsWithTheQueenOut(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !SuitContract || !IsTrumpSideLongSuit() || !HoldsAtLeast(CurSeat, f.LedSuit, 4)) return false;
    if (Pl(f, 4) != 0 || f.LedSuitSideLong || CombinedSuitLen() < 7 || !OppsCannotDefeat()) return false;
    if (!RankAccountedFor(kAce) || !RankAccountedFor(kKing) || RankAccountedFor(kQueen)) return false;
    if (HasWinnersForContract(0)) return false;
    const i32 longSuit = DummyShape.LongSuit;
    if (longSuit == 0 || longSuit == f.LedSuit) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(Done);
    return true;
}

bool CashTheMasterWhenDeclarerIsOut(bool& Done, const F& f)
{
    if (!NotrumpOrTrumpsCounted(f) || !f.Beats(D(f, 1)) || !HasMasterCard() || HasTwoTopWinners()) return false;
    if (P(f, 1) != 0 || !PartnerLacksMasterOutside(CurSuit, false) || PartnerWinsTrick()) return false;
    CurSuit = f.LedSuit;
    PlayTopCardDone(Done);
    return true;
}

bool AceJackTen(bool& Done, const F& f)
{
    if (!NotrumpOrTrumpsCounted(f)) return false;
    if (F::Dealt(f.LedSuit, 1) != kAce || F::Dealt(f.LedSuit, 2) != kJack || F::Dealt(f.LedSuit, 3) != kTen)
        return false;
    if (!HoldsAtLeast(CurSeat, f.LedSuit, 2) || RankAccountedFor(kQueen) || RankAccountedFor(kKing)) return false;
    const i32 n = CombinedSuitLen();
    if (n != 8 && n != 9) return false;
    if (P(f, 1) == 0 && PartnerLacksMasterOutside(CurSuit, false)) return false;
    CurSuit = f.LedSuit;
    return DecideAndUpdate(Done, 2);
}

// Dummy's second trump toward a side-suit plan; `oppsOut` asks that the
// opponents be out of trumps, otherwise the second trump must be the nine
// or higher.
bool SecondTrumpWhilePlanRuns(bool& Done, const F& f, bool oppsOut)
{
    if (!PlanActiveF || PlanSuits[0] == f.Trump || !LedIsTrump(f) || CurSuit != f.Trump) return false;
    if (!HoldsAtLeast(CurSeat, f.Trump, 2) || f.DeclWinning() || !LowWinnerFoundF || !f.Beats(D(f, 2))) return false;
    if (oppsOut ? !OppsOutOfLedSuit() : D(f, 2) < kNine) return false;
    // A declarer without trumps has nothing below dummy's top trump to compare.
    const i32 declLow = f.Decl(f.Trump, PartnerTrumpCount());
    if (!PartnerMatchesLength() || declLow >= D(f, 1) || SideTrumpLen <= 8) return false;
    return DecideAndUpdate(Done, 2);
}

} // namespace

bool DummyThirdMainBlockRest(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f)
{
    using Rule = RuleFn<const F>;
    static constexpr Rule kRules[] = {
        EarlyNotrumpAceWithHighSecond,
        TouchingCover,
        MasterTrumpOnDeclarersLead,
        NotrumpLongSuitTopsGone,
        TrumpKingFromSecondHand,
        AceGoneJackSecondForARuff,
        KingJackAfterTheAce,
        JackOverTheTen,
        LastOutstandingCardInNotrump,
        LongTrumpsWithTheQueenOut,
        CashTheMasterWhenDeclarerIsOut,
        AceJackTen,
        [](bool& d, const F& g) { return SecondTrumpWhilePlanRuns(d, g, true); },
        [](bool& d, const F& g) { return SecondTrumpWhilePlanRuns(d, g, false); },
    };
    // Each rule reads the suit led; some finders move CurSuit on the way.
    for (Rule rule : kRules) {
        CurSuit = f.LedSuit;
        if (rule(Done, f)) return true;
    }
    CurSuit = f.LedSuit;
    return DummyThirdMainBlockLater(Done, SkipToFallback, f);
}

} // namespace kestrix
