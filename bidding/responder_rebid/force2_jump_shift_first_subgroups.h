// The first subgroups of the rules after partner's jump shift, the ones the
// group's entry (force2_jump_shift_group.cpp) chooses between: partner's
// notrump rebid after a minor opening and our one-level answer (without and
// with a suit of six or more cards), and every other sequence. Each lives in
// a file named for what it decides; their rows share the table form below.
#pragma once

#include <span>

#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"
#include "bidding/responder_rebid/force2_jump_shift_rows.h"
#include "bidding/responder_rebid/respond_force2_frame.h"

namespace kestrix::force2 {

// A row of a table: true when it applies. A row can apply and still choose
// no call (the first that applies ends the table either way).
using JumpShiftRow = RuleOf<Force2Frame>;

// Tries the rows in order and answers whether one applied.
bool FirstJumpShiftRowThatApplies(std::span<const JumpShiftRow> rows, Force2Frame& f);

// The reads and steps the rows share.
inline bool AcolOn() { return IsConvOn("ACOLF"); }
inline bool NoOpponentSuit(const Force2Frame& f) { return f.OppLastSuit == ' '; }
inline bool LongMajor(const Force2Frame& f) { return IsMajorSuit(f.LongSuit); }
inline bool LongMinor(const Force2Frame& f) { return IsMinorSuit(f.LongSuit); }
// The k-th card of the long suit (0 when there is none).
inline i32 LongCard(const Force2Frame& f, i32 k) { return RankAt(f.LongSuit, k); }
// The long suit's quality count plus its length.
inline i32 LongSuitQualityAndLength(const Force2Frame& f) { return LongSuitScore(f.LongLen); }
// The last row of a table: a pass.
bool PassRow(Force2Frame& f);

// Partner's notrump rebid after a minor opening and our one-level answer.
// The passed hand's pass first; then the rows of a hand without a strictly
// longest suit of six cards, or those of a hand with one. Leaves Done set
// whatever the rows did.
void NotrumpRebidAfterMinorOpening(Force2Frame& f);
void NotrumpRebidWithoutLongSuit(Force2Frame& f);
void NotrumpRebidWithLongSuit(Force2Frame& f);

// Every other auction in which partner has jump-shifted. Most rows decide;
// two hand the choice to the general rebid, and one, when nothing else
// applies to a hand without a long major, only moves the suit cursor for the
// subgroups after it.
void OtherJumpShiftSequences(Force2Frame& f);

} // namespace kestrix::force2
