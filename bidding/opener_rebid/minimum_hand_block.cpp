// The third call with a minimum hand (under 13 total points, or a side that
// passed over the opponents' take-out double at its first call) in an
// auction that is not game-forcing: penalty doubles of high contracts,
// passes after partner's game or sign-off, long-suit rebids, raises of
// partner's suit, preference to the side's first suit and competitive
// passes. A rule that decides sets the level and strain; the call is made at
// the decider's end. The cue bids, preferences and new suits that finish
// the block are in minimum_hand_after_interference.cpp.
#include <iterator>

#include "bidding/competitive/entries.h"
#include "bidding/opener_rebid/minimum_hand_block.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
#include "bidding/common/bidding_choosers.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace minimum_block {


TCallRec OwnSecond()
{
    TCallRec second;
    SideSecondBid(second);
    return second;
}

void Decide(ThirdCallState& s, WideChar strain)
{
    s.CallStrain = strain;
    s.Decided = true;
}

void DecideAt(ThirdCallState& s, WideChar strain, WideChar level)
{
    Auction.NewLevel = level;
    Decide(s, strain);
}

void DecideAgreed(ThirdCallState& s, WideChar strain)
{
    Decide(s, strain);
    SetSideAgreedSuit(strain);
}

bool ShortInTheirFirstSuit(const RebidValues& v, i32 most)
{
    return IsSuitStrain(v.OppFirst.Strain) && LenIn(v.OppFirst.Strain) <= most;
}

bool SuitHeadedKingJack(i32 suit) { return RankAt(suit, 1) >= kKing && RankAt(suit, 2) >= kJack; }

bool OwnLastIsThreeNotrump(const RebidValues& v) { return v.OwnLast.Level == '3' && v.OwnLast.Strain == 't'; }

} // namespace minimum_block

using namespace minimum_block;

namespace {

bool WeakTwoSystem() { return !(SideOpenedWeakTwo() && IsConvOn("TwoWeakBidF")) || IsConvOn("TwoStrongBidF"); }

// The mark the first call leaves when the side passed over the opponents'
// take-out double.
bool SidePassedOverTkOutDbl() { return SideFirstCallMark(); }

bool DoubleHighContract(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() < '5') return s.Decided || s.Ended;
    if (IsOvercaller() && (v.OwnFirst.Strain == v.OppSecond.Strain ||
                           (AdjPts < 16 && PartnerIsPassedHand() && SideJumpBid())))
        return s.Decided || s.Ended;
    const i32 before = RecordedCallCount();
    ConsiderPenaltyDouble(s.Decided);
    if (!s.Decided) return s.Decided || s.Ended;
    if (CallFlags[0]) {
        FinishCall();
    } else if (RecordedCallCount() == before) {
        // A double the call maker refused leaves the seat a pass.
        PassAndCount();
    }
    s.Ended = true;
    return s.Decided || s.Ended;
}

bool PassTheirWeakTwoInClubs(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (OppOpenedWeakTwo() && IsEnemyConvOn("TwoWeakBidF") && v.OppFirst.Strain == 'c' && v.AgreedStrain == 'b')
        PassNow(s);
    return s.Decided || s.Ended;
}

bool PassThreeNotrumpOverOwnPreempt(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (SideOvercaller() == ' ' && ContractLevelChar() == '3' && v.OwnFirst.Level == '3' && OwnLastIsThreeNotrump(v) &&
        v.OwnFirst.Strain <= 'd')
        PassNow(s);
    return s.Decided || s.Ended;
}

bool RebidSixCardSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (Prefs.Basic || v.OwnFirst.Level != '1' || v.LongLen < 6) return s.Decided || s.Ended;
    const bool quiet = !IsGameReached() && TotalPts >= 9 && v.OppLastStrain == ' ';
    const bool overThreeNotrump = ContractLevelChar() == '3' && PartnerHoldsContract() && v.OwnLast.Strain == 't' && TotalPts >= 11 &&
                                  v.LongSuit != kClubs && SuitHeadedKingJack(v.LongSuit);
    if (quiet || overThreeNotrump) DecideAt(s, v.LongLetter, '1');
    return s.Decided || s.Ended;
}

bool ClubsToFiveWithVoid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnFirst.Level == '1' && v.OwnFirst.Strain == 'c' && v.LongLen >= 6 && PartnerHoldsContract() &&
        OwnLastIsThreeNotrump(v) && TotalPts >= 11 && v.LongSuit == kClubs && SuitHeadedKingJack(v.LongSuit) &&
        HasVoid())
        DecideAt(s, v.LongLetter, '5');
    return s.Decided || s.Ended;
}

bool LongSuitOverOneNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.LongLen >= 6 && ContractLevelChar() == '1' && v.OwnLast.Strain == 't' && TotalPts >= 10 &&
        SuitHeadedKingJack(v.LongSuit))
        DecideAt(s, v.LongLetter, '1');
    return s.Decided || s.Ended;
}

bool PassGameAfterTheirPreempt(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppFirst.Level == '3' && SideOvercaller() != ' ' && IsGameReached() && PartnerHoldsContract()) PassNow(s);
    return s.Decided || s.Ended;
}

bool VeryLongMajorOverPartnersThreeNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (PartnerHoldsContract() && v.OwnFirst.By == PartnerLetter() && ContractLevelChar() == '3' && v.OwnLast.Strain == 't' &&
        v.LongLen >= 9 && IsMajorSuit(v.LongSuit)) {
        LevelFixedF = true;
        Decide(s, v.LongLetter);
    }
    return s.Decided || s.Ended;
}

bool ShortInTheirOpening(const RebidValues& v)
{
    const WideChar theirs = v.OppFirst.Strain;
    if (SuitOfLength(0) == theirs || SuitOfLength(1) == theirs) return true;
    return LenIn(theirs) == 2 && RankIn(theirs, 1) >= kKing;
}

bool SlamAfterPartnersJumpShift(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain == 'b' || OppOvercaller() == ' ' || !PartnerJumpShifted() || v.OppFirst.Level != '4') return s.Decided || s.Ended;
    if (v.OwnFirst.Level != '1' || v.OwnFirst.By != BidLetter) return s.Decided || s.Ended;
    if (ContractLevelChar() != '5' || !PartnerHoldsContract() || ContractStrain() != v.AgreedStrain) return s.Decided || s.Ended;
    if (v.OwnLast.Strain <= v.OppFirst.Strain || v.OwnFirst.Strain <= v.OppFirst.Strain || v.LongLen < 6) return s.Decided || s.Ended;
    if (ShortInTheirOpening(v)) Decide(s, v.AgreedStrain);
    return s.Decided || s.Ended;
}

bool PassPartnersGame(ThirdCallState& s)
{
    if (PartnerHoldsContract() && IsGameReached()) PassNow(s);
    return s.Decided || s.Ended;
}

bool PassPenaltyDoubleAfterTwoNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsOvercaller() || v.AgreedStrain != 'b' || v.OwnFirst.Level != '2' || v.OwnFirst.Strain != 't') return s.Decided || s.Ended;
    const bool high = ContractLevelChar() > '3' || (ContractLevelChar() == '3' && ContractStrain() > v.OwnLast.Strain && AdjPts < 19);
    if (high && OppPenaltyDoubled()) PassNow(s);
    return s.Decided || s.Ended;
}

bool AgreePartnersSuitOverTheirPreempt(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const bool threeLevel =
        v.OppFirst.Level == '3' && (SideOvercaller() != ' ' || (v.OwnFirst.Level == '3' && v.AgreedStrain == 'b'));
    const bool fourLevel = v.OppFirst.Level == '4' && v.OwnLast.Strain > v.OppFirst.Strain;
    if (!threeLevel && !fourLevel) return s.Decided || s.Ended;
    if (v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && v.OwnLast.Strain >= 'h' && !IsConvOn("ACOLF"))) {
        Auction.NewLevel = '1';
        DecideAgreed(s, v.OwnLast.Strain);
    }
    return s.Decided || s.Ended;
}

bool PassPassedPartnersNotrumpOvercall(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (PartnerHoldsContract() && IsOvercaller() && v.OwnFirst.Strain == 't' && ContractLevelChar() >= '3' &&
        v.AgreedStrain == 'b' && v.LastSuitLen < 6 && v.OppSecond.Level == '1' && PartnerIsPassedHand())
        PassNow(s);
    return s.Decided || s.Ended;
}

bool RaiseMajorOverTheirSecondBid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (IsGameReached() || AdjPts > 15 || v.OwnLast.By == BidLetter) return s.Decided || s.Ended;
    const bool auction = (OppOvercaller() != ' ' && ContractLevelChar() == '2') ||
                         (IsOvercaller() && ContractLevelChar() == '3' && v.OwnLast.Strain != v.OppFirst.Strain);
    if (!auction || v.AgreedStrain != 'b' || v.LastSuitLen < 4 || !IsMajorStrain(v.OwnLast.Strain)) return s.Decided || s.Ended;
    if (v.OppSecond.Level == ' ' || v.OppSecond.Strain >= v.OwnLast.Strain) return s.Decided || s.Ended;
    Auction.NewLevel = '1';
    DecideAgreed(s, v.OwnLast.Strain);
    return s.Decided || s.Ended;
}

bool InviteInNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() != '1' || v.OwnLast.Strain != 't' || v.OwnFirst.By == BidLetter) return s.Decided || s.Ended;
    if (TotalPts < 7 || TotalPts > 15 || HasVoid() || HasSingleton()) return s.Decided || s.Ended;
    if (v.LongSuit != 0 && !IsMinorSuit(v.LongSuit)) return s.Decided || s.Ended;
    MarkSideJumpBid();
    DecideAt(s, 't', '3');
    return s.Decided || s.Ended;
}

bool SecondSuitOverOneNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar second = SecondSuitChar();
    if (ContractLevelChar() == '1' && v.OwnLast.Strain == 't' && TotalPts < 16 && second != 'b' && second < v.OwnFirst.Strain)
        DecideAt(s, second, '1');
    return s.Decided || s.Ended;
}

bool UnbidSuitAfterPartnersPass(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const TCallRec second = OwnSecond();
    if (v.OwnLast.Strain != 'b' || BidderHoldsContract() || v.OwnFirst.Strain >= 'h' || OppOvercaller() == ' ') return s.Decided || s.Ended;
    if (HCP < 10 || second.Strain < 'h') return s.Decided || s.Ended;
    if (!(ContractLevelChar() == '1' || (ContractLevelChar() == '2' && second.Strain > ContractStrain()))) return s.Decided || s.Ended;
    if (v.FirstSuitLen > 5 || IsConvOn("ACOLF") || IsConvOn("SupportDbF")) return s.Decided || s.Ended;
    if (PickUnbidSuit(second.Strain, s.CallStrain) && s.CallStrain != v.OwnFirst.Strain) {
        SetSideCallFlag();
        s.Decided = true;
    }
    return s.Decided || s.Ended;
}

bool FirstSuitAfterPartnersPass(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const TCallRec second = OwnSecond();
    if (ContractLevelChar() > '2' || v.OwnLast.Strain != 'b' || BidderHoldsContract() || second.Strain < 'h' || v.FirstSuitLen < 5)
        return s.Decided || s.Ended;
    Auction.NewLevel = '1';
    if (second.Level == '1' && ContractStrain() < v.OwnFirst.Strain && AdjPts >= 10) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    DecideAgreed(s, v.OwnFirst.Strain);
    return s.Decided || s.Ended;
}

bool BelowThreeOrTheirThree(const RebidValues&)
{
    return ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && !PartnerHoldsContract());
}

bool PassOvercallRepeatOverTheirNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (HCP < 12 && v.AgreedStrain == 'b' && BelowThreeOrTheirThree(v) && v.OwnFirst.Strain == v.OppFirst.Strain &&
        v.OwnFirst.Level > v.OppFirst.Level && IsOvercaller() && v.OppSecond.Strain == 't' && v.LastSuitLen == 5 &&
        StopsOppSuit(true))
        PassNow(s);
    return s.Decided || s.Ended;
}

bool PassTheirRaiseWithoutStopper(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (HCP < 13 && v.AgreedStrain == 'b' && ContractLevelChar() == '3' && !PartnerHoldsContract() &&
        v.OwnFirst.Strain < v.OppFirst.Strain && OppOvercaller() != ' ' && v.OppSecond.Strain == v.OppFirst.Strain &&
        v.LastSuitLen < 5 && !HasFirmStopper(true))
        PassNow(s);
    return s.Decided || s.Ended;
}

bool RaisePartnersLastSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (AdjPts < 13 || v.AgreedStrain != 'b' || !BelowThreeOrTheirThree(v) || v.OwnLast.Strain == v.OwnFirst.Strain)
        return s.Decided || s.Ended;
    const bool support = (v.OwnLast.Strain >= 'h' && v.LastSuitLen >= 3 && IsOvercaller()) || v.LastSuitLen >= 4;
    if (!support) return s.Decided || s.Ended;
    if (v.OwnLast.Strain == v.OppSecond.Strain && (v.OwnLast.Level > v.OppSecond.Level || v.OwnLast.By == 'D')) return s.Decided || s.Ended;
    const i32 last = v.LastSuitNum;
    if (IsOvercaller() && v.LastSuitLen >= 4 && RankAt(last, 3) >= kJack && PartnerHoldsContract()) {
        Auction.NewLevel = '4';
        if (v.OwnLast.Level == '2') MarkSideJumpBid();
    } else if (ContractLevelChar() >= '3' && IsOvercaller() && v.LastSuitLen < 4 && RankAt(last, 1) < kJack &&
               !PartnerHoldsContract()) {
        PassNow(s);
        return s.Decided || s.Ended;
    } else if (ContractLevelChar() >= '2' && IsOvercaller() && v.OwnFirst.Strain == 't' && PartnerIsPassedHand() &&
               v.LastSuitLen < 6 && v.OppFirst.Strain != v.OppSecond.Strain && v.OppSecond.By != ' ') {
        PassNow(s);
        return s.Decided || s.Ended;
    } else {
        Auction.NewLevel = '1';
    }
    DecideAgreed(s, v.OwnLast.Strain);
    return s.Decided || s.Ended;
}

bool UnbidSuitAtTheOneLevel(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.By == BidLetter || SideOvercaller() != ' ' || v.OppLastStrain == ' ' || ContractLevelChar() != '1') return s.Decided || s.Ended;
    // A suit picked but not above the contract stays in the strain and the
    // rules go on.
    if (PickUnbidSuit(v.OwnLast.Strain, s.CallStrain) && s.CallStrain > ContractStrain()) {
        Auction.NewLevel = '1';
        s.Decided = true;
    }
    return s.Decided || s.Ended;
}

bool InvertedMinorWithValues(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain == 'b' || !IsConvOn("VelInvMinorR")) return s.Decided || s.Ended;
    const bool length = v.LastSuitLen >= 5 || (v.LastSuitLen == 4 && RankAt(v.LastSuitNum, 2) >= kQueen);
    if (length && ContractLevelChar() == '2' && IsMinorStrain(v.AgreedStrain) && AdjPts >= 15) DecideAt(s, v.AgreedStrain, '1');
    return s.Decided || s.Ended;
}

bool CompeteInAgreedMajor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain >= 'h' && v.LastSuitLen >= 6 && !PartnerHoldsContract() && !BidderHoldsContract() &&
        (ContractLevelChar() < '3' || (ContractLevelChar() == '3' && v.AgreedStrain > ContractStrain())) && AdjPts >= 13)
        DecideAt(s, v.AgreedStrain, '1');
    return s.Decided || s.Ended;
}

bool OvercallerRaisesPartnersMajor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (SideJumpBid() || PartnerJumpShifted() || !IsOvercaller() || v.AgreedStrain != 'b') return s.Decided || s.Ended;
    if (v.LastSuitLen < 4 || v.OwnLast.Strain < 'h' || AdjPts < 10) return s.Decided || s.Ended;
    if (!(ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < v.OwnLast.Strain))) return s.Decided || s.Ended;
    if (v.OwnLast.Strain == v.OppFirst.Strain || v.OwnLast.By == 'D') return s.Decided || s.Ended;
    Auction.NewLevel = '1';
    DecideAgreed(s, v.OwnLast.Strain);
    LevelFixedF = true;
    return s.Decided || s.Ended;
}

bool BackToOwnMinorPreempt(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppFirst.Level == '3' && OppOvercaller() != ' ' && v.OwnFirst.Level == '3' &&
        IsMinorStrain(v.OwnFirst.Strain) && v.AgreedStrain == 'b' && v.OwnLast.Strain >= 'h' &&
        (v.LastSuitLen < 2 || v.LongLen >= 9)) {
        LevelFixedF = true;
        DecideAt(s, v.OwnFirst.Strain, '1');
    }
    return s.Decided || s.Ended;
}

bool RaiseNewSuitAfterMinorOpening(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.LastSuitLen >= 4 && AdjPts >= 10 && v.OwnFirst.Strain <= 'd' && v.AgreedStrain == 'b' && ContractLevelChar() <= '2' &&
        !PartnerHoldsContract() && ContractStrain() < v.OwnLast.Strain) {
        Auction.NewLevel = '1';
        DecideAgreed(s, v.OwnLast.Strain);
        LevelFixedF = true;
    }
    return s.Decided || s.Ended;
}

bool JumpOvercallerWithLongMajor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (IsOvercaller() && v.AgreedStrain >= 'h' && SideJumpBid() && AdjPts >= 16 && ContractLevelChar() <= '4' &&
        v.LongLen >= 7 && LongScore(v) >= 11)
        Decide(s, v.AgreedStrain);
    return s.Decided || s.Ended;
}

bool JumpOvercallerWithLongSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' && IsOvercaller() && !IsGameReached() && SideJumpBid() && AdjPts >= 16 &&
        v.FirstSuitLen >= 6 && v.OwnLast.Strain < 'h' && LongScore(v) >= 9 && OppAgreedSuit() != 'b')
        Decide(s, v.AgreedStrain);
    return s.Decided || s.Ended;
}

bool JumpOvercallerPasses(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (IsOvercaller() && SideJumpBid() && (AdjPts >= 16 || (v.AgreedStrain >= 'h' && AdjPts < 13))) PassNow(s);
    return s.Decided || s.Ended;
}

bool ShortAndLongFirstSuit(const RebidValues& v)
{
    return v.AgreedStrain >= 'h' && v.OwnLast.Strain == 'b' && !BidderHoldsContract() && v.FirstSuitLen >= 5 &&
           ContractLevelChar() <= '4' && (HasSingleton() || HasVoid());
}

bool PassTheirDoubleOfGame(ThirdCallState& s)
{
    if (ShortAndLongFirstSuit(s.V) && IsGameReached() && ContractByLetter() == 'D' && SideOvercaller() != ' ') PassNow(s);
    return s.Decided || s.Ended;
}

bool CompeteWithShortness(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (HCP >= 12 && ShortAndLongFirstSuit(v)) {
        LevelFixedF = true;
        DecideAt(s, v.AgreedStrain, '1');
    }
    return s.Decided || s.Ended;
}

bool RaiseResponseWithValues(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.Level < '2' || v.OwnLast.Strain == v.OppFirst.Strain || PartnerHoldsContract() || ContractByLetter() == 'D') return s.Decided || s.Ended;
    if (v.LastSuitLen < 4 || OppOvercaller() == ' ' || v.OwnLast.By == v.OwnFirst.By) return s.Decided || s.Ended;
    if (!(ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && v.OwnLast.Strain > v.OppLastStrain)) || AdjPts < 15) return s.Decided || s.Ended;
    Auction.NewLevel = '1';
    DecideAgreed(s, v.OwnLast.Strain);
    return s.Decided || s.Ended;
}

bool LongSuitAfterPassedRho(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsConvOn("SupportDbF") && v.OwnFirst.Level == '1' && v.OwnFirst.By == PartnerLetter() &&
        v.OwnLast.Strain == 'b' && RhoIsPassedHand() && v.LongLen >= 6 && ContractLevelChar() == '3' &&
        ContractStrain() < v.LongLetter && !BidderHoldsContract() && !PartnerHoldsContract() && TotalPts >= 11)
        DecideAt(s, v.LongLetter, '1');
    return s.Decided || s.Ended;
}

bool FirstSuitOverTheirGamePreempt(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppFirst.Level == '4' && AdjPts >= 16 && OppOvercaller() != ' ' && v.OwnFirst.Level == '1' &&
        v.AgreedStrain == 'b' && v.OwnLast.Strain == 'b' && HoldsCard(LetterToSuit(v.OwnFirst.Strain), 5) &&
        RankIn(v.OwnFirst.Strain, 2) >= kTen && ShortInTheirFirstSuit(v, 1)) {
        Auction.NewLevel = '1';
        DecideAgreed(s, v.OwnFirst.Strain);
    }
    return s.Decided || s.Ended;
}

bool UnbidFiveCardSuitWithTwoSuits(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar unbid = UnbidFiveCardSuit();
    if (v.OwnLast.Strain == 'b' && (TwoSuiterLongSuit() != '0' || v.TopLongLetter != '0') && IsSuitStrain(unbid) &&
        unbid > ContractStrain() && v.OppLastStrain != ' ' && ContractLevelChar() <= '2' && AdjPts >= 13)
        DecideAt(s, unbid, '1');
    return s.Decided || s.Ended;
}

bool BlockApplies(const ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (s.Decided || s.Ended || Intervener == BidLetter) return false;
    if (SideCallFlag() && (PartnerHoldsContract() || BidderHoldsContract())) return false;
    if (SideTwoOverOne() || SideDblF || v.OwnFirst.Level == ' ') return false;
    if (!WeakTwoSystem()) return false;
    return (SidePassedOverTkOutDbl() && HasPassed()) || TotalPts < 13;
}

using Rule = RuleOf<ThirdCallState>;

bool RunRules(ThirdCallState& s, const Rule* rules, std::size_t count)
{
    if (s.Decided || s.Ended) return true;
    for (std::size_t i = 0; i < count; ++i)
        if (rules[i](s)) return true;
    return false;
}

} // namespace

void MinimumHandSections(ThirdCallState& s)
{
    static constexpr Rule kFirstHalf[] = {
        DoubleHighContract,
        PassTheirWeakTwoInClubs,
        PassThreeNotrumpOverOwnPreempt,
        RebidSixCardSuit,
        ClubsToFiveWithVoid,
        LongSuitOverOneNotrump,
        PassGameAfterTheirPreempt,
        VeryLongMajorOverPartnersThreeNotrump,
        SlamAfterPartnersJumpShift,
        PassPartnersGame,
        PassPenaltyDoubleAfterTwoNotrump,
        AgreePartnersSuitOverTheirPreempt,
        PassPassedPartnersNotrumpOvercall,
        RaiseMajorOverTheirSecondBid,
        InviteInNotrump,
        SecondSuitOverOneNotrump,
        UnbidSuitAfterPartnersPass,
        FirstSuitAfterPartnersPass,
        PassOvercallRepeatOverTheirNotrump,
        PassTheirRaiseWithoutStopper,
        RaisePartnersLastSuit,
        UnbidSuitAtTheOneLevel,
        InvertedMinorWithValues,
        CompeteInAgreedMajor,
        OvercallerRaisesPartnersMajor,
        BackToOwnMinorPreempt,
        RaiseNewSuitAfterMinorOpening,
        JumpOvercallerWithLongMajor,
        JumpOvercallerWithLongSuit,
        JumpOvercallerPasses,
        PassTheirDoubleOfGame,
        CompeteWithShortness,
        RaiseResponseWithValues,
        LongSuitAfterPassedRho,
        FirstSuitOverTheirGamePreempt,
        UnbidFiveCardSuitWithTwoSuits,
    };
    if (BlockApplies(s)) {
        if (RunRules(s, kFirstHalf, std::size(kFirstHalf))) return;
        MinimumBlockLaterRules(s);
        if (s.Decided || s.Ended) return;
    }
    AroundDoublesSections(s);
}

} // namespace kestrix
