// The advancer's answers over a suit opening before its main run: after an
// opposing weak two (partner's notrump overcall: notrump, transfers,
// Stayman, Gerber; the cue bid, the double of their game), partner's
// two-suited calls handed to their answer, the raises by length and
// shortness, and the support of partner's suit in competition and of a
// weak jump overcall.
#include "bidding/competitive/entries.h"
#include "bidding/common/hand_tests.h"
#include "bidding/responses/advance_frame.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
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
#include "bidding/common/bidding_markers.h"
#include "bidding/common/reads.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/rule_module.h"

namespace kestrix::advance {

namespace {

using Rule = RuleOf<AdvanceFrame>;

bool IsNotrump(const TCallRec& c, WideChar level) { return c.Level == level && c.Strain == 't'; }
bool OppMadeSecondCall(const AdvanceFrame& f) { return f.OppSecond.By != ' '; }
// A major of five or more beside their weak two in the other major.
bool FiveCardOtherMajor(const AdvanceFrame& f)
{
    return (f.OppLastSuitNo == kHearts && SpadeLen >= 5) || (f.OppLastSuitNo == kSpades && HeartLen >= 5);
}
// The bidder's holding in partner's suit (CurSuit, from the preamble).
bool PartnerSuitHonours() { return CurSuitRank(1) >= kQueen || CurSuitRank(2) >= kTen; }

bool Double()
{
    MakeDoubleCall();
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    return true;
}

// The transfer form: 2D (or the cheapest diamonds) over their weak two.
bool Transfer(AdvanceFrame& f)
{
    Auction.NewLevel = '1';
    f.Strain = 'd';
    LevelFixedF = true;
    MakeBid(f.Strain);
    SetSideNTAuction();
    TransferPendingF = true;
    if (Prefs.ATranfb) TransferAlert = true;
    StoreSideSecondBid(Auction.Contract);
    return true;
}

bool MajorHeadedByQueen(i32 suit) { return Holds(suit, 4) && HandRank(suit, 1) >= kQueen; }

// Stayman in the strain given, without a level of its own.
bool StaymanIn(AdvanceFrame& f, WideChar strain, bool alert)
{
    f.Strain = strain;
    MarkStaymanUsed();
    if (alert && Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideNTAuction();
    SetSideFlag(true);
    return BidAndStoreSecondBid(f);
}

// ---- After an opposing weak two.

bool BalancedOppositeNotrump(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.SideLast.Strain != 't' || !IsBalanced()) return false;
    if (!IsNot4333()) ++TotalPts;  // the flat hand counts one more, for the rest of the decision
    const WideChar pl = f.SideLast.Level;
    if ((pl == '2' && HCP >= 17) || (pl == '3' && HCP >= 12)) {
        const bool grand = HoldsQueen() && ((pl == '2' && HCP >= 20) || (pl == '3' && HCP >= 15));
        return Bid(f, 't', grand ? '7' : '6', false);
    }
    if (IsConvOn("JTBF") && FiveCardOtherMajor(f) && TotalPts >= 9 && ContractLevelChar() <= '2') return Transfer(f);
    if (pl == '2' && ContractLevelChar() == '2' && TotalPts >= 9 &&
        ((f.OppFirst.Strain == 's' && HeartLen >= 4 && HandRank(kHearts, 1) >= kQueen) ||
         (f.OppFirst.Strain == 'h' && SpadeLen >= 4 && HandRank(kSpades, 1) >= kQueen)))
        return StaymanIn(f, f.OppFirst.Strain, true);
    const bool clubMajor = (f.OppFirst.Strain == 's' && MajorHeadedByQueen(kHearts)) ||
                           (f.OppFirst.Strain == 'h' && MajorHeadedByQueen(kSpades)) ||
                           (f.OppFirst.Strain == 'd' && (MajorHeadedByQueen(kHearts) || MajorHeadedByQueen(kSpades)));
    if (pl == '2' && ContractLevelChar() == '2' && PartnerHolds() && TotalPts >= 9 && clubMajor) return StaymanIn(f, 'c', false);
    if (pl == '2' && ContractLevelChar() <= '3' && HCP >= 9 && TotalPts < 17) return Bid(f, 't', '1', false);
    return Pass();
}

bool LongDiamondsOppositeNotrump(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.SideLast.Strain != 't' || f.LongSuitNo < 3 || f.LongSuitLen < 6 || TotalPts < 16 || f.LongSuitCh == 'c')
        return false;
    if (!(ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < f.LongSuitCh))) return false;
    f.Strain = f.LongSuitCh;
    Auction.NewLevel = '4';
    MarkJumpShift(f.Strain);
    SetSideCallFlag();
    SetSideFlag(true);
    return BidAndStoreSecondBid(f);
}

bool TransferWithFiveCardMajor(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || !IsConvOn("JTBF") || f.SideLast.Strain != 't' || !FiveCardOtherMajor(f) || TotalPts < 9 || ContractLevelChar() > '2') return false;
    return Transfer(f);
}

bool NaturalMajorWithoutTransfers(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || IsConvOn("JTBF") || f.SideLast.Strain != 't' || !FiveCardOtherMajor(f) || TotalPts < 9 || ContractLevelChar() > '2') return false;
    return Bid(f, f.OppLastSuitNo == kHearts && SpadeLen >= 5 ? 's' : 'h', '1', true);
}

bool GerberOverWeakTwo(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.OppFirst.Strain == 'c' || !PartnerHolds() || f.SideLast.Strain != 't' || ContractLevelChar() > '2' ||
        f.OppLastSuitNo != kDiamonds)
        return false;
    if (SpadeLen < 6 && HeartLen < 6) return false;
    const i32 aces = CountAces();
    const bool kingInLongSuit = HandRank(f.LongSuitNo, 1) == kKing || HandRank(f.LongSuitNo, 2) == kKing;
    if (!(aces >= 2 || (aces == 1 && kingInLongSuit))) return false;
    if (!(TotalPts >= 16 || (HasSingleton() && TotalPts >= 15) || (!HasSingletonKQJ() && TotalPts >= 12))) return false;
    SwitchSideToGerber();
    StartAceAsk(f.Done, f.Strain);
    return BidAndStoreSecondBid(f);
}

bool TransferWithBothMajors(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || !IsConvOn("JTBF") || !((f.LongSuitLen >= 5 && f.LongSuitNo < 3) || TopOfEqualLongSuits() >= 'h')) return false;
    if (f.OppFirst.Strain == 'c' || !PartnerHolds() || f.SideLast.Strain != 't' || f.OppLastSuitNo != kDiamonds || SpadeLen < 4 ||
        HeartLen < 4 || ContractLevelChar() > '2')
        return false;
    NTTransferResponse(f.Strain);
    // No transfer chosen: the routine returns without a call.
    if (f.Strain == 'b') return true;
    LevelFixedF = true;
    BidAndStoreSecondBid(f);
    SetSideNTAuction();
    return true;
}

bool StaymanOverWeakTwo(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.OppFirst.Strain == 'c' || !PartnerHolds() || f.SideLast.Strain != 't') return false;
    if (!(HasFourOfOppsOtherMajor() || (f.OppLastSuitNo == kDiamonds && SpadeLen >= 4 && HeartLen >= 4)) || TotalPts < 9 || ContractLevelChar() > '2')
        return false;
    Auction.NewLevel = '1';
    f.Strain = 'c';
    MarkStaymanUsed();
    SetSideNTAuction();
    LevelFixedF = true;
    return BidAndStoreSecondBid(f);
}

bool ThreeNotrumpWithoutLongMajor(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || !(f.LongSuitNo == 0 || f.LongSuitNo >= 3) || TotalPts < 11 || f.OppFirst.Strain <= 'd' || !PartnerHolds())
        return false;
    if (!IsNotrump(f.SideLast, '2') || Intervener != PartnerLetter() || HasVoid() || HasSingleton()) return false;
    f.Strain = 't';
    MakeBid(f.Strain);
    return true;
}

bool NotrumpWithFiveCardMinor(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || !((f.OppFirst.Strain == 'h' && SpadeLen < 4) || (f.OppFirst.Strain == 's' && HeartLen < 4))) return false;
    if (!PartnerHolds() || TotalPts < 11 || !IsNotrump(f.SideLast, '2') || !(DiamondLen == 5 || ClubLen == 5) || !IsConvOn("JTBF"))
        return false;
    f.Strain = 't';
    MakeBid(f.Strain);
    return true;
}

bool BothMinors(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.OppFirst.Strain <= 'd' || !(PartnerHolds() || (ContractLevelChar() == '3' && f.OppLastSuitNo == kHearts))) return false;
    if (AdjPts < 12 || f.SideLast.Strain != 't' || !((DiamondLen >= 5 && ClubLen >= 4) || (ClubLen >= 5 && DiamondLen >= 4)))
        return false;
    Auction.NewLevel = '1';
    SetSideCallFlag();
    SetSideFlag(true);
    f.Strain = f.OppLastSuitNo == kHearts ? 's' : 'h';
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    return BidAndStoreSecondBid(f);
}

bool LongDiamondsWithoutTransfers(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.SideLast.Strain != 't' || f.LongSuitNo != kDiamonds || f.LongSuitLen < 6 || AdjPts < 6 || IsConvOn("JTBF"))
        return false;
    return Bid(f, 'd', '1', true);
}

bool WeakMajorWithoutTransfers(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || IsConvOn("JTBF") || f.SideLast.Strain != 't' || !FiveCardOtherMajor(f) || TotalPts < 6) return false;
    Auction.NewLevel = '1';
    SetSideCallFlag();
    f.Strain = f.OppLastSuitNo == kHearts ? 's' : 'h';
    LevelFixedF = true;
    return BidAndStoreSecondBid(f);
}

bool StaymanOverNaturalTwoNotrump(AdvanceFrame& f)
{
    if (!IsNotrump(f.SideLast, '2') || ContractLevelChar() != '2' || HCP < 8 || f.OppFirst.Level != '2' || !OppOpenedWeakTwo() ||
        OppsFirstBidStrongTwo())
        return false;
    if (!((f.OppFirst.Strain == 's' && MajorHeadedByQueen(kHearts)) || (f.OppFirst.Strain == 'h' && MajorHeadedByQueen(kSpades))))
        return false;
    return StaymanIn(f, 'c', false);
}

bool CueBidWithSingletonInTheirSuit(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.OppFirst.Strain == 'c' || f.SideLast.Strain != 't' || !Holds(f.OppLastSuitNo, 1) ||
        Holds(f.OppLastSuitNo, 2) || IsNot4441() || AdjPts < 9)
        return false;
    CueBidOppSuit();
    return true;
}

bool OverTheirGame(AdvanceFrame& f)
{
    if (!f.OppWeakTwo || f.OppFirst.Strain == 'c' || !IsNotrump(f.SideLast, '2') || TotalPts < 13 || PartnerHolds() ||
        Auction.Contract.By == BidLetter || !IsGameReached() || ContractLevelChar() > '4')
        return false;
    if (f.LongSuitLen >= 5 && f.OppFirst.Strain < f.LongSuitCh && HandRank(f.LongSuitNo, 2) == kKing) {
        f.Strain = f.LongSuitCh;
        return BidAndStoreSecondBid(f);
    }
    MarkPenaltyDbl();
    return Double();
}

// ---- Two-suited overcalls and raises by length.

bool HandOff(AdvanceFrame& f)
{
    AnswerTwoSuitedOvercall(f.Strain);
    return true;
}

bool TwoSuitedOvercall(AdvanceFrame& f)
{
    if (f.OppWeakTwo) return false;
    const i32 opening = OppFirstBidSuit();
    const bool minorOpening = opening > 2;
    if (IsNotrump(f.SideLast, '1') && CallIs(f.OppFirst, '1', 'c') && minorOpening && IsPassedHand() && RhoIsPassedHand() &&
        IsConvOn("Michaels2HigherF"))
        return HandOff(f);
    if (IsNotrump(f.SideLast, '2') && minorOpening) {
        if (IsPassedHand()) return HandOff(f);
        if (IsConvOn("Michaels2HigherF") && (OppMadeSecondCall(f) || PartnerHolds())) return HandOff(f);
    }
    if (IsNotrump(f.SideLast, '2') && minorOpening && f.OppSecond.Strain == 's' && IsConvOn("MichaelsCueBF")) return HandOff(f);
    if (IsNotrump(f.SideLast, '2') && f.OppFirst.Strain == 'd' && minorOpening && !OppMadeSecondCall(f) && IsConvOn("MichaelsCueBF"))
        return HandOff(f);
    if (IsNotrump(f.SideLast, '2') && f.OppFirst.Strain >= 'h' && f.OppSecond.By == 'D') return HandOff(f);
    if (IsNotrump(f.SideLast, '2') && opening <= 2 && !OppMadeSecondCall(f) && (ClubLen >= 5 || DiamondLen >= 5)) return HandOff(f);
    if (f.SideLast.Level == '2' && f.OppFirst.Level == '1' && ContractLevelChar() == '3' && !ContractDoubled() && !PartnerHolds() &&
        f.SideLast.Strain == 't' && opening <= 2 && OppMadeSecondCall(f) && (ClubLen >= 5 || DiamondLen >= 5))
        return HandOff(f);
    if (f.SideLast.Level == '2' && f.OppFirst.Level == '1' && ContractLevelChar() == '2' && PartnerHolds() && f.SideLast.Strain == 't' &&
        !OppMadeSecondCall(f))
        return HandOff(f);
    return false;
}

// The level of the raise by length; 'c' for the cue bid.
WideChar RaiseByLengthLevel(const AdvanceFrame& f)
{
    const WideChar sl = f.SideLast.Strain;
    const TCallRec& o1 = f.OppFirst;
    const TCallRec& o2 = f.OppSecond;
    if (sl < 'h' && f.Len >= 6 && AdjPts > 10) return '5';
    if (sl >= 'h' && ContractLevelChar() == '2' && o2.Strain != o1.Strain && o1.Level == '1' && o2.Strain < 'h' && o1.Strain < 'h' && AdjPts < 10)
        return '3';
    if (sl >= 'h' && ContractLevelChar() == '2' && o2.Strain == o1.Strain && o1.Level == '1' && AdjPts <= 14 && f.Len < 6) return '3';
    const bool shortness = f.Len >= 6 && HCP < 7 && HandRank(f.LongSuitNo, 2) >= kTen && OppMadeSecondCall(f) &&
                           (ShortInStrain(o1.Strain) || ShortInStrain(o2.Strain));
    if (sl >= 'h' && ContractLevelChar() == '1' && o2.Strain != o1.Strain && o1.Level == '1' && f.Len >= 5 && !shortness &&
        (o1.Strain >= 'h' || HCP < 4 || HCP > 8 || f.SideFirst.Strain < 'h' || f.Len != 5))
        return '3';
    if (sl == 'h' && o1.Strain == 's' && OppOpenedWeakTwo() && !OppsFirstBidStrongTwo() && f.Len >= 6 && !OppMadeSecondCall(f) &&
        AdjPts >= 13 && HasVoid())
        return 'c';
    if (sl >= 'h' && ContractLevelChar() == '2' && o2.Strain != o1.Strain && o1.Level == '1' && f.Len == 5 && o1.Strain < 'h' && HCP <= 10 &&
        f.SideFirst.Strain >= 'h')
        return '3';
    return '4';
}

bool AdvancedRaiseByLength(AdvanceFrame& f)
{
    if (f.OppWeakTwo || !Prefs.Advanced || !(ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < f.SideLast.Strain)) || f.Len < 5 ||
        HandRank(f.SideFirstSuitNo, 2) < kTen)
        return false;
    const WideChar level = RaiseByLengthLevel(f);
    if (level == 'c') {
        Bid(f, f.OppFirst.Strain, '1', true);
        SetSideAgreedSuit(f.SideLast.Strain);
        SetSideCallFlag();
        SetSideFlag(true);
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return true;
    }
    Auction.NewLevel = level;
    f.Strain = f.SideLast.Strain;
    if (LevelOf(f.SideLast) + 2 == level - '0' && ContractLevelChar() < '3') MarkSideJumpBid();
    SetSideAgreedSuit(f.Strain);
    LevelFixedF = true;
    return BidAndStoreSecondBid(f);
}

bool FiveOfPartnersMinorOverTheirRaise(AdvanceFrame& f)
{
    if (f.OppWeakTwo || AdjPts < 5 || ContractLevelChar() > '4' || f.SideLast.Strain >= 'h' || PartnerHolds() || ContractStrain() != f.SideLast.Strain ||
        ContractDoubled() || f.Len < 6 || !PartnerSuitHonours())
        return false;
    f.FiveLevelRaise = true;
    return BidPartnerStrain(f);
}

bool FourPointRaiseWithShortness(AdvanceFrame& f)
{
    if (f.OppWeakTwo || TotalPts != 4 || !((f.Len >= 5 && ContractLevelChar() == '3') || (f.Len >= 4 && ContractLevelChar() == '2'))) return false;
    if (HandRank(f.SideFirstSuitNo, 1) < kQueen || !(HasSingleton() || HasVoid())) return false;
    if (ContractLevelChar() < '3' && (f.Len >= 5 || (f.SideLast.Strain >= 'h' && SuitOfLength(0) == f.OppFirst.Strain))) f.GameRaise = true;
    return BidPartnerStrain(f);
}

// ---- Support of partner's suit.

bool RaiseAfterTheyBidAgain(AdvanceFrame& f)
{
    if (f.SideLast.Strain < 'h' || f.Len < 4 || !(ContractLevelChar() == '1' || (ContractLevelChar() == '2' && OppLastSuit() < f.SideLast.Strain)) ||
        PartnerHolds() || f.OppSecond.Strain == ' ')
        return false;
    const WideChar o1 = f.OppFirst.Strain, o2 = f.OppSecond.Strain, sl = f.SideLast.Strain;
    const bool shortInTheirLast = ShortInStrain(OppLastSuit());
    if (AdjPts >= 12 || (f.Len >= 7 && IsPassedHand() && shortInTheirLast) ||
        (ContractLevelChar() == '2' && AdjPts >= 15 && HasVoid() && OppAgreedSuit() != 'b' && SuitOfLength(0) == o1) ||
        (Prefs.Advanced && AdjPts >= 11 && o2 == o1 && StopsOppSuit(true) && CurSuitRank(1) >= kJack && !IsSideVul())) {
        f.GameRaise = true;
    } else if (!Prefs.Basic && ContractLevelChar() == '1' && o2 != o1 && AdjPts >= 10 && PartnerOvercalled()) {
        f.JumpRaise = true;
    } else if (!Prefs.Basic && f.Len >= 5 && ContractLevelChar() <= '2' && o2 < sl && o2 == o1 && AdjPts >= 9 && PartnerOvercalled()) {
        f.JumpRaise = true;
    } else if (Prefs.Advanced && ContractLevelChar() <= '2' && o2 < sl && HCP >= 3 && HCP <= 6 && !HasVoid() && PartnerOvercalled()) {
        f.JumpRaise = true;
    } else if (Prefs.Advanced && f.Len >= 5 && ((ContractLevelChar() == '1' && o2 > sl) || (ContractLevelChar() == '2' && o2 < sl)) && o2 != o1 && HCP >= 3 &&
               HCP <= 6 && PartnerOvercalled()) {
        f.JumpRaise = true;
    } else if (Prefs.Advanced && ContractLevelChar() == '1' && o2 != o1 && HCP >= 3 && HCP <= 6 && PartnerOvercalled() &&
               (HasSingleton() || HasVoid()) && shortInTheirLast) {
        f.JumpRaise = true;
    } else if (Prefs.Advanced && ContractLevelChar() == '1' && o2 == 't' && o1 < 'h' && AdjPts >= 6 && PartnerOvercalled() && !IsSideVul() &&
               StopsOppSuit(true)) {
        return BidPartnerStrain(f);
    } else if (Prefs.Advanced && ContractLevelChar() == '2' && o1 < 'h' && PartnerOvercalled() && CurSuitRank(2) >= kTen && o1 == o2) {
        Bid(f, sl, '3', true);
        SetSideAgreedSuit(sl);
        MarkSideJumpBid();
        return true;
    }
    if (HCP > 5) return BidPartnerStrain(f);
    const bool voidOutside = AdjPts >= 10 && HasVoid() && OppAgreedSuit() != 'b' && SuitOfLength(0) != o1;
    const bool singletonInTheirs = AdjPts >= 8 && ContractLevelChar() <= '2' && !PartnerHolds() && !ContractDoubled() && OppMadeSecondCall(f) &&
                                   ContractStrain() < sl && OppAgreedSuit() == 'b' &&
                                   (SuitOfLength(1) == OppLastSuit() || SuitOfLength(1) == o2);
    if (voidOutside || singletonInTheirs) return BidPartnerStrain(f);
    return Pass();
}

bool PartnerIsWeakJumpOvercaller() { return WeakJumpOvercaller != ' ' && WeakJumpOvercaller == PartnerLetter(); }

bool SlamRaiseOfWeakJumpOvercall(AdvanceFrame& f)
{
    if (f.Len < 6 || !PartnerIsWeakJumpOvercaller() || OppAgreedSuit() == 'b' || !(HasVoid() || HasSingleton()) || IsSideVul())
        return false;
    Bid(f, f.SideLast.Strain, '6', true);
    SetSideAgreedSuit(f.SideLast.Strain);
    return true;
}

bool RaisesOfWeakJumpOvercall(AdvanceFrame& f)
{
    if (f.Len < 4 || !(ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < f.SideLast.Strain)) || PartnerHolds() || !PartnerIsWeakJumpOvercaller())
        return false;
    const WideChar sl = f.SideLast.Strain;
    const bool shortness = HasSingleton() || HasVoid();
    const bool slamValues = Prefs.Advanced && AdjPts >= 23 && CurSuitRank(1) >= kQueen && CurSuitRank(2) < kQueen &&
                            CountAces() == 3 && SuitOfLength(0) == f.OppFirst.Strain;
    WideChar level = '1';
    if (sl < 'h' && shortness &&
        ((AdjPts >= 19 && CurSuitRank(2) >= kJack) ||
         (AdjPts >= 16 && CurSuitRank(3) >= kJack && ShortInStrain(f.OppFirst.Strain)))) {
        level = '5';
        if (f.SideLast.Level == '3') MarkSideJumpBid();
    } else if (slamValues) {
        SetSideAgreedSuit(sl);
        Auction.NewLevel = '5';
        f.Strain = 't';
        GrandSlamForceBidder = BidLetter;
        if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
        return BidAndStoreSecondBid(f);
    } else if (!Prefs.Basic && AdjPts >= 23 && CurSuitRank(1) >= kQueen && CurSuitRank(2) < kQueen && CountAces() == 3 &&
               SuitOfLength(0) == f.OppFirst.Strain && !AceAskUnsuitable()) {
        SetSideAgreedSuit(sl);
        StartAceAsk(f.Done, f.Strain);
        return BidAndStoreSecondBid(f);
    } else if (Prefs.Advanced && ContractLevelChar() < '4' && ContractStrain() < sl && !IsSideVul() && IsOppVul()) {
        level = '4';
        MarkSideJumpBid();
    } else if (Prefs.Advanced && f.SideLast.Level == '3' && ContractLevelChar() < '4' && f.OppFirst.Strain != f.OppSecond.Strain &&
               f.OppFirst.Strain != 't' && f.OppSecond.Strain != 't' && sl < 'h' && f.Len >= 4 && !IsOppVul() &&
               ((StopsOppSuit(true) && !Holds(f.OppLastSuitNo, 2)) || (StopsOppSuit(true) && StopsOppSuit(false)) ||
                (StopsOppSuit(false) && !Holds(OppFirstBidSuit(), 2)))) {
        level = '5';
        MarkSideJumpBid();
    }
    Bid(f, sl, level, true);
    SetSideAgreedSuit(sl);
    return true;
}

bool GameRaiseWhenTheyBidPartnersSuit(AdvanceFrame& f)
{
    if (ContractStrain() != f.SideLast.Strain || PartnerHolds() || ContractDoubled() || ContractLevelChar() >= '4' || f.Len < 5) return false;
    f.GameRaise = true;
    return BidPartnerStrain(f);
}

bool RaiseOfIntermediateJumpShift(AdvanceFrame& f)
{
    if (f.Len < 5 || CurSuitRank(2) < kTen || ContractLevelChar() != '4' || PartnerHolds() || f.SideLast.Level != '3' || !PartnerJumpShifted() ||
        !IsConvOn("int_OvercallF"))
        return false;
    Bid(f, f.SideLast.Strain, '1', true);
    SetSideAgreedSuit(f.SideLast.Strain);
    return true;
}

bool WeakRaiseOverTwoLevel(AdvanceFrame& f)
{
    if (AdjPts < 5 || HCP >= 8 || ContractLevelChar() != '2' || PartnerHolds() || ContractDoubled() || f.Len < 4 || !PartnerSuitHonours()) return false;
    return BidPartnerStrain(f);
}

bool LongFitRaise(AdvanceFrame& f)
{
    if (AdjPts < 5 || ContractLevelChar() > '4' || PartnerHolds() || ContractDoubled() || f.Len < 6 || !PartnerSuitHonours()) return false;
    if (ContractStrain() >= 'h' && ContractLevelChar() > '3') {
        f.FiveLevelRaise = true;
    } else if (CurSuit < 3) {
        f.GameRaise = true;
        MarkSideJumpBid();
    } else {
        f.FiveLevelRaise = true;
    }
    return BidPartnerStrain(f);
}

bool JackOrTenSecond() { return CurSuitRank(1) >= kJack || CurSuitRank(2) >= kTen; }

bool WeakRaiseOfPartnersOneBid(AdvanceFrame& f)
{
    if (AdjPts < 4 || HCP >= 6 || ContractLevelChar() != '1' || !PartnerHolds() || f.Len < 4 || !JackOrTenSecond()) return false;
    return BidPartnerStrain(f);
}

bool WeakRaiseNotVulnerable(AdvanceFrame& f)
{
    if (IsConvOn("int_OvercallF") || AdjPts < 4 || HCP >= 6 || ContractLevelChar() > '2' || !PartnerHolds() || f.Len < 4 || !JackOrTenSecond() ||
        IsSideVul())
        return false;
    return BidPartnerStrain(f);
}

bool GameRaiseWithFiveTrumps(AdvanceFrame& f)
{
    if (TotalPts >= 5 || f.Len < 5) return false;
    if (!((ContractLevelChar() < '4' && f.SideFirst.Strain >= 'h') || (ContractLevelChar() == '4' && ContractStrain() < f.SideLast.Strain))) return false;
    f.GameRaise = true;
    return BidPartnerStrain(f);
}

bool SimpleRaiseWithoutIntermediateJumps(AdvanceFrame& f)
{
    if (IsConvOn("int_OvercallF") || AdjPts < 5 || HCP >= 8 || ContractLevelChar() > '2' || !PartnerHolds()) return false;
    if (!(f.Len >= 4 || (f.Len == 3 && CurSuitRank(1) >= kQueen))) return false;
    return BidPartnerStrain(f);
}

bool FiveOfMinorOverPartnersTwoNotrump(AdvanceFrame& f)
{
    if (ContractLevelChar() != '2' || AdjPts >= 10 || ContractStrain() != 't' || !PartnerHolds() || f.OppFirst.Strain < 'h' || f.OppFirst.Level != '1') return false;
    const bool minors = (ClubLen >= 4 && HandRank(kClubs, 2) >= kTen) || (DiamondLen >= 4 && HandRank(kDiamonds, 2) >= kTen);
    if (!minors || HasStopper(kSpades) || HasStopper(kHearts) || HasFirmStopper(true)) return false;
    return Bid(f, ClubLen < DiamondLen ? 'd' : 'c', '5', true);
}

} // namespace

void SuitOpeningSupportRules(AdvanceFrame& f)
{
    static const Rule kRules[] = {
        BalancedOppositeNotrump,
        LongDiamondsOppositeNotrump,
        TransferWithFiveCardMajor,
        NaturalMajorWithoutTransfers,
        GerberOverWeakTwo,
        TransferWithBothMajors,
        StaymanOverWeakTwo,
        ThreeNotrumpWithoutLongMajor,
        NotrumpWithFiveCardMinor,
        BothMinors,
        LongDiamondsWithoutTransfers,
        WeakMajorWithoutTransfers,
        StaymanOverNaturalTwoNotrump,
        CueBidWithSingletonInTheirSuit,
        OverTheirGame,
        TwoSuitedOvercall,
        AdvancedRaiseByLength,
        FiveOfPartnersMinorOverTheirRaise,
        FourPointRaiseWithShortness,
        RaiseAfterTheyBidAgain,
        SlamRaiseOfWeakJumpOvercall,
        RaisesOfWeakJumpOvercall,
        GameRaiseWhenTheyBidPartnersSuit,
        RaiseOfIntermediateJumpShift,
        WeakRaiseOverTwoLevel,
        LongFitRaise,
        WeakRaiseOfPartnersOneBid,
        WeakRaiseNotVulnerable,
        GameRaiseWithFiveTrumps,
        SimpleRaiseWithoutIntermediateJumps,
        FiveOfMinorOverPartnersTwoNotrump,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
}

} // namespace kestrix::advance
