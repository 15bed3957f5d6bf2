// The answer to partner's preempt: the values on entry, the hand tests of
// the unit, its call makers, and the rules that choose an own long major,
// a slam ask or 3NT, a raise level by vulnerability and the further rules.
// The closing rules are in answer_partner_preempt_game_raises.cpp.
#include "bidding/responses/answer_partner.h"

#include "bidding/common/hand_tests.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/play_state.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

i32 CountHonoursOutsidePartnerSuit(i32 rank)
{
    const i32 excluded = PartnerLastCallSuit();
    i32 n = 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == excluded) continue;
        if (HandRank(s, 1) == rank || (rank == kKing && HandRank(s, 2) == kKing)) ++n;
    }
    return n;
}

i32 CountSuitsOfLengthOutsideLastCall(i32 len)
{
    TCallRec last;
    SideLastCall(last);
    i32 n = 0;
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (HandSuitLen(s) == len && SuitToLetter(s) != last.Strain) ++n;
    return n;
}

bool HasSecondRoundControl()
{
    return CountSuitsOfLengthOutsideLastCall(1) >= 1 || CountHonoursOutsidePartnerSuit(kKing) >= 1;
}

bool HasFirstRoundControls()
{
    const i32 voids = CountSuitsOfLengthOutsideLastCall(0);
    const i32 aces = CountHonoursOutsidePartnerSuit(kAce);
    return (voids >= 1 && aces >= 3) || (voids >= 1 && voids + aces >= 2 && HasSecondRoundControl()) ||
           (aces >= 3 && HasSecondRoundControl());
}

bool HasSlamSideValues()
{
    const i32 first = SideFirstBidSuit();
    i32 score = 0;
    if (IsSuit(first) && HandRank(first, 2) > 0 && (HasVoid() || HasSingleton())) ++score;
    for (i32 s = kSpades; s <= kDiamonds; ++s) {
        if (s == first || HandRank(s, 1) != kAce) continue;
        if (HandRank(s, 2) == kQueen && HandRank(s, 3) > 0) ++score;
        if (HandRank(s, 2) != kQueen && HandRank(s, 6) > 0) ++score;
    }
    return score >= 3;
}

// ---- Call makers -------------------------------------------------------

namespace {

void StoreTheBid()
{
    StoreSideSecondBid(Auction.Contract);
    SaveLastBid();
}

void AskFourNotrump(PreemptAnswer& a)
{
    Auction.NewLevel = '4';
    BlackwoodAsker = BidLetter;
    if (Prefs.ABlackwF) BlackwoodAlert = true;
    PreemptAnswerBid(a, 't');
}

} // namespace

void PreemptAnswerBid(PreemptAnswer& a, WideChar strain)
{
    MakeBid(strain);
    StoreTheBid();
    a.CallMade = true;
}

// Partner's suit is the strain of partner's last call, or of the side's first
// bid after partner passed: a pass names no strain to raise or agree, and
// agreeing 'b' would clear the side's agreed suit.
void RaisePartnerSuit(PreemptAnswer& a)
{
    Auction.NewLevel = '1';
    SetSideAgreedSuit(a.RaiseStrain);
    LevelFixedF = true;
    PreemptAnswerBid(a, a.RaiseStrain);
}

void AskAcesForPartnerSuit(PreemptAnswer& a)
{
    SetSideAgreedSuit(a.RaiseStrain);
    AskFourNotrump(a);
    SetSideCallFlag();
    SetSideFlag(true);
}

void StartAceAskForPartnerSuit(PreemptAnswer& a)
{
    SetSideAgreedSuit(a.RaiseStrain);
    bool done = false;
    WideChar strain = 'b';
    StartAceAsk(done, strain);
    PreemptAnswerBid(a, strain);
}

void PreemptAnswerPass(PreemptAnswer& a)
{
    PassBid();
    CountPass();
    MarkPassFlag();
    a.CallMade = true;
}

void PreemptAnswerPenaltyDouble(PreemptAnswer& a)
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    FinishCall();
    StoreSideSecondBid(Auction.Contract);
    a.CallMade = true;
}

namespace {

// The values of the answer, once on entry.
void LoadAnswer(PreemptAnswer& a)
{
    SideLastCall(a.P);
    SideFirstBid(a.F);
    a.Fs = SideFirstBidSuit();
    OppFirstBid(a.O);
    a.OL = OppLastSuit();
    if (a.PartnerPassed() && a.F.By == PartnerLetter()) {
        a.L = LenInSideFirstBidSuit();
        a.PartnerSuit = a.Fs;
    } else {
        LenInSideLastCallSuit(a.L);
        a.PartnerSuit = CurSuit;
    }
    // After partner's pass the raise goes in the suit of the side's first bid.
    a.RaiseStrain = a.PartnerPassed() && a.F.Strain != 'b' ? a.F.Strain : a.P.Strain;
    a.TL = PreemptTricks() + a.L;
    if (IsSuit(a.Fs)) {
        if (HandRank(a.Fs, 1) == kKing || HandRank(a.Fs, 2) == kKing) ++a.HQ;
        if (HandRank(a.Fs, 1) == kQueen || HandRank(a.Fs, 2) == kQueen || HandRank(a.Fs, 3) == kQueen) ++a.HQ;
    }
    a.SC = a.HQ + QuickTricks;
    if (a.L >= 4 && HasVoid()) a.SC += 2;
    if (a.L >= 4 && HasSingleton()) a.SC += 1;
    if (a.L == 0) a.SC -= 1;
    a.ST = CountStoppedSuits(false);
    a.LS = LongestSuit();
    a.LL = SuitToLetter(a.LS);
    a.LLen = LongestSuitLen();
    a.Q = LongSuitQuality() + a.LLen;
    a.Vul = IsSideVul();
    a.A = CountAces();
}

bool KingInFirstSuit(const PreemptAnswer& a) { return RankAt(a.Fs, 1) == kKing || RankAt(a.Fs, 2) == kKing; }
bool OppHasSecondBid()
{
    TCallRec second;
    OppSecondBid(second);
    return second.By != ' ';
}
bool OppStopperInLastSuit(const PreemptAnswer& a) { return a.OL != ' ' && HasStopper(LetterToSuit(a.OL)); }
// Three-card support, or two headed by the ten or better (of F's suit).
bool ThreeOrTenDoubleton(const PreemptAnswer& a) { return a.L >= 3 || (a.L == 2 && RankAt(a.Fs, 1) >= kTen); }
bool FourOrAcolThree(const PreemptAnswer& a)
{
    return a.L >= 4 || (a.L == 3 && (!IsConvOn("ACOLF") || RankAt(a.Fs, 1) >= kTen));
}

void SetRaise(PreemptAnswer& a, WideChar level)
{
    Auction.NewLevel = level;
    a.Raise = true;
}

// ---- Own long major ----------------------------------------------------

bool OwnLongMajor(PreemptAnswer& a)
{
    if (Prefs.Basic || !IsMajorSuit(a.LS) || a.P.Strain > 'd') return false;
    if (a.LLen >= 6 && TotalPts + (a.LLen - 5) + 8 >= 22 && a.P.Level <= '4' && RankAt(a.LS, 4) == kJack) {
        Auction.NewLevel = '4';
        PreemptAnswerBid(a, a.LL);
        return true;
    }
    const i32 third = RankAt(a.LS, 3);
    if (a.LLen >= 7 && a.Q >= 10 && a.P.Level <= '3' &&
        (third == kJack || (third >= kTen && OppStopperInLastSuit(a)))) {
        Auction.NewLevel = '1';
        SetSideCallFlag();
        PreemptAnswerBid(a, a.LL);
        return true;
    }
    return false;
}

// ---- Slam asks and 3NT -------------------------------------------------

bool SlamAsksAndThreeNotrump(PreemptAnswer& a)
{
    if (a.A >= 3 && HCP >= 25 && ContractLevelChar() <= '4' && TopOfPartnerSuit(a) >= kQueen && SecondOfPartnerSuit(a) < kQueen && IsBalanced()) {
        SetSideAgreedSuit(a.F.Strain);
        GrandSlamForceBidder = BidLetter;
        if (Prefs.AGrandSlam) GrandSlamForceAlert = true;
        Auction.NewLevel = '5';
        PreemptAnswerBid(a, 't');
        return true;
    }
    const bool blackwood = IsConvOn("BlackWoodF");
    if (a.A >= 3 && blackwood &&
        (TotalPts >= 28 || AdjPts >= 26 || (AdjPts >= 25 && a.Fs >= 1 && RankAt(a.Fs, 1) >= kKing)) &&
        ContractLevelChar() <= '4' && (!IsNot5332() || !IsNot4432()) && FirstDoubletonSuit() == a.P.Strain) {
        if (ContractLevelChar() == '3') MarkJumpShift('t');
        AskFourNotrump(a);
        return true;
    }
    if (a.Fs >= 1 && a.A >= 3 && blackwood && AdjPts >= 26 && RankAt(a.Fs, 1) > 0 && ContractLevelChar() <= '4' && HasSingleton()) {
        AskFourNotrump(a);
        return true;
    }
    if (a.Fs >= 1 && (a.A >= 2 || (a.A == 1 && KingInFirstSuit(a))) && AdjPts >= 23 && RankAt(a.Fs, 3) > 0 &&
        ContractLevelChar() <= '4' && blackwood && HasSingleton()) {
        AskFourNotrump(a);
        return true;
    }
    if (a.ST == 3 && (TotalPts >= 16 || (TotalPts == 15 && !IsNot4333())) && TotalPts <= 23 && ContractLevelChar() == '3' &&
        a.P.Strain <= 'd' && IsBalanced() && (a.A >= 2 || a.L >= 3 || TopOfPartnerSuit(a) >= kQueen)) {
        Auction.NewLevel = '1';
        PreemptAnswerBid(a, 't');
        return true;
    }
    return false;
}

// ---- Raise level by vulnerability --------------------------------------

// Not vulnerable. True when the rule made the call itself.
bool NotVulnerableRaises(PreemptAnswer& a)
{
    const WideChar pl = a.P.Level, ps = a.P.Strain;
    if (a.SC >= 6 && pl == '3' && ps >= 'h' && a.OL != a.LL && a.OL < 'h' && a.LLen >= 6 && AdjPts >= 20) {
        Auction.NewLevel = '1';
        PreemptAnswerBid(a, a.LL);
        return true;
    }
    if (HCP >= 23 && AdjPts >= 24 && a.L >= 2 && a.A == 4) return SetRaise(a, '6'), false;
    if (a.SC >= 6 && pl == '3' && ps >= 'h' && a.OL < 'h') return SetRaise(a, '4'), false;
    if (a.SC >= 5 && pl == '3' && ps >= 'h' && a.OL < 'h' && FourOrAcolThree(a)) return SetRaise(a, '4'), false;
    if (a.SC >= 5 && pl == '3' && a.OL == ' ' && ThreeOrTenDoubleton(a)) return SetRaise(a, '4'), false;
    const bool clubsOrBelow = a.OL != ' ' && a.OL <= 'c';
    if (a.SC >= 2 && pl == '4' && ps <= 'd' && (clubsOrBelow || (ContractLevelChar() <= '4' && OppRound() >= 1)) &&
        FourOrAcolThree(a))
        return SetRaise(a, '5'), false;
    if (a.SC >= 6 && pl == '3' &&
        ((a.OL == ' ' && a.L >= 6) ||
         ((a.OL != ' ' || OppMadeTakeoutDbl()) && a.L >= 5 && RankAt(a.Fs, 1) >= kQueen)))
        return SetRaise(a, ps <= 'd' ? '5' : '4'), false;
    if (a.SC >= 8 && pl == '4' && ps <= 'd' && a.OL == ' ' && ThreeOrTenDoubleton(a)) return SetRaise(a, '5'), false;
    if (a.ST == 3 && a.OppsSilent() && TotalPts >= 13 && !IsNot4333() && ContractLevelChar() == '3' && ps <= 'd' &&
        (a.A >= 2 || a.L >= 3)) {
        Auction.NewLevel = '1';
        PreemptAnswerBid(a, 't');
        return true;
    }
    return false;
}

void VulnerableRaises(PreemptAnswer& a)
{
    const WideChar pl = a.P.Level, ps = a.P.Strain;
    if (HasFirstRoundControls() && a.SC >= 11 && ContractLevelChar() <= '5') SetRaise(a, '6');
    else if (Prefs.Advanced && ContractLevelChar() <= '4' && HasFirstRoundControls() && a.SC == 5 && ps >= 'h') SetRaise(a, '5');
    else if (ContractLevelChar() <= '3' && (a.SC >= 8 || (a.SC >= 7 && IsOppVul())) && pl == '3' && ps >= 'h' && a.OL < 'h')
        SetRaise(a, '4');
    else if (a.SC >= 4 && ContractLevelChar() <= '4' && pl == '4' && ps <= 'd' && a.OL <= 'c') SetRaise(a, '5');
}

// ---- Further rules -----------------------------------------------------

// Below the four level, or at four below partner's strain.
bool RoomBelowFourOrUnder(const PreemptAnswer& a) { return ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < a.P.Strain); }

bool LongSuitRaise(PreemptAnswer& a)
{
    if (a.SC < 6 || a.P.Level != '3' || a.OL >= 'd' || a.L < 6) return false;
    SetRaise(a, a.P.Strain <= 'd' ? '5' : '4');
    return true;
}

bool ThreeNotrumpOverMinor(PreemptAnswer& a)
{
    if (ContractLevelChar() > '3' || a.SC < 6 || a.P.Level != '3' || a.P.Strain >= 'h' || a.ST < 3 || a.L < 2) return false;
    Auction.NewLevel = '3';
    PreemptAnswerBid(a, 't');
    return true;
}

bool AceAskWithTricks(PreemptAnswer& a)
{
    if (!IsConvOn("BlackWoodF") || a.Fs < 1 || !(a.A >= 2 || (a.A == 1 && KingInFirstSuit(a)))) return false;
    if (!(a.TL >= 12 || (AdjPts >= 20 && !HasSingletonKQJ() && a.L >= 4))) return false;
    if (ContractDoubled() || !RoomBelowFourOrUnder(a)) return false;
    AskFourNotrump(a);
    SetSideCallFlag();
    SetSideFlag(true);
    return true;
}

bool DoubleTheirNotrumpOvercall(PreemptAnswer& a)
{
    if (a.O.Strain != 't' || !OpponentsHoldUndoubledOrRedoubled() || a.TL >= 10 || a.Vul || ContractLevelChar() != '4') return false;
    if (SideOvercaller() != PartnerLetter() || IsEnemyConvOn("T12_14")) return false;
    if (!HasLengthInContractStrain() || !HasGoodHoldingInBidSuit()) return false;
    PreemptAnswerPenaltyDouble(a);
    return true;
}

bool GameInPartnersMajor(PreemptAnswer& a)
{
    if (!Prefs.Advanced || ContractDoubled() || !RoomBelowFourOrUnder(a) || a.P.Strain <= 'd') return false;
    const bool tricks = a.TL >= 10 || (!a.Vul && a.TL == 9 && (a.OL != ' ' || TopOfPartnerSuit(a) >= kTen || !PartnerHoldsContract()));
    if (!tricks) return false;
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    if (PartnerHoldsContract() && a.O.By != ' ' && a.P.Strain > a.O.Strain && oppSecond.By == ' ') return false;
    SetRaise(a, '4');
    return true;
}

bool FiveLevelRaise(PreemptAnswer& a)
{
    if (!Prefs.Advanced || AdjPts < 4 || !(a.P.Strain <= 'd' || !PartnerHoldsContract()) || a.TL < 11) return false;
    if (ContractDoubled() || !(ContractLevelChar() <= '4' || (ContractLevelChar() == '5' && ContractStrain() < a.P.Strain)) || a.OL == a.F.Strain) return false;
    const bool notOurs = !PartnerHoldsContract() && Auction.Contract.By != BidLetter;
    if (ContractLevelChar() == '5' && notOurs && a.L < 3 && OppsFirstBidThreePlus()) return false;
    if (notOurs && a.L <= 4 && ((ContractLevelChar() == '4' && ContractStrain() > a.P.Strain) || (ContractLevelChar() > '4' && a.L < 3)) &&
        !(AdjPts >= 9 || SecondOfPartnerSuit(a) >= kTen || ContractStrain() < 'h'))
        return false;
    if (a.OppsSilent() && PartnerHoldsContract() && IsPassedHand() && LhoIsPassedHand() && ContractLevelChar() >= '4' && AdjPts < 13)
        return false;
    SetRaise(a, '5');
    return true;
}

bool FiveOverTheirTakeoutDouble(PreemptAnswer& a)
{
    if (ContractLevelChar() > '4' || !Prefs.Advanced || a.SC < 2 || a.P.Level != '4' || a.P.Strain > 'd' || a.TL < 10) return false;
    if (!OppMadeTakeoutDbl() || a.L < 3 || a.Vul) return false;
    SetRaise(a, '5');
    return true;
}

// True when the rule made the call or set a level.
bool OverTheirHighOpening(PreemptAnswer& a)
{
    if (!Prefs.Advanced || a.O.Level < '3' || a.O.Level > '7' || a.TL < 12 || ContractDoubled()) return false;
    if (!(ContractLevelChar() <= '4' || (ContractLevelChar() == '5' && ContractStrain() < a.P.Strain))) return false;
    if (ContractStrain() < a.F.Strain || AdjPts < 9) {
        SetRaise(a, '1');
        return true;
    }
    const i32 theirSuit = OppFirstBidSuit();
    const i32 theirTop = RankAt(theirSuit, 1);
    if (IsGameReached() && PartnerHoldsContract() && a.O.Strain != 't' && theirTop != kAce && theirTop != 0) {
        PreemptAnswerPass(a);
        return true;
    }
    SetRaise(a, '6');
    return true;
}

bool SolidLongSuitOfOwn(PreemptAnswer& a)
{
    if (IsGameReached() || a.LL <= a.P.Strain || HCP < 19 || a.LLen < 7 || RankAt(a.LS, 3) != kQueen) return false;
    PreemptAnswerBid(a, a.LL);
    SetSideCallFlag();
    return true;
}

// The block for a fitting hand with three suits stopped; true when it made
// the call or set a level.
bool FitWithStoppersBlock(PreemptAnswer& a)
{
    if (AdjPts >= 20 && a.OppsSilent() && a.A >= 3 && a.LLen == 6 && RankAt(a.LS, 3) >= kTen &&
        a.LL != a.P.Strain && TopOfPartnerSuit(a) == kAce && !AceAskUnsuitable()) {
        StartAceAskForPartnerSuit(a);
        return true;
    }
    if (a.P.Strain <= 'd' && AdjPts >= 22) {
        SetRaise(a, '5');
        return true;
    }
    if (AdjPts <= 18 && (!Prefs.Advanced || a.P.Strain > 'd' || a.L < 3 || ContractLevelChar() >= '4' || PartnerHoldsContract())) {
        if (HCP >= 17 && !a.Vul && ContractLevelChar() <= '3' && a.LL > a.P.Strain && a.LLen >= 5 && a.Q >= 9) {
            PreemptAnswerBid(a, a.LL);
            SetSideCallFlag();
            return true;
        }
        return false;
    }
    SetRaise(a, '4');
    return true;
}

bool HonouredFive(i32 suit) { return RankAt(suit, 1) >= kKing && RankAt(suit, 2) >= kJack; }

bool CueBidTheirMinor(PreemptAnswer& a)
{
    if (!Prefs.Advanced || TotalPts < 19 || !HonouredFive(kSpades) || !HonouredFive(kHearts)) return false;
    if (SpadeLen < 5 || HeartLen < 5 || ContractLevelChar() != '3' || ContractStrain() > 'd') return false;
    if (Auction.Contract.By == BidLetter || PartnerHoldsContract()) return false;
    PreemptAnswerBid(a, ContractStrain());
    SetSideCallFlag();
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    return true;
}

bool AceAskWithShortness(PreemptAnswer& a)
{
    if (!IsConvOn("BlackWoodF") || Prefs.Basic || a.L < 2 || ContractStrain() > 'd' || TotalPts < 19 || AdjPts < 23) return false;
    if (!(a.A >= 3 || (a.A == 2 && TopOfPartnerSuit(a) == kKing))) return false;
    if (!((HasSingleton() && !HasSingletonKQJ()) || HasVoid())) return false;
    AskAcesForPartnerSuit(a);
    return true;
}

bool MajorsOverPartnersMinor(PreemptAnswer& a)
{
    if (!PartnerHoldsContract() || a.L > 1 || ContractStrain() > 'd' || TotalPts < 19 || TotalPts > 21) return false;
    if (!(HonouredFive(kSpades) || HonouredFive(kHearts)) || !(SpadeLen == 5 || HeartLen == 5)) return false;
    if (ContractLevelChar() != '3' || TopOfEqualLongSuits() == '0') return false;
    if (a.L != 1) {
        PreemptAnswerPass(a);
        return true;
    }
    if (TopOfPartnerSuit(a) < kTen) {
        SetRaise(a, '4');
    } else {
        SetRaise(a, '5');
        MarkSideJumpBid();
    }
    return true;
}

bool MajorSuitOfOwn(PreemptAnswer& a)
{
    if (Prefs.Basic || a.L > 2 || ContractStrain() > 'd' || TotalPts < 19) return false;
    if (!(HonouredFive(kSpades) || HonouredFive(kHearts)) || !(SpadeLen >= 5 || HeartLen >= 5) || ContractLevelChar() != '3')
        return false;
    // "Five hearts" read as five or more, as the length test before it.
    PreemptAnswerBid(a, HeartLen >= 5 && HonouredFive(kHearts) ? 'h' : 's');
    return true;
}

bool CheapestRaiseOverThem(PreemptAnswer& a)
{
    if (Prefs.Basic || a.L < 2 || ContractLevelChar() != '3') return false;
    if (!((a.P.Strain > 'd' && AdjPts >= 18) || (a.P.Strain <= 'd' && AdjPts >= 21))) return false;
    if (Auction.Contract.By == BidLetter || PartnerHoldsContract()) return false;
    SetRaise(a, '1');
    return true;
}

bool NoPenaltyDoubleByThem() { return !OppPenaltyDoubled(); }

bool SpadesOverHeartsDoubled(PreemptAnswer& a)
{
    if (AdjPts < 19 || !ContractDoubled() || !IsOppVul() || a.P.Strain != 'h') return false;
    if (SpadeLen < 6 || RankAt(kSpades, 4) < kTen || !HasVoid() || a.L > 1) return false;
    if (!(ContractStrain() != a.P.Strain || a.P.Level != '4') || !NoPenaltyDoubleByThem()) return false;
    Auction.NewLevel = '4';
    MarkJumpShift('s');
    PreemptAnswerBid(a, 's');
    return true;
}

bool OtherMajorOverDouble(PreemptAnswer& a)
{
    if (AdjPts < 12 || !ContractDoubled() || !IsOppVul()) return false;
    if (!((a.P.Strain == 'h' && SpadeLen >= 4) || (a.P.Strain == 's' && HeartLen >= 4))) return false;
    if (!(ContractStrain() != a.P.Strain || a.P.Level != '4') || !NoPenaltyDoubleByThem()) return false;
    SetRaise(a, '1');
    return true;
}

i32 SlamTricks(const PreemptAnswer& a) { return PreemptTricks() + a.HQ + a.ST + 1; }

bool SlamWithSideValues(PreemptAnswer& a)
{
    if (!Prefs.Advanced || a.Fs < 1 || HCP < 16 || !HasSlamSideValues() || SlamTricks(a) < 12) return false;
    SetRaise(a, '6');
    return true;
}

bool SlamWithSingletonAce(PreemptAnswer& a)
{
    if (!Prefs.Advanced || a.Fs < 1 || a.LLen < 5 || a.LL == a.P.Strain || a.A < 2) return false;
    const WideChar single = SuitOfLength(1);
    if (single == 'b' || single == a.P.Strain || RankAt(LetterToSuit(single), 1) != kAce) return false;
    if (SlamTricks(a) < 12) return false;
    SetRaise(a, '6');
    return true;
}

bool AceAskWithTwoSingletons(PreemptAnswer& a)
{
    if (!IsConvOn("BlackWoodF") || Prefs.Basic || ContractLevelChar() > '4' || a.Fs < 1 || AdjPts < 23 || TopOfPartnerSuit(a) < kKing) return false;
    if (a.A < 2 || !HasTwoSingletons()) return false;
    AskAcesForPartnerSuit(a);
    return true;
}

// Partner's minor doubled at the three level with no second bid from them.
bool MinorDoubledForPenaltyFree(const PreemptAnswer& a)
{
    return a.P.Level == '3' && a.P.Strain < 'h' && a.L >= 3 && ContractDoubled() && !OppHasSecondBid() &&
           ContractStrain() != 't' && NoPenaltyDoubleByThem();
}

bool JumpToFiveOfMinor(PreemptAnswer& a)
{
    const bool notVul = !a.Vul && a.TL >= 11 && MinorDoubledForPenaltyFree(a);
    const bool vul = a.Vul && a.TL >= 10 && AdjPts >= 18 && MinorDoubledForPenaltyFree(a);
    const bool fourCards = !a.Vul && a.TL >= 10 && AdjPts >= 14 && a.P.Level == '3' && a.P.Strain < 'h' &&
                           a.L >= 4 && TopOfPartnerSuit(a) >= kTen && !PartnerHoldsContract() && !OppHasSecondBid() &&
                           ContractStrain() != 't' && NoPenaltyDoubleByThem();
    if (!(notVul || vul || fourCards)) return false;
    SetRaise(a, '5');
    MarkSideJumpBid();
    return true;
}

bool CompetitiveRaise(PreemptAnswer& a)
{
    if (a.P.Level != '3' || a.L < 3 || PartnerHoldsContract() || Auction.Contract.By == BidLetter) return false;
    if (OppHasSecondBid() || ContractStrain() == 't' || !(ContractLevelChar() == '3' || (ContractLevelChar() == '4' && ContractStrain() < a.P.Strain))) return false;
    if (!(NoPenaltyDoubleByThem() || !ContractDoubled())) return false;
    SetRaise(a, '1');
    return true;
}

bool RaiseOnOneSideVulnerable(PreemptAnswer& a)
{
    if (AdjPts < 17 || a.P.Level != '3' || a.P.Strain < 'h' || a.L < 2 || !PartnerHoldsContract()) return false;
    if (ContractStrain() == 't' || IsSideVul() == IsOppVul()) return false;
    SetRaise(a, '1');
    return true;
}

bool DoubleTheirFiveLevel(PreemptAnswer& a)
{
    if (ContractLevelChar() != '5' || !OpponentsHoldUndoubledOrRedoubled() || a.P.Level < '4' || a.P.Level > '7' || HCP < 7) return false;
    PreemptAnswerPenaltyDouble(a);
    return true;
}

bool AceAskOverGame(PreemptAnswer& a)
{
    if (AdjPts < 24 || !IsConvOn("BlackWoodF") || a.P.Strain < 'h' || a.P.Level != '4') return false;
    if (!(a.L >= 3 || (a.L == 2 && TopOfPartnerSuit(a) >= kTen)) || !HasSingleton() || a.A < 2) return false;
    AskAcesForPartnerSuit(a);
    return true;
}

bool AceAskWithSingletonSupport(PreemptAnswer& a)
{
    if (AdjPts < 25 || !IsConvOn("BlackWoodF") || a.P.Level < '3' || a.P.Level > '7' || a.L != 1 || a.A < 3)
        return false;
    const WideChar doubleton = FirstDoubletonSuit();
    if (HasDoubleton() && AdjPts == 25 && doubleton != '0' && RankAt(LetterToSuit(doubleton), 2) == kQueen)
        return false;
    AskAcesForPartnerSuit(a);
    return true;
}

bool RaiseOfPartnersSix(PreemptAnswer& a)
{
    if (!Prefs.Advanced || AdjPts < 7 || a.P.Level != '6' || a.L < 3 || a.A < 1) return false;
    RaisePartnerSuit(a);
    return true;
}

bool MajorOverPartnersMinor(PreemptAnswer& a)
{
    if (a.P.Strain >= 'h' || IsGameReached() || a.LL < 'h' || TotalPts < 16 || a.LLen < 5) return false;
    if (RankAt(a.LS, 3) != kQueen) return false;
    PreemptAnswerBid(a, a.LL);
    SetSideCallFlag();
    return true;
}

bool InvitationalRaise(PreemptAnswer& a)
{
    if (ContractLevelChar() > '3' || AdjPts < 17 || !(a.L >= 3 || (a.L == 2 && TopOfPartnerSuit(a) >= kTen))) return false;
    if (AdjPts >= 21 && !HasVoid() && !HasSingleton() && a.ST <= 2) {
        SetSideAgreedSuit(a.RaiseStrain);
        MarkSideJumpBid();
        Auction.NewLevel = '5';
        PreemptAnswerBid(a, a.RaiseStrain);
    } else {
        RaisePartnerSuit(a);
    }
    return true;
}

bool OwnSolidSuitAtFour(PreemptAnswer& a)
{
    if (ContractLevelChar() != '4' || a.LLen < 7 || a.Q < 11 || RankAt(a.LS, 4) != kJack || a.L != 0) return false;
    Auction.NewLevel = '1';
    PreemptAnswerBid(a, a.LL);
    return true;
}

bool ThreeNotrumpWithFiveCardMajor(PreemptAnswer& a)
{
    if (a.LLen != 5 || !IsMajorSuit(a.LS) || HCP < 17 || ContractLevelChar() != '3' || a.SC < 4 || a.P.Level != '3') return false;
    if (a.P.Strain >= 'h' || HasVoid()) return false;
    const bool stoppers = (a.ST == 3 && !HasStopper(CurSuit)) || a.ST == 4;
    if (!stoppers || TopOfPartnerSuit(a) < kQueen || SecondOfPartnerSuit(a) != 0) return false;
    Auction.NewLevel = '3';
    PreemptAnswerBid(a, 't');
    return true;
}

// The rules after the raise levels by vulnerability; true when one made the
// call or set a level.
bool FurtherRules(PreemptAnswer& a)
{
    using Rule = RuleOf<PreemptAnswer>;
    static const Rule kEarly[] = {
        LongSuitRaise,      ThreeNotrumpOverMinor, AceAskWithTricks,     DoubleTheirNotrumpOvercall,
        GameInPartnersMajor, FiveLevelRaise,       FiveOverTheirTakeoutDouble, OverTheirHighOpening,
        SolidLongSuitOfOwn,
    };
    for (Rule rule : kEarly)
        if (rule(a)) return true;
    if (!IsGameReached() && a.L >= 2 && a.ST >= 3) return FitWithStoppersBlock(a);
    static const Rule kLate[] = {
        CueBidTheirMinor,        AceAskWithShortness,  MajorsOverPartnersMinor, MajorSuitOfOwn,
        CheapestRaiseOverThem,   SpadesOverHeartsDoubled, OtherMajorOverDouble, SlamWithSideValues,
        SlamWithSingletonAce,    AceAskWithTwoSingletons, JumpToFiveOfMinor,  CompetitiveRaise,
        RaiseOnOneSideVulnerable, DoubleTheirFiveLevel, AceAskOverGame,       AceAskWithSingletonSupport,
        RaiseOfPartnersSix,      MajorOverPartnersMinor, InvitationalRaise,   OwnSolidSuitAtFour,
        ThreeNotrumpWithFiveCardMajor,
    };
    for (Rule rule : kLate)
        if (rule(a)) return true;
    return false;
}

// The raise at the level a rule set.
void MakeTheRaise(PreemptAnswer& a)
{
    const WideChar level = Auction.NewLevel;
    if (ContractLevelChar() == '5' && !a.PartnerPassed() && a.L >= 3 && level == '4') {
        RaisePartnerSuit(a);
    } else if (ContractLevelChar() <= '4' || level >= '5') {
        LevelFixedF = true;
        if (!(a.PartnerPassed() && a.F.Strain != 'b')) SetSideAgreedSuit(a.RaiseStrain);
        PreemptAnswerBid(a, a.RaiseStrain);
    } else {
        PreemptAnswerPass(a);
    }
}

} // namespace

void AnswerPartnerBid()
{
    PreemptAnswer a;
    LoadAnswer(a);
    if (OwnLongMajor(a) || SlamAsksAndThreeNotrump(a)) return;
    if (!a.Vul) {
        if (NotVulnerableRaises(a)) return;
    } else {
        VulnerableRaises(a);
    }
    if (!a.Raise) FurtherRules(a);
    if (a.CallMade) return;
    if (a.Raise) MakeTheRaise(a);
    else AnswerPartnerClosingRules(a);
}

} // namespace kestrix
