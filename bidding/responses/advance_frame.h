// The working values of one run of the advancer's answer to partner's
// overcall, shared by its rule groups, and the forms its rules end in.
#pragma once

#include "core/state.h"
#include "core/conventions.h"
#include "bidding/common/reads.h"
#include "bidding/competitive/entries.h"
#include "core/calls.h"
#include "core/sides.h"

namespace kestrix::advance {

struct AdvanceFrame {
    WideChar& Strain;
    i32 LongSuitNo = 0;
    WideChar LongSuitCh = 't';
    i32 LongSuitLen = 0;
    TCallRec SideLast{}, OppSecond{}, OppFirst{}, SideFirst{};
    i32 Len = -1;  // the bidder's length in the strain of partner's call
    i32 SideFirstSuitNo = -1;
    i32 OppLastSuitNo = -1;
    bool OppWeakTwo = false;
    bool JumpRaise = false, GameRaise = false, FiveLevelRaise = false;
    bool Done = false;
    bool SubDone = false;
};

// Partner holds the contract.
bool PartnerHolds();
// The long suit's quality sum (quality plus length).

// The forms a rule ends in; each returns true (the rule decided).
// A bid at `level` ('1' the cheapest), fixed or not, with the side's
// second bid stored.
bool Bid(AdvanceFrame& f, WideChar strain, WideChar level, bool fixed);
// A bid at the level the last call left in Auction.NewLevel (the call
// maker raises it to the cheapest legal level), with the second bid stored.
bool BidAtLevelLeft(AdvanceFrame& f, WideChar strain, bool fixed);
// The jump shift in `strain` (a jump over their higher contract, the next
// level over a lower one) with its marks; the caller makes the bid.
void SetJumpShiftIn(AdvanceFrame& f, WideChar strain);
// The responsive double of their undoubled contract, alerted; false (no
// call) when their contract cannot be doubled.
bool ResponsiveDoubleOfTheirs(AdvanceFrame& f);
// The pass that marks a passed hand.
bool Pass();
// The raise in partner's strain at the level the raise flags give.
bool BidPartnerStrain(AdvanceFrame& f);
// A bid in the strain already in f.Strain at a level by the fit.
bool BidChosenStrainByFit(AdvanceFrame& f);

// ---- The later groups, by the kind of the opening.
// The answers after an opposing weak two, to two-suited overcalls and the
// support rules.
void SuitOpeningSupportRules(AdvanceFrame& f);
// Hands of five or more total points over a suit opening.
void SuitOpeningMainRules(AdvanceFrame& f);
// The answers when the contract is a game, the Advanced raise of partner's
// major, and the hands of five to seven points with fewer than eight HCP;
// true when they decided (a call made or a pass).
bool GameContractsAndWeakValues(AdvanceFrame& f);
// Constructive values when partner has not jump-shifted: the first
// answers, the hands other than eight points and the eight-point hands;
// true when the routine ends (a call, a pass, or no call for a hand of
// eight points or fewer).
bool ConstructiveValues(AdvanceFrame& f);
// The answers to partner's jump overcall; true when they decided.
bool AnswersToPartnersJumpOvercall(AdvanceFrame& f);
// The main run's first group: a very long suit, raises when partner is
// outbid near game, partner's 3NT over a pre-empt, weak four-card raises,
// the cue bids and the passes of two passed hands; true when it decided.
bool LongSuitsAndGameRaises(AdvanceFrame& f);
// The main run's second group: new suits, the cue bid and the responsive
// double, invitational and game raises, and the hand-overs to the
// strong-hand and notrump groups; true when it decided or handed over.
bool NewSuitsAndInvitationalRaises(AdvanceFrame& f);
// The main run's third group: minimum raises with support, the jump shift
// in a major, notrump with their suit stopped, the take-out double or the
// own major, the cue bid, the ace asks and the constructive and game
// raises; true when it decided.
bool NotrumpEntriesAndConstructiveRaises(AdvanceFrame& f);
// The main run's fourth group: partner's notrump over a weak two or as the
// intervener, weak hands opposite partner's contract, the own long suit,
// 3NT and the raise over a weak two; true when it decided or handed over.
bool NotrumpOvercallsAndOwnLongSuits(AdvanceFrame& f);
// The closing group of the main run; ends the answer, with or without a call.
void ClosingGroup(AdvanceFrame& f);
// The strong-hand group, the notrump bid chosen by points and the notrump
// group of the main run; each ends the answer.
void StrongHandGroup(AdvanceFrame& f);
void NotrumpBidByPoints(AdvanceFrame& f);
void NotrumpGroup(AdvanceFrame& f);
// The answers over an opposing notrump opening.
void NotrumpOpeningRules(AdvanceFrame& f);
// The minors after partner's 2NT over their 1NT; may end without a call.
void MinorsOverPartnersTwoNotrump(AdvanceFrame& f);

// Small ends of a rule: the chosen strain bid and stored as the side's
// second bid; the cue bid of their suit; their side made no second bid.
inline bool BidAndStoreSecondBid(AdvanceFrame& f)
{
    MakeBid(f.Strain);
    StoreSideSecondBid(Auction.Contract);
    return true;
}
// A jump shift in the long suit, marked and stored as the side's second bid.
inline bool JumpShiftInLongSuit(AdvanceFrame& f)
{
    if (ContractStrain() >= f.LongSuitCh) SetJumpLevel();
    else SetNextLevel();
    f.Strain = f.LongSuitCh;
    MarkJumpShift(f.Strain);
    SetSideCallFlag();
    SetSideFlag(true);
    return BidAndStoreSecondBid(f);
}
inline bool CueBidOppSuitAndStop()
{
    CueBidOppSuit();
    return true;
}
inline bool OppsMadeNoSecondBid(const AdvanceFrame& f) { return f.OppSecond.By == ' '; }

} // namespace kestrix::advance
