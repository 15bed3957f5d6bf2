#include "tests/support/answer_double_rows.h"

#include <gtest/gtest.h>

#include "bidding/competitive/entries.h"
#include "core/auction_position.h"
#include "core/auction_record.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/prefs.h"
#include "core/seats.h"

namespace kestrix::test {

namespace {

// The letter of the first seat of the other side that made a bid.
WideChar FirstOpponentBidder(i32 seat)
{
    for (const RecordedCall& c : AuctionCalls)
        if (c.Level >= '1' && c.Level <= '7' && !SameSide(LetterToSeat(c.By), seat)) return c.By;
    return ' ';
}

} // namespace

std::string AnswerOf(const AnswerRow& row)
{
    Prefs = TPrefsRec{};
    ConvCards = Prefs;
    SetConvs(row.Convs);
    const i32 seat = SetUpTurn(row.Hand, row.Dealer, row.Calls, row.VulNS, row.VulEW);
    if (row.Seats == AnswerSeats::PartnerIntervened) Intervener = PartnerLetter();
    if (row.Seats == AnswerSeats::OpenerPreempted) PreemptBidder = FirstOpponentBidder(seat);
    if (row.TheirAgreed) (IsNorthSouth(seat) ? AgreedStrainEW : AgreedStrainNS) = row.TheirAgreed;
    const i32 count = RecordedCallCount();
    AnswerPartnerTkOutDbl();
    EXPECT_EQ(RecordedCallCount(), count + 1) << row.Name << ": exactly one call";
    return LastCallText();
}

} // namespace kestrix::test
