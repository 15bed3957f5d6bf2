// The first stage of the rebid after a forcing response: slam moves after
// partner's splinter, the negative answer to the side's strong two, the
// answer after a reverse, the ace ask or control cue bid after a strong two
// with a fit, and the continuation after responder's 3NT answer. It builds
// the call or asks its caller to pass; it makes no call itself.
#include "bidding/common/ace_asks.h"
#include "bidding/common/auction_predicates.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/responder_rebid/entries.h"
#include "bidding/responder_rebid/new_bd_frame.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"
#include "core/conventions.h"

namespace kestrix {

namespace {

struct StrongTwoFrame {
    bool& Done;
    bool& Stop;
    WideChar& Strain;
    WideChar SlamStage = ' ';
    TCallRec First = kEmptyCall;
    TCallRec Second = kEmptyCall;
    TCallRec Last = kEmptyCall;
    i32 LastLen = -1;
    i32 LongSuit = 0;
    WideChar LongStrain = 't';
    i32 LongLen = 0;
    WideChar Agreed = 'b';
};

bool Herbert() { return IsConvOn("HerbF"); }
bool SecondIsTwoNotrump(const StrongTwoFrame& f) { return CallIs(f.Second, '2', 't'); }
// The negative answer the side's conventions use: the next suit up with
// Herbert, else 2NT.
bool NegativeAnswerGiven(const StrongTwoFrame& f)
{
    return Herbert() ? IsNextSuitUpResponse() : SecondIsTwoNotrump(f);
}
bool SecondCardJackOrBetter(i32 suit) { return RankAt(suit, 2) >= kJack; }
bool GoodLongSuitPoints(WideChar strain) { return AdjPts >= 9 || (IsMajorStrain(strain) && AdjPts >= 6); }

void SetCall(StrongTwoFrame& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    f.Strain = strain;
}

// Partner's splinter: the slam chooser builds the call. True when the stage
// ends here.
bool AnswerPartnersSplinter(StrongTwoFrame& f)
{
    if (f.Done || SplinterBid.Bidder != PartnerLetter() || f.SlamStage != ' ' || SideCueBid()) return false;
    ChooseSlamCall(f.Done, f.Stop, f.Strain);
    // The last test cannot hold after partner's splinter; kept as it stands.
    return CallFlags[3] || f.Stop || (SplinterBid.Bidder == BidLetter && Doubler == BidLetter);
}

void ChooseAfterRebidInNewSuit(StrongTwoFrame& f)
{
    const i32 firstLen = LenInSideFirstBidSuit();
    if (f.First.Strain == 'h' || f.First.Strain == 's') {
        if (firstLen >= f.LastLen && AdjPts >= 5 && f.Last.Level < '4' && IsMinorStrain(f.Last.Strain) && Herbert() &&
            IsNextSuitUpResponse()) {
            SetCall(f, '1', f.First.Strain);
            LevelFixedF = true;
            return;
        }
    }
    SetCall(f, '1', f.Last.Strain);
    const WideChar contract = ContractLevelChar();
    const bool noNotrumpAnswer = f.Second.Strain != 't';
    if (contract == '3' && HCP <= 11 && IsConvOn("ACOLF") && f.LastLen == 3 && f.LongLen <= 4 && noNotrumpAnswer &&
        PartnerHoldsContract() && FirstUnshownSuitStopped() && IsBalanced()) {
        SetCall(f, '3', 't');
        LevelFixedF = true;
    } else if (IsConvOn("ACOLF") && IsMajorStrain(f.Last.Strain) && noNotrumpAnswer) {
        SetCall(f, '4', f.Last.Strain);
        if (contract == '2') MarkSideJumpBid();
    } else if (contract <= '3' && f.LastLen == 3 && IsConvOn("ACOLF") && IsMinorStrain(f.Last.Strain) && noNotrumpAnswer &&
               f.LongLen >= 5 && HCP >= 6) {
        SetCall(f, '1', f.LongStrain);
    } else if (contract <= '3' && IsConvOn("ACOLF") && f.Last.Strain == 'd' && f.LastLen == 3 && noNotrumpAnswer &&
               FirstUnshownSuitStopped() && IsBalanced()) {
        SetCall(f, '3', 't');
        LevelFixedF = true;
    } else if (IsConvOn("ACOLF") && f.Last.Strain >= 'd' && f.Last.Strain != 't' && AdjPts >= 9 && f.LastLen >= 4) {
        SetCall(f, '5', f.Last.Strain);
    }
}

void ChooseWithoutNewSuit(StrongTwoFrame& f)
{
    const WideChar contract = ContractLevelChar();
    const bool sameSuit = f.First.Strain == f.Last.Strain;
    const bool longMinor = f.LongSuit == kClubs || f.LongSuit == kDiamonds;
    if (IsBetween(f.LongLen, 5, 6) && sameSuit && f.Last.Strain < f.LongStrain && contract == '3' &&
        f.LastLen >= 3 && !PartnerJumpShifted() && LongSuitQuality() + f.LongLen <= 9) {
        SetCall(f, '1', f.First.Strain);
        SetSideAgreedSuit(f.First.Strain);
    } else if (contract <= '3' && f.LongLen <= 6 && longMinor && TotalPts <= 3 && f.LastLen <= 3 &&
               f.Second.Strain == 't' && !HasVoid() && !PartnerJumpShifted()) {
        SetCall(f, '1', 't');
    } else if (contract <= '3' && f.LongLen <= 6 &&
               ((HCP <= 5 && f.First.Strain == 'd') || (HCP <= 3 && f.First.Strain != 'd')) && f.LastLen <= 2 &&
               f.Second.Level == '2' &&
               ((f.Second.Strain == 'h' && Herbert()) || (f.Second.Strain == 't' && !Herbert())) && !HasVoid() &&
               IsConvOn("ACOLF") && !SideJumpBid()) {
        f.Stop = true;
    } else if (f.LongLen >= 5 && !PartnerJumpShifted()) {
        SetCall(f, '1', f.LongStrain);
    } else if (!sameSuit) {
        RespondNewBdGeneral(f.Done, f.Strain);
    } else {
        SetCall(f, '1', f.First.Strain);
        SetSideAgreedSuit(f.First.Strain);
    }
}

void ChooseNegativeAnswerRow(StrongTwoFrame& f)
{
    const i32 firstLen = LenInSideFirstBidSuit();
    const bool differ = f.First.Strain != f.Last.Strain;
    if (CallIs(f.Last, '3', 't') && firstLen >= 4) {
        SetCall(f, '1', f.First.Strain);
    } else if (IsGameReached()) {
        f.Stop = true;
    } else if (f.LongLen <= 5 && IsMinorStrain(f.First.Strain) && f.LastLen <= 3 && ContractLevelChar() <= '3' &&
               (f.LongSuit == 0 || f.LongSuit == kClubs || f.LongSuit == kDiamonds)) {
        SetCall(f, '1', 't');
    } else if (f.LastLen >= 4 && differ && firstLen <= 2) {
        SetCall(f, '1', f.Last.Strain);
    } else if (firstLen > f.LastLen && differ && firstLen >= 3) {
        SetCall(f, HCP <= 3 ? '4' : '1', f.First.Strain);
    } else if (differ && f.Last.Strain != 't' && f.LastLen >= 3) {
        ChooseAfterRebidInNewSuit(f);
    } else {
        ChooseWithoutNewSuit(f);
    }
}

// The closing steps refine the row's choice; each is tried in turn.
void CloseNegativeAnswer(StrongTwoFrame& f)
{
    const i32 firstLen = LenInSideFirstBidSuit();
    const bool gameReached = IsGameReached();
    if (f.Strain == f.Last.Strain || f.Strain == f.First.Strain) SetSideAgreedSuit(f.Strain);
    f.Done = true;
    if (IsConvOn("ACOLF") && f.Strain == 'b') f.Stop = true;
    if (IsConvOn("ACOLF") && f.LongStrain == f.Last.Strain && f.Strain == f.Last.Strain &&
        ((IsMajorStrain(f.Strain) && f.LongLen >= 5) || f.LongLen >= 6) && AdjPts >= 8)
        LevelFixedF = true;
    if (Herbert() && f.LongStrain == f.Second.Strain && f.LongLen >= 5 && f.Strain == f.Second.Strain &&
        SecondCardJackOrBetter(f.LongSuit) && GoodLongSuitPoints(f.Strain))
        LevelFixedF = true;
    if (IsConvOn("ACOLF") && f.LongStrain != f.Last.Strain && f.LongLen >= 5 && f.Strain == f.LongStrain &&
        SecondCardJackOrBetter(f.LongSuit) && GoodLongSuitPoints(f.Strain))
        LevelFixedF = true;
    if ((f.Last.Strain >= 'h') && !gameReached && IsConvOn("ACOLF") && f.Strain == f.First.Strain &&
        f.Last.Strain == f.First.Strain && NegativeAnswerGiven(f) && AdjPts >= 6 && f.LastLen >= 3)
        LevelFixedF = true;
    if (!gameReached && IsConvOn("ACOLF") && f.Last.Strain != f.First.Strain && AdjPts >= 6 && firstLen >= 3) LevelFixedF = true;
    const bool nextSuitUpOverTwoNotrump = ContractLevelChar() < '3' && Herbert() && IsNextSuitUpResponse() &&
                                          CallIs(f.Last, '2', 't');
    if (nextSuitUpOverTwoNotrump && HCP >= 4 && !HasVoid() && !HasSingleton() &&
        (f.LongLen <= 6 || LongSuitQuality() + f.LongLen <= 9)) {
        LevelFixedF = true;
        f.Strain = 't';
    } else if (nextSuitUpOverTwoNotrump && f.LongLen >= 7 && f.LongLen + LongSuitQuality() >= 10 &&
               f.Strain == f.LongStrain) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    if (f.First.Strain != f.Last.Strain && f.First.Strain >= 'h' && firstLen >= 3 && !ReverseMade && !gameReached &&
        IsConvOn("ACOLF") && f.Strain == f.First.Strain && NegativeAnswerGiven(f) && AdjPts >= 6 && f.LastLen >= 2)
        LevelFixedF = true;
}

void NegativeAnswerToStrongTwo(StrongTwoFrame& f)
{
    if (f.Done || !SideOpenedStrongTwo()) return;
    if (!(SecondIsTwoNotrump(f) || (Herbert() && IsNextSuitUpResponse()))) return;
    Auction.NewLevel = '1';
    ChooseNegativeAnswerRow(f);
    CloseNegativeAnswer(f);
}

void AnswerAfterReverse(StrongTwoFrame& f)
{
    if (f.Done || !ReverseMade || SideTwoOverOne()) return;
    TCallRec oppFirst = kEmptyCall, oppSecond = kEmptyCall;
    OppFirstBid(oppFirst);
    OppSecondBid(oppSecond);
    if (oppFirst.By == oppSecond.By && oppFirst.Strain < oppSecond.Strain) return;
    NewSuitResponseSubDecider(f.Strain);
    if (f.Strain != 'b') f.Done = true;
}

// After the side's strong two with a suit agreed: the ace ask, else a
// control cue bid. True when the stage ends here.
bool SlamMoveAfterStrongTwoFit(StrongTwoFrame& f)
{
    if (f.Done || f.Last.By != f.First.By || !SideOpenedStrongTwo()) return false;
    if ((f.Agreed == 'd' || IsMajorStrain(f.Agreed)) && AdjPts >= 14 && CountAces() >= 3 && !SideCueBid() &&
        ContractLevelChar() <= '4' && !HasVoid()) {
        StartAceAsk(f.Done, f.Strain);
        return false;
    }
    if (f.Agreed != 'b' && AdjPts >= 13 && CountAces() >= 1 && !SideCueBid()) {
        const WideChar cue = AceControlCueBid();
        Auction.NewLevel = '1';
        f.Strain = cue == '0' ? f.Agreed : cue;
        if (cue != '0') MarkSideCueBid();
        f.Done = true;
        return true;
    }
    return false;
}

bool HoldsSupportForFirstSuit(const StrongTwoFrame& f)
{
    const i32 suit = SuitOfCallOrNone(f.First);
    if (!IsSuit(suit)) return false;  // a notrump first bid has no suit to support
    const i32 len = HandSuitLen(suit);
    return len >= 4 || (len >= 3 && RankAt(suit, 1) >= kJack) ||
           (SideOpenedStrongTwo() && len >= 2 && (suit == kSpades || suit == kHearts));
}

// Responder's own support for opener's last suit, partner's 4NT, or a
// preference at the four level; else a pass.
void AfterThreeNotrumpWithLastSuit(StrongTwoFrame& f)
{
    CurSuit = SideLastCallSuit();
    const bool topJack = IsSuit(CurSuit) && RankAt(CurSuit, 1) >= kJack;
    const bool major = IsMajorStrain(f.Last.Strain);
    const bool support = f.LastLen >= 4 || (f.LastLen == 3 && major && (!IsConvOn("ACOLF") || topJack)) ||
                         (f.LastLen == 3 && IsMinorStrain(f.Last.Strain) && topJack);
    TCallRec oppFirst = kEmptyCall;
    OppFirstBid(oppFirst);
    if (support) {
        f.Strain = f.Last.Strain;
        SetSideAgreedSuit(f.Last.Strain);
        f.Done = true;
    } else if (IsConvOn("BlackWoodF") && CallIs(f.Last, '4', 't')) {
        BlackwoodReply(f.Strain);
        f.Done = true;
    } else if (LenInSideFirstBidSuit() == f.LastLen && f.Last.Level == '4' && f.Last.Strain != 't' &&
               oppFirst.Level >= '2' && oppFirst.Level <= '7') {
        f.Strain = f.First.Strain;
        SetSideAgreedSuit(f.First.Strain);
        f.Done = true;
    } else {
        DecidePass(f.Done);
    }
}

void AfterThreeNotrumpAnswer(StrongTwoFrame& f)
{
    TCallRec oppFirst = kEmptyCall;
    OppFirstBid(oppFirst);
    if (f.Done || !CallIs(f.Second, '3', 't') || oppFirst.Strain == f.First.Strain) return;
    CurSuit = SuitOfCallOrNone(f.First);
    const bool askedFourNotrump = f.Second.By == BidLetter && CallIs(f.Last, '4', 't');
    if (ContractLevelChar() >= '6') {
        DecidePass(f.Done);
    } else if (askedFourNotrump && HCP >= 19) {
        SetCall(f, '6', 't');
        f.Done = true;
    } else if (askedFourNotrump) {
        DecidePass(f.Done);
    } else if ((Prefs.Advanced == 0 || IsMinorSuit(SuitOfCallOrNone(f.First))) && CountAces() >= 1) {
        // No ace to cue: the agreed strain, as the fit's control cue bid does.
        const WideChar cue = AceControlCueBid();
        SetCall(f, '1', cue == '0' ? f.Agreed : cue);
        if (cue != '0') MarkSideCueBid();
        f.Done = true;
    } else if (Prefs.Advanced != 0 && !IsConvOn("Jacoby2NT") && SideCueBid() && IsMajorStrain(f.Agreed) &&
               StrainIsBlank(oppFirst)) {
        const WideChar cue = ChooseCueBid(false, true);
        const WideChar contract = ContractLevelChar();
        const bool noRoom = cue == '0' || contract >= '6' || (contract == '5' && cue < ContractStrain());
        SetCall(f, '1', noRoom ? f.Agreed : cue);
        f.Done = true;
    } else if (HoldsSupportForFirstSuit(f)) {
        f.Strain = f.First.Strain;
        SetSideAgreedSuit(f.First.Strain);
        f.Done = true;
    } else {
        AfterThreeNotrumpWithLastSuit(f);
    }
}

} // namespace

void RespondNewBdStrongTwo(bool& done, bool& strongTwoStop, WideChar& strain)
{
    StrongTwoFrame f{done, strongTwoStop, strain};
    f.SlamStage = SideSlamStage();
    SideFirstBid(f.First);
    SideSecondBid(f.Second);
    SideLastCall(f.Last);
    LenInSideLastCallSuit(f.LastLen);
    f.LongSuit = LongestSuit();
    f.LongStrain = f.LongSuit == 0 ? 't' : SuitToLetter(f.LongSuit);
    f.LongLen = LongestSuitLen();
    f.Agreed = SideAgreedSuit();

    if (AnswerPartnersSplinter(f)) return;
    NegativeAnswerToStrongTwo(f);
    AnswerAfterReverse(f);
    if (SlamMoveAfterStrongTwoFit(f)) return;
    AfterThreeNotrumpAnswer(f);
}

} // namespace kestrix
