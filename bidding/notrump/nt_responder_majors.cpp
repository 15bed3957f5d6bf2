// The notrump responder after the opponents came in: Stayman over a minor
// overcall, the forcing new suit, the cue bid of their major, the slam in
// an eight-card suit, and the group of hands with a four-card major
// (penalty doubles, the answers over a Brozel double, game and slam jumps
// and the last Stayman rules).
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/notrump/nt_helpers.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/notrump/nt_responder.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/bid_evaluators.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix::ntr {

namespace {

bool ShortSuit() { return HasSingleton() || HasDoubleton() || HasVoid(); }

void StaymanOverMinorOvercall()
{
    const WideChar of = R.OppFirst.Strain;
    const bool shape = (IsConvOn("JTBF") && HasFourCardMajor()) || (!IsConvOn("JTBF") && (SpadeLen == 4 || HeartLen == 4)) ||
                       (TotalPts >= 7 && ShortSuit() && ContractLevelChar() <= '2' && (SpadeLen == 4 || HeartLen == 4) &&
                        R.OppLast == ' ');
    if ((R.OppFirst.Level == '1' || R.OppFirst.Level == '2') && (of == 'c' || of == 'd') && PartnerHoldsContract() &&
        AtLeastByRange(TotalPts, 11, 8, 7) && R.SideLast.Level < '2' && !TransferDoneF && shape)
        BidStayman();
}

bool GoesToForcingNewSuit()
{
    return R.LongLen >= 5 && R.OppFirst.Level >= '1' && R.OppFirst.Level <= '3' && R.SideLast.By != R.SideFirst.By &&
           R.LongLetter > R.OppFirst.Strain;
}

bool SingletonAndVoid() { return HasSingleton() && HasVoid(); }

void ForcingNewSuit()
{
    if (!(R.OppLast <= 'h' && AtLeastByRange(TotalPts, 14, 11, 10))) return;
    R.Strain = R.LongLetter;
    Auction.NewLevel = '1';
    const i32 aces = CountAces();
    const i32 firstSingleton = LetterToSuit(SuitOfLength(1));
    const bool strongAdj = AdjPts >= 14 || (((RangeIs15To17() && AdjPts >= 12) || (RangeIs16To18() && AdjPts >= 11)) &&
                                            !HasSingletonKQJ());
    if (TransferDoneF && AtLeastByRange(AdjPts, 21, 18, 17) && (TwoOrMoreVoids() || SingletonAndVoid()) && aces >= 1) {
        ClearSideNTAuction();
        StartAceAsk(R.Decided, R.Strain);
    } else if (TransferDoneF && strongAdj && HasSingleton() && (RankAt(firstSingleton, 1) != kAce || aces >= 2) &&
               aces >= 1) {
        ClearSideNTAuction();
        StartAceAsk(R.Decided, R.Strain);
    } else if (TransferDoneF && R.AgreedSuit != 'b' && ((RangeIs15To17() && AdjPts < 18) || (RangeIs16To18() && AdjPts < 17)) &&
               (TwoOrMoreVoids() || SingletonAndVoid())) {
        Auction.NewLevel = '4';
    } else if (TransferDoneF && R.AgreedSuit != 'b' && AdjPts >= 10 && PartnerOvercalled() &&
               // With no suit of theirs the hand holds none of it: the
               // short-suit half of the test holds.
               (StopsOppSuit(true) || Len(LetterToSuit(R.OppLast)) <= 2)) {
        Auction.NewLevel = '4';
    }
    SetSideCallFlag();
    R.Decided = true;
}

void CueBidOfTheirMajor()
{
    if (!(R.OppLast >= 'h' && R.OppLast != 't' && AtLeastByRange(TotalPts, 14, 11, 10))) return;
    const bool strong = HCP >= 19 || (RangeIs15To17() && HCP >= 16) || (RangeIs16To18() && HCP >= 17);
    if (ContractLevelChar() == '3' && R.OppFirst.Level == '3' && strong && R.LongLetter != R.OppFirst.Strain && IsBalanced()) {
        Auction.NewLevel = '4';
        SetSideCallFlag();
        R.Strain = R.OppLast;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    } else {
        Auction.NewLevel = '3';
        R.Strain = 't';
    }
    R.Decided = true;
}

bool FourCardMajorGroupApplies()
{
    const bool flat = Prefs.Advanced ? !FlatHandWeakSuits() : IsNot4333();
    return !PartnerOvercalled() && flat && R.OppFirst.Level < '3' && AtLeastByRange(TotalPts, 11, 8, 7) &&
           R.SideLast.Level < '2' && !TransferDoneF && HasFourCardMajor();
}

bool AnyDefence(std::initializer_list<ConvName> keys)
{
    for (ConvName k : keys)
        if (IsEnemyConvOn(k)) return true;
    return false;
}

// Answers over a Brozel double by a passed, balanced hand. Returns Done
// when the penalty double made the call.
At OverBrozelDouble()
{
    const i32 theirs = LetterToSuit(R.OppLast);
    const bool spadesOk = theirs == kSpades || RankAt(kSpades, 1) == kAce || RankAt(kSpades, 2) == kQueen;
    const bool heartsOk = theirs == kHearts || RankAt(kHearts, 1) == kAce || RankAt(kHearts, 2) == kQueen;
    if (Len(theirs) <= 2 && !HasStopper(theirs) && spadesOk && heartsOk) {
        R.Strain = R.OppLast;
        SetSideCallFlag();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        R.Decided = true;
    } else if (HasStopper(theirs) && !IsNot4333()) {
        SetStrain('3', 't');
    } else if (OppsBidStrain() && ContractStrain() != 't' && Auction.Contract.By != 'Z' && !PartnerHoldsContract() &&
               OppRound() > 2 && PartnerOpened() && ContractLevelChar() >= '3' && Len(theirs) >= 3) {
        DoubleAndEnd();
        return At::Done;
    } else {
        Pass();
    }
    return At::FiveCardGroup;
}

bool SlamKeys()
{
    const WideChar of = R.OppFirst.Strain;
    return AnyDefence({"AstroF", "BeckerF", "D_O_N_TF"}) ||
           (IsEnemyConvOn("LandyF") && (of != 'c' || LongSuitIsMinor())) ||
           (IsEnemyConvOn("RpstraF") && of > 'd' && LongSuitIsMajor());
}

bool TwoLevelLongSuitBase()
{
    return ContractLevelChar() == '2' && R.OppFirst.Level == '2' && R.LongLen >= 6 && R.LongLetter != R.OppFirst.Strain &&
           CountAces() >= 1;
}

bool OtherMajorHonours(i32 four, i32 three)
{
    return Len(four) == 4 && RankAt(four, 1) >= kJack && Len(three) >= 3 && RankAt(three, 1) >= kJack;
}

// The four-card-major group, first item that holds. Returns Done when a
// penalty double made the call, FiveCardGroup otherwise.
At FourCardMajorItems()
{
    if (OppsBidStrain() && !R.PassFlag && ContractStrain() != 't' && OppFirstBidSuit() > 0 && R.LongLen < 6) {
        DoubleAndEnd();
        return At::Done;
    }
    if (R.OppFirst.By == 'D' && OppsBidStrain() && IsEnemyConvOn("BrozelF") && IsPassedHand() && IsBalanced() &&
        R.LongLen < 5 && AtLeastByRange(HCP, 13, 10, 9))
        return OverBrozelDouble();
    if (TwoLevelLongSuitBase() && LongSuitTopTwo() && AtLeastForTheRange(AdjPts, 19, 16, 15) && SlamKeys() && HasVoid()) {
        R.Strain = R.LongLetter;
        if (AtLeastForTheRange(AdjPts, 21, 18, 17)) Auction.NewLevel = '6';
        R.Decided = true;
        return At::FiveCardGroup;
    }
    if (TwoLevelLongSuitBase() && RankAt(R.LongSuit, 1) >= kKing && RankAt(R.LongSuit, 2) >= kTen &&
        AnyDefence({"AstroF", "BrozelF", "BeckerF", "CappellettiF", "LandyF", "D_O_N_TF", "NaturalF"}) &&
        !IsConvOn("LebensohlF")) {
        SetStrain('1', R.LongLetter);
        return At::FiveCardGroup;
    }
    if (OppsBidStrain()) {
        Pass();
        if (IsEnemyConvOn("BrozelF") && HasJumpShifted()) {
            ClearJumpShift();
            ClearSideCallFlag();
        }
        return At::FiveCardGroup;
    }
    if (IsBalanced() && AtLeastByRange(TotalPts, 21, 18, 17)) return At::FiveCardGroup;
    const bool topMajor = R.TopEqLong >= 'h' && R.TopEqLong != 't';
    const WideChar second = SecondSuitChar();
    if (((R.LongLen == 5 && LongSuitIsMajor()) || (topMajor && (second == 'c' || second == 'd'))) && !IsConvOn("JTBF") &&
        TotalPts >= 10 && (SpadeLen < 4 || HeartLen < 4)) {
        const bool low = ContractLevelChar() <= '2';
        SetStrain('3', topMajor ? R.TopEqLong : R.LongLetter);
        if (low) MarkJumpShift(R.Strain);
        return At::FiveCardGroup;
    }
    if (SpadeLen >= 7 || HeartLen >= 7) {
        const bool low = ContractLevelChar() <= '2';
        SetStrain('3', R.LongLetter);
        if (low) MarkJumpShift(R.Strain);
        return At::FiveCardGroup;
    }
    if (AtLeastForTheRange(HCP, 20, 17, 16) && !IsNot4333()) {
        SetStrain('6', 't');
        return At::FiveCardGroup;
    }
    if (WithinByRange(HCP, 19, 20, 16, 17, 17, 18) && IsBalanced() && R.LongLen < 5 &&
        !OtherMajorHonours(kSpades, kHearts) && !OtherMajorHonours(kHearts, kSpades)) {
        SetStrain('4', 't');
        return At::FiveCardGroup;
    }
    const bool values = TotalPts >= 15 || (RangeIs16To18() && TotalPts >= 11) || (RangeIs15To17() && TotalPts >= 12);
    const bool suit = RankAt(R.LongSuit, 2) >= kTen ||
                      (RankAt(R.LongSuit, 1) >= kQueen && RankAt(R.LongSuit, 2) == kNine && RankAt(R.LongSuit, 4) == kSeven);
    if (IsConvOn("MajOnly") && values && R.LongLen >= 6 && LongSuitIsMinor() && suit) {
        const bool low = ContractLevelChar() <= '2';
        SetStrain('3', R.LongLetter);
        if (low) MarkJumpShift(R.Strain);
        SetSideCallFlag();
        return At::FiveCardGroup;
    }
    const bool weakFour = (SpadeLen == 4 && RankAt(kSpades, 1) < kQueen && HeartLen < 5) ||
                          (HeartLen == 4 && RankAt(kHearts, 1) < kQueen && SpadeLen < 5);
    if (AtLeastByRange(HCP, 11, 8, 7) && IsNot4333() && (Prefs.Basic || !PrefersNotrumpToStayman()) &&
        (HCP < 11 || !weakFour)) {
        BidStayman();
        return At::FiveCardGroup;
    }
    auto invites = [](i32 x) {
        return HCP > x || (HCP == x && (R.LongLen > 4 || (R.LongLen == 4 && RankAt(R.LongSuit, 2) >= kQueen)));
    };
    if ((RangeIs12To14() && invites(11)) || (RangeIs15To17() && invites(8)) || (RangeIs16To18() && invites(7))) BidStayman();
    return At::FiveCardGroup;
}

} // namespace

At MinorOvercallRules()
{
    if (R.Decided) return At::ClosingRules;
    StaymanOverMinorOvercall();
    if (GoesToForcingNewSuit()) {
        if (!R.Decided) ForcingNewSuit();
    }
    if (!R.Decided && Prefs.Advanced && R.LongLen < 6 && ContractLevelChar() <= '3' && R.TopEqLong == '0') CueBidOfTheirMajor();
    if (!R.Decided && R.LongLen >= 8 && AtLeastByRange(AdjPts, 21, 18, 17) && RankAt(R.LongSuit, 3) == kQueen &&
        !PartnerOvercalled() && HasVoid() && (TwoOrMoreVoids() || HasSingleton()))
        SetStrain('6', R.LongLetter);
    if (!R.Decided && FourCardMajorGroupApplies()) return FourCardMajorItems();
    return At::FiveCardGroup;
}

} // namespace kestrix::ntr
