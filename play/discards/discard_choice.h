// The discard choice of a seat that cannot or will not follow: its working
// record, the opening rules, the candidate search and the vetting rules.
// ChooseDiscard (declared with the shared predicates) answers true with
// the card in ChosenSuit and ChosenCardIdx, false for no decision.
#pragma once

#include "core/state.h"
#include "play/discards/entries.h"

namespace kestrix {

// DefLeadMarkF, set by the defenders' lead rules, is declared with the
// entries.

namespace discard {

// The record of one call of ChooseDiscard, shared by its nested steps.
struct TWork {
    // Taken at the start.
    i32 Dummy = 0, Partner = 0, Played = 0, OppShownSuit = 0;
    bool IsDef = false, IsDecl = false, TrumpsSeen = false;
    i32 LongMarked = 0, T = 0, SavedShortWeak = 0;
    // Saved before the signal rules.
    i32 E = 0;
    Arr<bool, 0, 3> SavedLedMarks{};
    // Per suit: kept out of the search, a long suit kept, the candidates.
    Arr<i32, 1, 4> Excluded{}, Kept{};
    Arr<bool, 1, 4> Found{};
    Arr<i32, 1, 4> Rank{}, Slot{};
    i32 FirstRejected = 0, SecondRejected = 0;
    bool Result = false, Done = false, Relaxed = false, Widened = false, LengthChoice = false;
    i32 Pass = 0;
    i32 Guard1 = 0, Guard2 = 0;
    bool GuardAsk = false;
    // The saved suit and slot of the partner-void rule.
    i32 SavedSuit = 0, SavedSlot = 0;
};

// What a vetting rule leaves to do.
enum class Step { Next, Rescan, End };

void ClearKeptLengths(TWork& w);
void ResetDiscardScan(TWork& w);
void RestoreDiscardState(TWork& w);
bool ScanAllowsSuit(const TWork& w, i32 suit);
void LoadKeptLongSuitLengths(TWork& w);
void DropKeptSuits(TWork& w);

// The candidate search, started at the scan or, with a candidate named by
// an opening rule, at the pass check. Returns the result.
bool CandidateSearch(TWork& w, bool atPassCheck);
// The vetting rules after the first ten, in their order.
Step LaterVettingRules(TWork& w);

// Ways a vetting rule ends its pass.
Step Reject(TWork& w);
Step MarkAndReject(TWork& w);
Step Accept(TWork& w);
// The lowest card of ChosenSuit becomes the candidate.
void LowestOfChosen();

// The suit led to the trick in progress, 0 before the lead.
i32 SuitLed();
bool CardLed();
bool PartnerWinning(const TWork& w);

} // namespace discard

} // namespace kestrix
