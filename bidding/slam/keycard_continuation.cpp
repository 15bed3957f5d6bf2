#include "bidding/slam/keycard_continuation.h"

#include "bidding/common/keycard_marks.h"
#include "bidding/common/next_suit_above_contract.h"
#include "bidding/common/reads.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/answer_steps.h"
#include "bidding/slam/slam_marks.h"
#include "bidding/slam/trump_fit.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// The working values of the reply.
struct Continuation {
    TCallRec Last, First, Second, Third, OppFirst;
    WideChar Agreed = 'b';
    i32 Aces = 0, KeyCards = 0;
    bool TrumpKing = false, TrumpQueen = false;
    bool AskerIsPartner = false;  // partner is the recorded 4NT asker
};

Continuation ReadContinuation()
{
    Continuation c;
    SideLastCall(c.Last);
    SideFirstBid(c.First);
    SideSecondBid(c.Second);
    SideThirdBid(c.Third);
    OppFirstBid(c.OppFirst);
    c.Agreed = SideAgreedSuit();
    c.TrumpKing = HasTrumpKing();
    c.TrumpQueen = HasTrumpQueen();
    c.Aces = CountAndShowHonours(kAce);
    c.KeyCards = c.Aces + (c.TrumpKing ? 1 : 0);
    c.AskerIsPartner = BlackwoodAsker == PartnerLetter();
    return c;
}

// The key cards counted again, the aces recorded as shown once more.
i32 KeyCardsRecounted(const Continuation& c) { return CountAndShowHonours(kAce) + (c.TrumpKing ? 1 : 0); }

bool ShortSuit() { return HasVoid() || HasSingleton(); }

bool NoOpposingBid(const Continuation& c) { return !HasCall(c.OppFirst); }

bool ContractFiveOfAgreed(const Continuation& c) { return ContractAt('5') && ContractStrain() == c.Agreed; }

// With the queen the steps go one or two up (two with the trump king too);
// without it the next suit. The follow-ups wait at stage '4'.
void QueenWithFourOrFive(const Continuation& c, WideChar& strain)
{
    if (!c.TrumpQueen) {
        strain = NextSuitAboveContract();
    } else {
        strain = StepAboveContract(c.TrumpKing ? 2 : 1);
        // The queen is shown in both steps: its holder is the queen's answerer.
        KeycardResponder = BidLetter;
    }
    SlamConvUsedF = false;
    SetSideLevel4();
}

bool AnswersRecordedAsk(const Continuation& c, WideChar& strain)
{
    if (!(AskAnswer.Seat == PartnerBidSeat() && c.Last.Strain == AskAnswer.Strain)) return false;
    const bool kingThere = c.Last.Strain != 't' && KingFirstOrSecond(SuitOfCallOrNone(c.Last));
    strain = kingThere ? NextStepSkippingTrump() : c.Agreed;
    return true;
}

bool AnswersQueenAsk(const Continuation& c, WideChar& strain)
{
    if (c.Last.Strain == c.Agreed || c.Last.Strain == 't') return false;
    AnswerQueenAsk(strain);
    return true;
}

bool SlamWithThreeAcesAfterTwoOverOne(const Continuation& c, WideChar& strain)
{
    if (!(c.Last.Strain == c.Agreed && c.KeyCards >= 4 && c.Last.By == BlackwoodAsker && c.Aces == 3 &&
          SideTwoOverOne() && (c.TrumpKing || c.TrumpQueen) && HoldsAce(kDiamonds) && AdjPts >= 20))
        return false;
    strain = c.Agreed;
    return true;
}

bool QueenAnswerWithFourOrFive(const Continuation& c, WideChar& strain)
{
    if (!(c.Last.Strain == c.Agreed && c.KeyCards >= 4)) return false;
    QueenWithFourOrFive(c, strain);
    return true;
}

// The seat opened the side's 2C under Benjamin twos in a weak-two auction.
bool WeakTwoRules(const Continuation& c, WideChar& strain)
{
    if (!(MadeByBidder(c.First) && CallIs(c.First, '2', 'c') && IsConvOn("BenjF") && c.Last.Strain == c.Agreed &&
          c.AskerIsPartner && SideOpenedWeakTwo()))
        return false;
    if (CountKings() >= 3 && c.TrumpKing && c.TrumpQueen && ShortSuit()) {
        Auction.NewLevel = '7';
        strain = c.Agreed;
        SlamConvUsedF = true;
        return true;
    }
    if (IsMinorStrain(c.Agreed) && ContractAt('5')) {
        strain = c.Agreed;
        SlamConvUsedF = true;
        return true;
    }
    return false;
}

bool StrongTwoSlamAtFive(const Continuation& c, WideChar& strain)
{
    if (!(c.Last.Strain == c.Agreed && c.AskerIsPartner)) return false;
    if (!(KeyCardsRecounted(c) >= 3 && ContractAt('5') && SideFirstBidStrongTwo() && SideOpenedWeakTwo()))
        return false;
    strain = c.Agreed;
    SlamConvUsedF = true;
    return true;
}

bool StrongTwoQueenAnswer(const Continuation& c, WideChar& strain)
{
    if (!(c.Last.Strain == c.Agreed && c.AskerIsPartner && c.KeyCards >= 3 && ContractBelow('6') &&
          SideFirstBidStrongTwo() && SideOpenedWeakTwo()))
        return false;
    QueenWithFourOrFive(c, strain);
    return true;
}

// The kings outside the trump suit at the six level. Four such kings answer
// clubs like none: the steps name no strain for them and the turn needs one.
bool KingAnswer(const Continuation& c, WideChar& strain)
{
    if (c.Last.Strain != 't') return false;
    Auction.NewLevel = '6';
    const i32 kings = CountKings() - (c.TrumpKing ? 1 : 0);
    strain = "cdhsc"[kings < 0 ? 0 : kings];
    return true;
}

bool ShortInTheirSuit(const Continuation& c)
{
    const i32 s = SuitOfCallOrNone(c.OppFirst);
    return HasCall(c.OppFirst) && IsSuit(s) && HandSuitLen(s) <= 1;
}

// The raise to slam after the asker's sign-off in the agreed suit.
bool RaiseToSlam(const Continuation& c)
{
    const WideChar a = c.Agreed;
    const i32 k = c.KeyCards;
    const bool below6 = ContractBelow('6');
    if (k >= 3 && below6 && ShortInTheirSuit(c)) return true;

    const bool minorJump = IsMinorStrain(a) && c.Third.Strain == a && SideJumpBid() && c.Second.Strain != a;
    if (c.Aces >= 3 && a == c.First.Strain && below6 && (SideTwoOverOne() || HasJumpShifted() || minorJump))
        return true;

    if (k >= 3 && below6 && AdjPts >= 16 && MadeByBidder(c.First) && SideJumpBid() && SideTwoOverOne()) return true;

    const bool responderAfterJumpShift = !MadeByBidder(c.First) && a != c.First.Strain && LengthOfStrain(a) >= 6 &&
                                         IsTwoNotrump(c.Third) && PartnerJumpShifted();
    if (responderAfterJumpShift && below6 && AdjPts >= 15 && HasVoid() && c.Aces >= 1) return true;
    if (k >= 1 && responderAfterJumpShift && CardOfStrain(a, 3) >= kTen && ContractAt('5') && AdjPts >= 10 &&
        HasSingleton() && c.Aces == 0 && c.TrumpKing)
        return true;

    if (k >= 3 && MadeByPartner(c.First) && c.First.Strain == a && ContractFiveOfAgreed(c) && AdjPts >= 16 &&
        CardOfStrain(a, 2) == kKing && c.Aces >= 2 && OppsFirstBidThreePlus() &&
        (KingDoubletonSuit() == c.OppFirst.Strain || ShortInTheirSuit(c)))
        return true;

    if (k >= 3 && CardOfStrain(a, 2) >= kQueen && MadeByBidder(c.First) && c.First.Strain == a &&
        ContractFiveOfAgreed(c) && AdjPts >= 20 && c.Aces >= 3 && IsConvOn("Jacoby2NT") && IsTwoNotrump(c.Second) &&
        NoOpposingBid(c))
        return true;

    if (k >= 3 && CardOfStrain(a, 1) >= kQueen && MadeByBidder(c.First) && c.First.Strain != a &&
        ContractFiveOfAgreed(c) && AdjPts >= 16 && (c.Aces >= 3 || (c.Aces == 2 && c.TrumpKing)) &&
        SideTwoOverOne() && IsConvOn("Forcing1NTF") && c.Second.Strain == a && NoOpposingBid(c))
        return true;

    return KeyCardsRecounted(c) >= 3 && ContractAt('5') && AdjPts >= 14 && a != c.First.Strain &&
           NoOpposingBid(c) && c.Second.Strain == a;
}

// Seven after a strong-two opening and this seat's jump shift, with the
// top trumps and a short suit.
void GrandSlamAfterStrongTwo(const Continuation& c)
{
    if (AdjPts >= 19 && c.Agreed != c.First.Strain && c.AskerIsPartner && IsConvOn("ACOLF") && !IsConvOn("HerbF") &&
        c.TrumpKing && c.TrumpQueen && ShortSuit() && SideOpenedStrongTwo() && c.Second.Strain == c.Agreed &&
        HasJumpShifted())
        Auction.NewLevel = '7';
}

} // namespace

void AnswerQueenAsk(WideChar& strain)
{
    strain = 'b';
    if (!HasTrumpQueen() && !HasTrumpFit(10)) {
        KeycardAnswer.Step = 0;
        strain = NextSuitAboveContract();
    } else {
        KeycardAnswer.Step = 2;
        strain = StepAboveContract(2);
    }
    if (strain != 'b') {
        KeycardAnswer.Strain = strain;
        KeycardAnswer.Seat = BidSeat;
    }
}

void AnswerKeycardContinuation(bool& done, WideChar& strain)
{
    done = false;
    const Continuation c = ReadContinuation();
    if (AnswersRecordedAsk(c, strain) || AnswersQueenAsk(c, strain) || SlamWithThreeAcesAfterTwoOverOne(c, strain) ||
        QueenAnswerWithFourOrFive(c, strain) || WeakTwoRules(c, strain) || StrongTwoSlamAtFive(c, strain) ||
        StrongTwoQueenAnswer(c, strain) || KingAnswer(c, strain))
        return;

    if (c.Last.Strain == c.Agreed && c.AskerIsPartner && RaiseToSlam(c)) {
        Auction.NewLevel = '1';
        strain = c.Agreed;
    } else {
        done = true;
        SlamConvUsedF = true;
        PassChosenF = true;
    }
    GrandSlamAfterStrongTwo(c);
    SetSideLevel2();
}

} // namespace kestrix
