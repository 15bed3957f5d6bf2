// The responder's call after the opener answered Stayman: the weak drop
// hands, doubles of the interference, notrump and major games and slams by
// the side's range, and the range rules for everything else.
#include "bidding/common/hand_tests.h"
#include "bidding/notrump/nt_fourth_call.h"
#include "bidding/notrump/notrump_range_rules.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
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
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

bool AtLeast(i32 x, i32 a, i32 b, i32 c)
{
    return x >= a || (IsConvOn("T15_17") && x >= b) || (IsConvOn("T16_18") && x >= c);
}
bool MinorOrNone(i32 suit) { return suit == 0 || IsMinorSuit(suit); }
bool GoodFive(i32 suit) { return HandSuitLen(suit) >= 5 && HandRank(suit, 1) >= kJack; }

void Bid(TNTFourth& v, WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    v.Strain = strain;
    MakeBid(v.Strain);
    v.Decided = true;
}

void PassRecordKept(TNTFourth& v)
{
    PassAndDecide(v);
    v.ReturnAtOnce = true;
}

void AfterTheirEntry(TNTFourth& v)
{
    const TCallRec& k = Auction.Contract;
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    if (k.By == v.RespBid.By && k.Level == '2' && v.LenInLast < 3 &&
        (IsEnemyConvOn("NaturalF") || v.OppFirst.Level >= '3' || (HasCall(oppSecond) && StopsOppSuit(false)))) {
        Bid(v, '1', 't');
        return;
    }
    if (v.LenInLast >= 3 && AtLeastOrStrongRange(AdjPts, 20, 17) &&
        (k.Level == '2' || (k.Level == '3' && k.By != PartnerLetter() && v.LastCall.Strain > k.Strain))) {
        SetSideAgreedSuit(v.LastCall.Strain);
        Bid(v, '1', v.LastCall.Strain);
        return;
    }
    const bool brozel = IsEnemyConvOn("BrozelF");
    if (v.OppFirst.By == 'D' && BidLetter == v.OpenBid.By && k.Level == '3' && k.By == PartnerLetter() &&
        (IsMinorStrain(k.Strain) || (PartnerIsPassedHand() && brozel && HasCall(oppSecond))) &&
        (brozel || IsEnemyConvOn("D_O_N_TF"))) {
        const WideChar strain = (SpadeLen < 4 && HeartLen < 4) ? 't' : (SpadeLen >= 4 && HeartLen < 4) ? 's' : 'h';
        Bid(v, 0, strain);
        return;
    }
    PassAndDecide(v);
}

void WeakHand(TNTFourth& v)
{
    if ((SpadeLen == 4 && HeartLen == 4 && DiamondLen >= 4) || (SpadeLen == 5 && HeartLen == 4 && DiamondLen == 4)) {
        PassAndDecide(v);
    } else if (ClubLen >= 6) {
        Bid(v, '3', 'c');
        StoreSideThirdBid();
    } else if (v.LastCall.Strain == 'h' || v.LastCall.Strain == 's') {
        PassAndDecide(v);
    } else if (v.LastCall.Level == '2' && IsSuitStrain(v.LastCall.Strain) &&
               Auction.Contract.By == PartnerLetter()) {
        Bid(v, '1', 't');
        StoreSideThirdBid();
    } else {
        PassAndDecide(v);
    }
}

bool Splinter(TNTFourth& v, i32 aces)
{
    const TCallRec& last = v.LastCall;
    const i32 partners = LetterToSuit(last.Strain);
    if (!(CallIs(v.OpenBid, '1', 't') && IsConvOn("SplinterF") && last.Level == '2' && IsMajorStrain(last.Strain) &&
          v.LenInLast >= 4 && AtLeast(TotalPts, 16, 13, 12) && (HasVoid() || (HasSingleton() && !HasSingletonKQJ())) &&
          (aces >= 2 || (aces == 1 && KingFirstOrSecond(partners)))))
        return false;
    const WideChar voidSuit = SuitOfLength(0);
    const WideChar cue = voidSuit != 'b' ? voidSuit : SuitOfLength(1);
    SplinterBid = TSplinterRec{BidLetter, last.Strain};
    if (Prefs.ASplintB) SplinterAlert = true;
    SetSideAgreedSuit(last.Strain);
    MarkJumpShift(cue);
    SetSideFlag(true);
    Bid(v, '4', cue);
    return true;
}

// The game and slam rules, in order; the first that fits makes the call.
bool GameAndSlamRules(TNTFourth& v)
{
    const TCallRec& k = Auction.Contract;
    const TCallRec& last = v.LastCall;
    const i32 aces = CountAces();
    const bool levelOne = v.OpenBid.Level == '1';
    const bool twoD = CallIs(last, '2', 'd');
    const bool majors44 = SpadeLen >= 4 && HeartLen >= 4;
    const bool goodMinor = GoodFive(kClubs) || GoodFive(kDiamonds);
    const i32 lastSuit = LetterToSuit(last.Strain);

    if (!Prefs.Basic && v.LenInLast < 4 && last.Strain != 'd' && MinorOrNone(v.LongSuit) && AtLeast(HCP, 20, 17, 16) &&
        aces >= 2 && CountStoppedSuits(true) == 4 && v.LongLen < 7 && NoShortSuit()) {
        Bid(v, '6', 't');
        return true;
    }
    if (HCP >= 13 && HCP <= 18 && twoD && MinorOrNone(v.LongSuit) && RangeIs12To14() && levelOne && NoShortSuit()) {
        MarkJumpShift('t');
        Bid(v, '3', 't');
        return true;
    }
    if (!Prefs.Basic && v.LongLen < 6 && AtLeastOrStrongRange(TotalPts, 25, 22) && levelOne && HasVoid() &&
        aces >= 2 && v.LenInLast == 0 && !HasSingleton() && !TwoOrMoreVoids()) {
        Bid(v, CountKings() >= 3 && HoldsQueen() ? '7' : '6', 't');
        return true;
    }
    if (AtLeastOrStrongRange(TotalPts, 18, 15) && levelOne && v.LenInLast == 3 && IsSuit(lastSuit) &&
        HandRank(lastSuit, 1) <= kKing && goodMinor && aces >= 1 && !HasVoid() && UnbidFiveCardSuit() == 'b') {
        Bid(v, '6', 't');
        return true;
    }
    if (AtLeastOrStrongRange(TotalPts, 18, 15) && levelOne && v.LenInLast <= 3 && goodMinor) {
        Bid(v, '3', GoodFive(kDiamonds) ? 'd' : 'c');
        return true;
    }
    if (last.Strain == 'd' && v.OpenBid.Level == '2' && k.Level < '4' && IsFiveFour() &&
        (SpadeLen >= 5 || HeartLen >= 5)) {
        Bid(v, 0, SpadeLen >= 5 ? 's' : 'h');
        return true;
    }
    if (NTLevel == 1 && CountStoppedSuits(false) >= 3 && IsBalanced() && v.Agreed == 'b' && k.Level < '3' &&
        AtLeast(TotalPts, 21, 18, 17) && v.LenInLast >= 4 && !twoD) {
        SetSideAgreedSuit(last.Strain);
        ClearSideNTAuction();
        StartAceAsk(v.Decided, v.Strain);
        MakeBid(v.Strain);
        v.Decided = true;
        return true;
    }
    if (NTLevel == 2 && v.Agreed == 'b' && (last.Strain == 'h' || last.Strain == 's' || last.Strain == 't') &&
        AtLeast(TotalPts, 11, 8, 7) && v.LenInLast >= 5 && (HasVoid() || HasSingleton()) && v.LongSuit != 0 &&
        HandRank(v.LongSuit, 2) >= kTen) {
        SetSideAgreedSuit(last.Strain);
        const bool grand = ((RangeIs12To14() && TotalPts >= 14) || (IsConvOn("T15_17") && TotalPts >= 11) ||
                            (IsConvOn("T16_18") && TotalPts >= 10)) &&
                           HasTrumpQueen();
        Bid(v, grand ? '7' : '6', last.Strain);
        return true;
    }
    if (Prefs.Advanced && twoD && !HasCall(v.OppFirst) && majors44 && levelOne && CountStoppedSuits(true) >= 3 &&
        NoShortSuit() && aces >= 1 && AtLeast(HCP, 20, 17, 16)) {
        Bid(v, '6', 't');
        return true;
    }
    if (twoD && !HasCall(v.OppFirst) && majors44 && levelOne && CountStoppedSuits(true) >= 2 && NoShortSuit() &&
        AtLeast(HCP, 12, 9, 8)) {
        MarkJumpShift('t');
        Bid(v, '3', 't');
        return true;
    }
    if (NTLevel == 1 && twoD && v.Agreed == 'b' && AtLeast(TotalPts, 13, 10, 9) && v.LongLen >= 5 &&
        IsMajorSuit(v.LongSuit) && HandRank(v.LongSuit, 2) >= kTen && majors44) {
        const WideChar major = HeartLen >= 5 ? 'h' : 's';
        if (AtLeast(TotalPts, 14, 11, 10)) {
            MarkJumpShift(major);
            Bid(v, '3', major);
        } else {
            Bid(v, '1', major);
        }
        return true;
    }
    if (last.Level == '0' && k.By != BidLetter && k.By != PartnerLetter() && SideOvercaller() != ' ' &&
        OppPenaltyDoubled()) {
        PassAndDecide(v);
        return true;
    }
    if (CallIs(v.OpenBid, '1', 't') && last.Level == '2' && IsMajorStrain(last.Strain) && !HasCall(v.OppFirst) &&
        v.LenInLast >= 4 && AtLeast(AdjPts, 21, 18, 17) && HasVoid() &&
        (aces >= 2 || (aces == 1 && KingFirstOrSecond(lastSuit)))) {
        SetSideAgreedSuit(last.Strain);
        Bid(v, '6', last.Strain);
        return true;
    }
    if (Splinter(v, aces)) return true;
    if (NTLevel == 2 && v.Agreed == 'b' && last.Strain == 'd' && AtLeast(HCP, 16, 13, 12) && DiamondLen <= 1 &&
        IsMinorSuit(v.LongSuit) && HandRank(v.LongSuit, 1) >= kKing && v.LongLen < 6 && TopOfEqualLongSuits() == '0') {
        Bid(v, '6', 't');
        return true;
    }
    if (NTLevel == 2 && v.Agreed == 'b' && last.Strain == 'd' && AtLeast(AdjPts, 15, 12, 11) &&
        (HasVoid() || HasSingleton()) && v.LongSuit == kClubs && HandRank(kClubs, 1) >= kQueen) {
        Bid(v, 0, 'c');
        return true;
    }
    if (AtLeast(AdjPts, 17, 14, 13) && levelOne && v.LenInLast <= 3 && HasVoid() &&
        ((last.Strain == 's' && HeartLen >= 5 && HandRank(kHearts, 1) >= kJack) ||
         (last.Strain == 'h' && SpadeLen >= 5 && HandRank(kSpades, 1) >= kJack))) {
        Bid(v, '3', last.Strain == 's' ? 'h' : 's');
        return true;
    }
    if (v.LongLen >= 6 && v.LongSuit == kClubs && HasCall(v.OppFirst) && NTLevel == 2 && CallIs(last, '3', 'd') &&
        v.Agreed == 'b' && AtLeast(AdjPts, 12, 9, 8) &&
        (HandRank(kClubs, 1) == kAce || HandRank(kClubs, 2) >= kTen) && !StopsOppSuit(true)) {
        Bid(v, '5', 'c');
        return true;
    }
    if (NTLevel == 2 && !HasVoid() && v.Agreed == 'b' && HCP >= 14 && aces >= 1 && IsMinorStrain(UnbidFiveCardSuit())) {
        Bid(v, '6', 't');
        return true;
    }
    if ((HCP >= 21 || (TotalPts >= 18 && !RangeIs12To14())) && levelOne && aces == 3 && !IsNot4441() && v.LenInLast <= 1) {
        Bid(v, '6', 't');
        return true;
    }
    if (NTLevel == 1 && last.Level == '2' && (last.Strain == 'h' || last.Strain == 's' || last.Strain == 't') &&
        AtLeastOrStrongRange(HCP, 21, 18) && aces >= 2 && !IsNot4441() && v.LenInLast <= 1) {
        Bid(v, AtLeastOrStrongRange(HCP, 24, 21) ? '7' : '6', 't');
        return true;
    }
    return false;
}

} // namespace

void NTFourthGroupC(TNTFourth& v)
{
    if (Prefs.Advanced && v.OpenBid.Level == '1' && WeakClubShortHand()) {
        PassRecordKept(v);
        return;
    }
    if (Prefs.Advanced && LastDoubler != '0' && LastDoubler != PartnerLetter()) {
        CurSuit = kClubs;
        if (CurSuitStopped()) {
            MakeDoubleCall();
            v.Decided = true;
            v.ReturnAtOnce = true;
            return;
        }
    }
    TCallRec third;
    SideThirdBid(third);
    if (third.By != v.OpenBid.By && HasCall(v.OppFirst)) {
        AfterTheirEntry(v);
        return;
    }
    const bool weak = RangeIs12To14() ? TotalPts <= 10 : TotalPts <= (SideOvercaller() == PartnerLetter() ? 8 : 7);
    if (Prefs.Advanced && weak && v.OpenBid.Level == '1') {
        WeakHand(v);
        return;
    }
    if (GameAndSlamRules(v)) return;
    const std::size_t before = AuctionCalls.size();
    bool passWanted = false;
    NTRangeRules(passWanted);
    if (passWanted) PassAndDecide(v);
    else if (AuctionCalls.size() > before) v.Decided = true;
}

} // namespace kestrix
