// The two-card plan-suit rules' second stretch: low toward two honours in
// partner's hand, a low trump toward partner's lone ten-or-better, a ruffing
// plan with trumps (the cascade runs again on it), leads toward a master
// when an opponent has shown out, keeping or dropping the plan with the
// ace doubleton opposite partner's queen, and, at the end, trumps made the
// plan when an opponent has shown the king or queen of the plan suit. A
// rule that ends the group skips the two-card rules after it.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/side_suit_finders.h"
#include "play/predicates/suit_lead_primitives.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/trump_tests.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/honour_pattern_finders.h"
#include "play/suit_leads/later_lead_frame.h"
#include "play/suit_leads/lead_rule_terms.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using F = TLaterLeadFacts;

i32 BidHandRank(i32 s, i32 k) { return IsSuit(s) ? BidHand[s][k].Rank : 0; }
// A rank of the suit in hand not yet accounted for; nothing for no suit or rank.
bool StillOut(i32 rank) { return IsSuit(CurSuit) && rank >= kTwo && !RankAccountedFor(rank); }

bool LowTowardTwoHonours(bool& Done, const F& f, i32 p)
{
    if (SuitContract && (f.TrumpsAccounted || PlayedCountOf(p) >= 4 || OppOutOfSuitOf(p))) return false;
    return FindTwoHonoursEachSuit() && DecideLowestCard(Done);
}

// The trump in hand, partner's lone trump the ten or better and a top
// trump out: the lowest trump.
bool DuckTowardPartnersLoneTrump(bool& Done, const F& f, i32 p)
{
    const i32 t = f.TrumpSuit;
    if (f.TrumpsAccounted || !IsSuit(t) || CurSuit != t || OppOutOfSuitOf(p)) return false;
    if (PartnerHeldCount(t) > 1 || PartnerTop(t, 1) < kTen || !OppsHoldTopTrump()) return false;
    // The low card is chosen in the trump suit the rule is about.
    ChosenSuit = t;
    return DecideLowestCard(Done);
}

// Solid trumps, the leader down to two suits one of them trumps, the long
// suit ready: a ruffing plan with trumps and the cascade again.
bool RuffingPlanWithTrumps(bool& Done, const F& f)
{
    const i32 t = f.TrumpSuit;
    if (f.TrumpsAccounted || !SuitContract || CurSuit == t || !SolidTrumps || OppsHoldTopTrump() || OppOutOfSuitOf(t))
        return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || !EitherIsTrump(a, b) || !TrumpsCountedLongSuitReady()) return false;
    PlanHoldF = true;
    RuffPlanF = true;
    PlanSuits[0] = t;
    LaterLeadRules(Done);
    return true;
}

// Seven cards of the suit gone, the master in hand and the left-hand
// opponent out: low toward partner's entry elsewhere.
bool TowardPartnersEntryAfterLhoShowsOut(bool& Done, const F& f)
{
    if (!TrumpsDrawnOrNotrump(f) || !IsSuit(CurSuit) || PlayedCountOf(CurSuit) != 7 || !HasMasterCard()) return false;
    return LhoOutOfSuit() && FindPartnerEntry(true) && DecideLowestCard(Done);
}

bool MasterAfterRhoShowsOut(bool& Done, const F& f, i32 p)
{
    if (!TrumpsDrawnOrNotrump(f) || !IsSuit(CurSuit) || !RhoOutOfSuit() || !PartnerTopIsWinner(false)) return false;
    if (PartnerHeldCount(p) > 1 || !HasMasterCard() || !HasEntrySuitOutside(false)) return false;
    return LowOrTopInCurSuit(Done);
}

// The right-hand opponent out, the master and the card two below it in
// hand with the one between still out, the suit nearly counted.
bool TenaceOverTheLho(bool& Done, const F& f, i32 p)
{
    const i32 c = CurSuit;
    if (!TrumpsDrawnOrNotrump(f) || !IsSuit(c) || !OppOutOfSuitOf(p) || !RhoOutOfSuit() || LhoOutOfSuit()) return false;
    if (!HasMasterCard() || Mine(c, 2) != Mine(c, 1) - 2 || !StillOut(Mine(c, 1) - 1)) return false;
    return PlayedPlusSideLen() > 9 && LowOrTopInCurSuit(Done);
}

// Early in a ruffing plan, trumps in hand with honours in both hands and
// partner short: low or top in trumps.
bool TrumpsInARuffingPlan(bool& Done, const F& f, i32 p)
{
    const i32 t = f.TrumpSuit;
    if (f.TrumpsAccounted || f.TricksPlayed >= 5 || !IsSuit(t) || CurSuit != t || !RuffPlanF) return false;
    if (Mine(t, 1) < kJack || PartnerTop(t, 1) < kJack || PartnerTop(t, 2) >= kJack || PlayedCountOf(p) >= 6) return false;
    if (!OppsHoldTopTrump() || !PartnerShorterInSuit() || OppOutOfSuitOf(p)) return false;
    return LowOrTopInCurSuit(Done);
}

// Notrump, nine between the hands headed by the queen third in hand and
// three gone with the jack out: the lowest card once the left-hand
// opponent has shown out.
bool LowUnderTheQueenThird(bool& Done, const F& f)
{
    const i32 c = CurSuit;
    if (SuitContract || f.TricksPlayed >= 5 || !IsSuit(c) || BidHandRank(c, 3) != kQueen || PlayedCountOf(c) != 3)
        return false;
    if (CombinedSuitLen() != 9 || !StillOut(kJack) || !LhoOutOfSuit()) return false;
    ChosenSuit = c;
    return DecideLowestCard(Done);
}

// The ace doubleton opposite partner's queen with the king out and the
// left-hand opponent the first bidder: low or top, and the plan ends.
bool AceDoubletonOppositeQueen(bool& Done, const F& f)
{
    const i32 c = CurSuit;
    if (f.TrumpsAccounted || !IsSuit(c) || !IsSuit(f.TrumpSuit) || SuitMemo != f.TrumpSuit) return false;
    if (LeadPlan.DeclSeat != CurSeat || LeadPlan.DeclSuit != c || !LeadPlan.DeclMark) return false;
    if (BidHandRank(c, 1) != kAce || BidHandRank(c, 2) == 0 || BidHandRank(c, 3) != 0 || PartnerTop(c, 1) != kQueen)
        return false;
    if (!StillOut(kKing) || !OppFirstBidByLHO() || !LowOrTopInCurSuit(Done)) return false;
    SetDeclarerLeadPlan(0, 0, LeadPlan.DeclMark);
    PlanSuits[0] = 0;
    PlanActiveF = false;
    return true;
}

// A six-level slam with solid trumps: the master of a suit partner can
// ruff, once a side singleton of the leader's lies under partner's winner.
bool MasterTowardPartnersRuff(bool& Done, const F& f, i32 p)
{
    const i32 t = f.TrumpSuit, c = CurSuit;
    if (!Prefs.Advanced || !SolidTrumps || Level() != '6' || f.TrumpsAccounted || !IsSuit(c) || PlayedCountOf(p) >= 6)
        return false;
    if (OppOutOfSuitOf(p) || !HasMasterCard() || PartnerHeldCount(c) > 1 || !HeHoldsSuit(t) || !IHold(c, 3)) return false;
    if (!StillOut(Mine(c, 1) - 1) || !FindVoidSideSuit()) return false;
    if (BidSeatCurSuitLen() - 1 > PartnerTrumpCount() || !FindSideSingleton() || Mine(ChosenSuit, 1) >= kJack) return false;
    if (!PartnerTopIsWinner(true) || SideTrumpHonourCount() != 5) return false;
    return LowOrTopInCurSuit(Done);
}

// Two masters in the leader's two side suits, partner void in one with
// good trumps: low or top in that suit for partner to ruff, the plan held
// and dropped. Ends the group whether or not a card is found.
bool RuffInThePartnersVoid(bool& Done, const F& f, i32 p)
{
    const i32 t = f.TrumpSuit;
    if (Level() > '5' || !SuitContract || f.TrumpsAccounted || PlayedCountOf(p) < 4) return false;
    i32 a = 0, b = 0;
    if (!FindTwoSuitsHeld(a, b) || a == t || b == t || !HasMasterIn(a) || !HasMasterIn(b)) return false;
    if (PartnerHeldCount(t) < 3 || !PartnerTopTrumpIsWinner()) return false;
    const auto ruffSuit = [](i32 x, i32 y) {
        return HeIsVoid(x) && HeHoldsSuit(y) && IHold(x, 2) && Mine(x, 2) < kJack && IHold(y, 1);
    };
    const i32 x = ruffSuit(a, b) ? a : ruffSuit(b, a) ? b : 0;
    if (x == 0) return false;
    CurSuit = x;
    if (LowOrTopInCurSuit(Done)) {
        PlanHoldF = true;
        PlanSuits[0] = 0;
    }
    return true;
}

bool OppRevealedHonour(i32 p)
{
    const i32 rho = LetterToSeat(RhoLetter()), lho = LetterToSeat(LhoLetter());
    return HasPlayedCard(kKing, p, rho) || HasPlayedCard(kKing, p, lho) || HasPlayedCard(kQueen, p, rho) ||
           HasPlayedCard(kQueen, p, lho);
}

// The ace of the plan suit played and an opponent has shown its king or
// queen: trumps become the plan, nothing decided.
bool TrumpsAfterAnHonourShows(const F& f, i32 p)
{
    if (!SuitContract || f.TrumpsAccounted || SideTrumpHonourCount() != 5 || PlayedCountOf(p) >= 5) return false;
    if (PlayedRankOf(p, 1) != kAce || OppOutOfSuitOf(p) || !OppRevealedHonour(p)) return false;
    PlanHoldF = true;
    PlanSuits[0] = f.TrumpSuit;
    return true;
}

// True when a rule ended the group.
bool Rules(bool& Done, F& f, i32 p)
{
    if (LowTowardTwoHonours(Done, f, p) || DuckTowardPartnersLoneTrump(Done, f, p) || RuffingPlanWithTrumps(Done, f))
        return true;
    if (TowardPartnersEntryAfterLhoShowsOut(Done, f)) return true;
    if (MasterAfterRhoShowsOut(Done, f, p) || TenaceOverTheLho(Done, f, p) || TrumpsInARuffingPlan(Done, f, p))
        return true;
    if (LowUnderTheQueenThird(Done, f) || AceDoubletonOppositeQueen(Done, f)) return true;
    if (MasterTowardPartnersRuff(Done, f, p) || RuffInThePartnersVoid(Done, f, p)) return true;
    return TrumpsAfterAnHonourShows(f, p);
}

} // namespace

LaterStep LaterTwoCardEntriesAndRuffs(bool& Done, TLaterLeadFacts& f)
{
    if (Done) return LaterStep::Next;
    const i32 p = PlanSuits[0];
    if (!IsSuit(p)) return LaterStep::Next;
    // A rule that ends the group hands over past the two-card rules.
    if (Rules(Done, f, p)) f.TwoCardPlanRules = false;
    return LaterStep::Next;
}

} // namespace kestrix
