// The third call after partner answered the side's take-out double of a
// three-level opening: an ace ask, a slam, a raise, a new suit, a penalty
// double or a pass. Every path makes exactly one call.
#include "bidding/opener_rebid/third_call_after_takeout_answer.h"

#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "bidding/common/four_card_suit.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct Facts {
    i32 LastSuitLen = -1;  // length in the suit of the side's last call
    TCallRec OppFirst{};
    TCallRec OwnLast{};
    WideChar LongLetter = 't';  // 't' when two suits tie for longest
    TCallRec OwnFirst{};
};

// The king as the first or second card of a suit (none for notrump).
bool KingOnTop(WideChar strain) { return RankIn(strain, 1) == kKing || RankIn(strain, 2) == kKing; }

void MakeTheCall(WideChar strain)
{
    MakeBid(strain);
    StoreSideThirdBid();
}

// A penalty double when legal; otherwise the seat passes.
void DoubleTheContract()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    if (CallFlags[0])
        FinishCall();
    else
        PassAndCount();
}

void AskForAces()
{
    bool found = false;
    WideChar strain = 'b';
    StartAceAsk(found, strain);
    MakeTheCall(strain);
}

bool AceAskInMajor(const Facts& f)
{
    if (f.OwnLast.Level != '4' || !IsMajorStrain(f.OwnLast.Strain) || f.LastSuitLen < 4 || AdjPts < 25) return false;
    if (!HasSingleton() || (AdjPts < 27 && HasSingletonKQJ())) return false;
    const i32 aces = CountAces();
    if (!(aces >= 2 || (aces == 1 && f.OwnLast.Strain > 'c' && KingOnTop(f.OwnLast.Strain))) || AceAskUnsuitable())
        return false;
    SetSideAgreedSuit(f.OwnLast.Strain);
    AskForAces();
    return true;
}

bool GerberOverThreeNotrump(const Facts& f)
{
    if (ContractLevelChar() != '3' || f.OwnLast.Level != '3' || f.OwnLast.Strain != 't' || HCP < 23) return false;
    // The last call is notrump: its suit holds no king, so one ace is not enough.
    const i32 aces = CountAces();
    if (!(aces >= 2 || (aces == 1 && KingOnTop(f.OwnLast.Strain)))) return false;
    SwitchSideToGerber();
    AskForAces();
    return true;
}

bool PassAfterOwnDoubleOfTheirOpening(const Facts& f)
{
    if (f.OwnFirst.By != BidLetter || f.OwnLast.Strain == f.OwnFirst.Strain || AdjPts >= 22 || f.LastSuitLen > 4)
        return false;
    TCallRec ownSecond;
    TCallRec oppSecond;
    SideSecondBid(ownSecond);
    OppSecondBid(oppSecond);
    if (Intervener != BidLetter || ownSecond.By != 'D' || !PartnerIsPassedHand() || oppSecond.By != ' ') return false;
    PassAndCount();
    return true;
}

bool MinorControl()
{
    return RankAt(kClubs, 1) == kAce || RankAt(kDiamonds, 1) == kAce || (RankAt(kClubs, 1) == kKing && ClubLen >= 2) ||
           (RankAt(kDiamonds, 1) == kKing && DiamondLen >= 2);
}

bool SmallSlamWithControls(const Facts& f)
{
    if (!(AdjPts >= 22 || LosingTricksX2() <= 8) || f.LastSuitLen < 4 || f.OppFirst.Strain >= 'h') return false;
    if (!IsMajorStrain(f.OwnLast.Strain) || RankIn(f.OwnLast.Strain, 1) != kAce) return false;
    if (SuitOfLength(0) != f.OppFirst.Strain || CountAces() < 2 || !MinorControl()) return false;
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    if (OppAgreedSuit() != f.OppFirst.Strain && oppSecond.By != ' ') return false;
    SetSideAgreedSuit(f.OwnLast.Strain);
    Auction.NewLevel = '6';
    if (f.OwnLast.Level == '4') MarkSideJumpBid();
    MakeTheCall(f.OwnLast.Strain);
    return true;
}

bool RaisePartner(const Facts& f)
{
    if (!(AdjPts >= 20 || LosingTricksX2() <= 10)) return false;
    const WideChar last = f.OwnLast.Strain;
    const bool support = (f.LongLetter == last && !IsGameReached()) || f.LastSuitLen >= 4 ||
                         (f.OppFirst.Strain == 'h' && last == 's' && SpadeLen >= 3 && RankAt(kSpades, 1) >= kJack) ||
                         (f.OppFirst.Strain == 's' && last == 'h' && HeartLen >= 3 && RankAt(kHearts, 1) >= kJack);
    if (!support) return false;
    if (f.LongLetter != last && AdjPts <= 24 && f.LastSuitLen == 4 && last >= 'h') return false;
    SetSideAgreedSuit(last);
    MakeTheCall(last);
    return true;
}

bool OwnLongSuit(const Facts& f)
{
    if (LongestSuit() <= 0) return false;
    const bool longAndStrong = LongestSuitLen() >= 6 && TotalPts >= 22;
    const bool goodAbove = (AdjPts >= 20 || LosingTricksX2() <= 10) && f.LongLetter > ContractStrain() && !IsGameReached() &&
                           f.OwnLast.Strain != 'b';
    if (!longAndStrong && !goodAbove) return false;
    MakeTheCall(f.LongLetter);
    return true;
}

bool PenaltyDouble()
{
    if (PartnerHoldsContract() || Auction.Contract.By == BidLetter) return false;
    // A notrump contract has no suit to hold three cards of.
    if (LenIn(ContractStrain()) < 3 || !StopsOppSuit(false)) return false;
    DoubleTheContract();
    return true;
}

// Partner cue-bid their suit and the hand has no strictly longest suit.
// Returns true when the call is made.
bool AnswerCueWithoutLongSuit(const Facts& f)
{
    if (f.LongLetter != 't' || f.OwnLast.Strain != f.OppFirst.Strain) return false;
    if (!PartnerHoldsContract()) {
        DoubleTheContract();
        return true;
    }
    if (f.OppFirst.Strain <= 'd') {
        const WideChar strain = (HeartLen >= SpadeLen && HeartLen < 5) ? 'h' : 's';
        if (AdjPts >= 20 && ContractLevelChar() <= '4') {
            Auction.NewLevel = '5';
            MarkJumpShift(strain);
        }
        MakeTheCall(strain);
        return true;
    }
    // Their suit is a major: with it stopped, notrump; otherwise the suit
    // choice that follows picks a four- or three-card suit.
    if (StopsOppSuit(false)) {
        MakeTheCall('t');
        return true;
    }
    return false;
}

bool NewSuitAfterCue(const Facts& f)
{
    if (f.OwnLast.Strain != f.OppFirst.Strain || !PartnerHoldsContract()) return false;
    WideChar strain = f.LongLetter;
    if (LongestSuit() <= 0) {
        bool found = false;
        strain = FourCardSuitToBid(false, found);
        if (!found) strain = PickThreeCardSuit(found);
        // No suit found at all: a pass, not a call in no strain.
        if (!found) {
            PassAndCount();
            return true;
        }
    }
    MakeTheCall(strain);
    return true;
}

bool LongMajorOverThreeNotrump(const Facts& f)
{
    if (ContractLevelChar() >= '4' || f.OwnLast.Strain != 't' || LongestSuitLen() < 6 || LongestSuit() >= 3) return false;
    if (RankAt(LongestSuit(), 2) < kJack) return false;
    MakeTheCall(f.LongLetter);
    return true;
}

bool LongSuitAfterCue(const Facts& f)
{
    if (!(PartnerHoldsContract() || Auction.Contract.By == 'D')) return false;
    if (f.OwnLast.Strain == 't' || f.OwnLast.Strain != f.OppFirst.Strain || LongestSuitLen() < 5) return false;
    MakeTheCall(f.LongLetter);
    return true;
}

bool UpperMajorOfTwo(const Facts& f)
{
    if (!PartnerHoldsContract() || ContractLevelChar() > '3' || AdjPts < 19 || f.OwnLast.Strain >= 'h' || f.LastSuitLen >= 4)
        return false;
    const WideChar top = TopOfEqualLongSuits();
    if (!IsMajorStrain(top)) return false;
    MakeTheCall(top);
    return true;
}

} // namespace

void MinimumHandThirdCall()
{
    Facts f;
    LenInSideLastCallSuit(f.LastSuitLen);
    OppFirstBid(f.OppFirst);
    SideLastCall(f.OwnLast);
    f.LongLetter = SuitToLetter(LongestSuit());
    SideFirstBid(f.OwnFirst);

    if (AceAskInMajor(f) || GerberOverThreeNotrump(f) || PassAfterOwnDoubleOfTheirOpening(f) ||
        SmallSlamWithControls(f) || RaisePartner(f) || OwnLongSuit(f) || PenaltyDouble() ||
        AnswerCueWithoutLongSuit(f) || NewSuitAfterCue(f) || LongMajorOverThreeNotrump(f) || LongSuitAfterCue(f) ||
        UpperMajorOfTwo(f))
        return;
    PassAndCount();
}

} // namespace kestrix
