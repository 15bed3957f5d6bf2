// The last part of the first-call decider over enemy action: the call over
// enemy bidding of a hand below the overcall gate, or after an enemy jump
// shift or splinter, or over a contract at the four level or higher.
// Preempts, four-notrump two-suiters, strong overcalls and take-out
// doubles of high openings, lead-directing and penalty doubles, game bids
// with long suits, and the pass.
//
// Rules that name no level bid at the cheapest legal level ('1'), as the
// neighbouring overcall rules do for the same kind of call.
#include "bidding/common/entry_calls.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/first_call_steps.h"
#include "bidding/notrump/entries.h"
#include "bidding/common/notrump_hand_tests.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {

const TCallRec& OF() { return FC.OppFirst; }
const TCallRec& OS() { return FC.OppSecond; }
i32 ContractSuit() { return LetterToSuit(CurrentContract().Strain); }
bool ByOpponentUndoubled()
{
    return CurrentContract().By != PartnerLetter() && CurrentContract().By != BidLetter && CurrentContract().By != 'D' && CurrentContract().By != 'Z';
}
bool QueenTenHeaded(i32 s) { return HandRank(s, 1) >= kQueen && HandRank(s, 2) >= kTen; }

void Overcalls(WideChar level, WideChar strain)
{
    DecideFirstCall(level, strain);
    RecordSideOvercaller();
}

void Double() { MakeTakeoutDouble(FC.Decided); }

void RecordIfNoOvercaller()
{
    if (OppOvercaller() == ' ') RecordSideOvercaller();
}

void CueBidTheirSuit()
{
    DecideFirstCall('1', FC.OLS);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    RecordIfNoOvercaller();
    SetSideCallFlag();
}

bool HeadedAKQ(i32 s) { return HandRank(s, 1) == kAce && HandRank(s, 2) == kKing && HandRank(s, 3) == kQueen; }

// Outcome of a rule: not applying, decided (or passed), or handing the
// call on to the opening stages.
enum class Step { Next, Done, OnToOpenings };

Step Result() { return FCActive() ? Step::Next : Step::Done; }

Step BothMajorsOverInvertedRaise()
{
    const bool passed = IsPassedHand() && TotalPts >= 9 && TotalPts <= 12;
    if (IsEnemyConvOn("VelInvMinorR") && SpadeLen >= 5 && HeartLen >= 5 && OppAgreedSuit() != 'b' && OppLastSuitLen() <= 2 &&
        passed && ContractLevel() == 3 && IsMinorStrain(OF().Strain) && OppJumpBid())
        Double();
    return Result();
}

Step PreemptAfterJumpShift()
{
    const i32 cl = ContractLevel();
    const bool strength = (cl == 1 && TotalPts >= 7) || (cl == 2 && TotalPts >= 9) || (cl == 3 && TotalPts >= 11);
    if (!(NoSplinterBid() && OppJumpShifted() && FC.L >= 7 && HandRank(FC.LS, 1) >= kQueen && FC.Aces <= 1 && strength))
        return Step::Next;
    PreemptiveBid(false, FC.Strain, FC.Decided, FC.LongSuitF);
    return FC.Decided ? Step::Done : Step::OnToOpenings;
}

bool MinorAKQTwoSuiter()
{
    const i32 ls = FC.LS;
    if (!IsMinorSuit(ls) || FC.L < 6) return false;
    const i32 other = ls == kClubs ? kDiamonds : kClubs;
    return HandSuitLen(other) >= 5 && (HeadedAKQ(ls) || HeadedAKQ(other));
}

bool HeartMinorAKQTwoSuiter()
{
    const i32 ls = FC.LS;
    if (IsMinorSuit(ls) && FC.L >= 6 && HeartLen >= 5) return HeadedAKQ(ls) || HeadedAKQ(kHearts);
    if (ls != 0 || HeartLen < 6) return false;
    for (i32 minor : {kClubs, kDiamonds})
        if (HandSuitLen(minor) >= 6 && (HeadedAKQ(minor) || HeadedAKQ(kHearts))) return true;
    return false;
}

void UnusualNTAlertIfOn()
{
    if (Prefs.AUnusual2) UnusualNTAlert = true;
}

Step FourNotrumpOverFourMajor()
{
    if (Prefs.Advanced && ContractLevel() == 4 &&
        ((FC.OLS == 'h' && MinorAKQTwoSuiter()) || (FC.OLS == 's' && HeartMinorAKQTwoSuiter())) && !IsPassedHand()) {
        Overcalls('1', 't');
        UnusualNTAlertIfOn();
    }
    return Result();
}

Step StrongOvercallOfFourLevelOpening()
{
    const i32 ls = FC.LS;
    const bool strength = (TotalPts >= 19 && FC.L >= 7) || (TotalPts >= 18 && FC.L >= 6 && HandRank(ls, 1) == kAce) ||
                          (TotalPts >= 19 && FC.L >= 5 && IsMajorSuit(ls) && IsMinorStrain(OF().Strain) &&
                           CallIsBlank(FC.MyFirst) && HandRank(ls, 4) == kJack);
    if (!(NoSplinterBid() && ContractLevel() == 4 && OF().Level == '4' && HandRank(ls, 3) >= kTen && strength &&
          OF().Strain < FC.LSL))
        return Step::Next;
    const bool slam = FC.L >= 7 && TotalPts >= 28 && AdjPts >= 29 && LongSuitScore(FC.L) >= 12 && FC.Aces >= 3 && OppLastSuitLen() <= 1;
    Overcalls(slam ? '6' : '1', FC.LSL);
    return Step::Done;
}

Step VeryStrongOverFourMajor()
{
    if (!(IsMajorStrain(OF().Strain) && OF().Level == '4')) return Step::Next;
    StrongHandOvercall(FC.Decided, FC.Strain);
    if (!FC.Decided) PassFirstCall();
    return Step::Done;
}

Step FourNotrumpForTheMinors()
{
    const WideChar agreed = OppAgreedSuit();
    const i32 ofs = OppFirstSuit();
    if (Prefs.Advanced && ContractLevel() < 5 && (FC.TopEq == 'd' || TwoSuiterLongSuit() == 'd') &&
        TwoSuiterHonoursInside(true) && TotalPts >= 15 && (agreed == 'h' || agreed == 's' || agreed == 't') &&
        LengthOf(ofs) >= 2 && HandRank(ofs, 1) >= kKing && (HasSingleton() || HasVoid())) {
        Overcalls('4', 't');
        UnusualNTAlertIfOn();
    }
    return Result();
}

Step LongSuitOverFourLevelRaise()
{
    const bool spades = (HeadedAKQ(kSpades)) || (SpadeLen >= 4 && HandRank(kSpades, 4) >= kTen) ||
                        (SpadeLen >= 7 && HandRank(kSpades, 1) == kAce && HandRank(kSpades, 2) == kKing) ||
                        (HeartLen >= 8 && HandRank(kHearts, 1) == kAce) || HeartLen >= 9;
    if (OS().Level == '4' && FC.L >= 6 && FC.LSL > FC.OLS && ContractLevel() == 4 && HCP >= 14 && spades &&
        OppLastSuitLen() <= 1)
        Overcalls('1', FC.LSL);
    return Result();
}

Step OverFiveLevelOpening()
{
    if (OF().Level != '5' || OppOvercaller() != ' ') return Step::Next;
    if (CallIsBlank(OS()) && TotalPts >= 22 && OppLastSuitLen() <= 2 && CurrentContract().Strain < FC.LSL && LongSuitScore(FC.L) >= 11) {
        Overcalls('1', FC.LSL);
        return Step::Done;
    }
    if (TotalPts >= 22 && OppLastSuitLen() <= 2) {
        Double();
        return Result();
    }
    const i32 ls = FC.LS;
    const bool suit = FC.L >= 6 && IsMajorSuit(ls) && (HandRank(ls, 5) == kTen || (FC.L >= 7 && HandRank(ls, 4) == kJack));
    const bool otherMajor = (ls == kSpades && HeartLen >= 4) || (ls == kHearts && SpadeLen >= 4);
    if (HCP >= 17 && OppLastSuitLen() <= 1 && suit && otherMajor) Overcalls('1', FC.LSL);
    return Result();
}

Step LeadDoubleOfEnemyStayman()
{
    if (OF().Strain == 't' && OF().Level < '3' && OS().Strain == 'c' && OppOvercaller() == ' ' &&
        PartnerIsPassedHand() && FC.LS == kClubs && !LeadDirDbl && LeadableLongSuit()) {
        MarkPenaltyDbl();
        MakeDoubleCall();
        RecordSideOvercaller();
        FC.Decided = true;
        if (Prefs.ALeadDir) LeadDirDblAlert = true;
        LeadDirDbl = true;
        LeadDirDblBid.Suit = kClubs;
    }
    return Result();
}

Step FavourableVulnerabilityOvercall()
{
    const bool level = ContractLevel() == 1 || (ContractLevel() == 2 && FC.LSL > FC.OLS);
    if (Prefs.Advanced && level && FC.L >= 5 && HandRank(FC.LS, 4) >= kTen && FC.LSL != OF().Strain &&
        FC.LSL != OS().Strain && !FC.Vul && IsOppVul() && OppOvercaller() == ' ')
        Overcalls('1', FC.LSL);
    return Result();
}

Step LongSuitOverEnemyGame()
{
    const i32 ls = FC.LS;
    const bool level = ContractLevel() < 5 || (ContractLevel() == 5 && FC.LSL > FC.OLS);
    const bool opening = LevelNum(OF().Level) > 2 ||
                         (OF().Level == '2' && OF().Strain != 'c' && IsEnemyConvOn("TwoWeakBidF"));
    const bool shortThere = (IsSuitStrain(FC.OLS) && SuitOfLength(0) == FC.OLS) || SuitOfLength(1) == FC.OLS ||
                            (OppLastSuitLen() == 1 && HandRank(FC.OLSN, 1) == kAce);
    if (!(level && HCP >= 13 && IsGameReached() && opening && FC.L >= 7 && HandRank(ls, 1) >= kQueen && shortThere &&
          FC.MyLast.Strain == 'b'))
        return Step::Next;
    const bool slam = Prefs.Advanced && FC.L >= 8 && HandRank(ls, 5) >= kTen - 1 &&
                      (FC.Aces >= 3 || (FC.Aces >= 2 && HasVoid())) && CountKings() >= 2;
    DecideFirstCall(slam ? '6' : '1', FC.LSL);
    RecordIfNoOvercaller();
    return Step::Done;
}

Step DoublesOfHighMinorOpening()
{
    if (!(IsMinorStrain(OF().Strain) && LevelNum(OF().Level) >= 3 && ContractLevel() <= 4)) return Step::Next;
    if (HCPWithShortPts() >= 17 && IsBalanced() && SpadeLen >= 4 && HeartLen >= 4 && QueenTenHeaded(kSpades) &&
        QueenTenHeaded(kHearts)) {
        Double();
        return Result();
    }
    if (AdjPts >= 19 && FC.TopEq == 's' && HeartLen >= 5 && HandRank(kSpades, 1) >= kQueen && HandRank(kHearts, 1) >= kQueen) {
        Double();
        return Result();
    }
    if (HCP >= 22 && IsBalanced()) {
        if (OppLastSuitLen() <= 3) Double();
        else CueBidTheirSuit();
        return Result();
    }
    return Step::Next;
}

Step OverMajorRaisedToGame()
{
    const bool auction = ((IsMajorStrain(OF().Strain) && OF().Level == '3') ||
                          (OF().Level == '1' && OF().Strain == 'h')) &&
                         OS().Level == '4' && OS().Strain == OF().Strain;
    if (!auction) return Step::Next;
    if (Prefs.Advanced && AdjPts >= 19 && FC.LS == kSpades && QueenTenHeaded(kSpades) && IsFiveFour() &&
        ContractLevel() == 4 && CurrentContract().Strain != 't' && OF().Strain == 'h' && HeartLen <= 1 && PartnerIsPassedHand()) {
        DecideFirstCall('1', 's');
        RecordSideOvercaller();
        return Step::Done;
    }
    const bool otherMajor = (OF().Strain == 's' && HeartLen >= 5 && HandRank(kHearts, 1) >= kQueen) ||
                            (OF().Strain == 'h' && SpadeLen >= 5 && HandRank(kSpades, 1) >= kQueen);
    if (Prefs.Advanced && AdjPts >= 19 && IsFiveFour() && ContractLevel() <= 4 && CurrentContract().Strain != 't' && otherMajor &&
        OppLastSuitLen() <= 1) {
        Double();
        if (!FCActive()) return Step::Done;
    }
    StrongHandOvercall(FC.Decided, FC.Strain);
    if (!FC.Decided) PassFirstCall();
    return Step::Done;
}

Step CueBidWithFourFourFourOne()
{
    const i32 ofs = OppFirstSuit();
    const bool short_ = IsSuit(ofs) && (SuitOfLength(1) == OF().Strain || SuitOfLength(0) == OF().Strain);
    if (OF().Level == '3' && HCP >= 22 && ContractLevel() < 6 && short_ && !IsNot4441()) CueBidTheirSuit();
    return Result();
}

Step OvercallOfFourLevelOpening()
{
    if (!(ContractLevel() == 4 && OF().Level == '4' && PartnerIsPassedHand() && RhoHasPassed() &&
          OppOvercaller() == ' '))
        return Step::Next;
    ChooseOvercall(FC.Decided, FC.Strain);
    if (!FC.Decided) return Step::OnToOpenings;
    const WideChar s = OF().Strain;
    if (s == 'c' || s == 'd' || s == 'h' || s == 's' || s == 't' || s == 'p') RecordSideOvercaller();
    return Step::Done;
}

Step PenaltyDoubleOfFourDiamonds()
{
    if (Prefs.Advanced && CurrentContract().Level == '4' && CurrentContract().Strain == 'd' && OF().Level == '3' && OF().Strain == 't' &&
        OS().Strain == 'c' && HCP >= 18 && HandRank(kClubs, 1) == kAce && HandRank(kClubs, 2) == kKing && FC.Aces >= 3 &&
        CountKings() >= 2 && PartnerIsPassedHand() && !RhoHasPassed() && OppOvercaller() == ' ') {
        MarkPenaltyDbl();
        MakeDoubleCall();
        RecordSideOvercaller();
        FC.Decided = true;
    }
    return Result();
}

Step DoubleOfFourLevelMinor()
{
    if (ContractLevel() == 4 && OF().Level == '4' && IsMinorStrain(OF().Strain) && OppOvercaller() == ' ' &&
        HCP >= 16 && FC.TopEq != '0' && !HasSingleton() && SuitOfLength(0) == OF().Strain &&
        CountStoppedSuits(false) == 3)
        Double();
    return Result();
}

Step LongSuitOverNotrumpAuction()
{
    if (ContractLevel() == 4 && OF().Level == '1' && OF().Strain == 't' && !CallIsBlank(OS()) &&
        OppOvercaller() == ' ' && AdjPts >= 17 && FC.L >= 7 && FC.LSL != FC.OLS && LongSuitScore(FC.L) >= 10 &&
        IsEnemyConvOn("T12_14") && !IsEnemyConvOn("JTBF"))
        DecideFirstCall('1', FC.LSL);
    return Result();
}

Step DoublesOverThreeNT()
{
    if (!(Prefs.Advanced && OF().Level == '3' && OF().Strain == 't' && IsMinorStrain(OS().Strain) &&
          PartnerIsPassedHand() && SpadeLen >= 4 && HeartLen >= 4 && LengthOf(ContractSuit()) <= 2))
        return Step::Next;
    if (HCP >= 15 && HandRank(kSpades, 1) >= kQueen && HandRank(kHearts, 1) >= kQueen) Double();
    else if (HCPWithShortPts() >= 13 && HandRank(kSpades, 2) >= kJack && HandRank(kHearts, 2) >= kJack) Double();
    return Result();
}

Step DoubleOfFiveLevelMinor()
{
    const i32 ls = FC.LS;
    if (Prefs.Advanced && CurrentContract().Level == '5' && ByOpponentUndoubled() && IsSuitStrain(OF().Strain) &&
        OF().Level == '3' && IsMinorStrain(OppAgreedSuit()) && HCPWithShortPts() >= 17 && PartnerIsPassedHand() &&
        FC.L >= 5 && IsMajorSuit(ls) && HandRank(ls, 1) == kAce && HandRank(ls, 2) == kKing && LengthOf(ContractSuit()) <= 2)
        Double();
    return Result();
}

Step LongSuitWithVoidInTheirs()
{
    if (Prefs.Advanced && CurrentContract().Level == '4' && ByOpponentUndoubled() && FC.L >= 8 && LongSuitScore(FC.L) >= 11 &&
        OF().Level == '4' && OF().Strain != 't' && !PartnerIsPassedHand() && IsSuit(ContractSuit()) &&
        LengthOf(ContractSuit()) == 0)
        DecideFirstCall('1', FC.LSL);
    return Result();
}

Step DoubleOfTheirRaiseWithShape()
{
    const TCallRec& of = OF();
    const bool exception = IsMinorStrain(of.Strain) && OS().Level == '2' && OppAgreedSuit() == of.Strain &&
                           IsEnemyConvOn("VelInvMinorR");
    if (Prefs.Advanced && !IsNot4441() && CurrentContract().Level == '2' && ByOpponentUndoubled() && IsSuitStrain(of.Strain) &&
        of.Level == '1' && LengthOf(ContractSuit()) <= 1 && OppAgreedSuit() != 'b' && IsPassedHand() &&
        PartnerIsPassedHand() && OppRound() <= 2 && !exception)
        Double();
    return Result();
}

Step VeryLongSuitVoidInTheirs()
{
    const i32 ofs = OppFirstSuit();
    const bool level = ContractLevel() < 5 || (ContractLevel() == 5 && CurrentContract().Strain < FC.LSL);
    if (LevelNum(OF().Level) > 2 && OppOvercaller() == ' ' && FC.L >= 8 && LongSuitScore(FC.L) >= 11 && IsSuit(ofs) &&
        LengthOf(ofs) == 0 && level)
        Overcalls('1', FC.LSL);
    return Result();
}

Step LongSuitOverFourLevelContract()
{
    const i32 cs = ContractSuit();
    const bool shortThere = IsSuit(cs) && (LengthOf(cs) == 0 || (LengthOf(cs) == 1 && StopsOppSuit(true)));
    if (Prefs.Advanced && HCP >= 10 && !PartnerIsPassedHand() && CurrentContract().Level == '4' && CurrentContract().Strain < FC.LSL &&
        ByOpponentUndoubled() && (FC.L >= 8 || (FC.L == 7 && HandRank(FC.LS, 4) == kJack)) && LongSuitScore(FC.L) >= 10 &&
        OF().Level == '4' && OF().Strain != 't' && shortThere)
        Overcalls('1', FC.LSL);
    return Result();
}

} // namespace

void WeakerHandChain()
{
    using Rule = Step (*)();
    static constexpr Rule kRules[] = {
        BothMajorsOverInvertedRaise,   PreemptAfterJumpShift,       FourNotrumpOverFourMajor,
        StrongOvercallOfFourLevelOpening, VeryStrongOverFourMajor,  FourNotrumpForTheMinors,
        LongSuitOverFourLevelRaise,    OverFiveLevelOpening,        LeadDoubleOfEnemyStayman,
        FavourableVulnerabilityOvercall, LongSuitOverEnemyGame,     DoublesOfHighMinorOpening,
        OverMajorRaisedToGame,         CueBidWithFourFourFourOne,   OvercallOfFourLevelOpening,
        PenaltyDoubleOfFourDiamonds,   DoubleOfFourLevelMinor,      LongSuitOverNotrumpAuction,
        DoublesOverThreeNT,            DoubleOfFiveLevelMinor,      LongSuitWithVoidInTheirs,
        DoubleOfTheirRaiseWithShape,   VeryLongSuitVoidInTheirs,    LongSuitOverFourLevelContract,
    };
    for (Rule rule : kRules) {
        if (!FCActive()) return;
        const Step step = rule();
        if (step == Step::Done) return;
        if (step == Step::OnToOpenings) return;
    }
    if (FCActive()) PassFirstCall();
}

} // namespace kestrix
