// The declarer's second-hand card, fourth stage: its honour combinations
// against the dummy's honours (A-Q, K-Q, A-J), finesses with the second,
// third or fourth card of a run, and the ruff with the top trump when the
// dummy can beat the winning card.
#include "core/auction_position.h"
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
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_one_tests.h"
#include "play/second_hand/declarer_follow_tests.h"
#include "play/second_hand/finesse_suit_finders.h"
#include "play/second_hand/plan_setters.h"
#include "play/second_hand/second_hand_rules.h"
#include "play/second_hand/trick_tests.h"
#include "play/second_hand/second_rule_table.h"

namespace kestrix {

namespace {

using F = TSecondFacts;

using Act = SecondAct;

bool NotTrumpsLed(const F& f) { return !TrumpsLedIn(f); }
bool NotOpeningSuit(const F& f) { return f.LedSuit != OpeningLd.Suit; }
bool GapOut(const F& f) { return OwnLedRank(f, 1) == OwnLedRank(f, 2) + 2 && RankStillOut(OwnLedRank(f, 2) + 1); }

using Rule = SecondRule<F>;

Act CheapOverDummysSingletonKing(bool&, F& f)
{
    return OwnLedRank(f, 1) == kAce && PartnerLedRank(f, 1) == kKing && PartnerLedRank(f, 2) == 0 ? Act::Cheapest : Act::None;
}

Act QueenFromAceQueenTenSixth(bool& D, F& f)
{
    if (!Prefs.Advanced || !(f.TrumpsCounted || NotrumpPlay() || TrumpsLedIn(f))) return Act::None;
    if (OwnLedRank(f, 1) != kAce || OwnLedRank(f, 2) != kQueen || OwnLedRank(f, 3) != kTen || OwnLedRank(f, 6) == 0) return Act::None;
    if (HeldCountChecked(f.Partner, f.LedSuit) != 3 || PartnerLedRank(f, 1) > kNine) return Act::None;
    ChooseSlotAndUpdateWinner(D, 2);
    return Act::Done;
}

Act SlamFollowAceQueenShort(bool&, F& f)
{
    if (!NotrumpPlay() || ContractLevelChar() != '6' || !BeatsWinnerF || !RankStillOut(kKing) || OwnLedRank(f, 1) != kAce || OwnLedRank(f, 2) != kQueen ||
        OwnLedRank(f, 4) != 0)
        return Act::None;
    if (PartnerLedRank(f, 2) == 0 || CombinedSuitLen() >= 6 || LongestSideLongSuit(true) == 0 || HasVoid() || HasSingleton())
        return Act::None;
    if (LastPartnerSideSingleton(CurSeat) || FindSideSuitPartnerVoid() || LongestSuitLen() >= 5) return Act::None;
    return Act::Follow;
}

// The three highest cards played in the opening lead's suit all came
// from the right-hand opponent.
bool RhoPlayedTopThreeOfOpeningSuit()
{
    const i32 s = OpeningLd.Suit;
    if (!IsSuit(s)) return false;
    const i32 rho = RhoOf(CurSeat);
    for (i32 k = 1; k <= 3; ++k)
        if (PlayedCards[s][k].Rank == 0 || PlayedCards[s][k].Seat != rho) return false;
    return true;
}

Act TopWithLongSuitPlanAtThreeNotrump(bool& D, F& f)
{
    if (!NotrumpPlay() || f.PlayedByMe != 3 || !IsSuit(OpeningLd.Suit) || PlayedRankOf(OpeningLd.Suit, 3) != kQueen)
        return Act::None;
    if (!BeatsWinnerF || !RankStillOut(kKing) || OwnLedRank(f, 1) != kAce || (OwnLedRank(f, 2) != kQueen && OwnLedRank(f, 2) != kJack)) return Act::None;
    if ((PartnerLedRank(f, 1) != kQueen && PartnerLedRank(f, 1) != kJack) || ContractLevelChar() != '3' || LedPlayedRank(f, 2) != 0) return Act::None;
    TCallRec opp = kEmptyCall;
    OppFirstBid(opp);
    if (SideHCPOfCurSeat() < 25 || !IsBlankCallLetter(opp.By) || !MakesContractWith(9)) return Act::None;
    if (!NotOpeningSuit(f) || !RhoPlayedTopThreeOfOpeningSuit() || !CurSeatLongSuitMarked()) return Act::None;
    const i32 plan = LongestSideLongSuit(false);
    if (plan == 0) return Act::None;
    CurSuit = f.LedSuit;
    PlayTopCardDone(D);
    PlanSuits[0] = plan;
    return Act::Done;
}

Act CheapAceOverDummysHonour(bool&, F& f)
{
    if (!(NotrumpPlay() || (SuitContract && f.TrumpsCounted)) || !BeatsWinnerF || !RankStillOut(kKing) || OwnLedRank(f, 1) != kAce)
        return Act::None;
    const bool mine = OwnLedRank(f, 2) == kQueen || OwnLedRank(f, 2) == kJack;
    const bool his = PartnerLedRank(f, 1) == kQueen || PartnerLedRank(f, 1) == kJack;
    return mine && his ? Act::Cheapest : Act::None;
}

Act FollowMasterOverShortDummyWithTrumps(bool&, F& f)
{
    if (!f.TrumpsCounted || TrumpsLedIn(f) || PartnerLedRank(f, 2) != 0 || PartnerRankIn(f, f.Trump, 1) == 0 || LedCardRank() >= OwnLedRank(f, 1))
        return Act::None;
    return !PartnerTopIsWinner(false) && HasMasterCard() ? Act::Follow : Act::None;
}

Act FollowMasterForDummysLongSuit(bool&, F& f)
{
    const i32 ls = DummyLongSuit();
    if (!f.TrumpsCounted || TrumpsLedIn(f) || !HasMasterCard() || !IsSuit(ls)) return Act::None;
    if (HeldCountChecked(f.Partner, ls) < 5 || PartnerRankIn(f, ls, 1) != kAce || PartnerRankIn(f, ls, 2) != kQueen || OwnRankChecked(ls, 1) == 0) return Act::None;
    if (!OppOutOfSuitOf(ls) || LhoOutOfSuitOf(ls) || RankAccountedForInSuit(ls, kKing) || DummyStartSuitLenOf(ls) < 7)
        return Act::None;
    return Act::Follow;
}

Act CheapWithTenaceShortFit(bool&, F& f)
{
    const bool counted = f.TrumpsCounted && NotTrumpsLed(f) && (PartnerLedRank(f, 2) != 0 || PartnerRankIn(f, f.Trump, 1) == 0);
    if (!(counted || NotrumpPlay()) || !HasMasterCard() || !GapOut(f) || CombinedSuitLen() >= 6) return Act::None;
    return Act::Cheapest;
}

Act CheapAceTenOverDummysQueen(bool&, F& f)
{
    if (OwnLedRank(f, 1) != kAce || !(f.PlayedByMe == 1 || LedPlayedRank(f, 5) == 0) || OwnLedRank(f, 2) != kTen || OwnLedRank(f, 3) == 0)
        return Act::None;
    return PartnerLedRank(f, 1) == kQueen && PartnerLedRank(f, 2) == 0 && WinningRank() <= kNine && RankStillOut(kKing) ? Act::Cheapest : Act::None;
}

Act FinesseBlock(bool& D, F& f)
{
    const bool fit = SuitContract && PlayedRankOf(f.Trump, 4) == 0 && PartnerRankIn(f, f.Trump, 1) != 0 && PartnerLedRank(f, 2) != 0;
    if (ContractLevelChar() >= '6' || !(NotrumpPlay() || f.TrumpsCounted || fit) || !HasMasterCard() || PartnerTopIsWinner(false))
        return Act::None;
    if (OwnLedRank(f, 1) != OwnLedRank(f, 2) + 2 || !(OneMoreTrickDefeats() || RankStillOut(kKing))) return Act::None;
    D = true;
    CurSuit = f.LedSuit;
    if (OneMoreTrickDefeats() && OppFirstBidByLHO() && OppFirstBidSuit() == f.LedSuit) return Act::Follow;
    const i32 o = OpeningLd.Suit;
    if (Prefs.Advanced && SuitContract && !f.TrumpsCounted && NotTrumpsLed(f) && ContractLevelChar() < '6' && f.PlayedByMe < 5 &&
        PlayedRankOf(f.Trump, 1) == 0 && LedPlayedRank(f, 2) == 0 && OwnLedRank(f, 1) == kAce && OwnLedRank(f, 2) == kQueen &&
        OwnLedRank(f, 3) == 0 && OppFirstBidByLHO() && SideOvercaller() == BidLetter && OpeningLd.Rank == kQueen &&
        IsSuit(o) && o != f.Trump && PartnerRankIn(f, o, 1) == kKing && OwnRankChecked(o, 1) == 0 && PlayedRankOf(o, 2) == kQueen &&
        PlayedCards[o][1].Seat == RhoOf(CurSeat) && DealtRankOf(o, 1) <= kTen) {
        TCallRec second = kEmptyCall;
        OppSecondBid(second);
        if (IsBlankCallLetter(second.By)) return Act::Follow;
    }
    CurSuit = f.LedSuit;
    if (OwnLedRank(f, 2) == kQueen && PartnerLedRank(f, 1) == kJack) return Act::Cheapest;
    if (SuitPlanSet && f.PlayedByMe < 5 && OwnLedRank(f, 1) == kAce && OwnLedRank(f, 2) == kQueen && OwnLedRank(f, 3) == 0 &&
        SeatSuitMemo.Seat == CurSeat && SeatSuitMemo.Suit == f.LedSuit)
        return Act::Top;
    if (OppFirstBidByLHO() && NotTrumpsLed(f) && OppMadeTakeoutDbl()) {
        const i32 points = HCP + DummyShape.HCP;
        if (((points >= 25 && LedCardRank() >= kQueen) || points >= 26) &&
            (FindFinesseTowardPartner(false) || FindPartnerAKJSuitQueenOut())) {
            CurSuit = f.LedSuit;
            return Act::Top;
        }
    }
    CurSuit = f.LedSuit;
    if (SuitContract && PlayedRankOf(f.Trump, 1) <= kEight && OneMoreTrickDefeats() && SideTrumpHonourCount() == 5 &&
        SideTrumpLen >= 9 && DealtRankOf(f.Trump, 6) != 0 && RankAccountedForInSuit(f.Trump, kNine) &&
        ShortWeakSuit == f.LedSuit)
        return Act::Follow;
    CurSuit = f.LedSuit;
    i32 slot = 2;
    if (OwnLedRank(f, 2) == 0) slot = 1;
    else if (OwnLedRank(f, 4) != 0 && AreRanksEquivalent(OwnLedRank(f, 2), OwnLedRank(f, 4))) slot = 4;
    else if (OwnLedRank(f, 3) != 0 && AreRanksEquivalent(OwnLedRank(f, 2), OwnLedRank(f, 3))) slot = 3;
    CurCardIdx = slot;
    UpdateTrickWinner();
    return Act::Done;
}

Act CheapUnderDummysTrumpQueen(bool&, F& f)
{
    if (!SuitContract || ContractLevelChar() >= '6' || !TrumpsLedIn(f) || PartnerLedRank(f, 1) != kQueen || !BeatsWinnerF) return Act::None;
    if (!HasMasterCard() || PartnerTopIsWinner(false) || !NotOpeningSuit(f) || WinningRank() >= PartnerLedRank(f, 1)) return Act::None;
    TCallRec opp = kEmptyCall;
    OppFirstBid(opp);
    // A call record writes notrump as 't'.
    if (!OppFirstBidByRHO() || opp.Strain != 't') return Act::None;
    if (LedPlayedRank(f, 2) < kNine || LedPlayedRank(f, 1) != kJack || SideTrumpLen != 8 || OppOutOfTrumps()) return Act::None;
    return Act::Cheapest;
}

Act CheapWithTopsOut(bool&, F& f)
{
    if (!SuitContract || !BeatsWinnerF || !HasMasterCard() || PartnerTopIsWinner(false) || !NotOpeningSuit(f))
        return Act::None;
    if (!f.TrumpsCounted || OwnLedRank(f, 2) < kTen || PartnerLedRank(f, 1) < kTen || OwnLedRank(f, 3) == 0 || PartnerLedRank(f, 3) == 0) return Act::None;
    return LedPlayedRank(f, 2) == 0 && RankStillOut(kKing) && RankStillOut(kQueen) ? Act::Cheapest : Act::None;
}

Act CheapAceOverDummysShortQueen(bool&, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || ContractLevelChar() >= '6' || PartnerRankIn(f, t, 1) != kQueen || OwnRankChecked(t, 1) != kAce || OwnRankChecked(t, 2) >= WinningRank())
        return Act::None;
    if (PartnerRankIn(f, t, 3) != 0 || PlayedRankOf(t, 2) != 0 || TrickMargin != 0 || !TrumpsLedIn(f) || !BeatsWinnerF)
        return Act::None;
    return !PartnerTopIsWinner(false) && NotOpeningSuit(f) ? Act::Cheapest : Act::None;
}

Act CheapAceQueenLowInBidHand(bool&, F& f)
{
    if (LedPlayedRank(f, 2) != 0 || WinningRank() == kKing || DealtRankOf(f.LedSuit, 1) != kAce ||
        DealtRankOf(f.LedSuit, 2) >= kQueen || PartnerLedRank(f, 1) != kQueen)
        return Act::None;
    return !FindPartnerEntry(false) && !MakesContractWith(1) && !OneMoreTrickDefeats() ? Act::Cheapest : Act::None;
}

Act FollowWhileDummyCanWin(bool&, F& f)
{
    if (!SuitContract || !(f.PlayedByMe >= 10 || TrickMargin == 0) || !BeatsWinnerF || !HasMasterCard()) return Act::None;
    if (PartnerTopIsWinner(false)) return Act::None;
    const bool openingOk = NotOpeningSuit(f) || (OpeningLd.Rank <= kTen && f.TrumpsCounted);
    if (!openingOk || !(PartnerLedRank(f, 1) <= WinningRank() || !LhoOutOfSuit())) return Act::None;
    if (OwnLedRank(f, 1) == kAce && PartnerLedRank(f, 1) == kQueen && OwnLedRank(f, 2) != 0 && PartnerLedRank(f, 2) != 0 && OwnLedRank(f, 2) <= kNine && RankStillOut(kKing) &&
        CombinedSuitLen() < 6)
        return Act::None;
    return Act::Follow;
}

Act FollowToKeepTrumpFinesse(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || TrumpsLedIn(f) || DealtRankOf(t, 1) > kNine) return Act::None;
    const bool threeJackTen = HeldCountChecked(f.Partner, t) == 3 && PartnerRankIn(f, t, 2) == kJack && PartnerRankIn(f, t, 3) == kTen &&
                              PlayedRankOf(t, 1) <= kNine;
    const bool shortHigh = HeldCountChecked(f.Partner, t) <= 2 && PartnerRankIn(f, t, 2) >= kTen && PlayedRankOf(t, 2) >= kTen;
    if (!threeJackTen && !shortHigh) return Act::None;
    CurSuit = f.LedSuit;
    if (OwnLedRank(f, 1) <= WinningRank() || !HasMasterCard() || IsCurSuitSideLong() || !NoWinnersOutsideLedSuit(false))
        return Act::None;
    CurSuit = f.LedSuit;
    FollowCardRules(D);
    FinesseSuit = t;
    return Act::Done;
}

Act CheapUnderDummysWinnerWhenDefeatable(bool&, F& f)
{
    if (ContractLevelChar() >= '6' || !OneMoreTrickDefeats() || NTSlamLdMadeF || PartnerLedRank(f, 2) == 0 || !PartnerTopIsWinner(false)) return Act::None;
    return (NotrumpPlay() || NotTrumpsLed(f)) && OwnLedRank(f, 1) > WinningRank() && HasMasterCard() ? Act::Cheapest : Act::None;
}

Act SecondInDummysLongSuit(bool& D, F& f)
{
    if (!SuitContract || TrumpsLedIn(f) || !IsCurSuitSideLong() || !HasTrumpsAndOneSideSuit(false)) return Act::None;
    CurSuit = f.LedSuit;
    if (!HasMasterCard() || !GapOut(f) || MakesContractWith(1) || OwnLedRank(f, 2) <= WinningRank()) return Act::None;
    ChooseSlotAndUpdateWinner(D, 2);
    return Act::Done;
}

Act CheapWithLhoOut(bool&, F& f)
{
    if (PartnerLedRank(f, 2) == 0 || PartnerTopIsWinner(false) || !(NotrumpPlay() || NotTrumpsLed(f)) || PartnerLedRank(f, 1) <= WinningRank()) return Act::None;
    return HasMasterCard() && LhoOutOfSuit() && !OppsOutOfLedSuit() ? Act::Cheapest : Act::None;
}

Act SecondWithWinnerMemo(bool& D, F& f)
{
    if (NTSlamLdMadeF || OwnLedRank(f, 2) == 0 || PartnerLedRank(f, 2) == 0 || PartnerTopIsWinner(false) || !NotrumpPlay()) return Act::None;
    if (OwnLedRank(f, 1) <= WinningRank() || OwnLedRank(f, 1) < kJack || !HasMasterCard()) return Act::None;
    if (WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != f.LedSuit || !WinnerMemo.Flag) return Act::None;
    if (LedPlayedRank(f, 2) > kTen || HasTwoTopWinners()) return Act::None;
    ChooseSlotAndUpdateWinner(D, 2);
    return Act::Done;
}

Act SlamCheapOverDummysWinner(bool&, F& f)
{
    if (ContractLevelChar() != '6' || !f.TrumpsCounted || !OneMoreTrickDefeats() || OwnLedRank(f, 1) < kKing || !PartnerTopIsWinner(false)) return Act::None;
    if (PartnerLedRank(f, 2) == 0 || PartnerLedRank(f, 2) >= OwnLedRank(f, 2) || !RankStillOut(kQueen) || OwnLedRank(f, 3) == 0 || !OppFirstBidByLHO()) return Act::None;
    return NotTrumpsLed(f) ? Act::Cheapest : Act::None;
}

Act AceWhenDefeatable(bool&, F& f)
{
    if (ContractLevelChar() >= '6' || TrickMargin < 1 || !OneMoreTrickDefeats() || NTSlamLdMadeF || PartnerLedRank(f, 2) == 0) return Act::None;
    if (PartnerTopIsWinner(false) || !(NotrumpPlay() || NotTrumpsLed(f)) || !PartnerHasTwoInSuit() || OwnLedRank(f, 1) != kAce)
        return Act::None;
    if (FindSuitToCash(f.LedSuit) != 0 || HasTwoTopWinners() || LedPlayedRank(f, 2) != 0) return Act::None;
    return Act::Top;
}

Act TopWhenDefeatable(bool&, F& f)
{
    if (!OneMoreTrickDefeats()) return Act::None;
    const bool early = !NTSlamLdMadeF &&
                       (PartnerLedRank(f, 2) != 0 || (!PartnerTopIsWinner(false) && PartnerLedRank(f, 2) == 0)) && (NotrumpPlay() || NotTrumpsLed(f));
    CurSuit = f.LedSuit;
    const bool slam = NTSlamLdMadeF && PartnerHasTwoInSuit();
    if (!early && !slam) return Act::None;
    if (OwnLedRank(f, 1) <= WinningRank() || !HasMasterCard()) return Act::None;
    const bool ok = !PartnerTopIsWinner(false) || !HasTwoTopWinners() || PartnerTopTwoAreWinners() ||
                    !PartnerShorterInSuit();
    return ok ? Act::Top : Act::None;
}

Act UnblockDiscardOverDummy(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || !BeatsWinnerF || !VoidInLedSuit(f) || !PartnerTopIsUnruffedMaster()) return Act::None;
    if (!FindUnblockDiscard()) return Act::None;
    D = true;
    CurCardIdx = ChosenCardIdx;
    CurSuit = ChosenSuit;
    UpdateTrickWinner();
    return Act::Done;
}

Act RuffHighInSlamAgainstHighLead(bool& D, F& f)
{
    if (Prefs.Basic || !SuitContract || f.TrumpsCounted || SideTrumpHonourCount() != 5 || SideTrumpLen < 10) return Act::None;
    if (!BeatsWinnerF || !VoidInLedSuit(f) || ContractLevelChar() < '6' || f.LedSuit != OpeningLd.Suit || OpeningLd.Rank < kTen)
        return Act::None;
    if (f.Dummy != f.Partner || DummyLongSuit() != f.LedSuit || PartnerLedRank(f, 2) < kQueen || LedPlayedRank(f, 1) < kQueen) return Act::None;
    CurSuit = f.Trump;
    PlayTopCardDone(D);
    return Act::Done;
}

Act RuffHighInSlamWithTwoSuits(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (Prefs.Basic || ContractLevelChar() < '6' || !SuitContract || !BeatsWinnerF || !VoidInLedSuit(f) || PartnerLedRank(f, 1) == 0) return Act::None;
    if (PartnerRankIn(f, t, 2) < kNine || OwnRankChecked(t, 2) < kNine) return Act::None;
    i32 side = 0;
    if (!PartnerTrumpsAndOneSuit(side) || !EitherHandTrumpsAndOneSideSuit() || ChosenSuit == side) return Act::None;
    if (OwnRankChecked(ChosenSuit, PartnerTrumpCount() + 1) != 0) return Act::None;
    CurSuit = t;
    PlayTopCardDone(D);
    return Act::Done;
}

// The first card a seat played in the suit led is the seven to the queen.
bool FirstCardMiddling(i32 seat, i32 suit)
{
    const i32 r = FirstPlays[seat][suit][1].Rank;
    return r >= kSeven && r <= kQueen;
}

Act RuffHighAgainstAnOverruff(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || TrumpsLedIn(f) || !BeatsWinnerF || !VoidInLedSuit(f)) return Act::None;
    if (SideTrumpHonourCount() != 5 || SideTrumpLen < 9 || LedPlayedRank(f, 6) == 0 || PlayedRankOf(f.Trump, 1) != 0)
        return Act::None;
    if (OwnRankChecked(f.Trump, 1) < kTen) return Act::None;
    const bool middling = FirstCardMiddling(RhoOf(CurSeat), f.LedSuit) || FirstCardMiddling(LhoOf(CurSeat), f.LedSuit);
    if (!middling || CombinedSuitLen() >= 7) return Act::None;
    CurSuit = f.Trump;
    PlayTopCardDone(D);
    return Act::Done;
}

constexpr Rule kRules[] = {
    CheapOverDummysSingletonKing, QueenFromAceQueenTenSixth,  SlamFollowAceQueenShort,
    TopWithLongSuitPlanAtThreeNotrump, CheapAceOverDummysHonour, FollowMasterOverShortDummyWithTrumps,
    FollowMasterForDummysLongSuit, CheapWithTenaceShortFit,  CheapAceTenOverDummysQueen,
    FinesseBlock,                 CheapUnderDummysTrumpQueen, CheapWithTopsOut,
    CheapAceOverDummysShortQueen, CheapAceQueenLowInBidHand, FollowWhileDummyCanWin,
    FollowToKeepTrumpFinesse,     CheapUnderDummysWinnerWhenDefeatable, SecondInDummysLongSuit,
    CheapWithLhoOut,              SecondWithWinnerMemo,       SlamCheapOverDummysWinner,
    AceWhenDefeatable,            TopWhenDefeatable,          UnblockDiscardOverDummy,
    RuffHighInSlamAgainstHighLead, RuffHighInSlamWithTwoSuits, RuffHighAgainstAnOverruff,
};

} // namespace

bool DeclarerSecondHonourRules(bool& Decided, TSecondFacts& f)
{
    return RunSecondRules(kRules, Decided, f);
}

} // namespace kestrix
