// Reads and steps the later rules after partner's jump shift share: the
// continuations, the closing rules and the last rules of the group.
#pragma once

#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "bidding/responder_rebid/respond_force2_frame.h"

namespace kestrix::force2 {

// Ranks of the side's first-bid suit (0 when First is no suit).
inline i32 FirstSuitRank(const Force2Frame& f, i32 slot) { return RankAt(FirstSuit(f), slot); }
// Ranks of the suit the cursor holds (0 when it holds no suit).
inline i32 CursorSuitRank(i32 slot) { return RankAt(CurSuit, slot); }
inline bool LastIsThreeNotrump(const Force2Frame& f) { return CallIs(f.Last, '3', 't'); }
inline bool ContractIsTwoNotrumpNow() { return IsTwoNotrump(CurrentContract()); }
inline bool ContractIsThreeNotrump() { return CallIs(CurrentContract(), '3', 't'); }
// The contract ranks below 3NT.
inline bool ContractBelowThreeNotrump()
{
    return ContractLevelChar() < '3' || (ContractLevelChar() == '3' && ContractStrain() != 't');
}
// Fifteen points, or fourteen without the Acol card.
inline bool FifteenOrFourteenNonAcol() { return HCP >= 15 || (HCP == 14 && !IsConvOn("ACOLF")); }

// A call in `strain` at `level` (or the level kept) that agrees the strain.
inline void DecideAgreed(Force2Frame& f, WideChar level, WideChar strain)
{
    Decide(f, level, strain);
    SetSideAgreedSuit(strain);
}

// An ace ask in Gerber: the side's asking convention switched first.
inline void GerberAceAsk(Force2Frame& f)
{
    SwitchSideToGerber();
    StartAceAsk(f.Done, f.Strain);
}

// The closing rules of the continuations, tried when none of the first ones
// applied.
void JumpShiftClosingRules(Force2Frame& f);
// The long-suit rules (six cards or more): one of them always decides.
void JumpShiftLongSuitRules(Force2Frame& f);

} // namespace kestrix::force2
