// The lead's state that the play rules share: the opening lead of the deal,
// the leader's facts gathered once per computer lead, and the flags and suit
// notes the lead rules set for later tricks.
#pragma once

#include "core/seats.h"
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
// The seat to act made the opening lead; its partner did.
inline bool LedFirst() { return OpeningLd.Leader == BidLetter; }
inline bool PartnerLedFirst() { return OpeningLd.Leader == PartnerLetter(); }
// The seat to act made the opening lead, and in CurSuit.
inline bool OwnOpeningSuit() { return LedFirst() && OpeningLd.Suit == CurSuit; }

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
// A defender has led the top of a weak-dummy suit to keep the lead rules
// of later tricks off that suit's card choice; cleared per deal.
extern bool DefLdDoneF;
extern bool DrawTrumpsChosenF;
extern i32 DrawTrumpCalls;
// A side suit where declarer and dummy hold few honours and short lengths
// (set by the loser count at the start of play), 0 = none.
extern i32 ShortWeakSuit;

// Where the inline cascade of the declaring side starts.
enum class LeadCascadeStart { First, OwnPlan, LongFit };

} // namespace kestrix
