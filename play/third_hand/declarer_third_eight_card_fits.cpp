// The declarer's third-hand card to the dummy's lead, last stage: eight
// cards between the hands with the queen missing (A-K-J, A-K-10 with the
// dummy's jack, K-J or A-J after a top honour has gone): finesse, win at
// once or leave the card to the general rules, with the plans that go with
// them.
#include "play/following/entries.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/winner_memo.h"
#include "play/second_hand/entries.h"
#include "play/third_hand/declarer_third_holding_groups.h"
#include "play/third_hand/declarer_third_terms.h"
#include "play/third_hand/find_lowest_trump_above_winner.h"
#include "play/third_hand/slam_queen_out_shared_doubleton.h"

namespace kestrix {

namespace {

using namespace declthird;

// The jack third below CurSeat's A-K, or the ten with the dummy's jack.
bool JackOrTen(const F& f, i32 u) { return Own(u, 3) == kJack || (Own(u, 3) == kTen && Dum(f, u, 1) == kJack); }
// The jack second below the top honour, or the ten with the dummy's jack.
bool JackSecond(const F& f, i32 u) { return Own(u, 2) == kJack || (Own(u, 2) == kTen && Dum(f, u, 1) == kJack); }

// A-K-J of trumps: which trump to play.
void AceKingJackOfTrumps(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (Played(CurSuit, 4) == 0 && SkipLongFitF && f.PlayedByMe < 5) {
        FollowCardRules(D);
        return;
    }
    if (!DummyWins(f) && FindLowestTrumpAboveWinner()) {
        D = true;
        SetWinningCard();
        return;
    }
    const bool weakTwo = IsEnemyConvOn("TwoWeakBidF") && f.OppBid.Level == '2' && f.OppBid.Strain != 'c';
    if ((weakTwo || f.OppBid.Level >= '3') && OppFirstBidByLHO()) {
        SlotSet(D, 3);
        return;
    }
    if (Dum(f, t, 1) == 0 && FindFinesseTowardPartner(false) && CurSuit != f.LedSuit &&
        BidSeatCurSuitLen() < BidSeatTrumpLen()) {
        CurSuit = t;
        SlotSet(D, 1);
        return;
    }
    if (Played(t, 4) == 0 && !RankAccountedForInSuit(t, kQueen) && W() < Own(t, 3) && SideTrumpHonourCount() == 4 &&
        Own(t, 3) >= kNine && !OppFirstBidByLHO()) {
        CurSuit = t;
        SlotSet(D, 3);
        return;
    }
    CurSuit = t;
    PlayLowInLedSuit(D);
}

bool AceKingJackInTrumps(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (Prefs.Basic || ContractLevelChar() >= '6' || CurSuit != f.Trump || f.CombinedLen != 8 || Own(l, 2) != kKing) return false;
    if (!JackOrTen(f, l) || Played(l, 1) == kQueen || TopOfEqualLongSuits() != '0' || TwoSuiterLongSuit() != '0')
        return false;
    AceKingJackOfTrumps(D, f);
    return true;
}

bool JackFinesseAtTrickTwo(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (TrickMargin < 1 || f.PlayedByMe != 1 || f.CombinedLen != 8 || CurSuit != f.Trump || Own(l, 2) != kKing)
        return false;
    if (Dum(f, l, 1) != 0 || Own(l, 3) != kJack || Own(l, 3) <= W() || RankAccountedFor(kQueen) || l != FinesseSuit)
        return false;
    SlotSet(D, 3);
    return true;
}

// A side suit of CurSeat's two that neither hand can win at once but both
// hold honours in, untouched so far.
bool HeldSuitWithoutMaster(const F& f, i32 u)
{
    return !HasMasterIn(u) && Dum(f, u, 1) >= kJack && Own(u, 1) >= kJack && !SideDealtTopHonours(u, true) &&
           Played(u, 1) == 0;
}

bool FinesseTakenWithoutLeadPlan(F& f)
{
    const i32 l = f.LedSuit;
    if (!SuitContract || !FindTwoSuitsHeld(f.HeldSuitA, f.HeldSuitB) || CurSuit == f.Trump || Own(f.Trump, 1) != 0)
        return false;
    if (Dum(f, CurSuit, 3) != 0) return false;
    if (!HeldSuitWithoutMaster(f, f.HeldSuitA) && !HeldSuitWithoutMaster(f, f.HeldSuitB)) return false;
    if (Own(l, 3) <= W() || Played(l, 3) != 0 || CombinedSuitLen() < 8 || !SureTricksShortOfContract()) return false;
    return MakesContractWith(6) && !Defeats();
}

bool AceKingJackNoLeadPlan(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (Prefs.Basic || PlanLeadF || f.CombinedLen != 8 || Own(l, 2) != kKing || !JackOrTen(f, l)) return false;
    if (Played(l, 1) == kQueen || l == FinesseSuit) return false;
    PlanSuits[0] = l;
    if (FinesseTakenWithoutLeadPlan(f)) {
        SlotSet(D, 3);
        PlanSuits[0] = 0;
        SuitMemo = CurSuit;
    } else if (DummyWins(f) && Own(l, 3) == W() + 1 && OppFirstBidByLHO()) {
        PlayLowInLedSuit(D);
        PlanActiveF = true;
    } else {
        FollowCardRules(D);
    }
    return true;
}

// K-J or A-J with the ace or king gone, the opponents' card winning and
// not the queen.
bool JackSecondAfterTopHonour(const F& f, bool queenNotSecondPlayed)
{
    const i32 l = f.LedSuit;
    if (DummyWins(f) || W() == kQueen || f.CombinedLen != 8 || Own(l, 1) < kKing || !JackSecond(f, l)) return false;
    if (queenNotSecondPlayed && Played(l, 2) == kQueen) return false;
    if (Played(l, 1) < kKing) return false;
    return !(W() == kKing && Own(CurSuit, 1) == kAce);
}

bool JackSecondSlamTrumpTest(bool& D, F& f)
{
    if (LedSuitNearlyExhausted() || !JackSecondAfterTopHonour(f, false) || !SlamQueenOutSharedDoubleton()) return false;
    FollowCardRules(D);
    return true;
}

bool KingFinessePlannedInNotrump(bool& D, F& f)
{
    if (Prefs.Basic || !NotrumpPlay() || f.CombinedLen <= 6 || LdToPartnerF) return false;
    if (LeadPlan.DeclSuit == CurSuit && LeadPlan.DeclSeat == f.Partner && FinesseSuit == CurSuit) return false;
    if (!FindKingFinesseLd() || ChosenSuit == f.LedSuit || Played(ChosenSuit, 2) != 0) return false;
    if (CombinedChosenSuitLen() <= 6 || RhoLetter() == TargetOpponent) return false;
    FollowCardRules(D);
    LeadPlan.DeclSuit = ChosenSuit;
    LeadPlan.DeclSeat = CurSeat;
    if (Own(ChosenSuit, 1) < kJack) LeadPlan.DeclMark = true;
    return true;
}

bool EightTrumpsKingJack(bool& D, F& f)
{
    const i32 t = f.Trump;
    if (!SuitContract || CurSuit != t || SideTrumpLen != 8 || Dealt(t, 6) == 0 || Dum(f, t, 1) != 0) return false;
    if (!OppsHoldTrumpCount(2) || !OppTopTrumpJackPlus() || OppsHoldTopTrump()) return false;
    if (!FindSharedSuitLackingMaster(false) || LedSuitNearlyExhausted() || OppOutOfSuitOf(t)) return false;
    if (!JackSecondAfterTopHonour(f, true)) return false;
    FollowCardRules(D);
    return true;
}

bool JackSecondFinesseNow(bool& D, F& f)
{
    if (LedSuitNearlyExhausted() || !JackSecondAfterTopHonour(f, true)) return false;
    SlotRecorded(D, 2);
    ClearWinnerMemo();
    return true;
}

bool DummysNineHolds(bool& D, F& f)
{
    const i32 l = f.LedSuit;
    if (!(f.TrumpsCounted || l == f.Trump || NotrumpPlay()) || TrickMargin < 1 || !DummyWins(f) || W() != kNine) return false;
    if (f.CombinedLen != 8 || Own(l, 1) < kKing) return false;
    if (!((Own(l, 2) == kJack && Dum(f, l, 1) != kQueen) || (Own(l, 2) == kTen && Dum(f, l, 1) == kJack))) return false;
    if (Played(l, 2) == kQueen || Played(l, 1) < kKing) return false;
    PlayLowInLedSuit(D);
    return true;
}

bool SafetyPlayInPlannedSuit(bool& D, F& f)
{
    const i32 l = f.LedSuit, p = PlanSuits[0];
    if (!Prefs.Advanced || l != p || (Own(p, 3) != kNine && Own(p, 3) != kTen)) return false;
    if (Played(l, 1) < kQueen || Played(l, 2) > kEight || Dum(f, p, 1) > kEight || W() > kEight) return false;
    if (SuitContract && Dum(f, f.Trump, 1) != kJack && Dum(f, l, 1) == 0) return false;
    if (SuitContract && CurSuit != f.Trump && FindTwoSuitsHeld(f.HeldSuitA, f.HeldSuitB) &&
        EitherIsTrump(f.HeldSuitA, f.HeldSuitB) && Defeats())
        return false;
    // Two sure top cards with the suit almost out: no need to finesse.
    if (HasMasterCard() && HasTwoTopWinners() && Count() > 10) return false;
    if (NotrumpPlay() && HasMasterCard() && f.CombinedLen > 6 && HasTwoTopWinners() && Count() > 9 &&
        CountSideNinesUp(CurSuit) > 2 && !OppOutOfCurSuit())
        return false;
    SlotRecorded(D, 3);
    SafePlayPlan.Suit = l;
    return true;
}

constexpr Rule kBeforeLedSuitTest[] = {AceKingJackInTrumps, JackFinesseAtTrickTwo, AceKingJackNoLeadPlan};
constexpr Rule kAfterLedSuitTest[] = {
    JackSecondSlamTrumpTest, KingFinessePlannedInNotrump, EightTrumpsKingJack,
    JackSecondFinesseNow,    DummysNineHolds,             SafetyPlayInPlannedSuit,
};

} // namespace

bool DeclarerThirdEightCardFits(bool& Decided, TFollowFacts& f)
{
    if (RunRules(std::begin(kBeforeLedSuitTest), std::end(kBeforeLedSuitTest), Decided, f)) return true;
    // The test sets CurSuit to the suit led, where it stays from here on.
    LedSuitNearlyExhausted();
    return RunRules(std::begin(kAfterLedSuitTest), std::end(kAfterLedSuitTest), Decided, f);
}

} // namespace kestrix
