// The declarer's third-hand card to the dummy's lead, the tenace plays:
// with the master and a card two below it (A-Q, K-J...) it finesses, plays
// the top, a lower card of the tenace or the lowest card; and when the
// dummy's last card of the suit is winning, whether to overtake it.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "play/third_hand/declarer_third_stages.h"
#include "play/predicates/honour_holdings.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/decl_lead_finders.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/contract_counts.h"
#include "play/predicates/discard_tests.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/following_predicates.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/predicates/suit_lead_services.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

namespace {

using F = TFollowFacts;

i32 Own(i32 s, i32 k) { return IsSuit(s) ? RankOf(CurSeat, s, k) : 0; }
i32 Dum(const F& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }
i32 Own(const F& f, i32 k) { return Own(f.LedSuit, k); }
i32 Dum(const F& f, i32 k) { return Dum(f, f.LedSuit, k); }
i32 Played(const F& f, i32 k) { return PlayedRankOf(f.LedSuit, k); }
i32 Dealt(const F& f, i32 k) { return DealtRankOf(f.LedSuit, k); }
char Level() { return static_cast<char>(Auction.Contract.Level); }
bool NT() { return !SuitContract; }
bool NTOrCounted(const F& f) { return NT() || f.TrumpsCounted; }
bool Defeats() { return OppsDefeatWith(1, false); }
bool DummyWins(const F& f) { return WinningCard.Seat == f.Partner; }
i32 W() { return WinningCard.Rank; }
bool Out(i32 rank) { return !RankAccountedFor(rank); }
// The cards of the suit led the opponents still hold.
i32 LedOut() { return 13 - PlayedCount(false) - SideSuitLen(); }
i32 Lowest() { return BidSeatCurSuitLen(); }

// ---- The master with a tenace two below it: the slot ----

// Rows that play the lowest card, the top or a lower card of the tenace
// before the finesse; 0 when none applies.
i32 SlamLowUnderDummysNine(const F& f)
{
    if (f.PlayedByMe <= 6 || WinnerMemo.Suit != f.LedSuit || WinnerMemo.Seat != f.Partner || !WinnerMemo.Flag) return 0;
    if (!PlanActiveF || Level() < '6' || !DummyWins(f) || W() != kNine || !Out(kKing) || !Out(kJack)) return 0;
    return Played(f, 1) == kTen && FindSharedSuitToDevelop() ? Lowest() : 0;
}

i32 ThirdCardKeepingEntry(const F& f)
{
    if (!f.TrumpsCounted || Dealt(f, 4) != 0 || f.LedSuit == f.Trump || WinningCard.Suit == f.Trump) return 0;
    if (Own(f, 3) < kNine || Played(f, 3) != 0 || Level() >= '6' || !FindVoidSideSuit()) return 0;
    CurSuit = f.LedSuit;
    if (Dealt(f, 2) != kQueen || !Out(kKing) || Dealt(f, 3) <= W() || DummyWins(f)) return 0;
    if (!FindSharedSuitNoMaster() || Own(ChosenSuit, 2) != 0 || Own(f.Trump, 1) == 0) return 0;
    return !OppsDefeatWith(2, false) && !FindPartnerEntry(false) ? 3 : 0;
}

i32 ThirdCardDummyTrumpsAndSuit(const F& f)
{
    if (!f.TrumpsCounted || f.LedSuit == f.Trump || WinningCard.Suit == f.Trump || Own(f, 3) != kNine) return 0;
    if (Played(f, 3) != 0 || Level() >= '6' || Dealt(f, 2) != kQueen || !Out(kKing) || Dealt(f, 3) <= W()) return 0;
    if (Own(f.Trump, 1) == 0 || Defeats() || f.CombinedLen < 7 || !HasTrumpsAndOneSideSuit(false)) return 0;
    return HasTrumpsAndOneSideSuit(true) && ChosenSuit == f.LedSuit ? 3 : 0;
}

i32 SlamTopWithLongSuitRun(const F& f)
{
    const i32 m = WinnerMemo.Suit;
    if (!NT() || m <= 0 || m == f.LedSuit || !IsSuit(m) || Level() < '6' || TrickMargin != 1) return 0;
    if (PlayedRankOf(m, 8) == 0 || (Own(m, 1) != kAce && Dum(f, m, 1) != kAce) || f.CombinedLen < 8) return 0;
    CurSuit = f.LedSuit;
    return CountTopHonours() >= 3 ? 1 : 0;
}

i32 LowAfterTakeoutDouble(const F& f)
{
    if (f.PlayedByMe < 8 || !f.TrumpsCounted || !OppFirstBidByLHO() || !OppMadeTakeoutDbl() || Played(f, 3) != 0)
        return 0;
    if (Dealt(f, 1) != kAce || Dealt(f, 2) != kQueen || Dealt(f, 3) < kNine || Own(f, 3) == 0) return 0;
    return Out(kKing) && Out(kJack) && EitherHandTrumpsAndOneSideSuit() ? Lowest() : 0;
}

i32 DummyTrumpsAndOneSuit(F& f)
{
    if (!f.TrumpsCounted || !PartnerTrumpsAndOneSuit(f.HeldSuitB)) return 0;
    if (!HasTrumpsAndOneSideSuit(false) || ChosenSuit != f.HeldSuitB || Dum(f, 1) < kEight) return 0;
    if (Played(f, 3) != 0 || Dealt(f, 1) != kAce || Dealt(f, 2) != kQueen || Dealt(f, 4) != 0) return 0;
    if (DealtRankOf(ChosenSuit, 3) < kEight || CombinedChosenSuitLen() != 6) return 0;
    if (Out(kKing) && Out(kJack) && Out(kTen)) return 3;
    if (W() == kKing && !DummyWins(f) && Out(kJack) && Out(kTen)) return 1;
    return 2;
}

i32 LowUnderDummysPlannedLead(const F& f)
{
    return W() < kSeven && Dum(f, 2) >= kSeven && Dum(f, 1) < kJack && PlanLeadF ? Lowest() : 0;
}

i32 TenFromAceQueenTen(const F& f)
{
    if (f.PlayedByMe >= 5 || !NT() || Played(f, 3) != 0 || Own(f, 1) != kAce || Own(f, 2) != kQueen) return 0;
    if (Own(f, 3) != kTen || Own(f, 3) <= W() || f.CombinedLen >= 9 || !Out(kKing) || !Out(kJack)) return 0;
    return !OppFirstBidByLHO() && !MakesContractWith(1) ? 3 : 0;
}

i32 TopWhenTheTopMakesIt(const F& f)
{
    if (!LowWinnerFoundF || !NTOrCounted(f) || Own(f, 1) <= W()) return 0;
    const bool winners = HasTwoTopWinners() || (PartnerTopIsWinner(false) && Own(f, 2) != 0) ||
                         FindSuitToCash(f.LedSuit) > 0;
    return winners && MakesContractWith(2) ? 1 : 0;
}

bool AceQueen(const F& f) { return LowWinnerFoundF && NT() && Own(f, 1) == kAce && Own(f, 2) == kQueen; }

i32 LowerTenaceCardWithNoCashingSuit(const F& f)
{
    if (!AceQueen(f) || Own(f, 3) == 0 || FindSuitToCash(f.LedSuit) != 0) return 0;
    i32 a = 0, b = 0;
    return FindTwoSuitsHeld(a, b) && PlanLeadF && MakesContractWith(2) ? 3 : 0;
}

i32 LowUnderDummysHighCard(const F& f)
{
    if (!AceQueen(f) || Own(f, 3) < kNine || FindSuitToCash(f.LedSuit) == 0 || !PlanLeadF) return 0;
    return DummyWins(f) && W() >= kNine ? Lowest() : 0;
}

i32 TopWithTwoSuitsEach(const F& f)
{
    if (!AceQueen(f) || Own(f, 3) != kJack || FindSuitToCash(f.LedSuit) != 0 || DummyWins(f)) return 0;
    i32 a = 0, b = 0, c = 0, d = 0;
    return FindTwoSuitsHeld(a, b) && PartnerHoldsTwoSuits(c, d) ? 1 : 0;
}

i32 TopWithCashingSuitToFollow(const F& f)
{
    if (!LowWinnerFoundF || !NTOrCounted(f) || !HasMasterCard()) return 0;
    const i32 s = FindSuitToCash(f.LedSuit);
    if (s <= 0) return 0;
    if (AreRanksEquivalentIn(Own(s, 1), Own(s, 2), s) && MakesContractWith(3)) return 1;
    return AreRanksEquivalentIn(Own(s, 1), Own(s, 3), s) && MakesContractWith(4) ? 1 : 0;
}

i32 TenaceSlot(F& f)
{
    if (LedOut() <= 1) return 1;
    CurSuit = f.LedSuit;
    if (SequenceTouchesWinner()) return Lowest();
    if (DummyWins(f) && Own(f, 2) == W() + 1) return Lowest();
    using Row = i32 (*)(F&);
    static constexpr Row kRows[] = {
        [](F& g) { return SlamLowUnderDummysNine(g); },      [](F& g) { return ThirdCardKeepingEntry(g); },
        [](F& g) { return ThirdCardDummyTrumpsAndSuit(g); }, [](F& g) { return SlamTopWithLongSuitRun(g); },
        [](F& g) { return LowAfterTakeoutDouble(g); },       DummyTrumpsAndOneSuit,
        [](F& g) { return LowUnderDummysPlannedLead(g); },   [](F& g) { return TenFromAceQueenTen(g); },
        [](F& g) { return TopWhenTheTopMakesIt(g); },        [](F& g) { return LowerTenaceCardWithNoCashingSuit(g); },
        [](F& g) { return LowUnderDummysHighCard(g); },      [](F& g) { return TopWithTwoSuitsEach(g); },
        [](F& g) { return TopWithCashingSuitToFollow(g); },
    };
    for (Row r : kRows) {
        CurSuit = f.LedSuit;
        if (const i32 slot = r(f); slot != 0) return slot;
    }
    return 2;  // the finesse
}

bool MasterWithTenace(bool& D, F& f)
{
    const i32 top = Own(f, 1);
    if (!NTOrCounted(f) || !HasMasterCard() || Own(f, 2) != top - 2 || Defeats() || !Out(top - 1)) return false;
    if (Own(f, 2) <= W() || !(top == kAce || f.CombinedLen < 6)) return false;
    if (NoWinnersOutsideLedSuit(false) || MakesContractWith(1)) return false;
    const i32 slot = TenaceSlot(f);
    CurSuit = f.LedSuit;
    CurCardIdx = slot;
    if (NT() && slot == 2 && !IsCurSuitSideLong() && Own(f, 1) < kTen && Dum(f, 1) < kTen) {
        SuitSeatNote = TSuitSeatNoteRec{f.LedSuit, CurSeat};
    } else if (Prefs.Advanced && NT() && !Defeats() && Dum(f, 1) != 0 && Dum(f, 1) < kTen && Own(f, 3) != 0 &&
               Own(f, 3) < kTen && Own(f, 2) == kQueen && Out(kKing) && f.CombinedLen >= 7 && f.CombinedLen <= 10 &&
               LedOut() >= 3 && PlanLeadF) {
        CurSuit = f.LedSuit;
        PlayLowInLedSuit(D);
    }
    D = true;
    UpdateTrickWinner();
    return true;
}

// ---- The other rules ----

bool DummyWinsWithItsLast(const F& f)
{
    return NTOrCounted(f) && DummyWins(f) && LowWinnerFoundF && Dum(f, 1) == 0 && Own(f, 2) != 0;
}

bool OvertakeThroughPlayedCards(bool& D, F& f)
{
    if (!DummyWinsWithItsLast(f) || !TopTwoAboveWinnerGapPlayed()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool SlamTwoTopWinnersNotThree(bool& D, F& f)
{
    if (!NT() || Level() < '6' || Played(f, 4) == 0 || Played(f, 8) != 0 || !LowWinnerFoundF || Dum(f, 1) != 0)
        return false;
    if (Own(f, 3) < kNine || FindPartnerEntry(false)) return false;
    CurSuit = f.LedSuit;
    if (!HasTwoTopWinners() || HasThreeTopWinners() || OppOutOfCurSuit() || LedOut() < 3) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool TenInPlannedSuitAtThreeNotrump(bool& D, F& f)
{
    if (Level() != '3' || !NT() || PlanSuits[0] != f.LedSuit || !PlanActiveF || !DummyWins(f) || W() >= kNine)
        return false;
    if (Played(f, 1) < kKing || Own(f, 2) < kQueen || !LowWinnerFoundF || Dum(f, 1) != 0 || Own(f, 4) == 0) return false;
    if (!HasMasterCard() || PartnerWinsTrick() || Played(f, 7) != 0 || !Out(kJack) || Own(f, 3) != kTen) return false;
    CurCardIdx = 3;
    D = true;
    UpdateTrickWinner();
    return true;
}

bool QueenOnTopInShortWeakSuit(bool& D, F& f)
{
    if (!f.TrumpsCounted || Level() >= '6' || !DummyWins(f) || W() > kTen) return false;
    if (Played(f, 8) != 0 || Played(f, 6) == 0 || Played(f, 1) < kKing || ShortWeakSuit != f.LedSuit) return false;
    if (Own(f, 1) != kQueen || Own(f, 2) == 0 || Dum(f, 2) != 0 || HasMasterCard() || !FindSideSingleton()) return false;
    const i32 c = ChosenSuit;
    if (Dum(f, c, 1) == 0 || Dum(f, c, 2) != 0 || HasMasterIn(c) || PartnerTopIsWinner(true)) return false;
    if (!FindLongestSuitSideAKNoQ()) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool OvertakeWithLhoOut(bool& D, F& f)
{
    if (!DummyWinsWithItsLast(f) || TopTwoAboveWinnerGapPlayed() || !HasMasterCard() || !LhoOutOfSuit()) return false;
    if (FindSuitToCash(f.LedSuit) <= 0) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool SlamTenSecond(bool& D, F& f)
{
    if (!Prefs.Advanced || !f.TrumpsCounted || Level() != '6' || !DummyWins(f) || !LowWinnerFoundF) return false;
    if (Dum(f, 1) != 0 || Own(f, 2) != kTen || !HasMasterCard() || TopTwoAboveWinnerGapPlayed()) return false;
    if (PartnerWinsTrick() || Played(f, 4) == 0 || (W() != kNine && W() != kJack)) return false;
    if (LedSuitFinesseSpot() || Defeats() || !PartnerLacksMasterOutside(f.LedSuit, false)) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool FollowUnderDummysLast(bool& D, F& f)
{
    if (!DummyWinsWithItsLast(f) || TopTwoAboveWinnerGapPlayed()) return false;
    if (Own(f, 1) == W() + 1 || Own(f, 1) == W() - 1 || LedSuitFinesseSpot()) return false;
    CurSuit = f.LedSuit;
    if (HasMasterCard() && PartnerWinsTrick() && (Played(f, 7) == 0 || f.TrumpsCounted) &&
        AreRanksEquivalent(Own(f, 1), W()) && Own(f, 2) - 1 == W() && LedOut() <= 2)
        return false;
    CurSuit = f.LedSuit;
    FollowCardRules(D);
    if (!D) FinesseSuit = 0;
    return true;
}

using Rule = bool (*)(bool&, F&);
constexpr Rule kRules[] = {
    OvertakeThroughPlayedCards, MasterWithTenace,   SlamTwoTopWinnersNotThree, TenInPlannedSuitAtThreeNotrump,
    QueenOnTopInShortWeakSuit,  OvertakeWithLhoOut, SlamTenSecond,             FollowUnderDummysLast,
};

} // namespace

void DeclarerThirdTenacePlays(bool& Decided, TFollowFacts& f)
{
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return;
    }
    CurSuit = f.LedSuit;
}

} // namespace kestrix
