// The declarer's third-hand card to the dummy's lead, fourth stage, first
// rules: the dummy's card winning (let it win, overtake cheaply or follow
// by the general rules) and, with trumps led, which trump beats the trick.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/third_hand/declarer_third_stages.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/follow_facts.h"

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
bool Defeats() { return OppsDefeatWith(1, false); }
bool DummyWins(const F& f) { return WinningCard.Seat == f.Partner; }
bool TrumpsLed(const F& f) { return SuitContract && f.LedSuit == f.Trump; }
i32 W() { return WinningCard.Rank; }
i32 Count() { return PlayedCount(false) + SideSuitLen(); }
i32 TrumpCount() { return PlayedCount(true) + SideSuitLen(); }

using Rule = bool (*)(bool&, F&);

bool FollowWithGoodTopTrumps(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || !DummyWins(f) || !LowWinnerFoundF || !TrumpsLed(f)) return false;
    if (CurrentTrick[2].Suit == f.Trump || Own(f, 1) <= W()) return false;
    if (!((HasThreeTopWinners() && OppsHoldTrumpCount(3)) || (HasTwoTopWinners() && OppsHoldTrumpCount(2)))) return false;
    CurSuit = f.LedSuit;
    FollowCardRules(D);
    return true;
}

bool TopWithEqualsDummyOut(bool& D, F& f)
{
    if (Level() >= '6' || !SuitContract || f.TrumpsCounted || SolidTrumps || !DummyWins(f) || !LowWinnerFoundF)
        return false;
    if (!HasMasterCard() || Dum(f, 1) != 0 || Played(f, 7) != 0 || OppOutOfCurSuit()) return false;
    if (!AreRanksEquivalent(Own(f, 1), Own(f, 2)) || f.CombinedLen >= 7 || !FindSideSuitBothSingleton()) return false;
    CurSuit = f.LedSuit;
    CurCardIdx = 1;
    D = true;
    SetWinningCard();
    return true;
}

bool FollowWhenOpponentsAreOut(bool& D, F& f)
{
    if (!(f.TrumpsCounted || NT()) || !DummyWins(f) || !LowWinnerFoundF || Own(f, 2) == 0 || !HasMasterCard())
        return false;
    if (!OppsOutOfLedSuit() || !PartnerLacksMasterOutside(f.LedSuit, false)) return false;
    CurSuit = f.LedSuit;
    FollowCardRules(D);
    return true;
}

bool CheapJustAboveDummy(bool& D, F& f)
{
    if (!DummyWins(f) || !LowWinnerFoundF || Own(f, 1) != W() + 1) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool CheapOverQueenLed(bool& D, F& f)
{
    if (!DummyWins(f) || CurrentTrick[1].Rank != kQueen || Own(f, 1) != kAce || Own(f, 2) != kKing) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool CheapWhileDummyHolds(bool& D, F& f)
{
    if (!DummyWins(f) || !PartnerWinsTrick()) return false;
    CurSuit = f.LedSuit;
    if (!(NT() || f.TrumpsCounted || (Prefs.Advanced && !TrumpsLed(f) && !LhoShowedOutOfSuit()))) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool CheapUnderDummy(bool& D, F& f)
{
    if (!DummyWins(f) || Own(f, 1) == 0 || Own(f, 1) >= W()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool SecondOrThirdTrump(bool& D, F& f)
{
    if (!Prefs.Advanced || !TwoTopTrumpsF || !TrumpsLed(f) || TrumpCount() >= 12 || !RuffWithSecondOrThird())
        return false;
    D = true;
    return true;
}

bool WinToLeadAgain(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || Dum(f, 1) != 0 || Dum(f, f.Trump, 1) == 0) return false;
    if (PlayedTopRunLowest() != Own(f, 1) + 2 || Own(f, 1) - 1 == Own(f, 2)) return false;
    LeadPlan.DeclSuit = f.LedSuit;
    LeadPlan.DeclSeat = CurSeat;
    SecondCdLdF = true;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

// The slot of the card that beats the trick with the left-hand opponent
// out of the suit.
i32 LhoOutSlot(const F& f)
{
    const i32 t = f.Trump;
    const bool led = TrumpsLed(f);
    const i32 count = Count();
    if (led && FinesseSuit == t && Own(t, 2) != 0) return 2;
    if (led && count == 12 && !DummyWins(f) && HasMasterCard() && Own(t, 2) > W()) return 2;
    if ((f.TrumpsCounted || NT()) && count == 12 && DummyWins(f)) return BidSeatCurSuitLen();
    if (led && count == 12 && !DummyWins(f) && HasMasterCard()) return 1;
    if (led && count <= 12 && !DummyWins(f) && Own(t, 1) - 1 != W() && Own(t, 1) - 2 != CurrentTrick[1].Rank)
        return BidSeatTrumpLen();
    if (!led && f.TrumpsCounted && DummyWins(f) && Own(f, 1) != 0) return BidSeatCurSuitLen();
    if (led && DummyWins(f) && count == 11 && LhoOutOfTrumps()) return BidSeatTrumpLen();
    if ((led || f.TrumpsCounted) && count == 11 && Own(f, 1) > W() && HasTwoTopWinners()) return 1;
    if (led && HasMasterCard() && Own(t, 1) > W() && count == 12 && RhoOutOfTrumps()) return 1;
    if (led && DummyWins(f)) return BidSeatTrumpLen();
    return ChosenCardIdx;
}

bool BeatTheTrickLhoOut(bool& D, F& f)
{
    if (!LowWinnerFoundF || !(f.TrumpsCounted || NT() || TrumpsLed(f)) || !LhoShowedOutOfSuit()) return false;
    if (PartnerWinsTrick() || !FindLowestCdBeatingWinner(false)) return false;
    D = true;
    CurSuit = f.LedSuit;
    const i32 slot = LhoOutSlot(f);
    CurSuit = f.LedSuit;
    CurCardIdx = slot;
    if (slot != 1 && Dum(f, 1) != 0) {
        WinnerMemo.Suit = f.LedSuit;
        WinnerMemo.Seat = f.Partner;
    }
    UpdateTrickWinner();
    return true;
}

bool SlamTopForSafetyPlan(bool& D, F& f)
{
    if (!Prefs.Advanced || SkipLongFitF || Defeats() || Level() < '6' || !SuitContract || TrumpsLed(f)) return false;
    if (!TwoSideHonours() || SafePlayPlan.Seat != f.Partner || SafePlayPlan.Suit == f.LedSuit) return false;
    CurCardIdx = 1;
    D = true;
    SetWinningCard();
    return true;
}

// The trump to play when the second trump beats the trick; 0 leaves the
// card to the cheapest winner.
i32 SecondTrumpSlot(const F& f)
{
    const i32 t = f.Trump, u = LeadCard.Suit;
    if (Played(f, 1) != kAce && Own(f, 3) > W() && Dum(f, 1) != kAce && Own(f, 1) != kAce) {
        if (Own(f, 2) == kQueen && Played(f, 1) < kTen) return 1;
        return Own(f, 4) == Own(f, 3) - 1 ? 4 : 3;
    }
    if (LdToPartnerF && W() >= kTen && DummyWins(f)) return BidSeatCurSuitLen();
    if (LdToPartnerF && CurrentTrick[1].Rank >= kTen && WinningCard.Suit == CurrentTrick[1].Suit && W() >= kTen &&
        !Defeats() && !DummyWins(f))
        return 0;
    if (Count() == 12 && HasMasterCard()) return 1;
    if (OppFirstBidByRHO() && Level() < '6' && IsBlankCallLetter(OppOvercaller()) && Own(f, 1) == kAce && Own(f, 2) == kQueen &&
        Own(f, 3) >= kNine && Own(f, 4) != 0 && DummyWins(f) &&
        (W() >= kNine || (W() == kEight && RankAccountedFor(kNine))) && !RankAccountedFor(kKing) &&
        !RankAccountedFor(kJack) && !IsGameReached())
        return 4;
    if (Level() < '6' && Own(f, 2) == kKing && !SolidTrumps && SideTrumpLen == 8 && Dum(f, 2) == 0 &&
        Played(f, 3) == 0 && PlanLeadF)
        return 0;
    if (DummyWins(f) && Dum(f, 1) != 0) {
        const i32 d = Dum(f, t, PartnerTrumpCount());
        CurSuit = f.LedSuit;
        if (AreRanksEquivalent(d, Own(f, 2)) && d - 1 == W()) return 0;
    }
    CurSuit = f.LedSuit;
    const i32 l = DummyShape.LongSuit;
    if (Level() < '6' && Dum(f, 1) > 0 && Dum(f, 1) < kTen && SideTrumpLen == 8 && Own(f, 2) == kKing &&
        Own(f, 3) != 0 && !RankAccountedFor(kQueen) && !RankAccountedFor(kJack) && Played(f, 6) != 0 && IsSuit(l) &&
        l != t && DummyStartSuitLenOf(l) >= 5 && Dum(f, l, 1) == kAce && Own(l, 1) != 0 && Dum(f, l, 3) >= kTen)
        return 0;
    if (Own(f, 3) == 0 && Own(f, 2) != 0 && W() < kTen && !HasMasterCard()) return 1;
    CurSuit = f.LedSuit;
    if (DummyWins(f) && AreRanksEquivalent(Own(f, 2), W()) && HasMasterCard()) return 0;
    CurSuit = f.LedSuit;
    const bool sideSuit = IsSuit(u) && u != t && PlanSuits[0] == 0;
    if (Level() == '6' && DummyWins(f) && PlanLeaderSeat == CurSeat && PlanLeadF && f.PlayedByMe < 4 &&
        SideTrumpLen == 9 && !SolidTrumps && Played(f, 4) == 0 && Dealt(f, 2) == kKing && Dealt(f, 3) == kNine &&
        Own(f, 1) >= kKing && Played(f, 1) >= kSeven && sideSuit && SideDealtTopHonours(u, false) &&
        !LhoOutOfTrumps() && !RhoOutOfTrumps() && Own(u, 1) == kKing && Dum(f, u, 1) == kAce && Dum(f, u, 2) == 0)
        return 0;
    if (Level() == '4' && DummyWins(f) && PlanLeaderSeat == 0 && !PlanLeadF && f.PlayedByMe < 4 && SideTrumpLen == 8 &&
        !SolidTrumps && Played(f, 3) == 0 && Dealt(f, 2) < kJack && Own(f, 1) >= kQueen && Played(f, 1) <= kSeven &&
        sideSuit && !SideDealtTopHonours(u, false) && !LhoOutOfTrumps() && !RhoOutOfTrumps() &&
        !RankAccountedFor(kAce) && !RankAccountedFor(kJack) && Dum(f, 1) >= kQueen &&
        IsBlankCallLetter(f.OppBid.By) && SideFirstBidSuit() <= 0)
        return 1;
    if (Level() == '6' && DummyWins(f) && PlanLeaderSeat == 0 && !PlanLeadF && f.PlayedByMe < 4 && SideTrumpLen == 9 &&
        !SolidTrumps && !f.TrumpsCounted && RhoOutOfTrumps() && Dealt(f, 2) < kJack && Own(f, 1) >= kKing &&
        Dum(f, 1) >= kKing && (OpeningLd.Rank == kTen || OpeningLd.Rank == kTwo) && sideSuit &&
        SideDealtTopHonours(u, false) && IsBlankCallLetter(f.OppBid.By) && OppsHoldTrumpCount(3))
        return 1;
    return 2;
}

bool SecondTrumpBeatsTheTrick(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || !TrumpsLed(f) || !TwoSideHonours() || !LowWinnerFoundF) return false;
    if (Own(f, 2) <= W() || Own(f, 2) - 1 == W()) return false;
    D = true;
    const i32 slot = SecondTrumpSlot(f);
    CurSuit = f.LedSuit;
    if (slot == 0) {
        PlayLowInLedSuit(D);
        D = true;
    } else {
        CurCardIdx = slot;
    }
    UpdateTrickWinner();
    return true;
}

bool LowFromAceQueenOverDummysTen(bool& D, F& f)
{
    if (Prefs.Basic || TrickMargin <= 0 || W() != kTen || Own(f, 1) != kAce || Own(f, 2) != kQueen) return false;
    if (PartnerSuitLenCounted(false) + BidSeatCurSuitLen() > 7) return false;
    CurSuit = f.LedSuit;
    if (!(NT() || f.TrumpsCounted || (Prefs.Advanced && PairedOppOutOfTrumps())) || !DummyWins(f) || !LowWinnerFoundF)
        return false;
    CurSuit = f.LedSuit;
    if (ChooseLowestInCurSuit() == 0) return false;
    UpdateTrickWinner();
    D = true;
    return true;
}

constexpr Rule kRules[] = {
    FollowWithGoodTopTrumps, TopWithEqualsDummyOut, FollowWhenOpponentsAreOut, CheapJustAboveDummy,
    CheapOverQueenLed,       CheapWhileDummyHolds,  CheapUnderDummy,           SecondOrThirdTrump,
    WinToLeadAgain,          BeatTheTrickLhoOut,    SlamTopForSafetyPlan,      SecondTrumpBeatsTheTrick,
    LowFromAceQueenOverDummysTen,
};

} // namespace

void DeclarerThirdDummyWinsAndTrumpLeads(bool& Decided, TFollowFacts& f)
{
    for (Rule r : kRules) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return;
    }
    CurSuit = f.LedSuit;
}

} // namespace kestrix
