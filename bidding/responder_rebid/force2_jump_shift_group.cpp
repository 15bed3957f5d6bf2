// The rules for the seat whose partner has jump-shifted: the entry and the
// order of the subgroups. A cue bid of the doubled suit after partner's weak
// jump overcall comes first and, when it bids, skips the choice between the
// notrump rebid after a minor opening and the other sequences; the
// continuations and the closing rules follow in any case.
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/force2_jump_shift.h"
#include "bidding/responder_rebid/force2_jump_shift_first_subgroups.h"
#include "core/bid_memory.h"
#include "core/cursor_scope.h"

namespace kestrix::force2 {

namespace {

// Partner's weak jump overcall over their one-level opening, our double of
// the suit they have since agreed, and a strong hand with our major agreed:
// the cue bid of the doubled suit, forcing.
bool CueBidAfterWeakJumpOvercall(Force2Frame& f)
{
    if (!(IsMajorStrain(f.Agreed) && HCP >= 16 && WeakJumpOvercaller == PartnerLetter() && f.OppFirst.Level == '1' &&
          IsMinorStrain(f.OppLastSuit) && !f.TwoOverOne && f.Second.By == 'D' && OppAgreedSuit() == f.Second.Strain &&
          PartnerOvercalled()))
        return false;
    Decide(f, kLevelKept, f.Second.Strain);
    ConsultManualIfOn();
    SetSideCallFlag();
    SetSideFlag(true);
    return true;
}

// Partner opened a minor, we answered at the one level and partner's last
// call was notrump, in an auction the side has not marked as forcing.
bool PartnersNotrumpAfterMinorOpening(const Force2Frame& f)
{
    return IsMinorStrain(f.First.Strain) && MadeByPartner(f.First) && f.Second.Level == '1' && f.Last.Strain == 't' &&
           !f.SideFlag;
}

} // namespace

bool PassRow(Force2Frame& f)
{
    DecidePass(f.Done);
    return true;
}

bool FirstJumpShiftRowThatApplies(std::span<const JumpShiftRow> rows, Force2Frame& f)
{
    for (const JumpShiftRow row : rows)
        if (row(f)) return true;
    return false;
}

Force2End Force2JumpShiftGroup(Force2Frame& f)
{
    // The other sequences may move the suit cursor for the subgroups after
    // them; the decider's later groups find it back on the last call's suit.
    const CursorScope keep(CurSuit);
    if (!CueBidAfterWeakJumpOvercall(f)) {
        if (PartnersNotrumpAfterMinorOpening(f))
            NotrumpRebidAfterMinorOpening(f);
        else
            OtherJumpShiftSequences(f);
    }
    if (JumpShiftContinuations(f) == Force2End::Return) return Force2End::Return;
    return JumpShiftPenaltyDoubleAndEnd(f);
}

} // namespace kestrix::force2
