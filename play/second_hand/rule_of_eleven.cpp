// The Rule of Eleven: eleven minus the face value of the card led is the
// number of higher cards outside the leader's hand; when the seat sees all
// of them the leader's partner holds none.
#include "play/second_hand/rule_of_eleven.h"

#include "core/auction_position.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/suit_choice_tests.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/finesse.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/shape_switches.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"

namespace kestrix {

namespace {

struct Eleven {
    i32 Led = 0;       // the suit led
    i32 Partner = 0;
    i32 Dummy = 0;
    bool Def = false;
    i32 R = 0;         // the rank of the card led
    i32 E = 0;         // higher cards outside the leader's hand
    i32 K = 0;         // those the seat can see
    i32 N = 0;         // cards the seat has played this deal

    i32 c(i32 k) const { return RankOf(CurSeat, Led, k); }
    i32 p(i32 k) const { return RankOf(Partner, Led, k); }
    i32 l(i32 k) const { return PlayedRankOf(Led, k); }
};

bool TrickCardIs(i32 pos, i32 suit, i32 rank)
{
    return CurrentTrick[pos].Rank == rank && CurrentTrick[pos].Suit == suit;
}

i32 HigherCardsSeen(const Eleven& e)
{
    i32 k = 0;
    for (i32 r = e.R + 1; r <= kAce; ++r) {
        const bool seen = SeatHoldsRank(CurSeat, e.Led, r) || TrickCardIs(2, e.Led, r) ||
                          (e.Def ? SeatHoldsRank(e.Dummy, e.Led, r)
                                 : SeatHoldsRank(e.Partner, e.Led, r) || TrickCardIs(3, e.Led, r));
        if (seen) ++k;
    }
    return k;
}

bool OnlyTheLead() { return CurrentTrick[2].Rank == 0; }

bool TakeSlot(const Eleven& e, i32 slot, bool update)
{
    CurSuit = e.Led;
    CurCardIdx = slot;
    if (update) UpdateTrickWinner();
    else SetWinningCard();
    return true;
}

bool NoHighHonourAccountedFor(const Eleven& e)
{
    CurSuit = e.Led;
    return !RankAccountedFor(kKing) && !RankAccountedFor(kQueen) && !RankAccountedFor(kJack);
}

// The ace over the card led with the partner's cards round it, three
// notrump at trick one.
bool AceOverLeadThreeNotrump(const Eleven& e)
{
    return !e.Def && e.N == 0 && TrickMargin == 0 && !SuitContract && Auction.Contract.Level == '3' && e.c(1) == kAce &&
           e.c(3) == 0 && e.c(2) < e.R && e.R < e.p(2) && !HoldsAtLeast(e.Partner, e.Led, 5);
}

bool SituationRules(const Eleven& e)
{
    const i32 w = WinningCard.Rank;
    const bool seesAll = e.K == e.E;
    if (!e.Def && seesAll && e.c(2) == kKing && e.c(4) == 0 && Auction.Contract.Level >= '6' &&
        FindLongSuitFourthHonour(0, false) && DealtRankOf(LongHonourSuit, 2) != 0 && e.p(4) >= kTen)
        return TakeSlot(e, 1, false);
    if (!e.Def && TrickMargin > 0 && seesAll &&
        (e.p(1) == 0 || RankOf(e.Partner, e.Led, BidSeatCurSuitLen()) < e.c(1)) && e.c(4) == 0 && e.c(1) >= kTen &&
        !FindMasterSuitToCash(false) && FindFinesseTowardPartner(false))
        return TakeSlot(e, 1, false);
    if (!e.Def && e.N == 0 && TrickMargin > 1 && !SuitContract && Auction.Contract.Level <= '3' && OnlyTheLead() &&
        seesAll && w < e.c(1) && e.c(4) == 0 && e.c(1) >= kQueen && e.p(1) == kAce && e.p(3) == 0 &&
        FindSuitToCash(e.Led) > 0 && OppFirstBidByLHO() && ChooseLongSuitToSetUp() &&
        RankOf(CurSeat, ChosenSuit, 1) < kJack && RankOf(e.Partner, ChosenSuit, 1) == kAce &&
        RankOf(e.Partner, ChosenSuit, 2) == kQueen) {
        TakeSlot(e, 1, true);
        RememberSuitForSide();
        return true;
    }
    if (!e.Def && OnlyTheLead() && seesAll && w < e.c(2) && e.c(4) == 0 && e.p(1) >= kTen) {
        CurSuit = e.Led;
        const bool sixCardHonours = e.c(1) >= kQueen && e.p(1) >= kQueen && e.p(4) == 0 && e.c(2) >= kNine &&
                                    e.p(2) >= kNine && CombinedSuitLen() == 6;
        if (!sixCardHonours) return TakeSlot(e, 2, false);
    }
    if (!e.Def && CurrentTrick[3].Rank != 0 && seesAll && e.c(1) == kAce && w < e.c(2) && e.c(2) >= kNine &&
        WinningCard.Seat != e.Partner && e.R < CurrentTrick[3].Rank && e.c(4) == 0 && e.p(1) >= kNine && e.p(2) < kEight)
        return true;
    return false;
}

bool LateRules(const Eleven& e)
{
    CurSuit = e.Led;
    const bool open = !SuitContract || e.Def || CombinedSuitLen() > 6 || e.R < 4 || e.E - e.K != 2 ||
                      ChooseLowestInCurSuit() == 0;
    if (!open) return true;
    const i32 w = WinningCard.Rank;
    const bool seesAll = e.K == e.E;
    TCallRec opp;
    OppFirstBid(opp);
    if (!SuitContract && seesAll && OnlyTheLead() && PlayedCountOf(e.Led) < 2 && !e.Def && e.p(1) >= kKing &&
        e.c(2) == kJack && w < kNine && opp.Strain == ' ')
        return TakeSlot(e, 2, false);
    if (e.l(1) < kJack && e.l(1) >= kSeven && AceOverLeadThreeNotrump(e) && e.K == 3 && FindSuitToCash(e.Led) > 0 &&
        NoHighHonourAccountedFor(e) && FindKQJThreeAceOut()) {
        TakeSlot(e, 1, true);
        RememberSuitForSide();
        return true;
    }
    CurSuit = e.Led;
    if (seesAll && (e.c(1) == kAce || (!e.Def && e.p(1) == kAce)) && ChooseLowestInCurSuit() != 0) return true;
    if (e.Def && e.c(1) == kKing && RankOf(e.Dummy, e.Led, 1) != kAce && e.R <= 5 && e.E - e.K == 1) return true;
    if (e.l(1) < kSix && e.E == 6 && AceOverLeadThreeNotrump(e) && e.K == 4 && FindSuitToCash(e.Led) == 0 &&
        NoHighHonourAccountedFor(e) && !FindKQJThreeAceOut()) {
        TakeSlot(e, 1, true);
        RememberSuitForSide();
        return true;
    }
    return false;
}

} // namespace

bool RuleOfElevenCardChoice()
{
    if (!IsSeat(CurSeat) || !IsSuit(CurrentTrick[1].Suit)) return false;
    Eleven e;
    e.Led = CurrentTrick[1].Suit;
    e.Partner = PartnerOf(CurSeat);
    e.Dummy = DummySeat();
    e.Def = BidSeatIsDefender();
    e.R = CurrentTrick[1].Rank;
    e.E = 10 - e.R;
    e.N = CardsPlayedByCurSeat();
    e.K = HigherCardsSeen(e);
    if (SituationRules(e)) return true;
    return LateRules(e);
}

bool FindMasterSuitToCash(bool allSuits)
{
    if (!IsSeat(CurSeat)) return false;
    CursorScope keep(CurSuit);
    const i32 entry = CurSuit;
    const i32 t = DealState.TrumpSuit;
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!allSuits && ((SuitContract && s == t) || LhoShowedOutOfSuit())) continue;
        if (s == entry) {
            const i32 top = RankOf(CurSeat, s, 1);
            const bool beats = top != 0 && (WinningCard.Rank == 0 || (WinningCard.Suit == s && top > WinningCard.Rank) ||
                                             (SuitContract && s == t && WinningCard.Suit != t));
            if (!beats) continue;
        }
        if (HasMasterCard()) return true;
    }
    return false;
}

} // namespace kestrix
