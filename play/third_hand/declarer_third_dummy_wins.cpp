// The declarer's third-hand card to the dummy's lead, fourth stage, first
// rules: the dummy's card winning (let it win, overtake cheaply or follow
// by the general rules) and, with trumps led, which trump beats the trick.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/facts_reads.h"
#include "play/predicates/follow_facts.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/plan_memory.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/shape_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/start_of_play.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/third_hand/declarer_third_stages.h"

namespace kestrix {

namespace {

using F = TFollowFacts;


using Rule = RuleFn<F>;

bool FollowWithGoodTopTrumps(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || !PartnerWinningIn(f) || !LowWinnerFoundF || !TrumpsLedIn(f)) return false;
    if (CurrentTrick[2].Suit == f.Trump || OwnLedRank(f, 1) <= WinningRank()) return false;
    if (!((HasThreeTopWinners() && OppsHoldTrumpCount(3)) || (HasTwoTopWinners() && OppsHoldTrumpCount(2)))) return false;
    CurSuit = f.LedSuit;
    FollowCardRules(D);
    return true;
}

bool TopWithEqualsDummyOut(bool& D, F& f)
{
    if (ContractLevelChar() >= '6' || !SuitContract || f.TrumpsCounted || SolidTrumps || !PartnerWinningIn(f) || !LowWinnerFoundF)
        return false;
    if (!HasMasterCard() || PartnerLedRank(f, 1) != 0 || LedPlayedRank(f, 7) != 0 || OppOutOfCurSuit()) return false;
    if (!AreRanksEquivalent(OwnLedRank(f, 1), OwnLedRank(f, 2)) || f.CombinedLen >= 7 || !FindSideSuitBothSingleton()) return false;
    CurSuit = f.LedSuit;
    CurCardIdx = 1;
    D = true;
    SetWinningCard();
    return true;
}

bool FollowWhenOpponentsAreOut(bool& D, F& f)
{
    if (!(f.TrumpsCounted || NotrumpPlay()) || !PartnerWinningIn(f) || !LowWinnerFoundF || OwnLedRank(f, 2) == 0 || !HasMasterCard())
        return false;
    if (!OppsOutOfLedSuit() || !PartnerLacksMasterOutside(f.LedSuit, false)) return false;
    CurSuit = f.LedSuit;
    FollowCardRules(D);
    return true;
}

bool CheapJustAboveDummy(bool& D, F& f)
{
    if (!PartnerWinningIn(f) || !LowWinnerFoundF || OwnLedRank(f, 1) != WinningRank() + 1) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool CheapOverQueenLed(bool& D, F& f)
{
    if (!PartnerWinningIn(f) || CurrentTrick[1].Rank != kQueen || OwnLedRank(f, 1) != kAce || OwnLedRank(f, 2) != kKing) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool CheapWhileDummyHolds(bool& D, F& f)
{
    if (!PartnerWinningIn(f) || !PartnerWinsTrick()) return false;
    CurSuit = f.LedSuit;
    if (!(NotrumpPlay() || f.TrumpsCounted || (Prefs.Advanced && !TrumpsLedIn(f) && !LhoShowedOutOfSuit()))) return false;
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
    return true;
}

bool CheapUnderDummy(bool& D, F& f)
{
    if (!PartnerWinningIn(f) || OwnLedRank(f, 1) == 0 || OwnLedRank(f, 1) >= WinningRank()) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool SecondOrThirdTrump(bool& D, F& f)
{
    if (!Prefs.Advanced || !TwoTopTrumpsF || !TrumpsLedIn(f) || PlayedTrumpsPlusSideLen() >= 12 || !RuffWithSecondOrThird())
        return false;
    D = true;
    return true;
}

bool WinToLeadAgain(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || PartnerLedRank(f, 1) != 0 || PartnerRankIn(f, f.Trump, 1) == 0) return false;
    if (PlayedTopRunLowest() != OwnLedRank(f, 1) + 2 || OwnLedRank(f, 1) - 1 == OwnLedRank(f, 2)) return false;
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
    const bool led = TrumpsLedIn(f);
    const i32 count = PlayedPlusSideLen();
    if (led && FinesseSuit == t && OwnRankChecked(t, 2) != 0) return 2;
    if (led && count == 12 && !PartnerWinningIn(f) && HasMasterCard() && OwnRankChecked(t, 2) > WinningRank()) return 2;
    if ((f.TrumpsCounted || NotrumpPlay()) && count == 12 && PartnerWinningIn(f)) return BidSeatCurSuitLen();
    if (led && count == 12 && !PartnerWinningIn(f) && HasMasterCard()) return 1;
    if (led && count <= 12 && !PartnerWinningIn(f) && OwnRankChecked(t, 1) - 1 != WinningRank() && OwnRankChecked(t, 1) - 2 != CurrentTrick[1].Rank)
        return BidSeatTrumpLen();
    if (!led && f.TrumpsCounted && PartnerWinningIn(f) && OwnLedRank(f, 1) != 0) return BidSeatCurSuitLen();
    if (led && PartnerWinningIn(f) && count == 11 && LhoOutOfTrumps()) return BidSeatTrumpLen();
    if ((led || f.TrumpsCounted) && count == 11 && OwnLedRank(f, 1) > WinningRank() && HasTwoTopWinners()) return 1;
    if (led && HasMasterCard() && OwnRankChecked(t, 1) > WinningRank() && count == 12 && RhoOutOfTrumps()) return 1;
    if (led && PartnerWinningIn(f)) return BidSeatTrumpLen();
    return ChosenCardIdx;
}

bool BeatTheTrickLhoOut(bool& D, F& f)
{
    if (!LowWinnerFoundF || !(f.TrumpsCounted || NotrumpPlay() || TrumpsLedIn(f)) || !LhoShowedOutOfSuit()) return false;
    if (PartnerWinsTrick() || !FindLowestCdBeatingWinner(false)) return false;
    D = true;
    CurSuit = f.LedSuit;
    const i32 slot = LhoOutSlot(f);
    CurSuit = f.LedSuit;
    CurCardIdx = slot;
    if (slot != 1 && PartnerLedRank(f, 1) != 0) {
        WinnerMemo.Suit = f.LedSuit;
        WinnerMemo.Seat = f.Partner;
    }
    UpdateTrickWinner();
    return true;
}

bool SlamTopForSafetyPlan(bool& D, F& f)
{
    if (!Prefs.Advanced || SkipLongFitF || OneMoreTrickDefeats() || ContractLevelChar() < '6' || !SuitContract || TrumpsLedIn(f)) return false;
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
    if (LedPlayedRank(f, 1) != kAce && OwnLedRank(f, 3) > WinningRank() && PartnerLedRank(f, 1) != kAce && OwnLedRank(f, 1) != kAce) {
        if (OwnLedRank(f, 2) == kQueen && LedPlayedRank(f, 1) < kTen) return 1;
        return OwnLedRank(f, 4) == OwnLedRank(f, 3) - 1 ? 4 : 3;
    }
    if (LdToPartnerF && WinningRank() >= kTen && PartnerWinningIn(f)) return BidSeatCurSuitLen();
    if (LdToPartnerF && CurrentTrick[1].Rank >= kTen && WinningCard.Suit == CurrentTrick[1].Suit && WinningRank() >= kTen &&
        !OneMoreTrickDefeats() && !PartnerWinningIn(f))
        return 0;
    if (PlayedPlusSideLen() == 12 && HasMasterCard()) return 1;
    if (OppFirstBidByRHO() && ContractLevelChar() < '6' && IsBlankCallLetter(OppOvercaller()) && OwnLedRank(f, 1) == kAce && OwnLedRank(f, 2) == kQueen &&
        OwnLedRank(f, 3) >= kNine && OwnLedRank(f, 4) != 0 && PartnerWinningIn(f) &&
        (WinningRank() >= kNine || (WinningRank() == kEight && RankAccountedFor(kNine))) && !RankAccountedFor(kKing) &&
        !RankAccountedFor(kJack) && !IsGameReached())
        return 4;
    if (ContractLevelChar() < '6' && OwnLedRank(f, 2) == kKing && !SolidTrumps && SideTrumpLen == 8 && PartnerLedRank(f, 2) == 0 &&
        LedPlayedRank(f, 3) == 0 && PlanLeadF)
        return 0;
    if (PartnerWinningIn(f) && PartnerLedRank(f, 1) != 0) {
        const i32 d = PartnerRankIn(f, t, PartnerTrumpCount());
        CurSuit = f.LedSuit;
        if (AreRanksEquivalent(d, OwnLedRank(f, 2)) && d - 1 == WinningRank()) return 0;
    }
    CurSuit = f.LedSuit;
    const i32 l = DummyShape.LongSuit;
    if (ContractLevelChar() < '6' && PartnerLedRank(f, 1) > 0 && PartnerLedRank(f, 1) < kTen && SideTrumpLen == 8 && OwnLedRank(f, 2) == kKing &&
        OwnLedRank(f, 3) != 0 && !RankAccountedFor(kQueen) && !RankAccountedFor(kJack) && LedPlayedRank(f, 6) != 0 && IsSuit(l) &&
        l != t && DummyStartSuitLenOf(l) >= 5 && PartnerRankIn(f, l, 1) == kAce && OwnRankChecked(l, 1) != 0 && PartnerRankIn(f, l, 3) >= kTen)
        return 0;
    if (OwnLedRank(f, 3) == 0 && OwnLedRank(f, 2) != 0 && WinningRank() < kTen && !HasMasterCard()) return 1;
    CurSuit = f.LedSuit;
    if (PartnerWinningIn(f) && AreRanksEquivalent(OwnLedRank(f, 2), WinningRank()) && HasMasterCard()) return 0;
    CurSuit = f.LedSuit;
    const bool sideSuit = IsSuit(u) && u != t && PlanSuits[0] == 0;
    if (ContractLevelChar() == '6' && PartnerWinningIn(f) && PlanLeaderSeat == CurSeat && PlanLeadF && f.PlayedByMe < 4 &&
        SideTrumpLen == 9 && !SolidTrumps && LedPlayedRank(f, 4) == 0 && LedDealtRank(f, 2) == kKing && LedDealtRank(f, 3) == kNine &&
        OwnLedRank(f, 1) >= kKing && LedPlayedRank(f, 1) >= kSeven && sideSuit && SideDealtTopHonours(u, false) &&
        !LhoOutOfTrumps() && !RhoOutOfTrumps() && OwnRankChecked(u, 1) == kKing && PartnerRankIn(f, u, 1) == kAce && PartnerRankIn(f, u, 2) == 0)
        return 0;
    if (ContractLevelChar() == '4' && PartnerWinningIn(f) && PlanLeaderSeat == 0 && !PlanLeadF && f.PlayedByMe < 4 && SideTrumpLen == 8 &&
        !SolidTrumps && LedPlayedRank(f, 3) == 0 && LedDealtRank(f, 2) < kJack && OwnLedRank(f, 1) >= kQueen && LedPlayedRank(f, 1) <= kSeven &&
        sideSuit && !SideDealtTopHonours(u, false) && !LhoOutOfTrumps() && !RhoOutOfTrumps() &&
        !RankAccountedFor(kAce) && !RankAccountedFor(kJack) && PartnerLedRank(f, 1) >= kQueen &&
        IsBlankCallLetter(f.OppBid.By) && SideFirstBidSuit() <= 0)
        return 1;
    if (ContractLevelChar() == '6' && PartnerWinningIn(f) && PlanLeaderSeat == 0 && !PlanLeadF && f.PlayedByMe < 4 && SideTrumpLen == 9 &&
        !SolidTrumps && !f.TrumpsCounted && RhoOutOfTrumps() && LedDealtRank(f, 2) < kJack && OwnLedRank(f, 1) >= kKing &&
        PartnerLedRank(f, 1) >= kKing && (OpeningLd.Rank == kTen || OpeningLd.Rank == kTwo) && sideSuit &&
        SideDealtTopHonours(u, false) && IsBlankCallLetter(f.OppBid.By) && OppsHoldTrumpCount(3))
        return 1;
    return 2;
}

bool SecondTrumpBeatsTheTrick(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || !TrumpsLedIn(f) || !TwoSideHonours() || !LowWinnerFoundF) return false;
    if (OwnLedRank(f, 2) <= WinningRank() || OwnLedRank(f, 2) - 1 == WinningRank()) return false;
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
    if (Prefs.Basic || TrickMargin <= 0 || WinningRank() != kTen || OwnLedRank(f, 1) != kAce || OwnLedRank(f, 2) != kQueen) return false;
    if (PartnerSuitLenCounted(false) + BidSeatCurSuitLen() > 7) return false;
    CurSuit = f.LedSuit;
    if (!(NotrumpPlay() || f.TrumpsCounted || (Prefs.Advanced && PairedOppOutOfTrumps())) || !PartnerWinningIn(f) || !LowWinnerFoundF)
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
