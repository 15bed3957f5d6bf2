// The notrump side's fourth call when Stayman was not used: continuations
// after Jacoby transfers (completed, pending or doubled), partner's penalty
// doubles, the opponents' notrump and two-suited interference, penalty
// doubles of their competition, raises of partner's suit, minor-suit
// transfers over 2NT and their Brozel and D.O.N.T. doubles. Each rule that
// fires makes the call; a few fall through when their inner test fails.
// When none fires the frame hands the call to the later rules.
#include "bidding/common/hand_tests.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/common/strain_length.h"
#include "bidding/notrump/later_nt_deciders.h"
#include "bidding/notrump/entries.h"
#include "bidding/notrump/nt_fourth_call.h"
#include "bidding/notrump/nt_services.h"
#include "bidding/notrump/nt_ranges.h"
#include "bidding/common/ace_asks.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/transfers.h"
#include "bidding/common/suit_finders.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

constexpr auto& Bid = FourthBid;
constexpr auto& BidAt = FourthBidAt;
constexpr auto& BidOrPass = FourthBidOrPass;
constexpr auto& PassRecordKept = FourthPassRecordKept;
constexpr auto& Ask = FourthAsk;
constexpr auto& PlainAsk = FourthPlainAsk;

bool Agreed(const TNTFourth& v) { return v.Agreed != 'b' && v.Agreed != ' '; }
bool InSuit(const TCallRec& c) { return IsSuitStrain(c.Strain); }
i32 LastLen(const TNTFourth& v) { return InSuit(v.LastCall) ? LengthOfStrain(v.LastCall.Strain) : 0; }
bool TotalInRange()
{
    return (RangeIs12To14() && TotalPts >= 13) || (RangeIs15To17() && TotalPts >= 10) || (RangeIs16To18() && TotalPts >= 9);
}
WideChar LastCallOtherMajor(const TNTFourth& v) { return v.LastCall.Strain == 's' ? 'h' : 's'; }

void AgreeAndBid(TNTFourth& v, WideChar strain)
{
    SetSideAgreedSuit(strain);
    BidOrPass(v, strain);
}

bool FourLevelNotrump(TNTFourth& v)
{
    if (NTLevel != 4) return false;
    NTResponderRules2();
    v.Decided = true;
    return true;
}

bool PartnersDoubleStands(const TNTFourth& v)
{
    return TransferDoneF && PartnerPenaltyDoubled() && v.LenInLast < 2 && Auction.Contract.By == 'D' &&
           v.LastCall.By == 'D' && RhoHasPassed();
}

bool RunFromPartnersDouble(TNTFourth& v)
{
    if (!PartnersDoubleStands(v)) return false;
    const WideChar other = OtherFourCardSuitJackUp();
    if (other != 'b') {
        BidAt(v, '1', other);
        return true;
    }
    if (v.LongSuit == 0) return false;
    BidAt(v, '1', v.LongLetter);
    return true;
}

bool SixInTransferSuit(TNTFourth& v)
{
    if (!TransferDoneF || HCP < 16 || !AtLeastOrStrongRange(AdjPts, 20, 17) || v.LastCall.Strain != v.Agreed ||
        LengthOfStrain(v.Agreed) < 5 || !(CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing())))
        return false;
    const WideChar firstVoid = SuitOfLength(0);
    const WideChar their = v.OppFirst.Strain;
    const bool control =
        (StrainIsBlank(v.OppFirst) && (HasVoid() || (HasSingleton() && !HasSingletonKQJ()))) ||
        (!StrainIsBlank(v.OppFirst) && v.OppFirst.By != 'D' && firstVoid == their) ||
        (v.OppFirst.By == 'D' && firstVoid == v.RespBid.Strain && IsSuitStrain(their) &&
         HandRank(LetterToSuit(their), 1) == kAce);
    if (!control) return false;
    BidAt(v, '6', v.Agreed);
    return true;
}

bool OverTheirNotrump(TNTFourth& v)
{
    if (!TransferPendingF || v.OppFirst.Strain != 't' || LevelOf(v.OppFirst) >= 4 || OppOvercaller() == ' ')
        return false;
    const WideChar last = v.LastCall.Strain;
    const bool p = (last == 'h' || last == 's') && last == v.RespBid.Strain && LengthOfStrain(last) >= 2;
    const bool q = last != v.RespBid.Strain && LengthOfStrain(last) >= 3;
    if (!p && !q) {
        if ((last == 'c' || last == 'd') && v.LastCall.By == PartnerLetter()) {
            Auction.NewLevel = '1';
            bool stopped = false;
            {
                CursorScope keep(CurSuit);
                CurSuit = LetterToSuit(last);
                stopped = CurSuitStopped();
            }
            Bid(v, stopped ? 't' : v.RespBid.Strain == 's' ? 'h' : 's');
        } else {
            PassAndDecide(v);
        }
    } else if (ContractLevel() < 5 && AtLeastByRange(AdjPts, 16, 13, 12)) {
        SetSideAgreedSuit(last);
        Ask(v);
    } else if (q) {
        Auction.NewLevel = '1';
        AgreeAndBid(v, last);
    } else if (RhoHasPassed()) {
        BidAt(v, '1', v.RespBid.Strain);
    } else {
        PassAndDecide(v);
    }
    return true;
}

bool RebidTransferSuit(TNTFourth& v)
{
    if (ContractLevel() >= 5 || !TransferDoneF || v.LastCall.Strain == 't' || !InSuit(v.LastCall) ||
        v.FourthBid.Strain != v.LastCall.Strain || v.LenInLast < 5)
        return false;
    if (!(AdjPts >= 13 || v.LenInLast >= 6 || ContractLevel() < 3 || StrainIsBlank(v.OppFirst) || !RangeIs12To14())) return false;
    v.Strain = v.LastCall.Strain;
    SetSideAgreedSuit('b');
    SetSideAgreedSuit(v.Strain);
    auto bid = [&] {
        if (IsMinorStrain(v.Strain)) Auction.NewLevel = '1';
        Bid(v, v.Strain);
    };
    const bool lowPoints = AdjPts < 16 && !(RangeIs15To17() && AdjPts >= 13) && !(RangeIs16To18() && AdjPts >= 12);
    if (AtLeastByRange(AdjPts, 20, 17, 16)) {
        Ask(v);
    } else if (NoShortSuit() || lowPoints) {
        bid();
    } else if (CountAces() > 0) {
        Ask(v);
    } else {
        const WideChar top = TopOfEqualLongSuits() != '0' ? TopOfEqualLongSuits() : TwoSuiterLongSuit();
        const WideChar other = OtherFiveCardSuit();
        const bool queens = IsSuitStrain(top) && HandRank(LetterToSuit(top), 2) == kQueen && IsSuitStrain(other) &&
                            HandRank(LetterToSuit(other), 2) == kQueen;
        if (queens) Ask(v);
        else bid();
    }
    return true;
}

bool GameInLongSuit(TNTFourth& v)
{
    if (ContractLevel() >= 4 || PartnerHoldsContract() || !AtLeastByRange(AdjPts, 13, 10, 9) || !TransferDoneF ||
        v.LastCall.Strain == 't' || v.LongLen < 6 || HandRank(v.LongSuit, 1) < kQueen ||
        HandRank(v.LongSuit, 2) < kTen)
        return false;
    BidAt(v, '4', v.LongLetter);
    return true;
}

bool OverTheirRedoubledRun(TNTFourth& v)
{
    if (!(IsEnemyConvOn("BrozelF") || IsEnemyConvOn("D_O_N_TF")) || v.LastCall.Level != '2' ||
        v.LastCall.Strain != 't' || v.LastCall.By != PartnerLetter() || v.RespBid.By != 'Z')
        return false;
    if (ContractLevel() < 4 && AtLeastOrStrongRange(HCP, 20, 17) && !PartnerHoldsContract() && StopsOppSuit(false)) {
        BidAt(v, '1', 't');
    } else {
        PassAndDecide(v);
    }
    return true;
}

bool OpenerOverDontRedouble(TNTFourth& v)
{
    const WideChar s = v.LastCall.Strain;
    if (!IsEnemyConvOn("D_O_N_TF") || BidLetter != v.OpenBid.By || v.RespBid.By != 'Z' || v.LastCall.Level != '3' ||
        !(s == 'h' || s == 's' || s == 't') || ContractLevel() >= 4)
        return false;
    Auction.NewLevel = '1';
    if (v.LenInLast >= 3) AgreeAndBid(v, s);
    else if (StopsOppSuit(false)) Bid(v, 't');
    else PassRecordKept(v);
    return true;
}

bool MajorOverCappelletti(TNTFourth& v)
{
    if (!IsEnemyConvOn("CappellettiF") || StrainIsBlank(v.OppFirst) || v.OppFirst.Strain == 'c' || !IsMajorStrain(v.Agreed) ||
        !AtLeastOrStrongRange(AdjPts, 13, 10) || IsGameReached())
        return false;
    const bool kqj = HasSingletonKQJ();
    const bool weak = RangeIs12To14() ? (HCP < 13 && (kqj || HCP < 11)) : (HCP < 10 && (kqj || HCP < 8));
    if (weak) PassRecordKept(v);
    else Bid(v, v.Agreed);
    return true;
}

bool OverTheirCompetition(TNTFourth& v)
{
    const WideChar by = Auction.Contract.By;
    if (ContractLevel() < 3 || PartnerHoldsContract() || by == BidLetter || by == 'D' || by == 'Z' || !Agreed(v) ||
        !AtLeastByRange(HCP, 9, 6, 5))
        return false;
    const bool raise = AdjPts >= 10 && IsMajorStrain(v.Agreed) &&
                       (ContractLevel() == 3 || (ContractLevel() == 4 && Auction.Contract.Strain < v.Agreed));
    if (raise) {
        Bid(v, v.Agreed);
        return true;
    }
    MakeDoubleCall();
    v.Decided = true;
    MarkPenaltyDbl();
    FinishCall();
    return true;
}

bool SecondSuitAfterTransfer(TNTFourth& v)
{
    if (!TransferDoneF || !NoAceAskUnderWay() || !IsMajorStrain(v.Agreed) || v.LastCall.Strain == v.Agreed ||
        v.FourthBid.Strain != v.LastCall.Strain || !AtLeastOrStrongRange(AdjPts, 13, 10) || IsGameReached())
        return false;
    const WideChar last = v.LastCall.Strain;
    if (LengthOfStrain(v.Agreed) < 6 && LastLen(v) >= 5) {
        SetSideAgreedSuit('b');
        SetSideAgreedSuit(last);
        const bool aces = CountAces() >= 3 || (CountAces() == 2 && last > 'c');
        if (AdjPts >= 17 && aces && !AceAskUnsuitable()) {
            StartAceAsk(v.Decided, v.Strain);
            Bid(v, v.Strain);
        } else {
            BidOrPass(v, last);
        }
    } else {
        Bid(v, v.Agreed);
    }
    return true;
}

bool MinorOrBlankAgreed(const TNTFourth& v)
{
    return (IsMinorStrain(v.Agreed) || !Agreed(v)) && v.LastCall.Strain == v.Agreed;
}

bool TransferRaise(const TNTFourth& v, i32 minLen)
{
    return TransferDoneF && LastLen(v) >= minLen && NoAceAskUnderWay() && v.FourthBid.Strain != v.LastCall.Strain;
}

bool AskWithMinorFit(TNTFourth& v)
{
    if (!TransferRaise(v, 4) || !MinorOrBlankAgreed(v) || !AtLeastByRange(AdjPts, 16, 13, 12) || !HasSingleton() ||
        HasSingletonKQJ() || CountAces() < 2 || AceAskUnsuitable())
        return false;
    PlainAsk(v);
    return true;
}

bool NotrumpWithMinorFit(TNTFourth& v)
{
    if (!TransferRaise(v, 5) || ContractLevel() >= 4 || !MinorOrBlankAgreed(v) || !AtLeastByRange(HCP, 13, 10, 9) ||
        !(StrainIsBlank(v.OppFirst) || StopsOppSuit(true)) || !NoShortSuit())
        return false;
    Bid(v, 't');
    return true;
}

bool SixWithFit(TNTFourth& v)
{
    if (!TransferRaise(v, 4) || v.LastCall.Strain != v.Agreed || !Agreed(v) ||
        !((RangeIs15To17() && HCP >= 14) || (RangeIs16To18() && HCP >= 13)) || IsGameReached() || !StrainIsBlank(v.OppFirst) ||
        !(HasVoid() || (HasSingleton() && (HCP >= 16 || !HasSingletonKQJ()))))
        return false;
    BidAt(v, '6', v.Agreed);
    return true;
}

bool RaiseMinorFit(TNTFourth& v)
{
    if (!TransferRaise(v, 4) || !MinorOrBlankAgreed(v) || !AtLeastByRange(AdjPts, 16, 13, 12) || IsGameReached()) return false;
    BidOrPass(v, v.Agreed);
    return true;
}

bool OpenerMadeSecondBid(TNTFourth& v)
{
    if (v.RespBid.By != v.OpenBid.By || StrainIsBlank(v.OpenBid)) return false;
    TCallRec first;
    SideFirstBid(first);
    if (v.LenInLast >= 4) {
        AgreeAndBid(v, v.LastCall.Strain);
    } else if (ContractLevel() < 4 && LenInSideFirstBidSuit() >= 3 && IsMajorStrain(first.Strain) &&
               !IsConvOn("ACOLF")) {
        if (AdjPts >= 9) Auction.NewLevel = '4';
        AgreeAndBid(v, first.Strain);
    } else if (ContractLevel() < 4 && v.LongLen >= 6) {
        BidOrPass(v, first.Strain);
    } else {
        const WideChar s = v.LastCall.Strain;
        if (ContractLevel() <= 3 && PartnerHoldsContract() && HCP >= 16 && !(s == 'h' || s == 's' || s == 't') &&
            IsBalanced() && (StrainIsBlank(v.OppFirst) || StopsOppSuit(false)))
            Bid(v, 't');
        else
            PassRecordKept(v);
    }
    return true;
}

bool BlackwoodInMinor(TNTFourth& v)
{
    if (!IsConvOn("BlackWoodF") || LastLen(v) < 4 || !TransferDoneF || !NoAceAskUnderWay() || !IsMinorStrain(v.Agreed) ||
        v.Agreed != v.LastCall.Strain || v.FourthBid.Strain != v.LastCall.Strain || HasVoid() || ContractLevel() >= 5)
        return false;
    const bool kingOrDiamonds = HasTrumpKing() || v.Agreed == 'd';
    const i32 aces = CountAces();
    if (AtLeastByRange(HCP, 21, 18, 17) && (aces >= 3 || (aces == 2 && kingOrDiamonds))) {
        PlainAsk(v);
    } else if (AtLeastByRange(AdjPts, 20, 17, 16) && (aces >= 2 || (aces == 1 && HasTrumpKing() && v.Agreed == 'd')) &&
               HandRank(LetterToSuit(v.LastCall.Strain), 2) >= kQueen) {
        PlainAsk(v);
    } else {
        Bid(v, v.Agreed);
    }
    return true;
}

bool RaiseMajorWithoutTransfers(TNTFourth& v)
{
    const WideChar r = v.RespBid.Strain;
    if (!IsMajorStrain(v.Agreed) || v.LastCall.Level != '3' || !IsMajorStrain(v.LastCall.Strain) ||
        !StrainIsBlank(v.OppFirst) || v.RespBid.Level != '2' || !(r == 'd' || r == 'h' || r == 's' || r == 't') ||
        !AtLeastByRange(HCP, 10, 7, 6) || IsConvOn("JTBF"))
        return false;
    Bid(v, v.Agreed);
    return true;
}

bool BothMajorsAfterTransfer(TNTFourth& v)
{
    if (!TransferDoneF || ContractLevel() >= 5 || !IsMajorStrain(v.Agreed) || v.LongLen < 6 ||
        !IsMajorSuit(v.LongSuit) || SpadeLen < 5 || HeartLen < 5 || !StrainIsBlank(v.OppFirst) ||
        !AtLeastByRange(AdjPts, 13, 10, 9) || HasVoid())
        return false;
    if (AdjPts < 16 && !(RangeIs15To17() && AdjPts >= 13) && !(RangeIs16To18() && AdjPts >= 12)) Bid(v, v.Agreed);
    else PlainAsk(v);
    return true;
}

bool NotrumpOverTheirRun(TNTFourth& v)
{
    if (Agreed(v) || v.OppFirst.By != 'D' || Doubler != PartnerLetter() || ContractLevel() >= 4 ||
        OppLastSuit() != v.LastCall.Strain)
        return false;
    Bid(v, StopsOppSuit(false) || v.LongSuit == 0 ? 't' : v.LongLetter);
    return true;
}

bool PassInThirdBidStrain(TNTFourth& v)
{
    if (!TransferDoneF || ContractLevel() >= 4 || !Agreed(v) || !StrainIsBlank(v.OppFirst) || AdjPts >= 15 || !RangeIs12To14() ||
        v.LongLen >= 6)
        return false;
    TCallRec third;
    SideThirdBid(third);
    if (third.Strain != v.LastCall.Strain) return false;
    PassRecordKept(v);
    return true;
}

// ---- The second half ----

bool RaiseAgreedMajor(TNTFourth& v)
{
    if (!TransferDoneF || ContractLevel() >= 4 || Auction.Contract.Strain != v.Agreed || !IsMajorStrain(v.Agreed) ||
        !(IsMajorSuit(v.LongSuit) || v.LongSuit == 0) || !StrainIsBlank(v.OppFirst) || HasVoid())
        return false;
    const WideChar fourth = v.FourthBid.Strain;
    const bool weakFourth = IsSuitStrain(fourth) && fourth != v.LastCall.Strain &&
                            HandRank(LetterToSuit(fourth), 1) <= kTen;
    const bool points = AdjPts >= 13 || (RangeIs15To17() && AdjPts >= 10 && !(AdjPts == 10 && weakFourth)) ||
                        (RangeIs16To18() && AdjPts >= 9 && !(AdjPts == 9 && weakFourth));
    const bool invitationOnly = v.LastCall.Level == '3' && v.LastCall.Strain == v.Agreed && v.LongLen <= 5 &&
                                v.FourthBid.Level == '2' && fourth == 't' && ntr::AtMostByRange(AdjPts, 14, 11, 10);
    if (!points || invitationOnly) return false;
    if (AdjPts < 20 && !(RangeIs15To17() && AdjPts >= 17) && !(RangeIs16To18() && AdjPts >= 16)) Bid(v, v.Agreed);
    else PlainAsk(v);
    return true;
}

bool RaiseEqualLongMajor(TNTFourth& v)
{
    if (!TransferDoneF || ContractLevel() >= 4 || !IsMajorStrain(v.Agreed) || TopOfEqualLongSuits() != v.Agreed)
        return false;
    const WideChar fourth = v.FourthBid.Strain;
    if (fourth == v.Agreed || fourth == 't' || !AtLeastByRange(AdjPts, 13, 10, 9)) return false;
    Bid(v, v.Agreed);
    return true;
}

bool MinorAfterJumpShift(TNTFourth& v)
{
    if (!StrainIsBlank(v.OppFirst) || ContractLevel() != 4 || v.RespBid.Level != '3' || v.OpenBid.Level != '1' ||
        v.LastCall.Strain != v.Agreed || !IsMinorStrain(v.Agreed) || AdjPts < 14 || v.LenInLast < 5 ||
        HandRank(LetterToSuit(v.LastCall.Strain), 2) < kQueen || !HasJumpShifted() || IsConvOn("ACOLF"))
        return false;
    Bid(v, v.Agreed);
    return true;
}

bool AskAfterOwnJumpShift(TNTFourth& v)
{
    if (ContractLevel() >= 5 || !Agreed(v) || v.FourthBid.Strain == 't' || !AtLeastByRange(AdjPts, 17, 13, 12) ||
        !(CountAces() >= 3 || (CountAces() == 2 && v.Agreed > 'c')) || v.Agreed != v.RespBid.Strain ||
        !HasJumpShifted())
        return false;
    if (!AceAskUnsuitable()) PlainAsk(v);
    else if (IsMajorStrain(v.Agreed)) PassRecordKept(v);
    else Bid(v, v.Agreed);
    return true;
}

bool SuitAfterPartnersRedouble(TNTFourth& v)
{
    if (v.LastCall.By != 'Z') return false;
    if (SideOvercaller() != PartnerLetter() || v.OpenBid.Level != '1' || v.OpenBid.By == 'D' || Agreed(v) ||
        !StrainIsBlank(v.RespBid) || !OppPenaltyDoubled())
        return false;
    const WideChar suit = LowestUnbidFourCardSuit();
    if (suit == 'b') return false;
    Bid(v, suit);
    return true;
}

bool SixNTWithMinor(TNTFourth& v)
{
    const bool points = AdjPts >= 19 || (RangeIs15To17() && HCP >= 16) || (RangeIs16To18() && AdjPts >= 15);
    if (ContractLevel() != 4 || SideOvercaller() != ' ' || !IsMinorStrain(v.Agreed) || v.FourthBid.Strain == 't' ||
        !points || !NoShortSuit())
        return false;
    BidAt(v, '6', 't');
    return true;
}

bool AgreedMinorAtFourLevel(TNTFourth& v)
{
    if (ContractLevel() != 4 || !IsMinorStrain(v.Agreed) || v.FourthBid.Strain == 't' || !AtLeastByRange(AdjPts, 17, 13, 12))
        return false;
    if (v.LongLen >= 6 && v.LongLetter == v.Agreed && AtLeastForTheRange(AdjPts, 20, 17, 16)) Auction.NewLevel = '6';
    Bid(v, v.Agreed);
    return true;
}

bool AgreedOverBrozelDouble(TNTFourth& v)
{
    if (v.OppFirst.By != 'D' || !TransferPendingF || TransferDoneF || ContractLevel() >= 4 || !PartnerHoldsContract() ||
        v.OpenBid.Level != '1' || !IsMajorStrain(v.Agreed) || v.FourthBid.Strain == 't' ||
        !AtLeastByRange(AdjPts, 13, 10, 9) || !IsEnemyConvOn("BrozelF"))
        return false;
    Bid(v, v.Agreed);
    return true;
}

bool CompleteTransferOverOvercall(TNTFourth& v)
{
    if (!TransferPendingF || v.OpenBid.Level != '1' || ContractLevel() >= 4 || !PartnerHoldsContract() ||
        StrainIsBlank(v.OppFirst) || v.OppFirst.By == 'D' || v.OppFirst.Level != '3' ||
        !(v.OppFirst.Strain < v.LastCall.Strain) || TransferDoneF || Agreed(v) ||
        SideTransferStrain() != v.LastCall.Strain || !AtLeastByRange(AdjPts, 13, 10, 9))
        return false;
    AgreeAndBid(v, v.LastCall.Strain);
    TransferPendingF = false;
    TransferDoneF = true;
    return true;
}

bool NotrumpAfterMinorTransfer(TNTFourth& v)
{
    if (ContractLevel() >= 4 || Agreed(v) || !StrainIsBlank(v.OppFirst) || HasVoid() || v.LongLen < 5 || !TotalInRange() ||
        !TransferDoneF || !IsMinorStrain(v.LastCall.Strain) || SideTransferStrain() == v.LastCall.Strain ||
        !FirstUnshownSuitStopped())
        return false;
    Bid(v, 't');
    return true;
}

bool MinorTransferOverTwoNT(TNTFourth& v)
{
    const WideChar transfer = SideTransferStrain();
    if (!(Auction.Contract.Level == '2' && Auction.Contract.Strain == 't') || Agreed(v) || !StrainIsBlank(v.OppFirst) ||
        v.LongLen < 5 || !TotalInRange() || TransferDoneF || IsConvOn("MajOnly") ||
        !(transfer == 'c' || transfer == 'd'))
        return false;
    if (v.LongLen < 7 && !HasVoid() && FirstUnshownSuitStopped()) Bid(v, 't');
    else BidAt(v, '5', transfer);
    return true;
}

bool RaiseLongAgreedMajor(TNTFourth& v)
{
    if (!TransferDoneF || ContractLevel() >= 4 || Auction.Contract.Strain != v.Agreed || !IsMajorStrain(v.Agreed) ||
        v.LenInLast < 6 || !(IsMajorSuit(v.LongSuit) || v.LongSuit == 0) || !StrainIsBlank(v.OppFirst) ||
        !IsMinorStrain(v.RespBid.Strain) || v.FourthBid.Strain == v.Agreed || !AtLeastByRange(AdjPts, 13, 10, 9))
        return false;
    Bid(v, v.Agreed);
    return true;
}

bool ThreeMajorFit(const TNTFourth& v)
{
    const i32 suit = InSuit(v.LastCall) ? LetterToSuit(v.LastCall.Strain) : 0;
    return v.LenInLast >= 3 || (v.LenInLast == 2 && IsSuit(suit) && HandRank(suit, 1) >= kQueen);
}

bool MajorWithMinorHand(TNTFourth& v)
{
    const WideChar c = Auction.Contract.Strain;
    if (TransferDoneF || ContractLevel() != 3 || !(c == 'h' || c == 's') || Agreed(v) || !StrainIsBlank(v.OppFirst) ||
        v.LongLen < 5 || !TotalInRange() || !IsMinorSuit(v.LongSuit) || !IsMinorStrain(v.RespBid.Strain) ||
        !ThreeMajorFit(v))
        return false;
    AgreeAndBid(v, v.LastCall.Strain);
    return true;
}

bool AskWithLongSuitOverTheirs(TNTFourth& v)
{
    if (!TransferPendingF || v.OppFirst.Level != '3' || OppOvercaller() == ' ' || v.LenInLast < 6 ||
        !(IsMajorSuit(v.LongSuit) || v.LongSuit == 0) || !AtLeastByRange(AdjPts, 21, 18, 17) ||
        LongSuitQuality() + v.LongLen < 10 || ContractLevel() >= 5 || HasVoidInUnbidSuit() ||
        HasWeakDoubletonInUnbidSuit())
        return false;
    PlainAsk(v);
    return true;
}

bool MajorAfterTransfer(TNTFourth& v)
{
    const WideChar c = Auction.Contract.Strain;
    if (!TransferDoneF || ContractLevel() != 3 || !(c == 'h' || c == 's') || Agreed(v) || !StrainIsBlank(v.OppFirst) ||
        v.LongLen < 5 || !TotalInRange() || !IsMinorStrain(v.RespBid.Strain) || !ThreeMajorFit(v))
        return false;
    AgreeAndBid(v, v.LastCall.Strain);
    return true;
}

bool FiveNTWithTwoSuits(TNTFourth& v)
{
    const WideChar c = Auction.Contract.Strain;
    const bool points = (RangeIs12To14() && TotalPts >= 19) || (RangeIs15To17() && HCP >= 16) || (RangeIs16To18() && TotalPts >= 15);
    const WideChar transfer = SideTransferStrain();
    const i32 last = InSuit(v.LastCall) ? LetterToSuit(v.LastCall.Strain) : 0;
    if (!TransferDoneF || ContractLevel() != 3 || !(c == 'h' || c == 's') || Agreed(v) || !StrainIsBlank(v.OppFirst) ||
        !points || !(v.RespBid.Strain > 'c') || !IsSuitStrain(transfer) || !(transfer < v.LastCall.Strain) ||
        !IsSuit(last) || HandSuitLen(last) != 2 || HandRank(last, 2) < kTen)
        return false;
    if (HandRank(LetterToSuit(transfer), 2) < kTen || HasVoid()) return false;
    MarkJumpShift('t');
    BidAt(v, '5', 't');
    return true;
}

bool OpenerRaisesTransferOverOvercall(TNTFourth& v)
{
    const WideChar c = Auction.Contract.Strain;
    const i32 last = InSuit(v.LastCall) ? LetterToSuit(v.LastCall.Strain) : 0;
    if (!TransferDoneF || ContractLevel() != 3 || !(c == 'h' || c == 's') || Agreed(v) ||
        BidLetter != v.OpenBid.By || SideTransferStrain() != v.LastCall.Strain || OppOvercaller() == ' ' ||
        v.LongLen >= 8 || !AtLeastForTheRange(AdjPts, 14, 17, 18) || v.LenInLast < 3 || !IsSuit(last) ||
        HandRank(last, 2) < kQueen)
        return false;
    AgreeAndBid(v, v.LastCall.Strain);
    return true;
}

bool RaiseAfterTheirCompetition(TNTFourth& v)
{
    const WideChar their = v.OppFirst.Strain;
    if (TransferDoneF || LastLen(v) < 4 || !NoAceAskUnderWay() || !Agreed(v) || v.Agreed != v.LastCall.Strain ||
        !StrainIsBlank(v.FourthBid) || OppOvercaller() == ' ' || (IsSuitStrain(their) && LengthOfStrain(their) > 1) ||
        !AtLeastByRange(AdjPts, 16, 13, 12) || IsGameReached())
        return false;
    Bid(v, v.Agreed);
    return true;
}

bool GameOverTheirTwoSuiter(TNTFourth& v)
{
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    const WideChar second = oppSecond.Strain;
    if (TransferDoneF || v.OppFirst.By != 'D' || v.LenInLast < 4 ||
        !(IsEnemyConvOn("BrozelF") || IsEnemyConvOn("D_O_N_TF")) || !(StrainIsBlank(oppSecond) || second < 'h') ||
        ContractLevel() >= 4 || Auction.Contract.By == v.OpenBid.By || v.OpenBid.Level != '1' ||
        !IsMajorStrain(v.LastCall.Strain) || LastLen(v) < 4 || Agreed(v) || !StrainIsBlank(v.FourthBid))
        return false;
    const WideChar lastSuit = OppLastSuit();
    const bool control = (LengthOfStrain(second) <= 1 && IsSuitStrain(lastSuit) && HasStopper(LetterToSuit(lastSuit))) ||
                         (LengthOfStrain(lastSuit) <= 1 && IsSuitStrain(second) && HasStopper(LetterToSuit(second)));
    if (!control || !AtLeastByRange(AdjPts, 22, 19, 18)) return false;
    MarkSideJumpBid();
    SetSideAgreedSuit(v.LastCall.Strain);
    BidAt(v, '4', v.LastCall.Strain);
    return true;
}

bool MajorOverTheirTwoSuiter(TNTFourth& v)
{
    if (!TransferDoneF || v.OppFirst.By != 'D' || v.OpenBid.Level != '1' || !IsMajorStrain(v.LastCall.Strain) ||
        !IsMajorStrain(v.Agreed) || v.FourthBid.By != BidLetter ||
        !(v.LenInLast >= 6 || (v.LenInLast == 5 && LengthOfStrain(LastCallOtherMajor(v)) <= 1)))
        return false;
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    if (!(IsEnemyConvOn("BrozelF") || IsEnemyConvOn("D_O_N_TF")) || !StrainIsBlank(oppSecond) || ContractLevel() != 3 ||
        Auction.Contract.By != v.OpenBid.By || !StopsOppSuit(false))
        return false;
    Bid(v, v.LastCall.Strain);
    return true;
}

bool AskWithSingleton(TNTFourth& v)
{
    if (!TransferDoneF || ContractLevel() >= 4 || v.OpenBid.Level != '1' || Agreed(v) || v.LenInLast < 5 ||
        !StrainIsBlank(v.OppFirst) || !AtLeastByRange(AdjPts, 19, 16, 15) || v.FourthBid.Strain != v.RespBid.Strain ||
        !HasSingleton())
        return false;
    const WideChar single = SuitOfLength(1);
    const i32 top = IsSuitStrain(single) ? HandRank(LetterToSuit(single), 1) : 0;
    if (top == kQueen || top == kKing || AceAskUnsuitable() || !InSuit(v.LastCall)) return false;
    SetSideAgreedSuit(v.LastCall.Strain);
    PlainAsk(v);
    return true;
}

bool AgreeWithVoidAsPassedHand(TNTFourth& v)
{
    // With no fourth-bid suit on record there is no length to compare, and
    // the rule stands aside.
    const WideChar fourth = v.FourthBid.Strain;
    if (!TransferDoneF || ContractLevel() >= 4 || v.OpenBid.Level != '1' || !IsMajorStrain(v.Agreed) ||
        v.LenInLast < 5 || !StrainIsBlank(v.OppFirst) || !IsPassedHand() || !AtLeastByRange(AdjPts, 18, 15, 14) ||
        !IsSuitStrain(fourth) || fourth == v.RespBid.Strain || fourth == v.LastCall.Strain ||
        StrainLength(fourth, 0) > v.LenInLast || !HasVoid() || !InSuit(v.LastCall))
        return false;
    SetSideAgreedSuit(v.LastCall.Strain);
    Bid(v, v.LastCall.Strain);
    return true;
}

using Rule = RuleOf<TNTFourth>;

const Rule kGroupD[] = {
    FourLevelNotrump,        RunFromPartnersDouble,  SixInTransferSuit,       OverTheirNotrump,
    RebidTransferSuit,       GameInLongSuit,         OverTheirRedoubledRun,   OpenerOverDontRedouble,
    MajorOverCappelletti,    OverTheirCompetition,   SecondSuitAfterTransfer, AskWithMinorFit,
    NotrumpWithMinorFit,     SixWithFit,             RaiseMinorFit,           OpenerMadeSecondBid,
    BlackwoodInMinor,        RaiseMajorWithoutTransfers, BothMajorsAfterTransfer, NotrumpOverTheirRun,
    PassInThirdBidStrain,    RaiseAgreedMajor,       RaiseEqualLongMajor,     MinorAfterJumpShift,
    AskAfterOwnJumpShift,    SuitAfterPartnersRedouble, SixNTWithMinor,       AgreedMinorAtFourLevel,
    AgreedOverBrozelDouble,  CompleteTransferOverOvercall, NotrumpAfterMinorTransfer, MinorTransferOverTwoNT,
    RaiseLongAgreedMajor,    MajorWithMinorHand,     AskWithLongSuitOverTheirs, MajorAfterTransfer,
    FiveNTWithTwoSuits,      OpenerRaisesTransferOverOvercall, RaiseAfterTheirCompetition, GameOverTheirTwoSuiter,
    MajorOverTheirTwoSuiter, AskWithSingleton,       AgreeWithVoidAsPassedHand,
};

} // namespace

void NTFourthGroupD(TNTFourth& v)
{
    RunWhileOpen(v, NTFourthOpen, kGroupD);
}

} // namespace kestrix
