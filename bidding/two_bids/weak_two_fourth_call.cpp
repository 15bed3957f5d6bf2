// The responder's second call after partner's weak two-bid and rebid: slam
// or game in the responder's long suit once raised, support for the opened
// suit, the new major at the three level, the strong hands, the splinter
// follow-up, and the rebid of the opened suit. Bids are made here; a pass
// is left to the caller.
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/two_bids/two_bid_helpers.h"
#include "bidding/two_bids/two_bids.h"
#include "bidding/two_bids/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

using namespace two_bids;

namespace {

struct TWeakFourth {
    i32 LS = 0, L = 0, Q = 0;
    WideChar LSL = 'b';
    TCallRec FB, SSB, S3, LC;
    i32 FBS = 0;
    i32 Len = 0;
    i32 Wanted = 0, Stopped = 0;
    bool* Decided = nullptr;
    WideChar* Strain = nullptr;
};

TWeakFourth WF;

// Enters the bid: the strain, and the level unless 0 (no level).
bool BidNow(WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    *WF.Strain = strain;
    *WF.Decided = true;
    MakeBid(*WF.Strain);
    return true;
}

bool Agreed(WideChar level, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return BidNow(level, strain);
}

bool Pass()
{
    *WF.Decided = true;
    PassChosenF = true;
    return true;
}

bool MakeDecidedAceAsk()
{
    StartAceAsk(*WF.Decided, *WF.Strain);
    *WF.Decided = true;
    MakeBid(*WF.Strain);
    return true;
}

bool AtMostThree() { return ContractLevel() <= 3; }
i32 FBLen() { return LengthOf(WF.FBS); }
bool NewSuitRebid() { return WF.S3.Strain != WF.FB.Strain; }
bool FBMajor() { return IsMajorStrain(WF.FB.Strain); }
bool AnswerInNotrump() { return WF.SSB.Strain == 't'; }
bool Answer2NT() { return CallIs(WF.SSB, '2', 't'); }
bool LongSuitRanksFirst() { return WF.LS > 0 && WF.LS < WF.FBS; }
bool LongAndStrong() { return WF.L >= 7 && WF.L + WF.Q >= 10; }
// Three or more cards in the opened suit with the queen or better second.
bool GoodOpenedSuit() { return FBLen() >= 3 && RankAt(WF.FBS, 2) >= kQueen; }
bool OppsBidNoSuit()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    return !IsSuitStrain(first.Strain) && !IsSuitStrain(second.Strain) && !IsSuitStrain(OppLastSuit());
}

bool LongSuitRaised()
{
    if (!(WF.LS > 0 && NewSuitRebid() && LetterToSuit(WF.LC.Strain) == WF.LS)) return false;
    const WideChar s = WF.LC.Strain;
    if (WF.L >= 6 && AdjPts >= 26) return BidNow(AdjPts >= 30 ? '7' : '6', s);
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing());
    if (WF.L >= 6 && (AdjPts >= 27 || (AdjPts >= 24 && HasSingletonNotHonour())) && !AceAskUnsuitable() && aces) {
        SetSideAgreedSuit(s);
        return MakeDecidedAceAsk();
    }
    if (WF.L >= 7 && (AdjPts >= 25 || (AdjPts >= 22 && HasSingletonNotHonour())) && !AceAskUnsuitable() && aces)
        return MakeDecidedAceAsk();
    if (WF.L >= 6 && ((AdjPts >= 20 && IsMajorStrain(s)) || (AdjPts >= 23 && IsMinorStrain(s))))
        return BidNow(IsMajorStrain(s) ? '4' : '5', s);
    return false;
}

bool OpenerNewSuit()
{
    const WideChar fb = WF.FB.Strain;
    if (AtMostThree() && FBMajor() && NewSuitRebid() && AdjPts >= 16 && WF.L < 6 && FBLen() >= 2) {
        *WF.Strain = fb;
        if (AdjPts >= 23 && !AceAskUnsuitable()) StartAceAsk(*WF.Decided, *WF.Strain);
        else Auction.NewLevel = '4';
        SetSideAgreedSuit(fb);
        *WF.Decided = true;
        MakeBid(*WF.Strain);
        return true;
    }
    if (AtMostThree() && NewSuitRebid() && WF.S3.Strain <= 'd' && TotalPts >= 16 && WF.L < 6 && WF.Wanted == 2 &&
        WF.Stopped == 2)
        return BidNow('3', 't');
    if (NewSuitRebid() && WF.S3.Strain != WF.LC.Strain && WF.Len >= 2 && FBMajor() && TotalPts >= 13) {
        const i32 ps = PartnerLastCallSuit();
        const bool slam = RankAt(WF.FBS, 2) == kKing && WF.S3.Strain == 't' && AdjPts >= 22 && HasVoid() &&
                          CountAces() >= 2 && IsSuit(ps) && RankAt(ps, 4) >= kNine;
        return Agreed(slam ? '6' : '3', fb);
    }
    if (NewSuitRebid() && GoodOpenedSuit() && HasSingleton() && ((AdjPts >= 20 && HasSingletonNotHonour()) || AdjPts >= 23) &&
        CountAces() >= 2) {
        SetSideAgreedSuit(fb);
        return MakeDecidedAceAsk();
    }
    return false;
}

bool SupportForOpenedSuit()
{
    const WideChar fb = WF.FB.Strain;
    if (AdjPts >= 19 && GoodOpenedSuit()) {
        SetGameLevel(true);
        return Agreed(0, fb);
    }
    if (ContractLevel() == 3 && !PartnerHoldsContract() && NewSuitRebid() && FBMajor() && TotalPts >= 16 && FBLen() >= 2)
        return Agreed('1', fb);
    return false;
}

bool NewMajorAtThree()
{
    const WideChar s3 = WF.S3.Strain;
    if (!(ContractLevel() == 3 && IsMajorStrain(s3) && NewSuitRebid() && WF.LC.Strain == s3)) return false;
    if (AdjPts >= 17 && AdjPts <= 21 && WF.L >= 6 && WF.Len < 3) return BidNow(0, WF.SSB.Strain);
    const i32 fbLen = FBLen();
    const bool after2NT = HandSuitLen(LetterToSuit('s')) >= 3 && (!FBMajor() || fbLen <= 3) &&
                          (WF.FB.Strain != 'd' || fbLen <= 4);
    if (!Answer2NT() || after2NT) return BidNow('1', WF.LC.Strain);
    return false;
}

bool StrongHands()
{
    const WideChar fb = WF.FB.Strain;
    if (AtMostThree() && WF.LC.Strain != 't' && NewSuitRebid() && HCP >= 23 && FBLen() >= 2 && CountAces() >= 3 &&
        !HasVoid()) {
        SetSideAgreedSuit(fb);
        return MakeDecidedAceAsk();
    }
    const WideChar four = NewSuitMajorFour();
    if (AtMostThree() && NewSuitRebid() && TotalPts >= 16 && IsSuitStrain(four) && !AnswerInNotrump()) {
        const bool notrump = fb == 'd' && four == 'c' && CallIs(WF.LC, '2', 't') && (IsBalanced() || !IsNot5422());
        return BidNow('1', notrump ? 't' : four);
    }
    const WideChar five = UnbidFiveCardSuit();
    if (AtMostThree() && LongSuitRanksFirst() && WF.L >= 6 && TotalPts >= 14 && !AnswerInNotrump() &&
        IsSuitStrain(five) && SuitOfLength(0) == fb)
        return BidNow(0, five);
    if (LongSuitRanksFirst() && WF.L >= 6 && TotalPts >= 13 && !IsGameReached()) {
        if (WF.L + WF.Q >= 10 && AdjPts >= 19) {
            MarkSideJumpBid();
            return BidNow('4', WF.LSL);
        }
        return BidNow('3', WF.LSL);
    }
    if (NewSuitRebid() && AnswerInNotrump() && FBLen() >= 2 && AdjPts >= 22) {
        WideChar level = '4';
        if (HasVoid() && CountAces() >= 2) level = '6';
        else if (fb == 'd' && (HasVoid() || (HasSingleton() && (AdjPts >= 24 || HasSingletonNotHonour())))) level = '5';
        return Agreed(level, fb);
    }
    if (AtMostThree() && NewSuitRebid() && TotalPts >= 13 && LongAndStrong()) return BidNow('1', WF.LSL);
    if (PartnerHoldsContract() && CallIs(WF.LC, '3', 't') && AnswerInNotrump() && LenInSideFirstBidSuit() >= 2 &&
        AdjPts >= 21 && (HasVoid() || (HasSingleton() && (AdjPts >= 24 || HasSingletonNotHonour()))) && CountAces() >= 2 &&
        OppsBidNoSuit())
        return Agreed('6', fb);
    if (AtMostThree() && NewSuitRebid() && TotalPts >= 13 && !LongAndStrong() && !CallIs(CurrentContract(), '3', 't'))
        return BidNow('3', 't');
    return false;
}

bool SplinterAndGame()
{
    if (SideCueBid() && SplinterBid.Bidder == BidLetter) {
        const WideChar agreed = SideAgreedSuit();
        return BidNow(HasVoid() && CountAces() >= 2 && AdjPts >= 22 ? '6' : 0, agreed);
    }
    if (IsGameReached()) return Pass();
    return false;
}

bool OpenedSuitRebid()
{
    if (WF.LC.Strain != WF.FB.Strain) return false;
    const WideChar fb = WF.FB.Strain;
    const bool allStopped = WF.Wanted == 3 && WF.Stopped == 3;
    if (HCP >= 21 && WF.LC.Level == '3' && allStopped && WF.Len == 1 && PartnerRank(1) >= kQueen && WF.L < 6 &&
        CountAces() >= 2 && !AceAskUnsuitable()) {
        StartAceAsk(*WF.Decided, *WF.Strain);
        SetSideAgreedSuit(fb);
        *WF.Decided = true;
        MakeBid(*WF.Strain);
        return true;
    }
    if (TotalPts >= 19 && allStopped && WF.Len < 2 && WF.L < 6) return BidNow(TotalPts >= 26 ? '6' : '3', 't');
    if (FBMajor() && PartnerHoldsContract() && AdjPts >= 15 && !SideJumpBid() && Answer2NT() && WF.Len >= 3 &&
        LosingTricksX2() <= 15)
        return Agreed(0, WF.LC.Strain);
    if (AdjPts < 17 && !SideJumpBid()) return Pass();
    if (PartnerHoldsContract() && WF.LC.Level == '3' && AnswerInNotrump() &&
        ((WF.Len < 2 && AdjPts < 22) || (WF.Len >= 2 && AdjPts < 19 && (AdjPts < 17 || IsMinorStrain(fb)))))
        return Pass();
    if (AtMostThree() && WF.S3.Strain == fb && TotalPts >= 19 && WF.L < 7 && !HasVoid() && !HasSingleton() &&
        OtherTwoSuitsStopped())
        return BidNow('3', 't');
    return false;
}

bool MinorRaisedToFour()
{
    const WideChar s = WF.LC.Strain;
    if (!(PartnerHoldsContract() && WF.LC.Level == '4' && s == WF.SSB.Strain && IsMinorStrain(s) && s != WF.FB.Strain))
        return false;
    if (WF.Len >= 7 && AdjPts < 15) return Pass();
    if (WF.Len >= 6 && AdjPts >= 20) return Agreed(0, s);
    return false;
}

void GameInOpenedSuit()
{
    const WideChar fb = WF.FB.Strain;
    *WF.Strain = fb;
    if (!(fb == 'd' && AdjPts < 16)) SetGameLevel(true);
    *WF.Decided = true;
    SetSideAgreedSuit(fb);
    MakeBid(*WF.Strain);
}

} // namespace

void FourthCallAfterWeakTwo(bool& decided, WideChar& strain)
{
    decided = false;
    WF = TWeakFourth{};
    WF.Decided = &decided;
    WF.Strain = &strain;
    WF.LS = LongestSuit();
    WF.L = LongestSuitLen();
    WF.LSL = WF.LS == 0 ? 'b' : SuitToLetter(WF.LS);
    WF.Q = LongSuitQuality();
    SideFirstBid(WF.FB);
    WF.FBS = SideFirstBidSuit();
    SideSecondBid(WF.SSB);
    SideThirdBid(WF.S3);
    SideLastCall(WF.LC);
    LenInSideLastCallSuit(WF.Len);
    UnbidSuitsStopped(false, WF.Wanted, WF.Stopped);
    if (LongSuitRaised() || OpenerNewSuit() || SupportForOpenedSuit() || NewMajorAtThree() || StrongHands() ||
        SplinterAndGame() || OpenedSuitRebid() || MinorRaisedToFour())
        return;
    GameInOpenedSuit();
}

} // namespace kestrix
