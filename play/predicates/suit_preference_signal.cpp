#include "play/predicates/suit_preference_signal.h"

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/cash_suits.h"
#include "play/predicates/holding_terms.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/honour_suits.h"
#include "play/predicates/predicates.h"
#include "play/predicates/ruff_entry_finders.h"
#include "play/predicates/short_reads.h"
#include "play/predicates/signal_card.h"
#include "play/predicates/suit_lead_services.h"

namespace kestrix {

namespace {

// What a card of the signal suit can ask for, by the signal suit and the
// trumps: the suit a high card asks for, and whether a low card asks for
// the other suit (where it does not, no card asks for it and no signal is
// made).
struct TPreferenceRow {
    i32 Signal, Trumps, HighAsks;
    bool LowAsksOther;
};

constexpr TPreferenceRow kPreference[] = {
    {kSpades, kHearts, kDiamonds, false},   {kSpades, kClubs, kHearts, true},     {kSpades, kDiamonds, kHearts, true},
    {kHearts, kSpades, kDiamonds, false},   {kHearts, kClubs, kSpades, true},     {kHearts, kDiamonds, kSpades, true},
    {kClubs, kSpades, kHearts, true},       {kClubs, kHearts, kSpades, false},    {kClubs, kDiamonds, kSpades, false},
    {kDiamonds, kSpades, kHearts, true},    {kDiamonds, kClubs, kSpades, true},   {kDiamonds, kHearts, kSpades, false},
};

// The row of the signal suit and trumps; none in notrump or when the
// signal is played in trumps, where every card is the low one.
const TPreferenceRow* PreferenceRow(i32 signal, i32 trumps)
{
    for (const TPreferenceRow& r : kPreference)
        if (r.Signal == signal && r.Trumps == trumps) return &r;
    return nullptr;
}

void SignalHighCard(bool TestOnly, bool& Done, bool& Signalled)
{
    if (TestOnly) {
        Done = true;
        Signalled = true;
        return;
    }
    ChooseSignalCard(Done);
    if (Done) ChosenCardIdx = CurCardIdx;
}

void SignalLowCard(bool TestOnly, bool& Done)
{
    if (TestOnly) {
        Done = true;
        return;
    }
    for (i32 k = 13; k >= 1; --k)
        if (RankOf(CurSeat, CurSuit, k) != 0) {
            ChosenCardIdx = k;
            Done = true;
            return;
        }
}

// ---- The candidate suits ----

struct TSignalFacts {
    i32 Entry = 0;   // the suit the caller deals with
    i32 Trumps = 0;  // 0 in notrump
    i32 Dummy = 0;
};

bool DummyVoidInTrumps(const TSignalFacts& f) { return SuitContract && IsSuit(f.Trumps) && !HoldsAtLeast(f.Dummy, f.Trumps, 1); }
bool PassesDummyTest(const TSignalFacts& f, i32 s, i32 n)
{
    return HoldsAtLeast(f.Dummy, s, n) || DummyVoidInTrumps(f) || !SuitContract;
}
bool NeitherEntryNorTrumps(const TSignalFacts& f, i32 s) { return s != f.Entry && s != f.Trumps; }
bool HoldsTwoTrumps(const TSignalFacts& f) { return IsSuit(f.Trumps) && HoldsAtLeast(CurSeat, f.Trumps, 2); }
bool PartnerWinsTheTrick() { return WinningCard.Seat == PartnerOf(CurSeat); }

bool VoidAtTrickThree(const TSignalFacts& f)
{
    if (!SuitContract || CardsPlayedByCurSeat() != 2 || f.Entry != OpeningLd.Suit || !FindVoidSideSuit()) return false;
    return ChosenSuit != f.Entry && f.Entry != f.Trumps && HoldsAtLeast(f.Dummy, ChosenSuit, 1);
}
bool AceKingQueen(const TSignalFacts& f) { return FindAKQSuit() && NeitherEntryNorTrumps(f, ChosenSuit) && PassesDummyTest(f, ChosenSuit, 1); }
bool AceKing(const TSignalFacts& f) { return FindAKSuit() && NeitherEntryNorTrumps(f, ChosenSuit) && PassesDummyTest(f, ChosenSuit, 1); }
bool UnledAce(const TSignalFacts& f) { return UnmarkedSideAceSuit() && ChosenSuit != f.Entry && PassesDummyTest(f, ChosenSuit, 1); }
bool KingQueenAndOne(const TSignalFacts& f) { return FindKQxSuit() && NeitherEntryNorTrumps(f, ChosenSuit) && PassesDummyTest(f, ChosenSuit, 2); }
bool KingQueenJack(const TSignalFacts& f)
{
    return FindKQJSuit(false) && NeitherEntryNorTrumps(f, ChosenSuit) && PassesDummyTest(f, ChosenSuit, 2);
}
// The king of a suit the dummy's ace does not cover (the guarded-king
// finder is the service asked for here as FindKingSuitDummyNoAce).
bool KingOverDummyWithoutAce(const TSignalFacts& f)
{
    return FindGuardedKingSuit() && NeitherEntryNorTrumps(f, ChosenSuit) && PassesDummyTest(f, ChosenSuit, 2);
}
bool VoidWithTrumps(const TSignalFacts& f)
{
    return SuitContract && IsSuit(f.Trumps) && HoldsAtLeast(CurSeat, f.Trumps, 1) && FindVoidSideSuit();
}
bool JackSecondUnderDummysKing(const TSignalFacts& f)
{
    if (SeatIsDummyRho() || !FindJackSecondLongSuit() || ChosenSuit == f.Entry) return false;
    const i32 s = ChosenSuit;
    return RankOf(f.Dummy, s, 2) == kKing && (HoldsAtLeast(f.Dummy, s, 3) || DummyVoidInTrumps(f));
}
bool SingletonUnderStrongDummy(const TSignalFacts& f)
{
    if (!Prefs.Advanced || !SuitContract || CurrentTrick[1].Rank < kKing || f.Entry == f.Trumps) return false;
    if (CardsPlayedByCurSeat() != 0) return false;
    const i32 m = FindDummyMasterSuit(f.Trumps);
    if (!IsSuit(m) || RankOf(f.Dummy, m, 3) < kJack) return false;
    if (!FindSideSingleton() || ChosenSuit == f.Entry || HoldsAtLeast(f.Dummy, f.Entry, 1)) return false;
    return PartnerWinsTheTrick() && HoldsTwoTrumps(f) && !IsAuctionSuit(f.Entry);
}

// Third in hand on the second round of the suit, partner winning: a void,
// else a singleton dealt below the king, that the dummy holds twice
// without the ace. With neither the search ends.
bool ThirdHandSecondCard(const TSignalFacts& f, bool TestOnly, bool& Done, bool& Signalled)
{
    if (!Prefs.Advanced || TrickPos != 3 || !SuitContract || f.Entry == f.Trumps || PlayedCountChecked(f.Entry) != 2) return false;
    if (!FindVoidSideSuit() && !(FindSideSingleton() && BidHand[ChosenSuit][1].Rank < kKing)) return false;
    const i32 s = ChosenSuit;
    if (!NeitherEntryNorTrumps(f, s) || !HoldsAtLeast(f.Dummy, s, 2) || RankOf(f.Dummy, s, 1) == kAce) return false;
    if (HoldsAtLeast(f.Dummy, f.Entry, 1) || !PartnerWinsTheTrick() || !HoldsTwoTrumps(f) || IsAuctionSuit(f.Entry)) return false;
    return PlaySuitPreferenceCard(TestOnly, Done, Signalled);
}

} // namespace

bool FindJackSecondLongSuit()
{
    if (!IsSeat(CurSeat)) return false;
    for (i32 s = kSpades; s <= kDiamonds; ++s)
        if (NotTheTrumpSuit(s) && RankOf(CurSeat, s, 2) == kJack && HoldsAtLeast(CurSeat, s, 4)) {
            ChosenSuit = s;
            return true;
        }
    return false;
}

bool PlaySuitPreferenceCard(bool TestOnly, bool& Done, bool& Signalled)
{
    Signalled = false;
    const i32 a = AvoidSuit;
    CurSuit = a;
    const i32 wanted = ChosenSuit;
    const TPreferenceRow* row = SuitContract ? PreferenceRow(a, DealState.TrumpSuit) : nullptr;
    if (row != nullptr && wanted != row->HighAsks && !row->LowAsksOther) return false;
    if (row != nullptr && wanted == row->HighAsks) SignalHighCard(TestOnly, Done, Signalled);
    if (!Done && IsSuit(a)) {
        CurSuit = a;
        SignalLowCard(TestOnly, Done);
    }
    return Done;
}

bool SuitPreferenceSignal(bool TestOnly, bool& Done, bool& Signalled)
{
    Signalled = false;
    if (!IsSeat(CurSeat)) return false;
    TSignalFacts f;
    f.Entry = CurSuit;
    f.Trumps = SuitContract ? DealState.TrumpSuit : 0;
    f.Dummy = DummySeat();
    using Candidate = bool (*)(const TSignalFacts&);
    constexpr Candidate kCandidates[] = {VoidAtTrickThree, AceKingQueen,         AceKing,
                                         UnledAce,         KingQueenAndOne,      KingQueenJack,
                                         KingOverDummyWithoutAce, VoidWithTrumps, JackSecondUnderDummysKing,
                                         SingletonUnderStrongDummy};
    bool result = false;
    for (Candidate c : kCandidates)
        if (c(f) && PlaySuitPreferenceCard(TestOnly, Done, Signalled)) {
            result = true;
            break;
        }
    if (!result) result = ThirdHandSecondCard(f, TestOnly, Done, Signalled);
    if (!Done) CurSuit = f.Entry;
    return result;
}

} // namespace kestrix
