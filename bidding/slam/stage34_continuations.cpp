// The key-card follow-ups at stages '3' and '4'. At stage '3' the answering
// hand, after partner's next call, shows which of the two counts its step
// answer stood for, offers a long suit or notrump over partner's six, or
// passes; at stage '4' the sequence ends in six or seven of the agreed
// strain, or a pass. The inverted-minor twins do the same with the steps
// above the agreed minor.
#include "bidding/slam/slam_stages.h"

#include "bidding/common/keycard_marks.h"
#include "bidding/common/next_suit_above_contract.h"
#include "bidding/common/reads.h"
#include "bidding/common/slam_answers.h"
#include "bidding/slam/slam_dispatch.h"
#include "bidding/slam/slam_marks.h"
#include "bidding/slam/second_slam_reads.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/seats.h"
#include "core/sides.h"

namespace kestrix {

namespace {

// The working values of one stage-'3' turn.
struct Stage3Turn {
    bool& Done;
    TCallRec LC{};     // the side's last call
    TCallRec F{};      // the side's first bid
    WideChar AG = 'b'; // the agreed strain
    i32 KC = 0;        // key cards: aces (recorded as shown) and the trump king
    i32 LS = 0;        // the strictly longest suit, 0 when shared
    i32 LL = 0;        // its length
    WideChar LSL = 't';

    bool ThisSeatOpened() const { return F.By == BidLetter; }
    bool LastCallIsSixOfAgreed() const { return LC.Level == '6' && LC.Strain == AG; }
    bool PartnerAskedBlackwood() const { return BlackwoodAsker == PartnerLetter(); }
};

Stage3Turn ReadStage3(bool& done)
{
    Stage3Turn t{done};
    SideLastCall(t.LC);
    SideFirstBid(t.F);
    t.AG = SideAgreedSuit();
    t.KC = CountAndShowHonours(kAce) + (HasTrumpKing() ? 1 : 0);
    t.LS = LongestSuit();
    t.LL = LongestSuitLen();
    t.LSL = t.LS != 0 ? SuitToLetter(t.LS) : 't';
    return t;
}

// Partner signed off in the agreed strain below six: with three or four key
// cards the hand shows the higher count, the next suit up without the
// trump queen, the step above the contract with it.
bool ShowHigherKeyCardCount(Stage3Turn& t)
{
    if (!(t.LC.Strain == t.AG && t.LC.Level < '6' && (t.KC == 3 || t.KC == 4))) return false;
    const bool queen = HasTrumpQueen();
    WideChar strain = queen ? StepAboveContract(1) : NextSuitAboveContract();
    // Over a club contract the notrump-counting step names no strain; the
    // first step up is diamonds either way.
    if (strain == 'b') strain = NextSuitAboveContract();
    if (strain == 'b') return false;  // over notrump there is no step to show
    Auction.NewLevel = '1';
    KeycardAnswer.Step = queen ? 1 : 0;
    SetSideLevel4();
    t.Done = true;
    MakeBid(strain);
    KeycardAnswer.Strain = t.KC == 3 ? 'c' : 'd';
    KeycardAnswer.Seat = BidSeat;
    return true;
}

bool SingletonBelowAce(i32 suit) { return IsSuit(suit) && HandSuitLen(suit) == 1 && HandRank(suit, 1) < kAce; }

// Over partner's six the opener offers a seven-card side suit with the
// queen third when both of two small singletons are below the ace; a minor
// offered over an agreed major goes to seven notrump.
bool LongSuitOverPartnersSix(Stage3Turn& t)
{
    if (!(t.LastCallIsSixOfAgreed() && t.ThisSeatOpened() && t.LSL != t.AG && t.LL >= 7 &&
          HandRank(t.LS, 3) == kQueen && t.PartnerAskedBlackwood() && TwoOrMoreSingletons()))
        return false;
    const i32 first = LetterToSuit(SuitOfLength(1));
    if (!(SingletonBelowAce(first) && SingletonBelowAce(SecondSingletonNum()))) return false;
    WideChar strain = t.LSL;
    if (IsMajorStrain(t.AG) && IsMinorStrain(t.LSL)) {
        strain = 't';
        Auction.NewLevel = '7';
    }
    SetSideLevel4();
    t.Done = true;
    MakeBid(strain);
    return true;
}

// Over partner's six the opener with a six-card trump suit headed by the
// queen second, a two-key-card answer given, no singleton and a weak side
// doubleton offers notrump instead.
bool NotrumpOverPartnersSix(Stage3Turn& t)
{
    if (!(t.LastCallIsSixOfAgreed() && t.LC.Strain != 't' && LosingTricksX2() <= 12 && t.ThisSeatOpened() &&
          t.AG == t.F.Strain && t.LS != 0 && t.LSL == t.AG && t.LL < 7 && HandRank(t.LS, 2) == kQueen &&
          t.PartnerAskedBlackwood() && KeycardAnswer.Seat == BidSeat && KeycardAnswer.Step == 2 && !HasSingleton() &&
          (SideTwoOverOne() || PartnerJumpShifted()) && HasWeakDoubletonSideSuit()))
        return false;
    WideChar strain = 't';
    CloseSlamConv(t.Done);
    MakeBid(strain);
    return true;
}

// Nothing fits: pass. The seat has called, so the turn counts as decided
// (a clear flag would let the caller make a second call this turn).
bool PassAtStage3(Stage3Turn& t)
{
    PassBid();
    CountPass();
    t.Done = true;
    return true;
}

using Stage3Rule = bool (*)(Stage3Turn&);
constexpr Stage3Rule kStage3Rules[] = {ShowHigherKeyCardCount, LongSuitOverPartnersSix, NotrumpOverPartnersSix,
                                       PassAtStage3};

// ---- Stage '4' ----

struct Stage4Turn {
    bool& Done;
    WideChar AG = 'b';
    i32 KC = 0;  // aces and the trump king
};

void BidAgreedAndClose(Stage4Turn& t, WideChar level)
{
    Auction.NewLevel = level;
    WideChar strain = t.AG;
    CloseSlamConv(t.Done);
    MakeBid(strain);
}

// Below six with all five key cards between the hands: six.
bool SixWithAllKeyCards(Stage4Turn& t)
{
    if (!(ContractBelow('6') && StoredKeyCardCount() + t.KC == 5)) return false;
    BidAgreedAndClose(t, '6');
    return true;
}

// The asker with the kings for it bids the grand. Four kings can never go
// with the trump king missing, so only three kings and two key cards reach
// seven: the conditions stand as the method has them.
bool GrandByKings(const Stage4Turn& t)
{
    const i32 kings = CountKings();
    const bool enoughKings = kings == 4 || (kings == 3 && t.KC >= 2);
    const bool contractLow = ContractBelow('6') || (ContractAt('6') && ContractStrain() == 'c');
    return enoughKings && KeycardResponder == PartnerLetter() && BlackwoodAsker == BidLetter && contractLow &&
           !HasTrumpKing();
}

// The contract is not yet in the agreed strain: return to it.
bool ReturnToAgreedStrain(Stage4Turn& t)
{
    if (ContractStrain() == t.AG) return false;
    BidAgreedAndClose(t, GrandByKings(t) ? '7' : '1');
    return true;
}

bool PassAndCloseAtStage4(Stage4Turn& t)
{
    CloseSlamConv(t.Done);
    PassBid();
    CountPass();
    return true;
}

using Stage4Rule = bool (*)(Stage4Turn&);
constexpr Stage4Rule kStage4Rules[] = {SixWithAllKeyCards, ReturnToAgreedStrain, PassAndCloseAtStage4};

// The call at the level the last built call left, and stage '4'.
void BidKeptLevelToStage4(WideChar strain)
{
    SetSideLevel4();
    MakeBid(strain);
}

} // namespace

void Stage3Continue(bool& done)
{
    done = false;
    Stage3Turn t = ReadStage3(done);
    for (Stage3Rule rule : kStage3Rules)
        if (rule(t)) return;
}

void Stage4Continue(bool& done)
{
    done = false;
    Stage4Turn t{done, SideAgreedSuit(), CountAces() + (HasTrumpKing() ? 1 : 0)};
    // Without an agreed strain there is nothing to return to: the sequence
    // ends in a pass rather than a call with no strain.
    if (t.AG == 'b') {
        PassAndCloseAtStage4(t);
        return;
    }
    for (Stage4Rule rule : kStage4Rules)
        if (rule(t)) return;
}

void MinorStage3Continue(bool& done)
{
    TCallRec lc{};
    SideLastCall(lc);
    const WideChar ag = SideAgreedSuit();
    done = true;
    if (lc.Strain == ag) {
        PassBid();
        CountPass();
        return;
    }
    const bool queen = HasTrumpQueen();
    if (ag == 'd' && CallIs(lc, '5', 'c') && queen) BidKeptLevelToStage4('h');
    else if (ag == 'c' && CallIs(lc, '5', 't') && queen) BidKeptLevelToStage4('d');
    else BidKeptLevelToStage4(ag);
}

void MinorStage4Continue(bool& done)
{
    TCallRec lc{};
    SideLastCall(lc);
    WideChar ag = SideAgreedSuit();
    if (lc.Strain == ag) {
        PassBid();
        CountPass();
    } else {
        const bool stepAboveMinor = lc.Level == '5' && ((lc.Strain == 'h' && ag == 'd') || (lc.Strain == 'd' && ag == 'c'));
        Auction.NewLevel = stepAboveMinor ? '7' : '1';
        MakeBid(ag);
    }
    CloseSlamConv(done);
}

} // namespace kestrix
