// The defender over the dummy's lead: the first rules, for the early
// tricks, the defenders' plan and the dummy's long suit in notrump.
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/following_plans.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/trick_one_tests.h"
#include "play/second_hand/dummy_led_defence.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/signal_memory.h"
#include "play/second_hand/suit_pickers.h"

namespace kestrix::dummy_led {

Facts F;

i32 Facts::c(i32 k) const { return RankOf(CurSeat, L, k); }
i32 Facts::d(i32 k) const { return RankOf(Dummy, L, k); }
i32 Facts::pl(i32 k) const { return PlayedRankOf(L, k); }
i32 Facts::dealt(i32 suit, i32 k) const { return IsSuit(suit) && k >= 1 && k <= 13 ? BidHand[suit][k].Rank : 0; }
i32 Facts::W() const { return WinningCard.Rank; }
i32 Facts::Counted() const { return IsSuit(L) ? CountedLenRef(L) : 0; }
i32 Facts::Held() const { return HeldCount(CurSeat, L); }
i32 Facts::Played() const { return PlayedCountOf(L); }
bool Facts::TrumpsSafe() const { return NT() || TAA || !LhoShowedOutOfSuit(); }

bool DeclarerBidFirst(bool inStrain)
{
    TCallRec bid;
    OppFirstBid(bid);
    return bid.By == LhoLetter() && (!inStrain || bid.Strain == Auction.Contract.Strain);
}

namespace {

void Slot(bool& Done, i32 k)
{
    CurCardIdx = k;
    UpdateTrickWinner();
    Done = true;
}

// The defenders' plan is the opening-lead suit, led by this defender.
bool OwnPlanIsOpeningLeadSuit()
{
    return LeadPlan.DefSuit == OpeningLd.Suit && LeadPlan.DefSeat == CurSeat;
}

bool DealtExactly(i32 suit, i32 n) { return F.dealt(suit, n) != 0 && F.dealt(suit, n + 1) == 0; }

// Trumps at trick three after the opponents' Stayman: cash the ace.
bool CashTrumpAceAfterStayman(bool& Done)
{
    const i32 ol = OpeningLd.Suit;
    if (F.Trick != 3 || F.NT() || F.L != F.T || F.c(1) != kAce) return false;
    if (OpeningLd.Rank < 2 || OpeningLd.Rank > 4 || !OwnPlanIsOpeningLeadSuit()) return false;
    if (LeadCard.Suit == ol || LeadCard.Suit == F.T || !OppUsedStayman()) return false;
    PlayTopCardDone(Done);
    return true;
}

// Three notrump at trick four: win with the master while the low opening
// lead is still the plan.
bool CashMasterForLowLeadPlan(bool& Done)
{
    if (!F.NT() || ContractLevel() != 3 || F.Trick != 4 || !LowWinnerFoundF || !HasMasterCard()) return false;
    if (OpeningLd.Rank > 4 || !OwnPlanIsOpeningLeadSuit() || OppUsedStayman()) return false;
    PlayTopCardDone(Done);
    return true;
}

// Partner's high card asks us to keep the master over the declarer's
// five-card suit in the dummy: duck once more.
bool DuckMasterAfterPartnerHigh(bool& Done)
{
    if (!F.NT() || !PartnerSignalledHigh() || !DeclarerBidFirst(true) || !HasMasterCard()) return false;
    if (!HoldsExactly(CurSeat, F.L, 2) || F.pl(8) != 0) return false;
    if (F.Counted() + 2 + F.Played() < 9 || DummyStartSuitLenOf(F.L) != 5) return false;
    if (AreRanksEquivalent(F.c(1), F.c(2)) && F.c(2) < F.Led) return false;
    PlayLowInLedSuit(Done);
    return true;
}

// The same over a six-card suit with no other master in the dummy: win.
bool WinMasterOverDummySixCards(bool& Done)
{
    if (F.Trick > 5 || !F.NT() || F.pl(5) == 0 || !HasMasterCard() || !PartnerSignalledHigh()) return false;
    if (!DeclarerBidFirst(true) || !HoldsExactly(CurSeat, F.L, 2) || F.pl(8) != 0) return false;
    if (F.Counted() + 2 + F.Played() < 9 || DummyStartSuitLenOf(F.L) != 6 || FindDummyMasterSuit(F.L) != 0)
        return false;
    Slot(Done, 1);
    return true;
}

// Late in the hand, the ace over the dummy's honour and small card.
bool LateAceOverDummyHonour(bool& Done)
{
    if (F.Trick < 7 || F.L == F.T || F.c(1) != kAce || F.pl(8) != 0) return false;
    if (F.d(1) < kQueen || F.d(2) > kNine || F.pl(5) == 0) return false;
    if (LhoShowedOutOfSuit() || PartnerShowedOutOfCurSuit() || SecondBecomesMasterAfterTop()) return false;
    if (F.W() > kSix) return false;
    Slot(Done, 1);
    return true;
}

// Late in the hand, the ace kept while the suit still runs.
bool LateAceDucks(bool& Done)
{
    if (F.Trick < 7 || F.c(1) != kAce || F.pl(8) != 0 || F.d(1) < kQueen || F.d(2) > kNine) return false;
    if (SecondBecomesMasterAfterTop() && DefeatsContractWith(2)) return false;
    if (MasterAfterTwoTopsAndDummy() && DefeatsContractWith(3)) return false;
    if (!(F.pl(5) == 0 || LhoShowedOutOfSuit() || PartnerShowedOutOfCurSuit() || SecondBecomesMasterAfterTop()))
        return false;
    PlayLowInLedSuit(Done);
    return true;
}

// A suit contract, partner's high card and the suit not yet ruffed: cash
// the master (the card below it when the two surround the dummy's top).
bool CashMasterAfterPartnerHigh(bool& Done)
{
    if (F.NT() || F.c(1) <= F.W() || !PartnerSignalledHigh() || !HasMasterCard() || F.pl(8) != 0) return false;
    if (OppOutOfCurSuit() && !F.TAA) return false;
    if ((F.Counted() - 1) + F.Held() + F.Played() < 9) return false;
    PlayTopCardDone(Done);
    if (F.c(1) == F.d(1) + 1 && F.c(2) == F.d(1) - 1) CurCardIdx = 2;
    return true;
}

// Partner's single card of the suit, from the six to the jack.
bool PartnerPlayedOneMiddleCard()
{
    const auto& cards = SignalMemo.Cards[F.Partner - 1][F.L];
    return cards[1].Rank >= kSix && cards[1].Rank <= kJack && cards[2].Rank == 0;
}

// The highest card of the suit played came from the dummy.
bool DummyPlayedTopPlayed()
{
    const i32 top = F.pl(1);
    for (i32 k = 1; k <= 13; ++k)
        if (PlayedCards[F.L][k].Rank == top) return PlayedCards[F.L][k].Seat == F.Dummy;
    return false;
}

// Notrump, partner encourages: win, with the second card when it does the
// same work.
bool WinAfterPartnerEncourages(bool& Done)
{
    if (F.c(2) == 0 || !HasMasterCard() || F.c(1) <= F.W() || !F.NT() || !PartnerSignalledHigh()) return false;
    if (!(SignalValue() > 0 || PartnerPlayedOneMiddleCard())) return false;
    if (F.L == DummyShape.LongSuit && F.d(1) == kKing && F.c(1) == kAce) return false;
    Done = true;
    const bool runUnder = F.Trick <= 6 && F.L == DummyShape.LongSuit && F.d(1) >= kJack && F.W() >= kJack &&
                          F.d(3) != 0 && F.pl(1) >= kQueen && DummyPlayedTopPlayed();
    CurCardIdx = LowWinnerFoundF && HasMasterCard() && (SecondBelowDummyRun() || runUnder) ? 2 : 1;
    UpdateTrickWinner();
    return true;
}

// Void in notrump: throw the top card of our own opening-lead suit to
// unblock it for partner.
bool UnblockOpeningLeadSuit(bool& Done)
{
    const i32 ol = OpeningLd.Suit;
    if (!Prefs.Advanced || !F.NT() || !F.Void() || F.Trick > 6 || !IsSuit(ol)) return false;
    if (LeadPlan.DefSeat != CurSeat || LeadPlan.DefMark || LeadPlan.DefSuit != ol) return false;
    const i32 top = RankOf(CurSeat, ol, 1), dTop = RankOf(F.Dummy, ol, 1);
    if (top < kTen) return false;
    if (HoldsExactly(F.Dummy, ol, 1) && dTop >= kQueen && HasMasterIn(ol)) return false;
    if (dTop != 0 && top == dTop + 1 && HasMasterIn(ol)) return false;
    CurSuit = ol;
    Slot(Done, 1);
    return true;
}

// A suit noted for this seat by an earlier trick: its lowest card.
bool LowestInNotedSuit(bool& Done)
{
    if (Prefs.Basic || SuitSeatNote.Suit != F.L || SuitSeatNote.Seat != CurSeat) return false;
    const i32 k = ChooseLowestInCurSuit();
    if (k == 0) return false;
    CurCardIdx = k;
    UpdateTrickWinner();
    Done = true;
    return true;
}

// The king under the dummy's ace: drop it (or the second card when the
// dummy's long suit is set to run).
bool KingUnderDummyAce(bool& Done)
{
    if (!(F.NT() || F.TAA) || F.c(1) != kKing || F.d(1) != kAce) return false;
    PlayTopCardDone(Done);
    if (F.c(2) != 0 && F.NT() && F.d(3) == kJack && F.L == DummyShape.LongSuit && !PartnerOutOfCurSuit() &&
        !DummyHasTwoSuitsOfWinners())
        CurCardIdx = 2;
    return true;
}

// ---- The dummy's long suit led in notrump: the first that fits decides ----

bool LongSuitCoverWithTwoHonours()
{
    return F.W() >= kJack && HasMasterCard() && F.c(2) >= kJack && F.pl(2) >= kQueen && F.pl(5) != 0;
}

bool LongSuitJackLedQueenSecond() { return F.W() == kJack && F.c(2) == kQueen && F.pl(6) != 0; }

bool LongSuitAllCardsPlaced()
{
    return HasMasterCard() && F.c(2) > F.d(1) && F.Played() + F.Held() + (F.Counted() - 1) == 13;
}

bool LongSuitShortSmallDoubleton()
{
    return !IsConvOn("RevSignF") && F.pl(1) != kAce && !DummyHasMasterCard() && F.d(2) >= kJack && F.pl(4) == 0 &&
           F.c(1) <= kNine && DealtExactly(F.L, 2) && DeclarerBidFirst(false);
}

bool LongSuitDeclarerOut()
{
    return F.pl(2) >= kJack && F.d(3) == 0 && LhoOutOfSuit() && F.d(1) > F.c(1) && F.c(1) > F.W();
}

bool LongSuitFiveGonePartnerLow()
{
    return F.pl(5) != 0 && F.pl(6) == 0 && F.d(2) >= kTen && F.W() >= kJack && HasMasterCard() &&
           !FindDummyAceSuit(0, false) && DummyStartSuitLenOf(F.L) + F.Held() + 5 >= 12 && PartnerSignalledLow();
}

bool LongSuitTrickTwoQueen()
{
    const i32 ol = OpeningLd.Suit;
    return F.Trick == 2 && F.pl(2) == 0 && F.d(1) == kQueen && F.c(3) == 0 && HasMasterCard() &&
           FindDummyAceSuit(0, false) && DummyStartSuitLenOf(F.L) + F.Held() + 5 >= 12 && PartnerLedFirst() &&
           ol != F.L && OpeningLd.Rank <= kSeven && F.dealt(ol, 3) == 0 && F.dealt(ol, 1) <= kTen &&
           RankOf(F.Dummy, ol, 3) == 0 && RankOf(F.Dummy, ol, 1) <= kNine;
}

bool LongSuitTrickTwoMajorLead()
{
    const i32 ol = OpeningLd.Suit;
    return F.Trick == 2 && IsMajorSuit(ol) && ol != F.L && OpeningLd.Rank <= kFive &&
           RankOf(F.Dummy, ol, 1) == 0 && F.dealt(ol, 1) == kKing && F.dealt(ol, 2) == kJack &&
           F.dealt(ol, 4) == 0 && PlayedRankOf(ol, 1) == kAce && PlayedRankOf(ol, 2) == kJack && F.c(1) == kAce &&
           DummyShape.HCP + HCP >= 24 && PartnerLedFirst() && IsEnemyConvOn("T12_14");
}

// Partner led a middle card against a one-notrump rebid: the plan becomes
// our own long major.
bool LongSuitMajorSwitchPlan(bool& Done)
{
    const i32 ol = OpeningLd.Suit;
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    if (F.pl(2) != 0 || !HasMasterCard()) return false;
    if (first.Strain == 'h' || first.Strain == 's' || first.Strain == 't') return false;
    if (second.Level != '1' || second.Strain != 't' || !PartnerLedFirst()) return false;
    if (OpeningLd.Rank < kEight || OpeningLd.Rank > kTen || !HoldsExactly(F.Dummy, ol, 1)) return false;
    if (RankOf(F.Dummy, ol, 1) < kJack || PlayedRankOf(ol, 2) < kTen || F.dealt(ol, 1) > kSeven) return false;
    if (!OppFirstBidByRHO() || LongestSuitLen() < 4) return false;
    const i32 m = LongestSuit();
    if (!IsMajorSuit(m) || F.dealt(m, 2) < kJack || F.dealt(m, 1) == kAce || RankOf(F.Dummy, m, 1) == kAce)
        return false;
    FollowCardRules(Done);
    PlanSuits[1] = m;
    LeadPlan.DefSeat = CurSeat;
    LeadPlan.DefSuit = m;
    LeadPlan.DefMark = true;
    return true;
}

bool LongSuitShortDealtSmall() { return F.pl(2) == 0 && F.dealt(F.L, 3) == 0 && F.c(1) <= kJack; }

bool LongSuitEarlyPlanElsewhere()
{
    return F.W() >= kJack && F.Trick <= 3 && HasMasterCard() && F.c(2) <= kTen && F.pl(2) == 0 &&
           LeadPlan.DefSeat == CurSeat && HoldsAtLeast(CurSeat, LeadPlan.DefSuit, 1);
}

bool LongSuitQueenUnderKing() { return F.pl(2) == 0 && F.d(2) == kKing && F.c(1) == kQueen; }

// The dummy's long suit: this group always ends the routine, playing low
// when none of its cases follows by the general rules.
bool DummyLongSuitLed(bool& Done)
{
    if (!F.NT() || !Prefs.Advanced || ContractLevel() >= 6 || F.Trick > 6) return false;
    if (F.L != DummyShape.LongSuit || F.c(2) == 0) return false;
    if (LongSuitCoverWithTwoHonours() || LongSuitJackLedQueenSecond() || LongSuitAllCardsPlaced() ||
        LongSuitShortSmallDoubleton() || LongSuitDeclarerOut() || LongSuitFiveGonePartnerLow() ||
        LongSuitTrickTwoQueen() || LongSuitTrickTwoMajorLead()) {
        FollowCardRules(Done);
        return true;
    }
    if (LongSuitMajorSwitchPlan(Done)) return true;
    if (LongSuitShortDealtSmall() || LongSuitEarlyPlanElsewhere() || LongSuitQueenUnderKing()) {
        FollowCardRules(Done);
        return true;
    }
    PlayLowInLedSuit(Done);
    return true;
}

// With the plan recorded and the dummy still ruffing, trumps are ducked.
bool DuckTrumpsForPlan(bool& Done)
{
    if (!DefPlanRecFlag || F.NT() || F.L != F.T || !LowWinnerFoundF || !DummyHasTrumps()) return false;
    PlayLowInLedSuit(Done);
    return true;
}

// Void in three notrump early: throw from a solid suit.
bool DiscardFromSolidSuit(bool& Done)
{
    if (!F.NT() || ContractLevel() != 3 || F.Trick > 6 || !F.Void()) return false;
    if (!FindSolidSequenceSuit()) return false;
    UpdateTrickWinner();
    Done = true;
    return true;
}

// A king or ace led in a suit contract and we are void: the card is left
// to the closing ruff-or-discard rules.
bool VoidUnderTopHonour()
{
    return !F.NT() && CurrentTrick[1].Rank >= kKing && F.Void();
}

} // namespace

bool EarlyTrickRules(bool& Done)
{
    if (CashTrumpAceAfterStayman(Done) || CashMasterForLowLeadPlan(Done) || DuckMasterAfterPartnerHigh(Done) ||
        WinMasterOverDummySixCards(Done) || LateAceOverDummyHonour(Done) || LateAceDucks(Done) ||
        CashMasterAfterPartnerHigh(Done) || WinAfterPartnerEncourages(Done) || UnblockOpeningLeadSuit(Done) ||
        LowestInNotedSuit(Done) || KingUnderDummyAce(Done) || DummyLongSuitLed(Done) || DuckTrumpsForPlan(Done) ||
        DiscardFromSolidSuit(Done))
        return true;
    return VoidUnderTopHonour();
}

} // namespace kestrix::dummy_led
