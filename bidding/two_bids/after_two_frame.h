// The working values of the later calls after the side's two-level opening
// (BidAfterTwoOpening), read once on entry, and the ways its rules end.
// The rule blocks each live in their own file and share these.
#pragma once

#include "bidding/two_bids/two_bid_helpers.h"
#include "core/state.h"
#include "core/conventions.h"
#include "core/auction_tests.h"
#include "bidding/common/reads.h"

namespace kestrix::two_bids {

struct TAfterTwo {
    i32 Longest = 0;          // the strictly longest suit, 0 when shared
    WideChar LongestLetter = 't';
    i32 LongestLen = 0;       // 0 when shared
    TCallRec Second, Third, Fourth;
    i32 SecondSuit = -1;
    i32 LastCallLen = -1;     // in the suit of the side's last call
    // That suit, as the length reading leaves it in CurSuit; kept here since
    // some readings the rules call move the cursor.
    i32 LastSuit = 0;
    i32 Aces = 0;
    WideChar Agreed = 'b';    // the side's agreed strain as read on entry
    bool SideFlagValue = false;
    bool StaymanUsed = false;
    bool BenjClub = false;
    bool StrongTwo = false;
    TCallRec OppFirst;
};

extern TAfterTwo AT;

// ---- Ways a rule ends; each returns true (the rule fired).
bool AtBid(WideChar level, WideChar strain);  // level 0: the level as it stands
bool AtAgreeBid(WideChar level, WideChar strain);
bool AtAskAces();
bool AtAgreeAndAsk(WideChar strain);
// Switches to Gerber (and clears the notrump mark when asked), asks for aces.
bool AtGerberAsk(bool clearNT);
bool AtPass();       // the pass is made here
// A penalty double of the opponents' undoubled contract; false (nothing
// done) when the double would not be a legal call.
bool AtDouble();
bool AtCanDouble();

// ---- Readings.
bool AtNotDoubled(); // the contract is neither doubled nor redoubled
bool AtByOpponent(); // the contract's bidder is neither this seat nor partner, not 'Z'
bool AtPenaltyTest();
bool AtOppsBid();    // the opponents have made a first bid
i32 AtSlot(i32 suit, i32 slot);
i32 AtLast(i32 slot);      // the last-call suit (CurSuit), by slot
i32 AtLong(i32 slot);      // the longest suit, by slot
i32 AtLenOf(WideChar strain);
bool AtLongMinor();
bool AtLongMajor();
WideChar AtFirstVoid();

// The second, third and fourth bids' strains, and small readings the rule
// blocks share.
inline WideChar SS() { return AT.Second.Strain; }
inline WideChar TS() { return AT.Third.Strain; }
inline WideChar FS() { return AT.Fourth.Strain; }
inline bool NoAgreed() { return AT.Agreed == 'b'; }
inline bool NotInNT() { return ContractStrain() != 't'; }
inline bool PartnersAt(i32 level) { return PartnerHoldsContract() && ContractLevel() == level; }
inline bool PartnersUpTo(i32 level) { return PartnerHoldsContract() && ContractLevel() <= level; }
// The king first or second in the suit.

// ---- The rule blocks in cascade order, each true when it ended the routine.
bool AfterTwoSlamRules();
bool AfterTwoGameRules();
bool AfterTwoLongSuitRules();
bool AfterTwoAgreedSuitRules();
bool AfterTwoJumpShiftRules();
bool AfterTwoClosingRules();

} // namespace kestrix::two_bids
