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
#include "play/predicates/predicates.h"
#include "play/predicates/lead_state.h"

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

// What the notes of a played card read, taken when the card has entered the
// trick.
struct CardPlayed {
    TCardRec card;
    bool defends = false;  // the seat defends
    i32 played = 0;        // the cards the seat played before
    i32 dummy = 0;
    i32 t = 0;             // trumps
    i32 led = 0;           // the suit led
};

// The card at the cursors goes into the trick; false (after the ultimatum)
// when the trick slot does not hold a real card of a seat.
static bool PutCardIntoTrick(const TCardRec& card)
{
    TCardRec& tc = CurrentTrick[TrickPos];
    tc.Rank = card.Rank;
    tc.Suit = card.Suit;
    tc.Seat = CurSeat;
    if (tc.Rank < 1 || tc.Rank > kAce || !IsSuit(tc.Suit) || !IsSeat(tc.Seat)) {
        ShowUltimatumForm();
        return false;
    }
    return true;
}

static void RecordCardInPlayMemory(const CardPlayed& p)
{
    if (p.t == CurrentTrick[TrickPos].Suit) {
        CountTrumpPlayed();
        MarkSeatPlayed();
    }
    AddPointsShown();
    AddToPlayedCards();
    NoteThreePlaysIf();
    NoteFollowedSuit();
    NoteFirstTwoCards();
    NoteSideSuit();
}

static void NoteLeadAndLastCard()
{
    if (TrickPos == 1) {
        LedCdCopy = CurrentTrick[1];
        PlayMemory.LedCard = CurrentTrick[1];
        ClearTrickAceNotes();
    }
    if (TrickPos == 4) LeadCard = WinningCard;
}

static void NoteAceOfMarkedSuitInNotrump(const CardPlayed& p)
{
    if (!SuitContract && FiveCdSuit == -1 && p.card.Rank == kAce && AceMarkedCurSuit() == CurSuit) {
        ClearTrickAceNotes();
        PlayMemory.TrickAceNotes[CurSuit] = true;
        AceSuitMark(CurSuit) = false;
    }
}

static void NoteHonourJustUnderWinner(const CardPlayed& p)
{
    if (p.card.Suit == WinningCard.Suit && p.card.Rank + 1 == WinningCard.Rank && SuitContract &&
        !TrumpsAllAccounted()) {
        if (CurSuit == p.t) NoteCurSuitAsOwn();
        else {
            RememberSuitForOpps();
            if (p.card.Rank >= kQueen) MarkShowedOutLedSuit();
        }
    }
}

// A side suit led or followed in a suit contract becomes the defender's own
// suit, unless the card says otherwise.
static void NoteDefendersOwnSuit(const CardPlayed& p)
{
    i32 first = FirstLeadRankInSuit(), second = SecondLeadRankInSuit();
    bool leaderIsMe = OpeningLd.Leader == BidLetter;
    bool leaderIsPartner = OpeningLd.Leader == PartnerLetter();
    bool note = true;
    if (TrickPos == 1 && p.played == 1 && leaderIsMe && OwnSuitSlot() > 0 && FindVoidSideSuit()) note = false;
    else if (!(first > second && second != 0 && OppRuffedSuit() != CurSuit && second + 1 != first))
        note = false;
    else if (TrickPos == 1 && p.played == 1 && leaderIsMe && OwnSuitSlot() > 0) {
        TCallRec os, ot;
        OppSecondBid(os);
        OppThirdBid(ot);
        if (ot.Strain != 't' && ot.By != ' ' && ot.Strain == os.Strain && os.Strain != Auction.Contract.Strain)
            note = false;
    }
    if (note && TrickPos == 3 && p.played == 1 && leaderIsPartner &&
        (OwnSuitSlot() > 0 || IsConvOn("RevSignF"))) {
        if (!FindVoidSideSuit()) note = false;
    }
    if (note && TrickPos == 4 && p.played == 1 && leaderIsPartner && OwnSuitSlot() > 0) note = false;
    if (note) NoteCurSuitAsOwn();
}

// The lead memory of a defender's first six cards.
static void NoteDefendersLeads(const CardPlayed& p)
{
    if (!p.defends || p.played > 5) return;
    bool leadsOrDucks = TrickPos == 1 || (TrickPos == 3 && p.card.Rank < WinningCard.Rank);
    bool toOwnSuit = false;
    if (DummyPlayedToTrick() && CardFollowsAceSequence()) toOwnSuit = true;
    else if (FirstLeadRankInSuit() == 0 && CurSeat == 3 && leadsOrDucks) {
        RecordSouthLeadCdRank();
        toOwnSuit = true;
    } else if (FirstLeadRankInSuit() == 0 && CurSeat != 3 && leadsOrDucks) {
        RecordLeadCdRank();
        toOwnSuit = true;
    } else {
        if (FirstLeadRankInSuit() > p.card.Rank) RecordSecondLeadCdRank(false);
        toOwnSuit = true;
    }
    if (toOwnSuit && SuitContract && CurSuit != p.t) NoteDefendersOwnSuit(p);
}

// Dummy's last card of a suit, a ruff, a failure to follow.
static void NoteShowOuts(const CardPlayed& p)
{
    if (BidLetter == DummyLetter && HeldCount(CurSeat, CurSuit) == 1) MarkShowedOutLedSuit();
    if (IsSuit(p.led) && p.card.Suit != p.led && p.card.Suit == p.t && TrickPos > 1) MarkRuffedLedSuit();
    if (IsSuit(p.led) && TrickPos > 1 && p.card.Suit != p.led && TopRank(CurSeat, p.led) == 0) MarkShowedOutLedSuit();
}

static void NoteKingFallingInSlam(const CardPlayed& p)
{
    const bool declSide = !p.defends;
    const WideChar lvl = Auction.Contract.Level;
    if (declSide && (lvl == '6' || lvl == '7') && CurrentTrick[2].Rank == kKing && CurrentTrick[2].Suit == CurSuit &&
        WinningCard.Suit == CurSuit && (WinningCard.Seat == CurrentTrick[1].Seat || WinningCard.Seat == CurrentTrick[3].Seat) &&
        RankAccountedFor(11)) {
        bool skip = false;
        if (CurrentTrick[2].Seat == p.dummy && TopRank(p.dummy, CurSuit) != 0) skip = true;
        else if (CurrentTrick[3].Seat == p.dummy && TopRank(p.dummy, CurSuit) == 13 && CurrentTrick[1].Rank == kQueen &&
                 PlayedCards[CurSuit][4].Rank == 0 && SideSuitLen() < 12)
            skip = true;
        else if (CurrentTrick[1].Rank == kQueen && WinningCard.Rank == kAce) skip = true;
        if (!skip) {
            MarkSecondHandShowedOut();
            if (CurSuit == p.t && !TrumpsAllAccounted() && SideTrumpLen <= 8) RuffPlanF = false;
        }
    }
}

static void NoteHonoursUnderOpponentsHonour(const CardPlayed& p)
{
    const bool declSide = !p.defends;
    const WideChar lvl = Auction.Contract.Level;
    const i32 t = p.t, led = p.led;
    bool otherWins = WinningCard.Seat != CurSeat && WinningCard.Suit == CurSuit && WinningCard.Rank >= kJack;
    if (p.played >= 5 && otherWins && p.card.Rank >= kJack) MarkShowedOutLedSuit();
    if (p.played <= 5 && lvl > '5' && !IsConvOn("RevSignF") && otherWins && p.card.Rank >= kQueen) MarkShowedOutLedSuit();
    if (SuitContract && declSide && (TrickPos == 3 || TrickPos == 4) && led != t && WinningCard.Suit == t &&
        WinningCard.Suit != led && WinningCard.Rank >= kJack && IsSeat(CurSeat) &&
        WinningCard.Seat != PartnerOf(CurSeat) && p.card.Suit != t &&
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

static void NoteDefendersSignal(const CardPlayed& p)
{
    if (!p.defends || CurSuit == p.t) return;
    auto& slots = SignalMemo.Cards[CurSeat == 1 ? 0 : CurSeat == 2 ? 1 : CurSeat == 3 ? 2 : 3][CurSuit];
    if (slots[1].Rank == 0 && slots[2].Rank == 0) {
        if ((TrickPos == 2 || TrickPos == 4) && WinningCard.Seat != p.dummy && p.card.Rank < WinningCard.Rank)
            RecordSuitCardPlayed();
        else if (TrickPos == 3 && p.played == 0 && p.card.Rank >= 6 && p.card.Rank <= kJack &&
                 p.card.Rank < WinningCard.Rank)
            RecordSuitCardPlayed();
    }
}

void PlayCurrentCard()
{
    if (SkipCallCheckF && (CurSeat <= 0 || CurSuit <= 0 || CurCardIdx <= 0)) return;
    if (!CursorOk()) {
        ShowUltimatumForm();
        return;
    }
    CardPlayed p;
    p.card = Hands[CurSeat][CurSuit][CurCardIdx];
    if (TrickPos < 1 || TrickPos > 4) {
        ShowUltimatumForm();
        return;
    }
    if (!PutCardIntoTrick(p.card)) return;
    p.defends = BidSeatIsDefender();
    p.played = CardsPlayedByCurSeat();
    p.dummy = DummySeat();
    p.t = DealState.TrumpSuit;
    p.led = CurrentTrick[1].Suit;
    RecordCardInPlayMemory(p);
    NoteLeadAndLastCard();
    if (!(TurnMode < 0 && p.played != 0)) {
        NoteAceOfMarkedSuitInNotrump(p);
        NoteHonourJustUnderWinner(p);
        NoteDefendersLeads(p);
        NoteShowOuts(p);
        NoteKingFallingInSlam(p);
        NoteHonoursUnderOpponentsHonour(p);
    }
    NoteDefendersSignal(p);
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
