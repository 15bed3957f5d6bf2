// The last rule set of the third call's continuation: the passed responder
// after partner's jump, the weak-two opener after a passed partner's
// penalty double, the answers to partner's Blackwood and Gerber, the strong
// rebid after an inverted minor raise, notrump after their take-out double
// or partner's cue bid, the bidder's 2NT overcall, a lead-directing double
// of their slam, the continuation after DOPI, and a minor after the 2NT
// overcall of their weak two.
#include "bidding/common/entry_calls.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/doubler_seats.h"
#include "bidding/common/stopped_suits.h"
#include "bidding/opener_rebid/continuation_frame.h"
#include "bidding/slam/entries.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/first_bid_tests.h"
#include "bidding/common/four_card_suit.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/vocabulary.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

struct LastRules : RebidCall {
    i32 StoppersHeld;
    i32 SuitsToStop;
    bool& CallMadeF;
    bool& PassNowF;
    TCallRec OwnLast{};
    TCallRec OwnFirst{};
    TCallRec OppFirst{};
    WideChar AgreedStrain = 'b';
    bool SideMark = false;
    i32 LongLen = 0;
    TCallRec OppSecond{};
    bool Ended = false;

    bool Open() const { return !Decided && !Ended; }
    void PassNow()
    {
        PassNowF = true;
        Ended = true;
    }
};

bool LastSuitHolds(i32 cards, i32 topRank)
{
    return HoldsCard(CurSuit, cards + 1) || (HoldsCard(CurSuit, cards) && RankAt(CurSuit, 1) >= topRank);
}

void PassedResponderAfterJump(LastRules& r)
{
    const bool shortness = HasSingleton() || HasVoid();
    if (r.Open() && Prefs.Advanced && r.AgreedStrain == 'b' && IsPassedHand() && !SideDblF && !DoublerIsOwnNESeat() &&
        !DoublerIsOppNESeat() && r.OwnFirst.By != BidLetter && SideJumpBid() && LastSuitHolds(3, kJack) && shortness) {
        r.Bid(r.OwnFirst.Strain, '1');
        SetSideAgreedSuit(r.OwnFirst.Strain);
        LevelFixedF = true;
    }
    if (r.Open() && Prefs.Advanced && !DoublerIsOwnNESeat() && DoublerIsOppNESeat() && r.OwnFirst.By != BidLetter &&
        SideJumpBid() && LastSuitHolds(4, kJack) && shortness) {
        r.Bid(r.OwnLast.Strain, '1');
        SetSideAgreedSuit(r.OwnLast.Strain);
        LevelFixedF = true;
    }
}

void PenaltyDoublesAndSlamAnswers(LastRules& r)
{
    if (r.Open() && SideOpenedWeakTwo() && PartnerIsPassedHand() && r.OwnFirst.By == BidLetter &&
        r.OwnFirst.Strain != 'c' && r.OwnLast.By == 'D' && ContractLevelChar() >= '3' && PartnerPenaltyDoubled() &&
        (!IsConvOn("BenjF") || r.OwnFirst.Strain != 'd')) {
        r.PassNow();
        return;
    }
    if (r.Open() && CallIs(r.OppFirst, '4', 't') && r.AgreedStrain != 'b' && TotalPts >= 15 &&
        ((RankAt(kClubs, 1) >= kQueen && HoldsCard(kClubs, 3)) ||
         (RankAt(kDiamonds, 1) >= kQueen && HoldsCard(kDiamonds, 3)))) {
        CallAfterOppOvercall();
        r.CallMadeF = true;
        r.Ended = true;
        return;
    }
    if (r.Open() && !SideOpenedWeakTwo() && r.SideMark && IsConvOn("BlackWoodF") && CallIs(r.OwnLast, '4', 't')) {
        BlackwoodReply(r.CallStrain);
        r.Decided = true;
    }
    if (r.Open() && r.SideMark && r.OwnFirst.Strain == 't' && r.AgreedStrain == 'b' && IsConvOn("GerberF") &&
        CallIs(r.OwnLast, '4', 'c')) {
        GerberReply(r.CallStrain);
        MakeBid(r.CallStrain);
        StoreSideThirdBid();
        r.CallMadeF = true;
        // The reply is made: no later rule may make a second call.
        r.Ended = true;
    }
}

void StrongRebidAfterInvertedMinor(LastRules& r)
{
    if (!r.Open() || !IsConvOn("VelInvMinorR") || ContractLevelChar() > '3' || !SideJumpBid() || r.LongLen > 6 ||
        r.OwnFirst.Strain != r.OwnLast.Strain || r.OwnFirst.Strain >= 'h' || TotalPts < 19 || Prefs.Basic ||
        r.AgreedStrain == 'b' || r.OppFirst.Strain != ' ' || r.StoppersHeld < 3 || r.SuitsToStop != 3 ||
        PartnerIsPassedHand() || !(PartnerHoldsContract() || ContractLevelChar() < '3'))
        return;
    if ((AdjPts >= 21 && r.LongLen == 6) || (AdjPts >= 22 && r.LongLen == 5 && LongestSuit() == kDiamonds))
        r.BidNoLevel(r.OwnLast.Strain);
    else
        r.Bid('t', '3');
}

void NotrumpAfterTheirTakeout(LastRules& r)
{
    if (r.Open() && ContractLevelChar() <= '2' && !PartnerHoldsContract() && ContractStrain() != 't' && r.AgreedStrain == 'b' &&
        (IsBalanced() || !IsNot5422()) && r.OwnFirst.By == BidLetter && SideSecondBidNow().Level == '1' &&
        r.OppSecond.Strain != ' ' && r.OwnLast.Strain == 'b' && OppMadeTakeoutDbl() && OtherTwoSuitsStopped() &&
        StopsOppSuit(false) && StopsOppSuit(true))
        r.Bid('t', TotalPts >= 19 ? '3' : '1');
}

// Returns true when the rule set ends here.
bool AfterOwnTwoNotrumpOvercall(LastRules& r)
{
    if (!r.Open() || !Prefs.Advanced || !CallIs(r.OwnFirst, '2', 't') || r.OwnFirst.By != BidLetter ||
        r.AgreedStrain != 'b' || HCP >= 28 || !IsMinorStrain(r.OwnLast.Strain) || ContractLevelChar() < '3' ||
        SideOvercaller() != BidLetter)
        return false;
    if (!PartnerHoldsContract()) {
        if (ContractLevelChar() <= '4' && HoldsCard(CurSuit, 6) && (RankAt(CurSuit, 3) >= kTen || AdjPts >= 17) &&
            !OppPenaltyDoubled()) {
            r.Bid(r.OwnLast.Strain, '1');
            SetSideAgreedSuit(r.OwnLast.Strain);
        }
        return true;
    }
    const i32 longest = LongestSuit();
    if (r.OwnLast.Strain == r.OppFirst.Strain && OppOpenedWeakTwo() && !OppsFirstBidStrongTwo()) {
        if (r.LongLen > 0 && SuitToLetter(longest) != r.OppFirst.Strain) {
            r.BidNoLevel(SuitToLetter(longest));
        } else {
            r.CallStrain = FourCardSuitToBid(true, r.Decided);
            if (!r.Decided) r.CallStrain = PickThreeCardSuit(r.Decided);
        }
    } else if (HoldsCard(CurSuit, 6) && AdjPts >= 22 && ContractLevelChar() == '4' && r.OwnLast.Level == '4' &&
               r.OwnLast.Strain < 'h') {
        r.Bid(r.OwnLast.Strain, '1');
        SetSideAgreedSuit(r.OwnLast.Strain);
    } else if (ContractLevelChar() < '4' && AdjPts >= 22 && HCP >= 17) {
        r.CallStrain = r.OwnLast.Strain;
        SetSideAgreedSuit(r.CallStrain);
        if (AdjPts >= 25 && HoldsCard(CurSuit, 5)) {
            Auction.NewLevel = '5';
            MarkSideJumpBid();
        }
        r.Decided = true;
    } else if (r.OwnLast.Level == '5' && ContractLevelChar() == '5' && AdjPts >= 25 && HasVoid() &&
               SuitOfLength(0) == r.OppFirst.Strain && CountAces() >= 2 && HasSingleton() && !HasSingletonKQJ() &&
               RankAt(CurSuit, 1) >= kQueen) {
        r.BidNoLevel(r.OwnLast.Strain);
        SetSideAgreedSuit(r.OwnLast.Strain);
    } else {
        r.PassNow();
    }
    return true;
}

// A four-card major headed by the jack that neither of their bids names.
bool FreeMajor(i32 suit, WideChar letter, const LastRules& r)
{
    return HoldsCard(suit, 4) && RankAt(suit, 1) >= kJack && r.OppFirst.Strain != letter && r.OppSecond.Strain != letter;
}

bool AfterPartnersCueBid(LastRules& r)
{
    if (!r.Open()) return false;
    if (ContractLevelChar() == '2' && IsConvOn("LmtRF") && r.OppSecond.By == ' ' && OppOvercaller() != ' ' &&
        r.OwnLast.Strain == r.OppFirst.Strain && r.OwnLast.Strain >= 'h' && !PartnerIsPassedHand() &&
        r.OwnFirst.Strain < 'h' && StopsOppSuit(true) && !HasVoid() && HCP >= 14) {
        r.BidNoLevel('t');
        return true;
    }
    const TCallRec second = SideSecondBidNow();
    const bool strongTwoWeak = SideOpenedWeakTwo() && SideFirstBidStrongTwo();
    const bool cueSecond = TkOutDblMade == false && NegDoubler != PartnerLetter() && second.By != 'D' &&
                           second.Strain == r.OppFirst.Strain && r.OwnFirst.Strain < 'h' && !strongTwoWeak;
    const bool spades = FreeMajor(kSpades, 's', r);
    const bool hearts = FreeMajor(kHearts, 'h', r);
    if (ContractLevelChar() == '2' && !SideMadeTakeoutDbl() && r.OwnLast.By != r.OwnFirst.By && !PartnerIsPassedHand() && cueSecond &&
        (spades || hearts) && r.OwnFirst.By == BidLetter) {
        if (Prefs.Advanced && IsMinorStrain(r.AgreedStrain) && HCP >= 16 && r.StoppersHeld >= 1 && r.SuitsToStop == 2 &&
            IsConvOn("LmtRF") && IsConvOn("Forcing1NTF") && StopsOppSuit(true) && !HasVoid() && !HasSingleton()) {
            r.Bid('t', '3');
            MarkJumpShift('t');
        } else {
            r.BidNoLevel(hearts ? 'h' : 's');
        }
        return true;
    }
    if (ContractLevelChar() <= '3' && cueSecond && StopsOppSuit(true) && IsBalanced() &&
        !(OppMadeTakeoutDbl() && SideMadeTakeoutDbl()) &&
        !(r.OwnLast.Strain == r.OppFirst.Strain && r.OwnLast.Level > r.OppFirst.Level && OppOvercaller() != ' ' &&
          r.AgreedStrain != 'b') &&
        !(OppUsedStayman() && r.OwnLast.Strain == 't' && HCP < 10) && r.OppFirst.Strain != 't') {
        r.CallStrain = 't';
        if (ContractLevelChar() == '2' && TotalPts >= 10) {
            MarkJumpShift('t');
            Auction.NewLevel = '3';
        } else {
            Auction.NewLevel = '1';
        }
        r.Decided = true;
        return true;
    }
    return false;
}

void SlamDoubleAndLastMoves(LastRules& r)
{
    if (r.Open() && Prefs.Advanced && (SplinterBid.Bidder == ' ' || SplinterBid.Bidder == 0) && ContractLevelChar() >= '6' &&
        ContractStrain() != 't' && HasVoid() && PartnerWouldLead() && r.AgreedStrain >= 'h' && LenIn(ContractStrain()) >= 2) {
        MakeLeadDirectingDouble(r.Decided);
        LeadDirDblBid.Suit = LetterToSuit(SuitOfLength(0));
        // The double is made by its routine: no second call for the turn.
        if (CallFlags[0]) {
            r.CallMadeF = true;
            r.Ended = true;
        }
        return;
    }
    if (r.Open() && r.OppFirst.Level == '3' && OppJumpShifted() && IsEnemyConvOn("int_OvercallF") &&
        OppOvercaller() != ' ' && r.AgreedStrain >= 'h' && PartnerHoldsContract() && ContractLevelChar() == '3' && !TkOutDblMade &&
        r.OppFirst.Strain != r.OwnLast.Strain && AdjPts >= 15) {
        r.BidNoLevel(r.AgreedStrain);
        return;
    }
    if (r.Open() && OppOvercaller() != ' ' && r.AgreedStrain != 'b' && DOPIBidder == PartnerLetter() &&
        r.OwnLast.Strain == 'b' && ContractByLetter() != 'D' && ContractByLetter() != BidLetter && ContractLevelChar() < '6' && BlackwoodAsker == BidLetter) {
        DecideAfterDOPIAnswer(r.Decided, r.PassNowF, r.CallStrain);
        return;
    }
    if (r.Open() && r.OppFirst.Level == '2' && SideOvercaller() == BidLetter && OppOpenedWeakTwo() &&
        !OppsFirstBidStrongTwo() && r.OppFirst.Strain >= 'h' && r.SideMark && r.OwnLast.Strain >= 'h' &&
        r.OwnLast.Strain != r.OppFirst.Strain && CallIs(r.OwnFirst, '2', 't'))
        r.BidNoLevel(ClubLen >= DiamondLen ? 'c' : 'd');
}

} // namespace

void OpenRad5RulesC(i32 stoppersHeld, i32 suitsToStop, bool& decided, bool& callMadeF, bool& passNowF, WideChar& strain)
{
    LastRules r{{decided, strain}, stoppersHeld, suitsToStop, callMadeF, passNowF};
    SideLastCall(r.OwnLast);
    SideFirstBid(r.OwnFirst);
    OppFirstBid(r.OppFirst);
    r.AgreedStrain = SideAgreedSuit();
    GetSideFlag(r.SideMark);
    r.LongLen = LongestSuitLen();
    OppSecondBid(r.OppSecond);
    PassedResponderAfterJump(r);
    PenaltyDoublesAndSlamAnswers(r);
    if (r.Ended) return;
    StrongRebidAfterInvertedMinor(r);
    NotrumpAfterTheirTakeout(r);
    if (AfterOwnTwoNotrumpOvercall(r) || AfterPartnersCueBid(r)) return;
    SlamDoubleAndLastMoves(r);
}

} // namespace kestrix
