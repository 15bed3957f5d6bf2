// The notrump opener's second call: the working values of the decider and
// its stages. Stage A is the main cascade (its first rules, then the tree
// of interference, Lebensohl and weak-notrump situations); stage B holds the
// fallbacks, stage C a second cascade tried while nothing is decided. The
// call-making step books the call as the side's third bid, or its fifth
// once a transfer has been completed.
#pragma once

#include "core/state.h"

namespace kestrix {

struct TNTRebid {
    TCallRec LastCall, OppLast, OppFirst, OpenBid, RespBid;
    WideChar ThirdStrain = ' ';
    i32 ThirdSuit = -1;
    i32 LenInLast = 0;
    i32 LongSuit = 0, LongLen = 0;
    WideChar LongLetter = 't';
    WideChar Agreed = 'b';
    bool StaymanUsed = false;
    bool SideFlagAtEntry = false;
    bool Decided = false;
    WideChar Strain = 'b';
    bool PassWanted = false, Redoubled = false;
    // A rule made its call itself (a double, a pass at once): the
    // call-making step is skipped.
    bool Returned = false;
};

// The pass action of the rule tables: a pass is chosen and nothing decided.
void PassAndUndecide(TNTRebid& v);
// The other actions of the rule tables: a bid at a level, a bid whose level
// the call maker settles, a penalty double made at once, a pass made at
// once (the two last skip the call-making step).
void RebidAt(TNTRebid& v, WideChar level, WideChar strain);
void RebidLevelKept(TNTRebid& v, WideChar strain);
void RebidDoubleAtOnce(TNTRebid& v);
void RebidPassAtOnce(TNTRebid& v);

// Stage A's tree after its first rules, stage B and stage C.
void NTRebidStageATree(TNTRebid& v);
void NTRebidStageB(TNTRebid& v);
void NTRebidStageC(TNTRebid& v);
// Stage C's answer to partner's Stayman, and its rules after partner's
// suit bids.
void NTRebidAfterStayman(TNTRebid& v);
void NTRebidPartnersSuits(TNTRebid& v);
// After a 2NT opening with jump transfers, partner's four-level suit; and
// the last groups (five-card suits, slam invitations, their defences).
void NTRebidFourLevelAfterTwoNT(TNTRebid& v);
void NTRebidLastGroups(TNTRebid& v);
// The tree's last groups: the auctions without a completed major transfer
// followed by partner's notrump, and those with one.
void NTRebidGroupP(TNTRebid& v);
void NTRebidGroupQ(TNTRebid& v);

} // namespace kestrix
