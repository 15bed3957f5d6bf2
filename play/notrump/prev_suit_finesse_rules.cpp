// The declaring side's lead after a trick in a suit the opponents are out
// of or whose master it holds: cash that master, or take the finesse in the
// caller's suit through the hand whose opponent has shown out.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// `a` holds the king or better in s with the jack in its next cards, or the
// ten where `b` fills the gap with the jack.
bool FinesseHolding(i32 a, i32 b, i32 s)
{
    const i32 a1 = RankOf(a, s, 1), a2 = RankOf(a, s, 2), a3 = RankOf(a, s, 3);
    if (a1 < kKing) return false;
    return a2 == kJack || (a2 == kTen && RankOf(b, s, 2) == kJack) || a3 == kJack || (a3 == kTen && RankOf(b, s, 1) == kJack);
}

void NoteFinessePlan(i32 s0)
{
    FinesseSuit = s0;
    PlanSuits[0] = s0;
    PlanActiveF = true;
}

} // namespace

void PrevSuitFinesseRules(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    CursorScope keep(CurSuit);
    const i32 s0 = CurSuit;
    const i32 p = LeadCard.Suit;
    const i32 partner = PartnerOf(CurSeat);
    CurSuit = p;
    if (!IsSuit(p) || p == LongSuitNT) return;
    if (!PlayedAtLeast(p, 6)) {
        if (HasMasterCard()) {
            ChosenSuit = p;
            ChooseTopCd(Done);
        }
        return;
    }
    if (!OppOutOfCurSuit() || !IsSuit(s0)) return;
    // Toward partner's entry, for the finesse to come from partner's side.
    if (RhoOutOfSuit() && FinesseHolding(CurSeat, partner, s0) && HoldsAtLeast(partner, s0, 1) && FindPartnerEntry(false) &&
        ChooseLowestCd()) {
        Done = true;
        NoteFinessePlan(s0);
        return;
    }
    if (LhoOutOfSuit() && FinesseHolding(partner, CurSeat, s0)) {
        ChosenSuit = LongSuitNT;
        if (ChooseLowestCd()) {
            NoteFinessePlan(s0);
            Done = true;
        }
    }
}

} // namespace kestrix
