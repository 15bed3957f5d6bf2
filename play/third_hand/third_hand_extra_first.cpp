// Dummy's extra third-hand rules, first group: cashing dummy's master,
// the declarer's tenaces and trump spots, and the first finesse positions.
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_master_tests.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/trump_tests.h"
#include "play/predicates/declaring_side_follow_tests.h"
#include "play/third_hand/led_suit_honour_tests.h"
#include "play/third_hand/third_hand_extra_groups.h"
#include "play/second_hand/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

using namespace third_extra;

namespace {

using F = ThirdHandExtraFacts;

bool MemoOfDummyIn(const TWinnerMemoRec& m, i32 suit) { return m.Seat == CurSeat && m.Suit == suit && !m.Flag; }

bool CashMasterRunningOut(bool& Done, const F& f)
{
    if (Prefs.Basic || !LowWinnerFoundF || !NtOrCounted(f) || !OneCardOutstanding() || !HasMasterCard()) return false;
    if (Pl(f.LedSuit, 8) == 0 || !DeclWinning(f)) return false;
    if (!MemoOfDummyIn(WinnerMemo, f.LedSuit) && !MemoOfDummyIn(PrevWinnerMemo, f.LedSuit)) return false;
    return Cheapest(Done);
}

bool SlamSecondCardOverTenace(bool& Done, const F& f)
{
    if (ContractLevel() != 6 || !LowWinnerFoundF || !NtOrCounted(f) || !OneCardOutstanding()) return false;
    if (D(f.LedSuit, 2) == 0 || P(f, f.LedSuit, 1) == 0 || !HasMasterCard() || LhoShowedOutOfSuit()) return false;
    if (HasTwoTopWinners() || PartnerTopIsWinner(false) || !OppsDefeatWith(1, false) || !TenaceOneCardOut()) return false;
    return Card(Done, 2);
}

bool FollowWithLastCardOut(bool& Done, const F& f)
{
    if (Prefs.Basic || !LowWinnerFoundF || !NtOrCounted(f) || !OneCardOutstanding() || !HasMasterCard()) return false;
    if (PartnerWinsTrick()) return false;
    return Follow(Done);
}

bool UnderDeclarersQueenFromKingJack(bool& Done, const F& f)
{
    const i32 s = f.LedSuit;
    if (D(s, 2) != kKing || D(s, 3) != kJack || P(f, s, 1) != kQueen || !DeclWinning(f) || !PartnerWinsTrick())
        return false;
    return Cheapest(Done);
}

bool FollowUnderDeclarersTopTrumps(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!Prefs.Advanced || !SuitContract || LhoShowedOutOfSuit() || f.TrumpsCounted || D(t, 1) == 0) return false;
    if (P(f, t, 1) != P(f, t, 2) + 2) return false;
    if (D(t, 1) == P(f, t, 1) - 1 || D(t, 1) >= P(f, t, 1)) return false;
    if (OppsHoldTopTrump() || !RhoOutOfTrumps()) return false;
    return Follow(Done);
}

bool LowestCardUnderFinesseLate(bool& Done, const F& f)
{
    if (f.TricksDone < 9 || ContractLevel() >= 6) return false;
    if (SuitContract && !(f.TrumpsCounted && CurSuit != f.Trump)) return false;
    if (LhoShowedOutOfSuit() || !HasMasterCard() || !HasTwoTopWinners() || FinesseSuit != CurSuit || !DeclWinning(f))
        return false;
    const i32 low = BidSeatCurSuitLen();
    if (D(f.LedSuit, low) >= WinningRank()) return false;
    return Card(Done, low);
}

bool FollowWhenSuitAllBut(bool& Done, const F& f)
{
    if (!NtOrCounted(f) || !HasMasterCard() || !HasTwoTopWinners() || SeenInCurSuit() < 11) return false;
    return Follow(Done);
}

bool CheapUnderNineAfterAce(bool& Done, const F& f)
{
    const i32 s = f.LedSuit;
    if (!Prefs.Advanced) return false;
    if (SuitContract && LhoShowedOutOfSuit() && !f.TrumpsCounted) return false;
    if (D(s, 1) != kKing || (D(s, 2) != kJack && D(s, 2) != kQueen)) return false;
    if (WinningRank() != kNine || !DeclWinning(f) || Pl(s, 1) != kAce || Pl(s, 2) == kQueen) return false;
    if (OneCardOutstanding() && HasMasterCard()) return false;
    if (!PartnerFollowsOrCannotRuff(f)) return false;
    return Cheapest(Done);
}

bool ThirdFromKingJackOverDeclarersVoid(bool& Done, const F& f)
{
    if (!Prefs.Advanced || OppsDefeatWith(1, false) || WinningRank() >= kJack || !DeclWinning(f) || !LowWinnerFoundF) return false;
    if (!AKJSevenEightFitPartnerVoid()) return false;
    if (SuitContract && BidSeatTrumpLen() >= PartnerTrumpCount()) return false;
    if (f.TrumpsCounted && HasMasterCard() && FindSuitToCash(CurSuit) == 0 && HasTwoTopWinners()) return false;
    if (SuitContract && P(f, f.Trump, 1) != 0 && P(f, CurSuit, 1) == 0 && Pl(CurSuit, 3) == 0 && HasMasterCard() &&
        FindSuitToCash(CurSuit) != 0 && HasTwoTopWinners())
        return false;
    return Card(Done, 3);
}

bool FollowWhenDeclarerShortAndOut(bool& Done, const F& f)
{
    if (!PartnerWinsTrick() || D(f.LedSuit, 1) == 0 || !PartnerShorterInSuit() || !NtOrCounted(f)) return false;
    if (!LowWinnerFoundF || P(f, CurSuit, 1) != 0 || !HasMasterCard() || FindSuitToCash(CurSuit) != 0) return false;
    if (!HasTwoTopWinners()) return false;
    return Follow(Done);
}

bool CheapInPlannedSuitUnderDeclarer(bool& Done, const F& f)
{
    if (!PartnerWinsTrick() || PlanSuits[0] != f.LedSuit || D(f.LedSuit, 1) == 0 || !PartnerShorterInSuit())
        return false;
    return Cheapest(Done);
}

bool TopOverDeclarersAceTenace(bool& Done, const F& f)
{
    const i32 s = f.LedSuit;
    if (!LedSuitSafeFromRuff() || WinningRank() >= kJack || D(s, 1) == 0 || !DeclWinning(f) || !LowWinnerFoundF) return false;
    if (P(f, s, 1) != kAce || RankAccountedFor(kKing)) return false;
    const i32 p2 = P(f, s, 2), d1 = D(s, 1);
    if ((p2 != kQueen && p2 != kJack) || (d1 != kQueen && d1 != kJack)) return false;
    return Card(Done, 1);
}

bool FollowAndPlanTrumpSideLongSuit(bool& Done, const F& f)
{
    const i32 t = f.Trump, s = f.LedSuit;
    if (!SuitContract || Pl(t, 4) != 0) return false;
    const i32 second = CurrentTrick[2].Suit;
    if (second == s || second == t || !IsTrumpSideLongSuit() || !LowWinnerFoundF || !HasMasterCard()) return false;
    if (D(t, 3) == 0 || D(t, 2) < kNine || SideTrumpLen < 9 || !PartnerTopIsWinner(false)) return false;
    Follow(Done);
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    PlanSuits[0] = s;
    return true;
}

bool ThirdCardFinesseWithOppOut(bool& Done, const F& f)
{
    if (!DeclWinning(f) || !OppOutOfCurSuit() || LhoShowedOutOfSuit() || PartnerWinsTrick()) return false;
    if (D(f.LedSuit, 1) == 0 || !LowWinnerFoundF || !NtOrCounted(f)) return false;
    const bool spot = LedSuitFinesseSpot();
    if (!spot && !AKJOverMissingQueen()) return false;
    if (D(CurSuit, 3) == 0) return false;
    const bool open = !SuitContract || !f.TrumpsCounted || !HasMasterCard() ||
                      (PartnerTrumpCount() != 12 - f.TricksDone && (!spot || !RhoOutOfSuit()));
    if (!open) return false;
    return Card(Done, 3);
}

bool QueenFinesseOverPreempter(bool& Done, const F& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || Pl(f.Trump, 4) != 0 || Pl(CurSuit, 3) != 0 || SideTrumpLen < 9) return false;
    if (!OppsFirstBidThreePlus() || IsBlankCallLetter(SideOvercaller()) || f.TricksDone >= 5) return false;
    if (P(f, s, 1) != 0 || D(s, 1) != kAce || D(s, 2) != kQueen || !LowWinnerFoundF || FinesseSuit != CurSuit)
        return false;
    FinesseSuit = 0;
    return Card(Done, 2);
}

bool CheapUnderDeclarersLeadToPartner(bool& Done, const F& f)
{
    const i32 s = f.LedSuit;
    if ((WinningRank() != kJack && WinningRank() != kTen) || !LdToPartnerF || D(s, 1) != kAce || D(s, 2) == 0) return false;
    if (!DeclWinning(f) || !LowWinnerFoundF || D(s, 3) == kQueen) return false;
    return Cheapest(Done);
}

bool TrumpFinesseFromAceQueen(bool& Done, const F& f)
{
    const i32 s = f.LedSuit;
    if (!SuitContract || TrickMargin <= 0 || OppsDefeatWith(1, false) || D(s, 1) != kAce || D(s, 2) != kQueen)
        return false;
    if (CurSuit != f.Trump || RankAccountedFor(kKing) || SideTrumpLen >= 9) return false;
    if (f.TricksDone < 4 && D(s, 3) == kTen && !RankAccountedFor(kJack)) return Card(Done, 3);
    return Card(Done, 2);
}

bool CheapWithGapAfterDummysTen(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (!DeclWinning(f) || !NtOrCounted(f) || !IsCurSuitSideLong() || Pl(s, 8) != 0 || WinningRank() < kSeven) return false;
    if (!HasMasterCard() || LastTrick[2].Rank != kTen || LastTrick[1].Seat != CurSeat) return false;
    if (D(s, 1) != D(s, 2) + 2 || RankAccountedFor(D(s, 1) - 1) || RankAccountedFor(kQueen)) return false;
    if (!PartnerShorterInSuit()) return false;
    return Cheapest(Done);
}

} // namespace

bool PartnerFollowsOrCannotRuff(const ThirdHandExtraFacts& f)
{
    const i32 s = f.LedSuit;
    bool answer = P(f, s, 1) != 0 || !SuitContract || P(f, f.Trump, 1) == 0;
    if (HasTwoTopWinners() && (SeenInCurSuit() >= 12 || (D(s, 3) >= kJack && Pl(s, 1) >= kJack))) answer = false;
    return answer;
}

bool ThirdHandExtraFirstRules(bool& Done, const ThirdHandExtraFacts& f)
{
    return CashMasterRunningOut(Done, f) || SlamSecondCardOverTenace(Done, f) || FollowWithLastCardOut(Done, f) ||
           UnderDeclarersQueenFromKingJack(Done, f) || FollowUnderDeclarersTopTrumps(Done, f) ||
           LowestCardUnderFinesseLate(Done, f) || FollowWhenSuitAllBut(Done, f) || CheapUnderNineAfterAce(Done, f) ||
           ThirdFromKingJackOverDeclarersVoid(Done, f) || FollowWhenDeclarerShortAndOut(Done, f) ||
           CheapInPlannedSuitUnderDeclarer(Done, f) || TopOverDeclarersAceTenace(Done, f) ||
           FollowAndPlanTrumpSideLongSuit(Done, f) || ThirdCardFinesseWithOppOut(Done, f) ||
           QueenFinesseOverPreempter(Done, f) || CheapUnderDeclarersLeadToPartner(Done, f) ||
           TrumpFinesseFromAceQueen(Done, f) || CheapWithGapAfterDummysTen(Done, f);
}

} // namespace kestrix
