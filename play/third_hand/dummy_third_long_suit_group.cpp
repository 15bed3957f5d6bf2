// Dummy's third hand after the declarer's lead: the guarded long-suit group,
// first half. Dummy's long suit while the declarer's card holds the trick
// (follow on, win cheaply, or overtake), dummy's discards when void, and the
// overtakes and follows that keep the declarer's entries. Each rule tries its
// conditions in order; the first that fires ends the chain. When dummy holds
// the run-out position the group stands aside for its closing rules.
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/partner_sole_suit_with_entry.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/following_predicates.h"
#include "play/third_hand/partner_trump_k_ten_nine.h"
#include "play/third_hand/trump_king_finesse_for_partner.h"
#include "play/third_hand/dummy_third_long_suit.h"
#include "play/third_hand/third_hand_tests.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/fourth_hand/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/facts_reads.h"
#include "play/third_hand/third_hand_reads.h"

namespace kestrix {

using namespace dummy_third;

bool DummyHoldsRunOutPosition(const DummyThirdFacts& f)
{
    return f.DeclWinning() && LowWinnerFoundF && P(f, 1) == 0 && D(f, 2) != 0 && CurSuit == LongSuitNT &&
           CurSuit == DummyShape.LongSuit && !OppsDefeatWith(1, false) && !LhoShowedOutOfSuit() &&
           !HasTwoTopWinners() && !NoWinnersOutsideLedSuit(false);
}

namespace {

using F = DummyThirdFacts;

bool NotTrumps(const F& f, i32 suit) { return f.Trump == 0 || suit != f.Trump; }
// Notrump, or dummy's left-hand opponent has shown out of nothing, or every
// trump is counted.
bool LhoNotShownOutOrCounted(const F& f) { return !SuitContract || !LhoShowedOutOfSuit() || f.TrumpsCounted; }
// The declarer's card holds the trick, the declarer is out of the suit led
// and dummy can beat it.
bool DeclarerOutAndWinning(const F& f) { return f.DeclWinning() && LowWinnerFoundF && P(f, 1) == 0; }
// The declarer's top card of CurSuit is the rank just below the winning card.
bool DeclarerNextBelowWinner(const F& f)
{
    return f.Decl(CurSuit, 1) != 0 && f.Decl(CurSuit, 1) == WinningRank() - 1;
}
// A suit to cash (other than `except`) in which the declarer holds a card.
i32 CashSuitDeclarerHolds(const F& f, i32 except)
{
    const i32 s = FindSuitToCash(except);
    return s != 0 && f.Decl(s, 1) != 0 ? s : 0;
}
bool FindTwoSuits()
{
    i32 a = 0, b = 0;
    return FindTwoSuitsHeld(a, b);
}

// Dummy's long suit by its dealt shape, the declarer out of it and winning,
// and dummy able to beat the card with a card to spare.
bool LongSuitOverDeclarer(const F& f)
{
    return DeclarerOutAndWinning(f) && D(f, 2) != 0 && CurSuit == DummyShape.LongSuit;
}

bool FollowInPlannedLongSuitSecondRound(bool& Done, const F& f)
{
    if (SuitContract || PlanSuits[0] != CurSuit || F::Played(CurSuit, 2) < kQueen || f.TricksDone > 2 ||
        !PartnerWinsTrick() || !DeclarerOutAndWinning(f) || F::Played(CurSuit, 7) != 0 ||
        CurSuit != DummyShape.LongSuit || !HasMasterCard() || CashSuitDeclarerHolds(f, CurSuit) == 0 ||
        !SideDealtTopHonours(CurSuit, false) || CombinedSuitLen() < 7)
        return false;
    return FollowByRules(Done);
}

bool FollowSixCardSuitWithOutsideCash(bool& Done, const F& f)
{
    if (!PartnerWinsTrick() || SuitContract || !DeclarerOutAndWinning(f) || D(f, 6) == 0 ||
        CurSuit != DummyShape.LongSuit || !HasMasterCard())
        return false;
    const i32 cash = CashSuitDeclarerHolds(f, CurSuit);
    if (cash == 0 || HoldsAtLeast(CurSeat, cash, 2)) return false;
    // Cashing there must lead back to this suit; otherwise later rules decide.
    if (FindSuitToCash(cash) != CurSuit) return false;
    return FollowByRules(Done);
}

bool FollowWhileTrumpKingCanBeFinessed(bool& Done, const F& f)
{
    if (!PartnerWinsTrick() || !NotTrumps(f, CurSuit) || ContractLevel() >= 6 || f.TricksDone > 4 ||
        !LongSuitOverDeclarer(f) || !HasMasterCard() || !HasTwoTopWinners() ||
        CashSuitDeclarerHolds(f, CurSuit) == 0 || SideTrumpLen != 8 || F::Played(f.Trump, 1) != 0 ||
        !TrumpKingFinesseForPartner())
        return false;
    return FollowByRules(Done);
}

bool CheapInLongSuitWithOutsideCash(bool& Done, const F& f)
{
    if (!PartnerWinsTrick() || !NotTrumps(f, CurSuit) || !LongSuitOverDeclarer(f) || !HasMasterCard() ||
        CashSuitDeclarerHolds(f, CurSuit) == 0)
        return false;
    return HandToCheapestWinner(Done);
}

bool OvertakeHighCardInLongSuitAlone(bool& Done, const F& f)
{
    if (SuitContract || !f.DeclWinning() || WinningRank() < kKing || !LowWinnerFoundF || P(f, 1) != 0 || D(f, 1) < kKing ||
        D(f, 6) == 0 || D(f, 2) >= kQueen || CurSuit != LongSuitNT || FindSuitToCash(CurSuit) != 0)
        return false;
    return HandToCheapestWinner(Done);
}

bool FollowInNotrumpLongSuit(bool& Done, const F& f)
{
    if (!NotTrumps(f, CurSuit) || !DeclarerOutAndWinning(f) || D(f, 2) == 0 || CurSuit != LongSuitNT) return false;
    return FollowByRules(Done);
}

bool LateOvertakeInLongestSuit(bool& Done, const F& f)
{
    if (!Prefs.Advanced || !f.DeclWinning() || OppsDefeatWith(1, false) || !LowWinnerFoundF ||
        !NotrumpOrTrumpsCounted(f) || WinningRank() < kTen || PartnerWinsTrick() || f.TricksDone < 6 || f.LedSuitSideLong ||
        f.Own(CurSuit, 2) < kJack || Pl(f, 4) != 0 || P(f, 1) != 0 || CurSuit != LongestSuit())
        return false;
    return HandToCheapestWinner(Done);
}

bool CheapInLongestSuitWithOutsideCash(bool& Done, const F& f)
{
    if (!DeclarerOutAndWinning(f) || D(f, 2) == 0 || CurSuit != LongestSuit() || !PartnerWinsTrick() ||
        CashSuitDeclarerHolds(f, CurSuit) == 0)
        return false;
    return HandToCheapestWinner(Done);
}

bool FollowInLongestSuit(bool& Done, const F& f)
{
    if (!DeclarerOutAndWinning(f) || D(f, 2) == 0 || CurSuit != LongestSuit()) return false;
    if (PartnerWinsTrick() && (IsOneTopHonourOut(true, false) || SecondTrumpBeatsOppsTwo())) return false;
    return FollowByRules(Done);
}

bool DiscardLosingSingleton(bool& Done, const F& f)
{
    if (!PartnerWinsTrick() || D(f, 1) != 0 || !f.DeclWinning() || !FindLosingSingletonSuit() ||
        !LhoNotShownOutOrCounted(f))
        return false;
    CurSuit = ChosenSuit;
    return DecideCard(Done, 1);
}

bool LeaveDiscardToFallback(bool& SkipToFallback, const F& f)
{
    if (!PartnerWinsTrick() || D(f, 1) != 0 || !f.DeclWinning() || !LhoNotShownOutOrCounted(f)) return false;
    SkipToFallback = true;
    return true;
}

// Some reason to take over from the declarer's high card: the declarer still
// has a card here, or the trick is not safe, or dummy runs the suit itself,
// or has a suit to cash.
bool ReasonToOvertake(const F& f)
{
    return f.Decl(CurSuit, 1) != 0 || !PartnerWinsTrick() || HasTwoTopWinners() || FindSuitToCash(CurSuit) != 0;
}

bool OvertakeQueenOrHigherWithFour(bool& Done, const F& f)
{
    if (D(f, 1) <= WinningRank() || D(f, 4) == 0 || WinningRank() < kQueen || !f.DeclWinning() || !NotrumpOrTrumpsCounted(f) ||
        !ReasonToOvertake(f) || !NoWinnersOutsideLedSuit(false))
        return false;
    if (!PartnerWinsTrick() && (AreRanksEquivalent(D(f, 1), WinningRank()) || AreRanksEquivalent(WinningRank(), D(f, 1)))) return false;
    const i32 led = f.LedSuit;
    // Dummy keeps its top cards for the follow-up lead planned from its hand.
    if (SuitContract && f.TrumpsCounted && f.LedSuitSideLong && Pl(f, 3) != 0 && Pl(f, 4) == 0 &&
        Pl(f, 2) <= kTen && f.DeclWinning() && NotTrumps(f, CurSuit) && f.HoldsTrump() && PartnerWinsTrick() &&
        FollowUpLead.Seat == CurSeat && NotTrumps(f, FollowUpLead.Suit) && FollowUpLead.Suit == CurSuit &&
        f.Decl(FollowUpLead.Suit, 1) == 0 && HasTwoTopWinners())
        return DecideCard(Done, F::LowSlot(led));
    if (!SuitContract && !IsGameReached() && led == CurSuit && led == ChosenSuit && Pl(f, 3) == 0 &&
        led == DummyShape.LongSuit && Pl(f, 2) < kJack && f.DeclWinning() && PartnerWinsTrick() && P(f, 1) == 0 &&
        SideDealtTopHonours(led, false) && FindTwoSuits() && PartnerHasTwoSuitsNoTrump()) {
        PlayLowInLedSuit(Done);
        Done = true;
        return true;
    }
    CurSuit = led;
    DecideAsWinner(Done, 1);
    PlanSuits[0] = led;
    if (led == DummyShape.LongSuit && D(f, 2) >= kTen) PlanActiveF = true;
    return true;
}

bool FollowWithSingletonOneCardOut(bool& Done, const F& f)
{
    if (Prefs.Basic || !f.DeclWinning()) return false;
    if (PlayedCount(false) + SideSuitLen() != 12 || D(f, 1) == 0 || D(f, 2) != 0) return false;
    if (SuitContract && LhoShowedOutOfSuit() && (!f.TrumpsCounted || LedIsTrump(f))) return false;
    if (!HasTwoTopWinners()) return false;
    return FollowByRules(Done);
}

bool DiscardUnderHonourWithHigherFallen(bool& Done, const F& f)
{
    if (!Prefs.Advanced || OppsDefeatWith(1, false) || WinningRank() < kQueen ||
        (f.Trump != 0 && WinningCard.Suit == f.Trump) || !SuitContract || !f.TrumpsCounted || D(f, 1) != 0 ||
        LedIsTrump(f) || !f.DeclWinning() || LhoShowedOutOfSuit() || P(f, 1) == 0 || P(f, 1) != WinningRank() - 1 ||
        Pl(f, 1) < kKing || F::Played(ChosenSuit, 2) >= kKing || !ChooseDiscard())
        return false;
    PlayChosenCard(Done);
    return true;
}

bool FollowWhenDeclarersCardMayBeRuffed(bool& Done, const F& f)
{
    if (!SuitContract || WinningRank() < kQueen || !f.DeclWinning() || f.Decl(f.Trump, 1) == 0 || P(f, 1) != 0 ||
        PartnerWinsTrick() || !HasMasterCard() || !OppsDefeatWith(1, false))
        return false;
    return FollowByRules(Done);
}

bool FollowInDeclarersLongHonourSuit(bool& Done, const F& f)
{
    if (WinningRank() < kQueen || f.TricksDone > 4 || !f.DeclWinning() || SuitContract || LongHonourSuit == 0 ||
        f.Decl(LongHonourSuit, 1) != 0 || f.LedSuit != PlanSuits[0] || f.LedSuit != LongHonourSuit)
        return false;
    return FollowByRules(Done);
}

bool FollowUnderKingWithAceInSideLongSuit(bool& Done, const F& f)
{
    if (WinningRank() != kKing || !f.DeclWinning() || !NotrumpOrTrumpsCounted(f) || !f.LedSuitSideLong || D(f, 1) != kAce ||
        P(f, 1) != 0 || RankAccountedFor(kQueen) || Pl(f, 4) != 0)
        return false;
    FollowCardRules(Done);
    PlanSuits[0] = f.LedSuit;
    return true;
}

bool SlamFollowUnderDeclarersNextCard(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || ContractLevel() != 6 || !SuitContract || !f.TrumpsCounted || !PartnerWinsTrick() ||
        !DeclarerNextBelowWinner(f) || !f.DeclWinning() || !f.LedSuitSideLong || !FindTwoSuits() ||
        !PartnerShorterInSuit() || !PartnerSoleSuitWithEntry())
        return false;
    return FollowByRules(Done);
}

bool CheapUnderDeclarersNextCard(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || !PartnerWinsTrick() || !DeclarerNextBelowWinner(f) || !f.DeclWinning() ||
        !LhoNotShownOutOrCounted(f) || !f.LedSuitSideLong || !PartnerShorterInSuit())
        return false;
    return HandToCheapestWinner(Done);
}

bool FollowWithEightWhenJackOrTenOut(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || D(f, 3) != kEight || Pl(f, 3) < kTen || WinningRank() < kQueen || !f.DeclWinning() ||
        F::Played(CurSuit, 6) == 0 || (RankAccountedFor(kJack) && RankAccountedFor(kTen)) ||
        !LhoNotShownOutOrCounted(f) || !f.LedSuitSideLong || OppsDefeatWith(1, false))
        return false;
    return FollowByRules(Done);
}

bool SlamFollowWithDeclarersKingTenNine(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || Prefs.Basic || !OppsDefeatWith(2, false) || LedIsTrump(f) || !f.DeclWinning() ||
        !SuitContract || f.TrumpsCounted || ContractLevel() < 6 || IsTrumpSideLongSuit() || SideTrumpLen < 8 ||
        !PartnerTrumpKTenNine())
        return false;
    return FollowByRules(Done);
}

bool ShedLowSideSingletonUnderHonour(bool& Done, const F& f)
{
    if (WinningRank() < kQueen || D(f, 1) != 0 || !f.DeclWinning() || LhoShowedOutOfSuit() || !f.LedSuitSideLong ||
        !SuitContract || F::Played(CurSuit, 8) != 0 || HasMasterCardWithTrick(true) || !FindSideSingleton() ||
        f.Decl(ChosenSuit, 1) >= kQueen || f.Own(ChosenSuit, 1) >= kQueen)
        return false;
    CurSuit = ChosenSuit;
    return DecideCard(Done, 1);
}

bool CheapWithoutEntryToDeclarer(bool& Done, const F& f)
{
    if (!DeclarerOutAndWinning(f) || !PartnerWinsTrick() || FindPartnerEntry(false) || SuitContract ||
        LhoShowedOutOfSuit() || !HasMasterInOtherSideSuit(false, false) || !HasEntrySuitOutside(false))
        return false;
    return HandToCheapestWinner(Done);
}

bool SecondFromTouchingHonoursInMarkedSuit(bool& Done, const F& f)
{
    if (!NotrumpOrTrumpsCounted(f) || TrickMargin < 1 || !f.LedSuitSideLong || WinnerMemo.Seat != f.Partner ||
        WinnerMemo.Suit != CurSuit || WinnerMemo.Flag || !HasMasterCard())
        return false;
    // The second card must beat the trick: a card of the suit led over the
    // winning card, never one set against a ruff.
    if (D(f, 2) == 0 || D(f, 2) != D(f, 1) - 2 || !f.Beats(D(f, 2)) || F::Dealt(CurSuit, 5) == 0) return false;
    return DecideAsWinner(Done, 2);
}

bool CheapNotrumpMasterWithWinnersOutside(bool& Done, const F& f)
{
    if (!PartnerWinsTrick() || !DeclarerOutAndWinning(f) || SuitContract || !HasMasterCard() ||
        !HasMasterInOtherSideSuit(false, false) || NoWinnersOutsideLedSuit(false))
        return false;
    return HandToCheapestWinner(Done);
}

bool CheapWithTopEqualToWinner(bool& Done, const F& f)
{
    if (SuitContract || !DeclarerOutAndWinning(f) || FindPartnerEntry(false) || DummyShape.LongSuit != CurSuit ||
        LhoShowedOutOfSuit() || !AreRanksEquivalent(D(f, 1), WinningRank()) || !HasMasterInOtherSideSuit(false, false) ||
        !IsOneTopHonourOut(true, false))
        return false;
    return HandToCheapestWinner(Done);
}

bool FollowWithoutEntryToDeclarer(bool& Done, const F& f)
{
    if (!DeclarerOutAndWinning(f) || FindPartnerEntry(false) || SuitContract || LhoShowedOutOfSuit()) return false;
    if (!HasTwoTopWinners() && !HasMasterInOtherSideSuit(false, false)) return false;
    return FollowByRules(Done);
}

bool FollowWithDoubletonOfTwoWinners(bool& Done, const F& f)
{
    if (!LhoNotShownOutOrCounted(f) || f.Decl(CurSuit, 1) != 0 || !HasMasterCard() || !HasTwoTopWinners() ||
        D(f, 3) != 0)
        return false;
    return FollowByRules(Done);
}

bool FollowShortUnderDeclarersTwoWinners(bool& Done, const F& f)
{
    if (!PartnerWinsTrick() || !IsCurSuitSideLong() || F::Played(CurSuit, 5) == 0 || !PartnerTopTwoAreWinners() ||
        LhoShowedOutOfSuit() || F::Played(CurSuit, 3) != kQueen || !NotrumpOrTrumpsCounted(f) || D(f, 3) != 0 ||
        f.Beats(D(f, 1)))
        return false;
    return FollowByRules(Done);
}

bool SlamRuffableHonourInOpeningLeadSuit(bool& Done, const F& f)
{
    if (!SuitContract || ContractLevel() != 6 || WinningRank() < kQueen || !f.DeclWinning() || f.Decl(CurSuit, 1) != 0 ||
        !f.TrumpsCounted || !HasTwoTopWinners() || HasMasterInOtherSideSuit(false, false))
        return false;
    const i32 opening = OpeningLd.Suit;
    if (f.Own(opening, 2) < kEight || f.Decl(opening, 1) < kEight || F::Played(opening, 3) < kJack ||
        PartnerHasMasterIn(opening) || HasMasterIn(opening))
        return false;
    PlayLowInLedSuit(Done);
    LeadPlan.DeclSuit = opening;
    LeadPlan.DeclSeat = f.Partner;
    LeadPlan.DeclMark = true;
    PlanSuits[0] = opening;
    PlanActiveF = true;
    return true;
}

bool FollowWithTwoTopWinnersDeclarerVoid(bool& Done, const F& f)
{
    if (WinningRank() < kQueen || !f.DeclWinning() || f.Decl(CurSuit, 1) != 0 || !SuitContract || !f.TrumpsCounted ||
        !HasTwoTopWinners() || HasMasterInOtherSideSuit(false, false))
        return false;
    return FollowByRules(Done);
}

bool FollowWithoutTrumpsTwoSuitsLeft(bool& Done, const F& f)
{
    if (WinningRank() < kQueen || !f.DeclWinning() || !SuitContract || !f.TrumpsCounted || D(f, 1) <= WinningRank() || f.HoldsTrump() ||
        !HasMasterCard() || !FindTwoSuits() || !HasMasterInOtherSideSuit(false, false) ||
        !PartnerSoleSuitWithEntry())
        return false;
    if (PartnerWinsTrick() && D(f, 2) != 0 && f.Decl(CurSuit, 1) != 0 && HasMasterCard()) return false;
    return FollowByRules(Done);
}

bool FollowWhenTrumpsMakeTheContract(bool& Done, const F& f)
{
    if (!LowWinnerFoundF || PartnerWinsTrick() || !SuitContract || !f.TrumpsCounted || !HasMasterCard() ||
        !HasMasterInOtherSideSuit(false, false))
        return false;
    if (!MakesContractWith(BidSeatTrumpLen() + 2) && !MakesContractWith(PartnerTrumpCount() + 2)) return false;
    return FollowByRules(Done);
}

using Rule = RuleFn<const F>;

} // namespace

bool DummyThirdLongSuitGroup(bool& Done, bool& SkipToFallback, const DummyThirdFacts& f)
{
    CurSuit = f.LedSuit;
    if (DummyHoldsRunOutPosition(f)) return DummyThirdRunOutClose(Done, SkipToFallback, f);
    static constexpr Rule kLongSuitRules[] = {
        FollowInPlannedLongSuitSecondRound, FollowSixCardSuitWithOutsideCash, FollowWhileTrumpKingCanBeFinessed,
        CheapInLongSuitWithOutsideCash,     OvertakeHighCardInLongSuitAlone,  FollowInNotrumpLongSuit,
        LateOvertakeInLongestSuit,          CheapInLongestSuitWithOutsideCash, FollowInLongestSuit,
        DiscardLosingSingleton};
    for (Rule rule : kLongSuitRules) {
        CurSuit = f.LedSuit;
        if (rule(Done, f)) return true;
    }
    CurSuit = f.LedSuit;
    if (LeaveDiscardToFallback(SkipToFallback, f)) return true;
    static constexpr Rule kLaterRules[] = {
        OvertakeQueenOrHigherWithFour,        FollowWithSingletonOneCardOut,
        DiscardUnderHonourWithHigherFallen,   FollowWhenDeclarersCardMayBeRuffed,
        FollowInDeclarersLongHonourSuit,      FollowUnderKingWithAceInSideLongSuit,
        SlamFollowUnderDeclarersNextCard,     CheapUnderDeclarersNextCard,
        FollowWithEightWhenJackOrTenOut,      SlamFollowWithDeclarersKingTenNine,
        ShedLowSideSingletonUnderHonour,      CheapWithoutEntryToDeclarer,
        SecondFromTouchingHonoursInMarkedSuit, CheapNotrumpMasterWithWinnersOutside,
        CheapWithTopEqualToWinner,            FollowWithoutEntryToDeclarer,
        FollowWithDoubletonOfTwoWinners,      FollowShortUnderDeclarersTwoWinners,
        SlamRuffableHonourInOpeningLeadSuit,  FollowWithTwoTopWinnersDeclarerVoid,
        FollowWithoutTrumpsTwoSuitsLeft,      FollowWhenTrumpsMakeTheContract};
    for (Rule rule : kLaterRules) {
        // A rule that declines leaves the cursor where it found it.
        CurSuit = f.LedSuit;
        if (rule(Done, f)) return true;
    }
    CurSuit = f.LedSuit;
    return DummyThirdLongSuitSecondHalf(Done, SkipToFallback, f);
}

} // namespace kestrix
