// The values the declaring side's notrump lead rules compute once on entry
// and share with all their rule blocks, and the blocks themselves, tried in
// this order by NTLeadRules.
#pragma once

#include "core/state.h"

namespace kestrix {

// Where the routine goes on after a block hands over past its neighbours.
enum class TNTDeclResume {
    None,          // the next block in order
    TenaceBlock,   // the leads toward partner's tenaces (the blocks before are passed over)
    LongFitStart,  // the long-fit rules, where LongSuitNT becomes LongFitSuit
};

struct TNTDeclLeadFrame {
    i32 SuitLedLast = 0;         // CurSuit on entry: the suit led to the previous trick
    i32 SideMemoSuit = 0;        // the suit remembered for the side, 0 for none
    i32 Partner = 0;             // CurSeat's partner
    i32 SideBidHonourSuit = -1;  // a suit the side bid whose bidder holds the jack or better; -1 for none
    bool IsDecl = false;         // CurSeat is declarer (false: the dummy)
    i32 BothOutSuit = 0;         // a suit CurSeat holds that both opponents are out of, 0 for none
    bool AnyLongMark = false;    // some suit is marked long for the side
    i32 TricksDone = 0;          // the cards CurSeat has played this deal (1 at trick 2)
    i32 DealtLongSuit = 0;       // the strictly longest suit of the dealt hand, 0 when shared
    i32 DealtLongLen = 0;        // its length, 0 when there is none
    bool StopF = false;          // handed to the extra and further lead cascades
    bool SkipF = false;          // set by them: go on with the tenace block
    TNTDeclResume Resume = TNTDeclResume::None;
    bool Ended = false;          // a rule ended the routine
    bool KnownVoidDecided = false;  // the known-void rules decided: the closing block goes on at its last plans
};

// The entry values, loaded once as the routine starts: CurSuit is the suit
// led to the previous trick and is left on it.
void LoadNTDeclLeadFrame(TNTDeclLeadFrame& f);

// The blocks of rules, in their order. Each rule runs only while Done is
// false unless its block says otherwise; a block that hands over sets
// Resume, one that ends the routine sets Ended.
// Unblocking, the long suit missing its ace, the suit to set up.
void NTDeclFirstBlockRules(bool& Done, TNTDeclLeadFrame& f);
// The long suit chosen to set up: knocking out the ace, keeping entries.
void NTDeclLongSuitBlockRules(bool& Done, TNTDeclLeadFrame& f);
// The development suit, slam finesses, late cashing, the extra rules.
void NTDeclDevSuitBlockRules(bool& Done, TNTDeclLeadFrame& f);
// The long honour suit, long-fit unblocks, slam rules on dummy's long suit.
void NTDeclHonourSuitBlockRules(bool& Done, TNTDeclLeadFrame& f);
// Leads toward partner's tenaces, the recorded plan, cashing, entries.
void NTDeclTenaceBlockRules(bool& Done, TNTDeclLeadFrame& f);
// The opponents' defence to the long suit, suits both opponents have left.
void NTDeclDefenceAwareBlockRules(bool& Done, TNTDeclLeadFrame& f);
// The side's notrump long suit, plans naming partner, the long-fit rules,
// known voids.
void NTDeclLongFitBlockRules(bool& Done, TNTDeclLeadFrame& f);
// Closing rules: the long fit, two-suited hands, entries, the last plans.
void NTDeclClosingBlockRules(bool& Done, TNTDeclLeadFrame& f);

} // namespace kestrix
