// The words the middle block of the trump-drawing chain's second half uses
// (its opening rules, its master and entry rules and the master group), and
// the runner of its rule tables: a rule answers true when it ends the block,
// with or without a card, and the block's later groups are then passed over.
#pragma once

#include <cstddef>

#include "core/play_state.h"
#include "play/draw_trumps/draw_trump_frame.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"

namespace kestrix::middle_terms {

using Fact = TDrawTrumpFacts;

inline i32 Mine(i32 s, i32 k) { return OwnTop(s, k); }
inline i32 His(const Fact& f, i32 s, i32 k) { return IsSuit(s) ? RankOf(f.Partner, s, k) : 0; }
inline bool IHold(i32 s, i32 n) { return IsSuit(s) && HoldsAtLeast(CurSeat, s, n); }
inline bool HeHolds(const Fact& f, i32 s, i32 n) { return IsSuit(s) && HoldsAtLeast(f.Partner, s, n); }
inline bool HeHoldsExactly(const Fact& f, i32 s, i32 n) { return IsSuit(s) && HoldsExactly(f.Partner, s, n); }
inline bool NoTrumpPlayed(const Fact& f) { return PlayedRankOf(f.Trumps, 1) == 0; }
inline bool BelowSix() { return ContractLevelChar() < '6'; }

// The leader's top card of the current suit ranks one above partner's; or
// two above, with partner's top two touching and the card between played.
// A void has no top card to touch.
inline bool TopsTouch(const Fact& f)
{
    const i32 mine = Mine(CurSuit, 1), his = His(f, CurSuit, 1);
    if (mine == 0 || his == 0) return false;
    if (mine == his + 1) return true;
    return mine == his + 2 && His(f, CurSuit, 2) == his - 1 && IsRankPlayed(his + 1);
}

// The side was dealt the ace and king of c but not three of its top honours.
inline bool AceKingOnlyDealt(i32 c) { return IsSuit(c) && SideDealtTopHonours(c, true) && !SideDealtTopHonours(c, false); }

// Partner's lowest trump.
inline i32 HisLowestTrump(const Fact& f) { return His(f, f.Trumps, PartnerTrumpCount()); }

// The leader's top card of the current suit ranks below partner's (a void
// reads as rank 0).
inline bool MyTopBelowHis(const Fact& f) { return Mine(CurSuit, 1) < His(f, CurSuit, 1); }

// The trumps played plus the trumps the leader and the dummy are counted to
// hold.
inline i32 TrumpsCounted() { return PlayedCount(true) + BidSeatTrumpLen() + DummyTrumpLen(); }

// The leader won the last trick with a high card of the current suit and
// the memo of it is still open: the suit is not led again from here.
inline bool WinnerMemoBarsLead()
{
    return Mine(CurSuit, 1) >= kTen && WinnerMemo.Suit == CurSuit && WinnerMemo.Seat == CurSeat && !WinnerMemo.Flag;
}

// The leader's top card of the current suit, only when it holds one.
inline bool TopOfCurSuit(bool& Done)
{
    ChosenSuit = CurSuit;
    return DecideHeldTop(Done);
}

// Slot `slot` of s (ChosenSuit := s), decided only when the leader fills
// that slot: no card is named from an empty slot.
inline bool CountedSlotOf(i32 s, i32 slot, bool& Done)
{
    if (!IsSuit(s)) return false;
    ChosenSuit = s;
    if (slot < 1 || Mine(s, slot) == 0) return false;
    ChosenCardIdx = slot;
    Done = true;
    return true;
}

// The leader's lowest card of s by its counted length (ChosenSuit := s).
inline bool LowestByCount(i32 s, bool& Done)
{
    if (!IsSuit(s)) return false;
    ChosenSuit = s;
    return CountedSlotOf(s, BidSeatChosenSuitLen(), Done);
}

// The leader was dealt at most three trumps, the top the ten or higher.
inline bool ShortStrongDealtTrumps(const Fact& f) { return DealtCountOf(f.Trumps) <= 3 && DealtRankOf(f.Trumps, 1) >= kTen; }

// Runs the rules in order until one ends the block; then the block's later
// groups are passed over.
template <std::size_t N>
void RunMiddleRules(const RuleFn<Fact> (&rules)[N], bool& Done, Fact& f)
{
    for (RuleFn<Fact> rule : rules)
        if (rule(Done, f)) {
            f.MiddleBlockEnded = true;
            return;
        }
}

// The middle block's groups run only while nothing is decided and no
// earlier rule ended the block.
inline bool MiddleBlockOpen(bool Done, const Fact& f) { return !Done && !f.MiddleBlockEnded; }

} // namespace kestrix::middle_terms
