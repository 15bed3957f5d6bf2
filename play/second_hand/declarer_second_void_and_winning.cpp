// The declarer's second-hand card, its first two stages: a few opening
// rules, then the rules for a declarer void in the suit led (discard or
// ruff), then the first of its winning rules. The dummy plays fourth.
#include <cstddef>

#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/fourth_hand/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_choices.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_holdings.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/cashing_plans.h"
#include "play/second_hand/entries.h"
#include "play/second_hand/second_hand_rules.h"
#include "play/second_hand/suit_pickers.h"
#include "play/second_hand/trick_tests.h"

namespace kestrix {

namespace {

using F = TSecondFacts;

bool PartnerVoid(const F& f) { return PartnerLedRank(f, 1) == 0; }
bool IHoldTrumps(const F& f) { return SuitContract && OwnRankChecked(f.Trump, 1) != 0; }
bool NoTrumpPlayed(const F& f) { return !IsSuit(f.Trump) || PlayedRankOf(f.Trump, 1) == 0; }
bool PartnerTopWinsAboveLead(const F& f) { return PartnerTopIsWinner(false) && PartnerLedRank(f, 1) > LedCardRank(); }
// The opening lead and this trick's lead (as the lead record keeps it) both
// in the suit led.
bool BothLeadsInLedSuit(const F& f) { return OpeningLd.Suit == f.LedSuit && LeadCard.Suit == f.LedSuit; }
bool OppsFirstBidOnTwoByRho()
{
    TCallRec bid = kEmptyCall;
    OppFirstBid(bid);
    return bid.Level >= '2' && bid.Level <= '7' && OppFirstBidByRHO();
}
bool RhoBidLedSuitFirst(const F& f) { return OppFirstBidByRHO() && OppFirstBidSuit() == f.LedSuit; }

// The lowest card of `suit`; decided when there is one.
void LowestIn(bool& D, i32 suit)
{
    CurSuit = suit;
    if (ChooseLowestInCurSuit() != 0) D = true;
}

using Rule = RuleFn<F>;

// ---- Stage A: the opening rules ----

bool LowInSuitNotedForMe(bool& D, F& f)
{
    if (Prefs.Basic || SuitSeatNote.Suit != f.LedSuit || SuitSeatNote.Seat != CurSeat) return false;
    if (ChooseLowestInCurSuit() == 0) return false;
    UpdateTrickWinner();
    D = true;
    return true;
}

bool NotrumpAceDoubletonOppositeFour(bool& D, F& f)
{
    if (!Prefs.Advanced || TrickMargin < 1 || !NotrumpPlay() || f.PlayedByMe != 0 || WinningRank() > kTen) return false;
    if (OwnLedRank(f, 2) < kJack || OwnLedRank(f, 3) != 0 || OwnLedRank(f, 1) != kAce || !HoldsExactly(f.Partner, f.LedSuit, 4)) return false;
    FollowCardRules(D);
    return true;
}

bool NotrumpShortHonourOverWeakPartner(bool& D, F& f)
{
    if (!NotrumpPlay() || f.PlayedByMe != 0) return false;
    const bool kingX = OwnLedRank(f, 1) == kKing && OwnLedRank(f, 3) == 0 && OwnLedRank(f, 2) <= kNine;
    const bool queenXX = OwnLedRank(f, 1) == kQueen && HoldsExactly(CurSeat, f.LedSuit, 3) && OwnLedRank(f, 2) <= kNine;
    if (!kingX && !queenXX) return false;
    if (PartnerLedRank(f, 1) > kNine || PartnerLedRank(f, 2) == 0) return false;
    FollowCardRules(D);
    return true;
}

bool DiscardWhenPartnerWins(bool& D, F& f)
{
    if (!SuitContract || !VoidInLedSuit(f) || PartnerVoid(f) || PartnerLedRank(f, 1) <= LedCardRank() || !PartnerWinsTrick()) return false;
    return DiscardAndPlay(D);
}

bool RuffWhenPartnerShortInHisSideSuit(bool& D, F& f)
{
    if (!SuitContract || !f.TrumpsCounted || !VoidInLedSuit(f) || !IHoldTrumps(f)) return false;
    if (!PartnerVoid(f) || !PartnerHoldsTrumpsIn(f) || !PartnerTrumpsAndOneSuit(ChosenSuit)) return false;
    if (HoldsAtLeast(f.Partner, ChosenSuit, 2) || PartnerTopIsWinner(true)) return false;
    ChooseRuffRules(D);
    return true;
}

bool DiscardWhenPartnerHoldsTrumpsAndOneSuit(bool& D, F& f)
{
    if (!SuitContract || !(f.TrumpsCounted || PartnerTopTrumpIsWinner()) || !VoidInLedSuit(f)) return false;
    if (!PartnerVoid(f) || !PartnerHoldsTrumpsIn(f) || !PartnerTrumpsAndOneSuit(ChosenSuit)) return false;
    return DiscardAndPlay(D);
}

constexpr Rule kOpeningRules[] = {
    LowInSuitNotedForMe,    NotrumpAceDoubletonOppositeFour,  NotrumpShortHonourOverWeakPartner,
    DiscardWhenPartnerWins, RuffWhenPartnerShortInHisSideSuit, DiscardWhenPartnerHoldsTrumpsAndOneSuit,
};

// ---- Stage A: void in the suit led, trumps still out, the left-hand
// opponent shown out of the suit led ----

bool CashWhileTrumpsLed(bool& D, F& f)
{
    if (!Prefs.Advanced || !TrumpLedF || !PartnerHoldsTrumpsIn(f) || !PickCashingSuitPlan()) return false;
    if (HoldsAtLeast(f.Partner, ChosenSuit, 1)) return false;
    LowestIn(D, ChosenSuit);
    return true;
}

bool DiscardWhenLhoOutOfTrumpsAndDummyShorter(bool& D, F& f)
{
    if (!Prefs.Advanced) return false;
    if (!PartnerTopWinsAboveLead(f) && !(PartnerVoid(f) && PartnerHoldsTrumpsIn(f))) return false;
    if (!LhoShowedOutOfTrumps() || !PartnerHoldsTrumpsIn(f) || DummyTrumpLen() >= BidSeatTrumpLen()) return false;
    return DiscardAndPlay(D);
}

bool DiscardUnderPartnersWinnerLhoOutOfTrumps(bool& D, F& f)
{
    if (TrumpsLedIn(f) || !PartnerTopWinsAboveLead(f) || !LhoShowedOutOfTrumps()) return false;
    return DiscardAndPlay(D);
}

bool SingletonAwayWithOneTrumpOut(bool& D, F& f)
{
    if (TrumpsLedIn(f) || !PartnerVoid(f) || !PartnerHoldsTrumpsIn(f) || !OppsHoldTrumpCount(1)) return false;
    if (!HasTrumpsAndOneSideSuit(false) || !FindSideSingleton() || ChosenSuit == f.Trump || OneMoreTrickDefeats()) return false;
    LowestIn(D, ChosenSuit);
    return true;
}

bool DiscardUnderPartnersWinnerEarly(bool& D, F& f)
{
    if (TrumpsLedIn(f) || !PartnerTopWinsAboveLead(f) || RhoOutOfSuit() || LedPlayedRank(f, 6) != 0) return false;
    return DiscardAndPlay(D);
}

bool DiscardUnderPartnersWinnerLhoVoid(bool& D, F& f)
{
    if (TrumpsLedIn(f) || !PartnerTopIsWinner(true) || PartnerLedRank(f, 1) <= LedCardRank() || !LhoOutOfSuit()) return false;
    if (!NoTrumpPlayed(f)) return false;
    return DiscardAndPlay(D);
}

bool SingletonUnderPartnersWinner(bool& D, F& f)
{
    if (SideTrumpLen >= 8 || ContractLevelChar() > '3' || !IHoldTrumps(f) || LhoOutOfTrumps() || RhoOutOfTrumps()) return false;
    if (!FindSideSingleton() || !PartnerTopIsWinner(false) || !HoldsAtLeast(f.Partner, ChosenSuit, 2)) return false;
    if (PartnerHasTwoTopWinnersInChosenSuit()) return false;
    CurSuit = ChosenSuit;
    CurCardIdx = 1;
    D = true;
    return true;
}

// The slot of the ruff; CurSuit is on trumps, so "my cards" are my trumps.
// `early` says the ruff was settled before the slot was chosen.
i32 RuffSlot(const F& f, bool early)
{
    const i32 t = f.Trump;
    if (!early && Prefs.Advanced && f.PlayedByMe < 5 && PartnerRankIn(f, t, 1) == 0 && IsTrumpSideLongSuit() && !OneMoreTrickDefeats() &&
        OwnRankChecked(t, 4) != 0 && OwnRankChecked(t, 3) <= kTen && SideTrumpLen < 9)
        return BidSeatTrumpLen();
    if (!early && f.Dummy == f.Partner && SideTrumpLen >= 9 && PlayedRankOf(t, 2) == 0 && OwnRankChecked(t, 1) >= kKing &&
        PartnerRankIn(f, t, 1) >= kKing && !RankAccountedForInSuit(t, kQueen) && OwnRankChecked(t, 2) == kJack && IsTrumpSideLongSuit() &&
        OppFirstBidByRHO() && !IsBlankCallLetter(SideOvercaller()) && HCP + DummyShape.HCP >= 17 &&
        LhoOutOfSuitOf(f.LedSuit) && !LhoShowedOutOfTrumps() && BothLeadsInLedSuit(f))
        return 2;
    if (!early && SideTrumpLen >= 9 && PlayedRankOf(t, 2) == 0 && OwnRankChecked(t, 1) >= kQueen && IsTrumpSideLongSuit())
        return 1;
    if (!early && OwnRankChecked(t, 2) != 0 &&
        (!SolidTrumps || PartnerLedRank(f, 1) == 0 || !HasMasterCard() || !OneMoreTrickDefeats() || LhoOutOfSuit()) &&
        (OwnRankChecked(t, 1) <= kNine || DealtRankOf(t, 3) <= kNine || LhoShowedOutOfTrumps() || !OneMoreTrickDefeats()))
        return BidSeatTrumpLen();
    return 1;
}

// Rather than ruff, the singleton of a suit partner cannot win goes when
// the right-hand opponent's suit is led again into a solid trump fit.
bool SingletonInsteadOfRuff(const F& f, bool early)
{
    if (ContractLevelChar() >= '6' || f.PlayedByMe != 2 || !early || SideTrumpLen < 9 || !SolidTrumps) return false;
    if (PartnerLedRank(f, 1) == 0 || PartnerHoldsMasterIn(f.LedSuit) || OneMoreTrickDefeats() || !LhoOutOfSuitOf(f.LedSuit)) return false;
    if (LhoShowedOutOfTrumps() || !RhoBidLedSuitFirst(f) || !BothLeadsInLedSuit(f)) return false;
    if (IsBlankCallLetter(SideOvercaller()) || !FindSideSingleton() || HasMasterIn(ChosenSuit)) return false;
    return HoldsAtLeast(f.Partner, ChosenSuit, 1) && !PartnerHoldsMasterIn(ChosenSuit);
}

bool Ruff(bool& D, F& f)
{
    if (!IHoldTrumps(f)) return false;
    const i32 weak = ShortWeakSuit;
    const bool keepWeakSuitAce = IsSuit(weak) && !IsGameReached() && OwnRankChecked(weak, 1) == kAce && OwnRankChecked(weak, 2) != 0 &&
                                 OwnRankChecked(weak, 2) < kKing && PlayedRankOf(weak, 2) == 0 && PartnerRankIn(f, weak, 2) == 0 &&
                                 !PartnerHoldsMasterIn(weak) && !OneMoreTrickDefeats();
    // The ruff is settled at once while trumps are solid and the left-hand
    // opponent, out of the suit, could over-ruff.
    if (SolidTrumps && f.PlayedByMe < 5 && OwnRankChecked(f.Trump, 1) >= kQueen && LhoOutOfSuit() && !LhoOutOfTrumps() &&
        !keepWeakSuitAce)
        D = true;
    const bool early = D;
    CurSuit = f.Trump;
    if (SingletonInsteadOfRuff(f, early)) {
        CurSuit = ChosenSuit;
        CurCardIdx = 1;
    } else {
        CurSuit = f.Trump;
        CurCardIdx = RuffSlot(f, early);
    }
    UpdateTrickWinner();
    D = true;
    return true;
}

constexpr Rule kVoidRules[] = {
    CashWhileTrumpsLed,           DiscardWhenLhoOutOfTrumpsAndDummyShorter,
    DiscardUnderPartnersWinnerLhoOutOfTrumps, SingletonAwayWithOneTrumpOut,
    DiscardUnderPartnersWinnerEarly, DiscardUnderPartnersWinnerLhoVoid,
    SingletonUnderPartnersWinner, Ruff,
};

// ---- Stage A: the other cases ----

// The loser suit's low card, where its singleton honour stays to reach the
// dummy's long suit.
bool LoserSuitLowCard(const F& f)
{
    return SuitContract && VoidInLedSuit(f) && Prefs.Advanced && !IsGameReached() && !OneMoreTrickDefeats() && f.PlayedByMe <= 4 &&
           SideTrumpLen <= 8 && IsSuit(ShortWeakSuit) && FindLoserSuitLowCard();
}

bool DiscardKeepingSingletonHonourInDummysSuit(bool& D, F& f)
{
    if (!LoserSuitLowCard(f)) return false;
    const i32 c = ChosenSuit;
    if (DealtRankOf(c, 1) < kQueen || DealtRankOf(c, 2) != 0 || PlayedRankOf(c, 1) != 0 || PartnerRankIn(f, c, 1) < kJack)
        return false;
    if (c != DummyLongSuit() || !OppsFirstBidOnTwoByRho()) return false;
    return DiscardAndPlay(D);
}

bool LowCardOfLoserSuit(bool& D, F& f)
{
    if (!LoserSuitLowCard(f)) return false;
    PlayChosenCard(D);
    return true;
}

bool BackToSuitLed(bool&, F& f)
{
    CurSuit = f.LedSuit;
    return true;
}

constexpr Rule kOtherVoidRules[] = {DiscardKeepingSingletonHonourInDummysSuit, LowCardOfLoserSuit, BackToSuitLed};

// Runs `rules` in order from the suit led; true when one acted.
template <std::size_t N>
bool FirstThatActs(const Rule (&rules)[N], bool& D, F& f)
{
    for (Rule r : rules) {
        CurSuit = f.LedSuit;
        if (r(D, f)) return true;
    }
    return false;
}

void StageA(bool& D, F& f)
{
    if (FirstThatActs(kOpeningRules, D, f)) return;
    CurSuit = f.LedSuit;
    if (SuitContract && VoidInLedSuit(f) && !f.TrumpsCounted && LhoShowedOutOfSuit()) {
        FirstThatActs(kVoidRules, D, f);
        return;
    }
    FirstThatActs(kOtherVoidRules, D, f);
}

// ---- Stage B: the last void rules ----

bool LowToPartnersMasterWithDoubleton(bool& D, F& f)
{
    if (Prefs.Basic || !SuitContract || !f.TrumpsCounted) return false;
    if (!HasMasterCardWithTrick(false) && OneMoreTrickDefeats()) return false;
    CurSuit = f.LedSuit;
    if (!PartnerTopIsUnruffedMaster() && !(PartnerHoldsTrumpsIn(f) && PartnerVoid(f))) return false;
    if (!TrumpsAndDoubletonToPartner(f)) return false;
    // The low card goes in the one side suit only when that is a legal card:
    // the suit led, or any suit once the seat is void in it. With trumps led
    // and a trump left, the seat must follow.
    if (ChosenSuit != f.LedSuit && !VoidInLedSuit(f)) return false;
    LowestIn(D, ChosenSuit);
    return true;
}

// Whether to ruff rather than discard the top of the one side suit: each
// test reads CurSuit as the earlier ones left it.
bool TopWinnersInCurSuit(const F& f)
{
    const bool mine = HasMasterCard() && HasTwoTopWinners();
    const bool his = PartnerTopIsUnruffedMaster() && PartnerTopTwoAreWinners();
    const bool both = PartnerTopIsUnruffedMaster() && HasMasterCard() && OwnRankChecked(CurSuit, 2) != 0 &&
                      PartnerRankIn(f, CurSuit, 2) != 0;
    return mine || his || both;
}

bool TopOfOneSideSuitOrRuff(bool& D, F& f)
{
    if (!SuitContract || !IHoldTrumps(f) || !VoidInLedSuit(f) || LedPlayedRank(f, 8) == 0 || !PartnerVoid(f)) return false;
    if (!PartnerOnlySideSuitLacksWinner() || !HasTrumpsAndOneSideSuit(false)) return false;
    CurSuit = ChosenSuit;
    const i32 t = f.Trump;
    if ((f.PlayedByMe == 11 && (HasMasterCard() || PartnerTopIsUnruffedMaster())) ||
        (f.PlayedByMe == 10 && TopWinnersInCurSuit(f)))
        CurSuit = t;
    if (f.PlayedByMe == 9 && !f.TrumpsCounted && TopWinnersInCurSuit(f) && !OppsHoldTopTrump() &&
        OppsHoldTrumpCount(1) && OwnRankChecked(t, 2) != 0)
        CurSuit = t;
    if (f.TrumpsCounted) {
        const i32 cash = FindSuitToCash(t);
        if (IsSuit(cash) && OwnRankChecked(cash, 2) == 0) CurSuit = t;
    }
    if (f.TrumpsCounted && HasMasterCard() && PlayedCount(false) + SideSuitLen() > 11) {
        i32 a = 0, b = 0;
        if (FindTwoSuitsHeld(a, b) && EitherIsTrump(a, b)) CurSuit = t;
    }
    if (f.TrumpsCounted && !HasMasterCard() && MakesContractWith(BidSeatTrumpLen()) && PartnerTopIsUnruffedMaster())
        CurSuit = t;
    CurCardIdx = 1;
    D = true;
    return true;
}

constexpr Rule kStageBVoidRules[] = {LowToPartnersMasterWithDoubleton, TopOfOneSideSuitOrRuff, BackToSuitLed};

// ---- Stage B: the void seat's ruffs and discards, then the first winning
// rules ----

i32 RuffWhileDefeatableSlot(const F& f)
{
    const i32 c = ChosenSuit;
    if (f.PlayedByMe >= 7 && !f.TrumpsCounted && SlamOnlyTrumpsLeft()) return BidSeatTrumpLen();
    CurSuit = f.Trump;
    const bool oppsQuiet = !OppOutOfSuitOf(c) && !OppSuitSlotIs(c);
    if (ContractLevelChar() < '6' && CombinedChosenSuitLen() < 6 && PlayedRankOf(c, 9) != 0 && oppsQuiet && SideTrumpLen >= 9 &&
        HasTwoTopWinners() && SideTrumpHonourCount() == 5)
        return 2;
    if (CombinedChosenSuitLen() < 6 && PlayedRankOf(c, 10) == 0 && oppsQuiet) return BidSeatTrumpLen();
    if (f.PlayedByMe == 2 && NoTrumpPlayed(f) && BothLeadsInLedSuit(f) &&
        HeldCount(CurSeat, f.LedSuit) + HeldCount(f.Partner, f.LedSuit) == 1)
        return BidSeatTrumpLen();
    if (OwnRankChecked(f.Trump, 2) == 0) return 1;
    return 2;
}

bool RuffWhenTheyCanDefeat(bool& D, F& f)
{
    if (!SuitContract || !VoidInLedSuit(f) || !IHoldTrumps(f) || BeatsWinnerF || LedPlayedRank(f, 8) == 0 || !OneMoreTrickDefeats())
        return false;
    if (PartnerVoid(f) && !(!f.TrumpsCounted && !LhoOutOfTrumps() && LhoShowedOutOfSuit())) return false;
    ChosenSuit = f.LedSuit;
    CurSuit = f.Trump;
    CurCardIdx = RuffWhileDefeatableSlot(f);
    CurSuit = f.Trump;
    UpdateTrickWinner();
    D = true;
    return true;
}

bool SingletonAwayWithPartnerOutOfTrumps(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || f.PlayedByMe > 3 || PartnerRankIn(f, f.Trump, 1) != 0) return false;
    if (OwnRankChecked(f.Trump, 1) < kSix || OneMoreTrickDefeats() || !VoidInLedSuit(f) || BeatsWinnerF) return false;
    if (!FindSideSingleton() || OwnRankChecked(ChosenSuit, 1) > kTen || PartnerTopIsWinner(true)) return false;
    CurSuit = ChosenSuit;
    CurCardIdx = 1;
    D = true;
    return true;
}

bool DiscardOnHighLeadDummyVoid(bool& D, F& f)
{
    if (!SuitContract || LedCardRank() < kTen || !VoidInLedSuit(f) || !PartnerHoldsTrumpsIn(f) || !PartnerVoid(f)) return false;
    return DiscardAndPlay(D);
}

bool BothVoid(const F& f)
{
    return SuitContract && IHoldTrumps(f) && PartnerHoldsTrumpsIn(f) && VoidInLedSuit(f) && PartnerVoid(f);
}

bool LowTrumpTowardFinesse(bool& D, F& f)
{
    if (!Prefs.Advanced || !BothVoid(f) || f.TrumpsCounted || !OneMoreTrickDefeats() || SideTrumpLen != 8) return false;
    if (DealtRankOf(f.Trump, 4) == 0 || DealtRankOf(f.Trump, 5) != 0 || !HoldsTopTrump(true)) return false;
    if (!FindFinesseTowardPartner(false)) return false;
    CurSuit = f.Trump;
    CurCardIdx = BidSeatTrumpLen();
    D = true;
    UpdateTrickWinner();
    return true;
}

bool DiscardWhenBothVoid(bool& D, F& f) { return BothVoid(f) && DiscardAndPlay(D); }

bool LowFromSideSuitWithFewHonours(bool& D, F& f)
{
    if (!BothVoid(f) || !FindSideSuitFewHonours()) return false;
    LowestIn(D, ChosenSuit);
    return true;
}

bool RuffToKeepAceOfLongSideSuit(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (f.PlayedByMe >= 4 || !SuitContract || !VoidInLedSuit(f) || !HasTrumpsAndOneSideSuit(false)) return false;
    const i32 c = ChosenSuit;
    if (PlayedRankOf(c, 1) != 0 || DealtRankOf(c, 3) == 0 || PartnerRankIn(f, c, 2) != 0 || OwnRankChecked(c, 1) != kAce) return false;
    if (PartnerRankIn(f, t, 1) < kQueen || PartnerRankIn(f, t, 3) < kEight || DealtRankOf(t, 5) == 0 || SideTrumpLen < 8) return false;
    if (SideTrumpHonourCount() != 5 || SideDealtTopHonours(c, true)) return false;
    const WideChar voidSuit = SuitOfLength(0);
    if (voidSuit == 'b' || LetterToSuit(voidSuit) == f.LedSuit || FindDummyMasterSuit(c) != t || OneMoreTrickDefeats()) return false;
    ChooseRuffRules(D);
    return true;
}

bool LowFromKingSecondSuitWithSolidTrumps(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || !SuitContract || f.TrumpsCounted || f.PlayedByMe >= 4 || !IHoldTrumps(f)) return false;
    if (LedCardRank() < kTen || !VoidInLedSuit(f) || BeatsWinnerF || LedPlayedRank(f, 9) == 0 || OneMoreTrickDefeats()) return false;
    if (SideTrumpLen != 9 || !SolidTrumps || PartnerTopIsWinner(false) || !FindKingSecondSuit()) return false;
    LowestIn(D, ChosenSuit);
    return true;
}

bool LowRuffWithLongTrumpFit(bool& D, F& f)
{
    if (f.PlayedByMe >= 4 || !SuitContract || SideTrumpHonourCount() >= 4 || ContractLevelChar() >= '6') return false;
    if (SideTrumpLen < 10 || !IHoldTrumps(f) || LedCardRank() < kTen || !VoidInLedSuit(f) || BeatsWinnerF) return false;
    if (!HasTrumpsAndOneSideSuit(false)) return false;
    CurSuit = f.LedSuit;
    if (CombinedSuitLen() >= 6 || LedPlayedRank(f, 10) != 0 || OneMoreTrickDefeats() || OppOutOfCurSuit()) return false;
    LowestIn(D, f.Trump);
    return true;
}

bool LowFromPartnersAKxSuit(bool& D, F& f)
{
    if (f.PlayedByMe >= 4 || !SuitContract || ContractLevelChar() >= '6' || SideTrumpLen != 9 || !SolidTrumps) return false;
    if (!NoTrumpPlayed(f) || TrumpsLedIn(f) || LedCardRank() < kTen || !VoidInLedSuit(f) || BeatsWinnerF) return false;
    if (BidSeatTrumpLen() != 5 || !OppFirstBidByRHO() || !RankAccountedForInSuit(f.Trump, kJack)) return false;
    if (!FindPartnerAKxSuitLowOpposite()) return false;
    LowestIn(D, ChosenSuit);
    return true;
}

bool RuffAfterHighPreempt(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || TrumpsLedIn(f) || OwnRankChecked(f.Trump, 5) != kTen) return false;
    if (!OppsFirstBidThreePlus() || LedPlayedRank(f, 5) == 0 || !VoidInLedSuit(f) || BeatsWinnerF) return false;
    ChooseRuffRules(D);
    return true;
}

bool LowInDummysLongSuitEarly(bool& D, F& f)
{
    if (!SuitContract || f.PlayedByMe != 1 || !Prefs.Advanced) return false;
    const WideChar dbl = FirstDoubletonSuit();
    if (dbl == '0') return false;
    const i32 d = LetterToSuit(dbl);
    if (!IsSuit(d) || d == f.Trump || d != CountedLongestSuit()) return false;
    if (PartnerRankIn(f, d, 1) != kAce || PartnerRankIn(f, d, 2) >= kQueen || OwnRankChecked(d, 1) >= kKing) return false;
    if (ContractLevelChar() >= '6' || SideTrumpHonourCount() != 5 || SideTrumpLen != 7 || LongestSuitLen() < 6) return false;
    if (f.LongSuit == f.Trump || !FindVoidSideSuit()) return false;
    if (OwnRankChecked(f.LongSuit, 2) != kKing || OwnRankChecked(f.LongSuit, 3) > kNine || PartnerLedRank(f, 3) != 0 || OppsDefeatWith(2, false))
        return false;
    LowestIn(D, CountedLongestSuit());
    return true;
}

bool RuffHighLeadWithTopTrump(bool& D, F& f)
{
    if (!SuitContract || !IHoldTrumps(f) || LedCardRank() < kTen || !VoidInLedSuit(f) || BeatsWinnerF) return false;
    CurSuit = f.Trump;
    PlayTopCardDone(D);
    return true;
}

bool LowFromSuitLackingMaster(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || TrumpsLedIn(f) || LedPlayedRank(f, 10) != 0 || LedCardRank() < kTen) return false;
    if (!VoidInLedSuit(f) || !BeatsWinnerF || !NoTrumpPlayed(f) || !PartnerTopIsWinner(false)) return false;
    if (!FindSuitLackingMaster()) return false;
    const i32 c = ChosenSuit;
    if (PlayedRankOf(c, 1) != 0 || OwnRankChecked(c, 2) == 0 || OwnRankChecked(c, 1) > kTen || PartnerRankIn(f, c, 2) == 0 || PartnerRankIn(f, c, 2) > kTen)
        return false;
    if (!OneMoreTrickDefeats()) return false;
    LowestIn(D, c);
    return true;
}

bool RuffWithMasterTrump(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || TrumpsLedIn(f) || LedPlayedRank(f, 9) == 0 || LedCardRank() < kTen) return false;
    if (!VoidInLedSuit(f) || !BeatsWinnerF || !NoTrumpPlayed(f) || !HasMasterIn(f.Trump)) return false;
    ChooseRuffRules(D);
    return true;
}

bool DiscardWhileDummyWins(bool& D, F& f)
{
    if (!SuitContract || LedCardRank() < kTen || OneMoreTrickDefeats() || !VoidInLedSuit(f) || !BeatsWinnerF) return false;
    if (!PartnerTopIsWinner(false) || LhoOutOfSuit()) return false;
    return DiscardAndPlay(D);
}

bool InSideBiddersSuit(const F& f) { return BidLetter == f.SideBidder && f.LedSuit == f.SideBidSuit; }

bool TopAceUnderJackInBidSuit(bool& D, F& f)
{
    if (!NotrumpPlay() || BeatsWinnerF || !LowWinnerFoundF || !InSideBiddersSuit(f) || HasTwoTopWinners()) return false;
    if (OwnLedRank(f, 1) != kAce || PartnerLedRank(f, 1) != kJack || WinningRank() < kQueen || LedPlayedRank(f, 2) < kQueen) return false;
    PlayTopCardDone(D);
    return true;
}

bool TopInBidSuitPartnerVoid(bool& D, F& f)
{
    if (f.PlayedByMe >= 3 || !NotrumpPlay() || (ContractLevelChar() != '1' && ContractLevelChar() != '2') || BeatsWinnerF || !LowWinnerFoundF)
        return false;
    if (!InSideBiddersSuit(f) || HasTwoTopWinners() || LedPlayedRank(f, 7) == 0 || !PartnerVoid(f)) return false;
    PlayTopCardDone(D);
    return true;
}

bool CheapInBidSuit(bool& D, F& f)
{
    if (!Prefs.Advanced || !NotrumpPlay() || OneMoreTrickDefeats() || BeatsWinnerF || !LowWinnerFoundF || !InSideBiddersSuit(f)) return false;
    if (HasTwoTopWinners()) return false;
    if (OwnLedRank(f, 1) == kKing && OwnLedRank(f, 2) == kQueen && !RankAccountedFor(kAce)) return false;
    if (WinningRank() == kKing && OwnLedRank(f, 1) == kAce) return false;
    if (!IsGameReached() && FindVoidSideSuit() && !LhoOutOfChosenSuit() && !PartnerTopIsWinner(true)) return false;
    if (OppsOutOfLedSuit()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool LowestWinnerLateInTrumps(bool& D, F& f)
{
    if (BeatsWinnerF || !SkipLongFitF || f.PlayedByMe <= 10 || !TrumpsLedIn(f) || !LowWinnerFoundF) return false;
    PlayLowestWinningCd(D);
    return true;
}

bool BeatWinnerAndDummyLhoOut(bool& D, F& f)
{
    if (BeatsWinnerF || !LowWinnerFoundF || !LhoShowedOutOfSuit()) return false;
    if (!NotrumpPlay() && !f.TrumpsCounted && !TrumpsLedIn(f)) return false;
    if (!FindLowestCdBeatingWinnerAndDummy()) return false;
    D = true;
    CurCardIdx = ChosenCardIdx;
    SetWinningCard();
    return true;
}

bool QueenFromAceQueenFive(bool& D, F& f)
{
    if (!NotrumpPlay() || OwnLedRank(f, 1) != kAce || OwnLedRank(f, 2) != kQueen || OwnLedRank(f, 5) == 0 || LedPlayedRank(f, 4) != 0) return false;
    if (CombinedSuitLen() >= 6 || RankAccountedFor(kKing) || PartnerTopIsWinner(false) || OneMoreTrickDefeats()) return false;
    D = true;
    CurCardIdx = 2;
    UpdateTrickWinner();
    return true;
}

bool CheapOverLhosLowOpeningLead(bool& D, F& f)
{
    if (f.PlayedByMe >= 3 || f.LedSuit != OpeningLd.Suit || OpeningLd.Rank > kSeven) return false;
    if (LhoLetter() != OpeningLd.Leader || !NotrumpPlay() || OwnLedRank(f, 2) == 0 || LedPlayedRank(f, 6) != 0) return false;
    if (CombinedSuitLen() >= 6 || !HasMasterCard() || HasTwoTopWinners() || PartnerTopIsWinner(false)) return false;
    if (OneMoreTrickDefeats()) return false;
    if (WinningRank() == kKing && PartnerLedRank(f, 1) == kQueen && PartnerLedRank(f, 2) == 0 && OwnLedRank(f, 1) == kAce) return false;
    PlayLowInLedSuit(D);
    return true;
}

// The second card the left-hand opponent played in the suit led is lower
// than its first.
bool LhoPlayedDownInLedSuit(const F& f)
{
    const i32 lho = LhoOf(CurSeat);
    const i32 first = FirstPlays[lho][f.LedSuit][1].Rank, second = FirstPlays[lho][f.LedSuit][2].Rank;
    return second != 0 && second < first;
}

bool NoOpponentShownOut(const F& f)
{
    return !ShowedOutOf(LhoOf(CurSeat), f.LedSuit) && !ShowedOutOf(RhoOf(CurSeat), f.LedSuit);
}

bool MasterAboveTheWinner(bool& D, F& f)
{
    if (!(NotrumpPlay() || f.PlayedByMe == 1 || f.TrumpsCounted) || !HasMasterCard() || OwnLedRank(f, 1) <= WinningRank()) return false;
    const i32 top = OwnLedRank(f, 1);
    const bool bothTwo = OwnLedRank(f, 2) != 0 && PartnerLedRank(f, 2) != 0;
    if ((OwnLedRank(f, 2) == top - 3 || (PartnerLedRank(f, 1) == top - 3 && bothTwo)) && top - 2 <= LedCardRank() && top - 2 <= LedPlayedRank(f, 2)) {
        PlayTopCardDone(D);
        return true;
    }
    if (PartnerLedRank(f, 2) == 0 && HoldsExactly(CurSeat, f.LedSuit, 2) && LedPlayedRank(f, 9) != 0 && LedPlayedRank(f, 10) == 0 &&
        !HasTwoTopWinners() && RhoBidLedSuitFirst(f) && LhoPlayedDownInLedSuit(f) &&
        DummyStartSuitLenOf(f.LedSuit) == 2) {
        PlayLowInLedSuit(D);
        return true;
    }
    if (PartnerLedRank(f, 2) == 0 && !HasEntryOutsideLedSuit()) {
        PlayTopCardDone(D);
        return true;
    }
    const bool partnerWinsLonger =
        PartnerTopIsWinner(false) && HoldsExactly(CurSeat, f.LedSuit, 2) && PartnerLedRank(f, 3) != 0;
    if (!partnerWinsLonger) {
        const i32 side = HeldCount(CurSeat, f.LedSuit) + HeldCount(f.Partner, f.LedSuit);
        const bool acol = IsConvOn("ACOLF");
        if (SuitContract && LedPlayedRank(f, 5) != 0 && LedPlayedRank(f, 6) == 0 && OppFirstBidByLHO() &&
            OppFirstBidSuit() == f.LedSuit && NoOpponentShownOut(f) &&
            ((side == 4 && IsMajorSuit(f.LedSuit) && !acol) || (side == 5 && (f.LedSuit == kDiamonds || acol)))) {
            PlayTopCardDone(D);
            return true;
        }
        if (f.PlayedByMe == 1 && SuitContract && !f.TrumpsCounted && f.LedSuit == OpeningLd.Suit &&
            OpeningLd.Rank >= kFour && OpeningLd.Rank <= kSix && HasMasterCard() && OwnLedRank(f, 2) != 0 &&
            OwnLedRank(f, 2) <= kTen && PartnerLedRank(f, 2) != 0 && PartnerLedRank(f, 2) <= kTen && !IsGameReached() && CombinedSuitLen() >= 6) {
            PlayTopCardDone(D);
            return true;
        }
        return true;
    }
    PlayTopCardDone(D);
    return true;
}

constexpr Rule kStageBRules[] = {
    RuffWhenTheyCanDefeat,
    SingletonAwayWithPartnerOutOfTrumps,
    DiscardOnHighLeadDummyVoid,
    LowTrumpTowardFinesse,
    DiscardWhenBothVoid,
    LowFromSideSuitWithFewHonours,
    RuffToKeepAceOfLongSideSuit,
    LowFromKingSecondSuitWithSolidTrumps,
    LowRuffWithLongTrumpFit,
    LowFromPartnersAKxSuit,
    RuffAfterHighPreempt,
    LowInDummysLongSuitEarly,
    RuffHighLeadWithTopTrump,
    LowFromSuitLackingMaster,
    RuffWithMasterTrump,
    DiscardWhileDummyWins,
    TopAceUnderJackInBidSuit,
    TopInBidSuitPartnerVoid,
    CheapInBidSuit,
    LowestWinnerLateInTrumps,
    BeatWinnerAndDummyLhoOut,
    QueenFromAceQueenFive,
    CheapOverLhosLowOpeningLead,
    MasterAboveTheWinner,
};

void StageB(bool& D, F& f)
{
    if (D) return;
    FirstThatActs(kStageBVoidRules, D, f);
    if (D) return;
    FirstThatActs(kStageBRules, D, f);
}

} // namespace

bool DeclarerSecondFirstRules(bool& Decided, TSecondFacts& f)
{
    if (f.PlayedByMe == 0) ComputeCombinedSuitLens();
    CurSuit = f.LedSuit;
    StageA(Decided, f);
    StageB(Decided, f);
    return Decided;
}

} // namespace kestrix
