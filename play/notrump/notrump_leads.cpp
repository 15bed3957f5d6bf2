#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/dummy_strict_short_suit.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/nt_lead_tests.h"
#include "play/predicates/short_reads.h"

namespace kestrix {

namespace {

// The entry values, counted in the order the rules expect: dummy's present
// lengths into the counted-length counters, the leader's (declarer's when
// dummy leads) into the held-length counters.
void LoadFrame(TNTLeadFrame& f, bool& Done)
{
    PlanRecFlag = false;
    CurSuit = LeadCard.Suit;
    f.PrevSuit = CurSuit;
    {
        CursorScope keep(EvalSeat, BidLetter, BidSeat);
        CountSuitLengths();
        SavedSeat = CurSeat;
        OppSecondBid(f.OppSecond);
        f.DeclLetter = SeatToLetter(Auction.DeclarerSeat);
        CountDummySuits();
        if (BidLetter == DummyLetter) {
            CountPartnerSuits();
            BidSeat = CurSeat = SavedSeat;
        }
        LongFitSuit = LongestCountedFitSuit();
        Done = false;
        CurSeat = SavedSeat;
    }
    if (BidLetter != DummyLetter) CountBidSeatSuits();
    f.OppsOutSuit = BothOppsOutOfSomeSuit();
    f.PartnerSuit = PartnerSuitSlot();
    f.Dummy = DummySeat();
    f.DummyShortSuit = DummyStrictShortSuit();
    f.CardsPlayed = CardsPlayedByCurSeat();
    CurSuit = LeadCard.Suit;
    f.Partner = PartnerSeat();
    f.JackUpSuit = JackUpOverDummyShortSuit();
    f.LongSuit = LongestSuitOfHand();
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    f.IsDefender = BidSeatIsDefender();
}

} // namespace

void NTAvoidSuitNote(const TNTLeadFrame& f)
{
    const i32 p = f.PrevSuit;
    if (f.CardsPlayed != 1 || !IsSuit(p) || OpeningLd.Rank != kJack || LeadCard.Seat == f.Dummy) return;
    if (PlayedRankOf(p, 2) == kKing || RankOf(f.Dummy, p, 1) == kKing || LeadCard.Rank != kAce) return;
    if (BidLetter == DummyLetter || LeadCard.Seat == f.Partner) return;
    const bool declarer = SeatToLetter(CurSeat) == f.DeclLetter;
    if ((f.IsDefender && OwnRank(p, 1) != kKing) || declarer) AvoidSuit = p;
}

void NTLeadDispatch(bool& Done)
{
    if (!IsSeat(CurSeat) || !IsSeat(DummySeat())) return;
    TNTLeadFrame f;
    LoadFrame(f, Done);
    NTAvoidSuitNote(f);
    if (!f.IsDefender) {
        NTLeadRules(Done);
        return;
    }
    FinesseSuit = 0;
    SideFirstBid(f.SideFirst);
    NTDefenceEarlyRules(Done, f);
    NTDefenceLaterRules(Done, f);
    if (!Done) DefNTLeadExtraRules(Done);
}

} // namespace kestrix
