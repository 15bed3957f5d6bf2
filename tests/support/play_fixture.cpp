#include "tests/support/play_fixture.h"

#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"

namespace kestrix::test {

void SetContract(const char* call, i32 declarer)
{
    Auction.Contract = TCallRec{call[0], call[1], SeatToLetter(declarer)};
    Auction.DeclarerSeat = declarer;
    DealState.TrumpSuit = LetterToSuit(call[1]);
    if (DealState.TrumpSuit < 0) DealState.TrumpSuit = 0;
    SuitContract = DealState.TrumpSuit != 0;
    DummyLetter = SeatToLetter(PartnerOf(declarer));
}

void SetPlayed(const std::string& text, i32 seat)
{
    PlayedCards = {};
    static const std::string ranks = "23456789TJQKA";
    i32 suit = 1, slot = 0;
    for (char ch : text) {
        if (ch == '.') {
            ++suit, slot = 0;
            continue;
        }
        const auto r = ranks.find(ch);
        if (r == std::string::npos || suit > 4 || slot >= 13) continue;
        TCardRec& c = PlayedCards[suit][++slot];
        c.Rank = static_cast<i32>(r) + 1;
        c.Suit = suit;
        c.Seat = seat;
    }
}

void SeatToPlay(i32 seat)
{
    CurSeat = seat;
    BidSeat = seat;
    EvalSeat = seat;
    BidLetter = SeatToLetter(seat);
    LoadHandBySuit();
    CountSuitLengths();
    CountBidSeatSuits();
    CountDummySuits();
}

void DeriveStartOfPlay()
{
    const i32 declarer = Auction.DeclarerSeat;
    if (!IsSeat(declarer)) return;
    const i32 dummy = PartnerOf(declarer);
    CursorScope keep(CurSeat, CurSuit, CurCardIdx, EvalSeat);
    // The dummy's shape and points.
    CurSeat = dummy;
    CountSeatSuits(true);
    EvalSeat = dummy;
    LoadHandBySuit();
    DummyShape.HCP = DealtHandHCP();
    // The declaring side's combined lengths: the dummy's shape beside the
    // declarer's dealt lengths.
    EvalSeat = declarer;
    LoadHandBySuit();
    CountSuitLengths();
    ComputeCombinedSuitLens();
    SideTrumpLen = IsSuit(DealState.TrumpSuit) ? CombinedLens[DealState.TrumpSuit] : 0;
}

void SouthLeadsAsDeclarer(const char* call, const char* south, const char* north, const char* played, i32 playedSeat)
{
    SetContract(call, 3);
    PutHandInPlay(3, south);
    PutHandInPlay(1, north);
    PutHandInPlay(2, "");
    PutHandInPlay(4, "");
    SetPlayed(played, playedSeat);
    PlayCounts = TPlayCountRec{};
    TrumpsPlayedNS = TrumpsPlayedEW = 0;
    ShowedOut = {};
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    // No opening lead is recorded here; one left by an earlier position
    // would bar its suit as partner's entry.
    OpeningLd = TOpeningLdRec{};
    WinningCard = TCardRec{};
    LeadCard = TCardRec{};
    SetTrick({});
    SeatToPlay(3);
    DeriveStartOfPlay();
    TrickPos = 1;
}

std::string ChosenLeadOf(i32 seat, bool decided)
{
    if (!decided || !IsSeat(seat) || !IsSuit(ChosenSuit) || ChosenCardIdx < 1 || ChosenCardIdx > 13) return "none";
    const i32 r = Hands[seat][ChosenSuit][ChosenCardIdx].Rank;
    if (r < kTwo || r > kAce) return "none";
    return std::string(1, "SHCD"[ChosenSuit - 1]) + "23456789TJQKA"[r - 1];
}

} // namespace kestrix::test
