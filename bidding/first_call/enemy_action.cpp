// The first-call decider over enemy action: the doubles that ask for a lead or
// punish a high enemy contract, calls over enemy two-level openings, the
// preempt over an enemy bid, a few conventional calls, and the overcall
// chain that hands the ordinary overcall to the overcall decider; hands
// below the overcall gate go on to the weaker-hand chain.
#include "bidding/competitive/entries.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/first_call_steps.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/first_call/entries.h"
#include "bidding/common/slam_calls.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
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
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

bool NoStrain(WideChar s) { return s == ' ' || s == 0 || s == 'b'; }
bool StageSet(WideChar s) { return s != ' ' && s != 0; }
bool ContractNotByPartner() { return CurrentContract().By != PartnerLetter(); }
bool ContractByOpponent() { return ContractNotByPartner() && CurrentContract().By != BidLetter && ContractUndoubled(); }

// Ends the rule with the decision taken and the seat as the side's overcaller.
void Overcalls()
{
    FC.Decided = true;
    RecordSideOvercaller();
}

void OvercallAt(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    FC.Strain = strain;
    Overcalls();
}

void LeadDirectingDouble() { MakeLeadDirectingDouble(FC.Decided); }

void PenaltyDouble()
{
    FC.Decided = true;
    MarkPenaltyDbl();
    MakeDoubleCall();
}

bool PreemptMarksMe() { return PreemptBidder == BidLetter; }

// ---- Doubles of high enemy contracts ----

bool SlamContract() { return (CurrentContract().Level == '6' || CurrentContract().Level == '7') && CurrentContract().Strain != 't'; }

void VoidLeadDoubleOfSlam()
{
    const i32 ols = OppLastSuitLen();
    if (NoSplinterBid() && Prefs.Advanced && SlamContract() && HasVoid() && PartnerWouldLead() &&
        (FindVoidForLeadDirDbl() || FC.Aces >= 1 || (CurrentContract().Level == '7' && OppRound() <= 5)) && ols >= 1 && ols <= 4)
        LeadDirectingDouble();
}

void VoidInTheirThirdSuit()
{
    if (!FCActive()) return;
    TCallRec third;
    OppThirdBid(third);
    const WideChar firstVoid = SuitOfLength(0);
    if (NoSplinterBid() && Prefs.Advanced && SlamContract() && HasVoid() && PartnerWouldLead() && OppLastSuitLen() >= 1 &&
        third.Strain != CurrentContract().Strain && third.Strain == firstVoid && IsSuitStrain(firstVoid) &&
        firstVoid != OppAgreedSuit())
        LeadDirectingDouble();
}

void AceHeadedSuitAfterCueBids()
{
    if (!FCActive()) return;
    const i32 o = FC.OLSN;
    if (Prefs.Advanced && (StageSet(OppSlamStage()) || OppCueBid()) && CurrentContract().Strain != 't' && LengthOf(o) >= 5 &&
        HandRank(o, 1) == kAce && HandRank(o, 3) >= kJack) {
        LeadDirectingDouble();
        LeadDirSuit.Suit = o;
        LeadDirSuit.Kind = 1;
    }
}

void WeakTwoSuitLeadDouble()
{
    if (!FCActive()) return;
    const i32 o = FC.OLSN;
    const bool opening = (FC.OppFirst.Strain == 'c' && IsEnemyConvOn("TwoWeakBidF")) ||
                         (FC.OppFirst.Strain == 'd' && IsEnemyConvOn("BenjF"));
    if (OppOpenedWeakTwo() && opening && CurrentContract().Strain != 't' && LengthOf(o) >= 5 && HandRank(o, 1) >= kKing && HandRank(o, 3) >= kTen &&
        OppRound() == 2) {
        LeadDirectingDouble();
        LeadDirSuit.Suit = o;
        LeadDirSuit.Kind = 0;
        LeadDirDblBid.Suit = o;
    }
}

void QueenSecondLeadDouble()
{
    if (!FCActive()) return;
    const i32 o = FC.OLSN;
    const WideChar agreed = OppAgreedSuit();
    const bool auction = (CurrentContract().Level == '5' && StageSet(OppSlamStage())) ||
                         ((CurrentContract().Level < '6' || (CurrentContract().Level == '6' && CurrentContract().Strain < agreed)) && OppCueBid());
    if (Prefs.Advanced && PartnerWouldLead() && auction && CurrentContract().Strain != 't' && LengthOf(o) >= 3 && HandRank(o, 2) >= kQueen &&
        !OppsHoldAgreedContract()) {
        LeadDirectingDouble();
        LeadDirSuit.Suit = o;
        LeadDirSuit.Kind = 0;
    }
}

void LeadDoubleOfThreeNT()
{
    if (!FCActive()) return;
    if (!(Prefs.Advanced && CurrentContract().Level == '3' && CurrentContract().Strain == 't' && FC.OppFirst.Strain != 't' && PartnerWouldLead()))
        return;
    if (!(FC.Aces >= 2 || (FC.Aces == 1 && KeepLeadDirDouble()))) return;
    if (!FindLeadDirDouble()) return;
    if (!(FC.Aces >= 2 || KeepLeadDirDouble())) return;
    MakeDoubleCall();
    FC.Decided = true;
}

void WeakPlayerPassesOverNotrump()
{
    if (!FCActive()) return;
    if (!Prefs.Advanced && FC.OppFirst.Strain == 't' && FC.L <= 5) PassFirstCall();
}

// True when the double was made (the stage ends).
bool PenaltyDoubleOfGame()
{
    if (!FCActive()) return false;
    const i32 agreed = LetterToSuit(OppAgreedSuit());
    const bool staymanGame = CurrentContract().Level == '4' && IsMajorStrain(CurrentContract().Strain) && VoidInOppStaymanGame();
    const bool solidTrumps = CurrentContract().Level > '4' && IsSuit(agreed) && HandRank(agreed, 3) == kQueen;
    if (!staymanGame && !solidTrumps) return false;
    PenaltyDouble();
    return true;
}

// ---- Lead doubles of 3NT and doubles of an enemy game ----

void LongSuitLeadDoubleOfThreeNT()
{
    if (!FCActive()) return;
    const i32 ls = FC.LS;
    const bool threeNT = CurrentContract().Level == '3' && CurrentContract().Strain == 't' && ContractNotByPartner() && ContractUndoubled();
    if (!Prefs.Basic && HCP >= 9 && PartnerWouldLead() && threeNT && FC.L >= 5 && HandRank(ls, 3) >= kTen &&
        (HandRank(ls, 2) >= kQueen || HandRank(ls, 4) >= kTen - 1) && DeclBidSideSuit(ls) && FC.OppFirst.Strain != 't' &&
        OppRound() >= 3 && (FC.Aces >= 2 || (FC.Aces == 1 && !HoldsAce(OppFirstSuit())))) {
        LeadDirDblBid.Suit = ls;
        MarkPenaltyDbl();
        if (Prefs.ALeadDir) LeadDirDblAlert = true;
        LeadDirDbl = true;
        PlanSuits[1] = ls;
        MakeDoubleCall();
        FC.Decided = true;
    }
}

void JackFourthLeadDoubleOfThreeNT()
{
    if (!FCActive()) return;
    const bool threeNT = CurrentContract().Level == '3' && CurrentContract().Strain == 't' && ContractNotByPartner() && ContractUndoubled();
    if (!Prefs.Basic && PartnerWouldLead() && threeNT && FC.L >= 5 && HandRank(FC.LS, 4) == kJack && OppRound() == 2) {
        MarkPenaltyDbl();
        if (Prefs.ALeadDir) LeadDirDblAlert = true;
        LeadDirDbl = true;
        MakeDoubleCall();
        FC.Decided = true;
    }
}

// True when the double was made (the stage ends).
bool PenaltyDoubleOfEnemyGame()
{
    if (!FCActive()) return false;
    const TCallRec& of = FC.OppFirst;
    const TCallRec& os = FC.OppSecond;
    TCallRec third;
    OppThirdBid(third);
    const i32 cs = LetterToSuit(CurrentContract().Strain);
    if (!(OppMadeTwoBids() && os.Strain != 't' && !Prefs.Basic && CurrentContract().Strain != os.Strain &&
          third.Strain == os.Strain && (CurrentContract().Level == '4' || CurrentContract().Level == '5') && BlackwoodAsker == 'b' &&
          GerberAsker == 'b' && !OppCueBid() && CurrentContract().Strain != 't' && HoldsAce(cs)))
        return false;
    const i32 thirdSuit = LetterToSuit(third.Strain);
    const bool exception = CurrentContract().Level == '4' && OppAgreedSuit() == of.Strain && os.Strain != of.Strain &&
                           !HoldsAce(LetterToSuit(os.Strain));
    if (LengthOf(thirdSuit) >= 4 && CurrentContract().Strain == of.Strain && OppFirstBidByRHO() && FC.Aces >= 2 && !exception) {
        PenaltyDouble();
        return true;
    }
    return false;
}

void LongMajorOfPassedHand()
{
    if (!FCActive()) return;
    const i32 cl = ContractLevel();
    const i32 cs = LetterToSuit(CurrentContract().Strain);
    const TCallRec& os = FC.OppSecond;
    const bool voidOk = (IsSuit(cs) && LengthOf(cs) == 0) || (HasVoid() && LengthOf(cs) <= 3);
    if (Prefs.Advanced && IsPassedHand() && PartnerIsPassedHand() && IsMajorStrain(FC.LSL) && cl >= 3 && cl <= 5 &&
        ContractByOpponent() && (FC.L >= 7 || (FC.L == 6 && HandRank(FC.LS, 3) >= kTen)) &&
        FC.L + LongSuitQuality() >= 9 && FC.OppFirst.Level == '1' && FC.OppFirst.Strain == 't' && voidOk &&
        IsMinorStrain(os.Strain) && os.Level == '3' && OppJumpShifted())
        // The level is left to the call check: the cheapest legal one, as the
        // neighbouring overcall rules ask.
        OvercallAt('1', FC.LSL);
}

// ---- Passed hands at game, enemy two-level openings, preempts ----

void PassedHandsAtGame()
{
    if (!FCActive()) return;
    if (IsPassedHand() && PartnerIsPassedHand() && IsGameReached()) PassFirstCall();
}

void OverEnemyTwoLevelOpening()
{
    if (!FCActive()) return;
    const TCallRec& of = FC.OppFirst;
    const bool opening = (of.Level == '2' && IsEnemyConvOn("TwoStrongBidF")) ||
                         (of.Level == '2' && of.Strain == 'c' && IsEnemyConvOn("TwoWeakBidF") && OppOpenedWeakTwo());
    if (!(NoSplinterBid() && !IsPassedHand() && FC.MyLast.Level == '0' && OppOvercaller() == ' ' && opening)) return;
    CallOverOppTwoBid(FC.Decided, FC.Strain);
    if (!FC.Decided) PassFirstCall();
}

void OverEnemyWeakTwo()
{
    const bool entitled = !IsPassedHand() || (HCP >= 10 && IsSuit(FC.OLSN) && OppLastSuitLen() <= 2 && ContractLevel() == 2);
    if (!(NoSplinterBid() && entitled && FC.MyLast.Level == '0' && IsEnemyConvOn("TwoWeakBidF") && OppOpenedWeakTwo()))
        return;
    CallOverOppTwoBid(FC.Decided, FC.Strain);
    if (!FC.Decided && NoSplinterBid() && ContractLevel() == 2 && PartnerIsPassedHand() && RhoIsPassedHand() &&
        IsBalancingSeat() && OppOpenedWeakTwo() && FC.OppFirst.Strain != 'c') {
        ChooseOvercall(FC.Decided, FC.Strain);
        if (FC.Decided && IsCallStrainLetter(FC.OppFirst.Strain)) RecordSideOvercaller();
    }
    if (!FC.Decided) PassFirstCall();
}

void WithdrawPreempt(bool savedAlert)
{
    FC.Decided = false;
    if (PreemptMarksMe()) {
        PreemptBidder = ' ';
        Auction.NewLevel = '1';
    }
    if (WeakJumpOvercaller == BidLetter) {
        WeakJumpOvercallAlert = false;
        WeakJumpOvercaller = ' ';
        ClearJumpShift();
    }
    if (!savedAlert) {
        PreemptAlert = false;
        PreemptBidder = ' ';
    } else if (PreemptBidder == BidLetter || PreemptBidder == ' ') {
        PreemptBidder = BidLetter;
        PreemptAlert = true;
    }
}

bool PreemptMustBeWithdrawn()
{
    const TCallRec& os = FC.OppSecond;
    const WideChar s = FC.Strain;
    if (s == FC.OppFirst.Strain || s == os.Strain || s == 'b') return true;
    if (FC.OLS != ' ' && OppOvercaller() == ' ' && FC.L == 6 && HandRank(FC.LS, 4) < kTen) return true;
    if (LevelNum(os.Level) > 2 && Auction.NewLevel == '3') return true;
    if (os.Level == '2' && s < os.Strain) return true;
    return (IsEnemyConvOn("weak_OvercallF") || IsEnemyConvOn("int_OvercallF")) && s < FC.OLS && ContractLevel() == 1 &&
           Auction.NewLevel == '3';
}

void PreemptOverEnemyBid()
{
    if (!FCActive()) return;
    bool six = false;
    for (i32 s = 1; s <= 4; ++s) six = six || HandSuitLen(s) >= 6;
    const TCallRec& of = FC.OppFirst;
    const bool twoLevelOpening = (of.Level == '2' && of.Strain == 'c' && IsEnemyConvOn("TwoWeakBidF")) ||
                                 (of.Level == '2' && IsEnemyConvOn("TwoStrongBidF"));
    const bool strength = (TotalPts >= 4 && HCP <= 10) ||
                          (HCP >= 10 && HCP <= 15 && (SpadeLen >= 6 || HeartLen >= 6) && PartnerIsPassedHand()) ||
                          (TotalPts >= 4 && twoLevelOpening);
    if (!(!HasTwoOutsideControls() && six && FC.Aces <= 2 && strength && !TwoOrMoreVoids() &&
          !(HasVoid() && HasSingleton())))
        return;
    const bool savedAlert = PreemptAlert;
    PreemptiveBid(false, FC.Strain, FC.Decided, FC.LongSuitF);
    if (!FC.Decided) return;
    if (PreemptMustBeWithdrawn()) {
        WithdrawPreempt(savedAlert);
        return;
    }
    if (Auction.NewLevel <= CurrentContract().Level) {
        PreemptBidder = ' ';
        PreemptAlert = false;
        if (savedAlert) {
            PreemptBidder = BidLetter;
            PreemptAlert = true;
        }
    }
    if (of.Level == '1' && of.Strain == 't' && CallIsBlank(FC.OppSecond) && FC.LTC <= 10 && IsConvOn("NaturalF")) {
        PreemptBidder = ' ';
        PreemptAlert = false;
        FC.Strain = 'b';
        MarkPenaltyDbl();
        MakeDoubleCall();
    } else {
        RecordSideOvercaller();
    }
}

void OppFirstWithStrain()
{
    if (!FCActive() || NoStrain(FC.OppFirst.Strain)) return;
    OverEnemyWeakTwo();
    PreemptOverEnemyBid();
}

void UnusualNotrumpOfPassedHand()
{
    if (!FCActive()) return;
    const bool lsHearts = FC.L >= 5 && FC.LS == kHearts;
    bool suits = false;
    if (FC.OLS == 'd') suits = IsConvOn("Michaels2HigherF") && (FC.TopEq == 'h' || (lsHearts && ClubLen >= 5));
    else if (FC.OLS == 'c') suits = FC.TopEq == 'h' || (lsHearts && DiamondLen >= 5);
    else if (FC.OLS == 'h' || FC.OLS == 's' || FC.OLS == 't')
        suits = FC.TopEq == 'd' || (FC.L >= 5 && FC.LS == kDiamonds && ClubLen >= 5) ||
                (FC.LS == kClubs && DiamondLen >= 5);
    if (Prefs.Advanced && ContractLevel() == 1 && TotalPts >= 8 && TotalPts <= 10 && OppOvercaller() == ' ' &&
        Intervener != '0' && IsPassedHand() && PartnerIsPassedHand() && TwoSuiterHonoursInside(true) && suits &&
        !RhoIsPassedHand()) {
        OvercallAt('1', 't');
        if (Prefs.AUnusual2) UnusualNTAlert = true;
    }
}

void SlamOverEnemyGame()
{
    if (!FCActive()) return;
    if (NoSplinterBid() && IsGameReached() && IsSuit(FC.OLSN) && OppLastSuitLen() == 0 && FC.OLS == OppAgreedSuit() &&
        HCP >= 27 && FC.L >= 6 && HandRank(FC.LS, 3) == kQueen) {
        Auction.NewLevel = '6';
        FC.Strain = FC.LSL;
        FC.Decided = true;
    }
}

void LeadDoubleOfWeakTwoClubs()
{
    if (!FCActive()) return;
    const i32 ls = FC.LS;
    if (FC.OppFirst.Level == '2' && FC.OppFirst.Strain == 'c' && OppOpenedWeakTwo() && OppOvercaller() == ' ' &&
        PartnerIsPassedHand() && LengthOf(ls) >= 6 && CurrentContract().Level == '2' && CurrentContract().Strain == FC.LSL && HandRank(ls, 1) >= kKing &&
        HandRank(ls, 2) >= kJack) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        RecordSideOvercaller();
        FC.Decided = true;
        LeadDirDblBid.Suit = LetterToSuit(CurrentContract().Strain);
        if (Prefs.ALeadDir) LeadDirDblAlert = true;
        LeadDirDbl = true;
    }
}

bool OvercallGateHolds()
{
    const i32 cl = ContractLevel();
    return NoSplinterBid() && !OppJumpShifted() &&
           ((TotalPts >= 7 && cl == 1) || (TotalPts >= 9 && cl == 2) || (TotalPts >= 11 && cl == 3));
}

// ---- The overcall chain ----

bool JumpCueWithSolidMinor()
{
    const i32 ls = FC.LS;
    if (!(Prefs.Advanced && FC.L >= 7 && IsMinorSuit(ls) && HandRank(ls, 3) == kQueen && HandRank(ls, 1) == kAce &&
          ContractLevel() == 1 && IsMajorStrain(FC.OppFirst.Strain) &&
          (TotalPts >= 18 || (TotalPts == 17 && TwoOrMoreSingletons() && !HasSingletonKQJ())) && !StopsOppSuit(true) &&
          !HasVoid() && OppRound() == 1))
        return false;
    OvercallAt('3', FC.OLS);
    ConsultManualIfOn();
    return true;
}

bool ClubJumpOverTwoLevel()
{
    if (!(Prefs.Advanced && FC.L >= 7 && FC.LS == kClubs && ContractLevel() == 2 && FC.L + LongSuitQuality() >= 10 &&
          FC.OppFirst.Level == '1' && FC.OppFirst.Strain == 'c' &&
          (TotalPts >= 18 || (TotalPts == 17 && (TwoOrMoreSingletons() || HasVoid()))) && !IsConvOn("ACOLF") &&
          OppRound() >= 3))
        return false;
    OvercallAt('3', 'c');
    return true;
}

bool PreemptiveMinorJump()
{
    const i32 ls = FC.LS;
    if (!(!Prefs.Basic && FC.L >= 8 && IsMinorSuit(ls) && HandRank(ls, 3) >= kTen && ContractLevel() == 1 &&
          IsMinorStrain(FC.OppFirst.Strain) && ((TwoOrMoreSingletons() && !HasSingletonKQJ()) || HasVoid()) &&
          OppRound() == 1))
        return false;
    WideChar level = '4';
    if (FC.Vul) level = '3';
    else if (HandRank(ls, 3) == kQueen && FC.L + LongSuitQuality() >= 11) level = '5';
    OvercallAt(level, FC.LSL);
    PreemptBidder = BidLetter;
    if (Prefs.APreEmpt) PreemptAlert = true;
    return true;
}

bool ClubsOverEnemyNotrump()
{
    const i32 ls = FC.LS;
    if (!(FC.L >= 6 && ls == kClubs && HandRank(ls, 1) == kAce && HandRank(ls, 2) == kKing && HandRank(ls, 3) == kQueen &&
          ContractLevel() == 2 && FC.OppFirst.Level == '1' && FC.OppFirst.Strain == 't' &&
          (TotalPts >= 18 || (TotalPts == 17 && (HasSingleton() || HasVoid()))) && IsEnemyConvOn("ACOLF") &&
          OppRound() >= 2))
        return false;
    OvercallAt('3', 'c');
    return true;
}

bool VeryLongSuitOverHighContract()
{
    const i32 cl = ContractLevel();
    if (!(FC.L >= 8 && (cl == 3 || cl == 4) && FC.L + LongSuitQuality() >= 12)) return false;
    const WideChar cs = CurrentContract().Strain;
    if (cl == 3 && IsMinorStrain(FC.LSL) && FC.LSL < cs) {
        Auction.NewLevel = '5';
        MarkJumpShift(FC.LSL);
    } else if (cl == 3 && FC.MyLast.Strain == 'b' && CallIsBlank(FC.OppSecond) && IsSuitStrain(FC.OppFirst.Strain) &&
               FC.OppFirst.Level == '3' && cs < FC.LSL && OppOvercaller() == ' ' && PreemptBidder != ' ') {
        Auction.NewLevel = '4';
        MarkJumpShift(FC.LSL);
    } else {
        Auction.NewLevel = '1';
    }
    FC.Strain = FC.LSL;
    Overcalls();
    return true;
}

bool PenaltyDoubleOfTwoLevelSuit()
{
    const TCallRec& of = FC.OppFirst;
    const i32 ofs = OppFirstSuit();
    const WideChar firstDoubleton = FirstDoubletonSuit();
    const bool doubletonOk =
        !HasDoubleton() || (IsSuitStrain(firstDoubleton) && HandRank(LetterToSuit(firstDoubleton), 1) >= kQueen);
    if (!(CurrentContract().Strain == of.Strain && CurrentContract().Level == '2' && of.Strain != 't' && QuickTricks >= 3 &&
          FC.OppSecond.Strain == 't' && LengthOf(ofs) >= 5 && HasGoodHoldingInBidSuit() && IsPassedHand() &&
          PartnerIsPassedHand() && doubletonOk))
        return false;
    MarkPenaltyDbl();
    MakeDoubleCall();
    Overcalls();
    return true;
}

bool PassOverStrongTwoAuction()
{
    if (!(ContractLevel() > 2 && ContractNotByPartner() && CurrentContract().By != 'D' && OppOpenedWeakTwo() &&
          OppsFirstBidStrongTwo()))
        return false;
    PassFirstCall();
    return true;
}

bool TopEqOverThreeLevel()
{
    const WideChar t = FC.TopEq;
    if (!(ContractLevel() == 3 && ContractNotByPartner() && CurrentContract().By != 'D' && HCP >= 12 && HCP <= 17 &&
          IsSuitStrain(t) && t > CurrentContract().Strain && HandRank(LetterToSuit(t), 2) >= kQueen && t != FC.OppFirst.Strain &&
          t != FC.OppSecond.Strain))
        return false;
    WideChar level = '1';
    if (FC.LTC <= 2) level = '6';
    else if (FC.LTC <= 4) level = '5';
    else if (FC.LTC <= 6) level = '4';
    OvercallAt(level, t);
    return true;
}

bool PenaltyDoubleAfterTransfer()
{
    if (!(FC.MyLast.Strain == 'b' && ContractLevel() >= 2 && ContractByOpponent() && FC.OppFirst.Level == '1' &&
          FC.OppFirst.Strain == 't' && !CallIsBlank(FC.OppSecond) && TransferDoneF && IsEnemyConvOn("T12_14") &&
          HCP >= 15 && HasFirmStopper(false) && (IsConvOn("CappellettiF") || IsConvOn("BrozelF") || IsConvOn("D_O_N_TF"))))
        return false;
    MakePenaltyDouble(FC.Decided);
    return true;
}

bool GameJumpWithTheirSuitStopped()
{
    const i32 ofs = OppFirstSuit();
    if (!(Prefs.Advanced && ContractLevel() == 1 && FC.OppFirst.Strain != 't' && !IsPassedHand() &&
          !PartnerIsPassedHand() && CallIsBlank(FC.OppSecond) && LengthOf(ofs) >= 4 && HasFirmStopper(true) && FC.L >= 6 &&
          FC.LSL != FC.OppFirst.Strain && FC.L + LongSuitQuality() >= 10))
        return false;
    OvercallAt('4', FC.LSL);
    return true;
}

bool PenaltyDoubleOfTheirRaise()
{
    if (!(FC.MyLast.Strain == 'b' && ContractLevel() == 3 && ContractByOpponent() &&
          IsSuitStrain(FC.OppFirst.Strain) && FC.OppFirst.Level == '1' && !CallIsBlank(FC.OppSecond) &&
          OppAgreedSuit() == FC.OppFirst.Strain && FC.LTC <= 12 && IsPassedHand() && PartnerIsPassedHand() &&
          LengthOf(OppFirstSuit()) <= 1 && HasGoodHoldingInBidSuit() && HasLengthInContractStrain()))
        return false;
    MakePenaltyDouble(FC.Decided);
    return true;
}

bool MichaelsOverMinor()
{
    const WideChar two = TwoSuiterLongSuit();
    const bool otherSuit = (IsSuitStrain(FC.TopEq) && FC.TopEq != FC.OLS) || (IsSuitStrain(two) && two != FC.OLS);
    if (!(FC.OppFirst.Level == '1' && IsMinorStrain(FC.OLS) && IsConvOn("MichaelsCueBF") && ContractLevel() == 1 &&
          IsMajorStrain(SecondFiveCardSuit()) && HasMichaelsTwoSuiter() && MichaelsOpeningGate() && HCP >= 6 &&
          HCP <= 11 && otherSuit && !IsConvOn("Michaels2HigherF")))
        return false;
    OvercallAt('1', FC.OLS);
    MarkMichaelsBid();
    return true;
}

void HandOffToOvercallDecider()
{
    DecideOvercall(FC.Stopped);
    // The decider leaves the seat without a call only when its level rule
    // qualified a strain it could not bid: the seat then passes.
    if (RecordedCallCount() == FC.CallsAtStart) PassFirstCall();
    if (!(SideDblF || FC.MyLast.Level != '0' || PassChosenF || HasPenaltyDoubled())) {
        StoreSideFirstBid();
        LastBidderLetter = BidLetter;
    }
    FC.CallMadeF = true;
}

void OvercallChain()
{
    using Rule = RuleOf<>;
    static constexpr Rule kRules[] = {
        JumpCueWithSolidMinor, ClubJumpOverTwoLevel,        PreemptiveMinorJump,       ClubsOverEnemyNotrump,
        VeryLongSuitOverHighContract, PenaltyDoubleOfTwoLevelSuit, PassOverStrongTwoAuction, TopEqOverThreeLevel,
        PenaltyDoubleAfterTransfer, GameJumpWithTheirSuitStopped, PenaltyDoubleOfTheirRaise, MichaelsOverMinor,
    };
    for (Rule rule : kRules)
        if (rule()) return;
    HandOffToOvercallDecider();
}

} // namespace

void EnemyActionStage()
{
    // The stage answers enemy bidding: with the opponents silent the seat
    // goes on to the opening stages.
    if (!FCActive() || FC.CallMadeF || NoEnemyBid()) return;
    VoidLeadDoubleOfSlam();
    VoidInTheirThirdSuit();
    AceHeadedSuitAfterCueBids();
    WeakTwoSuitLeadDouble();
    QueenSecondLeadDouble();
    LeadDoubleOfThreeNT();
    WeakPlayerPassesOverNotrump();
    if (PenaltyDoubleOfGame()) return;

    LongSuitLeadDoubleOfThreeNT();
    JackFourthLeadDoubleOfThreeNT();
    if (PenaltyDoubleOfEnemyGame()) return;
    LongMajorOfPassedHand();

    PassedHandsAtGame();
    OverEnemyTwoLevelOpening();
    OppFirstWithStrain();
    UnusualNotrumpOfPassedHand();
    SlamOverEnemyGame();
    LeadDoubleOfWeakTwoClubs();
    if (!FCActive()) return;
    if (OvercallGateHolds()) OvercallChain();
    else WeakerHandChain();
}

} // namespace kestrix
