// The call of a seat whose side has bid when the opponents overcalled or
// doubled: raises of partner's suit (simple, limit, preemptive, game,
// support doubles), the minor cue bid as a limit raise, a new major,
// penalty doubles of the overcall, an ace ask, a preempt, or a pass. Every
// path ends with a call.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct TAfter {
    i32 Long = 0;
    i32 Length = 0;
    WideChar LongLetter = 'b';
    TCallRec Last, First;
    i32 Support = -1;
    WideChar BidSuit = 'b';
};
TAfter A;

i32 CurSuitTopRank() { return RankAt(CurSuit, 1); }

// The bookkeeping after a call: the side's second or third bid, then the
// last undoubled bid.
void BookCall()
{
    if (PassChosenF) return;
    if (SideRound() > 2) StoreSideThirdBid();
    else StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
}

void Bid(WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    WideChar s = strain;
    MakeBid(s);
    BookCall();
}

void Raise(WideChar level, bool fixed)
{
    if (fixed) LevelFixedF = true;
    SetSideAgreedSuit(A.BidSuit);
    Bid(level, A.BidSuit);
}

void PenaltyDouble(bool finish)
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    if (finish) {
        FinishCall();
    } else {
        RecordLastCaller();
        IncSideRound();
    }
    BookCall();
}

void AskForAces()
{
    SetSideAgreedSuit(A.BidSuit);
    bool done = false;
    WideChar strain = 'b';
    StartAceAsk(done, strain);
    MakeBid(strain);
    BookCall();
}

bool KingJackHeaded(i32 suit, i32 minLen) { return LengthOf(suit) >= minLen && RankAt(suit, 1) >= kKing && RankAt(suit, 2) >= kJack; }

// A minor is controlled: at most two cards headed by the king or better, or
// at most three with the king second; a void is not.
bool Controlled(i32 suit)
{
    const i32 len = LengthOf(suit);
    return len >= 1 && ((len <= 2 && RankAt(suit, 1) >= kKing) || (len <= 3 && RankAt(suit, 2) == kKing));
}

bool FourSpadesOrGood() { return SpadeLen >= 5 || (SpadeLen == 4 && RankAt(kSpades, 1) >= kQueen); }

bool MajorRaises()
{
    const bool rebidder = LhoIsPassedHand() && A.Last.Strain != A.First.Strain && A.First.By == BidLetter;
    if (rebidder && A.Support <= 3 && A.Length >= 7 && RankAt(A.Long, 1) >= kQueen) {
        Bid('1', A.LongLetter);
        return true;
    }
    if (rebidder && (A.Support >= 4 || (A.Support == 3 && CurSuitTopRank() >= kJack))) {
        if (ContractLevelChar() == '1' && A.Support == 3 && IsConvOn("SupportDbF")) {
            MakeDoubleCall();
            FinishCall();
            if (Prefs.ASupportDbF) SupportDblAlert = true;
            StoreSideThirdBid();
            return true;
        }
        if (A.Support >= 4 && AdjPts >= 17 && ContractLevelChar() == '1') {
            Auction.NewLevel = '3';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '1';
        }
        Raise(0, false);
        return true;
    }
    if (A.Support >= 3 && AdjPts >= 7 && AdjPts <= 10) {
        Raise(AdjPts == 10 && A.Support >= 4 ? '4' : '1', true);
        return true;
    }
    if (ContractLevelChar() <= '4' && AdjPts >= 16 && A.Support >= 4 && TwoOrMoreSingletons() && (!HasSingletonKQJ() || AdjPts >= 19)) {
        AskForAces();
        return true;
    }
    const i32 aces = CountAces();
    if (A.Support >= 5 && AdjPts >= 20 && (aces >= 2 || (aces == 1 && (RankAt(CurSuit, 1) == kKing || RankAt(CurSuit, 2) == kKing))) &&
        Controlled(kClubs) && Controlled(kDiamonds) && !AceAskUnsuitable()) {
        AskForAces();
        return true;
    }
    if (HeartLen < 5 && HCP >= 13 && A.BidSuit == 's' && A.Support == 3 &&
        (RankAt(kSpades, 2) >= kTen || (RankAt(kSpades, 1) >= kJack && !IsEnemyConvOn("ACOLF")))) {
        Raise('4', false);
        return true;
    }
    if (A.First.Strain == 'h' && HeartLen < 6 && A.BidSuit == 's' && A.Support < 3 &&
        (HasStopper(kClubs) || HasStopper(kDiamonds))) {
        PenaltyDouble(true);
        return true;
    }
    if (((A.First.Strain == 's' && SpadeLen >= 3) || (A.First.Strain == 'h' && HeartLen >= 3)) && HCP >= 13 &&
        AdjPts < 15 && !IsConvOn("ACOLF")) {
        Raise('4', false);
        return true;
    }
    return false;
}

bool CueBidsAndGames()
{
    if (HeartLen >= 4 && SpadeLen >= 4 && HCP >= 11 && IsConvOn("LmtRF")) {
        if (A.BidSuit == 'h') SetSideAgreedSuit('h');
        if (Prefs.ALmtR) LimitRaiseAlert = true;
        SetSideCallFlag();
        Bid(0, 'c');
        return true;
    }
    if (FourSpadesOrGood() && HCP >= 11 && A.First.Strain == 'h' && (A.Support >= 4 || (A.Support == 3 && !IsConvOn("ACOLF")))) {
        if (A.BidSuit == 'h') SetSideAgreedSuit('h');
        SetSideCallFlag();
        Bid(0, 'c');
        return true;
    }
    if (FourSpadesOrGood() && HCP >= 11) {
        if (A.BidSuit == 's') SetSideAgreedSuit('s');
        SetSideCallFlag();
        Bid(0, 'd');
        return true;
    }
    if (A.Support >= 4 && (HCP >= 11 || AdjPts >= 13) && HCP < 16) {
        Raise('4', false);
        return true;
    }
    if (A.Support >= 4 && AdjPts >= 19 && AdjPts <= 25 && Auction.Contract.By != PartnerLetter()) {
        Raise('4', false);
        return true;
    }
    if (ContractLevelChar() == '4' && Auction.Contract.Strain == 't' && TotalPts >= 14 && A.Last.By == A.First.By &&
        (KingJackHeaded(kClubs, 1) || KingJackHeaded(kDiamonds, 1))) {
        PenaltyDouble(false);
        return true;
    }
    return false;
}

bool NewMajorsAndInvitations()
{
    if (AdjPts >= 9 && A.BidSuit == 's' && HeartLen >= 5 && SpadeLen < 3 && RankAt(kHearts, 1) >= kQueen) {
        LevelFixedF = true;
        SetSideCallFlag();
        Bid(HeartLen >= 7 ? '4' : '1', 'h');
        return true;
    }
    if (AdjPts >= 9 && A.BidSuit == 'h' && SpadeLen >= 5 && HeartLen < 3 && RankAt(kSpades, 1) >= kQueen) {
        LevelFixedF = true;
        SetSideCallFlag();
        Bid(SpadeLen >= 7 ? '4' : '1', 's');
        return true;
    }
    if (ContractLevelChar() < '3' && AdjPts >= 10 && AdjPts <= 13 && A.Length < 6 && A.Support == 3 && CurSuitTopRank() < kJack &&
        !IsConvOn("LmtRF")) {
        Raise('3', true);
        return true;
    }
    if (ContractLevelChar() < '4' && TotalPts >= 13 && A.LongLetter != A.BidSuit && A.Length >= 5 && IsMajorSuit(A.Long) &&
        RankAt(A.Long, 1) >= kQueen && A.Support >= 3) {
        SetSideCallFlag();
        Bid('1', A.LongLetter);
        return true;
    }
    if (ContractLevelChar() < '4' && HCP >= 7 && A.Support >= 4) {
        Raise('3', true);
        return true;
    }
    return false;
}

// M20: the preempt builder makes the long-suit preempt; when it builds
// nothing the later rules decide.
bool PreemptInLongSuit()
{
    if (!(ContractLevelChar() < '4' && A.Last.Strain != A.First.Strain && LongestSuitLen() >= 7 && RankAt(LongestSuit(), 2) >= kTen &&
          (OppOvercaller() != ' ' || OppMadeTakeoutDbl())))
        return false;
    WideChar strain = 'b';
    bool done = false, spare = false;
    PreemptiveBid(true, strain, done, spare);
    if (!done) return false;
    PreemptBidder = ' ';
    PreemptAlert = false;
    Bid(0, strain);
    return true;
}

bool LaterMajorRules()
{
    if (TotalPts >= 14 && (KingJackHeaded(kClubs, 3) || KingJackHeaded(kDiamonds, 3))) {
        PenaltyDouble(false);
        return true;
    }
    if (A.Support == 3 && AdjPts >= 9 && AdjPts <= 11 && CurSuitTopRank() >= kJack && !IsConvOn("ACOLF")) {
        Raise('1', true);
        return true;
    }
    if (A.Support >= 5 && HCP < 10 && (HasVoid() || HasSingleton()) && (A.Support >= 6 || !IsConvOn("ACOLF"))) {
        Raise('4', true);
        return true;
    }
    const bool highFirst = A.First.Strain == 'h' || A.First.Strain == 's' || A.First.Strain == 't';
    const bool partnerFirst = PartnerMadeSideFirstBid();
    if (highFirst && ClubLen < 3 && DiamondLen < 3 && HCP >= 9 && partnerFirst && A.Support <= 3 && A.Length >= 7 &&
        IsMajorSuit(A.Long) && RankAt(A.Long, 1) >= kQueen && RankAt(A.Long, 2) >= kTen) {
        Bid('1', A.LongLetter);
        return true;
    }
    if (highFirst && HCP >= 5 && partnerFirst && A.Support >= 4 && A.LongLetter == A.BidSuit &&
        RankAt(A.Long, 1) >= kJack && RankAt(A.Long, 2) >= kNine && !IsNot4333()) {
        LevelFixedF = true;
        Bid('1', A.LongLetter);
        return true;
    }
    if (highFirst && partnerFirst && HCP >= 10 && A.Support < 3 && IsMinorSuit(A.Long) &&
        (RankAt(A.Long, 3) == kQueen || (A.Length >= 5 && RankAt(A.Long, 3) >= kTen))) {
        PenaltyDouble(false);
        return true;
    }
    if (ContractLevelChar() < '3' && AdjPts >= 12 && A.Length < 6 && A.Support == 3 && CurSuitTopRank() >= kQueen) {
        Raise('1', true);
        return true;
    }
    if (ContractLevelChar() < '3' && AdjPts >= 6 && A.Long == 0 && A.Support >= 4 && RankAt(CurSuit, 2) >= kJack) {
        Raise('1', true);
        return true;
    }
    return false;
}

bool MinorBranch()
{
    const WideChar bid = A.BidSuit;
    if (AdjPts >= 13 && A.First.Strain == 'c' && SpadeLen >= 6 && IsEnemyConvOn("Michaels2HigherF")) {
        Bid('4', 's');
        return true;
    }
    if (!Prefs.Basic && bid == 'd' && A.Support <= 4 && A.Long == kSpades && A.Length >= 5 && AdjPts >= 13) {
        Bid('1', 's');
        return true;
    }
    if (((bid == 'd' && A.Support >= 4) || (bid == 'c' && A.Support >= 5)) && AdjPts >= 12) {
        Raise(AdjPts >= 15 && AdjPts <= 18 ? '5' : '1', true);
        return true;
    }
    const bool heartsGood = HeartLen >= 3 && RankAt(kHearts, 1) >= kKing && RankAt(kHearts, 2) >= kJack;
    if (TotalPts >= 9 && heartsGood &&
        ((bid == 'd' && KingJackHeaded(kClubs, 3)) || (bid == 'c' && KingJackHeaded(kDiamonds, 3)))) {
        PenaltyDouble(false);
        return true;
    }
    if (TotalPts >= 10 && SpadeLen >= 5 && RankAt(kSpades, 1) >= kQueen && HeartLen >= 5 && OppOvercaller() != ' ' &&
        ContractLevelChar() == '2' && Auction.Contract.Strain != 'h' && Auction.Contract.By != PartnerLetter()) {
        Bid('1', 'h');
        return true;
    }
    const bool fiveTen = TotalPts >= 10 && SpadeLen >= 5;
    if ((fiveTen || (TotalPts >= 9 && SpadeLen >= 6 && RankAt(kSpades, 1) >= kKing && RankAt(kSpades, 2) >= kJack)) &&
        (RankAt(kSpades, 1) >= kQueen || (ContractLevelChar() == '2' && IsConvOn("Michaels2HigherF")))) {
        if (!fiveTen) LevelFixedF = true;
        Bid('1', 's');
        return true;
    }
    if ((TotalPts >= 10 || AdjPts >= 13) && A.Support >= 4) {
        Raise('1', false);
        return true;
    }
    if (TotalPts >= 12 && HeartLen >= 3 && RankAt(kHearts, 2) >= kJack &&
        ((bid == 'd' && ClubLen >= 3 && RankAt(kClubs, 2) >= kJack) ||
         (bid == 'c' && DiamondLen >= 3 && RankAt(kDiamonds, 2) >= kJack))) {
        PenaltyDouble(false);
        return true;
    }
    return false;
}

} // namespace

void CallAfterOppOvercall()
{
    A = TAfter{};
    A.Long = LongestSuit();
    A.Length = LongestSuitLen();
    A.LongLetter = IsSuit(A.Long) ? SuitToLetter(A.Long) : 'b';
    SideLastCall(A.Last);
    LenInSideLastCallSuit(A.Support);
    SideFirstBid(A.First);
    A.BidSuit = A.Last.Strain;
    if (A.BidSuit == 'h' || A.BidSuit == 's') {
        if (MajorRaises() || CueBidsAndGames() || NewMajorsAndInvitations() || PreemptInLongSuit() ||
            LaterMajorRules())
            return;
    } else if (MinorBranch()) {
        return;
    }
    // The pass that closes the rules marks the seat as a passed hand only
    // when it has not passed before and did not make the side's first bid.
    PassAndMarkHand();
}

} // namespace kestrix
