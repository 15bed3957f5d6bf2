// The dispatcher of the computer's lead at tricks 2 to 13 (and of the Hint
// command when the user is on lead), with the declaring side's lead chains
// of suit contracts.
#pragma once

#include "core/state.h"

namespace kestrix {

// The opening lead of the deal.
struct TOpeningLdRec {
    i32 Seat = 0;
    i32 Rank = 0;
    i32 Suit = 0;
    WideChar Leader = 0;
};
extern TOpeningLdRec OpeningLd;

// Facts about the leader computed once at the entry of a lead decision and
// read by every rule of the cascade.
struct TLeadFacts {
    i32 Leader = 0;
    i32 Partner = 0;
    i32 Trumps = 0;
    i32 Dummy = 0;
    bool IsDecl = false;
    bool TrumpsGone = false;
    i32 CardsPlayed = 0;
    i32 LedSuit = 0;
    i32 LongestSuit = 0;
    bool MoreTrumps = false;
    i32 StrongSuit = 0;
    TCallRec SideFirst{' ', ' ', ' '};
    TCallRec OppFirst{' ', ' ', ' '};
    i32 SideNoteSuit = 0;
    bool SkipToClosing = false, OwnPlanResume = false, SkipLongFitResume = false;
    i32 Suit1 = 0, Suit2 = 0;
};

extern bool PlanRecFlag;
extern bool LdToPartnerF;
extern bool DrawTrumpsChosenF;
extern i32 DrawTrumpCalls;
// A side suit where declarer and dummy hold few honours and short lengths
// (set by the loser count at the start of play), 0 = none.
extern i32 ShortWeakSuit;

// The lead at tricks 2 to 13 of the seat made the seat to play: chosen by
// the rules and left in the cursors for the leader; true when the rules
// chose one. With `closingChose`, it is told whether the closing steps of
// the lead chose it themselves because no earlier rule had decided.
bool ChooseLeadCd(bool* closingChose = nullptr);

// Where the inline cascade of the declaring side starts.
enum class LeadCascadeStart { First, OwnPlan, LongFit };

// The declaring side's rule chains.
void LeadRulesB(bool& Decided);
void LeadRulesC(bool& Decided);
void LeadRulesLast(bool& Decided);
void DeclarerLeadCascade(bool& Decided, TLeadFacts& facts, LeadCascadeStart start);

} // namespace kestrix
