// Three suit finders of the declaring side's one-trump-out rules: a suit of
// two top winners beside partner's doubleton, partner's bare ace-queen with
// the king missing, and a master doubleton beside partner's singleton.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "play/predicates/partner_entries.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/tenaces.h"
#include "play/predicates/top_winners.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The side holds, or played to the tricks so far, the card of `rank`.
bool SideHadCard(i32 s, i32 rank, i32 partner)
{
    for (i32 k = 1; k <= 13; ++k)
        if (RankOf(CurSeat, s, k) == rank || RankOf(partner, s, k) == rank) return true;
    const i32 tricks = CardsPlayedByCurSeat();
    for (i32 t = 1; t <= tricks && t <= 13; ++t)
        for (i32 j = 1; j <= 4; ++j) {
            const TCardRec& c = AllTricks.Tricks[t][j];
            if (c.Suit == s && c.Rank == rank && (c.Seat == CurSeat || c.Seat == partner)) return true;
        }
    return false;
}

// The side was dealt three of the ace, king and queen of a suit.
bool SideDealtThreeTopHonours(i32 s, i32 partner)
{
    return SideHadCard(s, kAce, partner) && SideHadCard(s, kKing, partner) && SideHadCard(s, kQueen, partner);
}

} // namespace

bool FindTwoWinnerSuitPartnerDoubleton()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        if (HeldCount(CurSeat, s) < 3 || HeldCount(p, s) != 2) continue;
        if (!HasTwoTopWinners() || HasThreeTopWinners() || !HasMasterCard()) continue;
        if (CombinedSuitLen() >= 7 || SideDealtThreeTopHonours(s, p)) continue;
        {
            CursorScope keepChosen(ChosenSuit);
            if (FindPartnerEntry(false)) continue;
        }
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindPartnerAQDoubletonKingOut()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (PlayedCountOf(s) >= 4 || HeldCount(p, s) != 2 || RankOf(p, s, 1) != kAce || RankOf(p, s, 2) != kQueen) continue;
        if (HeldCount(CurSeat, s) < 2 || RankOf(CurSeat, s, 1) > kTen || RankAccountedFor(kKing)) continue;
        if (CombinedSuitLen() >= 7 || OppOutOfSuitOf(s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool FindMasterDoubletonPartnerSingleton()
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 p = PartnerOf(CurSeat), t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        if (s == t || s == LongFitSuit) continue;
        CurSuit = s;
        {
            CursorScope keepChosen(ChosenSuit);
            ChosenSuit = s;
            if (IsChosenSuitSideLong()) continue;
        }
        if (HeldCount(CurSeat, s) != 2 || !HasMasterCard() || SideTopsAreWinners(false)) continue;
        if (HeldCount(p, s) != 1 || !IsSuit(t) || HeldCount(p, t) == 0 || PlayedCountOf(s) >= 6) continue;
        if (!TrumpsAllAccounted() && OppOutOfSuitOf(s)) continue;
        // One more trick would beat the contract: the ruff must not cost the
        // side its last control, so the suit is taken only while short and
        // with partner's top trump a winner.
        if (OppsDefeatWith(1, false) && (CombinedSuitLen() >= 6 || !PartnerTopTrumpIsWinner())) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

} // namespace kestrix
