// The declarer's second-hand card, closing cascade, first branches: ruff or
// discard when void, unblock under the dummy's honours, the first cashing
// and ducking decisions, and the trump choices when void with trumps still
// out. The first row that holds ends the routine, decided or not; when no
// row holds the top-card rows follow.
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/second_hand/second_hand_rules.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/following_tests.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/following_predicates.h"
#include "play/second_hand/side_master_suit_low_level.h"
#include "play/second_hand/suit_pickers.h"
#include "play/second_hand/trick_tests.h"
#include "play/second_hand/find_bare_honour_suit.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/following_reads.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/facts_reads.h"

namespace kestrix {

namespace {

using F = TSecondFacts;

i32 MyLen(const F& f) { return HeldCountChecked(CurSeat, f.LedSuit); }
i32 PtnLen(const F& f) { return HeldCountChecked(f.Partner, f.LedSuit); }
bool IHoldTrumps(const F& f) { return SuitContract && OwnRankChecked(f.Trump, 1) != 0; }
bool Adjacent(i32 a, i32 b) { return a == b + 1 || b == a + 1; }
bool AllButOneOfSuitPlaced(const F&) { return PlayedCount(false) + SideSuitLen() >= 12; }

void Cheapest(bool& D, const F& f)
{
    CurSuit = f.LedSuit;
    PlayLowInLedSuit(D);
}

void Top(bool& D, const F& f)
{
    CurSuit = f.LedSuit;
    PlayTopCardDone(D);
}

// A row returns true when its conditions hold (it then ends the routine).
using Row = bool (*)(bool&, F&);

bool RuffToKeepDummysMaster(bool& D, F& f)
{
    if (Prefs.Basic || !SuitContract || f.PlayedByMe > 3 || !BeatsWinnerF || SideTrumpHonourCount() < 3) return false;
    if (SideTrumpLen < 9 || DealtRankOf(f.Trump, 3) != kJack || !VoidInLedSuit(f) || f.TrumpsCounted) return false;
    if (LedPlayedRank(f, 9) == 0 || PartnerLedRank(f, 1) == 0 || LhoShowedOutOfSuit() || !PartnerTopIsUnruffedMaster()) return false;
    if (!OppsDefeatWith(2, false) || RankAccountedForInSuit(f.Trump, kAce)) return false;
    ChooseRuffRules(D);
    return true;
}

bool DiscardUnderDummysMaster(bool& D, F& f)
{
    if (Prefs.Basic || !SuitContract || !BeatsWinnerF || !VoidInLedSuit(f)) return false;
    const bool safe = f.TrumpsCounted ||
                      (LedPlayedRank(f, 10) == 0 && (PartnerLedRank(f, 1) != 0 || PartnerRankIn(f, f.Trump, 1) <= kEight || LhoShowedOutOfSuit())) ||
                      LhoOutOfTrumps() || LedPlayedRank(f, 8) != 0;
    if (!safe || !PartnerTopIsUnruffedMaster() || !ChooseDiscard()) return false;
    PlayChosenCard(D);
    return true;
}

bool UnblockKingUnderAceQueen(bool& D, F& f)
{
    if (OwnLedRank(f, 1) != kKing || MyLen(f) != 2 || PartnerLedRank(f, 1) != kAce || PartnerLedRank(f, 2) != kQueen) return false;
    Top(D, f);
    return true;
}

bool KingSecondDuckOrWin(bool& D, F& f)
{
    if (Prefs.Basic || PartnerTopIsUnruffedMaster() || OwnLedRank(f, 2) != kKing) return false;
    CurSuit = f.LedSuit;
    const bool worth = (NotrumpPlay() && CombinedSuitLen() < 6 && RankStillOut(kQueen)) || (WinningRank() < PartnerLedRank(f, 1) && LhoOutOfSuit());
    if (worth) {
        const bool noRuffThreat = !FindVoidSideSuit() || HeldCountChecked(f.Partner, ChosenSuit) != 0 ||
                                  PlayedCountChosen() >= 12 || !OppsDefeatWith(2, false);
        if (noRuffThreat) {
            Cheapest(D, f);
            return true;
        }
    }
    CurSuit = f.LedSuit;
    if (ContractLevelChar() < '6' && NotrumpPlay() && CombinedSuitLen() < 8 && RankStillOut(kQueen) && RankStillOut(kJack) && RankStillOut(kTen) &&
        LedPlayedRank(f, 3) == 0 && WinningRank() <= kEight && DealtCountOf(f.LedSuit) <= 4) {
        Cheapest(D, f);
        return true;
    }
    Top(D, f);
    return true;
}

bool DiscardWhenDummyRuffsToo(bool& D, F& f)
{
    if (!Prefs.Advanced || !SuitContract || !VoidInLedSuit(f) || !f.TrumpsCounted) return false;
    if (PartnerLedRank(f, 1) != 0 || !PartnerHoldsTrumpsIn(f) || !ChooseDiscard()) return false;
    PlayChosenCard(D);
    return true;
}

bool DiscardUnderUnruffedMaster(bool& D, F& f)
{
    if (!SuitContract || !(f.TrumpsCounted || LedPlayedRank(f, 8) == 0) || !PartnerTopIsUnruffedMaster() || !VoidInLedSuit(f))
        return false;
    if (!ChooseDiscard()) return false;
    PlayChosenCard(D);
    return true;
}

bool ShedInShortWeakSuit(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || SolidTrumps || IsGameReached() || PartnerTopIsUnruffedMaster()) return false;
    if (!VoidInLedSuit(f) || PartnerLedRank(f, 1) < kJack || LedPlayedRank(f, 8) == 0 || LhoShowedOutOfSuit()) return false;
    const i32 sw = ShortWeakSuit;
    if (!IsSuit(sw) || HeldCountChecked(CurSeat, sw) < 2 || OwnRankChecked(sw, 2) > kJack || HeldCountChecked(f.Partner, sw) < 2 || PartnerRankIn(f, sw, 2) > kJack)
        return false;
    if ((OwnRankChecked(sw, 1) != kAce && PartnerRankIn(f, sw, 1) != kAce) || PlayedRankOf(sw, 1) != 0) return false;
    if (OppsDefeatWith(1, false) || !IsOneTopHonourOut(true, false)) return false;
    CurSuit = sw;
    CurCardIdx = 2;
    D = true;
    return true;
}

bool LowInLongSuitWithSevenTrumps(bool& D, F& f)
{
    const i32 ls = f.LongSuit;
    if (!SuitContract || f.PlayedByMe != 2 || !Prefs.Advanced || ContractLevelChar() > '5' || SideTrumpHonourCount() != 5)
        return false;
    if (SideTrumpLen != 7 || LongestSuitLen() < 6 || !IsSuit(ls) || ls == f.Trump || !FindVoidSideSuit()) return false;
    if (OwnRankChecked(ls, 2) != kKing || OwnRankChecked(ls, 3) > kNine || HeldCountChecked(f.Partner, ls) > 2 || PartnerRankIn(f, ls, 1) > kTen) return false;
    if (OppsDefeatWith(1, false)) return false;
    // A card of the long suit is only legal when it is the suit led or the
    // led suit is void; otherwise the row does not apply.
    if (ls != f.LedSuit && !VoidInLedSuit(f)) return false;
    CurSuit = ls;
    if (ChooseLowestInCurSuit() != 0) D = true;
    return true;
}

// Void with trumps still out: the trump to ruff with, a side singleton to
// shed, or the low-card and ruff chains.
void VoidTrumpChoices(bool& D, F& f)
{
    const i32 t = f.Trump;
    CurSuit = t;
    const bool longTrumps = SideTrumpLen >= 10 && IsTrumpSideLongSuit();
    if (longTrumps && PartnerHoldsTrumpsIn(f) && !RankAccountedForInSuit(t, kQueen) &&
        RankAccountedForInSuit(t, kJack) && RankAccountedForInSuit(t, kTen) &&
        (OwnRankChecked(t, 3) >= kTen || (OwnRankChecked(t, 2) >= kTen && OwnRankChecked(t, 2) <= kQueen))) {
        D = true;
        CurCardIdx = OwnRankChecked(t, 3) >= kTen ? 3 : 2;
        UpdateTrickWinner();
        return;
    }
    CurSuit = t;
    if (longTrumps && SolidTrumps && OwnRankChecked(t, 1) >= kQueen && OppsDefeatWith(2, false) && OppFirstBidByRHO() &&
        IsMajorSuit(f.LedSuit) && PtnLen(f) >= 2) {
        D = true;
        CurSuit = t;
        CurCardIdx = OwnRankChecked(t, 2) <= kJack ? 1 : 2;
        PlanHoldF = true;
        LeadPlan.DeclSeat = CurSeat;
        LeadPlan.DeclSuit = t;
        LeadPlan.DeclMark = false;
        UpdateTrickWinner();
        return;
    }
    CurSuit = t;
    if (FindSideSingleton() && SideTrumpLen >= 8 && !OppsDefeatWith(1, false) && OwnRankChecked(ChosenSuit, 1) <= kNine &&
        !PartnerTopIsMasterInChosenSuit()) {
        CurSuit = ChosenSuit;
        CurCardIdx = 1;
        D = true;
        return;
    }
    CurSuit = f.LedSuit;
    if (PartnerTopIsUnruffedMaster()) {
        LowCardOrDiscardRules(D);
    } else if (SideTrumpLen >= 9 && PartnerLedRank(f, 1) != 0 && OwnRankChecked(t, 1) >= kQueen && SolidTrumps && IsTrumpSideLongSuit()) {
        ChooseRuffRules(D);
    }
}

bool VoidWithTrumpsOut(bool& D, F& f)
{
    if (!SuitContract || f.TrumpsCounted || !VoidInLedSuit(f) || LedPlayedRank(f, 8) == 0) return false;
    VoidTrumpChoices(D, f);
    return true;
}

bool LowUnderUnruffedMaster(bool& D, F& f)
{
    if (!SuitContract || !PartnerTopIsUnruffedMaster() || !VoidInLedSuit(f)) return false;
    LowCardOrDiscardRules(D);
    return true;
}

bool AceOverDummysSingleton(bool& D, F& f)
{
    if (!SuitContract || OwnLedRank(f, 1) != kAce || OwnLedRank(f, 2) != kQueen || PtnLen(f) != 1 || PartnerLedRank(f, 1) == kKing) return false;
    if (LedPlayedRank(f, 1) == kKing || !PartnerHoldsTrumpsIn(f)) return false;
    Top(D, f);
    return true;
}

bool TopWhenLongerThanDummy(bool& D, F& f)
{
    if (Prefs.Basic || OwnLedRank(f, 1) <= WinningRank() || !SuitContract || !f.TrumpsCounted) return false;
    CurSuit = f.LedSuit;
    if (CountedSuitLen(true) >= BidSeatCurSuitLen() || !PartnerHoldsTrumpsIn(f) || !HasMasterCard()) return false;
    if (PartnerTopIsWinner(false) || OwnLedRank(f, 1) != OwnLedRank(f, 2) + 1) return false;
    Top(D, f);
    return true;
}

bool CheapWhenLhoIsOut(bool& D, F& f)
{
    if (!(NotrumpPlay() || f.TrumpsCounted || TrumpsLedIn(f)) || !LhoOutOfSuit() || WinningRank() >= PartnerLedRank(f, 1)) return false;
    if (!HasMasterCard() || PtnLen(f) > 1 || PartnerTopIsWinner(false) || MyLen(f) < 2) return false;
    if (!TrumpsLedIn(f) && FindSuitToCash(f.LedSuit) == 0) return false;
    if (HasMasterInOtherSideSuit(true, false)) return false;
    Cheapest(D, f);
    return true;
}

bool SuitNearlyDoneLhoOut(bool& D, F& f)
{
    if (!SuitContract || !(TrumpsLedIn(f) || f.TrumpsCounted)) return false;
    if (!(WinningRank() < OwnLedRank(f, 2) || WinningRank() < PartnerLedRank(f, 1))) return false;
    if (!(HasMasterCard() || PartnerTopIsWinner(false)) || PtnLen(f) > 1 || !PartnerHoldsTrumpsIn(f)) return false;
    CurSuit = f.LedSuit;
    if (!LhoShowedOutOfSuit() || PlayedCount(false) + SideSuitLen() != 12) return false;
    if (WinningRank() < PartnerLedRank(f, 1)) {
        Cheapest(D, f);
        return true;
    }
    // The second card becomes the trick's winner, but the later stages
    // still decide.
    D = false;
    CurSuit = f.LedSuit;
    CurCardIdx = 2;
    SetWinningCard();
    return true;
}

bool FollowOverShortDummy(bool& D, F& f)
{
    if (!SuitContract || OwnLedRank(f, 1) <= WinningRank() || !HasMasterCard() || Adjacent(OwnLedRank(f, 1), PartnerLedRank(f, 1))) return false;
    if (PtnLen(f) > 1 || !PartnerHoldsTrumpsIn(f) || PartnerTopIsWinner(false)) return false;
    const bool twoLed = OpeningLd.Rank == kTwo && OpeningLd.Suit == f.LedSuit;
    const bool lhoLed = OpeningLd.Leader == LhoLetter() || (LhoOutOfSuit() && !LhoOutOfTrumps());
    if (!f.TrumpsCounted && twoLed && lhoLed) return false;
    CurSuit = f.LedSuit;
    FollowCardRules(D);
    return true;
}

bool ShedLoserWhenBothVoid(bool& D, F& f)
{
    if (!SuitContract || !VoidInLedSuit(f) || PartnerLedRank(f, 1) != 0 || !PartnerHoldsTrumpsIn(f) || !FindLoserSuitLowCard())
        return false;
    PlayChosenCard(D);
    return true;
}

bool JackUnderDummysAce(bool& D, F& f)
{
    if (WinningCard.Seat == f.Partner || OwnLedRank(f, 2) <= WinningRank()) return false;
    if (SuitContract && LhoShowedOutOfSuit() && !f.TrumpsCounted) return false;
    if (PartnerLedRank(f, 1) != kAce || PtnLen(f) < 2 || PartnerLedRank(f, 2) > kTen || OwnLedRank(f, 2) != kJack || OwnLedRank(f, 1) == kKing) return false;
    if (LedPlayedRank(f, 1) == kKing) return false;
    D = true;
    CurSuit = f.LedSuit;
    CurCardIdx = 2;
    SetWinningCard();
    return true;
}

bool KingDoubletonOverDummysLength(bool& D, F& f)
{
    if (Prefs.Basic || !(f.TrumpsCounted || NotrumpPlay()) || OwnLedRank(f, 1) != kKing || MyLen(f) > 2) return false;
    CurSuit = f.LedSuit;
    if (!RankStillOut(kAce) || WinningRank() == kAce || PartnerLedRank(f, 1) < kJack || PtnLen(f) < 3) return false;
    Top(D, f);
    return true;
}

bool RuffWhenDummyHasNoTrumps(bool& D, F& f)
{
    if (!SuitContract || TrumpsLedIn(f) || !VoidInLedSuit(f) || !IHoldTrumps(f) || PartnerHoldsTrumpsIn(f)) return false;
    if (!SideMasterSuitLowLevel()) return false;
    CurSuit = f.LedSuit;
    ChooseRuffRules(D);
    return true;
}

bool AceInSixCardNotrumpSuit(bool& D, F& f)
{
    if (!NotrumpPlay() || LedPlayedRank(f, 4) == 0 || OwnLedRank(f, 1) != kAce || MyLen(f) < 3 || PtnLen(f) < 3) return false;
    if ((OwnLedRank(f, 2) != kTen && OwnLedRank(f, 2) != kNine) || (PartnerLedRank(f, 1) != kTen && PartnerLedRank(f, 1) != kNine)) return false;
    CurSuit = f.LedSuit;
    if (CombinedSuitLen() != 6) return false;
    Top(D, f);
    return true;
}

bool UnblockTouchingTop(bool& D, F& f)
{
    if (LowWinnerFoundF || MyLen(f) > 2 || !Adjacent(OwnLedRank(f, 1), PartnerLedRank(f, 1)) || OwnLedRank(f, 2) >= PartnerLedRank(f, 1)) return false;
    CurSuit = f.LedSuit;
    if (PtnLen(f) < 3 || !AllButOneOfSuitPlaced(f)) return false;
    D = true;
    CurCardIdx = 1;
    return true;
}

bool DuckKingDoubletonInNotrump(bool& D, F& f)
{
    if (LowWinnerFoundF || !NotrumpPlay() || LedPlayedRank(f, 4) != 0 || WinningRank() > kSix || OwnLedRank(f, 1) != kKing || MyLen(f) > 2)
        return false;
    CurSuit = f.LedSuit;
    if (HasMasterCard() || WinnerIsMaster() || PartnerTopIsWinner(false) || PartnerTopTouchesMine(f)) return false;
    Cheapest(D, f);
    return true;
}

bool TopOfShortHonours(bool& D, F& f)
{
    if (LowWinnerFoundF || OwnLedRank(f, 1) < kTen || OwnLedRank(f, 1) <= WinningRank()) return false;
    CurSuit = f.LedSuit;
    if (HasMasterCard() || MyLen(f) > 2 || WinnerIsMaster() || PartnerTopIsWinner(false) || PartnerTopTouchesMine(f))
        return false;
    if (AreRanksEquivalent(OwnLedRank(f, 1), PartnerLedRank(f, 1)) || AreRanksEquivalent(PartnerLedRank(f, 1), OwnLedRank(f, 1))) return false;
    D = true;
    CurSuit = f.LedSuit;
    CurCardIdx = 1;
    UpdateTrickWinner();
    return true;
}

bool MasterWhenSuitIsOurs(bool& D, F& f)
{
    if (!LowWinnerFoundF) return false;
    CurSuit = f.LedSuit;
    if (!(NotrumpPlay() || f.TrumpsCounted || (LedPlayedRank(f, 8) == 0 && !OppOutOfCurSuit()))) return false;
    if (!AllButOneOfSuitPlaced(f) || !HasMasterCard() || PartnerTopIsWinner(false)) return false;
    Top(D, f);
    return true;
}

bool ShedSingletonOrBareHonour(bool& D, F& f)
{
    if (!SuitContract || !VoidInLedSuit(f) || !IHoldTrumps(f) || OppsDefeatWith(1, false)) return false;
    if (!f.TrumpsCounted && LhoShowedOutOfTrumps() && !HoldsTopTrump(true)) return false;
    if (FindLowSingletonToShed()) {
        // Asked again: it leaves CurSuit on the singleton.
        FindLowSingletonToShed();
    } else if (FindBareHonourSuit()) {
        CurSuit = ChosenSuit;
    } else {
        return false;
    }
    CurCardIdx = 1;
    D = true;
    return true;
}

constexpr Row kRows[] = {
    RuffToKeepDummysMaster,     DiscardUnderDummysMaster, UnblockKingUnderAceQueen,  KingSecondDuckOrWin,
    DiscardWhenDummyRuffsToo,   DiscardUnderUnruffedMaster, ShedInShortWeakSuit,     LowInLongSuitWithSevenTrumps,
    VoidWithTrumpsOut,          LowUnderUnruffedMaster,   AceOverDummysSingleton,    TopWhenLongerThanDummy,
    CheapWhenLhoIsOut,          SuitNearlyDoneLhoOut,     FollowOverShortDummy,      ShedLoserWhenBothVoid,
    JackUnderDummysAce,         KingDoubletonOverDummysLength, RuffWhenDummyHasNoTrumps, AceInSixCardNotrumpSuit,
    UnblockTouchingTop,         DuckKingDoubletonInNotrump, TopOfShortHonours,       MasterWhenSuitIsOurs,
    ShedSingletonOrBareHonour,
};

} // namespace

void DeclarerSecondClosingRules(bool& Decided, TSecondFacts& f)
{
    for (Row r : kRows) {
        CurSuit = f.LedSuit;
        if (r(Decided, f)) return;
    }
    CurSuit = f.LedSuit;
    DeclarerSecondTopCardRules(Decided, f);
}

} // namespace kestrix
