// The later calls of an auction the side began with a two-level opening (a
// strong two, a weak two or a Benjamin 2C): the frame with its working
// values, the ways a rule ends, the rules with a transfer pending and the
// first groups (3NT rebids of a strong two, weak-two notrump rebids, the
// notrump slam and the agreement of a second suit). The later rule blocks
// follow in their own files; when none fires the seat chooses to pass.
#include "bidding/common/auction_predicates.h"
#include "bidding/common/hand_tests.h"
#include "bidding/notrump/entries.h"
#include "bidding/two_bids/after_two_frame.h"
#include "bidding/two_bids/two_bids.h"
#include "bidding/two_bids/entries.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace two_bids {

TAfterTwo AT;

bool AtBid(WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    // A finder that found no suit ('0', 'b') would leave the turn with no
    // call at all: the seat chooses to pass instead, and the caller passes.
    if (!IsSuitStrain(strain) && strain != 't') return ChoosePassAndStop();
    WideChar s = strain;
    MakeBid(s);
    return true;
}

bool AtAgreeBid(WideChar level, WideChar strain)
{
    SetSideAgreedSuit(strain);
    return AtBid(level, strain);
}

bool AtAskAces()
{
    bool scratch = false;
    WideChar strain = 'b';
    StartAceAsk(scratch, strain);
    return AtBid(0, strain);
}

bool AtAgreeAndAsk(WideChar strain)
{
    SetSideAgreedSuit(strain);
    return AtAskAces();
}

bool AtGerberAsk(bool clearNT)
{
    SwitchSideToGerber();
    if (clearNT) ClearSideNTAuction();
    return AtAskAces();
}

bool AtPass()
{
    PassBid();
    CountPass();
    return true;
}

bool AtCanDouble()
{
    const WideChar by = Auction.Contract.By;
    return LevelNum(Auction.Contract.Level) > 0 && by != BidLetter && by != PartnerLetter() && IsSeat(LetterToSeat(by));
}

bool AtDouble()
{
    // Our own contract, partner's, or one already doubled cannot be doubled:
    // the double would be an illegal call, so the rule does not fire.
    if (!AtCanDouble()) return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    return true;
}

bool AtNotDoubled() { return Auction.Contract.By != 'D' && Auction.Contract.By != 'Z'; }
bool AtByOpponent()
{
    const WideChar by = Auction.Contract.By;
    return by != BidLetter && by != PartnerLetter() && by != 'Z';
}
bool AtPenaltyTest()
{
    const WideChar by = DoubledContract.By;
    return Auction.Contract.By == 'D' && by != BidLetter && by != PartnerLetter() &&
           DoubledContract.Level >= '1' && DoubledContract.Level <= '7' && PartnerPenaltyDoubled();
}
bool AtOppsBid() { return !CallIsBlank(AT.OppFirst); }
i32 AtSlot(i32 suit, i32 slot) { return RankAt(suit, slot); }
i32 AtLast(i32 slot) { return RankAt(AT.LastSuit, slot); }
i32 AtLong(i32 slot) { return RankAt(AT.Longest, slot); }
i32 AtLenOf(WideChar strain) { return LenOf(strain); }
bool AtLongMinor() { return IsMinorSuit(AT.Longest); }
bool AtLongMajor() { return IsMajorSuit(AT.Longest); }
WideChar AtFirstVoid() { return SuitOfLength(0); }

} // namespace two_bids

using namespace two_bids;

namespace {

const TCallRec& Second() { return AT.Second; }
const TCallRec& Third() { return AT.Third; }
const TCallRec& Fourth() { return AT.Fourth; }
WideChar FourthStrain() { return FS(); }

void LoadWorkingValues()
{
    AT = TAfterTwo{};
    CountSuitLengths();
    AT.Longest = LongestSuit();
    AT.LongestLetter = SuitToLetter(AT.Longest);
    GetTotalPoints(BidSeat, TotalPts);
    SideThirdBid(AT.Third);
    SideSecondBid(AT.Second);
    AT.SecondSuit = LetterToSuit(AT.Second.Strain);
    LenInSideLastCallSuit(AT.LastCallLen);
    AT.LastSuit = CurSuit;
    SideFourthBid(AT.Fourth);
    AT.Aces = CountAces();
    AT.Agreed = SideAgreedSuit();
    AT.LongestLen = LongestSuitLen();
    GetSideFlag(AT.SideFlagValue);
    AT.StaymanUsed = SideUsedStayman();
    AT.BenjClub = BenjTwoClubAuction();
    AT.StrongTwo = SideStrongTwoAuction();
    OppFirstBid(AT.OppFirst);
}

// ---- With a transfer pending ----

bool DoubleTheirHighBidOverTransfer()
{
    if (Auction.Contract.By == PartnerLetter() || ContractLevel() < 4) return false;
    return AtDouble();
}

bool GameInTheTransferMajor()
{
    const i32 need = AT.BenjClub ? 25 : 22;
    const WideChar ts = TransferSuitOf(false);
    if (TotalPts < need || ContractLevel() > 4 || ts < 'h' || !IsSuitStrain(ts)) return false;
    const i32 suit = LetterToSuit(ts);
    if (LengthOf(suit) < 4 || RankAt(suit, 2) < kQueen || !AT.StrongTwo || Third().Strain != 't') return false;
    return AtAgreeBid('4', ts);
}

bool TransferPendingRules()
{
    if (DoubleTheirHighBidOverTransfer() || GameInTheTransferMajor()) return true;
    NTAuctionDecider();
    return true;
}

// ---- Group A: the strong two's 3NT rebid and partner's four-level reply ----

bool MinorsForGrandInNotrump()
{
    const i32 c = kClubs, d = kDiamonds;
    return (RankAt(c, 4) >= kJack && RankAt(d, 3) >= kJack) || (RankAt(c, 3) >= kJack && RankAt(d, 4) >= kJack);
}

bool GroupAAfterThreeNT()
{
    if (AT.Agreed != 'b' || SideCueBid() || !AT.StrongTwo || !CallIs(Third(), '3', 't') || Fourth().Level != '4' ||
        FourthStrain() == 'c')
        return false;
    const bool strong = TotalPts >= 26 || HCP >= 26;
    if (Prefs.Advanced && strong && Second().Strain != 't' && AT.Aces == 4 && HandSuitLen(kSpades) < 4 &&
        HandSuitLen(kHearts) < 4 && MinorsForGrandInNotrump() && BlackwoodAsker == 'b') {
        AtBid(0, 't');
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return true;
    }
    if (!AT.BenjClub && strong && AT.Aces >= 3) return AtBid('6', 't');
    if (AdjPts >= 24 && AT.LastCallLen >= 3 && IsMajorStrain(FourthStrain()) && AT.Aces >= 2 && !HasVoid())
        return AtAgreeAndAsk(FourthStrain());
    return AtPass();
}

// ---- Group B: notrump rebids in the weak-two system ----

bool GroupBNotrumpRebids()
{
    if (AT.Agreed != 'b' || SideCueBid() || !AT.StrongTwo || Third().Strain != 't' || Level(Third()) < 3 ||
        !IsConvOn("TwoWeakBidF"))
        return false;
    if ((ContractLevel() == 6 && TotalPts < 29) || ContractLevel() == 7) return AtPass();
    if (FourthStrain() != 't' && FourthStrain() == AT.LongestLetter && AT.LastCallLen >= 6)
        return AtAgreeBid('6', FourthStrain());
    const i32 spades = HandSuitLen(kSpades), hearts = HandSuitLen(kHearts);
    if (AT.StaymanUsed && (spades >= 4 || hearts >= 4) && CallIs(Third(), '3', 't') && FourthStrain() == 'c')
        return AtAgreeBid(0, hearts >= 4 ? 'h' : 's');
    if (Third().Level == '4' && AT.OppFirst.Level == '4' && AT.OppFirst.Strain >= 'h' && SideMadeTakeoutDbl() &&
        PartnerHoldsContract() && AT.LastCallLen >= 5 && PartnerIsPassedHand())
        return AtPass();
    if (!AT.StaymanUsed && Third().Level == '3' && FourthStrain() < 'h' && IsGameReached() && PartnerHoldsContract() &&
        (AT.LastCallLen == 2 || AT.LastCallLen == 3) && PartnerIsPassedHand())
        return AtPass();
    return AtBid('1', 't');
}

// ---- The rules after the groups ----

bool SixNotrumpAfterMinorPositive()
{
    if (AT.Agreed != 'b' || AT.BenjClub || SideCueBid() || Second().Strain > 'd' || Second().Level != '3' ||
        Third().Strain != 't' || FourthStrain() != 't' || ContractLevel() != 4)
        return false;
    bool enough = IsConvOn("TwoStrongBidF") && TotalPts >= 23;
    if (!enough && IsConvOn("TwoWeakBidF")) {
        if (IsConvOn("T12_14")) enough = TotalPts >= 24;
        else if (IsConvOn("T15_17")) enough = TotalPts >= 21;
        else if (IsConvOn("T16_18")) enough = TotalPts >= 22;
    }
    return enough && AtBid('6', 't');
}

bool AgreeSecondSuitOfTwoSuiter()
{
    if (AT.Agreed != 'b' || SideCueBid() || ContractLevel() >= 5 || !HasTwoLongSuits() || AT.StrongTwo || AT.LastCallLen < 4 ||
        FourthStrain() == Second().Strain)
        return false;
    const WideChar fs = FourthStrain();
    Auction.NewLevel = '1';
    SetSideAgreedSuit(fs);
    const bool king = HasTrumpKing(), queen = HasTrumpQueen();
    const WideChar single = FirstSingletonStrain();
    if (AT.Aces == 2 && AdjPts >= 23 && (king || queen) && HasVoid() && HasSingleton() &&
        RankAt(LetterToSuit(single), 1) == kAce) {
        Auction.NewLevel = (AdjPts >= 26 && king && queen) ? '7' : '6';
    } else if (AT.Aces >= 3 && (AdjPts >= 25 || (AdjPts >= 21 && (HasVoid() || HasSingleton()))) && (queen || king)) {
        Auction.NewLevel = '6';
    }
    return AtBid(0, fs);
}

bool StrongTwoGate()
{
    return !(AT.BenjClub || AT.StrongTwo) || (AT.StrongTwo && HCP >= 28);
}

// Group C: the two-suiter's choice of strain with two aces or more.
bool GroupCTwoSuiterStrain()
{
    if (AT.Agreed != 'b' || AT.Aces < 2 || SideCueBid() || !HasTwoLongSuits() || !StrongTwoGate() ||
        FourthStrain() == 't')
        return false;
    Auction.NewLevel = '1';
    const WideChar other = OtherFourCardSuitOrNT();
    WideChar strain;
    if (Third().Strain >= 'h' && AtLongMinor() && other == Third().Strain) {
        strain = AT.LongestLetter;
        if (AdjPts >= 25 && AT.Aces == 3 && AtLast(1) != kAce && (HasVoid() || (HasSingleton() && !HasSingletonKQJ())))
            Auction.NewLevel = '6';
    } else if (AT.LongestLen >= 7 && !AT.StrongTwo && LongSuitQuality() >= 11 &&
               ((AtLongMinor() && Second().Strain != 't') ||
                (AtLongMajor() && (Second().Strain == 't' || AT.LongestLen >= 8)))) {
        strain = AT.LongestLetter;
        if (AdjPts >= 25 && HasVoid()) Auction.NewLevel = '6';
    } else if (other < 'h' && !AT.StrongTwo && AT.Longest == 0 && Second().Strain == ContractStrain() && AT.LastCallLen < 2 &&
               HasDoubleton() && AT.Aces >= 3 && CountStoppedSuits(false) >= 3) {
        return AtAgreeAndAsk(Second().Strain);
    } else {
        strain = other;
    }
    if (FourthStrain() == strain) SetSideAgreedSuit(strain);
    return AtBid(0, strain);
}

bool AceAskWithVoidAndSideSuit()
{
    if (AT.Agreed != 'b' || ContractLevel() >= 4 || AdjPts < 25 || AT.Aces < 3 || SideCueBid() || !HasTwoLongSuits() ||
        !StrongTwoGate() || FourthStrain() != 't' || !HasVoid())
        return false;
    const WideChar other = AnotherBiddableSuit();
    if (other == 'b' || other == AT.OppFirst.Strain || AtSlot(LetterToSuit(other), 2) < kQueen) return false;
    // The ace ask goes first, then the agreement, as the rule orders them.
    AtAskAces();
    SetSideAgreedSuit(other);
    return true;
}

bool OverTwoNTsThreeLevelSuit()
{
    const WideChar fs = FourthStrain();
    if (AT.BenjClub || !AT.StrongTwo || !CallIs(Third(), '2', 't') || ContractLevel() != 3 ||
        !(fs == 'd' || fs == 'h' || fs == 's'))
        return false;
    if (AT.LastCallLen >= 3 && IsMajorStrain(fs)) return AtAgreeBid('4', fs);
    return AtBid('1', 't');
}

bool AnswerStaymanOverTwoNT()
{
    if (!AT.StrongTwo || !CallIs(Third(), '2', 't') || ContractLevel() != 3 || FourthStrain() != 'c' || !AT.StaymanUsed)
        return false;
    Auction.NewLevel = '3';
    const i32 spades = HandSuitLen(kSpades), hearts = HandSuitLen(kHearts);
    WideChar strain;
    if (spades >= 4 || hearts >= 4) strain = hearts >= 4 ? 'h' : 's';
    else strain = (Second().Level == '2' && !IsNot4333()) ? 't' : 'd';
    return AtBid(0, strain);
}

using Rule = RuleOf<>;

bool FirstRules()
{
    static const Rule kRules[] = {
        GroupAAfterThreeNT,          GroupBNotrumpRebids,       SixNotrumpAfterMinorPositive,
        AgreeSecondSuitOfTwoSuiter,  GroupCTwoSuiterStrain,     AceAskWithVoidAndSideSuit,
        OverTwoNTsThreeLevelSuit,    AnswerStaymanOverTwoNT,
    };
    for (Rule rule : kRules)
        if (rule()) return true;
    return false;
}

} // namespace

void BidAfterTwoOpening()
{
    LoadWorkingValues();
    if (TransferPendingF) {
        TransferPendingRules();
        return;
    }
    if (FirstRules() || AfterTwoSlamRules() || AfterTwoGameRules() || AfterTwoLongSuitRules() ||
        AfterTwoAgreedSuitRules() || AfterTwoJumpShiftRules() || AfterTwoClosingRules())
        return;
    PassChosenF = true;
}

} // namespace kestrix
