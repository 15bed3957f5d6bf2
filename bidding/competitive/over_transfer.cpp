// The calls over the opponents' notrump auction once one of their transfer
// flags is up: the unusual 2NT, the Michaels cue bid of the shown suit,
// preempts and strong jumps, 3NT on a solid minor, the lead-directing
// double of the transfer suit, the take-out cue bids and the balancing
// bids and doubles.
#include "bidding/common/entry_calls.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/notrump/entries.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "platform/platform.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TOverTransfer {
    bool* Decided = nullptr;
    bool* Made = nullptr;
    WideChar* Strain = nullptr;
    i32 LongestLen = 0;
    i32 Longest = 0;
    WideChar LongestLetter = 'b';
    TCallRec SideLast;
    WideChar TheirLast = ' ';
    i32 TheirSuit = 0;
    WideChar EqualLong = '0';
    bool NoOvercaller = true;
    bool OwnVul = false, OppVul = false;
    i32 Losers = 0;
};
TOverTransfer T;

bool NotPassed() { return !IsPassedHand(); }
bool SidePassed() { return T.SideLast.Level == '0' && T.SideLast.Strain == 'b'; }
WideChar ShownByLast() { return OppLastSuitTransfer(); }
i32 ShownBySecond() { return OppTransferSuit(); }

void Decide(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    *T.Strain = strain;
    *T.Decided = true;
}

void UnusualTwoNT()
{
    Decide('2', 't');
    RecordSideOvercaller();
    if (Prefs.AUnusual2) UnusualNTAlert = true;
}

bool MinorsFiveFive()
{
    return T.EqualLong == 'd' || (T.Longest == kDiamonds && T.LongestLen >= 5 && ClubLen >= 5) ||
           (T.Longest == kClubs && DiamondLen >= 5);
}

// The cue bid of the shown suit as a take-out: made here, with both flags.
void TakeoutCueBid(WideChar strain)
{
    Auction.NewLevel = '1';
    *T.Strain = strain;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeBid(*T.Strain);
    if (HasPlatform()) Plat().SetMenuEnabled("Claim4", true);
    PreemptBidder = ' ';
    LevelFixedF = false;
    *T.Decided = true;
    ConsultManualIfOn();
    *T.Made = true;
}

// A suit shown by their second bid that does not exist holds no cards.
i32 LenOfShownBySecond() { return LengthOf(ShownBySecond()); }

bool TwoSuitedAndStrong()
{
    if (ContractLevelChar() <= '2' && T.NoOvercaller &&
        (HCP >= 10 || (!T.OwnVul && T.OppVul && AdjPts >= 13)) && NotPassed() && TwoSuiterHonoursInside(true) &&
        MinorsFiveFive()) {
        UnusualTwoNT();
        return true;
    }
    TCallRec first;
    OppFirstBid(first);
    if (NotPassed() && AdjPts >= 21 && T.TheirLast == T.LongestLetter && !T.NoOvercaller && first.Strain == 't' &&
        T.LongestLen >= 6 && T.SideLast.Strain == 'b' && ContractLevelChar() <= '2' && LengthOf(LetterToSuit(ShownByLast())) <= 1) {
        Decide('3', T.LongestLetter);
        ConsultManualIfOn();
        return true;
    }
    const bool theirsIsMine = T.TheirLast == T.LongestLetter || T.TheirLast == T.EqualLong;
    const WideChar shown = ShownByLast();
    const bool equalSix = T.EqualLong != '0' && LengthOf(LetterToSuit(T.EqualLong)) >= 6;
    if (IsConvOn("MichaelsCueBF") && T.NoOvercaller && theirsIsMine && IsSuitStrain(shown) && T.TheirLast < shown &&
        NotPassed() && (TwoSuiterHonoursInside(false) || equalSix) && HasMichaelsTwoSuiter()) {
        Decide('2', shown);
        MarkMichaelsBid();
        ConsultManualIfOn();
        return true;
    }
    const i32 l = T.Longest;
    if (T.LongestLen >= 7 && T.NoOvercaller && T.LongestLetter != T.TheirLast && TotalPts >= 16 &&
        RankAt(l, 1) >= kQueen && (RankAt(l, 5) >= kNine || RankAt(l, 3) >= kTen || (T.LongestLen >= 8 && RankAt(l, 2) >= kJack))) {
        Decide('3', T.LongestLetter);
        if (ContractLevelChar() == '2' && T.TheirLast < T.LongestLetter) MarkJumpShift(T.LongestLetter);
        RecordSideOvercaller();
        ConsultManualIfOn();
        return true;
    }
    // The preempt level is written whenever the long major qualifies, also
    // when the round test then keeps the rule from firing.
    if (IsConvOn("RpstraF") && LongMajorPreemptLevel() && OppRound() < 2) {
        *T.Strain = T.LongestLetter;
        *T.Decided = true;
        RecordSideOvercaller();
        return true;
    }
    return false;
}

bool ActionsInTheirSuit()
{
    if (!(IsSuit(T.TheirSuit) && T.NoOvercaller)) return false;
    const i32 s = T.TheirSuit, len = LengthOf(s);
    if ((len >= 8 && RankAt(s, 3) >= kTen) || (len >= 7 && RankAt(s, 4) >= kNine && !T.OwnVul)) {
        Decide('4', T.LongestLetter);
        RecordSideOvercaller();
        if (Prefs.APreEmpt) PreemptAlert = true;
        PreemptBidder = BidLetter;
        return true;
    }
    const bool goodSpots = RankAt(s, 3) >= kTen || (RankAt(s, 2) == kTen && RankAt(s, 5) == kSeven);
    if (len >= 5 && goodSpots && ShownBySecond() != s) {
        MakeLeadDirectingDouble(*T.Decided);
        LeadDirDblBid.Suit = s;
        return true;
    }
    return false;
}

bool TakeoutActionsInShownSuit()
{
    const bool heartsOrDiamonds = T.TheirLast == 'h' || T.TheirLast == 'd';
    const WideChar shown = ShownByLast();
    if (!IsConvOn("MichaelsCueBF") && T.NoOvercaller && NotPassed() && SidePassed() && heartsOrDiamonds &&
        ContractLevelChar() <= '3' && !HasPassed() && HCPWithShortPts() >= 16 && LenOfShownBySecond() <= 1 &&
        HasTakeoutDblPoints()) {
        TakeoutCueBid(shown);
        return true;
    }
    const i32 l = T.Longest;
    if (ContractLevelChar() <= '3' && T.NoOvercaller && NotPassed() && IsMinorSuit(l) && T.LongestLen >= 7 && RankAt(l, 3) == kQueen &&
        HCP >= 14 && IsSuit(ShownBySecond()) && HasStopper(ShownBySecond())) {
        Decide('3', 't');
        RecordSideOvercaller();
        ConsultManualIfOn();
        return true;
    }
    if (T.NoOvercaller && IsPassedHand() && SidePassed() && heartsOrDiamonds && ContractLevelChar() <= '3' && HasPassed() &&
        HasTakeoutDblPoints() && !(LenOfShownBySecond() <= 1 && HCPWithShortPts() >= 16)) {
        TakeoutCueBid(shown);
        return true;
    }
    return false;
}

bool SecondFiveCardSuitAfterOpening()
{
    const WideChar second = SecondFiveCardSuit();
    const bool length = (T.EqualLong != '0' && LengthOf(LetterToSuit(T.EqualLong)) >= 6) ||
                        (T.LongestLen >= 6 && RankAt(T.Longest, 2) >= kTen && RankAt(T.Longest, 1) >= kQueen);
    if (!(ContractLevelChar() <= '2' && !T.NoOvercaller && NotPassed() && length && IsSuitStrain(second) && second != ShownByLast()))
        return false;
    Decide('1', second);
    return true;
}

bool BalancingCueBid()
{
    if (!(ContractLevelChar() == '2' && SidePassed() && TransferDoneF && HCP >= 16 && T.NoOvercaller && LengthOf(T.TheirSuit) <= 2 &&
          BothPassedHands() && IsBalanced() && OppFirstBidByLHO()))
        return false;
    Auction.NewLevel = '1';
    *T.Strain = T.TheirLast;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeBid(*T.Strain);
    *T.Decided = true;
    ConsultManualIfOn();
    *T.Made = true;
    return true;
}

bool UnusualTwoNTOnFourFour()
{
    if (!(ContractLevelChar() <= '2' && HCP >= 14 && T.NoOvercaller && NotPassed() && TwoSuiterHonoursInside(true) &&
          ClubLen >= 4 && DiamondLen >= 4 &&
          ((T.TheirLast == 'd' && HeartLen <= 1) || (T.TheirLast == 'h' && SpadeLen <= 1))))
        return false;
    UnusualTwoNT();
    return true;
}

void LongSuitEntry()
{
    Decide('1', T.LongestLetter);
    if (T.NoOvercaller) RecordSideOvercaller();
}

bool EntriesAgainstWeakNotrump()
{
    if (!IsEnemyConvOn("T12_14")) return false;
    const i32 quality = LongSuitQuality() + T.LongestLen;
    if (ContractLevelChar() == '2' && BothPassedHands() && HCP >= 12 && T.LongestLen >= 6 && TransferDoneF && quality >= 9 &&
        T.LongestLetter != T.TheirLast && StopsOppSuit(false)) {
        LongSuitEntry();
        return true;
    }
    if (ContractLevelChar() == '4' && BothPassedHands() && HCP >= 9 && HCP <= 14 && T.LongestLen >= 6 && ContractStrain() < T.LongestLetter &&
        TransferDoneF && quality >= 9 && T.LongestLetter != T.TheirLast && LengthOf(T.TheirSuit) == 0 && T.Losers <= 13 &&
        !T.OwnVul && T.OppVul) {
        LongSuitEntry();
        return true;
    }
    return false;
}

bool StrongHandsAgainstAcol()
{
    if (!IsEnemyConvOn("ACOLF")) return false;
    TCallRec first;
    OppFirstBid(first);
    const i32 shown = LetterToSuit(ShownByLast());
    const bool shortShown = LengthOf(shown) <= 1 || (LengthOf(shown) == 2 && RankAt(shown, 1) == kAce);
    if (NotPassed() && AdjPts >= 21 && shown != T.Longest && T.NoOvercaller && first.Strain == 't' && !TransferDoneF &&
        T.LongestLen >= 6 && SidePassed() && ContractLevelChar() <= '2' && shortShown) {
        Decide('3', T.LongestLetter);
        if (ShownByLast() < T.LongestLetter) MarkJumpShift(T.LongestLetter);
        return true;
    }
    if (HCP >= 18 && (!T.OwnVul || HCP >= 21) && !TransferDoneF && IsSuit(shown) && RankAt(shown, 2) == kKing &&
        CountStoppedSuits(false) == 4 && IsBalanced()) {
        Decide('3', 't');
        SetSideNTAuction();
        RecordSideOvercaller();
        return true;
    }
    return false;
}

bool TwoLevelNotVulnerable()
{
    if (!(ContractLevelChar() == '2' && !T.OwnVul)) return false;
    const i32 quality = LongSuitQuality() + T.LongestLen;
    const WideChar shown = ShownByLast();
    if (((T.Losers <= 14 && T.LongestLen >= 6) || (T.Losers <= 12 && T.LongestLen >= 5)) && quality >= 8 &&
        IsEnemyConvOn("T12_14") && shown < T.LongestLetter && HasStopper(LetterToSuit(shown))) {
        Decide('1', T.LongestLetter);
        RecordSideOvercaller();
        return true;
    }
    if (!TransferDoneF && T.Losers <= 14 && T.EqualLong != '0' && T.EqualLong > shown) {
        Decide('1', T.EqualLong);
        RecordSideOvercaller();
        return true;
    }
    if (TransferDoneF && T.Losers <= 12 && LengthOf(T.TheirSuit) <= 1 && T.Longest == 0 && T.EqualLong == '0' &&
        BothPassedHands()) {
        ChooseOvercall(*T.Decided, *T.Strain);
        return true;
    }
    const i32 s = T.TheirSuit;
    if (SidePassed() && !TransferDoneF && HCP >= 12 && T.NoOvercaller && LengthOf(s) >= 5 && RankAt(s, 2) == kKing &&
        NotPassed() && PartnerIsPassedHand() && OppFirstBidByLHO()) {
        MakeLeadDirectingDouble(*T.Decided);
        return true;
    }
    if (!TransferDoneF && T.Losers <= 11 && T.LongestLen >= 6 && HCP >= 18 && !T.NoOvercaller && RankAt(s, 2) == kKing &&
        NotPassed() && PartnerIsPassedHand() && OppFirstBidByLHO()) {
        Decide('1', T.TheirLast);
        SetSideCallFlag();
        ConsultManualIfOn();
        return true;
    }
    return false;
}

bool BalancingDouble()
{
    const WideChar by = Auction.Contract.By;
    if (!(by != BidLetter && by != PartnerLetter() && ContractLevelChar() == '2' && TransferDoneF && T.Losers <= 14 &&
          T.LongestLen >= 5 && HCP >= 12 && T.NoOvercaller && LengthOf(T.TheirSuit) <= 2 && BothPassedHands() &&
          OppFirstBidByLHO() && HasStopper(LetterToSuit(ContractStrain()))))
        return false;
    Auction.NewLevel = '1';
    if (RhoHasPassed() && by != 'D' && by != 'Z') Intervener = BidLetter;
    SideDblF = true;
    MakeDoubleCall();
    RecordSideTakeoutDbl();
    FinishCall();
    *T.Made = true;
    return true;
}

} // namespace

void CallOverOppTransfer(bool& decided, bool& made, WideChar& strain)
{
    T = TOverTransfer{};
    T.Decided = &decided;
    T.Made = &made;
    T.Strain = &strain;
    T.LongestLen = LongestSuitLen();
    T.Longest = LongestSuit();
    T.LongestLetter = IsSuit(T.Longest) ? SuitToLetter(T.Longest) : 'b';
    SideLastCall(T.SideLast);
    T.TheirLast = OppLastSuit();
    if (T.TheirLast == 0) T.TheirLast = ' ';
    T.TheirSuit = IsSuit(LetterToSuit(T.TheirLast)) ? LetterToSuit(T.TheirLast) : 0;
    T.EqualLong = TopOfEqualLongSuits();
    T.NoOvercaller = OppOvercaller() == ' ';
    T.OwnVul = IsSideVul();
    T.OppVul = IsOppVul();
    T.Losers = LosingTricksX2();

    (void)(TwoSuitedAndStrong() || ActionsInTheirSuit() || TakeoutActionsInShownSuit() ||
           SecondFiveCardSuitAfterOpening() || BalancingCueBid() || UnusualTwoNTOnFourFour() ||
           EntriesAgainstWeakNotrump() || StrongHandsAgainstAcol() || TwoLevelNotVulnerable() || BalancingDouble());
}

} // namespace kestrix
