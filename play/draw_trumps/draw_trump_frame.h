// The trump-drawing chain's frame: its entry facts, the step a block hands
// back to the frame, and its blocks, in the chain's order. Each block is one
// file of this folder named for what it decides; each rule of a block runs
// only while nothing is decided unless the block says otherwise, so the frame
// runs every block and only the steps below change its order.
#pragma once

#include "core/state.h"
#include "play/draw_trumps/entries.h"

namespace kestrix {

// What the frame does after a block.
enum class DrawStep {
    Next,            // go on with the next block
    Convergence,     // the point where the first stretches meet: the block of
                     // trump honours and the long trump fit
    SingletonGroup,  // the group of strong trumps and singleton leads
    HandOver,        // the end of the first half: the second half runs when
                     // nothing is decided
    Return,          // leave the chain at once, without the hand-over
};

// The facts both halves of the chain read, taken once by each half's first
// block in the order the chain gives; the pair of suits is the second half's
// own (the last two suits found held, read by its later blocks).
struct TDrawTrumpFacts {
    TCallRec SideFirstBid{' ', ' ', ' '};
    bool TrumpsGone = false;
    bool MoreTrumps = false;
    i32 Trumps = 0;
    i32 Dummy = 0;
    i32 Partner = 0;
    bool IsDecl = false;
    i32 CardsPlayed = 0;
    i32 OppSuit = 0;
    i32 LongSuit = 0;
    i32 OppsOutSuit = 0;  // the second half's: a suit both opponents are out of
    // The second half's own: the suit led last, the first suit partner ruffed
    // that the leader holds, and the suit the side's memo keeps.
    i32 LedSuit = 0;
    i32 PartnerRuffSuit = 0;
    i32 MemoSuit = 0;
    i32 PairA = 0, PairB = 0;
    // The second half's middle block has ended (one of its rules fired or
    // ended it without a card): its later groups are passed over and the
    // chain goes on with the blocks after it.
    bool MiddleBlockEnded = false;
};

// The second half of the chain, run by the first half's hand-over.
void DrawTrumpRules2(bool& Decided);

// The first half's blocks, in order.
DrawStep DrawTrumpOpeningRules(bool& Decided, TDrawTrumpFacts& facts);
DrawStep SafetyPlaysTwoTrumpsOut(bool& Decided, TDrawTrumpFacts& facts);
DrawStep OneTrumpOutTowardEntry(bool& Decided, TDrawTrumpFacts& facts);
DrawStep RuffingPlansSlamEntries(bool& Decided, TDrawTrumpFacts& facts);
DrawStep TrumpHonoursLongTrumpFit(bool& Decided, TDrawTrumpFacts& facts);
DrawStep TrumpsAsLongestFit(bool& Decided, TDrawTrumpFacts& facts);
DrawStep TrumpLongFitGroup(bool& Decided, TDrawTrumpFacts& facts);
DrawStep StrongTrumpsSingletonGroup(bool& Decided, TDrawTrumpFacts& facts);
DrawStep TopTrumpLeadsSlamPlans(bool& Decided, TDrawTrumpFacts& facts);
DrawStep TowardDummyLongSuit(bool& Decided, TDrawTrumpFacts& facts);
DrawStep EntriesFinessesRuffingLeads(bool& Decided, TDrawTrumpFacts& facts);
DrawStep TrumpFinessePartnerEntryPlans(bool& Decided, TDrawTrumpFacts& facts);
DrawStep SideSuitsTrumpsInControl(bool& Decided, TDrawTrumpFacts& facts);
DrawStep PartnerWinnersKeptPlan(bool& Decided, TDrawTrumpFacts& facts);
DrawStep LateTrumpHonoursLongFit(bool& Decided, TDrawTrumpFacts& facts);
DrawStep LowTowardPartnerLastBlocks(bool& Decided, TDrawTrumpFacts& facts);

// The second half's blocks, in order.
DrawStep DrawTrumps2OpeningRules(bool& Decided, TDrawTrumpFacts& facts);
DrawStep MiddleBlockOpeningRules(bool& Decided, TDrawTrumpFacts& facts);
DrawStep MiddleBlockMastersEntries(bool& Decided, TDrawTrumpFacts& facts);
DrawStep MasterGroupFirstRules(bool& Decided, TDrawTrumpFacts& facts);
DrawStep MasterGroupSlamRuffs(bool& Decided, TDrawTrumpFacts& facts);
DrawStep MasterGroupDefault(bool& Decided, TDrawTrumpFacts& facts);
DrawStep LongTrumpBlock(bool& Decided, TDrawTrumpFacts& facts);
DrawStep HoldPlanPartnerTrumps(bool& Decided, TDrawTrumpFacts& facts);
DrawStep PartnerEntriesRuffSuitsAceKing(bool& Decided, TDrawTrumpFacts& facts);
DrawStep SlamPlansEndgameLastResorts(bool& Decided, TDrawTrumpFacts& facts);

// Tests of the second half that read its facts and pair of suits.
bool PairSideSuitHasWinner(TDrawTrumpFacts& facts);
bool FollowUpFromVoid(TDrawTrumpFacts& facts);

} // namespace kestrix
