// Dummy's extra third-hand rules, middle group: a gap below dummy's master,
// the declarer's winning run, dummy's king-jack and queen-ten holdings and
// the notrump safety plays of the first tricks.
#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/sides.h"
#include "play/predicates/partner_top_suit_no_tenace.h"
#include "play/predicates/side_pair_finders.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/side_top_tricks.h"
#include "play/predicates/sure_winners.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trick_winner_tests.h"
#include "play/predicates/third_fourth_services.h"
#include "play/third_hand/third_hand_extra_groups.h"
#include "play/following/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

using namespace third_extra;

namespace {

using F = ThirdHandExtraFacts;

// Notrump, or the trumps accounted for with dummy out of them and the
// declarer holding two or more of CurSuit.
bool NtOrDeclarerHoldsRun(const F& f)
{
    return !SuitContract || (f.TrumpsCounted && D(f.Trump, 1) == 0 && P(f, CurSuit, 2) != 0);
}

// The declarer's top card of a suit dummy holds is the master and runs
// down to its fifth card.
bool DeclarerRunsSuit(const F& f, i32 s)
{
    return PartnerHasMasterIn(s) && AreRanksEquivalentIn(P(f, s, 1), P(f, s, 5), s);
}

bool MasterOrSecondWithGapBelow(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (!NtOrDeclarerHoldsRun(f) || !HasMasterCard() || D(s, 1) != D(s, 2) + 2 || RankAccountedFor(D(s, 1) - 1))
        return false;
    if (SeenInCurSuit() >= 12) return false;
    if (!FindTwoMarkedSuitsHonourOut() &&
        (SuitContract || IsBlankCallLetter(SideOvercaller()) || !OppFirstBidByLHO())) {
        if (DeclWinning(f) && D(s, 2) == WinningRank() + 1) {
            PlayLowInLedSuit(Done);
        } else {
            i32 a = 0, b = 0;
            const bool keepMaster = OppsDefeatWith(1, false) && FindTwoSuitsHeld(a, b) &&
                                    (DeclarerRunsSuit(f, a) || DeclarerRunsSuit(f, b));
            CurCardIdx = keepMaster ? 1 : 2;
        }
    } else {
        CurCardIdx = 1;
    }
    Done = true;
    UpdateTrickWinner();
    return true;
}

bool FollowAndPlanUnderMarkedSuits(bool& Done, const F& f)
{
    if (!NtOrDeclarerHoldsRun(f) || !FindTwoMarkedSuitsHonourOut() || D(CurSuit, 2) != kKing ||
        RankAccountedFor(kQueen))
        return false;
    if (SeenInCurSuit() >= 12) return false;
    Follow(Done);
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = false;
    return true;
}

bool TenFromLongQueenTen(bool& Done, const F& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract && !f.TrumpsCounted && LhoShowedOutOfSuit()) return false;
    if (CombinedSuitLen() >= 9 || D(s, 2) != kQueen || D(s, 3) != kTen || D(s, 6) == 0 || !LowWinnerFoundF) return false;
    if (OppsDefeatWith(1, false) || RankAccountedFor(kJack) || RankAccountedFor(kAce)) return false;
    if (!Card(Done, 3)) return false;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    PlanSuits[0] = s;
    return true;
}

bool SecondTrumpWhileSidePlanRuns(bool& Done, const F& f)
{
    const i32 t = f.Trump;
    if (!PlanActiveF || PlanSuits[0] == t || CurSuit != t || f.LedSuit != t || D(t, 1) == 0) return false;
    if (!LowWinnerFoundF || !f.TrumpsCounted || WinningRank() >= D(t, 2) || P(f, t, BidSeatTrumpLen()) >= D(t, 1)) return false;
    if (DummyTrumpLen() >= BidSeatTrumpLen() || SideTrumpLen < 9) return false;
    return Card(Done, 2);
}

bool KingWhileDummyRunsSuit(bool& Done, const F&)
{
    const i32 s = CurSuit;
    if (WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != s || RankAccountedFor(kAce) || RankAccountedFor(kQueen))
        return false;
    if (D(s, 1) != kKing || (D(s, 3) != kTen && D(WinningCard.Suit, 2) != kJack)) return false;
    return Card(Done, D(s, 3) == kTen ? 3 : 2);
}

// The declarer won the last trick in CurSuit and is winning this one too.
bool DeclarerRunsMemoSuit(const F& f)
{
    if (SuitContract && !f.TrumpsCounted && WinnerMemo.Suit != f.Trump) return false;
    return WinnerMemo.Seat == f.Partner && WinnerMemo.Suit == CurSuit && DeclWinning(f);
}

bool CheapUnderDeclarersRunShort(bool& Done, const F& f)
{
    if (!DeclarerRunsMemoSuit(f) || D(f.LedSuit, 2) == 0 || !IsCurSuitSideLong() || !HasMasterCard()) return false;
    if (P(f, CurSuit, 1) == 0 || !PartnerShorterInSuit() || WinningRank() < kTen) return false;
    return Cheapest(Done);
}

bool CheapUnderDeclarersRunTopHonours(bool& Done, const F& f)
{
    if (!DeclarerRunsMemoSuit(f) || D(f.LedSuit, 2) == 0 || RankAccountedFor(kQueen)) return false;
    if (D(CurSuit, 1) < kKing || P(f, CurSuit, 1) < kKing || WinningRank() < kTen) return false;
    return Cheapest(Done);
}

bool ThirdCardCoverFromKingSecond(bool& Done, const F& f)
{
    const i32 s = f.LedSuit;
    if (D(s, 2) != kKing || D(s, 3) == 0 || WinningCard.Suit != s || CombinedSuitLen() >= 9 || !LowWinnerFoundF)
        return false;
    if (RankAccountedFor(kQueen) || HasWinnersForContract(1) || !ThirdCardCoverPartnerShort()) return false;
    if (HasTwoTopWinners() && MakesContractWith(PartnerTrumpCount() + 2)) return false;
    return Card(Done, 3);
}

bool CheapWhilePlanPending(bool& Done, const F& f)
{
    if (!PlanLeadF || D(f.LedSuit, 1) == 0 || !DeclWinning(f) || !LowWinnerFoundF) return false;
    const bool open = SuitContract && !f.TrumpsCounted;
    if (!(open || PartnerWinsTrick() || !HasMasterCard() || !HasTwoTopWinners() || P(f, CurSuit, 2) != 0)) return false;
    if (!(open || PartnerWinsTrick() || D(f.LedSuit, 2) == 0 || !HasMasterCard() || !PartnerTopIsWinner(false) ||
          !PartnerTopTwoAreWinners()))
        return false;
    PlanLeadF = false;
    return Cheapest(Done);
}

bool KingJackWithAceQueenOut(bool& Done, const F&)
{
    if (WinningRank() >= kJack || !KingJackChoiceAceQueenOut()) return false;
    Done = true;
    UpdateTrickWinner();
    return true;
}

bool JackFromAceJackNineAfterQueen(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (!Prefs.Advanced || Dealt(s, 1) != kAce || Dealt(s, 2) != kJack || Dealt(s, 3) != kNine) return false;
    if (WinningRank() >= D(s, 2) || Pl(s, 1) != kAce || Pl(s, 2) != kQueen) return false;
    const i32 queenBy = PlayedCards[s][2].Seat;
    if (queenBy == CurSeat || queenBy == f.Partner || RankAccountedFor(kKing) || RankAccountedFor(kTen)) return false;
    return Card(Done, 2);
}

bool SecondFromDealtQueenTen(bool& Done, const F& f)
{
    const i32 s = CurSuit;
    if (WinningRank() >= kJack || D(f.LedSuit, 1) == 0 || !LowWinnerFoundF) return false;
    if (Dealt(s, 1) != kQueen || (Dealt(s, 2) != kTen && Dealt(s, 2) != kJack) || Dealt(s, 3) == 0) return false;
    if (P(f, s, 2) == 0 || P(f, s, 1) >= kTen || Pl(s, 3) != 0) return false;
    return Card(Done, 2);
}

bool SecondWithKingQueenOut(bool& Done, const F& f)
{
    if (!NtOrCounted(f) || TrickMargin <= 0 || Pl(CurSuit, 4) != 0 || !HasMasterCard() || PartnerWinsTrick()) return false;
    if (!KingQueenOutJackTenHeld()) return false;
    return Card(Done, 2);
}

bool CheapWithQueenOverDeclarersFinesse(bool& Done, const F& f)
{
    if (WinningRank() < kTen || D(f.LedSuit, 1) != kAce || !DeclWinning(f) || !LowWinnerFoundF || PartnerWinsTrick()) return false;
    if (FinesseSuit != CurSuit || RankAccountedFor(kKing) || !AreRanksEquivalent(kQueen, WinningRank())) return false;
    return Cheapest(Done);
}

// The side's tricks so far: North-South keep theirs, East-West's are the
// rest of the tricks played.
i32 SideTricksWon(const F& f)
{
    return CurSeat == kNorth || CurSeat == kSouth ? PlayCounts.TricksNS : f.TricksDone - PlayCounts.TricksNS;
}

bool FourthFromLongJackEight(bool& Done, const F& f)
{
    const i32 s = f.LedSuit;
    if (SuitContract || TrickMargin != 0 || WinningRank() >= kJack || Pl(CurSuit, 3) != 0) return false;
    if (D(s, 5) == 0 || D(s, 3) != kJack || D(s, 4) != kEight || !DeclWinning(f) || !LowWinnerFoundF) return false;
    if (PartnerWinsTrick() || RankAccountedFor(kAce) || !HasMasterLhoNotOut(false)) return false;
    if (CountSideAceKingTricks() + SideTricksWon(f) <= 5) return false;
    return Card(Done, 4);
}

// The safety play the declarer planned in the suit led, low card first.
bool LowSafetyPlayPlanned(const F& f)
{
    return SafePlayPlan.Suit == f.LedSuit && SafePlayPlan.Seat == f.Partner && SafePlayPlan.CardA == 'L';
}

// Common ground of the two notrump safety plays from a dealt nine third.
bool SafetyPlayNineThird(const F& f, i32 playedLimit)
{
    const i32 s = CurSuit;
    if (D(f.LedSuit, 1) == 0 || Pl(s, playedLimit) != 0 || !LowWinnerFoundF || PartnerWinsTrick()) return false;
    if (!SideDealtTopHonours(s, false) || !RankAccountedFor(kJack) || !RankAccountedFor(kTen)) return false;
    return Dealt(s, 3) == kNine && FindSuitToCash(s) == 0;
}

bool NineWinsSafetyPlayAndPlansFinesse(bool& Done, const F& f)
{
    if (SuitContract || f.TricksDone < 1 || f.TricksDone > 3 || !LowSafetyPlayPlanned(f) || WinningRank() >= kNine) return false;
    if (!SafetyPlayNineThird(f, 3)) return false;
    const i32 lead = LeadCard.Suit;
    if (Dealt(lead, 3) != 0 || P(f, lead, 2) != 0 || lead == f.LedSuit) return false;
    // The nine dealt third is still held: no card of the suit has gone but
    // this trick's.
    if (D(f.LedSuit, 3) == 0 || !FindFinesseTowardPartner(false)) return false;
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    LeadPlan.DeclMark = true;
    CurSuit = f.LedSuit;
    return CardAsWinner(Done, 3);
}

bool SecondOfSafetyPlayAtThreeNotrump(bool& Done, const F& f)
{
    if (ContractLevel() != 3 || f.TricksDone < 1 || f.TricksDone > 4 || SuitContract || !LowSafetyPlayPlanned(f))
        return false;
    if (WinningRank() >= kJack || !SafetyPlayNineThird(f, 7) || LeadCard.Suit == f.LedSuit) return false;
    if (WinnerMemo.Seat != f.Partner || !IsSuit(WinnerMemo.Suit) || WinnerMemo.Suit == f.LedSuit || WinnerMemo.Flag)
        return false;
    if (!HasTwoTopWinners()) return false;
    return Card(Done, 2);
}

} // namespace

bool ThirdCardCoverPartnerShort()
{
    const i32 p = PartnerSeat(), s = CurSuit, w = WinningCard.Rank;
    const bool cover = (w < kTen && D(s, 3) == kJack) || (w >= kTen && D(s, 3) >= kTen && WinningCard.Seat == p);
    return cover && RankOf(p, s, 1) != 0 && RankOf(p, s, CountedSuitLen(true)) == 0 && !FindPartnerTopSuitNoTenace();
}

bool KingJackChoiceAceQueenOut()
{
    const i32 s = CurSuit;
    if (Pl(s, 4) != 0 || D(s, 1) != kKing || D(s, 2) != kJack || RankAccountedFor(kQueen) || RankAccountedFor(kAce))
        return false;
    if (D(s, 3) == kTen) CurCardIdx = 3;
    else if (WinningCard.Seat == PartnerSeat() && WinningCard.Rank == kTen) SetCardIdxToSuitLen();
    else CurCardIdx = 2;
    return true;
}

bool KingQueenOutJackTenHeld()
{
    return D(CurSuit, 2) >= kEight && !RankAccountedFor(kKing) && !RankAccountedFor(kQueen) && RankAccountedFor(kJack) &&
           RankAccountedFor(kTen) && !MakesContractWith(1);
}

bool ThirdHandExtraMiddleRules(bool& Done, const ThirdHandExtraFacts& f)
{
    return MasterOrSecondWithGapBelow(Done, f) || FollowAndPlanUnderMarkedSuits(Done, f) ||
           TenFromLongQueenTen(Done, f) || SecondTrumpWhileSidePlanRuns(Done, f) || KingWhileDummyRunsSuit(Done, f) ||
           CheapUnderDeclarersRunShort(Done, f) || CheapUnderDeclarersRunTopHonours(Done, f) ||
           ThirdCardCoverFromKingSecond(Done, f) || CheapWhilePlanPending(Done, f) ||
           KingJackWithAceQueenOut(Done, f) || JackFromAceJackNineAfterQueen(Done, f) ||
           SecondFromDealtQueenTen(Done, f) || SecondWithKingQueenOut(Done, f) ||
           CheapWithQueenOverDeclarersFinesse(Done, f) || FourthFromLongJackEight(Done, f) ||
           NineWinsSafetyPlayAndPlansFinesse(Done, f) || SecondOfSafetyPlayAtThreeNotrump(Done, f);
}

} // namespace kestrix
