#include "tests/support/opening_lead_fixture.h"

#include <cctype>

#include "core/alert_flags.h"
#include "core/bid_memory.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/predicates/predicates.h"
#include "tests/support/play_checks.h"
#include "tests/support/play_fixture.h"

namespace kestrix::test {

TCallRec Call(const std::string& text)
{
    return TCallRec{text[0], static_cast<WideChar>(std::tolower(text[1])), text[3]};
}

void EastLeads(const char* contract, const std::string& east, const std::vector<std::string>& opp,
               std::vector<i32> auctionSuits, const std::string& side)
{
    Auction = TAuctionRec{};
    DealState = TDealStateRec{};
    LeadPlan = TLeadPlanRec{};
    PlanSuits = {};
    SplinterBid = TSplinterRec{};
    LeadDirDblBid = TLeadDirDblBid{};
    DbledCall = TCallRec{};
    PenaltyDblMade = {};
    PreemptBidder = WeakJumpOvercaller = MichaelsBidder = ' ';
    UncuedSuits = {true, true, true, true};
    AgreedStrainNS = AgreedStrainEW = 'b';
    Prefs.Advanced = 1;
    Prefs.Basic = 0;
    SetContract(contract, kNorth);
    DealState.FinalContract = Auction.Contract;
    PutHandInPlay(kEast, east);
    TCallRec* cells[5] = {&Auction.FirstBidNS, &DealState.SecondBidNS, &Auction.SavedCallANS, &Auction.SavedCallBNS,
                          &Auction.SavedCallCNS};
    for (size_t k = 0; k < opp.size() && k < 5; ++k) *cells[k] = Call(opp[k]);
    if (!side.empty()) Auction.FirstBidEW = Call(side);
    auctionSuits.resize(4, 0);
    AuctionSuit1 = auctionSuits[0];
    AuctionSuit2 = auctionSuits[1];
    AuctionSuit3 = auctionSuits[2];
    AuctionSuit4 = auctionSuits[3];
    SeatToPlay(kEast);
    CountSuitLengths();
    // The leader's high-card points as the deal's evaluation counts them.
    i32 hcp = 0;
    for (i32 suit = 1; suit <= 4; ++suit)
        for (i32 k = 1; k <= 13; ++k) hcp += RankPoints(Hands[kEast][suit][k].Rank);
    PointsOf(PointKind::HCP, kEast) = hcp;
    LoadBidderHCP();
    // Deal-wide marks the later lead rules read: as a fresh deal leaves them.
    ClearLeadCardTable();
    BlackwoodAsker = GerberAsker = 'b';
    TransferDoneF = false;
    CueBidMade = false;
    ReverseMade = false;
    DruryBidder = ' ';
    SideShownSuits = {};
    TotalPts = 10;
    CurSuit = ChosenSuit = 0;
    CurCardIdx = 0;
}

std::string CardOf(i32 suit, i32 slot)
{
    if (!IsSuit(suit) || slot < 1 || slot > 13) return "none";
    const i32 r = Hands[CurSeat][suit][slot].Rank;
    if (r == 0) return "none";
    return std::string(1, "SHCD"[suit - 1]) + "23456789TJQKA"[r - 1];
}

std::string ChosenCard() { return CardOf(ChosenSuit, CurCardIdx); }

} // namespace kestrix::test
