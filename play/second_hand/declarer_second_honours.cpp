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
#include "play/second_hand/second_hand_rules.h"
#include "play/second_hand/finesse_suit_finders.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/finesse.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/second_hand/declarer_follow_tests.h"
#include "play/second_hand/plan_setters.h"
#include "play/predicates/trick_one_tests.h"
#include "play/second_hand/trick_tests.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

namespace {

using F = TSecondFacts;

enum class Act { None, Follow, Cheapest, Top, Done };

i32 Mine(i32 s, i32 k) { return IsSuit(s) ? RankOf(CurSeat, s, k) : 0; }
i32 His(const F& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }
i32 My(const F& f, i32 k) { return Mine(f.LedSuit, k); }
i32 Ptn(const F& f, i32 k) { return His(f, f.LedSuit, k); }
i32 Played(const F& f, i32 k) { return PlayedRankOf(f.LedSuit, k); }
i32 Lead() { return CurrentTrick[1].Rank; }
i32 Winner() { return WinningCard.Rank; }
char Level() { return static_cast<char>(Auction.Contract.Level); }
bool NT() { return !SuitContract; }
i32 LS() { return DummyShape.LongSuit; }
bool Defeats() { return OppsDefeatWith(1, false); }
bool LedIsTrumps(const F& f) { return SuitContract && f.LedSuit == f.Trump; }
bool NotTrumpsLed(const F& f) { return !LedIsTrumps(f); }
bool Out(i32 rank) { return !RankAccountedFor(rank); }
bool IAmVoid(const F& f) { return My(f, 1) == 0; }
bool NotOpeningSuit(const F& f) { return f.LedSuit != OpeningLd.Suit; }
bool GapOut(const F& f) { return My(f, 1) == My(f, 2) + 2 && Out(My(f, 2) + 1); }
i32 Len(i32 seat, i32 s) { return IsSuit(s) ? HeldCount(seat, s) : 0; }

void Card(bool& D, i32 k)
{
    CurCardIdx = k;
    D = true;
    UpdateTrickWinner();
}

using Rule = Act (*)(bool&, F&);

Act CheapOverDummysSingletonKing(bool&, F& f)
{
    return My(f, 1) == kAce && Ptn(f, 1) == kKing && Ptn(f, 2) == 0 ? Act::Cheapest : Act::None;
}

Act QueenFromAceQueenTenSixth(bool& D, F& f)
{
    if (!Prefs.Advanced || !(f.TrumpsCounted || NT() || LedIsTrumps(f))) return Act::None;
    if (My(f, 1) != kAce || My(f, 2) != kQueen || My(f, 3) != kTen || My(f, 6) == 0) return Act::None;
    if (Len(f.Partner, f.LedSuit) != 3 || Ptn(f, 1) > kNine) return Act::None;
    Card(D, 2);
    return Act::Done;
}

Act SlamFollowAceQueenShort(bool&, F& f)
{
    if (!NT() || Level() != '6' || !BeatsWinnerF || !Out(kKing) || My(f, 1) != kAce || My(f, 2) != kQueen ||
        My(f, 4) != 0)
        return Act::None;
    if (Ptn(f, 2) == 0 || CombinedSuitLen() >= 6 || LongestSideLongSuit(true) == 0 || HasVoid() || HasSingleton())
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
    if (!NT() || f.PlayedByMe != 3 || !IsSuit(OpeningLd.Suit) || PlayedRankOf(OpeningLd.Suit, 3) != kQueen)
        return Act::None;
    if (!BeatsWinnerF || !Out(kKing) || My(f, 1) != kAce || (My(f, 2) != kQueen && My(f, 2) != kJack)) return Act::None;
    if ((Ptn(f, 1) != kQueen && Ptn(f, 1) != kJack) || Level() != '3' || Played(f, 2) != 0) return Act::None;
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
    if (!(NT() || (SuitContract && f.TrumpsCounted)) || !BeatsWinnerF || !Out(kKing) || My(f, 1) != kAce)
        return Act::None;
    const bool mine = My(f, 2) == kQueen || My(f, 2) == kJack;
    const bool his = Ptn(f, 1) == kQueen || Ptn(f, 1) == kJack;
    return mine && his ? Act::Cheapest : Act::None;
}

Act FollowMasterOverShortDummyWithTrumps(bool&, F& f)
{
    if (!f.TrumpsCounted || LedIsTrumps(f) || Ptn(f, 2) != 0 || His(f, f.Trump, 1) == 0 || Lead() >= My(f, 1))
        return Act::None;
    return !PartnerTopIsWinner(false) && HasMasterCard() ? Act::Follow : Act::None;
}

Act FollowMasterForDummysLongSuit(bool&, F& f)
{
    const i32 ls = LS();
    if (!f.TrumpsCounted || LedIsTrumps(f) || !HasMasterCard() || !IsSuit(ls)) return Act::None;
    if (Len(f.Partner, ls) < 5 || His(f, ls, 1) != kAce || His(f, ls, 2) != kQueen || Mine(ls, 1) == 0) return Act::None;
    if (!OppOutOfSuitOf(ls) || LhoOutOfSuitOf(ls) || RankAccountedForInSuit(ls, kKing) || DummyStartSuitLenOf(ls) < 7)
        return Act::None;
    return Act::Follow;
}

Act CheapWithTenaceShortFit(bool&, F& f)
{
    const bool counted = f.TrumpsCounted && NotTrumpsLed(f) && (Ptn(f, 2) != 0 || His(f, f.Trump, 1) == 0);
    if (!(counted || NT()) || !HasMasterCard() || !GapOut(f) || CombinedSuitLen() >= 6) return Act::None;
    return Act::Cheapest;
}

Act CheapAceTenOverDummysQueen(bool&, F& f)
{
    if (My(f, 1) != kAce || !(f.PlayedByMe == 1 || Played(f, 5) == 0) || My(f, 2) != kTen || My(f, 3) == 0)
        return Act::None;
    return Ptn(f, 1) == kQueen && Ptn(f, 2) == 0 && Winner() <= kNine && Out(kKing) ? Act::Cheapest : Act::None;
}

Act FinesseBlock(bool& D, F& f)
{
    const bool fit = SuitContract && PlayedRankOf(f.Trump, 4) == 0 && His(f, f.Trump, 1) != 0 && Ptn(f, 2) != 0;
    if (Level() >= '6' || !(NT() || f.TrumpsCounted || fit) || !HasMasterCard() || PartnerTopIsWinner(false))
        return Act::None;
    if (My(f, 1) != My(f, 2) + 2 || !(Defeats() || Out(kKing))) return Act::None;
    D = true;
    CurSuit = f.LedSuit;
    if (Defeats() && OppFirstBidByLHO() && OppFirstBidSuit() == f.LedSuit) return Act::Follow;
    const i32 o = OpeningLd.Suit;
    if (Prefs.Advanced && SuitContract && !f.TrumpsCounted && NotTrumpsLed(f) && Level() < '6' && f.PlayedByMe < 5 &&
        PlayedRankOf(f.Trump, 1) == 0 && Played(f, 2) == 0 && My(f, 1) == kAce && My(f, 2) == kQueen &&
        My(f, 3) == 0 && OppFirstBidByLHO() && SideOvercaller() == BidLetter && OpeningLd.Rank == kQueen &&
        IsSuit(o) && o != f.Trump && His(f, o, 1) == kKing && Mine(o, 1) == 0 && PlayedRankOf(o, 2) == kQueen &&
        PlayedCards[o][1].Seat == RhoOf(CurSeat) && DealtRankOf(o, 1) <= kTen) {
        TCallRec second = kEmptyCall;
        OppSecondBid(second);
        if (IsBlankCallLetter(second.By)) return Act::Follow;
    }
    CurSuit = f.LedSuit;
    if (My(f, 2) == kQueen && Ptn(f, 1) == kJack) return Act::Cheapest;
    if (SuitPlanSet && f.PlayedByMe < 5 && My(f, 1) == kAce && My(f, 2) == kQueen && My(f, 3) == 0 &&
        SeatSuitMemo.Seat == CurSeat && SeatSuitMemo.Suit == f.LedSuit)
        return Act::Top;
    if (OppFirstBidByLHO() && NotTrumpsLed(f) && OppMadeTakeoutDbl()) {
        const i32 points = HCP + DummyShape.HCP;
        if (((points >= 25 && Lead() >= kQueen) || points >= 26) &&
            (FindFinesseTowardPartner(false) || FindPartnerAKJSuitQueenOut())) {
            CurSuit = f.LedSuit;
            return Act::Top;
        }
    }
    CurSuit = f.LedSuit;
    if (SuitContract && PlayedRankOf(f.Trump, 1) <= kEight && Defeats() && SideTrumpHonourCount() == 5 &&
        SideTrumpLen >= 9 && DealtRankOf(f.Trump, 6) != 0 && RankAccountedForInSuit(f.Trump, kNine) &&
        ShortWeakSuit == f.LedSuit)
        return Act::Follow;
    CurSuit = f.LedSuit;
    i32 slot = 2;
    if (My(f, 2) == 0) slot = 1;
    else if (My(f, 4) != 0 && AreRanksEquivalent(My(f, 2), My(f, 4))) slot = 4;
    else if (My(f, 3) != 0 && AreRanksEquivalent(My(f, 2), My(f, 3))) slot = 3;
    CurCardIdx = slot;
    UpdateTrickWinner();
    return Act::Done;
}

Act CheapUnderDummysTrumpQueen(bool&, F& f)
{
    if (!SuitContract || Level() >= '6' || !LedIsTrumps(f) || Ptn(f, 1) != kQueen || !BeatsWinnerF) return Act::None;
    if (!HasMasterCard() || PartnerTopIsWinner(false) || !NotOpeningSuit(f) || Winner() >= Ptn(f, 1)) return Act::None;
    TCallRec opp = kEmptyCall;
    OppFirstBid(opp);
    if (!OppFirstBidByRHO() || opp.Strain != 'n') return Act::None;
    if (Played(f, 2) < kNine || Played(f, 1) != kJack || SideTrumpLen != 8 || OppOutOfTrumps()) return Act::None;
    return Act::Cheapest;
}

Act CheapWithTopsOut(bool&, F& f)
{
    if (!SuitContract || !BeatsWinnerF || !HasMasterCard() || PartnerTopIsWinner(false) || !NotOpeningSuit(f))
        return Act::None;
    if (!f.TrumpsCounted || My(f, 2) < kTen || Ptn(f, 1) < kTen || My(f, 3) == 0 || Ptn(f, 3) == 0) return Act::None;
    return Played(f, 2) == 0 && Out(kKing) && Out(kQueen) ? Act::Cheapest : Act::None;
}

Act CheapAceOverDummysShortQueen(bool&, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || Level() >= '6' || His(f, t, 1) != kQueen || Mine(t, 1) != kAce || Mine(t, 2) >= Winner())
        return Act::None;
    if (His(f, t, 3) != 0 || PlayedRankOf(t, 2) != 0 || TrickMargin != 0 || !LedIsTrumps(f) || !BeatsWinnerF)
        return Act::None;
    return !PartnerTopIsWinner(false) && NotOpeningSuit(f) ? Act::Cheapest : Act::None;
}

Act CheapAceQueenLowInBidHand(bool&, F& f)
{
    if (Played(f, 2) != 0 || Winner() == kKing || DealtRankOf(f.LedSuit, 1) != kAce ||
        DealtRankOf(f.LedSuit, 2) >= kQueen || Ptn(f, 1) != kQueen)
        return Act::None;
    return !FindPartnerEntry(false) && !MakesContractWith(1) && !Defeats() ? Act::Cheapest : Act::None;
}

Act FollowWhileDummyCanWin(bool&, F& f)
{
    if (!SuitContract || !(f.PlayedByMe >= 10 || TrickMargin == 0) || !BeatsWinnerF || !HasMasterCard()) return Act::None;
    if (PartnerTopIsWinner(false)) return Act::None;
    const bool openingOk = NotOpeningSuit(f) || (OpeningLd.Rank <= kTen && f.TrumpsCounted);
    if (!openingOk || !(Ptn(f, 1) <= Winner() || !LhoOutOfSuit())) return Act::None;
    if (My(f, 1) == kAce && Ptn(f, 1) == kQueen && My(f, 2) != 0 && Ptn(f, 2) != 0 && My(f, 2) <= kNine && Out(kKing) &&
        CombinedSuitLen() < 6)
        return Act::None;
    return Act::Follow;
}

Act FollowToKeepTrumpFinesse(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || LedIsTrumps(f) || DealtRankOf(t, 1) > kNine) return Act::None;
    const bool threeJackTen = Len(f.Partner, t) == 3 && His(f, t, 2) == kJack && His(f, t, 3) == kTen &&
                              PlayedRankOf(t, 1) <= kNine;
    const bool shortHigh = Len(f.Partner, t) <= 2 && His(f, t, 2) >= kTen && PlayedRankOf(t, 2) >= kTen;
    if (!threeJackTen && !shortHigh) return Act::None;
    CurSuit = f.LedSuit;
    if (My(f, 1) <= Winner() || !HasMasterCard() || IsCurSuitSideLong() || !NoWinnersOutsideLedSuit(false))
        return Act::None;
    CurSuit = f.LedSuit;
    FollowCardRules(D);
    FinesseSuit = t;
    return Act::Done;
}

Act CheapUnderDummysWinnerWhenDefeatable(bool&, F& f)
{
    if (Level() >= '6' || !Defeats() || NTSlamLdMadeF || Ptn(f, 2) == 0 || !PartnerTopIsWinner(false)) return Act::None;
    return (NT() || NotTrumpsLed(f)) && My(f, 1) > Winner() && HasMasterCard() ? Act::Cheapest : Act::None;
}

Act SecondInDummysLongSuit(bool& D, F& f)
{
    if (!SuitContract || LedIsTrumps(f) || !IsCurSuitSideLong() || !HasTrumpsAndOneSideSuit(false)) return Act::None;
    CurSuit = f.LedSuit;
    if (!HasMasterCard() || !GapOut(f) || MakesContractWith(1) || My(f, 2) <= Winner()) return Act::None;
    Card(D, 2);
    return Act::Done;
}

Act CheapWithLhoOut(bool&, F& f)
{
    if (Ptn(f, 2) == 0 || PartnerTopIsWinner(false) || !(NT() || NotTrumpsLed(f)) || Ptn(f, 1) <= Winner()) return Act::None;
    return HasMasterCard() && LhoOutOfSuit() && !OppsOutOfLedSuit() ? Act::Cheapest : Act::None;
}

Act SecondWithWinnerMemo(bool& D, F& f)
{
    if (NTSlamLdMadeF || My(f, 2) == 0 || Ptn(f, 2) == 0 || PartnerTopIsWinner(false) || !NT()) return Act::None;
    if (My(f, 1) <= Winner() || My(f, 1) < kJack || !HasMasterCard()) return Act::None;
    if (WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != f.LedSuit || !WinnerMemo.Flag) return Act::None;
    if (Played(f, 2) > kTen || HasTwoTopWinners()) return Act::None;
    Card(D, 2);
    return Act::Done;
}

Act SlamCheapOverDummysWinner(bool&, F& f)
{
    if (Level() != '6' || !f.TrumpsCounted || !Defeats() || My(f, 1) < kKing || !PartnerTopIsWinner(false)) return Act::None;
    if (Ptn(f, 2) == 0 || Ptn(f, 2) >= My(f, 2) || !Out(kQueen) || My(f, 3) == 0 || !OppFirstBidByLHO()) return Act::None;
    return NotTrumpsLed(f) ? Act::Cheapest : Act::None;
}

Act AceWhenDefeatable(bool&, F& f)
{
    if (Level() >= '6' || TrickMargin < 1 || !Defeats() || NTSlamLdMadeF || Ptn(f, 2) == 0) return Act::None;
    if (PartnerTopIsWinner(false) || !(NT() || NotTrumpsLed(f)) || !PartnerHasTwoInSuit() || My(f, 1) != kAce)
        return Act::None;
    if (FindSuitToCash(f.LedSuit) != 0 || HasTwoTopWinners() || Played(f, 2) != 0) return Act::None;
    return Act::Top;
}

Act TopWhenDefeatable(bool&, F& f)
{
    if (!Defeats()) return Act::None;
    const bool early = !NTSlamLdMadeF &&
                       (Ptn(f, 2) != 0 || (!PartnerTopIsWinner(false) && Ptn(f, 2) == 0)) && (NT() || NotTrumpsLed(f));
    CurSuit = f.LedSuit;
    const bool slam = NTSlamLdMadeF && PartnerHasTwoInSuit();
    if (!early && !slam) return Act::None;
    if (My(f, 1) <= Winner() || !HasMasterCard()) return Act::None;
    const bool ok = !PartnerTopIsWinner(false) || !HasTwoTopWinners() || PartnerTopTwoAreWinners() ||
                    !PartnerShorterInSuit();
    return ok ? Act::Top : Act::None;
}

Act UnblockDiscardOverDummy(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || !BeatsWinnerF || !IAmVoid(f) || !PartnerTopIsUnruffedMaster()) return Act::None;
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
    if (!BeatsWinnerF || !IAmVoid(f) || Level() < '6' || f.LedSuit != OpeningLd.Suit || OpeningLd.Rank < kTen)
        return Act::None;
    if (f.Dummy != f.Partner || LS() != f.LedSuit || Ptn(f, 2) < kQueen || Played(f, 1) < kQueen) return Act::None;
    CurSuit = f.Trump;
    PlayTopCardDone(D);
    return Act::Done;
}

Act RuffHighInSlamWithTwoSuits(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (Prefs.Basic || Level() < '6' || !SuitContract || !BeatsWinnerF || !IAmVoid(f) || Ptn(f, 1) == 0) return Act::None;
    if (His(f, t, 2) < kNine || Mine(t, 2) < kNine) return Act::None;
    i32 side = 0;
    if (!PartnerTrumpsAndOneSuit(side) || !EitherHandTrumpsAndOneSideSuit() || ChosenSuit == side) return Act::None;
    if (Mine(ChosenSuit, PartnerTrumpCount() + 1) != 0) return Act::None;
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
    if (!SuitContract || f.TrumpsCounted || LedIsTrumps(f) || !BeatsWinnerF || !IAmVoid(f)) return Act::None;
    if (SideTrumpHonourCount() != 5 || SideTrumpLen < 9 || Played(f, 6) == 0 || PlayedRankOf(f.Trump, 1) != 0)
        return Act::None;
    if (Mine(f.Trump, 1) < kTen) return Act::None;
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
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        const Act a = r(Decided, f);
        if (a == Act::None) continue;
        CurSuit = f.LedSuit;
        if (a == Act::Follow) FollowCardRules(Decided);
        else if (a == Act::Cheapest) PlayLowInLedSuit(Decided);
        else if (a == Act::Top) PlayTopCardDone(Decided);
        return true;
    }
    CurSuit = f.LedSuit;
    return false;
}

} // namespace kestrix
