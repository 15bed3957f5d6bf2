// The defender's last third-hand rules after the dummy's card, second half:
// CurSeat's master against a winning card of the declaring side (a group
// that ends the rules once entered), then single rules for partner's
// winning card, the opening trick with particular holdings and the
// advanced level. The first rule that fires decides; a rule that hands the
// card to a card setter ends the rules whether or not the setter chose.
#include "core/bid_evaluators.h"

#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/defender_lead_tests_vs_dummy.h"
#include "play/predicates/following_play_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/plan_ace_over_dummy_queen_long_suit.h"
#include "play/predicates/plan_honour_suit_over_dummy_spots.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_or_win_cheaply.h"
#include "play/predicates/trick_one_tests.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/defender_third_rules.h"
#include "play/third_hand/defender_third_terms.h"
#include "play/third_hand/entries.h"
#include "play/third_hand/third_hand_extra_groups.h"
#include "play/third_hand/third_hand_holding_tests.h"

namespace kestrix {

namespace {

using Facts = const TDefThirdFacts;
using def_third::Dealt;
using def_third::My;
using def_third::Dum;
using def_third::PartnerWins;
using def_third::SecondCard;
using third_extra::Cheapest;
using third_extra::Follow;

bool Notrump() { return !SuitContract; }
bool TrickOne(Facts& f) { return f.PlayedByMe == 0; }
bool NotrumpOrCounted(Facts& f) { return Notrump() || f.TrumpsCounted; }
bool PartnerWinsWith(Facts& f, i32 rank) { return PartnerWins(f) && WinningRank() == rank; }
bool WinnerNotTrumps(Facts& f) { return WinningCard.Suit != f.Trump; }

bool Signal(bool& Done)
{
    SignalOrWinCheaply(Done);
    return true;
}

// ---- The master against a winning card of the declaring side ----

bool MasterGroupApplies(Facts& f) { return LowWinnerFoundF && HasMasterCard() && !PartnerWins(f); }

// The second card when it becomes the master after the top, or a strong
// long suit's tenace over the dummy early in notrump: the third card when
// it touches the second.
bool SecondBecomingMaster(bool& Done, Facts& f)
{
    if (!SecondBecomesMasterAfterTop() && !(f.PlayedByMe < 5 && Notrump() && StrongLongSuitTenaceOverDummy()))
        return false;
    if (My(f, 2) == 0) return false;
    const i32 third = My(f, 3);
    ChooseSlotAndUpdateWinner(Done, third != 0 && third == My(f, 2) - 1 ? 3 : 2);
    return true;
}

bool FollowWithShortMaster(bool& Done, Facts& f)
{
    return TrickOne(f) && !OwnHoldsAtLeast(f.LedSuit, 3) && Follow(Done);
}

bool CheapestInTrumps(bool& Done, Facts& f) { return f.LedSuit == f.Trump && Cheapest(Done); }

// Trick 2 after partner's king: the dummy's and the declarer's ten or better second.
bool SecondAfterPartnersKingLead(bool& Done, Facts& f)
{
    if (!SuitContract || f.PlayedByMe != 1 || !PartnerLedFirst() || OpeningLd.Suit != f.LedSuit ||
        OpeningLd.Rank != kKing || Dum(f, 2) < kTen || Dealt(f.LedSuit, 2) < kTen)
        return false;
    return SecondCard(Done, f);
}

bool CheapestAfterPartnersKingLead(bool& Done, Facts& f)
{
    if (!SuitContract || f.PlayedByMe != 1 || !PartnerLedFirst() || OpeningLd.Suit != f.LedSuit ||
        OpeningLd.Rank != kKing || !DummyHoldsSuit(f.LedSuit) || DealtCountOf(f.LedSuit) < 4 || IsRankPlayed(kJack))
        return false;
    return Cheapest(Done);
}

// Honours all round in a suit half gone: the second card beats the winner.
bool SecondInHonourSuitHalfGone(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (WinningCard.Suit != s || !NotrumpOrCounted(f) || My(f, 2) < kJack || !PlayedAtLeast(s, 4) ||
        PlayedRankOf(s, 1) < kJack || Dum(f, 1) < kJack || My(f, 2) <= WinningRank())
        return false;
    return SecondCard(Done, f);
}

// The combined strength of both sides' hands leaves partner little: the queen second.
bool QueenSecondWithStrongHands(bool& Done, Facts& f)
{
    if (!TrickOne(f) || !Notrump()) return false;
    const i32 pts = HCP + DummyShape.HCP;
    if (pts < 26 && !(pts >= 23 && IsEnemyConvOn("T15_17")) && !(pts >= 22 && IsEnemyConvOn("T16_18"))) return false;
    if (My(f, 2) != kQueen || Dum(f, 1) >= kQueen || WinningRank() >= kQueen) return false;
    return SecondCard(Done, f);
}

// A-Q-x over a void dummy in an unbid suit, the opponents not opening in notrump.
bool QueenFromAceQueenOverVoidDummy(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!TrickOne(f) || !Notrump() || DummyHoldsSuit(s) || !OwnHoldsExactly(s, 3) || My(f, 1) != kAce ||
        My(f, 2) != kQueen || IsAuctionSuit(s))
        return false;
    TCallRec first;
    OppFirstBid(first);
    if (first.Strain == 't') return false;
    return SecondCard(Done, f);
}

bool SecondFromAceJackNineOverTen(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!Notrump() || LedCardRank() > kFive || !TrickOne(f) || Dealt(s, 1) != kAce || Dealt(s, 2) != kJack ||
        Dealt(s, 3) != kNine || Dum(f, 1) < kQueen || My(f, 2) <= WinningRank() || WinningRank() != kTen)
        return false;
    return SecondCard(Done, f);
}

bool SecondFromAceQueenThirdOverLowDummy(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!Notrump() || LedCardRank() > kFive || !TrickOne(f) || DealtCountOf(s) != 3 || Dealt(s, 1) != kAce ||
        Dealt(s, 2) != kQueen || Dum(f, 1) > kNine || My(f, 2) <= WinningRank())
        return false;
    return SecondCard(Done, f);
}

constexpr RuleFn<Facts> kMasterRules[] = {
    SecondBecomingMaster,
    FollowWithShortMaster,
    CheapestInTrumps,
    SecondAfterPartnersKingLead,
    CheapestAfterPartnersKingLead,
    SecondInHonourSuitHalfGone,
    QueenSecondWithStrongHands,
    QueenFromAceQueenOverVoidDummy,
    SecondFromAceJackNineOverTen,
    SecondFromAceQueenThirdOverLowDummy,
};

// Every path of the group ends the rules: the following rules when none of its own decides.
bool MasterAgainstDeclaringSide(bool& Done, Facts& f)
{
    if (!MasterGroupApplies(f)) return false;
    if (FirstThatFires(kMasterRules, Done, f)) return true;
    return Follow(Done);
}

// ---- Single rules ----

// Four dealt with the suit nearly gone under partner's winner: the following rules.
bool FollowWithFourDealtLate(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (LowWinnerFoundF || !NotrumpOrCounted(f) || !OwnHoldsAtLeast(s, 1) || !PartnerWins(f) ||
        !PlayedAtLeast(s, 8) || PlayedAtLeast(s, 12) || SuitLenOfCurSuit() != 4 || Dealt(s, 2) < kEight)
        return false;
    return Follow(Done);
}

bool ShortLowUnderPartnersHonour(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!TrickOne(f) || WinningRank() < kJack || !PartnerWins(f) || !Notrump() || Dum(f, 1) >= kJack ||
        !OwnHoldsAtLeast(s, 1) || OwnHoldsAtLeast(s, 3) || My(f, 1) >= kJack)
        return false;
    return ReverseSignalsOn() ? Signal(Done) : Cheapest(Done);
}

bool UnderPartnersQueenLead(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    const i32 top = Dealt(s, 1);
    if (LowWinnerFoundF || PlayedAtLeast(s, 3) || !PartnerWins(f) || !Notrump() || LedCardRank() != kQueen ||
        DealtCountOf(s) < 3 || (top != kKing && top != kAce && top != kTen))
        return false;
    if (ReverseSignalsOn()) return Cheapest(Done);
    if (top == kTen && SecondCard(Done, f)) return true;
    return Signal(Done);
}

bool SignalUnderOvercallersQueen(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    const i32 second = My(f, 2);
    const bool fits = ReverseSignalsOn() ? (second != 0 && second <= kSix) : (second >= kSeven && second <= kJack);
    if (Prefs.Basic || !TrickOne(f) || !BelowSixLevel() || !Notrump() || HoldsAtLeast(f.Dummy, s, 2) ||
        SideOvercaller() != PartnerLetter() || !fits || !PartnerWins(f) || LedCardRank() != kQueen ||
        DealtCountOf(s) < 3 || Dealt(s, 1) != kAce)
        return false;
    return Signal(Done);
}

// Partner's queen or king winning at trick 1 in notrump: unblock a ten or
// better, else give count.
bool UnblockOrCountUnderPartnersHonour(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (Prefs.Basic || !TrickOne(f) || !Notrump() || !OwnHoldsAtLeast(s, 2) ||
        !(PartnerWinsWith(f, kQueen) || PartnerWinsWith(f, kKing)))
        return false;
    if (PlayedRankOf(s, 1) >= kKing && DealtCountOf(s) >= 3 && Dealt(s, 1) == kQueen) return false;
    if (My(f, 1) >= kTen) {
        ChooseSlotAndUpdateWinner(Done, 1);
    } else {
        GiveCountSignal(Done);
    }
    return true;
}

// Unable to win in notrump, standard signals: the lowest card. A void seat goes on.
bool LowestWhenUnableToWin(bool& Done, Facts&)
{
    if (LowWinnerFoundF || !Notrump() || ReverseSignalsOn()) return false;
    const i32 low = ChooseLowestInCurSuit();
    if (low == 0) return false;
    ChooseSlotAndUpdateWinner(Done, low);
    return true;
}

bool CheapestFromLowThree(bool& Done, Facts& f)
{
    if (!LowWinnerFoundF || !Notrump() || !OwnHoldsExactly(f.LedSuit, 3) || My(f, 1) > kEight) return false;
    return Cheapest(Done);
}

// The side's first bidder shows where its ace lies when the side's suit is another.
bool SuitPreferenceFromFirstBidder(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || !OwnHoldsAtLeast(s, 2) || f.OwnFirstBid.By != BidLetter || HasMasterCard() || !TrickOne(f) ||
        Prefs.Basic)
        return false;
    const i32 agreed = SideAgreedSuitNum();
    bool other = false;
    if (SideAgreedSuit() != 'b' && agreed != s) {
        other = IsSuit(agreed);
    } else {
        const i32 first = SideFirstBidSuit();
        other = IsSuit(first) && first != s;
    }
    if (!other) return false;
    SuitPreferenceForUnledAce(Done);
    return true;
}

bool FollowWithLowCardsAgainstDeclarer(bool& Done, Facts& f)
{
    if (!LowWinnerFoundF || My(f, 1) >= kQueen || PartnerWins(f)) return false;
    return Follow(Done);
}

bool SignalUnderPartnerReverse(bool& Done, Facts& f)
{
    if (!ReverseSignalsOn() || !TrickOne(f) || !OwnHoldsAtLeast(f.LedSuit, 1) || My(f, 1) > kJack ||
        !PartnerWins(f))
        return false;
    return Signal(Done);
}

// Partner's card winning for now, the dummy ruffing: the master over it.
bool MasterOverRuffingDummy(Facts& f)
{
    return SuitContract && WinnerNotTrumps(f) && LowWinnerFoundF && HasMasterCard() && PartnerWins(f) &&
           !DummyHoldsSuit(f.LedSuit) && DummyHoldsSuit(f.Trump);
}

bool TopWhenDummyRuffs(bool& Done, Facts& f)
{
    if (!MasterOverRuffingDummy(f) || PartnerWinsTrick()) return false;
    PlayTopCardDone(Done);
    return true;
}

bool FollowWithHonourSuitPlanned(bool& Done, Facts& f)
{
    if (!MasterOverRuffingDummy(f) || !PlanHonourSuitOverDummySpots()) return false;
    return Follow(Done);
}

// Partner's major opened, the queen winning for now and six between the
// dummy and CurSeat: the following rules keep the ace.
bool FollowUnderPartnersQueenInOpenedMajor(bool& Done, Facts& f)
{
    const WideChar st = f.OwnFirstBid.Strain;
    if (!TrickOne(f) || f.OwnFirstBid.By != PartnerLetter() || (st != 'h' && st != 's') || !SuitContract ||
        !WinnerNotTrumps(f) || My(f, 1) != kAce || !PartnerWinsWith(f, kQueen) || PartnerWinsTrick() ||
        CountedSuitLen(true) + BidSeatCurSuitLen() != 6 || My(f, 2) == kKing || Dum(f, 1) == kKing)
        return false;
    return Follow(Done);
}

// The king over partner's winning jack with four or more: the suit kept as the plan.
bool KingOverPartnersJack(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!TrickOne(f) || !PartnerWins(f) || My(f, 2) != kKing || LedCardRank() != kJack || !OwnHoldsAtLeast(s, 4) ||
        !HoldsAtLeast(f.Dummy, s, 2))
        return false;
    CurCardIdx = 2;
    SetWinningCard();
    RecordDefenderPlan(s, false);
    Done = true;
    return true;
}

bool FollowWithAceOverDummyQueenPlan(bool& Done, Facts& f)
{
    if (!TrickOne(f) || !SuitContract || My(f, 1) != kAce || HoldsAtLeast(f.Dummy, f.Trump, 3) ||
        DumRank(f, f.Trump, 1) > kNine || !PlanAceOverDummyQueenLongSuit())
        return false;
    return Follow(Done);
}

bool SignalOverDummyJustBelowLead(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || ReverseSignalsOn() || !TrickOne(f) || !OwnHoldsAtLeast(s, 2) || My(f, 1) != kAce ||
        LedCardRank() < kSeven || Dum(f, 1) != LedCardRank() - 1 || CountAces() >= 2 || My(f, 2) == kKing)
        return false;
    if (FindVoidSideSuit() && OwnHoldsAtLeast(f.Trump, 1)) return false;
    return Signal(Done);
}

bool FollowWithQTxPlanAgainstPassedHand(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    const i32 ls = DummyShape.LongSuit;
    if (!SuitContract || !TrickOne(f) || !OwnHoldsAtLeast(s, 2) || My(f, 1) != kAce || !IsSuit(ls) ||
        ls == f.Trump || DumRank(f, ls, 4) < kTen || DumRank(f, ls, 1) == kAce || My(ls, 1) == kAce)
        return false;
    // The plan stays recorded when the declarer turns out not to be a passed hand.
    if (!PlanQTxUnbidSuit() || !DeclarerIsPassedHand()) return false;
    return Follow(Done);
}

bool FollowWithMasterElsewhere(bool& Done, Facts& f)
{
    if (!SuitContract || !TrickOne(f) || My(f, 1) != kAce || !PartnerWins(f) || WinningRank() < kJack ||
        Dum(f, 1) == kKing || !HasMasterInOtherSideSuit(false, false))
        return false;
    return Follow(Done);
}

// Three notrump after Stayman, the dummy's bare ace over partner's winner: win cheaply.
bool CheapestUnderDummysBareAceAfterStayman(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!AdvancedLevel() || !ContractLevelIs('3') || Auction.Contract.Strain != 't' || !TrickOne(f) ||
        (s != kSpades && s != kHearts) || !PartnerWins(f) || WinningRank() < kJack || !OppUsedStayman() ||
        My(f, 1) != kKing || HCP + DummyShape.HCP < 24 || !HoldsExactly(f.Dummy, s, 1) || Dum(f, 1) != kAce ||
        DealtCountOf(s) > 3 || CountAces() < 2)
        return false;
    return Cheapest(Done);
}

bool FollowJustBelowDummysMaster(bool& Done, Facts& f)
{
    if (My(f, 1) <= WinningRank() || !WinnerNotTrumps(f) || !(Notrump() || !OppOutOfCurSuit()) ||
        !OwnTopNextBelowDummyMaster())
        return false;
    return Follow(Done);
}

// Partner's suit down to its last round, a void dummy and a trump holding
// that defeats the contract: the following rules, the suit kept as the plan.
bool FollowInPartnersSuitForTrumpPromotion(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, t = f.Trump;
    if (!SuitContract || My(f, 1) <= WinningRank() || !OwnHoldsExactly(s, 2) || !PartnerLedFirst() ||
        OpeningLd.Suit != s || !HasMasterCard() || !PlayedExactly(s, 10) || PlayedAtLeast(t, 1) ||
        !WinnerNotTrumps(f) || DummyHoldsSuit(s) || LhoOutOfSuit() || My(t, 1) != kJack || My(t, 3) != kNine ||
        DumRank(f, t, 1) != kQueen || !DefeatsContractWith(2) || FindSuitToCash(s) != 0)
        return false;
    Follow(Done);
    RecordDefenderPlan(s, false);
    return true;
}

bool FollowUnderPartnersQueen(bool& Done, Facts& f)
{
    if (!SuitContract || f.LedSuit == f.Trump || !TrickOne(f) || !PartnerWinsWith(f, kQueen) || My(f, 1) != kAce ||
        Dum(f, 1) == kKing || !HoldsAtLeast(f.Dummy, f.LedSuit, 2))
        return false;
    return Follow(Done);
}

// A long A-T suit over a short dummy with aces to spare: the suit becomes the plan.
bool FollowWithLongAceTenPlanned(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit;
    if (!Notrump() || !TrickOne(f) || !OwnHoldsAtLeast(s, 6) || My(f, 1) != kAce || My(f, 2) != kTen ||
        My(f, 4) < kSeven || !PartnerWinsWith(f, kQueen) || CountAces() < 3 || HoldsAtLeast(f.Dummy, s, 2))
        return false;
    Follow(Done);
    PlanSuits[1] = s;
    RecordDefenderPlan(s, false);
    return true;
}

bool SignalFromAceSmallUnderPartnersQueen(bool& Done, Facts& f)
{
    if (!TrickOne(f) || ReverseSignalsOn() || My(f, 1) != kAce || My(f, 2) > kNine ||
        !DummyHoldsSuit(f.LedSuit) || Dum(f, 1) > kNine || !PartnerWinsWith(f, kQueen) || CountAces() < 2)
        return false;
    return Signal(Done);
}

// K-T-x against the dummy's A-J-x-x elsewhere, the dummy's ace not in it: that suit planned.
bool FollowWithKTxSuitPlanned(bool& Done, Facts& f)
{
    if (!TrickOne(f) || ContractLevelChar() > '4' || My(f, 1) != kAce || FindSuitToCash(f.LedSuit) != 0 ||
        !FindKTxVsDummyAJxx() || FindDummyAceSuit(ChosenSuit, false))
        return false;
    Follow(Done);
    RecordDefenderPlan(ChosenSuit, true);
    return true;
}

// K-x-x dealt under partner's jack over a short low dummy in notrump;
// dummyAtMost and dealtAtMost widen the shape for the later rule.
bool KingDealtUnderPartnersJack(Facts& f, i32 dummyAtMost, i32 dealtAtMost)
{
    const i32 s = f.LedSuit;
    return TrickOne(f) && Notrump() && !HoldsAtLeast(f.Dummy, s, dummyAtMost + 1) && Dum(f, 1) <= kNine &&
           DealtCountOf(s) >= 3 && DealtCountOf(s) <= dealtAtMost && Dealt(s, 1) == kKing && Dealt(s, 2) <= kNine &&
           LedCardRank() == kJack && PartnerWins(f);
}

bool FollowWithKingThirdUnderJack(bool& Done, Facts& f)
{
    return KingDealtUnderPartnersJack(f, 1, 3) && Follow(Done);
}

// Partner's ace opened another suit the dummy cannot stop: that suit planned.
bool FollowWithOpeningSuitPlanned(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, o = OpeningLd.Suit;
    if (f.PlayedByMe >= 3 || PlayedAtLeast(s, 3) || s == f.Trump || !PartnerWinsWith(f, kQueen) ||
        DealtCountOf(s) < 3 || Dealt(s, 1) != kAce || Dealt(s, 2) >= kJack || !DummyHoldsSuit(s) ||
        Dum(f, 1) >= kJack || !PartnerLedFirst() || OpeningLd.Rank != kAce || !IsSuit(o) || !DummyHoldsSuit(o) ||
        DumRank(f, o, 1) >= kKing || o == s || !OwnHoldsAtLeast(o, 1))
        return false;
    Follow(Done);
    RecordDefenderPlan(o, true);
    return true;
}

bool FollowWithKingUnderJackWider(bool& Done, Facts& f)
{
    return KingDealtUnderPartnersJack(f, 2, 4) && Follow(Done);
}

bool SecondUnderPartnersKingInAgreedSuit(bool& Done, Facts& f)
{
    if (!AdvancedLevel() || !TrickOne(f) || !SuitContract || f.LedSuit == f.Trump || !PartnerWinsWith(f, kKing) ||
        !DummyHoldsSuit(f.LedSuit) || My(f, 2) < kTen || SideAgreedSuitNum() != OpeningLd.Suit)
        return false;
    return SecondCard(Done, f);
}

// The advanced rules below that end through the top-card picker: ChosenCardIdx
// names the top card, and the follow chain plays CurCardIdx in the suit led,
// so CurCardIdx is set to the same top card (the master these rules require)
// rather than left on a slot from an earlier rule.
bool TopOfLedSuit(bool& Done)
{
    ChooseTopCd(Done);
    CurCardIdx = 1;
    return true;
}

bool AdvancedMasterStart(Facts& f)
{
    return AdvancedLevel() && SuitContract && f.LedSuit != f.Trump && BelowSixLevel() && HasMasterCard();
}

bool DummyLongSideSuit(Facts& f, i32 atLeast)
{
    const i32 ls = DummyShape.LongSuit;
    return IsSuit(ls) && ls != f.Trump && HoldsAtLeast(f.Dummy, ls, atLeast);
}

// A strong suit of CurSeat's under the dummy's low cards, not yet mastered.
bool LengthSuitWithoutMaster()
{
    return FindLengthOverDummyLowSuit(OpeningLd.Suit) && Dealt(ChosenSuit, 1) >= kQueen && !HasMasterIn(ChosenSuit);
}

bool TopAgainstDummysQueenThirdSuit(bool& Done, Facts& f)
{
    if (!AdvancedMasterStart(f) || !TrickOne(f) || !HoldsExactly(f.Dummy, f.LedSuit, 1) || !DummyLongSideSuit(f, 5) ||
        DumRank(f, DummyShape.LongSuit, 3) != kQueen || !LengthSuitWithoutMaster())
        return false;
    return TopOfLedSuit(Done);
}

bool TopWithSuitCounted(bool& Done, Facts& f)
{
    const i32 s = f.LedSuit, ls = DummyShape.LongSuit;
    if (!AdvancedMasterStart(f) || f.PlayedByMe >= 3 || !IsSuit(ls) || ls == f.Trump || ls == s ||
        CountedSuitLen(true) + BidSeatCurSuitLen() + PlayedCount(false) < 11 || !PartnerWinsWith(f, kJack) ||
        !OwnHoldsAtLeast(s, 2) || My(f, 1) != kKing || My(f, 2) >= kJack || DealtCountOf(f.Trump) > 2)
        return false;
    return TopOfLedSuit(Done);
}

// Partner's trump lead after a side-suit trick: the last trick's suit planned.
bool FollowAfterPartnersTrumpSwitch(bool& Done, Facts& f)
{
    const i32 last = LastTrick[1].Suit;
    if (!AdvancedMasterStart(f) || f.PlayedByMe >= 3 || CurSuit == f.Trump || LeadCard.Seat != f.Partner ||
        LeadCard.Suit != f.Trump || last == f.Trump || DealtCountOf(f.Trump) > 2)
        return false;
    Follow(Done);
    RecordDefenderPlan(last, true);
    return true;
}

bool FollowWithLengthSuitPlanned(bool& Done, Facts& f)
{
    const i32 ls = DummyShape.LongSuit;
    if (!AdvancedMasterStart(f) || !TrickOne(f) || !PartnerWins(f) || !WinnerNotTrumps(f) ||
        HoldsAtLeast(f.Dummy, f.LedSuit, 2) || !DummyLongSideSuit(f, 6) || DumRank(f, ls, 2) != kKing ||
        !OwnHoldsAtLeast(ls, 4))
        return false;
    if (!FindLengthOverDummyLowSuit(OpeningLd.Suit) || Dealt(ChosenSuit, 1) < kQueen ||
        !HoldsExactly(f.Dummy, ChosenSuit, 3) || ChosenSuit == LongestSuit() || HasMasterIn(ChosenSuit))
        return false;
    Follow(Done);
    RecordDefenderPlan(ChosenSuit, false);
    LeadPlan.DefMark = false;
    return true;
}

constexpr RuleFn<Facts> kRules[] = {
    MasterAgainstDeclaringSide,
    FollowWithFourDealtLate,
    ShortLowUnderPartnersHonour,
    UnderPartnersQueenLead,
    SignalUnderOvercallersQueen,
    UnblockOrCountUnderPartnersHonour,
    LowestWhenUnableToWin,
    CheapestFromLowThree,
    SuitPreferenceFromFirstBidder,
    FollowWithLowCardsAgainstDeclarer,
    SignalUnderPartnerReverse,
    TopWhenDummyRuffs,
    FollowWithHonourSuitPlanned,
    FollowUnderPartnersQueenInOpenedMajor,
    KingOverPartnersJack,
    FollowWithAceOverDummyQueenPlan,
    SignalOverDummyJustBelowLead,
    FollowWithQTxPlanAgainstPassedHand,
    FollowWithMasterElsewhere,
    CheapestUnderDummysBareAceAfterStayman,
    FollowJustBelowDummysMaster,
    FollowInPartnersSuitForTrumpPromotion,
    FollowUnderPartnersQueen,
    FollowWithLongAceTenPlanned,
    SignalFromAceSmallUnderPartnersQueen,
    FollowWithKTxSuitPlanned,
    FollowWithKingThirdUnderJack,
    FollowWithOpeningSuitPlanned,
    FollowWithKingUnderJackWider,
    SecondUnderPartnersKingInAgreedSuit,
    TopAgainstDummysQueenThirdSuit,
    TopWithSuitCounted,
    FollowAfterPartnersTrumpSwitch,
    FollowWithLengthSuitPlanned,
};

} // namespace

bool DefThirdHandRulesLater(bool& Done, const TDefThirdFacts& f) { return FirstThatFires(kRules, Done, f); }

} // namespace kestrix
