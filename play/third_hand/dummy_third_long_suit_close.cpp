// Dummy's third hand after the declarer's lead, the end of the long-suit
// group: cashing dummy's masters, the declarer's finesse and ruff plans, the
// slam finesses and the memo of the declarer's last winner; then the extra
// third-hand rules. Also the two closing rules of the run-out position in
// dummy's long notrump suit. Each rule tries its conditions in order; the
// first that fires ends the chain.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_master_tests.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/third_hand/dummy_third_hand.h"
#include "play/third_hand/third_fourth.h"
#include "play/third_hand/third_hand_extra.h"
#include "play/third_hand/third_hand_tests.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/facts_reads.h"
#include "play/third_hand/third_hand_reads.h"

namespace kestrix {

namespace {

using F = DummyThirdFacts;
using namespace dummy_third;

// The declarer holds the card now winning the trick, at least this high.
bool DeclWinsWith(const F& f, i32 atLeast) { return f.DeclWinning() && WinningRank() >= atLeast; }
// The declarer's card now winning is below this rank.
bool DeclWinsBelow(const F& f, i32 below) { return f.DeclWinning() && WinningRank() < below; }
bool DeclHasTrump(const F& f) { return f.Decl(f.Trump, 1) != 0; }
// The memo names the declarer and the suit led with this flag.
bool MemoOfLedSuit(const TWinnerMemoRec& memo, const F& f, bool flag)
{
    return memo.Seat == f.Partner && memo.Suit == f.LedSuit && memo.Flag == flag;
}

bool Follow(bool& Done) { return ChooseWith(Done, FollowCardRules); }
bool Cheapest(bool& Done) { return ChooseWith(Done, PlayLowInLedSuit); }
bool Top(bool& Done) { return ChooseWith(Done, PlayTopCardDone); }

bool FollowWhileDeclarersTrumpFinesseRuns(bool& Done, const F& f)
{
    if (!DeclWinsWith(f, kQueen) || LedIsTrump(f) || LhoShowedOutOfSuit() || !SuitContract || f.TrumpsCounted ||
        ContractLevel() >= 6 || P(f, 2) != 0 || FinesseSuit != f.Trump || !WinnerMemo.Flag ||
        WinnerMemo.Seat != f.Partner || WinnerMemo.Suit != f.Trump)
        return false;
    return Follow(Done);
}

bool FollowWithDoubletonAfterSixCards(bool& Done, const F& f)
{
    if (ContractLevel() >= 6 || f.TricksDone > 4 || !DeclWinsWith(f, kQueen) || !SuitContract || LedIsTrump(f) ||
        P(f, 1) != 0 || !DeclHasTrump(f) || !HoldsExactly(CurSeat, f.LedSuit, 2) || PlayedCountOf(f.LedSuit) != 6 ||
        Pl(f, 2) < kQueen || SideTrumpLen < 10 || LhoShowedOutOfSuit())
        return false;
    return Follow(Done);
}

// The ace is recorded as the winning card, but the jack is the card played:
// the record is put right when the card goes into the trick.
bool JackFromAceJackWhileFinesseSuitPlanned(bool& Done, const F& f)
{
    if (Pl(f, 7) != 0 || P(f, 2) >= D(f, 3) || D(f, 1) != kAce || D(f, 2) != kJack || SuitContract) return false;
    if (FinesseSuit == 0 || FinesseSuit == f.LedSuit || PlanSuits[0] != f.LedSuit) return false;
    if (LeadPlan.DeclSuit != FinesseSuit || LeadPlan.DeclSeat != CurSeat || DummyShape.LongSuit != FinesseSuit ||
        !HoldsAtLeast(CurSeat, FinesseSuit, 5))
        return false;
    if (HasEntrySuitOutside(false) || !SideDealtTopHonours(f.LedSuit, false) || CombinedSuitLen() < 8) return false;
    PlayTopCardDone(Done);
    CurCardIdx = 2;
    return true;
}

bool DiscardAfterDeclarersAceQueenInTheirSuit(bool& Done, const F& f)
{
    if (!f.TrumpsCounted || !f.DeclWinning() || WinningRank() != kQueen || LedIsTrump(f) || F::Dealt(f.LedSuit, 2) != 0)
        return false;
    if (Pl(f, 1) != kAce || PlayedCards[f.LedSuit][1].Seat != f.Partner || Pl(f, 2) != kQueen || Pl(f, 3) == kJack)
        return false;
    if (LeadPlan.DeclSuit != f.LedSuit || LeadPlan.DeclSeat != f.Partner || OppFirstBidSuit() != f.LedSuit ||
        !ChooseDiscard())
        return false;
    return PlayChosenDone(Done);
}

// Dummy's top card does not beat what the declarer keeps below it: dummy's
// card falls under the declarer's anyway.
bool TopNotOverDeclarersMatchingCard(const F& f) { return D(f, 1) <= P(f, CurSeatSuitLenOf(f.LedSuit)); }

bool CashDummysMaster(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !HasMasterCard()) return false;
    if (SuitContract && (!f.TrumpsCounted || f.HoldsTrump())) return false;
    const i32 cash = FindSuitToCash(f.LedSuit);
    if (cash == 0 || f.Decl(cash, 1) != 0 || f.Own(cash, 1) == 0 || HasMasterInOtherSideSuit(true, false))
        return false;
    if (PartnerWinsTrick() && D(f, 2) != 0 && P(f, 1) != 0 && !TopNotOverDeclarersMatchingCard(f)) return false;
    return Top(Done);
}

bool DiscardWhileDeclarersFinesseSuitPlanned(bool& Done, const F& f)
{
    if (!DeclWinsWith(f, kTen) || ContractLevel() >= 6 || !SuitContract || f.TrumpsCounted || D(f, 1) != 0 ||
        PlanHoldF || PlanSuits[0] != f.LedSuit || !PlanActiveF || FinesseSuit != f.LedSuit)
        return false;
    if (LhoShowedOutOfSuit() || !OppFirstBidByRHO() || !IsOneTopHonourOut(true, false) ||
        FollowUpLead.Seat == CurSeat || !ChooseDiscard())
        return false;
    return PlayChosenDone(Done);
}

// Declines (and the chain goes on) when dummy's long suit is not yet clear
// of the opponents' cards.
bool CashLongSuitTheOpponentsAreOutOf(bool& Done, const F& f)
{
    if (!f.DeclWinning() || !SuitContract || !LowWinnerFoundF || !HasMasterCard() || !OppsHoldTrumpCount(1) ||
        !OppsHoldTopTrump() || OppsDefeatWith(1, false))
        return false;
    const i32 d = DummyShape.LongSuit;
    if (!IsSuit(d) || d == f.Trump || F::Dealt(d, 6) == 0 || f.Decl(d, 1) != 0 || !HoldsAtLeast(CurSeat, d, 2) ||
        !HoldsAtLeast(f.Partner, f.Trump, 2) || !LastPartnerSideSingleton(CurSeat))
        return false;
    if (SideSuitLenOf(d) + PlayedCountOf(d) != 13 || !HasTrumpsAndOneSideSuit(true)) return false;
    return Top(Done);
}

bool SlamCashAndNoteTheSuit(bool& Done, const F& f)
{
    if (!SuitContract || f.TrumpsCounted || SideTrumpLen != 9 || !FindVoidSideSuit() || f.Decl(ChosenSuit, 1) != 0 ||
        F::Dealt(f.Trump, 5) != 0 || ContractLevel() != 6 || LedIsTrump(f) || !LhoOutOfTrumps())
        return false;
    if (!LowWinnerFoundF || !HasMasterCard() || HasTwoTopWinners() || PlayedCount(false) != 7 ||
        F::Dealt(f.LedSuit, 4) != 0 || f.Own(f.Trump, 1) >= kTen || LhoShowedOutOfSuit())
        return false;
    const i32 cash = FindSuitToCash(f.LedSuit);
    if (cash == 0 || HoldsAtLeast(CurSeat, cash, 4) || HoldsAtLeast(f.Partner, cash, 4)) return false;
    PlayTopCardDone(Done);
    // The top card stays in dummy's hand until the closing step plays it, so
    // dummy still holds a card of the suit here whenever it held one.
    if (PartnerTopIsWinner(false) && D(f, 1) != 0) PlanSuits[0] = f.LedSuit;
    return true;
}

bool CashMasterWithDeclarersSingletonNoted(bool& Done, const F& f)
{
    if (!SuitContract || f.TrumpsCounted || !DeclWinsWith(f, kQueen) || !HasMasterCard() || PlanHoldF ||
        PlanSuits[0] != f.LedSuit || LhoShowedOutOfSuit() || P(f, 1) != 0)
        return false;
    if (!LastPartnerSideSingleton(CurSeat) || HasMasterIn(ChosenSuit) || PartnerTopIsWinner(true) ||
        FirstSideNotedSuit() != OpeningLd.Suit)
        return false;
    return Top(Done);
}

bool NotrumpDeclarersMastersInTwoSuits(bool& Done, const F& f)
{
    if (!DeclWinsWith(f, kQueen) || SuitContract || !IsSuit(WinnerMemo.Suit) || WinnerMemo.Suit == f.LedSuit ||
        WinnerMemo.Seat != f.Partner || WinnerMemo.Flag || !PartnerHasMasterIn(WinnerMemo.Suit) ||
        !PartnerHasMasterIn(f.LedSuit))
        return false;
    // Dummy's top card is a card of the suit led: a void dummy has none to
    // play, and its discard is left to the later rules.
    if (D(f, 1) == 0) return false;
    return Top(Done);
}

bool CashAndPlanSuitDeclarerIsVoidIn(bool& Done, const F& f)
{
    if (!SuitContract || !LowWinnerFoundF || !HasMasterCard() || HasTwoTopWinners() || PartnerTopIsWinner(false) ||
        !OppsHoldTrumpCount(2) || f.HoldsTrump())
        return false;
    if (!FindSideSuitPartnerVoid() || !HasMasterIn(ChosenSuit) || !HasTwoTopWinnersInChosenSuit() ||
        OppOutOfSuitOf(ChosenSuit) || OppsHoldTopTrump())
        return false;
    PlayTopCardDone(Done);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    return true;
}

bool ContractWithinReach(const F& f)
{
    if (MakesContractWith(2)) return true;
    if (!MakesContractWith(3) || !FindPartnerEntry(false)) return false;
    return !PartnerWinsTrick() || D(f, 2) == 0 || P(f, 1) == 0 || !HasMasterCard();
}

bool CashTopCardForTheContract(bool& Done, const F& f)
{
    if (!NotrumpOrTrumpsCounted(f) || !HasMasterCard() || !LowWinnerFoundF || !ContractWithinReach(f) ||
        !PlanEntrySuitForSeat())
        return false;
    PlayTopCardDone(Done);
    DummyTopCdPlayed = true;
    return true;
}

bool TopInDummysLongNotrumpSuit(bool& Done, const F& f)
{
    if (!DeclWinsWith(f, kJack) || SuitContract || f.LedSuit != DummyShape.LongSuit || SideSuitLen() < 7 ||
        P(f, 2) == 0 || !HasMasterCard() || D(f, 2) < kJack || RankAccountedFor(kKing) || PlayedCount(false) < 3 ||
        OppsDefeatWith(1, false))
        return false;
    return Top(Done);
}

// Solid trumps, dummy's long suit led to a declarer void in it who can ruff,
// dummy holding the master there.
bool LongSuitMasterOverRuffingDeclarer(const F& f)
{
    return SuitContract && SolidTrumps && f.LedSuit == DummyShape.LongSuit && !LedIsTrump(f) && P(f, 1) == 0 &&
           DeclHasTrump(f) && HasMasterCard();
}

bool CheapestOverDeclarersHonour(bool& Done, const F& f)
{
    if (!DeclWinsWith(f, kQueen)) return false;
    if (SuitContract && LhoShowedOutOfSuit() && !f.TrumpsCounted) return false;
    if (LongSuitMasterOverRuffingDeclarer(f)) return false;
    if (HasMasterCard() && CombinedSuitLen() >= 10 && OppsDefeatWith(1, false)) return false;
    return Cheapest(Done);
}

bool FollowInRuffedSuitUnderLowWinner(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !DeclWinsBelow(f, kJack) || f.LedSuit != f.RuffedSuit || LhoShowedOutOfSuit())
        return false;
    return Follow(Done);
}

bool CheapestInRuffedSuit(bool& Done, const F& f)
{
    if (!f.DeclWinning() || f.LedSuit != f.RuffedSuit) return false;
    const bool nothingToCash = !(SuitContract && !f.TrumpsCounted) && LowWinnerFoundF && P(f, 1) == 0 &&
                               HasMasterCard() && FindSuitToCash(f.LedSuit) == 0 && HasTwoTopWinners();
    if (nothingToCash) return false;
    return Cheapest(Done);
}

// Dummy's length is the way back: the declarer still holds the suit or
// dummy has a suit to cash.
bool DeclarerHoldsSuitOrDummyCashes(const F& f) { return P(f, 1) != 0 || FindSuitToCash(f.LedSuit) != 0; }

bool KingInDeclarersLongHonourSuit(bool& Done, const F& f)
{
    if (Prefs.Basic || !SuitContract || TrickMargin < 1 || !DeclWinsBelow(f, kJack) || f.LedSuit != LongHonourSuit ||
        D(f, 2) != kKing || D(f, 3) == kQueen || !DeclarerHoldsSuitOrDummyCashes(f))
        return false;
    return Cheapest(Done);
}

bool TrumpLeadWithDummysTenFourth(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || !LedIsTrump(f) || D(f, 4) != kTen || P(f, 1) >= kTen ||
        TrickMargin < 1 || !DeclWinsBelow(f, kQueen) || !LowWinnerFoundF)
        return false;
    return Follow(Done);
}

bool DiscardWhenOpponentsAreOut(bool& Done, const F& f)
{
    if (Prefs.Basic || !f.DeclWinning() || D(f, 1) != 0 || !OppsOutOfLedSuit() || !NotrumpOrTrumpsCounted(f) ||
        !ChooseDiscard())
        return false;
    return PlayChosenDone(Done);
}

bool CheapestAfterLowLowSafetyPlay(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || !f.DeclWinning() || SafePlayPlan.Seat != f.Partner ||
        SafePlayPlan.Suit != f.LedSuit || SafePlayPlan.CardA != 'L' || SafePlayPlan.CardB != 'L')
        return false;
    if (F::Dealt(f.LedSuit, 1) < kKing || F::Dealt(f.LedSuit, 2) == 0 || F::Dealt(f.LedSuit, 3) != 0 ||
        Pl(f, 1) != kTen)
        return false;
    return Cheapest(Done);
}

// Declines (and the chain goes on) while too many trumps are out or dummy's
// top trump is not the master.
bool SlamTrumpTenaceOverMissingHonour(bool& Done, const F& f)
{
    if (ContractLevel() < 6 || !SuitContract || D(f, 2) != D(f, 1) - 2 || RankAccountedFor(D(f, 1) - 1) ||
        !LedIsTrump(f) || D(f, 1) == 0 || !OppsDefeatWith(1, false) || TrickMargin < 1)
        return false;
    if (PlayedCount(true) + SideSuitLen() >= 12 || !HasMasterCard()) return false;
    if (f.DeclWinning() && D(f, 2) == WinningRank() + 1) return Cheapest(Done);
    return DecideAndUpdate(Done, 2);
}

bool FinesseAfterSecondHandDiscard(bool& Done, const F& f)
{
    const bool kingJack = D(f, 2) == kKing && D(f, 3) == kJack;
    if (!kingJack && !(D(f, 1) >= kKing && P(f, 1) >= kKing && D(f, 2) == kJack)) return false;
    const TCardRec& second = CurrentTrick[2];
    if (RankAccountedFor(kQueen) || WinningRank() >= kQueen || second.Suit == f.LedSuit ||
        (f.Trump != 0 && second.Suit == f.Trump) || Pl(f, 4) != 0)
        return false;
    if (SuitContract && LedIsTrump(f) && SideTrumpLen >= 11 && (D(f, 2) == kKing || (D(f, 1) >= kKing && P(f, 1) >= kKing)))
        return false;
    const bool third = D(f, 3) == D(f, 2) - 1 || kingJack;
    return DecideAndUpdate(Done, third ? 3 : 2);
}

bool SlamCheapWinnerOverDeclarersTen(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !LowWinnerFoundF || ContractLevel() < 6 || D(f, 1) == 0 || TrickMargin < 1 ||
        !DeclWinsWith(f, kTen) || Pl(f, 4) == 0 || Pl(f, 1) < kQueen || PartnerWinsTrick() || OppsDefeatWith(1, false))
        return false;
    if (!MasterTenaceAfterPartnerCard() && D(f, 2) != WinningRank() + 1) return false;
    return Cheapest(Done);
}

bool SlamFinesseTheTenWithSolidTrumps(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || !SolidTrumps || SideTrumpLen != 9 || f.Own(f.Trump, 1) < kJack ||
        ContractLevel() != 6 || FinesseSuit != f.LedSuit || RankAccountedFor(kAce) || RankAccountedFor(kJack))
        return false;
    if (D(f, 3) != kTen || TrickMargin < 1 || WinningRank() >= kTen || !LowWinnerFoundF || P(f, 1) != 0 || Pl(f, 3) != 0 ||
        F::Dealt(f.LedSuit, 2) != kQueen)
        return false;
    DecideAndUpdate(Done, 3);
    PlanSuits[0] = f.LedSuit;
    PlanActiveF = true;
    LeadPlan.DeclSuit = f.LedSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    return true;
}

// The opponent on dummy's right opened at the one level alone, or is out of
// the suit: the missing jack lies over the declarer.
bool JackPlacedForTheFinesse(const F& f)
{
    const bool lonelyOpening = OppFirstBidByRHO() && f.OppsFirstBid.Level == '1' && OppOvercaller() == ' ' &&
                               OppAgreedSuit() != 'b';
    return lonelyOpening || RhoOutOfSuit();
}

bool SlamFinesseDummysTenAgainstTheJack(bool& Done, const F& f)
{
    if (ContractLevel() < 6 || D(f, 2) == 0 || TrickMargin < 1 || !DeclWinsBelow(f, kQueen) || PartnerWinsTrick() ||
        !LowWinnerFoundF || !JackPlacedForTheFinesse(f))
        return false;
    if (D(f, 2) != kTen || Pl(f, 2) < kQueen || RankAccountedFor(kJack) || !DeclarerHoldsSuitOrDummyCashes(f))
        return false;
    return DecideAndUpdate(Done, 2);
}

bool SlamFinesseTheQueenInFinesseSuit(bool& Done, const F& f)
{
    if (FinesseSuit != f.LedSuit || !LdToPartnerF || ContractLevel() < 6 || D(f, 1) == 0 || TrickMargin < 1 ||
        WinningRank() >= kQueen || PartnerWinsTrick() || !LowWinnerFoundF || D(f, 1) != kAce || D(f, 2) != kQueen ||
        RankAccountedFor(kKing) || OppFirstBidByLHO())
        return false;
    return DecideAndUpdate(Done, 2);
}

// Leaves the card to the caller's fallbacks: the plan to finesse in trumps
// is dropped once a side suit offers the tricks.
bool DropTrumpFinessePlanAtTrickTwo(bool&, const F& f)
{
    if (!SuitContract || f.TricksDone != 1 || !LdToPartnerF || ContractLevel() >= 7 || FinesseSuit != f.Trump ||
        !SolidTrumps || !LedIsTrump(f) || SideTrumpLen < 9 || !FindLongSuitSideAKNoQ())
        return false;
    const i32 s = ChosenSuit;
    if (f.Own(s, 2) != kKing || HoldsAtLeast(CurSeat, s, 4) || f.Own(s, 3) >= kJack || f.Decl(s, 1) >= kTen) return false;
    if (f.Own(f.Trump, 2) < kNine || SideTrumpHonourCount() < 4 || !HoldsAtLeast(CurSeat, f.Trump, 3) ||
        f.Own(f.Trump, 1) < kQueen)
        return false;
    CurCardIdx = 2;
    LdToPartnerF = false;
    FinesseSuit = 0;
    return true;
}

// PlanSuits[0] is dummy's long suit and dummy still holds it.
bool PlanOnDummysLongSuit(const F& f)
{
    const i32 plan = PlanSuits[0];
    return plan != 0 && f.Own(plan, 1) != 0 && plan == DummyShape.LongSuit;
}

bool SlamTrumpLeadDeclarersTopEqualsDummysSecond(bool& Done, const F& f)
{
    if (ContractLevel() < 6 || !LedIsTrump(f) || D(f, 1) == 0 || TrickMargin < 1 || !DeclWinsBelow(f, kQueen) ||
        PartnerWinsTrick() || !LowWinnerFoundF || FinesseSuit != 0 || !SuitContract || f.TrumpsCounted || !SolidTrumps)
        return false;
    if (!PartnerTopIsWinner(false) || !OppsDefeatWith(1, false) || D(f, 1) < kJack || !AreRanksEquivalent(P(f, 1), D(f, 2)))
        return false;
    if (FindSuitToCash(f.LedSuit) != 0 || !PlanOnDummysLongSuit(f) || HasTwoTopWinners() || !PartnerShorterInSuit())
        return false;
    return DecideAndUpdate(Done, 2);
}

// Declines (and the chain goes on) unless the left-hand opponent overcalled
// at the two level or higher and a king finesse is ready outside trumps.
bool SlamLowTrumpUnderLeftHandOvercaller(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !SuitContract || !LedIsTrump(f) || ContractLevel() != 6 || !LowWinnerFoundF ||
        f.TricksDone > 3 || !DeclWinsWith(f, kTen) || TrickMargin < 1 || !IsTrumpSideLongSuit() || SolidTrumps ||
        f.TrumpsCounted)
        return false;
    if (P(f, 1) < kKing || !HoldsAtLeast(f.Partner, f.Trump, 5) || F::Dealt(f.Trump, 3) < kNine ||
        F::Dealt(f.Trump, 1) < kKing || SideTrumpHonourCount() != 3 || SideTrumpLen != 9 || Pl(f, 3) != 0)
        return false;
    if (OppOvercaller() != LhoLetter() || f.OppsFirstBid.Level < '2' || f.OppsFirstBid.Level > '7' ||
        !FindKingFinesseLd() || ChosenSuit == f.Trump)
        return false;
    CurSuit = f.LedSuit;
    return DecideCard(Done, F::LowSlot(f.LedSuit));
}

bool SlamFollowUnderDeclarersLowCard(bool& Done, const F& f)
{
    if (!Prefs.Advanced || ContractLevel() < 6 || D(f, 1) == 0 || TrickMargin < 1 || !DeclWinsBelow(f, kQueen) ||
        PartnerWinsTrick() || !LowWinnerFoundF)
        return false;
    if (FinesseSuit == f.LedSuit && LdToPartnerF && NotrumpOrTrumpsCounted(f) && OppsDefeatWith(1, false)) return false;
    if (P(f, 2) == kJack && Pl(f, 1) <= kTen && AreRanksEquivalent(P(f, 1), D(f, 2)) && !HasTwoTopWinners() &&
        PartnerShorterInSuit())
        return false;
    if (PlanLeadF) return false;
    return Follow(Done);
}

bool SecondCardAfterUnmarkedWinner(bool& Done, const F& f)
{
    if (Prefs.Basic || !LowWinnerFoundF || D(f, 2) == 0 || !NotrumpOrTrumpsCounted(f) || !OneCardOutstanding() ||
        !HasMasterCard())
        return false;
    if (!MemoOfLedSuit(WinnerMemo, f, false) && !MemoOfLedSuit(PrevWinnerMemo, f, false)) return false;
    if (!MasterTenaceAfterPartnerCard()) return false;
    return DecideAndUpdate(Done, 2);
}

bool SecondCardAfterMarkedWinner(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || D(f, 2) == 0 || !NotrumpOrTrumpsCounted(f) || !HasMasterCard()) return false;
    if (!MemoOfLedSuit(PrevWinnerMemo, f, false) && !MemoOfLedSuit(WinnerMemo, f, true)) return false;
    if (!MasterTenaceAfterPartnerCard()) return false;
    return DecideAndUpdate(Done, 2);
}

using Rule = RuleFn<const F>;

// Dummy's master in its long notrump suit once twelve cards of it are
// accounted for.
bool CloseWithTheMaster(bool& Done, const F& f)
{
    const bool trumpsSafe = !SuitContract || f.TrumpsCounted || (LedIsTrump(f) && RhoOutOfTrumps());
    if (!trumpsSafe || SeenN(f) < 12 || !HasMasterCard()) return false;
    return DecideAndUpdate(Done, 1);
}

// Early in the play, with the long suit's honours and winners elsewhere,
// the cheapest card that wins; else dummy's second card.
void CloseWithCheapestOrSecond(bool& Done, const F& f)
{
    if (PartnerWinsTrick() && P(f, 1) == 0 && !NoWinnersOutsideLedSuit(false) && f.TricksDone <= 4 && Pl(f, 3) == 0 &&
        CombinedSuitLen() >= 8 && SideDealtTopHonours(f.LedSuit, false))
        PlayLowInLedSuit(Done);
    else
        CurCardIdx = 2;
    Done = true;
    UpdateTrickWinner();
}

} // namespace

bool DummyThirdLongSuitSecondHalf(bool& Done, bool&, const DummyThirdFacts& f)
{
    static constexpr Rule kRules[] = {
        FollowWhileDeclarersTrumpFinesseRuns, FollowWithDoubletonAfterSixCards, JackFromAceJackWhileFinesseSuitPlanned,
        DiscardAfterDeclarersAceQueenInTheirSuit, CashDummysMaster, DiscardWhileDeclarersFinesseSuitPlanned,
        CashLongSuitTheOpponentsAreOutOf, SlamCashAndNoteTheSuit, CashMasterWithDeclarersSingletonNoted,
        NotrumpDeclarersMastersInTwoSuits, CashAndPlanSuitDeclarerIsVoidIn, CashTopCardForTheContract,
        TopInDummysLongNotrumpSuit, CheapestOverDeclarersHonour, FollowInRuffedSuitUnderLowWinner,
        CheapestInRuffedSuit, KingInDeclarersLongHonourSuit, TrumpLeadWithDummysTenFourth, DiscardWhenOpponentsAreOut,
        CheapestAfterLowLowSafetyPlay, SlamTrumpTenaceOverMissingHonour, FinesseAfterSecondHandDiscard,
        SlamCheapWinnerOverDeclarersTen, SlamFinesseTheTenWithSolidTrumps, SlamFinesseDummysTenAgainstTheJack,
        SlamFinesseTheQueenInFinesseSuit, DropTrumpFinessePlanAtTrickTwo, SlamTrumpLeadDeclarersTopEqualsDummysSecond,
        SlamLowTrumpUnderLeftHandOvercaller, SlamFollowUnderDeclarersLowCard, SecondCardAfterUnmarkedWinner,
        SecondCardAfterMarkedWinner};
    for (Rule rule : kRules) {
        // A rule that declines leaves the cursor on the suit led.
        CurSuit = f.LedSuit;
        if (rule(Done, f)) return true;
    }
    CurSuit = f.LedSuit;
    ThirdHandExtraRules(Done);
    return true;
}

bool DummyThirdRunOutClose(bool& Done, bool&, const DummyThirdFacts& f)
{
    CurSuit = f.LedSuit;
    if (!CloseWithTheMaster(Done, f)) CloseWithCheapestOrSecond(Done, f);
    return true;
}

} // namespace kestrix
