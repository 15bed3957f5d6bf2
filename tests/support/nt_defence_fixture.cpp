#include "tests/support/nt_defence_fixture.h"

#include "core/bid_memory.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/played_cards.h"
#include "play/predicates/predicates.h"
#include "play/predicates/suit_marks.h"
#include "tests/support/trick_fixture.h"

namespace kestrix::test {

namespace {

TCardRec CardFromText(i32 seat, const char* text)
{
    static const std::string suits = "SHCD", ranks = "23456789TJQKA";
    TCardRec c;
    c.Suit = static_cast<i32>(suits.find(text[0])) + 1;
    c.Rank = static_cast<i32>(ranks.find(text[1])) + 1;
    c.Seat = seat;
    return c;
}

} // namespace

void SetNTDefence(const NTDefencePos& p, std::pair<i32, const char*> opening)
{
    SetTable({p.Contract, 3, {p.Hands[0], p.Hands[1], p.Hands[2], p.Hands[3]}, p.Played, {}, p.Leader});
    CurrentTrick = {};
    TrickPos = 1;
    LastTrick = {};
    AllTricks = {};
    FirstPlays = {};
    for (std::size_t i = 0; i < p.LastTrick.size() && i < 4; ++i) {
        const TCardRec c = CardFromText(p.LastTrick[i].first, p.LastTrick[i].second);
        LastTrick[static_cast<i32>(i) + 1] = c;
        AllTricks.Tricks[p.Trick - 1][static_cast<i32>(i) + 1] = c;
        FirstPlays[c.Seat][c.Suit][1] = c;
    }
    LeadCard = TCardRec{};
    for (i32 i = 1; i <= 4; ++i)
        if (LastTrick[i].Suit == LastTrick[1].Suit && LastTrick[i].Rank > LeadCard.Rank) LeadCard = LastTrick[i];
    LeadCard.Seat = p.Leader;
    AllTricks.Winner[p.Trick - 1] = p.Leader;
    const TCardRec o = opening.first != 0 ? CardFromText(opening.first, opening.second) : LastTrick[1];
    OpeningLd = TOpeningLdRec{};
    OpeningLd.Seat = p.Trick == 2 ? p.Leader : 0;
    OpeningLd.Rank = o.Rank;
    OpeningLd.Suit = o.Suit;
    OpeningLd.Leader = SeatToLetter(o.Seat);
    for (i32 s = 1; s <= 4; ++s) CardsPlayedBy(s) = p.Trick - 1;
    PlanSuits = {};
    PlanActiveF = false;
    LeadPlan = TLeadPlanRec{};
    AvoidSuit = 0;
    LeadDirDbl = false;
    LeadDirDblBid = TLeadDirDblBid{};
    AuctionSuit1 = AuctionSuit2 = AuctionSuit3 = AuctionSuit4 = 0;
    SuitSeatNote = TSuitSeatNoteRec{};
    ClearSuitMarkTables();
}

} // namespace kestrix::test
