#include "play/notrump/declarer_small_leads.h"

#include "core/bid_evaluators.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/finesse.h"
#include "play/predicates/honour_counts.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/partner_longer_in_suit.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/top_winners.h"

namespace kestrix {

namespace {

// Partner's top card over CurSeat's touching top: low to partner's entry.
bool LowToEntryOverTouch(bool& Done, i32 s)
{
    if (PartnerRankOf(s, 1) < kNine || !FindSecondTouchSuit() || CurSuit != s) return false;
    return FindPartnerEntry(false) && DecideLowestCard(Done);
}

// Partner's bare jack-or-better opposite a long J-10 (or Q-10, K-10) with
// the seven fifth, the suit untouched and the hand rich in aces and kings:
// the top card starts the suit as the plan.
bool TopOfLongTenSuit(bool& Done, i32 s)
{
    const i32 p1 = PartnerRankOf(s, 1), d1 = DealtRankOf(s, 1);
    if (p1 < kJack || p1 == kAce || !HoldsExactly(PartnerOf(CurSeat), s, 1)) return false;
    if (d1 < kJack || d1 == kAce || DealtRankOf(s, 2) != kTen || !HoldsAtLeast(CurSeat, s, 6) || OwnRank(s, 5) != kSeven) return false;
    if (PlayedAtLeast(s, 1) || CountAces() + CountKings() < 3) return false;
    PlanSuits[0] = s;
    LeadPlan.DeclSuit = s;
    LeadPlan.DeclSeat = CurSeat;
    ChosenSuit = s;
    ChooseTopCd(Done);
    return true;
}

bool PartnerHoldsTrumps()
{
    // In notrump there is no trump suit: partner holds no trumps.
    return SuitContract && HoldsAtLeast(PartnerOf(CurSeat), DealState.TrumpSuit, 1);
}

// Partner's established tops: both hands long enough in `s`, partner's top
// card above CurSeat's, and partner can set the suit up (CurSeat is
// partner while this is asked).
bool PartnerOverInSuit(i32 o, i32 p, i32 s)
{
    return HoldsAtLeast(o, s, 2) && HoldsAtLeast(p, s, 2) && RankOf(p, s, 1) > RankOf(o, s, 1);
}

} // namespace

void LeadChosenSuitToPartner(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    CursorScope keep(CurSuit);
    const i32 s = ChosenSuit;
    if (!IsSuit(s)) return;
    if (LowToEntryOverTouch(Done, s)) return;
    // The entry search may have left ChosenSuit on a suit CurSeat cannot
    // lead; the later leads are in the suit the caller chose.
    ChosenSuit = s;
    if (TopOfLongTenSuit(Done, s)) return;
    if (PartnerRankOf(s, 1) >= kNine && DecideLowestCard(Done)) return;
    ChosenSuit = s;
    if (HoldsAtLeast(CurSeat, s, 1)) ChooseTopCd(Done);
}

bool ChooseCdTowardPartner()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurSuit)) return false;
    CursorScope keep(CurSuit);
    const i32 s = CurSuit;
    const i32 p1 = PartnerRankOf(s, 1);
    if ((p1 >= kTen || (p1 == 0 && PartnerHoldsTrumps())) && ChooseLowestCd()) return true;
    if (OwnRank(s, 2) < kTen) return false;
    bool done = false;
    return DecideHeldTop(done);
}

bool KingJackTenSuitLead()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (CombinedSuitLenOf(s) < 7 || !PartnerLongerInSuit()) continue;
        if (RankAccountedFor(kAce) || RankAccountedFor(kQueen)) continue;
        if (!RankAccountedFor(kKing) || !RankAccountedFor(kJack) || !RankAccountedFor(kTen) || !RankAccountedFor(kNine)) continue;
        if (OwnRank(s, 2) >= kNine && OwnRank(s, 3) < kEight) {
            ChosenSuit = s;
            ChosenCardIdx = 1;
            return true;
        }
        if (OwnRank(s, 1) >= kJack && OwnRank(s, 2) < kNine && ChooseLowOrTopCd() != 0) {
            ChosenSuit = s;
            ChosenCardIdx = 1;
            return true;
        }
        if (ChooseLowOrTopCd() != 0) {
            ChosenSuit = s;
            return true;
        }
    }
    return false;
}

bool FindSuitForPartnerToEstablish()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSeat, CurSuit);
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b)) return false;
    if (MakesContractWith(1) && (HasMasterIn(a) || HasMasterIn(b))) return false;
    CurSuit = a;
    if (HasTwoTopWinners()) return false;
    CurSuit = b;
    if (HasTwoTopWinners()) return false;
    if (!PartnerHasTwoSuitsNoTrump() || !FindPartnerEntry(false)) return false;
    const i32 e = ChosenSuit;
    if (HoldsAtLeast(CurSeat, e, 1) || !PartnerHasTwoTopWinnersInChosenSuit()) return false;
    const i32 o = CurSeat, p = PartnerOf(o);
    CurSeat = p;
    if (e != a && PartnerOverInSuit(o, p, b)) {
        CurSuit = b;
        if (!CanEstablishSuit()) return false;
        ChosenSuit = b;
        return true;
    }
    if (e == b || !PartnerOverInSuit(o, p, a)) return false;
    CurSuit = a;
    if (!CanEstablishSuit()) return false;
    ChosenSuit = a;
    return true;
}

} // namespace kestrix
