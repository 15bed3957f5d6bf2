// The fourth hand's first rules: trick one in notrump for the declaring
// side, the last tricks, the declarer's hold-up in the opening-lead suit and
// a few early-trick plans.
#include "play/fourth_hand/fourth_hand_discards.h"

#include <initializer_list>

#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/fourth_hand/fourth_hand_tests.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_finders.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/own_side_holdings.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_state.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace fourth_hand {

Facts F;

i32 Facts::top(i32 seat, i32 suit, i32 k) const { return IsSeat(seat) && IsSuit(suit) ? RankOf(seat, suit, k) : 0; }
i32 Facts::C(i32 suit) const { return IsSuit(suit) ? CombinedSuitLenOf(suit) : 0; }

namespace {

bool PartnerAtMostOne() { return !HoldsAtLeast(F.Partner, F.L, 2); }
bool Holds(i32 seat, i32 suit, i32 n) { return IsSuit(suit) && HoldsAtLeast(seat, suit, n); }
bool VoidInLed() { return F.c(1) == 0; }

void Lowest(bool& Done) { PlayLowestWinningCd(Done); }

// ---- Trick one and the first plays ----

bool DuckWithQueenDoubletAfterLeadDouble(bool& Done)
{
    if (!F.TrickOne() || !NotrumpPlay() || F.Def || !LeadDirDbl || !HoldsExactly(CurSeat, F.L, 2) || F.c(1) != kQueen ||
        F.p(1) >= kJack)
        return false;
    PlayLowInLedSuit(Done);
    return true;
}

// Solid trumps at trick three, void in the opening-lead suit: a low card of
// the suit that is to be set up.
void LowCardOfHonourSuitOverSolidTrumps(bool& Done)
{
    if (F.N != 2 || F.L != OpeningLd.Suit || NotrumpPlay() || F.Def || !VoidInLed() || !SolidTrumps) return;
    if (!StrongTrumpsTwoHonourSuits()) return;
    CurSuit = ChosenSuit;
    CurCardIdx = BidSeatChosenSuitLen();
    Done = CurCardIdx != 0;
}

// Trick twelve, an opponent's trump winning: over-ruff.
void OverRuffAtTrickTwelve(bool& Done)
{
    i32 a = 0, b = 0;
    if (!F.Def || F.PartnerWinning() || NotrumpPlay() || WinningCard.Suit != F.T || !VoidInLed() || F.N != 11) return;
    if (!FindTwoSuitsHeld(a, b) || !EitherIsTrump(a, b) || F.top(CurSeat, F.T) <= F.W()) return;
    CurSuit = F.T;
    Lowest(Done);
}

// ---- The chain of rules for the last tricks and trick one ----

bool DummyPlaced(i32 mine, i32 other)
{
    return HoldsAtLeast(F.Dummy, mine, 1) && PlayedCountChecked(mine) == 11 && PlayedCountChecked(other) < 12;
}

bool DummyLowInWinningOther(i32 a, i32 b)
{
    return F.top(F.Dummy, b) < F.top(CurSeat, b) && !HoldsAtLeast(F.Dummy, a, 1) && WinningCard.Seat == F.Dummy;
}

// Trick twelve with two suits left: the card kept is the one that can still
// win.
bool KeepTheLiveCardAtTrickTwelve(bool& Done)
{
    i32 a = 0, b = 0;
    if (!F.Def || !VoidInLed() || F.N != 11 || !FindTwoSuitsHeld(a, b)) return false;
    if (!DummyPlaced(a, b) && !DummyPlaced(b, a)) return false;
    bool chooseA = false;
    bool toStepThree = !(DummyPlaced(b, a) || DummyLowInWinningOther(a, b));
    if (!toStepThree) {
        const bool trumpBelowRuff = !NotrumpPlay() && F.L != F.T && WinningCard.Suit == F.T && (a == F.T || b == F.T) &&
                                    F.top(CurSeat, F.T) < F.W();
        if (trumpBelowRuff) toStepThree = true;
        else chooseA = true;
    }
    if (toStepThree) chooseA = DummyPlaced(a, b) || DummyLowInWinningOther(a, b);
    CurSuit = chooseA ? a : b;
    Lowest(Done);
    CurCardIdx = 1;
    return true;
}

// The declaring side's common ground at trick one: the seat can win, the
// partner's top card is a sure winner and partner has one card at most.
bool CanWinOverPartnersSureCard()
{
    return Declaring() && LowWinnerFoundF && PartnerTopIsWinner(false) && PartnerAtMostOne();
}

bool DuckAceUnderRhoSuit(bool& Done)
{
    if (PlayedCountChecked(F.L) >= 4 || F.c(1) != kAce || DealtRankOf(F.L, 4) == 0 || !CanWinOverPartnersSureCard()) return false;
    if (F.W() < kJack || F.PartnerWinning() || !NotrumpPlay() || !OppFirstBidByRHO() || OppFirstBidSuit() != F.L) return false;
    if (SideSuitLen() < 5) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool WinKeepingPartnersLongSuit(bool& Done)
{
    const i32 ls = F.LS();
    if (!F.TrickOne() || !NotrumpPlay() || !CanWinOverPartnersSureCard() || F.W() < kJack || F.PartnerWinning()) return false;
    if (F.c(2) >= kJack || ls <= 0 || !Holds(F.Partner, ls, 6) || F.top(CurSeat, ls) < kQueen ||
        F.top(F.Partner, ls, 2) < kQueen)
        return false;
    Lowest(Done);
    return true;
}

bool WinAndPlanPartnersQJT(bool& Done)
{
    if (ContractLevel() < 1 || ContractLevel() > 3 || !F.TrickOne() || PlayedCountChecked(F.L) >= 4 || !CanWinOverPartnersSureCard()) return false;
    if (F.W() != kQueen || WinningCard.Seat != CurrentTrick[1].Seat || !NotrumpPlay() || F.c(2) >= kJack) return false;
    if (!Holds(CurSeat, F.L, 4) || !HasWinnersForContract(2) || !FindFreshQJTSuit(true)) return false;
    const i32 s = ChosenSuit;
    if (F.top(F.Partner, s, 4) != kNine || F.top(CurSeat, s) != kAce || F.top(CurSeat, s, 2) > kEight) return false;
    if (!PartnerLacksMasterOutside(F.L, false)) return false;
    Lowest(Done);
    PlanSuits[0] = ChosenSuit;
    PlanActiveF = true;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclMark = 0;
    return true;
}

bool DuckWithFourCardsFirstTrick(bool& Done)
{
    if (!F.TrickOne() || PlayedCountChecked(F.L) >= 4 || !CanWinOverPartnersSureCard() || F.W() < kJack || F.PartnerWinning())
        return false;
    if (!NotrumpPlay() || F.c(2) >= kJack || !Holds(CurSeat, F.L, 4) || PlanRecFlag) return false;
    PlayLowInLedSuit(Done);
    return true;
}

// Win in a short combined suit; the top card when it unblocks for the
// dummy's long suit or partner's.
bool WinShortSuitUnblocking(bool& Done)
{
    if (PlayedCountChecked(F.L) >= 4 || !CanWinOverPartnersSureCard() || F.W() < kJack || F.PartnerWinning() || !NotrumpPlay() ||
        F.C() >= 5)
        return false;
    Lowest(Done);
    const i32 ls = F.LS();
    const bool forDummy = F.Partner == F.Dummy && ls > 0 && Holds(F.Dummy, ls, 6) &&
                          F.top(F.Dummy, ls, 2) == kKing && Holds(CurSeat, ls, 1) &&
                          PartnerLacksMasterOutside(ls, false) && HoldsExactly(CurSeat, F.L, 2) &&
                          F.c(2) < F.top(F.Dummy, F.L);
    const bool forPartner = !forDummy && F.TrickOne() && !Holds(CurSeat, F.L, 3) && HasMasterCard() && ls > 0 &&
                            Holds(F.Partner, ls, 6) && Holds(CurSeat, ls, 2) &&
                            !RankAccountedForInSuit(ls, kAce) && F.top(F.Partner, ls, 4) == kTen &&
                            PartnerLacksMasterOutside(F.L, false);
    if (forDummy || forPartner) CurCardIdx = 1;
    return true;
}

bool WinGrandSlamTrickOne(bool& Done)
{
    if (ContractLevel() != 7 || !F.TrickOne() || !LowWinnerFoundF || F.Def || F.W() < kJack || F.PartnerWinning()) return false;
    if (!NotrumpPlay() || F.c(1) <= F.W() || F.c(2) > kNine || F.p(2) > kNine || !HasWinnersForContract(1)) return false;
    Lowest(Done);
    return true;
}

bool AceShortSuitFirstTrick()
{
    return F.TrickOne() && NotrumpPlay() && Declaring() && F.C() < 7 && F.c(1) == kAce && F.p(1) < kJack &&
           F.c(2) != 0 && F.c(2) < kJack;
}

bool WinWithThreeAcesAndSolidSuits(bool& Done)
{
    if (!AceShortSuitFirstTrick() || OppMadeTakeoutDbl() || SideAceCount() != 3 || !SideAKQSuitsJackOut()) return false;
    Lowest(Done);
    return true;
}

bool LastTricksAndTrickOneChain(bool& Done)
{
    return KeepTheLiveCardAtTrickTwelve(Done) || DuckAceUnderRhoSuit(Done) || WinKeepingPartnersLongSuit(Done) ||
           WinAndPlanPartnersQJT(Done) || DuckWithFourCardsFirstTrick(Done) || WinShortSuitUnblocking(Done) ||
           WinGrandSlamTrickOne(Done) || WinWithThreeAcesAndSolidSuits(Done);
}

// After our takeout double, with three aces: win and plan the finesse
// toward partner.
void WinAndPlanFinesse(bool& Done)
{
    const bool fires = AceShortSuitFirstTrick() && ContractLevel() >= 3 && SideMadeTakeoutDbl() && SideAceCount() == 3 &&
                       OppFirstBidByLHO() && FindFinesseTowardPartner(false);
    if (fires) {
        PlanSuits[0] = CurSuit;
        PlanActiveF = true;
    }
    CurSuit = F.L;
    if (fires) Lowest(Done);
}

bool WinWithMasterWhenOtherSuitsWeak(bool& Done)
{
    if (!F.TrickOne() || F.PartnerWinning() || !NotrumpPlay() || F.Def || !HasMasterCard() || F.C() >= 7) return false;
    if (!OtherSuitLacksHonours() || !HasWinnersForContract(0)) return false;
    Lowest(Done);
    return true;
}

bool WinOwnBidSuitWithAceTen(bool& Done)
{
    if (Prefs.Basic || !NotrumpPlay() || !F.TrickOne() || ContractLevel() >= 6 || BeatsWinnerF || !LowWinnerFoundF) return false;
    TCallRec bid;
    FindSideBidSuitWithHonour(bid);
    if (bid.By != BidLetter || LetterToSuit(bid.Strain) != F.L || F.W() < kJack || F.PartnerWinning()) return false;
    if (DealtRankOf(F.L, 1) != kAce || DealtRankOf(F.L, 2) != kTen || DealtRankOf(F.L, 4) == 0) return false;
    if (WinningCard.Seat != CurrentTrick[3].Seat || F.p(1) >= kTen || !FindSideAKQSuitUnder(7)) return false;
    Lowest(Done);
    return true;
}

// The ace (or the king with the ace gone) at the top of a short suit.
bool TopControlOfLedSuit()
{
    return F.c(1) == kAce || (F.c(1) == kKing && RankPlayedIn(F.L, kAce) && !F.PartnerWinning());
}

bool WinAndPlanOwnLongSuit(bool& Done)
{
    const i32 ls = F.LS();
    if (ContractLevel() >= 6 || !F.TrickOne() || !NotrumpPlay() || F.Def || F.C() < 5 || !TopControlOfLedSuit()) return false;
    if (F.p(1) >= kJack || F.c(2) == 0 || F.c(2) >= kJack || OppMadeTakeoutDbl()) return false;
    if (SideMadeTakeoutDbl() && OppFirstBidByLHO()) return false;
    const i32 m = LongestSuit();
    if (m <= 0 || LongestSuitLen() < 6 || DealtRankOf(m, 3) != kJack) return false;
    if (!HoldsExactly(F.Partner, m, 1) || F.top(F.Partner, m) != kAce) return false;
    if (ls <= 0 || !Holds(F.Partner, ls, 6) || SideDealtTopHonours(ls, false)) return false;
    CurSuit = m;
    MarkSuitForSide();
    PlanSuits[0] = m;
    PlanActiveF = true;
    CurSuit = F.L;
    Lowest(Done);
    return true;
}

bool StartHoldUp(bool& Done)
{
    if (!F.TrickOne() || !NotrumpPlay() || F.Def || F.C() >= 7 || !TopControlOfLedSuit() || F.p(1) >= kJack) return false;
    if (F.c(2) == 0 || F.c(2) >= kQueen || OppMadeTakeoutDbl() || ContractLevel() >= 6) return false;
    HoldUpRules(Done);
    return true;
}

// ---- Carrying on the hold-up ----

bool HoldUpGoesOn(bool master, i32 h)
{
    const i32 played = PlayedCountChecked(F.L);
    if (!master || F.PartnerWinning()) return true;
    const i32 ls = F.LS();
    const bool first = (h > 1 || played < 4 || (played < 7 && F.C() < 7 && OppOutOfCurSuit())) &&
                       (h != 2 || played < 6 ||
                        (F.N < 3 && F.Partner == F.Dummy && ls > 0 && ChooseLongSuitToSetUp() && ChosenSuit == ls &&
                         !RankAccountedForInSuit(ls, kAce))) &&
                       (h != 3 || DealtRankOf(F.L, 4) != 0 || played < 7 || F.C() <= 5);
    if (first) return true;
    if (F.N < 3 && h <= 1 && played >= 7 && F.C() == 6 && DealtRankOf(F.L, 3) != 0 && DealtRankOf(F.L, 4) == 0 &&
        !OppOutOfCurSuit())
        return true;
    return F.N < 3 && h <= 2 && played < 7 && F.C() < 5;
}

void StopHoldUp(bool& Done)
{
    SecondHandCount = -1;
    Lowest(Done);
}

// The rules run while the hold-up lasts; true when the block ran.
bool CarryOnHoldUp(bool& Done)
{
    if (F.N == 0 || SecondHandCount < 0 || !NotrumpPlay() || DealtRankOf(F.L, 1) < kKing || F.Def) return false;
    if (F.L != OpeningLd.Suit || F.c(1) == 0) return false;
    const bool m = HasMasterCard();
    const i32 h = SecondHandCount;
    const i32 played = PlayedCountChecked(F.L);
    if (!HoldUpGoesOn(m, h)) {
        StopHoldUp(Done);
        return true;
    }
    if (played >= 10 && F.c(2) != 0 && m && played + SideSuitLen() >= 12 && LowestPlayedBelowSideLow()) {
        StopHoldUp(Done);
        return true;
    }
    if (F.c(2) > F.W() && F.N < 5 && played >= 4 && !F.PartnerWinning() && m && !AreRanksEquivalent(F.c(1), F.c(2)))
        return StopHoldUp(Done), true;
    if (ContractLevel() == 6 && F.N < 5 && !F.PartnerWinning() && played >= 4 && m && F.LS() > 0 && ChooseLongSuitToSetUp() &&
        ChosenSuit != F.LS() && OppsDefeatWith(1, false))
        return StopHoldUp(Done), true;
    if (m && F.N < 5 && played >= 7 && HasTwoTopWinners() && !F.PartnerWinning() && AreRanksEquivalent(F.W(), F.c(2)))
        return StopHoldUp(Done), true;
    if (ContractLevel() >= 3 && ContractLevel() <= 5 && h == 1 && m && F.N < 3 && played >= 7 && !F.PartnerWinning())
        return StopHoldUp(Done), true;
    if (MakesContractWith(1) && F.c(1) > F.W()) return Lowest(Done), true;
    if (!OppsDefeatWith(1, false)) PlayLowInLedSuit(Done);
    return true;
}

// ---- Further trick-one and early-trick rules ----

bool TwoHonoursOnTop() { return F.c(1) >= kKing && F.p(1) >= kKing; }
bool SideHoldsThree() { return Holds(CurSeat, F.L, 3) || Holds(F.Partner, F.L, 3); }
bool FiveOrFourWithThree() { return F.C() == 5 || (F.C() == 4 && SideHoldsThree()); }

bool WinTowardDummysLongSuit(bool& Done)
{
    if (!F.TrickOne() || !NotrumpPlay() || F.Partner != F.Dummy || ContractLevel() < 1 || ContractLevel() > 3 || F.Def || F.C() != 5)
        return false;
    if (!TwoHonoursOnTop() || !HoldsExactly(F.Partner, F.L, 1) || F.c(2) >= kQueen) return false;
    const i32 x = LongestSideLongSuit(true);
    if (x <= 0 || x != F.LS() || !SideDealtTopHonours(x, false) || RankAccountedForInSuit(x, kJack)) return false;
    if (!PartnerLacksMasterOutside(F.L, false)) return false;
    Lowest(Done);
    return true;
}

void WinWithKingForRecordedPlan(bool& Done)
{
    const i32 s = ChosenSuit;
    if (F.Def || !LowWinnerFoundF || !F.TrickOne() || !NotrumpPlay() || !PlanRecFlag || DealtRankOf(F.L, 1) != kKing) return;
    if (F.p(1) != kAce || PlanSuits[0] != 0 || !IsSuit(s)) return;
    if (F.top(F.Partner, s) != kAce || F.top(F.Partner, s, 2) != kNine || F.top(CurSeat, s) != kKing ||
        F.top(CurSeat, s, 2) != kJack || !Holds(F.Partner, s, 4))
        return;
    if (RankAccountedForInChosen(kQueen) || RankAccountedForInChosen(kTen) || F.C(s) != 8) return;
    Lowest(Done);
}

bool WinKingUnderPartnersAceForLongSuit(bool& Done)
{
    const i32 ls = F.LS();
    if (!F.TrickOne() || !NotrumpPlay() || ContractLevel() != 3 || F.Def || !FiveOrFourWithThree()) return false;
    if (F.c(1) != kKing || F.p(1) != kAce || F.p(2) != 0 || F.c(2) >= kJack || ls <= 0) return false;
    if (FindDummyAceSuit(ls, false) || ls == F.L || !SideDealtTopHonours(ls, false)) return false;
    if (DealtRankOf(ls, 3) != 0 || DealtRankOf(ls, 2) < kQueen || DealtRankOf(ls, 1) >= F.top(F.Partner, ls) ||
        F.C(ls) < 7)
        return false;
    Lowest(Done);
    PlanSuits[0] = ls;
    // The card stands only when one was put in the cursors.
    if (IsSuit(CurSuit) && CurCardIdx >= 1 && CurCardIdx <= 13 && RankOf(CurSeat, CurSuit, CurCardIdx) != 0)
        Done = true;
    return true;
}

bool WinOverJackUnderQueen(bool& Done)
{
    if (!F.TrickOne() || !NotrumpPlay() || ContractLevel() >= 7 || F.Def || F.C() != 5 || !TwoHonoursOnTop()) return false;
    if (F.c(2) >= kJack || F.p(2) >= kJack || F.c(2) < kTen || !Holds(CurSeat, F.L, 3)) return false;
    if (F.W() != kQueen || CurrentTrick[2].Rank != kJack) return false;
    Lowest(Done);
    return true;
}

bool DuckWithTwoHonoursFirstTrick(bool& Done)
{
    if (!F.TrickOne() || !NotrumpPlay() || ContractLevel() >= 6 || F.Def || !FiveOrFourWithThree() || !TwoHonoursOnTop()) return false;
    if (F.c(2) == 0 || F.c(2) >= kJack || F.p(2) >= kJack || !SideHoldsThree()) return false;
    if (!(!Holds(CurSeat, F.L, 3) || F.c(2) <= F.W() || F.PartnerWinning() || PartnerLacksMasterOutside(F.L, false)))
        return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool SecondHonourShortFit()
{
    return F.TrickOne() && Declaring() && F.C() <= 5 && F.c(2) >= kKing && F.p(1) < kJack && F.c(3) != 0 &&
           F.c(3) < kJack;
}

bool DuckKingSecondInSuitContract(bool& Done)
{
    if (!SecondHonourShortFit() || NotrumpPlay() || !Holds(F.Partner, F.L, 2)) return false;
    if (CanDrawTrumpsForLongSuit() || FindSolidMidFitSuit()) return false;
    PlayLowInLedSuit(Done);
    return true;
}

bool SevenCardFitChain(bool& Done)
{
    if (!SecondHonourShortFit() || !NotrumpPlay() || !PartnerAtMostOne()) return false;
    i32 first = 0;
    if (ContractLevel() < 7 && PlanSevenCardFitSuit(first)) {
        Lowest(Done);
        return true;
    }
    if (ContractLevel() >= 6 || FindLoserSuitLowCard()) return false;
    const i32 x = LongestSideLongSuit(true);
    if (x <= 0 || CountSideNinesUp(x) != 6) return false;
    PlayLowInLedSuit(Done);
    return true;
}

void LowCardOfHonourFitSuit(bool& Done)
{
    if (!F.TrickOne() || ContractLevel() >= 6 || NotrumpPlay() || F.Def || !VoidInLed() || SideTrumpLen < 11) return;
    if (SideTrumpHonourCount() != 5 || !FindVoidSideSuit() || PartnerTopIsWinner(true)) return;
    if (!Holds(F.Partner, ChosenSuit, 2) || !FindHonourFitSuitToPlan()) return;
    CurSuit = ChosenSuit;
    if (ChooseLowestInCurSuit() == 0) return;
    UpdateTrickWinner();
    Done = true;
}

void TopCardForPlannedSuit(bool& Done)
{
    const i32 ls = F.LS();
    if (!F.TrickOne() || !NotrumpPlay() || F.Def || PlanSuits[0] <= 0 || PlanSuits[0] == F.L || !PlanActiveF) return;
    if (!PlanRecFlag || ls <= 0 || !SideDealtTopHonours(ls, false) || !PartnerLacksMasterOutside(ls, true)) return;
    if (ChosenSuit != F.L || DealtRankOf(ls, 2) != kKing || DealtRankOf(ls, 3) != 0) return;
    if (DealtRankOf(F.L, 2) < kTen || F.p(1) >= DealtRankOf(F.L, 1)) return;
    PlayTopCardDone(Done);
}

// The declarer is out of trumps: the defender's trumps go on the dummy's.
void TrumpAgainstDummyAlone(bool& Done)
{
    const i32 t = F.T;
    if (NotrumpPlay() || F.L == t || !F.Def || !VoidInLed() || F.TAA || !SingleMasterTrumpNotSetting()) return;
    const i32 dTrumps = HeldCount(F.Dummy, t), own = HeldCount(CurSeat, t);
    if (dTrumps == 0 || PlayedCountChecked(t) + dTrumps + own != 13) return;
    const i32 second = F.top(CurSeat, t, 2), dTop = F.top(F.Dummy, t);
    if (dTrumps >= 2 && second < dTop) {
        // The dummy's trumps stand over ours: the card is left to the
        // closing ruff-or-discard rules rather than spending a trump here.
        CurSuit = t;
        PlayLowInLedSuit(Done);
    } else if (dTrumps == 1 && dTop < second && (F.PartnerWinning() || second >= F.W())) {
        CurSuit = t;
        CurCardIdx = 2;
        Done = true;
        UpdateTrickWinner();
    } else {
        PlayTopTrump(Done);
    }
}

// Trick three, trumps led: with the trump ace and a singleton in partner's
// signalled suit, win to give partner the lead for the ruff.
void WinTrumpAceForPartnersRuff(bool& Done)
{
    if (!Prefs.Advanced || FindVoidSideSuit() || F.N != 2 || NotrumpPlay() || !LowWinnerFoundF || !F.Def) return;
    if (F.L != F.T || F.PartnerWinning() || F.top(CurSeat, F.T) != kAce || !Holds(CurSeat, F.T, 2)) return;
    const TCardRec& card = LastTrick[3];
    const i32 s = card.Suit;
    if (card.Seat != F.Partner || !IsSuit(s) || !HoldsExactly(CurSeat, s, 1)) return;
    if (F.top(F.Dummy, s) == kAce || !Holds(F.Dummy, s, 2) || RankPlayedIn(s, kAce)) return;
    const bool rev = IsConvOn("RevSignF");
    if (!((card.Rank >= kEight && !rev) || (card.Rank <= kSeven && rev))) return;
    Lowest(Done);
}

} // namespace

} // namespace fourth_hand

void HoldUpRules(bool& Done)
{
    using namespace fourth_hand;
    SecondHandCount = 6 - SideSuitLen();
    const i32 ls = F.LS();
    const bool pw = F.PartnerWinning();
    if (ContractLevel() <= 3 && !pw && DealtRankOf(F.L, 1) == kAce && !HasTwoTopWinners() &&
        !PartnerTopIsWinner(false) && F.C() <= 5 && ls > 0 && HoldsAtLeast(F.Partner, ls, 6) &&
        SideDealtTopHonours(ls, false) && F.C(ls) >= 10) {
        const i32 cash = FindSuitToCash(F.L);
        if (IsSuit(cash) && cash != ls && SideDealtTopHonours(cash, true)) return PlayLowestWinningCd(Done);
    }
    const bool kingLedIntoAceDoubleton = F.W() == kKing && DealtRankOf(F.L, 3) == 0 && DealtRankOf(F.L, 1) == kAce &&
                                         F.C() < 5;
    if (!pw && (TwoAceSuitsShort() || AceWithMidCards() || kingLedIntoAceDoubleton)) return PlayLowestWinningCd(Done);
    const i32 held = HeldCount(CurSeat, F.L);
    if (SecondHandCount > 0 && !StrongDealtHonours(F.L) && F.c(1) > F.W() &&
        (F.c(2) <= F.W() || pw || held <= 2 || held >= 4)) {
        PlayLowInLedSuit(Done);
        const i32 level = ContractLevel();
        const bool sixNT = level == 6 && NotrumpPlay();
        bool fit = false;
        if (SecondHandCount == 1 &&
            (level == 3 || (sixNT && (fit = FindDoubletonHonourFitSuit()) && !PartnerLacksMasterOutside(ChosenSuit, false) &&
                            DealtRankOf(F.L, 4) == 0)) &&
            DealtRankOf(F.L, 2) == kJack && DealtRankOf(F.L, 3) != 0 && FindUnmarkedSuitToLead() &&
            !FindFinesseTowardPartner(false) && FindSecondTouchSuit() && CurSuit == F.L) {
            KeepSuit = F.L;
            if (sixNT && fit) {
                LeadPlan.DeclSeat = CurSeat;
                LeadPlan.DeclSuit = ChosenSuit;
                LeadPlan.DeclMark = 0;
            }
            return PlayTopCardDone(Done);
        }
        // The finders above may have moved CurSuit: the cards below are of
        // the suit led.
        CurSuit = F.L;
        if (SecondHandCount == 2 && held <= 3 && F.C() < 6 && level == 3 && F.c(2) > F.W()) {
            CurCardIdx = 2;
            UpdateTrickWinner();
            return;
        }
        if ((held >= 4 || (held >= 3 && F.C() < 6)) && (SecondHandCount != 1 || held <= 4 || F.C() < 6)) {
            SecondHandCount = level == 6 ? 1 : level == 5 ? 2 : 3;
            return;
        }
        if (SecondHandCount == 1 && !pw && TrickMargin > 0 && FindSecondTouchSuit() && CurSuit != F.L &&
            !PartnerLacksMasterOutside(CurSuit, true)) {
            LeadPlan.DeclSeat = CurSeat;
            LeadPlan.DeclSuit = ChosenSuit;
            LeadPlan.DeclMark = 1;
            CurSuit = F.L;
            return PlayLowestWinningCd(Done);
        }
        CurSuit = F.L;
        return;
    }
    if (SecondHandCount == 0 && F.c(1) > F.W()) PlayLowestWinningCd(Done);
}

void DiscardRules(bool& Done)
{
    using namespace fourth_hand;
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return;
    F = Facts{};
    F.Dummy = DummySeat();
    F.T = DealState.TrumpSuit;
    F.N = CardsPlayedByCurSeat();
    F.Def = BidSeatIsDefender();
    F.Partner = PartnerSeat();
    F.TAA = TrumpsAllAccounted();
    F.L = CurrentTrick[1].Suit;
    SideFirstBid(F.FirstBid);

    if (!DuckWithQueenDoubletAfterLeadDouble(Done)) LowCardOfHonourSuitOverSolidTrumps(Done);
    if (Done) return;
    OverRuffAtTrickTwelve(Done);
    if (Done) return;
    LastTricksAndTrickOneChain(Done);
    if (Done) return;
    // The trick-twelve choice may leave the cascade on the suit it chose.
    F.L = CurSuit;
    WinAndPlanFinesse(Done);
    if (Done) return;
    if (!WinWithMasterWhenOtherSuitsWeak(Done) && !WinOwnBidSuitWithAceTen(Done) && !WinAndPlanOwnLongSuit(Done))
        StartHoldUp(Done);
    if (Done) return;
    CarryOnHoldUp(Done);
    if (Done) return;
    if (!WinTowardDummysLongSuit(Done)) WinWithKingForRecordedPlan(Done);
    if (Done) return;
    using Rule = RuleFn<>;
    for (Rule rule : {WinKingUnderPartnersAceForLongSuit, WinOverJackUnderQueen, DuckWithTwoHonoursFirstTrick,
                      DuckKingSecondInSuitContract, SevenCardFitChain}) {
        rule(Done);
        if (Done) return;
    }
    using Step = void (*)(bool&);
    for (Step step : {LowCardOfHonourFitSuit, TopCardForPlannedSuit, TrumpAgainstDummyAlone, WinTrumpAceForPartnersRuff}) {
        step(Done);
        if (Done) return;
    }
    if (LowWinnerFoundF && !F.PartnerWinning() && WinningCard.Suit == CurrentTrick[1].Suit && LowestCdAboveWinner())
        WinningCardRules(Done);
    else
        FollowLowRules(Done);
}

} // namespace kestrix
