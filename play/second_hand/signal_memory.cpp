#include "play/second_hand/signal_memory.h"

#include "core/conventions.h"
#include "core/cursor_scope.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/following/entries.h"
#include "play/second_hand/entries.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

bool Marked(const TSignalBlock& b, i32 kind)
{
    return IsSuit(CurSuit) && b.Suits[CurSuit - 1] == CurSuit && b.Kind[CurSuit - 1] == kind;
}

TSignalBlock& OwnBlock() { return CurSeat == SignalMemo.First.Seat ? SignalMemo.First : SignalMemo.Second; }

} // namespace

bool FirstSignallerHigh() { return Marked(SignalMemo.First, 2); }
bool SecondSignallerHigh() { return Marked(SignalMemo.Second, 2); }
bool FirstSignallerLow() { return Marked(SignalMemo.First, 1); }
bool SecondSignallerLow() { return Marked(SignalMemo.Second, 1); }

bool PartnerSignalledHigh()
{
    const i32 p = CurPartner();
    return p != 0 && ((p == SignalMemo.Second.Seat && SecondSignallerHigh()) ||
                      (p == SignalMemo.First.Seat && FirstSignallerHigh()));
}

bool PartnerSignalledLow()
{
    const i32 p = CurPartner();
    return p != 0 && ((p == SignalMemo.Second.Seat && SecondSignallerLow()) ||
                      (p == SignalMemo.First.Seat && FirstSignallerLow()));
}

i32 SignalValue() { return IsSuit(CurSuit) ? OwnBlock().Value[CurSuit - 1] : -1; }

void NoteSignalValue(i32 offset)
{
    if (IsSuit(CurSuit)) OwnBlock().Value[CurSuit - 1] = DeclarerSuitLenGuess() - offset;
}

i32 DeclarerSuitLenGuess()
{
    if (!IsSuit(CurSuit)) return 0;
    const i32 known = DummyStartSuitLenOf(CurSuit) + HeldCount(CurSeat, CurSuit);
    const i32 four = 13 - (known + 4);
    if ((SuitContract && four <= 0) || (!SuitContract && four <= 1)) return 13 - (known + 2);
    return four;
}

void ChooseCountCard(bool& Done)
{
    const i32 n = HeldCount(CurSeat, CurSuit);
    if (n == 0) return;
    const i32 top = RankOf(CurSeat, CurSuit, 1);
    if (top < kJack && n > 2) CurCardIdx = 2;
    else if (n <= 2) CurCardIdx = 1;
    else CurCardIdx = 2;
    Done = true;
}

void GiveCountSignal(bool& Done)
{
    CurSuit = CurrentTrick[1].Suit;
    if (!IsSuit(CurSuit) || !HoldsAtLeast(CurSeat, CurSuit, 1)) return;
    if (HeldCount(CurSeat, CurSuit) % 2 == 0) {
        ChooseCountCard(Done);
        RecordHighSignal();
    } else {
        PlayLowInLedSuit(Done);
        RecordLowSignal();
    }
    RecordSuitCardPlayed();
    UpdateTrickWinner();
}

void CountSignalInChosenSuit(bool& Done)
{
    CurSuit = ChosenSuit;
    const i32 n = HeldCount(CurSeat, CurSuit);
    if (n == 0) return;
    if (n % 2 == 1) {
        ChooseLowestInCurSuit();
        Done = true;
        RecordLowSignal();
    } else {
        CurCardIdx = 1;
        RecordHighSignal();
        Done = true;
    }
}

bool HasSuitLongerThanDummy()
{
    CursorScope keep(CurSuit);
    for (i32 s = 1; s <= 4; ++s) {
        CurSuit = s;
        if (!SecondBecomesMasterAfterTop() && CountedSuitLen(true) < HeldCount(CurSeat, s)) return true;
    }
    return false;
}

bool FindWeakDealtSuit()
{
    const bool longer = HasSuitLongerThanDummy();
    CursorScope keep(CurSuit);
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        if (DealtCountOf(s) < 3 || DealtRankOf(s, 1) >= kTen || PlayedCountOf(s) >= 4) continue;
        CurSuit = s;
        if (longer && RankOf(CurSeat, s, 1) > RankOf(d, s, 3) && CountedSuitLen(true) == HeldCount(CurSeat, s)) continue;
        ChosenSuit = s;
        return true;
    }
    return false;
}

bool TrumpBetweenDummyTops()
{
    const i32 t = DealState.TrumpSuit, d = DummySeat();
    if (TrickPos != 2 || CurSuit != t || !IsSuit(t) || CurrentTrick[1].Seat == d) return false;
    if (PlayedCount(true) + BidSeatCurSuitLen() + CountedSuitLen(true) != 13) return false;
    const i32 top = RankOf(CurSeat, t, 1);
    return top > RankOf(d, t, 2) && top < RankOf(d, t, 1) && RankOf(CurSeat, t, 2) > WinningCard.Rank;
}

bool MasterSuitRhoShowedOut()
{
    CursorScope keep(CurSuit);
    const i32 d = DummySeat();
    for (i32 s = 1; s <= 4; ++s) {
        if (s == DealState.TrumpSuit) continue;
        CurSuit = s;
        const i32 n = HeldCount(CurSeat, s);
        if (RhoOutOfSuit() && (n == 2 || n == 3) && RankOf(CurSeat, s, 2) <= kTen && RankOf(d, s, 2) >= kJack &&
            HasMasterCard())
            return true;
    }
    return false;
}

bool TrumpQueenStillGuarded()
{
    const i32 t = DealState.TrumpSuit;
    if (!IsSuit(t)) return false;
    return PlayedRankOf(t, 1) == kAce && PlayedRankOf(t, 2) != kKing && RankOf(CurSeat, t, 1) == kQueen &&
           HoldsAtLeast(CurSeat, t, 2) && RankOf(DummySeat(), t, 1) < kKing && MasterSuitRhoShowedOut();
}

bool KingDoubletonUnderDummyQueen()
{
    const i32 s = CurSuit, d = DummySeat();
    if (!IsSuit(s) || !HoldsExactly(CurSeat, s, 2) || RankOf(d, s, 1) != kQueen || RankOf(d, s, 3) != kTen ||
        DummyStartSuitLenOf(s) != 4)
        return false;
    const TCardRec& top = PlayedCards[s][1];
    if (top.Rank != kAce || top.Seat == LetterToSeat(LhoLetter()) || OppOutOfCurSuit() || PartnerShowedOutOfCurSuit())
        return false;
    const i32 first = SignalMemo.Cards[CurPartner() - 1][s][1].Rank;
    if (IsConvOn("RevSignF")) return first >= kSeven && first <= kJack;
    return first <= kSix;
}

} // namespace kestrix
