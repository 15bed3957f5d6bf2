// The overcall decider over an opposing opening: its entry, the rules over
// a notrump opening, the first rules over a suit opening, the doubling step
// and the closing.
#include "bidding/competitive/overcall_decider.h"

#include "bidding/common/auction_predicates.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/notrump/entries.h"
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
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {
namespace overcall {

TValues V;

void Bid(WideChar level, WideChar strain)
{
    if (level != 0) Auction.NewLevel = level;
    *V.Strain = strain;
    *V.Made = true;
}

void PassHere()
{
    *V.Made = true;
    PassChosenF = true;
}

void MakeOvercallDouble()
{
    *V.Made = true;
    const TCallRec& k = Auction.Contract;
    const bool suit = IsSuitStrain(k.Strain);
    const bool takeout = (suit && k.Level < '4') || (k.Level == '4' && (k.Strain == 'c' || k.Strain == 'd'));
    if (takeout) {
        SideDblF = true;
        RecordSideTakeoutDbl();
    } else {
        MarkPenaltyDbl();
    }
    MakeDoubleCall();
    Intervener = BidLetter;
}

namespace {

bool SideNotBid() { return !HasCall(V.OwnFirst); }
bool NoOppSecond() { return !HasCall(V.OppSecond); }
bool LongIsMinor() { return IsMinorSuit(V.Long); }
bool LongIsMajor() { return IsMajorSuit(V.Long); }
bool OpeningMinor() { return IsMinorSuit(V.Opening); }
bool OpeningMajor() { return IsMajorSuit(V.Opening); }
bool ThirdIsQueen(i32 s) { return RankAt(s, 3) == kQueen; }
bool SuitContractAt(WideChar level) { return ContractLevelChar() == level && IsSuitStrain(ContractStrain()); }
i32 OpeningLen() { return LengthOf(V.Opening); }

// The seat in the balancing position over a notrump opening: its
// left-hand opponent has not passed a hand, its right-hand opponent and
// its partner have, the seat itself has not.
bool BalancingOverNotrump()
{
    return !LhoIsPassedHand() && RhoIsPassedHand() && !IsPassedHand() && PartnerIsPassedHand();
}

// ---- Over a notrump opening ----

// The DONT action: the call is made here whatever happens.
bool DONTOvercall()
{
    if (!(ContractLevelChar() == '1' && IsConvOn("D_O_N_TF"))) return false;
    MakeDONTOvercall(V.Score, *V.Made, *V.Strain);
    if (*V.Made) return true;
    if (TopOfEqualLongSuits() != '0') {
        *V.Strain = SecondFiveCardSuit();
        LevelFixedF = true;
        // The cheapest level, as the DONT maker leaves it.
        Auction.NewLevel = '1';
        MakeBid(*V.Strain);
        StoreSideFirstBid();
    } else {
        PassBid();
        CountPass();
        MarkPassedHand();
    }
    return true;
}

bool PenaltyDoubleOfNotrump()
{
    if (!(ContractLevelChar() == '1' && TotalPts >= 15 && !OppMadeTakeoutDbl() && !IsConvOn("D_O_N_TF"))) return false;
    bool doubles = true;
    if (!IsConvOn("ACOLF") && IsEnemyConvOn("T12_14") && BalancingOverNotrump()) {
        if (HCP >= 13) doubles = false;
        else if (HCP >= 10) doubles = IsOppVul();
    }
    if (!doubles) return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    *V.Made = true;
    return true;
}

bool LongSuitOverNotrump()
{
    if (!(ContractLevelChar() == '1' && V.Long != 0 && (ThirdIsQueen(V.Long) || (RankAt(V.Long, 4) == kTen && V.Length >= 7))))
        return false;
    LevelFixedF = true;
    Bid(IsSideVul() ? '2' : '3', V.LongLetter);
    return true;
}

bool NotrumpAfterTakeoutDouble()
{
    if (!(ContractLevelChar() == '1' && IsBalanced() && V.Length < 5 && TkOutDblMade && PartnerLetter() == V.OwnFirst.By &&
          StopsOppSuit(false) && StopsOppSuit(true)))
        return false;
    if (HCP >= 13) {
        Bid('3', 't');
    } else {
        Bid('2', 't');
        MarkJumpShift('t');
    }
    return true;
}

bool TakeoutDoubleOfWeakNotrump()
{
    const bool majors = (SpadeLen >= 4 && HeartLen >= 3 && RankAt(kHearts, 1) >= kKing) ||
                        (HeartLen >= 4 && SpadeLen >= 3 && RankAt(kSpades, 1) >= kKing);
    if (!(ContractLevelChar() == '1' && IsEnemyConvOn("T12_14") && HCP >= 19 && V.Length < 5 && IsBalanced() &&
          BalancingOverNotrump() && !IsConvOn("ACOLF") && majors))
        return false;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    *V.Made = true;
    return true;
}

bool TwoNotrumpOverNotrump()
{
    if (!(V.Opening == 0 && ContractLevelChar() <= '2' && HCP >= 19 && HCP <= 20 && (IsBalanced() || !IsNot5422()) &&
          CountStoppedSuits(true) == 4))
        return false;
    Bid('2', 't');
    return true;
}

bool LongSuitAfterStayman()
{
    if (!(V.Opening == 0 && ContractLevelChar() == '2' && OppUsedStayman() && HCP >= 9 && HCP <= 14 && V.Length >= 6 &&
          V.Score >= 9 && IsPassedHand() && OppRound() > 2 && (IsConvOn("BrozelF") || IsConvOn("D_O_N_TF"))))
        return false;
    WideChar level = '3';
    if (V.Length >= 7 && V.Score >= 10 && !IsSideVul()) level = '4';
    Bid(level, V.LongLetter);
    if (level == '3' && ContractStrain() < V.LongLetter) MarkJumpShift(V.LongLetter);
    return true;
}

bool ShapeDoubleAfterTransfer()
{
    const bool shape = !IsNot4441() || (IsFiveFourFourVoid() && SuitOfLength(0) == ContractStrain());
    if (!(TransferDoneF && ContractStrain() != 't' && ContractLevelChar() < '3' && IsPassedHand() && PartnerIsPassedHand() && HCP >= 9 && shape))
        return false;
    MakeTakeoutDouble(*V.Made);
    Intervener = BidLetter;
    return true;
}

bool DoublersLongSuit()
{
    if (!(TkOutDblMade && Doubler == BidLetter && ContractLevelChar() < '3' && V.Length >= 5 && RankAt(V.Long, 1) >= kJack &&
          V.LongLetter != V.OppSecond.Strain))
        return false;
    Bid('1', V.LongLetter);
    return true;
}

// Returns Return when the DONT action ended the call here, else Closing
// (the first rule that fires decides).
Outcome NotrumpOpeningRules()
{
    if (DONTOvercall()) return Outcome::Return;
    (void)(PenaltyDoubleOfNotrump() || LongSuitOverNotrump() || NotrumpAfterTakeoutDouble() ||
           TakeoutDoubleOfWeakNotrump() || TwoNotrumpOverNotrump() || LongSuitAfterStayman() ||
           ShapeDoubleAfterTransfer() || DoublersLongSuit());
    return Outcome::Closing;
}

// ---- Over a suit opening, first rules ----

bool LeadDirectingDoubleOfSlam()
{
    if (!(ContractLevelChar() >= '6' && ContractLevelChar() <= '7' && (SplinterBid.Bidder == ' ' || SplinterBid.Bidder == 0) && Prefs.Advanced &&
          ContractStrain() != 't' && HasVoid() && PartnerWouldLead()))
        return false;
    if (!(FindVoidForLeadDirDbl() || CountAces() >= 1 || (ContractLevelChar() == '7' && OppRound() == 1))) return false;
    if (OpeningLen() < 1) return false;
    MakeLeadDirectingDouble(*V.Made);
    return true;
}

Outcome OverThreeLevelOpening()
{
    CallOverOppPreempt(*V.Made, *V.Strain);
    if (CallFlags[0]) MakeOvercallDouble();
    if (*V.Made) Intervener = BidLetter;
    else PassHere();
    return Outcome::Closing;
}

bool SixCardOvercall()
{
    const bool shape = V.Length == 6 || (V.Length == 5 && ThirdIsQueen(V.Long));
    if (!(shape && RankAt(V.Long, 2) >= kJack && TotalPts >= 11 && TotalPts <= 14 && V.Long != V.Opening &&
          V.LongLetter != V.OppSecond.Strain))
        return false;
    *V.Made = true;
    *V.Strain = V.LongLetter;
    const bool balancing = PartnerIsPassedHand() && RhoIsPassedHand() && IsBalancingSeat();
    if (ContractLevelChar() == '1' && V.OwnFirst.By != BidLetter && HCP >= 9 && !balancing) SetJumpShiftLevel(*V.Strain);
    return true;
}

// The withdrawal of a weak six-card minor overcall: a pass with the strain
// cleared.
bool WithdrawSixCardOvercall()
{
    const bool weakMinor = LongIsMinor() && OpeningMinor() && ContractLevelChar() == '1' && NoOppSecond() && V.Length < 7 &&
                           HCP <= 10 && SpadeLen < 3 && HeartLen < 3;
    const bool theirSuit = V.LongLetter == V.OppLast && HCP < 16 && !FirstUnshownSuitStopped();
    if (!(weakMinor || theirSuit)) return false;
    *V.Made = true;
    PassChosenF = true;
    *V.Strain = 'b';
    ClearJumpShift();
    return true;
}

bool MichaelsCueBid()
{
    const WideChar ol = V.OppLast;
    const WideChar second = SecondFiveCardSuit();
    const bool suits = ol == 'h' || ol == 's' || ((ol == 'c' || ol == 'd') && (second == 'h' || second == 's')) ||
                       (ol == 'c' && DiamondLen >= 5 && IsConvOn("Michaels2HigherF"));
    const WideChar top = TopOfEqualLongSuits(), twoSuiter = TwoSuiterLongSuit();
    const bool twoLong = (top != '0' && top != ol) || (top == '0' && twoSuiter != '0' && twoSuiter != ol);
    bool weakTwoOk = true;
    if (IsEnemyConvOn("TwoWeakBidF") && OppOpenedWeakTwo()) {
        TCallRec first;
        OppFirstBid(first);
        weakTwoOk = (SplinterBid.Bidder == ' ' || SplinterBid.Bidder == 0) && first.Level == '2' &&
                    V.Opening != kClubs && OppOvercaller() == ' ';
    }
    if (!(SuitContractAt('1') && IsConvOn("MichaelsCueBF") && !TransferDoneF && !TransferPendingF && HCP >= 16 &&
          suits && twoLong && TwoSuiterHonoursInside(false) && weakTwoOk &&
          (NoOppSecond() || OppAgreedSuit() == 'b')))
        return false;
    Bid('2', ContractStrain());
    MarkMichaelsBid();
    return true;
}

// The overcalls in the first suit after the preempt case. Returns Return
// when the weak six-card overcall was withdrawn (no closing), Closing when
// a rule decided, Next otherwise.
Outcome FirstSuitRules()
{
    if (SideNotBid() && SuitContractAt('1') && HCP >= 11 && HCP <= 14 && IsBalanced() && V.Length < 5 &&
        StopsOppSuit(false) && NoOppSecond()) {
        Bid('1', 't');
        return Outcome::Closing;
    }
    const bool flat = !IsNot4333() || !IsNot4432();
    if (SideNotBid() && SuitContractAt('1') && TotalPts >= 11 && TotalPts <= 14 && flat && !StopsOppSuit(false) &&
        (HCP >= 16 || OpeningLen() <= 2)) {
        MakeOvercallDouble();
        return Outcome::Closing;
    }
    const bool otherMajor = (ContractLevelChar() == '2' && ContractStrain() == 'h' && SpadeLen >= 4 && RankAt(kSpades, 2) >= kJack) ||
                            (ContractLevelChar() == '2' && ContractStrain() == 's' && HeartLen >= 4 && RankAt(kHearts, 2) >= kJack);
    if (IsMinorStrain(V.OwnFirst.Strain) && otherMajor && HCP >= 12 && HCP <= 15 && OpeningLen() <= 2 &&
        OppOvercaller() != ' ' && PartnerIsPassedHand() && RhoIsPassedHand() && IsEnemyConvOn("int_OvercallF")) {
        MakeOvercallDouble();
        return Outcome::Closing;
    }
    if (SideNotBid() && ContractLevelChar() >= '4' && ContractLevelChar() <= '7' && (ContractStrain() == 'h' || ContractStrain() == 's' || ContractStrain() == 't') && V.Length < 7 &&
        TotalPts < 15 && OppsFirstBidThreePlus() && PartnerIsPassedHand()) {
        PassHere();
        return Outcome::Closing;
    }
    if (SixCardOvercall()) {
        if (WithdrawSixCardOvercall()) return Outcome::Return;
        if (SideNotBid()) RecordSideOvercaller();
        return Outcome::Closing;
    }
    if (IsGameReached() && V.Length >= 7 && ThirdIsQueen(V.Long) && AdjPts >= 21) {
        Bid(0, V.LongLetter);
        return Outcome::Closing;
    }
    if (V.Length >= 9 && ContractLevelChar() == '1' && ThirdIsQueen(V.Long) && AdjPts >= 25 && HasVoid() &&
        (TwoOrMoreVoids() || HasSingleton()) && CountAces() >= 2 && CountKings() >= 2 && !IsSideVul()) {
        Bid('6', V.LongLetter);
        return Outcome::Closing;
    }
    if (V.Length >= 6 && LongIsMajor() && PassesSuitQualityTest() && ContractLevelChar() <= '4' && V.Long != V.Opening) {
        Bid('4', V.LongLetter);
        return Outcome::Closing;
    }
    if (HCP >= 15 && ContractLevelChar() >= '4' && ContractLevelChar() <= '7') {
        MakeOvercallDouble();
        return Outcome::Closing;
    }
    const bool flatOrFiveFour = IsBalanced() || !IsNot5422();
    if (V.OwnFirst.Strain != 't' && ContractLevelChar() <= '2' && StopsOppSuit(false) && flatOrFiveFour) {
        if (HCP >= 22) {
            MakeOvercallDouble();
            return Outcome::Closing;
        }
        if (HCP >= 19 && HCP <= 20) {
            const bool one = ContractLevelChar() == '1';
            Bid('2', 't');
            if (one) MarkJumpShift('t');
            SetSideNTAuction();
            return Outcome::Closing;
        }
    }
    if (ContractLevelChar() == '1' && PartnerIsPassedHand() && RhoIsPassedHand() && V.Length >= 6 && LongIsMinor() &&
        V.Score >= 10 && StopsOppSuit(true) && !HasVoid() && !HasSingleton() && CountStoppedSuits(true) >= 3 &&
        LosingTricksX2() <= 8) {
        Bid('3', 't');
        return Outcome::Closing;
    }
    if (ContractLevelChar() == '1' && V.Length >= 6 && LongIsMajor() && OpeningMinor() && RankAt(V.Long, 2) == kKing &&
        RankAt(V.Long, 3) >= kTen && TotalPts >= 19 && OpeningLen() <= 1 && PartnerIsPassedHand() && RhoIsPassedHand()) {
        Bid('2', V.LongLetter);
        MarkJumpShift(V.LongLetter);
        return Outcome::Closing;
    }
    if (MichaelsCueBid()) return Outcome::Closing;
    if (TotalPts >= 19) {
        MakeOvercallDouble();
        return Outcome::Closing;
    }
    if (SuitContractAt('1') && StopsOppSuit(false) && IsBalanced() && HCP >= 11 && HCP <= 14 && SpadeLen < 4 &&
        HeartLen < 4 && (V.Long == 0 || LongIsMinor()) && NoOppSecond()) {
        Bid('1', 't');
        return Outcome::Closing;
    }
    if (SuitContractAt('1') && OpeningMinor() && StopsOppSuit(true) && IsBalanced() && HCP >= 14 && V.Length >= 5 &&
        LongIsMajor() && NoOppSecond()) {
        Bid('1', V.LongLetter);
        return Outcome::Closing;
    }
    if (TotalPts >= 15 && TotalPts <= 18 && StopsOppSuit(false) && ContractLevelChar() == '1' && IsBalanced() &&
        (HCP < 11 || HCP > 14 || V.Long == 0 || LongIsMajor())) {
        MakeOvercallDouble();
        return Outcome::Closing;
    }
    const i32 minTotal = V.Opening < V.Long ? 10 : 12;
    if (OpeningLen() <= 2 && V.Opening != kClubs && ContractLevelChar() < '3' && OppOpenedWeakTwo() && V.Length >= 5 &&
        V.Long != V.Opening && RankAt(V.Long, 1) >= kQueen &&
        (RankAt(V.Long, 3) >= kTen || (RankAt(V.Long, 2) >= kTen && V.Length >= 6)) && TotalPts >= minTotal && TotalPts < 16) {
        Bid('1', V.LongLetter);
        return Outcome::Closing;
    }
    if (ContractLevelChar() < '3' && V.Opening == kSpades && V.Long == kHearts && V.Length >= 6 && RankAt(kHearts, 1) >= kJack &&
        HCP >= 9 && TotalPts < 15) {
        Bid('1', 'h');
        return Outcome::Closing;
    }
    if (OpeningLen() <= 2 && SuitContractAt('1') && LongIsMajor() && (!OpeningMajor() || HasFiveOfOppsOtherMajor()) &&
        HCP >= 9 && HCP <= 14 && (RankAt(V.Long, 2) >= kJack || (V.Length >= 6 && RankAt(V.Long, 1) >= kKing))) {
        *V.Strain = V.LongLetter;
        *V.Made = true;
        if (V.Score >= 8 && OpeningLen() <= 1 && TotalPts >= 16) SetJumpShiftLevel(*V.Strain);
        else Auction.NewLevel = '1';
        return Outcome::Closing;
    }
    if (TotalPts >= 18 && ContractLevelChar() == '1' && V.Length >= 5 && LongIsMajor() && RankAt(V.Long, 1) >= kKing &&
        RankAt(V.Long, 2) >= kJack) {
        MakeOvercallDouble();
        return Outcome::Closing;
    }
    return Outcome::Next;
}

Outcome SuitOpeningRules()
{
    if (LeadDirectingDoubleOfSlam()) return Outcome::Closing;
    if (ContractLevelChar() >= '6' && ContractLevelChar() <= '7') {
        PassHere();
        return Outcome::Closing;
    }
    TCallRec first;
    OppFirstBid(first);
    if (first.Level == '3' && OppOvercaller() == ' ') return OverThreeLevelOpening();
    const Outcome o = FirstSuitRules();
    if (o != Outcome::Next) return o;
    return LaterSuitRules();
}

void Closing()
{
    if (!*V.Made && !SideDblF && !HasPenaltyDoubled()) {
        Intervener = '0';
        *V.Strain = 'b';
    }
}

} // namespace
} // namespace overcall

void ChooseOvercall(bool& made, WideChar& strain)
{
    using namespace overcall;
    made = false;
    V = TValues{};
    V.Made = &made;
    V.Strain = &strain;
    V.Opening = OppFirstBidSuit();
    V.Long = LongestSuit();
    V.LongLetter = IsSuit(V.Long) ? SuitToLetter(V.Long) : 'b';
    V.Length = LongestSuitLen();
    V.Score = V.Length + LongSuitQuality();
    V.OppLast = OppLastSuit();
    if (V.OppLast == 0) V.OppLast = ' ';
    SideFirstBid(V.OwnFirst);
    OppSecondBid(V.OppSecond);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    Intervener = BidLetter;

    const Outcome o = (V.Opening == 0 || V.Opening == -1) ? NotrumpOpeningRules() : SuitOpeningRules();
    if (o == Outcome::Return) return;
    Closing();
}

} // namespace kestrix
