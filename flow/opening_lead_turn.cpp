#include "flow/opening_lead_turn.h"

#include "core/dialogs.h"
#include "core/evaluation.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "flow/played_cards.h"
#include "flow/undo.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/opening_lead/opening_lead.h"
#include "play/predicates/predicates.h"
#include "platform/platform.h"
#include "ui/play_drawing.h"

namespace kestrix {

std::string ForcedLeadCd;

static bool IsSuit(i32 s) { return s >= 1 && s <= 4; }

i32 ForcedLeadSuit()
{
    auto suitOf = [](char c) -> i32 {
        switch (c) {
        case 'S': case 's': return 1;
        case 'H': case 'h': return 2;
        case 'C': case 'c': return 3;
        case 'D': case 'd': return 4;
        default: return 0;
        }
    };
    if (ForcedLeadCd.size() < 2) return 0;
    bool ten = ForcedLeadCd.rfind("10", 0) == 0;
    if (ten) return ForcedLeadCd.size() >= 3 ? suitOf(ForcedLeadCd[2]) : 0;
    return suitOf(ForcedLeadCd[1]);
}

i32 ForcedLeadRank()
{
    if (ForcedLeadCd.empty()) return 0;
    if (ForcedLeadCd.rfind("10", 0) == 0) return 9;
    switch (ForcedLeadCd[0]) {
    case 'A': case 'a': return 13;
    case 'K': case 'k': return 12;
    case 'Q': case 'q': return 11;
    case 'J': case 'j': return 10;
    default: break;
    }
    char c = ForcedLeadCd[0];
    if (c >= '2' && c <= '9') return c - '1';
    return 0;
}

i32 FindRankSlot(i32 rank)
{
    if (CurSeat < 1 || CurSeat > 4 || !IsSuit(CurSuit) || rank < 1) return 0;
    for (i32 k = 1; k <= 13; ++k)
        if (Hands[CurSeat][CurSuit][k].Rank == rank) return k;
    return 0;
}

static void PlayLeadCard(bool& Done)
{
    SetWinningCard();
    PlayCurrentCard();
    ShowPlayedCard();
    Done = true;
}

void PlayChosenLead(bool& Done)
{
    CurCardIdx = ChosenCardIdx;
    i32 n = HeldCount(CurSeat, CurSuit);
    if (n == 2) CurCardIdx = 1;
    if (n >= 5) CurCardIdx = 4;
    if (CurCardIdx < 1 || CurCardIdx > n) return;
    PlayLeadCard(Done);
}

void OpeningLdClubHonours(bool& Done)
{
    Done = false;
    if (CurSeat < 1 || CurSeat > 4) return;
    const SuitSlots& c = Hands[CurSeat][3];
    i32 n = HeldCount(CurSeat, 3);
    if (n == 0) return;
    i32 slot;
    if (n >= 2 && c[1].Rank == c[2].Rank + 1) slot = 1;
    else if (n >= 3 && c[2].Rank == c[3].Rank + 1) slot = 2;
    else if (n >= 4) slot = 4;
    else slot = n >= 3 ? 2 : 1;
    CurSuit = 3;
    CurCardIdx = slot;
    PlayLeadCard(Done);
}

void SwitchToUnbidHonourLead()
{
    if (CurSeat < 1 || CurSeat > 4) return;
    i32 u = 0;
    for (i32 s = 1; s <= 4 && u == 0; ++s) {
        if (s == AuctionSuit1 || s == AuctionSuit2 || s == AuctionSuit3 || s == AuctionSuit4) continue;
        const SuitSlots& h = Hands[CurSeat][s];
        if (h[3].Rank != 0 && h[4].Rank == 0 && h[2].Rank >= 10) u = s;
    }
    if (u == 0) return;
    // The card led goes back and every note it left is taken back with it.
    i32 seat = CurSeat;
    RestoreTrickStart();
    CurSeat = seat;
    EraseTrickArea();
    CurSuit = u;
    CurCardIdx = 1;
    TrickPos = 1;
    SetWinningCard();
    PlayCurrentCard();
    ShowPlayedCard();
}

void OpeningLeadTurn()
{
    const i32 leader = CurSeat;
    bool Done = false;
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    TrickPos = 1;
    TCallRec of{' ', ' ', ' '};
    OppFirstBid(of);

    // A card forced by the user.
    bool forced = !ForcedLeadCd.empty();
    if (forced) {
        CurSuit = ForcedLeadSuit();
        i32 slot = FindRankSlot(ForcedLeadRank());
        if (slot != 0) {
            CurCardIdx = slot;
            PlayLeadCard(Done);
        } else {
            Plat().MessageBeep(0);
            ScaledMessageDlg("The card you selected is not present in the lead hand. Kindly select another card or let "
                             "the computer do so.",
                             DlgType::Error, mbOK);
            ForcedLeadCd.clear();
            RepaintFromBackBuffer();
            forced = false;
        }
    }

    // The general rules of the opening lead.
    if (!Done) {
        if (!SuitContract) {
            TCallRec lc;
            SideLastCall(lc);
            TCallRec f, os;
            SideFirstBid(f);
            OppSecondBid(os);
            if ((lc.Level == 'D' || lc.By == 'D') && os.Strain == f.Strain) OpeningLdVsNT(Done);
            if (!Done && CurrentTrick[1].Rank == 0) OpeningLdVsNTRest(Done);
        } else {
            TCallRec f;
            SideFirstBid(f);
            bool partnerBid = PartnerHasBid() || (SideAgreedSuitNum() > 0 && f.By == PartnerLetter());
            if (partnerBid && KingSecondSideSuit() == 0) OpeningLdVsSuit(Done);
            else OpeningLdPartnerNotBid(Done);
        }
    }
    if (!Done && CurrentTrick[1].Rank == 0) OpeningLeadLastRules(Done);

    // The lead must be a card the leader holds.
    if (CurrentTrick[1].Rank == 0 || CurrentTrick[1].Seat != leader) {
        CurSeat = leader;
        if (GuardSeatCard(leader, false)) {
            bool played = false;
            PlayLeadCard(played);
        }
    }

    // A weak lead exchanged for the top of an unbid honour suit.
    CurSeat = leader;
    i32 led = CurrentTrick[1].Suit;
    if (IsSuit(led) && CurrentTrick[1].Rank != 0) {
        const SuitSlots& h = Hands[leader][led];
        bool doubled = Auction.Contract.By == 'D' || Auction.Contract.By == 'Z';
        bool partnerBid = PartnerHasBid();
        if (!partnerBid && !forced && of.Level >= '3' && of.Level <= '7' && h[1].Rank < 12 && h[2].Rank < 9 && !doubled)
            SwitchToUnbidHonourLead();
        else if (!forced && of.By == ' ' && SuitContract && h[1].Rank < 10 && HeldCount(leader, led) >= 4)
            SwitchToUnbidHonourLead();
    }
    OpeningLd.Rank = CurrentTrick[1].Rank;
    OpeningLd.Suit = CurrentTrick[1].Suit;
    OpeningLd.Leader = BidLetter;
    ForcedLeadCd.clear();
}

} // namespace kestrix
