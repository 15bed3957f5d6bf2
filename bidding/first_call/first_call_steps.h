// Working values and sub-steps shared by the rule groups of the first-call
// decider. The values are computed once when the decider starts and every
// rule group reads and writes them; they live only for one decision.
#pragma once

#include "core/state.h"
#include "core/hand_shape.h"
#include "core/conventions.h"
#include "bidding/common/reads.h"

namespace kestrix {

struct TFirstCallValues {
    bool Decided = false;
    WideChar Strain = 'b';
    bool LongSuitF = false;
    bool TakeoutF = false;
    bool PassedF = false;
    bool CallMadeF = false;
    bool Left = false;       // the seat has passed at once; the decider ends
    i32 Stopped = 0;
    i32 LS = 0;              // strictly longest suit, 0 when shared
    WideChar LSL = 'b';      // its strain letter
    i32 L = 0;               // its length
    i32 LTC = 0;             // losers in half losers
    WideChar OLS = ' ';      // the opponents' last suit, ' ' none
    i32 OLSN = -1;
    TCallRec MyLast, MyFirst, OppFirst, OppSecond;
    i32 Long8 = 0;
    WideChar WorkStrain = 'b';
    i32 SideRun = 0;
    i32 Aces = 0;
    i32 AKQSuits = 0;
    bool Vul = false;
    WideChar TopEq = '0';
    i32 CallsAtStart = 0;    // the recorded calls when the decision began
};

extern TFirstCallValues FC;

// Small readings of the working values and the auction.
bool FCActive();          // neither decided nor left
bool NoBidYet();                  // no strain in the contract
bool NobodyHasBid();              // no level in the contract
bool ContractHasNoBidder();
bool HasNoCall(const TCallRec& c);   // no bidder in the cell
bool NoEnemyBid();                // the opponents' first bid has no level
bool InNTRange();
bool IsShape(int a, int b, int c, int d);
inline i32 OppFirstSuit() { return LetterToSuit(FC.OppFirst.Strain); }   // 0 when no suit
inline i32 OppLastSuitLen() { return LengthOf(FC.OLSN); }              // the bidder's length there

// Shared sub-steps.
void PassFirstCall();
void CommitOneLevelStrain();
void OpenOneSpade();
void OpenOneHeart();
void OpenOneDiamond();
void OpenOneClub();
void OpenOneFourCardMinor();
void OpenOneWorkStrain();
void DirectPreempt(WideChar level);
bool IsSlamLeadDirDouble();
bool MichaelsOpeningGate();

// One-level suit choice.
void ChooseOneLevelSuit();
void ChooseMinorOpening();
WideChar MinorOpeningStrain();
bool AllSuitsHeadedJackPlus();
bool HasAcesOrAKAndAce();
bool Balanced4432WithMinorHonour();
bool LongMinorFiveFourTwoTwo();
bool HasMajorStopper();

// Six-card-suit and preempt steps.
void PreemptOrOpenStep();
void SixCardSuitOpening();

// The competitive stages, in the decider's order.
void DoublerNextCallStage();       // after the side's own take-out double
void DirectSlamOpeningsStage();    // seven, six or five with long or solid suits
void CompetitiveEntriesStage();    // special entries, balancing, the gambling 3NT
void OverEnemyOpeningStage();      // take-out double or overcall
void EnemyActionStage();           // lead-directing doubles, preempts, the overcall chain
void WeakerHandChain();            // the calls of hands below the overcall gate

// The rule groups, in the decider's order.
void StrongOpeningsStage();      // strong twos, 2NT and higher
void OneNotrumpByRange();        // 1NT or one of a suit
void PreemptAndStrengthStage();  // preempts and one-level openings by strength
void LateOpeningRules();         // third and fourth seat, weak twos, last tests

// The two-level openings: the rules under which the decider opens with a
// strong two (ChooseStrongTwo) or may open with a weak two (ChooseWeakTwo),
// in the order the decider tries them.
bool StrongTwoByPointsOrBenjaminOneSuiter();
bool StrongTwoBalancedWithFourQuickTricks();
bool StrongTwoOnTwentyTwoWithStrongNotrump();
bool StrongTwoSixCardMajorWithShortness();
bool StrongTwoFourThreeThreeThreeOnTwentyTwo();
bool StrongTwoFourThreeThreeThreeWithFiveQuickTricks();
bool StrongTwoGameHandWithoutVoid();
bool StrongTwoUnbalancedGameHand();
bool StrongTwoEightCardSuitWithTwoShortSuits();
bool StrongTwoSevenCardSuitWithThreeAces();
bool StrongTwoSevenCardSuitWithVoid();
bool StrongTwoFiveFourWithVoid();
bool StrongTwoSixCardSuitWithVoid();
bool StrongTwoSevenCardSuitWithTwoVoids();
bool StrongTwoFiveFiveMajors();
bool StrongTwoSixOrSevenCardMinor();
bool StrongTwoFourFourFourOneWithSingletonAce();
bool StrongTwoEightCardSuitWithShortnessAndControls();
bool StrongTwoSixFourMajorWithVoid();
bool StrongTwoSixCardMinorWithoutShortness();
// While nothing is decided and the rule holds: ChooseStrongTwo decides.
bool TryStrongTwo(bool (*rule)());

// The decider's own strong twos: two of the long suit under Acol, and the
// strong-two system's opening (OpenStrongTwo). True when the rule held.
bool OpenAcolStrongTwo();
bool OpenStrongTwoOnPointsOrLosers();
bool OpenStrongTwoOfSevenCardSuitWithThreeAces();

bool WeakTwoBySuitQualityAndPoints();
bool WeakTwoOpponentsNotVulnerable();
bool WeakTwoSixCardSuitUpToTen();
bool WeakTwoFiveCardMajorInThirdSeat();
bool WeakTwoSixCardMajor();
// While nothing is decided and the rule holds: ChooseWeakTwo may decide.
void TryWeakTwo(bool (*rule)());

inline void DecideFirstCall(WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    FC.Strain = strain;
    FC.Decided = true;
}
inline bool FirstCallLongSuitIsMajor() { return IsMajorSuit(FC.LS); }
inline i32 LongSuitRank(i32 slot) { return HandRank(FC.LS, slot); }

} // namespace kestrix
