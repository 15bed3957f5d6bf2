// The second slam decider: the call of a seat whose side stands at the
// second slam step with Roman Key Card on. After a Gerber ask it places the
// slam by the kings partner showed; with an agreed strain it reads the
// key-card or king answer and chooses six or seven, the agreed strain or
// notrump, or a pass. Its twin after an inverted minor raise reads the
// answer in the agreed minor. The rules after a key-card answer made by
// neither partner are in second_slam_no_answer_rules.cpp.
#include "bidding/common/hand_tests.h"
#include "bidding/common/keycard_marks.h"
#include "bidding/common/reads.h"
#include "bidding/common/resolve_key_card_answer.h"
#include "bidding/common/rule_table_tries.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/answer_steps.h"
#include "bidding/slam/second_slam_frame.h"
#include "bidding/slam/second_slam_reads.h"
#include "bidding/slam/slam_hand_tests.h"
#include "bidding/slam/slam_stages.h"
#include "core/first_bid_tests.h"

namespace kestrix {

namespace {
// A stored answer with no seat (none recorded) is nobody's.
bool AnsweredBy(i32 seat) { return KeycardAnswer.Seat != 0 && KeycardAnswer.Seat == seat; }
} // namespace

bool KeycardAnswerByPartnerOrSelf() { return AnsweredBy(PartnerBidSeat()) || AnsweredBy(BidSeat); }

i32 KingReplyCount()
{
    // A call in notrump or no suit shows no kings here: the rules that read
    // the count expect a suit answer.
    switch (SideLastCallNow().Strain) {
    case 'd': return 1;
    case 'h': return 2;
    case 's': return 3;
    default: return 0;
    }
}

bool LastCallIsTrumpStep(i32 n)
{
    const WideChar last = SideLastCallNow().Strain;
    switch (SideAgreedSuit()) {
    case 'c': return last == (n == 1 ? 'd' : 'h');
    case 'd': return last == (n == 1 ? 'h' : 's');
    case 'h': return last == (n == 1 ? 's' : 't');
    case 's': return n == 1 ? last == 't' : (last == 'c' && ContractAt('6'));
    default: return false;
    }
}

i32 StoredKeyCardCount()
{
    if (!AnsweredBy(PartnerBidSeat())) return 0;
    if (KeycardAnswer.Strain == 'c') return 3;
    if (KeycardAnswer.Strain == 'd') return 4;
    return 0;
}

} // namespace kestrix

namespace kestrix::second_slam {

i32 PartnershipKings() { return CountKings() + KingReplyCount(); }

bool QueensForNotrumpGrand()
{
    if (CountQueens() == 4) return true;
    return HasDoubleton() && CountQueens() >= 2 && TopRankOfStrain(FirstDoubletonSuit()) != kQueen;
}

namespace {

bool HasShortness() { return HasVoid() || HasSingleton(); }
bool IsCall(const TCallRec& c, WideChar level, WideChar strain) { return CallIs(c, level, strain); }
// A suit of five cards or more whose second or third card is the queen or
// better.
bool StrongFiveCardSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (LengthOf(s) >= 5 && (RankAt(s, 2) >= kQueen || RankAt(s, 3) >= kQueen)) return true;
    return false;
}
// The points of a strong hand facing partner's notrump opening.
bool NotrumpOpeningFacingPoints() { return AtLeastByRange(TotalPts, 20, 17, 16); }

// ---- Gerber without an agreed strain: every rule ends in notrump ----

bool AllKingsGerberGrand(SecondSlamFrame& f)
{
    const i32 k = CountKings();
    const WideChar s = f.LC.Strain;
    const bool allKings = (k == 3 && s == 'h') || (k == 2 && (s == 's' || s == 't')) ||
                          (f.F.Strain == 't' && PartnerOpened(f) && k == 1 && s == 't' && NotrumpOpeningFacingPoints());
    if (!allKings) return false;
    f.Call(StrongFiveCardSuit() || s == 't' ? '7' : '6', 't');
    f.Finish();
    return true;
}

bool LongSuitSlamFacingNotrump(SecondSlamFrame& f)
{
    if (!(f.F.Strain == 't' && PartnerOpened(f) && f.LL >= 6 && NotrumpOpeningFacingPoints() &&
          (LongCard(f, 3) >= kJack || LongCard(f, 2) == kKing)))
        return false;
    f.Call('6', f.LSL);
    f.Finish();
    return true;
}

bool SixNotrumpFacingOpening(SecondSlamFrame& f)
{
    if (!(PartnerOpened(f) && f.LL <= 6 && TotalPts >= 19)) return false;
    f.Call('6', 't');
    f.Finish();
    return true;
}

bool SixNotrumpAfterJumpShift(SecondSlamFrame& f)
{
    if (!(SeatOpened(f) && BalancedOr5422() && TotalPts >= 20 && PartnerJumpShifted() && f.TOO)) return false;
    f.Call('6', 't');
    f.Finish();
    return true;
}

bool CheapestNotrump(SecondSlamFrame& f)
{
    f.Call('1', 't');
    f.Finish();
    return true;
}

constexpr RuleOf<SecondSlamFrame> kGerberWithoutAgreedStrain[] = {
    AllKingsGerberGrand,
    LongSuitSlamFacingNotrump,
    SixNotrumpFacingOpening,
    SixNotrumpAfterJumpShift,
    CheapestNotrump,
};

// ---- Gerber with an agreed strain, and the Jacoby case ----

bool JacobyGerberBalancedSixNotrump(SecondSlamFrame& f)
{
    const WideChar fs = f.F.Strain;
    if (!((fs == 'h' || fs == 's' || fs == 't') && IsTwoNotrump(f.S2) && SeatAskedGerber() &&
          IsCall(f.T3, '3', 't') && IsConvOn("Jacoby2NT") && IsBalanced()))
        return false;
    f.Call('6', 't');
    f.Finish();
    return true;
}

// The inverted minor raise of the opener's minor, the side's strain.
bool InvertedRaiseOfOpening(const SecondSlamFrame& f)
{
    return IsConvOn("VelInvMinorR") && f.AG == f.F.Strain && f.S2.Level == '2' && f.S2.Strain == f.F.Strain &&
           f.AG <= 'd';
}

bool InvertedRaiseGrand(const SecondSlamFrame& f, i32 k)
{
    const bool highAnswer = f.LC.Strain == 's' || f.LC.Strain == 't';
    return InvertedRaiseOfOpening(f) && (k >= 2 || (k == 1 && !HasTrumpKing())) && HasShortness() &&
           (HasTrumpQueen() || highAnswer) && PartnerJumpShifted() && IsCall(f.T3, '3', 't') &&
           (k >= 3 || CountAces() >= 1 || highAnswer);
}

bool LimitRaiseGrand(const SecondSlamFrame& f, i32 k)
{
    return AdjPts >= 16 && !IsConvOn("Jacoby2NT") && IsConvOn("LmtRF") && IsCall(f.S2, '3', 't') &&
           (HasTrumpQueen() || RKCInUse) && k >= 2 && HasShortness() && (f.LC.Strain > 'd' || k > 2);
}

bool TransferNotrumpGrand(const SecondSlamFrame& f, i32 k)
{
    return PartnerOpened(f) && TransferDoneF &&
           ((f.LC.Strain == 't' && k == 1) || (f.LC.Strain == 's' && k == 2)) && PartnerJumpShifted() &&
           f.F.Level == '1' && NotrumpRangeForGrand() && BalancedOr5422() && QueensForNotrumpGrand();
}

bool KingsAddUpToFour(const SecondSlamFrame& f, i32 k)
{
    return (k == 3 && f.LC.Strain == 'h') || (k == 2 && f.LC.Strain == 's') || (k == 1 && f.LC.Strain == 't');
}

bool GerberAgreedStrainSlam(SecondSlamFrame& f)
{
    const i32 k = CountKings();
    if (InvertedRaiseGrand(f, k) || LimitRaiseGrand(f, k)) {
        Auction.NewLevel = '7';
    } else if (TransferNotrumpGrand(f, k)) {
        f.Call('7', 't');
        f.Finish();
        return true;
    } else {
        Auction.NewLevel = HasTrumpQueen() && KingsAddUpToFour(f, k) ? '7' : '6';
    }
    const bool bigBalanced = HCP >= 19 && !HasVoid();
    const bool mediumFlat = HCP >= 16 && HCP <= 18 && Shape4333() && f.T3.Level == '3' && PartnerJumpShifted();
    if (InvertedRaiseOfOpening(f) && (bigBalanced || mediumFlat) && f.LL <= 5 && f.T3.Strain == 't' &&
        f.LSL == f.AG) {
        f.X = 't';
        if (HCP < 19) Auction.NewLevel = '6';
    } else {
        f.X = f.AG;
    }
    f.Finish();
    return true;
}

constexpr RuleOf<SecondSlamFrame> kGerberWithAgreedStrain[] = {
    JacobyGerberBalancedSixNotrump,
    GerberAgreedStrainSlam,
};

// ---- This seat answered the last slam ask ----

void AfterOwnAskAnswer(SecondSlamFrame& f)
{
    Auction.NewLevel = '6';
    f.X = f.AG;
    if (IsAboveNextStep(AskAnswer.Strain) && f.AG != f.LC.Strain && HasTrumpQueen()) {
        Auction.NewLevel = '7';
        if (AskAnswer.Strain != f.AG && f.LL == 6 && LongCard(f, 4) == kTen) f.X = 't';
    }
    f.Finish();
}

// ---- The key-card answer made by the side ----

bool StepTwoKingDoubletonSignOff(SecondSlamFrame& f)
{
    if (!(KeycardAnswer.Step == 2 && f.S2.By == BidLetter && (f.TOO || HasJumpShifted()) && PartnerOpened(f) &&
          KeyCardsByStep(f) == 4 && CountKings() == 3 && HasTrumpKing() && !HasTrumpQueen() && HasTrumpJack() &&
          KingDoubletonSuit() != '0' && !HasSingleton()))
        return false;
    f.X = f.AG;
    f.MarkDone();
    return true;
}

bool StepTwoGrand(SecondSlamFrame& f)
{
    if (KeycardAnswer.Step != 2) return false;
    const i32 k = CountKings();
    const i32 total = KeyCardsByStep(f);
    const bool oneMissing = total == 4 && k == 3;
    const bool allFive = total == 5 && (k == 4 || (k == 3 && HasTrumpKing()) ||
                                        (k == 2 && HasTrumpKing() && TwoOrMoreSingletons()));
    if (!(oneMissing || allFive)) return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool StepOneAllKeyCardsGrand(SecondSlamFrame& f)
{
    const i32 k = CountKings();
    if (!(KeycardAnswer.Step == 1 && KeyCardsByStep(f) == 5 && (k == 4 || (k == 3 && HasSingleton())))) return false;
    f.Call('7', f.AG);
    f.Finish();
    return true;
}

bool StepOneOneMissingSix(SecondSlamFrame& f)
{
    if (!(KeycardAnswer.Step == 1 && KeyCardsByStep(f) == 4)) return false;
    f.Call('6', f.AG);
    f.Finish();
    return true;
}

bool AllKeyCardsKingsSixNotrump(SecondSlamFrame& f)
{
    const i32 k = CountKings();
    if (!((KeycardAnswer.Step == 0 || KeycardAnswer.Step == 1) && KeyCardsByStep(f) == 5 &&
          (k == 4 || (k == 3 && HasTrumpKing())) && CountQueens() >= 1))
        return false;
    f.Call('6', 't');
    f.Finish();
    return true;
}

bool StaymanOpenerAnsweredSix(SecondSlamFrame& f)
{
    if (!(SideUsedStayman() && LetterToSeat(f.F.By) == KeycardAnswer.Seat)) return false;
    f.Call('6', f.AG);
    f.Finish();
    return true;
}

bool PassPartnersSixOfAgreed(SecondSlamFrame& f)
{
    if (!IsCall(f.LC, '6', f.AG)) return false;
    f.PassWanted = true;
    return true;
}

bool CheapestAgreed(SecondSlamFrame& f)
{
    f.Call('1', f.AG);
    f.MarkDone();
    return true;
}

constexpr RuleOf<SecondSlamFrame> kAfterSidesKeycardAnswer[] = {
    StepTwoKingDoubletonSignOff,
    StepTwoGrand,
    StepOneAllKeyCardsGrand,
    StepOneOneMissingSix,
    AllKeyCardsKingsSixNotrump,
    StaymanOpenerAnsweredSix,
    PassPartnersSixOfAgreed,
    CheapestAgreed,
};

// ---- Prologue and routing ----

void ReadWorkingValues(SecondSlamFrame& f)
{
    f.AG = SideAgreedSuit();
    if (!IsSuitStrain(f.AG)) f.AG = 'b';
    f.AGNum = SuitOfStrain(f.AG);
    f.KC = CountAces() + (HasTrumpKing() ? 1 : 0);
    f.LC = SideLastCallNow();
    SideFirstBid(f.F);
    f.S2 = SideSecondBidNow();
    f.T3 = SideThirdBidNow();
    f.B4 = SideFourthBidNow();
    f.LS = LongestSuit();
    f.LL = LongestSuitLen();
    f.LSL = f.LS == 0 ? 't' : SuitToLetter(f.LS);
    f.TOO = SideTwoOverOne();
    // No key-card answer yet reads as the lowest step.
    f.KS = KeycardStep < 0 ? 0 : KeycardStep;
    f.PK = PartnerKeyCards();
}

void Decide(SecondSlamFrame& f)
{
    f.PassWanted = false;
    ReadWorkingValues(f);
    if (IsConvOn("GerberF")) {
        if (!Agreed(f))
            TryUntilOneFires(f, kGerberWithoutAgreedStrain);
        else
            TryUntilOneFires(f, kGerberWithAgreedStrain);
        return;
    }
    // Without Gerber the side has agreed a strain; with none recorded there
    // is nothing to place a slam in, and the caller's own rules go on.
    if (!Agreed(f)) return;
    if (AskAnswer.Seat != 0 && AskAnswer.Seat == BidSeat) {
        AfterOwnAskAnswer(f);
        return;
    }
    if (KeycardAnswerByPartnerOrSelf()) {
        TryUntilOneFires(f, kAfterSidesKeycardAnswer);
        return;
    }
    NoKeycardAnswerRules(f);
}

// ---- After an inverted minor raise ----

// The suit whose king the answer showed: the answer's own suit, and after
// notrump the suit two steps above the agreed minor.
i32 KingShownSuit(const SecondSlamFrame& f)
{
    if (f.LC.Strain == 't') return f.AG == 'd' ? kHearts : kDiamonds;
    return SuitOfStrain(f.LC.Strain);
}

void MinorDecide(SecondSlamFrame& f)
{
    f.X = 'b';
    f.PassWanted = false;
    ReadWorkingValues(f);
    // The twin serves auctions with a minor agreed; without one it has no
    // strain to bid and leaves the turn to its caller.
    if (!AgreedMinor(f)) return;
    const WideChar s = f.LC.Strain;
    if (s == f.AG) {
        f.PassWanted = true;
        return;
    }
    const bool kingAnswer = (s == 'c' && f.AG == 'd') || (s == 'd' && f.AG == 'c') ||
                            ((s == 'h' || s == 's') && AgreedMinor(f)) || s == 't';
    if (kingAnswer) {
        if (!KingFirstOrSecond(KingShownSuit(f)) && (HasTrumpQueen() || RKCInUse)) {
            f.Call('7', f.AG);
            f.Finish();
        }
        return;
    }
    f.Call('1', f.AG);
    f.Finish();
}

} // namespace

} // namespace kestrix::second_slam

namespace kestrix {

void SlamStep2Decider(bool& done, bool& passWanted, WideChar& strain)
{
    second_slam::SecondSlamFrame f{done, passWanted, strain};
    second_slam::Decide(f);
}

void MinorKeyCardDecider(bool& done, bool& passWanted, WideChar& strain)
{
    second_slam::SecondSlamFrame f{done, passWanted, strain};
    second_slam::MinorDecide(f);
}

} // namespace kestrix
