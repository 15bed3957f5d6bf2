#include "play/predicates/suit_marks.h"

#include "core/conventions.h"
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/card_ranks.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/lead_state.h"

namespace kestrix {

Arr<Arr<bool, 1, 4>, 0, 3> SeatSuitMarks{};
Arr<Arr<bool, 1, 4>, 0, 3> ChosenSuitMarks{};

void ClearSuitMarkTables()
{
    SeatSuitMarks = {};
    ChosenSuitMarks = {};
}

void RecordSharedSuit()
{
    LeadPlan.DeclSuit = CurSuit;
    LeadPlan.DeclSeat = CurSeat;
    if (!IsSeat(CurSeat) || !HoldsAtLeast(CurSeat, CurSuit, 2) || !HoldsAtLeast(PartnerOf(CurSeat), CurSuit, 2)) {
        LeadPlan.DeclSuit = 0;
        LeadPlan.DeclSeat = 0;
    }
}

void GetSeatMarkedSuits(i32& s, i32& h, i32& d, i32& c)
{
    if (!IsSeat(CurSeat)) return;
    if (SeatSuitMarkOf(CurSeat, kSpades)) s = kSpades;
    if (SeatSuitMarkOf(CurSeat, kHearts)) h = kHearts;
    if (SeatSuitMarkOf(CurSeat, kDiamonds)) d = kDiamonds;
    if (SeatSuitMarkOf(CurSeat, kClubs)) c = kClubs;
}

void MarkChosenSuitFlag()
{
    if (IsSeat(CurSeat) && IsSuit(ChosenSuit)) ChosenSuitMarkOf(CurSeat, ChosenSuit) = true;
}

i32 FirstFlaggedSuitHeld()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HoldsAtLeast(CurSeat, s, 1) && ChosenSuitMarkOf(CurSeat, s)) return s;
    return 0;
}

i32 FindMarkedHonourSuit()
{
    if (!IsSeat(CurSeat)) return 0;
    for (i32 s = 1; s <= 4; ++s)
        if (HoldsAtLeast(CurSeat, s, 1) && StartHonourSuitOf(CurSeat, s)) return s;
    return 0;
}

bool IsSuitLedMarked() { return IsSuit(CurSuit) && SuitLedMark(CurSuit); }
bool IsChosenSuitLedMarked() { return IsSuit(ChosenSuit) && SuitLedMark(ChosenSuit); }
bool IsSlamSuitMarked() { return IsSuit(CurSuit) && NTSlamSuitMark(CurSuit); }

bool AnySlamSuitMarked()
{
    for (i32 s = 1; s <= 4; ++s)
        if (NTSlamSuitMark(s)) return true;
    return false;
}

i32 FirstSlamMarkedSuit()
{
    for (i32 s = 1; s <= 4; ++s)
        if (NTSlamSuitMark(s)) return s;
    return 0;
}

// An entry of the bid-suit table names the seat that bid the suit; the
// table starts each deal empty (no seat letter) or '0'.
static bool BidBy(i32 seat, i32 suit) { return LetterToSeat(BidSuitOf(seat, suit)) != 0; }

i32 SideBidChosenSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return 0;
    const WideChar partner = PartnerLetter();
    for (i32 seat : {CurSeat, PartnerOf(CurSeat)}) {
        const WideChar e = BidSuitOf(seat, ChosenSuit);
        if (e == BidLetter || e == partner) return ChosenSuit;
    }
    return 0;
}

// The first suit in which the first row's owner (else the second's) bid
// the suit and holds the jack or better on top; the owner in `by`.
static i32 FirstBidSuitWithHonour(i32 first, i32 second, i32& by)
{
    for (i32 s = 1; s <= 4; ++s)
        for (i32 seat : {first, second})
            if (BidBy(seat, s) && RankOf(seat, s, 1) >= kJack) {
                by = seat;
                return s;
            }
    return 0;
}

void SideBidSuitLetter(TCallRec& call)
{
    call = TCallRec{'0', '0', '0'};
    i32 first = 0, second = 0;
    switch (BidLetter) {
    case 'E': case 'W': first = kEast, second = kWest; break;
    case 'N': case 'S': first = kSouth, second = kNorth; break;
    default: return;
    }
    i32 by = 0;
    const i32 s = FirstBidSuitWithHonour(first, second, by);
    if (s != 0) call.Strain = SuitToLetter(s);
}

void FindSideBidSuitWithHonour(TCallRec& call)
{
    call = TCallRec{'0', '0', '0'};
    i32 first = 0, second = 0;
    switch (BidLetter) {
    case 'E': first = kEast, second = kWest; break;
    case 'N': case 'S': first = kSouth, second = kNorth; break;
    case 'W': first = kWest, second = kEast; break;
    default: return;
    }
    i32 by = 0;
    const i32 s = FirstBidSuitWithHonour(first, second, by);
    if (s == 0) return;
    call.Strain = SuitToLetter(s);
    call.By = SeatToLetter(by);
}

bool OppBidSuitOf(i32 suit)
{
    const WideChar l = SuitToLetter(suit);
    TCallRec bids[4] = {kEmptyCall, kEmptyCall, kEmptyCall, kEmptyCall};
    OppFirstBid(bids[0]);
    OppSecondBid(bids[1]);
    OppThirdBid(bids[2]);
    OppFourthBid(bids[3]);
    auto counts = [&](const TCallRec& b) {
        return b.By != DummyLetter && b.Strain != Auction.Contract.Strain && b.Strain == l;
    };
    const bool weakTwosOff = !IsEnemyConvOn("TwoWeakBidF");
    const bool firstNotTwoClubs = !(bids[0].Level == '2' && bids[0].Strain == 'c');
    if (counts(bids[0]) && (weakTwosOff || firstNotTwoClubs)) return true;
    if (counts(bids[1]) && (weakTwosOff || firstNotTwoClubs || bids[1].Strain != 'd')) return true;
    return counts(bids[2]) || counts(bids[3]);
}

bool RhoHighLowInOpeningLeadSuit()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return false;
    if (!OppFirstBidByLHO()) return false;
    if (OpeningLd.Suit != ChosenSuit || OpeningLd.Leader != LhoLetter()) return false;
    const auto& rho = FirstPlays[RhoOf(CurSeat)][ChosenSuit];
    if (rho[1].Rank < kSeven || rho[2].Rank == 0 || rho[2].Rank >= rho[1].Rank) return false;
    const WideChar over = OppOvercaller();
    return over != ' ' && over != 0;
}

bool LedSuitIsOpeningSuit()
{
    if (LeadCard.Suit != OpeningLd.Suit) return false;
    ChosenSuit = CurSuit;
    return true;
}

bool ChosenSuitFirstPlayNotDeuce()
{
    if (!IsSeat(CurSeat) || !IsSuit(ChosenSuit)) return true;
    const auto& plays = FirstPlays[CurSeat][ChosenSuit];
    i32 n = 0;
    while (n < 3 && plays[n + 1].Rank != 0) ++n;
    if (n == 0) return true;
    return n >= 2 && plays[1].Rank != kTwo;
}

static i32 FirstTenaceSuit(i32 markedSeat)
{
    if (!IsSeat(CurSeat)) return 0;
    const i32 p = PartnerOf(CurSeat);
    for (i32 s = 1; s <= 4; ++s)
        if (RankOf(CurSeat, s, 1) >= kQueen && HoldsAtLeast(p, s, 1) && AQTenaceOf(markedSeat, s) != 0) return s;
    return 0;
}

i32 FindTenaceSuitBothHold() { return FirstTenaceSuit(CurSeat); }
i32 FindPartnerTenaceSuit() { return IsSeat(CurSeat) ? FirstTenaceSuit(PartnerOf(CurSeat)) : 0; }
bool PartnerTenaceMarkIn() { return IsSeat(CurSeat) && IsSuit(CurSuit) && AQTenaceOf(PartnerOf(CurSeat), CurSuit) != 0; }

} // namespace kestrix
