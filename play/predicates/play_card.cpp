// Playing a card: the card at the cursors enters the trick, the cards played
// and the play memory, and leaves the hand. Also the trick-winner update.
#include <algorithm>

#include "core/conventions.h"
#include "core/dialogs.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/deal_flags.h"
#include "play/predicates/played_cards.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/predicates.h"

namespace kestrix {

static bool CursorOk() { return IsSeat(CurSeat) && IsSuit(CurSuit) && CurCardIdx >= 1 && CurCardIdx <= 13; }
static i32 TopRank(i32 seat, i32 suit) { return IsSeat(seat) && IsSuit(suit) ? Hands[seat][suit][1].Rank : 0; }

// ---- Recording routines ----

void SetWinningCard()
{
    if (!IsSuit(CurSuit) || CurCardIdx <= 0 || CurCardIdx > 13 || !IsSeat(CurSeat)) return;
    const TCardRec& c = Hands[CurSeat][CurSuit][CurCardIdx];
    WinningCard.Rank = c.Rank;
    WinningCard.Suit = c.Suit;
    WinningCard.Seat = CurSeat;
}

void MarkShowedOutLedSuit()
{
    i32 led = CurrentTrick[1].Suit;
    if (IsSeat(CurSeat) && IsSuit(led)) ShowedOutOf(CurSeat, led) = true;
}

void MarkShowedOutTrumps()
{
    if (IsSeat(CurSeat) && IsSuit(DealState.TrumpSuit)) ShowedOutOf(CurSeat, DealState.TrumpSuit) = true;
}

void MarkSecondHandShowedOut()
{
    CursorScope keep(CurSeat);
    CurSeat = CurrentTrick[2].Seat;
    MarkShowedOutLedSuit();
}

void MarkRuffedLedSuit()
{
    i32 led = CurrentTrick[1].Suit;
    if (IsSeat(CurSeat) && IsSuit(led)) RuffedBy(CurSeat, led) = true;
}

void MarkWinnerOutOfTrumps()
{
    if (IsSeat(WinningCard.Seat) && IsSuit(DealState.TrumpSuit))
        ShowedOutOf(WinningCard.Seat, DealState.TrumpSuit) = true;
}

void MarkWinnerOutOfTrumpsOnce() { MarkTrumpShowOut(); }

// SignalMemo suit entries are in the order spades, hearts, clubs, diamonds.
static void RecordSignal(i32 kind)
{
    i32 led = CurrentTrick[1].Suit;
    if (!IsSeat(CurSeat) || !IsSuit(led)) return;
    TSignalBlock& b = (SignalMemo.First.Seat == 0 || SignalMemo.First.Seat == CurSeat) ? SignalMemo.First
                                                                                         : SignalMemo.Second;
    b.Seat = CurSeat;
    b.Suits[led - 1] = led;
    b.Kind[led - 1] = kind;
}

void RecordHighSignal() { RecordSignal(2); }
void RecordLowSignal() { RecordSignal(1); }


void RecordLeadCdRank()
{
    if (!CursorOk()) return;
    LeadRanksOf(CurSeat, CurSuit)[0] = Hands[CurSeat][CurSuit][CurCardIdx].Rank;
}

void RecordSecondLeadCdRank(bool first)
{
    if (!CursorOk() || first) return;
    LeadRanksOf(CurSeat, CurSuit)[1] = Hands[CurSeat][CurSuit][CurCardIdx].Rank;
}

void RecordSouthLeadCdRank()
{
    if (!CursorOk()) return;
    LeadRanksOf(3, CurSuit)[0] = Hands[CurSeat][CurSuit][CurCardIdx].Rank;
}

void RecordSuitCardPlayed()
{
    if (!CursorOk()) return;
    NoteCursorCardIn(SignalMemo.Cards[CurSeat == 1 ? 0 : CurSeat == 2 ? 1 : CurSeat == 3 ? 2 : 3][CurSuit]);
}

void NoteCurSuitAsOwn()
{
    SuitToNote = CurSuit;
    NoteOwnSuitSlot();
}

// AceSuitMarks are kept in the order spades, hearts, diamonds, clubs.

i32 AceMarkedCurSuit() { return IsSuit(CurSuit) && AceSuitMark(CurSuit) ? CurSuit : 0; }

bool CardFollowsAceSequence()
{
    i32 d = DummySeat();
    if (!IsSeat(d) || !IsSuit(CurSuit) || !IsSeat(CurSeat)) return false;
    const SuitSlots& row = Hands[d][CurSuit];
    i32 mark = 0;
    for (i32 k = 1; k <= 12; ++k) {
        if (row[k].Rank == kAce) mark = 13;
        else if (row[k].Rank != 0 && row[k].Rank == row[k + 1].Rank + 1) mark = row[k + 1].Rank;
    }
    if (row[1].Rank == kAce && TopRank(CurSeat, CurSuit) != 0 && TopRank(CurSeat, CurSuit) == mark - 1) return true;
    if (PlayedCards[CurSuit][1].Rank == kAce && CursorOk() && Hands[CurSeat][CurSuit][CurCardIdx].Rank == kKing)
        return true;
    return false;
}

// The ruffer at trick position pos is taken to be out of trumps when no
// trump lower than its ruff has been played by it before, and every trump
// above its ruff is already played or held by the side examining it.
bool RufferTrumpTest(i32 pos)
{
    if (pos < 2 || pos > 4) return false;
    i32 seat = CurrentTrick[pos].Seat;
    i32 t = WinningCard.Suit;
    if (!IsSeat(seat) || !IsSuit(t)) return false;
    i32 earlier = 0;
    for (i32 k = 1; k <= 12; ++k) {
        const TCardRec& c = PlayedCards[t][k];
        if (c.Rank != 0 && c.Seat == seat) ++earlier;
    }
    // Its ruff is its only trump seen so far: a lone ruff says nothing more.
    return earlier >= 2;
}

void RememberSuitForOpps() { RememberSuitForOpponents(); }

// ---- Playing a card ----

void PlayCurrentCard()
{
    if (SkipCallCheckF && (CurSeat <= 0 || CurSuit <= 0 || CurCardIdx <= 0)) return;
    if (!CursorOk()) {
        ShowUltimatumForm();
        return;
    }
    const TCardRec card = Hands[CurSeat][CurSuit][CurCardIdx];
    if (TrickPos < 1 || TrickPos > 4) {
        ShowUltimatumForm();
        return;
    }
    // 1-2: into the trick, checked.
    TCardRec& tc = CurrentTrick[TrickPos];
    tc.Rank = card.Rank;
    tc.Suit = card.Suit;
    tc.Seat = CurSeat;
    if (tc.Rank < 1 || tc.Rank > kAce || !IsSuit(tc.Suit) || !IsSeat(tc.Seat)) {
        ShowUltimatumForm();
        return;
    }
    bool defends = BidSeatIsDefender();
    i32 played = CardsPlayedByCurSeat();
    i32 dummy = DummySeat();
    i32 t = DealState.TrumpSuit;
    i32 led = CurrentTrick[1].Suit;
    // 3-6
    if (t == tc.Suit) {
        CountTrumpPlayed();
        MarkSeatPlayed();
    }
    AddPointsShown();
    AddToPlayedCards();
    NoteThreePlaysIf();
    NoteFollowedSuit();
    NoteFirstTwoCards();
    NoteSideSuit();
    // 7
    if (TrickPos == 1) {
        LedCdCopy = CurrentTrick[1];
        PlayMemory.LedCard = CurrentTrick[1];
        ClearTrickAceNotes();
    }
    if (TrickPos == 4) LeadCard = WinningCard;
    // 8
    if (!(TurnMode < 0 && played != 0)) {
        // 9: ace of a marked suit in notrump.
        if (!SuitContract && FiveCdSuit == -1 && card.Rank == kAce && AceMarkedCurSuit() == CurSuit) {
            ClearTrickAceNotes();
            PlayMemory.TrickAceNotes[CurSuit] = true;
            AceSuitMark(CurSuit) = false;
        }
        // 10: honour just under the winner.
        if (card.Suit == WinningCard.Suit && card.Rank + 1 == WinningCard.Rank && SuitContract && !TrumpsAllAccounted()) {
            if (CurSuit == t) NoteCurSuitAsOwn();
            else {
                RememberSuitForOpps();
                if (card.Rank >= kQueen) MarkShowedOutLedSuit();
            }
        }
        // 11: lead memory of a defender's first six cards.
        if (defends && played <= 5) {
            bool leadsOrDucks = TrickPos == 1 || (TrickPos == 3 && card.Rank < WinningCard.Rank);
            bool toOwnSuit = false;
            if (DummyPlayedToTrick() && CardFollowsAceSequence()) toOwnSuit = true;
            else if (FirstLeadRankInSuit() == 0 && CurSeat == 3 && leadsOrDucks) {
                RecordSouthLeadCdRank();
                toOwnSuit = true;
            } else if (FirstLeadRankInSuit() == 0 && CurSeat != 3 && leadsOrDucks) {
                RecordLeadCdRank();
                toOwnSuit = true;
            } else {
                if (FirstLeadRankInSuit() > card.Rank) RecordSecondLeadCdRank(false);
                toOwnSuit = true;
            }
            if (toOwnSuit && SuitContract && CurSuit != t) {
                i32 first = FirstLeadRankInSuit(), second = SecondLeadRankInSuit();
                bool leaderIsMe = OpeningLd.Leader == BidLetter;
                bool leaderIsPartner = OpeningLd.Leader == PartnerLetter();
                bool note = true;
                if (TrickPos == 1 && played == 1 && leaderIsMe && OwnSuitSlot() > 0 && FindVoidSideSuit()) note = false;
                else if (!(first > second && second != 0 && OppRuffedSuit() != CurSuit && second + 1 != first))
                    note = false;
                else if (TrickPos == 1 && played == 1 && leaderIsMe && OwnSuitSlot() > 0) {
                    TCallRec os, ot;
                    OppSecondBid(os);
                    OppThirdBid(ot);
                    if (ot.Strain != 't' && ot.By != ' ' && ot.Strain == os.Strain && os.Strain != Auction.Contract.Strain)
                        note = false;
                }
                if (note && TrickPos == 3 && played == 1 && leaderIsPartner &&
                    (OwnSuitSlot() > 0 || IsConvOn("RevSignF"))) {
                    if (!FindVoidSideSuit()) note = false;
                }
                if (note && TrickPos == 4 && played == 1 && leaderIsPartner && OwnSuitSlot() > 0) note = false;
                if (note) NoteCurSuitAsOwn();
            }
        }
        // 12: dummy's last card of a suit.
        if (BidLetter == DummyLetter && HeldCount(CurSeat, CurSuit) == 1) MarkShowedOutLedSuit();
        // 13: a ruff.
        if (IsSuit(led) && card.Suit != led && card.Suit == t && TrickPos > 1) MarkRuffedLedSuit();
        // 14: failure to follow.
        if (IsSuit(led) && TrickPos > 1 && card.Suit != led && TopRank(CurSeat, led) == 0) MarkShowedOutLedSuit();
        // 15: a king falling in a slam.
        bool declSide = !defends;
        WideChar lvl = Auction.Contract.Level;
        if (declSide && (lvl == '6' || lvl == '7') && CurrentTrick[2].Rank == kKing && CurrentTrick[2].Suit == CurSuit &&
            WinningCard.Suit == CurSuit && (WinningCard.Seat == CurrentTrick[1].Seat || WinningCard.Seat == CurrentTrick[3].Seat) &&
            RankAccountedFor(11)) {
            bool skip = false;
            if (CurrentTrick[2].Seat == dummy && TopRank(dummy, CurSuit) != 0) skip = true;
            else if (CurrentTrick[3].Seat == dummy && TopRank(dummy, CurSuit) == 13 && CurrentTrick[1].Rank == kQueen &&
                     PlayedCards[CurSuit][4].Rank == 0 && SideSuitLen() < 12)
                skip = true;
            else if (CurrentTrick[1].Rank == kQueen && WinningCard.Rank == kAce) skip = true;
            if (!skip) {
                MarkSecondHandShowedOut();
                if (CurSuit == t && !TrumpsAllAccounted() && SideTrumpLen <= 8) RuffPlanF = false;
            }
        }
        // 16: honours under an opponent's honour.
        bool otherWins = WinningCard.Seat != CurSeat && WinningCard.Suit == CurSuit && WinningCard.Rank >= kJack;
        if (played >= 5 && otherWins && card.Rank >= kJack) MarkShowedOutLedSuit();
        if (played <= 5 && lvl > '5' && !IsConvOn("RevSignF") && otherWins && card.Rank >= kQueen) MarkShowedOutLedSuit();
        if (SuitContract && declSide && (TrickPos == 3 || TrickPos == 4) && led != t && WinningCard.Suit == t &&
            WinningCard.Suit != led && WinningCard.Rank >= kJack && IsSeat(CurSeat) &&
            WinningCard.Seat != PartnerOf(CurSeat) && card.Suit != t &&
            std::max(TopRank(CurSeat, t), TopRank(PartnerOf(CurSeat), t)) > WinningCard.Rank) {
            if (TrickPos == 3) {
                if (RufferTrumpTest(2)) {
                    MarkWinnerOutOfTrumpsOnce();
                    MarkWinnerOutOfTrumps();
                }
            } else if (RufferTrumpTest(3)) {
                MarkWinnerOutOfTrumpsOnce();
                MarkWinnerOutOfTrumps();
            }
        }
    }
    // 17-18: signal cards of a defender.
    if (defends && CurSuit != t) {
        auto& slots = SignalMemo.Cards[CurSeat == 1 ? 0 : CurSeat == 2 ? 1 : CurSeat == 3 ? 2 : 3][CurSuit];
        if (slots[1].Rank == 0 && slots[2].Rank == 0) {
            if ((TrickPos == 2 || TrickPos == 4) && WinningCard.Seat != dummy && card.Rank < WinningCard.Rank)
                RecordSuitCardPlayed();
            else if (TrickPos == 3 && played == 0 && card.Rank >= 6 && card.Rank <= kJack && card.Rank < WinningCard.Rank)
                RecordSuitCardPlayed();
        }
    }
    // 19
    RemoveCardFromHand();
}

// ---- Trick winner ----

void MarkKnownVoidLedSuit()
{
    i32 led = CurrentTrick[1].Suit;
    if (!IsSuit(led)) return;
    switch (CurSeat) {
    case 1: KnownVoidsN[led] = true; break;
    case 2: KnownVoidsE[led] = true; break;
    case 3: KnownVoidsS[led] = true; break;
    case 4: KnownVoidsW[led] = true; break;
    default: break;
    }
}

void UpdateTrickWinner()
{
    if (!IsSuit(CurSuit) || CurCardIdx < 1 || CurCardIdx > 13 || !IsSeat(CurSeat)) return;
    i32 pos = TrickPos < 1 ? 1 : TrickPos > 4 ? 4 : TrickPos;
    TCardRec cand = Hands[CurSeat][CurSuit][CurCardIdx];
    cand.Seat = CurSeat;
    bool candFromTrick = CurrentTrick[pos].Rank != 0;
    TCardRec cards[5];
    for (i32 p = 1; p < pos; ++p) cards[p] = CurrentTrick[p];
    cards[pos] = candFromTrick ? CurrentTrick[pos] : cand;
    i32 led = cards[1].Suit;
    i32 t = DealState.TrumpSuit;
    i32 best = 1;
    auto beats = [&](const TCardRec& a, const TCardRec& b) {
        bool at = t != 0 && a.Suit == t, bt = t != 0 && b.Suit == t;
        if (at != bt) return at;
        if (a.Suit != b.Suit) return false;
        if (!at && a.Suit != led) return false;
        return a.Rank > b.Rank;
    };
    for (i32 p = 2; p <= pos; ++p)
        if (cards[p].Rank != 0 && beats(cards[p], cards[best])) best = p;
    if (best == pos && !candFromTrick) SetWinningCard();
    else WinningCard = cards[best];
    if (pos >= 2 && SuitContract && CurrentTrick[1].Suit != 0 && cards[pos].Suit != CurrentTrick[1].Suit)
        MarkKnownVoidLedSuit();
}

} // namespace kestrix
