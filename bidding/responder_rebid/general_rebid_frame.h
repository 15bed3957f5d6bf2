// The working values of the general responder's rebid: the caller's flag
// and strain, the side's calls and the hand facts read once at entry, the
// short reads its rule groups share, and the groups themselves in the
// order the entry tries them.
#pragma once

#include <span>

#include "bidding/common/rule_module.h"
#include "core/play_state.h"

namespace kestrix::responder_rebid {

struct GeneralRebidFrame {
    bool& Done;        // set by the rows that decide, and at the end
    WideChar& Strain;  // the strain chosen so far ('b' none)

    bool SideFlag = false;
    i32 LongSuit = 0;     // strictly longest suit, 0 when the length is shared
    i32 LastLen = -1;     // length in the last call's suit: 0 notrump, -1 pass
    TCallRec First{};     // the side's first bid (blank when none)
    TCallRec Last{};      // the side's last call; By 'D' after a double
    TCallRec Second{};    // the side's second bid
    TCallRec OppFirst{};  // the opponents' first bid
    WideChar OppLast = ' ';
    i32 LongLen = 0;
    bool JumpShifted = false;  // the seat's own mark, handed to the fourth-suit test
    i32 FirstLen = 0;
    // No strictly longest suit reads as 'b': below every strain, equal to none.
    WideChar LongStrain = 'b';
    i32 FirstFit = 0;  // the side's estimated length in the first bid's suit
    i32 LastFit = 0;   // the same for the last call's suit
    bool Returned = false;  // a row has ended the decider

    // The k-th card of the last call's suit, 0 when that call names no suit.
    i32 LastCard(i32 k) const { return RankAt(SuitOfCallOrNone(Last), k); }
    i32 FirstCard(i32 k) const { return RankAt(SuitOfCallOrNone(First), k); }
    i32 LongCard(i32 k) const { return RankAt(LongSuit, k); }
    bool LastIsDouble() const { return Last.By == 'D'; }
    bool LongSuitMajor() const { return LongSuit == 1 || LongSuit == 2; }
    bool HasFirstBid() const { return First.Level != ' '; }
};

// A row of a group: true when it applies (the first that applies wins).
using GeneralRebidRule = RuleOf<GeneralRebidFrame>;

// Loads the values the rows read, in the order the decider computes them.
void LoadGeneralRebidValues(GeneralRebidFrame& f);

// Tries the rows in order and answers whether one applied.
bool FirstRowThatApplies(std::span<const GeneralRebidRule> rows, GeneralRebidFrame& f);

// Four spades after 1H: the fourth suit, forcing (the row applies once the
// fourth suit is spades, whatever the call maker builds).
bool BidFourthSuitInSpades(GeneralRebidFrame& f);

// The preference between the side's first and last suits: writes Strain
// by the first row that applies, else leaves it.
void ChoosePreferenceSuit(GeneralRebidFrame& f);

// The first two groups as the decider runs them: the weak hands' choice,
// then, with no strain chosen, the choice at any strength.
void ChooseWeakHandStrain(GeneralRebidFrame& f);
void ChooseStrainAnyStrength(GeneralRebidFrame& f);

// The weak hands (9 total points or less): a first choice, then, while no
// strain is chosen, the second choice.
std::span<const GeneralRebidRule> WeakHandFirstChoiceRows();
std::span<const GeneralRebidRule> WeakHandSecondChoiceRows();
// Any strength, no strain chosen yet: long majors, fourth suit, jumps and
// the second suit; then the fit rows of a side without two suits.
std::span<const GeneralRebidRule> UnchosenStrainRows();
std::span<const GeneralRebidRule> OneSuitFitRows();
// The weak-hand passes and the competitive fit raise; the skip test before them.
bool WeakPassesSkipped(const GeneralRebidFrame& f);
std::span<const GeneralRebidRule> WeakPassRows();
// Rows that end the decider when they apply.
std::span<const GeneralRebidRule> EndingRows();
// The notrump choices; true from the last row when the hand goes on to the
// level tree of a chosen suit.
std::span<const GeneralRebidRule> NotrumpChoiceRows();

// The later groups of the decider: the level tree of a chosen suit, the
// adjustments, the closing decisions (true when one ends the decider) and
// the final refinements (Returned set when a row ends the decider).
void GeneralRebidLevelTree(GeneralRebidFrame& f);
void GeneralRebidAdjustments(GeneralRebidFrame& f);
bool GeneralRebidClosingDecisions(GeneralRebidFrame& f);
void GeneralRebidRefinements(GeneralRebidFrame& f);

// A jump in the strain: one level above the cheapest legal level.
void BidJumpIn(WideChar strain);
// The side's fourth suit exists (the seat's jump-shift mark handed on).
bool FourthSuitExists(const GeneralRebidFrame& f);
// Shared endings of the final rows: a pass chosen and the decider left
// with Done as it was (the caller passes); a pass decided with the agreed
// strain and the level freed; a pass decided with the level freed; three
// with the side's jump marked.
bool ChoosePassAndReturn(GeneralRebidFrame& f);
bool PassAndReset(GeneralRebidFrame& f);
bool PassAndFreeTheLevel(GeneralRebidFrame& f);
bool JumpToThree(GeneralRebidFrame& f);
// The final rows for a strain that is not the side's (or is theirs), and
// for the side's own strain once agreed.
std::span<const GeneralRebidRule> OtherStrainRows();
std::span<const GeneralRebidRule> AgreedStrainRows();
// The fourth suit at the cheapest level with the side's forcing marks;
// false, and nothing changed, when there is no fourth suit.
bool MarkFourthSuitForcing(GeneralRebidFrame& f);

} // namespace kestrix::responder_rebid
