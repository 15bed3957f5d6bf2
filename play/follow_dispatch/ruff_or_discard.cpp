// The closing fallback of the following play: a ruff, a discard or a low
// card when the rules decided nothing, the play of the card, and the memo of
// the trick's winner after the fourth card.
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/state.h"
#include "play/predicates/played_cards.h"
#include "play/follow_dispatch/follow_dispatch.h"
#include "play/predicates/predicates.h"
#include "play/predicates/following_choices.h"
#include "play/discards/entries.h"
#include "play/following/entries.h"
#include "play/predicates/winner_memo.h"

namespace kestrix {


namespace {

i32 PartnerOfSeat(i32 s) { return IsSeat(s) ? (s + 1) % 4 + 1 : 0; }
i32 Card(i32 seat, i32 suit, i32 k) { return IsSeat(seat) && IsSuit(suit) ? Hands[seat][suit][k].Rank : 0; }
i32 Played(i32 suit, i32 k) { return IsSuit(suit) ? PlayedCards[suit][k].Rank : 0; }

// The notions of the memo rules, over the trick that has just received its
// fourth card (W the winning card, its seat the winner, P the winner's
// partner, the led suit the suit of card 1).
struct MemoTests {
    i32 Led = 0;
    i32 W = 0;      // the winning card's rank
    i32 WSuit = 0;
    i32 Win = 0;    // the winner
    i32 P = 0;      // the winner's partner

    i32 PartnerOfMemoWinner() const { return PartnerOfSeat(WinnerMemo.Seat); }
    bool MemoWinnerOpposesTrickWinner() const { return IsSeat(WinnerMemo.Seat) && !SameSide(WinnerMemo.Seat, Win); }
    i32 PartnerOfPrevMemoWinner() const { return PartnerOfSeat(PrevWinnerMemo.Seat); }

    bool WonWithQueenUnderPartnerAce() const
    {
        return W == 11 && Card(P, Led, 1) == 13 && Card(PartnerOfSeat(CurSeat), Led, 2) != 12 && Played(Led, 1) != 12;
    }

    bool RunFromAceReachesWinner() const
    {
        i32 last = 0;
        if (Card(CurSeat, CurSuit, 1) == 13)
            for (i32 k = 1; k <= CurCardIdx && k < 13 && Card(CurSeat, CurSuit, k + 1) == Card(CurSeat, CurSuit, k) - 1; ++k)
                last = Card(CurSeat, CurSuit, k + 1);
        if (last != 0) return last == W + 1;
        return Played(CurSuit, 1) == W + 1;
    }

    bool SideHoldsAllAboveWinner() const
    {
        if (W == 13 || !IsSeat(CurSeat)) return false;
        i32 r = W;
        auto held = [&](i32 rank) {
            for (i32 seat : {CurSeat, PartnerOfSeat(CurSeat)})
                for (i32 k = 1; k <= 12; ++k)
                    if (Card(seat, CurSuit, k) == rank) return true;
            return false;
        };
        for (int step = 0; step < 12 && r < 13 && held(r + 1); ++step) ++r;
        return r == 13;
    }

    bool LedSuitHeldByWinnerSide() const
    {
        CurSuit = Led;
        const i32 t = PlayedCount(false);
        const bool winnerDefends = !SameSide(Win, DummySeat());
        const bool mine = Win == CurSeat || Win == PartnerOfSeat(CurSeat);
        if (winnerDefends && BidSeatIsDefender() && mine && t + BidSeatCurSuitLen() == 13) return true;
        if (!winnerDefends && !BidSeatIsDefender() && mine && t + SideSuitLen() == 13) return true;
        if (W == CurrentTrick[3].Rank || W == CurrentTrick[1].Rank) {
            const i32 leader = CurrentTrick[1].Seat;
            const bool leaderDeclares = SameSide(leader, DummySeat());
            const i32 len = leaderDeclares ? HeldCount(leader, Led) + HeldCount(PartnerOfSeat(leader), Led)
                                           : HeldCount(leader, Led);
            if (t + len == 13) return true;
        }
        return false;
    }

    bool WinnerSideAceAccounted() const
    {
        for (i32 k = 1; k <= 13; ++k)
            if (Played(WSuit, k) == 13) return true;
        for (i32 k = 1; k <= 6; ++k)
            if (Card(Win, WSuit, k) == 13 || Card(P, WSuit, k) == 13) return true;
        return false;
    }

    bool KingOverMissingAceQueen() const
    {
        if (WSuit != Led) return false;
        bool missing = false;
        {
            CursorScope keep(CurSeat);
            CurSeat = Win;
            missing = !RankAccountedFor(13) && !RankAccountedFor(11);
        }
        if (!missing || Card(Win, WSuit, 1) != 12) return false;
        const i32 c2 = Card(Win, WSuit, 2), c3 = Card(Win, WSuit, 3);
        return (c2 >= 6 && W < 10) || (c3 == 9 && W == 8) || (c2 == 10 && W == 9);
    }

    bool SideAKOverMissingQueen() const
    {
        return WSuit == Led && (Card(Win, WSuit, 2) == 12 || Card(P, WSuit, 2) == 12) && Card(P, WSuit, 3) != 11 &&
               Card(P, WSuit, 1) != 11 && Card(Win, WSuit, 1) != 11 && W <= 10 && Played(WSuit, 1) != 11;
    }

    bool SideAceOverMissingKing() const
    {
        if (WSuit != Led || W > 11 || Played(WSuit, 1) == 12) return false;
        if (Card(Win, WSuit, 1) != 13 && Card(P, WSuit, 1) != 13) return false;
        if (Card(Win, WSuit, 2) == 12 || Card(P, WSuit, 2) == 12) return false;
        if (W == 10 && (Card(Win, WSuit, 1) == 12 || Card(P, WSuit, 1) == 12)) {
            for (i32 k : {1, 2})
                if (Card(Win, WSuit, k) == 11 || Card(P, WSuit, k) == 11) return false;
        }
        if (W < 11) return true;
        return Card(Win, WSuit, 1) < 12 || Card(P, WSuit, 1) < 12;
    }

    bool PartnerKingOverMissingQueen() const
    {
        if (WSuit != Led || W != 10 || Card(P, WSuit, 1) != 12 || Card(P, WSuit, 2) == 11) return false;
        if (Card(Win, WSuit, 1) == 11 || Played(WSuit, 1) == 11) return false;
        return !(Card(Win, WSuit, 1) == 13 && Card(Win, WSuit, 2) == 11);
    }

    bool AnyFinesseShape() const
    {
        return SideAKOverMissingQueen() || SideAceOverMissingKing() || PartnerKingOverMissingQueen();
    }

    bool HigherThanWinnerOut() const
    {
        CursorScope keep(CurSuit, CurSeat);
        CurSuit = WSuit;
        CurSeat = Win;
        bool out = false;
        for (i32 r = 13; r >= W && !out; --r)
            if (!RankAccountedFor(r)) out = true;
        return out;
    }

    bool AceOverJackKingGone() const
    {
        return WSuit == Led && W == 7 && Card(P, WSuit, 1) == 10 && Card(P, WSuit, 2) != 0 && Card(Win, WSuit, 1) == 13 &&
               Played(WSuit, 2) != 11 && Played(WSuit, 1) == 12;
    }

    bool WinnerSideHoldsMaster() const
    {
        CursorScope keep(CurSeat, CurSuit, CurCardIdx);
        CurSeat = Win;
        CurCardIdx = 1;
        CurSuit = WSuit;
        bool r = HasMasterCard();
        if (!r && PartnerTopIsWinner(false)) {
            i32 a = Card(P, WSuit, 1), b = Card(Win, WSuit, 1);
            r = a == b + 1 || a == b - 1;
        }
        return r;
    }

    bool DeclSideWinsTrick() const
    {
        const i32 d = DummySeat();
        return IsSeat(d) && (d == Win || d == P);
    }
};

} // namespace

// ---- The memo kept after the fourth card of a trick: each rule fires on
// its own conditions, in this order ----

// The finesse memo of the trick just won; only its first sub-rule that
// applies acts.
static void MemoFinesseOfTrickWon(const MemoTests& m, i32 player, bool runMissesWinner)
{
    const bool ledWin = m.WSuit == m.Led;
    const bool noMemoOfWinnersSide =
        !(m.PartnerOfMemoWinner() != 0 && !m.MemoWinnerOpposesTrickWinner() &&
          (m.PartnerOfPrevMemoWinner() != m.PartnerOfMemoWinner() || PrevWinnerMemo.Suit != WinnerMemo.Suit));
    const bool wonUnderTopOrOnLead = (Card(m.Win, m.Led, 1) > m.W && m.Win != player) ||
                                     m.WonWithQueenUnderPartnerAce() || m.Win == CurrentTrick[1].Seat;
    if (!(noMemoOfWinnersSide && ledWin && wonUnderTopOrOnLead && runMissesWinner)) return;
    if (m.LedSuitHeldByWinnerSide() || Card(m.Win, m.Led, 1) == m.W + 1) {
        if (m.DeclSideWinsTrick() && m.WinnerSideAceAccounted() && Card(m.P, CurSuit, 1) == 13 && Card(m.P, CurSuit, 2) == 11)
            RecordTrickWinnerMemo(true);
    } else if (m.DeclSideWinsTrick() && !m.WinnerSideAceAccounted() &&
               !(m.W == 8 && Card(m.P, m.Led, 3) >= 9 && Card(m.Win, m.Led, 2) >= 9) &&
               (m.WinnerSideHoldsMaster() || m.KingOverMissingAceQueen())) {
        RecordTrickWinnerMemo(false);
    } else if (m.DeclSideWinsTrick() && m.AnyFinesseShape()) {
        RecordTrickWinnerMemo(true);
    } else if (m.DeclSideWinsTrick() && Card(m.P, CurSuit, 1) > m.W) {
        const i32 A = Card(m.P, CurSuit, 1), B = Card(m.P, CurSuit, 2);
        if (B == m.W + 1 && A == B + 2) {
            if (Card(m.Win, CurSuit, 1) != A - 1) RecordTrickWinnerMemo(false);
        } else if (B == m.W - 1 && A == B + 3) {
            RecordTrickWinnerMemo(false);
        }
    }
}

// Not the player's own fourth-hand win for the declaring side with the
// side's ace accounted for.
static bool NotOwnAccountedWin(const MemoTests& m)
{
    return !(m.Win == CurSeat && m.Win == CurrentTrick[4].Seat && m.DeclSideWinsTrick() && m.WinnerSideAceAccounted());
}

static void MemoPlayerWinsForDeclaringSide(const MemoTests& m, bool defending)
{
    if (!defending && m.Win == CurrentTrick[4].Seat && (!m.WinnerSideAceAccounted() || m.AnyFinesseShape())) {
        if (m.WinnerSideAceAccounted() && Card(m.P, CurSuit, 1) > Card(CurSeat, CurSuit, 1)) {
            RecordTrickWinnerMemo(false);
        } else {
            const bool notTopPlayed =
                m.WinnerSideAceAccounted() || Played(CurSuit, 1) != m.W || m.W == 13 || CurSuit != m.Led;
            if (notTopPlayed && NotOwnAccountedWin(m)) RecordTrickWinnerMemo(true);
        }
    }
}

static void MemoHighCardWonWithHigherOut(const MemoTests& m)
{
    const bool ledWin = m.WSuit == m.Led;
    if (ledWin && m.W >= 9 && m.DeclSideWinsTrick() && (Card(m.P, m.WSuit, 1) > m.W || Card(m.Win, m.WSuit, 1) > m.W) &&
        m.HigherThanWinnerOut() && (SuitContract || Played(m.WSuit, 5) != 0 || CombinedSuitLenOf(m.WSuit) >= 6) &&
        NotOwnAccountedWin(m))
        RecordTrickWinnerMemo(false);
}

static void SecondMemoForMemoSeatsPartner(const MemoTests& m, i32 player, bool runMissesWinner)
{
    const bool ledWin = m.WSuit == m.Led;
    if (WinnerMemo.Suit != 0 && m.PartnerOfMemoWinner() == m.Win && m.DeclSideWinsTrick() && m.Led != WinnerMemo.Suit &&
        PrevWinnerMemo.Suit == 0 && ledWin && Card(m.Win, m.Led, 1) > m.W && m.Win != player && runMissesWinner && m.AnyFinesseShape())
        PrevWinnerMemo = TWinnerMemoRec{m.P, m.WSuit, true};
}

static void SecondMemoForWinner(const MemoTests& m, i32 player)
{
    const bool ledWin = m.WSuit == m.Led;
    if (WinnerMemo.Suit != 0 && m.DeclSideWinsTrick() && m.Led != WinnerMemo.Suit && PrevWinnerMemo.Suit == 0 && ledWin &&
        m.Win != player && !m.SideHoldsAllAboveWinner() && m.AnyFinesseShape())
        PrevWinnerMemo = TWinnerMemoRec{m.Win, m.WSuit, false};
}

static void MemoFinesseSuitContinued(const MemoTests& m, i32 player, bool trumpsCounted)
{
    const bool ledWin = m.WSuit == m.Led;
    if ((!SuitContract || trumpsCounted) && WinnerMemo.Suit != 0 && m.Win != m.PartnerOfMemoWinner() &&
        m.DeclSideWinsTrick() && WinnerMemo.Suit != m.WSuit && FinesseSuit == m.WSuit && PrevWinnerMemo.Suit == 0 &&
        ledWin && Card(m.Win, m.Led, 1) > m.W && m.Win != player && m.AceOverJackKingGone()) {
        PrevWinnerMemo = TWinnerMemoRec{m.P, m.WSuit, true};
        PlanSuits[0] = m.WSuit;
    }
}

// A trick in the memo suit won by the ace, or by the other side, clears it.
static void ClearMemoOfSuitWon(const MemoTests& m)
{
    const bool memoSide = m.Win == WinnerMemo.Seat || (IsSeat(WinnerMemo.Seat) && m.Win == PartnerOfSeat(WinnerMemo.Seat));
    if (m.W != 13 && memoSide) return;
    if (m.WSuit == WinnerMemo.Suit) ClearWinnerMemo();
}

static void TrickWinnerMemo(bool defending, bool trumpsCounted)
{
    MemoTests m;
    m.Led = CurrentTrick[1].Suit;
    m.W = WinningCard.Rank;
    m.WSuit = WinningCard.Suit;
    m.Win = WinningCard.Seat;
    m.P = PartnerOfSeat(m.Win);
    if (!IsSeat(m.Win)) return;
    const i32 player = BidSeat;
    // The top cards do not run down to the winning card: a defender's run
    // from the ace stops short of it, or declarer's side does not hold every
    // card above it.
    const bool runMissesWinner = defending ? !m.RunFromAceReachesWinner() : !m.SideHoldsAllAboveWinner();
    MemoFinesseOfTrickWon(m, player, runMissesWinner);
    MemoPlayerWinsForDeclaringSide(m, defending);
    MemoHighCardWonWithHigherOut(m);
    SecondMemoForMemoSeatsPartner(m, player, runMissesWinner);
    SecondMemoForWinner(m, player);
    MemoFinesseSuitContinued(m, player, trumpsCounted);
    ClearMemoOfSuitWon(m);
}

namespace {
// What the trick-winner memo reads once the card is played, as it stood when
// the card was chosen.
bool gDefendingAtFollow = false;
bool gTrumpsCountedAtFollow = false;
} // namespace

bool RuffOrDiscardFallback(bool Done, i32& seat, bool* closingChose)
{
    const bool rulesDecided = Done;
    bool trumpsCounted = TrumpsAllAccounted();
    i32 trump = DealState.TrumpSuit;
    i32 led = CurrentTrick[1].Suit;
    bool defending = BidSeatIsDefender();
    gDefendingAtFollow = defending;
    gTrumpsCountedAtFollow = trumpsCounted;

    if (!Done && SuitContract && IsSuit(led) && HeldCount(CurSeat, led) == 0 && !trumpsCounted &&
        HeldCount(CurSeat, trump) > 0 && ChooseDiscard())
        PlayChosenCard(Done);
    if (!Done && defending && (!SuitContract || HeldCount(CurSeat, trump) == 0) && CardsPlayedByCurSeat() == 11) {
        i32 a = 0, b = 0;
        if (FindTwoSuitsHeld(a, b) && a != led && b != led) {
            if (CurSeatSuitLenOf(a) + PlayedCountOf(a) == 13) {
                CurSuit = a;
                CurCardIdx = 1;
                Done = true;
            } else if (CurSeatSuitLenOf(b) + PlayedCountOf(b) == 13) {
                CurSuit = b;
                CurCardIdx = 1;
                Done = true;
            }
        }
    }
    if (!Done) {
        LowCardOrDiscardRules(Done);
        if (CurSuit != led) {
            i32 remembered = CurSuit;
            if (ChooseLowestInLedSuit()) {
                CurSuit = led;
                CurCardIdx = ChosenCardIdx;
            } else {
                CurSuit = remembered;
            }
        }
    }

    // The card chosen stays in the cursors for the following seat; the deal
    // flow's commit point guards and plays it.
    seat = FollowingSeat >= 1 && FollowingSeat <= 4 ? FollowingSeat : CurSeat;
    if (closingChose) *closingChose = Done && !rulesDecided;
    return Done;
}

void AfterFollowPlayed()
{
    if (CurrentTrick[4].Rank != 0) TrickWinnerMemo(gDefendingAtFollow, gTrumpsCountedAtFollow);
}

} // namespace kestrix
