// The trump lead rules after the first ones: the slam and honour-position
// trump leads, the declarer's low trump, the leads that follow a trump
// covering the card that won the last trick, and the first group's
// closing leads.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/cover_pickers.h"
#include "play/predicates/finesse.h"
#include "play/predicates/lead_suit_finders.h"
#include "play/predicates/lowest_pickers.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/rule_table.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/suit_contract_lead_services.h"
#include "play/predicates/suit_lead_services.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/trump_ten_dropped.h"
#include "play/predicates/two_suiter.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/lead_rule_terms.h"
#include "play/suit_leads/trump_lead_frame.h"
#include "play/suit_leads/trump_lead_terms.h"
#include "play/predicates/card_ranks.h"

namespace kestrix {

namespace {

using namespace lead_terms;
using namespace trump_lead_terms;
using F = TTrumpLeadFacts;

bool KingOrQueenOut(i32 t) { return RankStillOutIn(t, kKing) || RankStillOutIn(t, kQueen); }
// A void or a singleton side suit in the leader's hand.
bool ShortSideSuit() { return FindVoidSideSuit() || FindSideSingleton(); }

// ---- Slam and honour-position leads ----

// A slam at the second trick: nine trumps with three honours, partner's
// one high trump, the leader with a short side suit.
bool SlamSecondTrickShortSuit(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!AdvancedLevel() || ContractLevelChar() < '6' || f.Played != 1 || !f.IsDecl) return false;
    if (OwnHeldCount(t) < DeclSideTrumpLen() || !IsTrumpSideLongSuit() || His(t, 1) < kQueen || His(t, 2) >= kQueen) return false;
    if (SideTrumpLen != 9 || DummyStartSuitLen() != 4 || f.TrumpsAccounted || !NothingPlayedInSuit(t)) return false;
    if (SideTrumpHonourCount() != 3 || !ShortSideSuit()) return false;
    return LowOrTopTrump(f, Done);
}

// An early slam with four trump honours, both top trumps over the
// opponents' last trump and a short side suit.
bool EarlySlamFourHonours(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!AdvancedLevel() || ContractLevelChar() < '6' || f.Played >= 3 || !f.IsDecl || SideTrumpHonourCount() < 4) return false;
    if (!BothTopsAboveOpps() || OwnHeldCount(t) >= DeclSideTrumpLen() || !IsTrumpSideLongSuit()) return false;
    if (DummyStartSuitLen() != 6 || !OppsHoldTrumpCount(1) || !HoldsTopTrump(false) || !HoldsTopTrump(true)) return false;
    if (!ShortSideSuit()) return false;
    return LowOrTopTrump(f, Done);
}

// The declarer's queen second, or bare top after the king fell, with no
// partner's honour over a void of the leader's.
bool DeclarersQueen(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!AdvancedLevel() || !f.IsDecl || OverDummyTop() || FindPartnerHonourOverMyVoid()) return false;
    if (Mine(t, 2) != kQueen && !(Mine(t, 1) == kQueen && PlayedRankOf(t, 1) == kKing)) return false;
    CurSuit = t;
    if (ChooseTopCard(true) == 0 || f.TrumpsAccounted) return false;
    Done = true;
    return true;
}

// Nine trumps or more, partner's ace, the leader's queen, the king out and
// the jack accounted for: the queen, a finesse for the king.
bool QueenFinesseForTheKing(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!f.IsDecl || PlayedAtLeast(t, 4) || SideTrumpLen < 9 || !RankStillOutIn(t, kKing) || RankStillOutIn(t, kJack)) return false;
    if (His(t, 1) != kAce || Mine(t, 1) != kQueen || !TopTrump(f, Done)) return false;
    FinesseSuit = t;
    return true;
}

// A trick to spare, an ace-finesse suit, the opponents' last trump under
// the leader's top trump: the top trump first, the plan pending.
bool TopTrumpBeforeAceFinesse(bool& Done, F& f)
{
    OnTrumps(f);
    if (OppsDefeatWith(1, false) || !OppFirstBidByLHO() || !FindAceFinesseSuit()) return false;
    OnTrumps(f);
    if (!BothTopsAboveOpps() || !OppsHoldTrumpCount(1) || !HoldsTopTrump(false) || !TopTrump(f, Done)) return false;
    PlanLeadF = true;
    return true;
}

// The declarer's short trumps just under partner's top: the top trump.
bool DeclarersShortTop(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!f.IsDecl || f.TrumpsAccounted || OverDummyTop() || Mine(t, 1) == 0 || His(t, 1) != Mine(t, 1) + 1) return false;
    if (OwnHeldCount(t) > 2 || PartnerHeldCount(t) < 3) return false;
    return TopTrump(f, Done);
}

// Both hands headed by the king or ace with good second trumps, a high
// trump still out: the low or top trump.
bool BothHeadedHigh(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (f.TrumpsAccounted || !NothingPlayedInSuit(t) || !OppFirstBidByLHO() || Mine(t, 1) < kKing || His(t, 1) < kKing)
        return false;
    if (Mine(t, 2) < kTen || His(t, 2) < kTen || !KingOrQueenOut(t) || PartnerHeldCount(t) < 3) return false;
    return LowOrTopTrump(f, Done);
}

// The leader's nine third under partner's ace and another: the top trump.
bool NineThirdUnderPartnersAce(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (f.TrumpsAccounted || !(PlayedCountOf(t) < 3 || OppFirstBidByLHO()) || Mine(t, 3) != kNine || !KingOrQueenOut(t))
        return false;
    if (His(t, 1) != kAce || His(t, 2) == 0) return false;
    return TopTrump(f, Done);
}

// Solid trumps with a low second trump dealt, partner's second the ten or
// better, both tops over the opponents': the top trump.
bool SolidTrumpsLowSecond(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!f.IsDecl || f.TrumpsAccounted || !SolidTrumps || PlayedAtLeast(t, 2) || DealtRankOf(t, 2) > kNine) return false;
    if (!IHold(t, 1) || His(t, 2) < kTen || !BothTopsAboveOpps()) return false;
    return TopTrump(f, Done);
}

// Three touching low trumps under split top trumps: the highest of the
// three.
bool DeclarersLowSequence(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!f.IsDecl || f.TrumpsAccounted || OverDummyTop()) return false;
    const i32 h = OwnHeldCount(t);
    if (h < 4 || Mine(t, h) < kEight || Mine(t, h - 2) != Mine(t, h) + 2 || RanksTouch(Mine(t, 1), Mine(t, 2))) return false;
    ChosenSuit = t;
    ChosenCardIdx = h - 2;
    Done = true;
    return true;
}

// Eight trumps, not solid, partner's honour over the leader's, nothing high
// played and the left-hand opponent not the first bidder: the top trump.
bool EightTrumpsPartnersHigherHonour(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!f.IsDecl || f.TrumpsAccounted || SideTrumpLen != 8 || OverDummyTop() || SolidTrumps || PlayedRankOf(t, 1) > kTen)
        return false;
    if (Mine(t, 1) < kJack || His(t, 1) <= Mine(t, 1) || OppFirstBidByLHO()) return false;
    return TopTrump(f, Done);
}

// The declarer's fallback while trumps are out: the lowest trump.
bool DeclarersLowTrump(bool& Done, F& f)
{
    OnTrumps(f);
    if (!f.IsDecl || f.TrumpsAccounted || OverDummyTop()) return false;
    return LowestTrump(f, Done);
}

// ---- After a trump covering the card that won the last trick ----

// Partner's lone trump just under the leader's top: the lowest trump.
bool LowUnderPartnersLoneTrump(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!CoverInTrumps(f) || His(t, 1) == 0 || Mine(t, 1) != His(t, 1) + 1 || PartnerHeldCount(t) != 1) return false;
    CurSuit = t;
    if (ChooseLowestCard(true) == 0 || f.TrumpsAccounted) return false;
    Done = true;
    return true;
}

// Tops not over the opponents', a cover found, partner's lone trump two
// under the leader's top.
bool PartnersLoneTrumpTwoUnder(const F& f)
{
    const i32 t = OnTrumps(f);
    if (BothTopsAboveOpps() || !CoverInTrumps(f) || f.TrumpsAccounted) return false;
    return PartnerHeldCount(t) == 1 && His(t, 1) != 0 && His(t, 1) + 2 == Mine(t, 1);
}

// Then, with few trumps played, a low card toward partner's entry in an
// untouched suit.
bool LowTowardEntryUntouched(bool& Done, F& f)
{
    if (!PartnersLoneTrumpTwoUnder(f) || PlayedAtLeast(f.Trumps, 2)) return false;
    if (!FindPartnerEntry(false) || !NothingPlayedInSuit(ChosenSuit) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// Or the lowest trump where the top trump is no sure winner or a trick
// matters.
bool LowTrumpTopNotSafe(bool& Done, F& f)
{
    if (!PartnersLoneTrumpTwoUnder(f)) return false;
    const i32 t = OnTrumps(f);
    if (!OppOutOfSuitOf(t) && HasMasterCard() && OppsHoldTrumpCount(2) && !OppsDefeatWith(1, false)) return false;
    return LowestTrump(f, Done);
}

// The last trick won in trumps by the leader, the left-hand opponent out of
// them and partner's top trump no sure winner: a low card to partner's
// entry.
bool LowToPartnersEntryAfterTrumpTrick(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (f.TrumpsAccounted || !CoverInTrumps(f) || !LhoOutOfTrumps() || !WinnerMemoNamesLeaderIn(t)) return false;
    CurSuit = t;
    if (PartnerTopIsWinner(false) || !FindPartnerEntry(false) || !IHold(ChosenSuit, 1) || !ChooseLowestCd()) return false;
    Done = true;
    return true;
}

// A game or five-level contract after the trump ace fell with small ones,
// the ten and queen out and three trumps with the opponents: the lowest
// trump.
bool LowTrumpAfterTheAceFell(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (f.TrumpsAccounted || !CoverInTrumps(f) || SolidTrumps || PlayedRankOf(t, 1) != kAce || PlayedRankOf(t, 2) >= kTen)
        return false;
    if (RankStillOutIn(t, kNine) || !RankStillOutIn(t, kTen) || !RankStillOutIn(t, kQueen)) return false;
    if (Mine(t, 1) < kJack || His(t, 1) < kJack || !OppsHoldTrumpCount(3) || OppsDefeatWith(1, false)) return false;
    if (ContractLevelChar() != '4' && ContractLevelChar() != '5') return false;
    return LowestTrump(f, Done);
}

// Any other cover found: the top trump.
bool TopTrumpAfterCover(bool& Done, F& f)
{
    if (f.TrumpsAccounted || !CoverInTrumps(f)) return false;
    return TopTrump(f, Done);
}

// The leader's ace, partner's Q-x: the lowest trump.
bool LowUnderPartnersQueenDoubleton(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (PartnerHeldCount(t) != 2 || His(t, 2) != kQueen || Mine(t, 1) != kAce || f.TrumpsAccounted) return false;
    return LowestTrump(f, Done);
}

// Over the dummy's top without a cover, partner's lone trump just under the
// leader's top: the lowest trump stands.
bool LowTrumpOverDummyPartnerSingle(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!OverDummyTop() || CoverInTrumps(f) || f.TrumpsAccounted) return false;
    CurSuit = t;
    if (ChooseLowestCard(true) == 0) return false;
    if (PartnerHeldCount(t) != 1 || His(t, 1) + 1 != Mine(t, 1)) return false;
    Done = true;
    return true;
}

// ---- The first group's closing leads ----

// The ace and ten fallen with the king out: the top trump.
bool TopTrumpAfterTenDropped(bool& Done, F& f)
{
    OnTrumps(f);
    if (!AdvancedLevel() || f.TrumpsAccounted || !TrumpTenDroppedKingOut()) return false;
    return TopTrump(f, Done);
}

// Long trumps with the master, an opponent out and the next trump down
// still out: a low card to partner's entry, or the finesse toward partner
// handed to the extra lead rules.
bool EntryWithLongTrumps(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!AdvancedLevel() || ContractLevelChar() >= '6' || SideTrumpLen < 9 || !IsTrumpSideLongSuit() || f.TrumpsAccounted)
        return false;
    if (!HasMasterIn(t) || !OppOutOfSuitOf(t) || !PlayedAtLeast(t, 4) || !RankStillOutIn(t, Mine(t, 1) - 1)) return false;
    if (!FindPartnerEntry(false) || !IHold(ChosenSuit, 1) || !ChooseLowestCd()) return false;
    if (FindFinesseTowardPartner(false) && !PlayedAtLeast(CurSuit, 5) && !OppOutOfSuitOf(CurSuit)) {
        MoreExtraLdRules(Done);
        return true;
    }
    Done = true;
    PlanHoldF = true;
    return true;
}

// Over the dummy's top without the master: the top trump.
bool TopTrumpOverDummyNoMaster(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!OverDummyTop() || f.TrumpsAccounted || HasMasterIn(t)) return false;
    return TopTrump(f, Done);
}

// The master against the last trump out, a long side suit with top
// honours: the top trump, the long suit planned next.
bool MasterTrumpThenLongSuit(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (!HasMasterIn(t) || !OppsHoldTrumpCount(1)) return false;
    const i32 m = LongestSideLongSuit(true);
    if (!IsSuit(m) || !SideDealtTopHonours(m, false) || !TopTrump(f, Done)) return false;
    PlanSuits[0] = m;
    PlanActiveF = true;
    return true;
}

// The last trick won in trumps and a finesse toward partner: the lowest
// card of the finesse suit.
bool LowInFinesseSuitAfterTrumpTrick(bool& Done, F& f)
{
    const i32 t = OnTrumps(f);
    if (f.TrumpsAccounted || !FindFinesseTowardPartner(false)) return false;
    if (WinnerMemo.Seat != CurSeat || WinnerMemo.Suit != t) return false;
    if (OwnHeldCount(t) < 2 && HoldsTopTrump(false)) return false;
    return LowestOfCurSuit(Done);
}

constexpr RuleFn<F> kLaterRules[] = {
    SlamSecondTrickShortSuit,        EarlySlamFourHonours,     DeclarersQueen,
    QueenFinesseForTheKing,          TopTrumpBeforeAceFinesse, DeclarersShortTop,
    BothHeadedHigh,                  NineThirdUnderPartnersAce, SolidTrumpsLowSecond,
    DeclarersLowSequence,            EightTrumpsPartnersHigherHonour, DeclarersLowTrump,
    LowUnderPartnersLoneTrump,       LowTowardEntryUntouched,  LowTrumpTopNotSafe,
    LowToPartnersEntryAfterTrumpTrick, LowTrumpAfterTheAceFell, TopTrumpAfterCover,
    LowUnderPartnersQueenDoubleton,  LowTrumpOverDummyPartnerSingle, TopTrumpAfterTenDropped,
    EntryWithLongTrumps,             TopTrumpOverDummyNoMaster, MasterTrumpThenLongSuit,
    LowInFinesseSuitAfterTrumpTrick};

} // namespace

bool TrumpLeadLaterRules(bool& Done, TTrumpLeadFacts& f)
{
    return FirstThatFires(kLaterRules, Done, f);
}

} // namespace kestrix
