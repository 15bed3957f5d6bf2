#include "tests/support/bidding_fixture.h"

#include <gtest/gtest.h>

#include "bidding/dispatch/round_dispatch.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "flow/resets.h"
#include "core/seats.h"
#include "core/sides.h"
#include "flow/deck.h"
#include "core/prefs.h"
#include "tests/support/hands.h"
#include "core/auction_record.h"

namespace kestrix::test {

void SetConvs(const std::vector<ConvSetting>& settings)
{
    // The user's card and the deal's working copy alike, as at a deal start.
    for (const ConvSetting& s : settings) {
        const PrefsField* f = FindPrefsField(s.Key);
        if (!f || f->IsCount) {
            ADD_FAILURE() << "no convention or option key \"" << s.Key << "\"";
            continue;
        }
        Prefs.*(f->Byte) = static_cast<std::uint8_t>(s.Value);
        ConvCards.*(f->Byte) = static_cast<std::uint8_t>(s.Value);
    }
}

void FreshDeal(i32 dealer, bool vulNS, bool vulEW)
{
    ResetPerDealState();
    ResetAuctionState();
    StartAuctionRecord(false);
    Auction.Dealer = dealer;
    Auction.VulNS = vulNS;
    Auction.VulEW = vulEW;
    for (i32 s = 1; s <= 4; ++s) SetDealtHandSHCD(s, "...");
}

void ActAs(i32 seat)
{
    switch (seat) {
    case 1: SetBidSeatN(); break;
    case 2: SetBidSeatE(); break;
    case 3: SetBidSeatS(); break;
    default: SetBidSeatW(); break;
    }
}

void LoadHand(i32 seat, const std::string& hand)
{
    FreshDeal(seat);
    SetDealtHandSHCD(seat, hand);
    BuildPointTable();
    ActAs(seat);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(seat, TotalPts);
}

void PassRoundTo(i32 seat)
{
    for (i32 s = Auction.Dealer; s != seat; s = s % 4 + 1) {
        ActAs(s);
        PassBid();
        CountPass();
        MarkPassedHand();
    }
}

std::string LastCallText()
{
    const RecordedCall* node = LastRecordedCall();
    if (!node) return "";
    switch (node->Level) {
    case 'P': return "P";
    case 'D': return "X";
    case 'R': return "XX";
    default: break;
    }
    const char strain = node->Strain == 't' ? 'N' : static_cast<char>(node->Strain - 'a' + 'A');
    return std::string(1, node->Level) + strain;
}

std::string CallOf(i32 seat, const std::string& hand, i32 dealer, bool vulNS, bool vulEW)
{
    FreshDeal(dealer, vulNS, vulEW);
    SetDealtHandSHCD(seat, hand);
    BuildPointTable();
    PassRoundTo(seat);
    const i32 before = RecordedCallCount();
    ActAs(seat);
    if (seat == 1 || seat == 3) RoundDispatchNS();
    else RoundDispatchEW();
    if (RecordedCallCount() == before) return "";  // no call recorded
    return LastCallText();
}

} // namespace kestrix::test
