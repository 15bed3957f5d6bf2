#include "tests/support/bidding_fixture.h"

#include <gtest/gtest.h>

#include "bidding/common/entry_calls.h"
#include "bidding/common/preemptive_bid.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/dispatch/round_dispatch.h"
#include "core/calls.h"
#include "core/bid_memory.h"
#include "bidding/common/doubles.h"
#include "core/auction_position.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "flow/resets.h"
#include "core/seats.h"
#include "core/sides.h"
#include "flow/deck.h"
#include "core/prefs.h"
#include "tests/support/hands.h"
#include "core/auction_record.h"
#include "core/vocabulary.h"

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
    // The deal flow clears the double marks at each deal start; so does a
    // fixture deal, or a double scripted by an earlier case leaks into it.
    ResetDoubleState();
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

i32 SeatAfter(i32 dealer, std::size_t count) { return static_cast<i32>((dealer - 1 + count) % 4) + 1; }

namespace {

// A two-level suit opening marks its side as the computer's openings do: the
// strong-two flag in a strong-two system, the two-bid mark in a weak-two one.
void MarkTwoLevelOpening(const std::string& call)
{
    if (call[0] != '2' || call[1] == 'N') return;
    const bool strongClub = call[1] == 'C' || (call[1] == 'D' && IsConvOn("BenjF"));
    if (IsConvOn("TwoStrongBidF")) {
        if (strongClub) MarkStrongTwoOpening();
    } else if (IsConvOn("TwoWeakBidF")) {
        MarkSideWeakTwo();
    }
}

// Whether the other side has made a bid before this seat's: the side's first
// bid is then an overcall, marked as the computer's overcalls mark it.
bool OpponentsHaveBid(i32 seat)
{
    for (const RecordedCall& c : AuctionCalls)
        if (c.Level >= '1' && c.Level <= '7' && !SameSide(LetterToSeat(c.By), seat)) return true;
    return false;
}

} // namespace

void ScriptCall(i32 seat, const std::string& call)
{
    ActAs(seat);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(seat, TotalPts);
    const i32 round = SideRound();
    if (call == "P") {
        PassBid();
        CountPass();
        if (round == 0) MarkPassedHand();
        return;
    }
    if (call == "XN") {
        // The negative double as the responder's rules make it.
        CallFlags = {};
        SideDblF = true;
        RecordSideTakeoutDbl();
        NoteOpponentLetters();
        MakeDoubleCall();
        FinishCall();
        SideDblF = false;
        CallFlags = {};
        NegDoubler = BidLetter;
        return;
    }
    if (call == "X" || call == "XX") {
        CallFlags = {};
        if (call == "XX") {
            CallFlags[2] = true;
        } else if (round == 0) {
            SideDblF = true;
            RecordSideTakeoutDbl();
            TkOutDblMade = true;
            Doubler = BidLetter;
        } else {
            MarkPenaltyDbl();
        }
        NoteOpponentLetters();
        MakeDoubleCall();
        // The call's bookkeeping as the computer's call entry finishes a
        // double: the side's round counts it.
        FinishCall();
        SideDblF = false;
        CallFlags = {};
        return;
    }
    // A trailing 'M' marks the bid as a Michaels cue bid, as the computer's
    // Michaels bids mark it; a trailing 'J' marks the bidder's jump shift
    // (a Jacoby 2NT or any jump the rules read as one).
    const bool michaels = call.size() == 3 && call[2] == 'M';
    const bool jumpShift = call.size() == 3 && call[2] == 'J';
    ASSERT_TRUE(call.size() == 2u || michaels || jumpShift) << call;
    Auction.NewLevel = call[0];
    WideChar strain = call[1] == 'N' ? 't' : static_cast<WideChar>(call[1] - 'A' + 'a');
    LevelFixedF = true;
    MakeBid(strain);
    LevelFixedF = false;
    ASSERT_FALSE(PassChosenF) << call << " did not stand";
    if (michaels) MarkMichaelsBid();
    if (jumpShift) MarkJumpShift(strain);
    if (round == 0) {
        // A notrump opening (no opponent has bid) starts the side's notrump
        // auction, as the opening rules mark it.
        TCallRec oppFirst;
        OppFirstBid(oppFirst);
        if (strain == 't' && (oppFirst.By == ' ' || oppFirst.By == 0)) SetSideNTAuction();
        StoreSideFirstBid();
        // A two-level overcall is no two-bid opening: it leaves the opening
        // marks alone, as the computer's overcalls do.
        if (OpponentsHaveBid(seat)) RecordSideOvercaller();
        else MarkTwoLevelOpening(call);
    } else if (round == 1) StoreSideSecondBid(Auction.Contract);
    else if (round == 2) StoreSideThirdBid();
    else if (round == 3) StoreSideFourthBid();
}

i32 ScriptAuction(const std::vector<std::string>& calls)
{
    i32 seat = Auction.Dealer;
    for (const std::string& c : calls) {
        ScriptCall(seat, c);
        seat = seat % 4 + 1;
    }
    return seat;
}

i32 ScriptLongAuction(const std::vector<std::string>& calls)
{
    i32 seat = Auction.Dealer;
    for (const std::string& c : calls) {
        ActAs(seat);
        const i32 round = SideRound();
        ScriptCall(seat, c);
        if (c != "P" && round == 4) StoreSideFifthBid();
        if (c != "P" && round == 5) StoreSideSixthBid();
        seat = seat % 4 + 1;
    }
    return seat;
}

i32 SetUpTurn(const std::string& hand, i32 dealer, const std::vector<std::string>& calls, bool vulNS, bool vulEW)
{
    const i32 seat = SeatAfter(dealer, calls.size());
    FreshDeal(dealer, vulNS, vulEW);
    SetDealtHandSHCD(seat, hand);
    BuildPointTable();
    ScriptAuction(calls);
    ActAs(seat);
    LoadHandBySuit();
    CountSuitLengths();
    LoadBidderHCP();
    GetTotalPoints(seat, TotalPts);
    GetBidderQuickTricks(QuickTricks);
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    return seat;
}

std::string CallAfter(const std::string& hand, i32 dealer, const std::vector<std::string>& calls, bool vulNS,
                      bool vulEW, const std::vector<std::pair<i32, std::string>>& others)
{
    const i32 seat = SeatAfter(dealer, calls.size());
    FreshDeal(dealer, vulNS, vulEW);
    SetDealtHandSHCD(seat, hand);
    for (const auto& [s, h] : others) SetDealtHandSHCD(s, h);
    BuildPointTable();
    ScriptAuction(calls);
    const i32 before = RecordedCallCount();
    ActAs(seat);
    if (seat == 1 || seat == 3) RoundDispatchNS();
    else RoundDispatchEW();
    if (RecordedCallCount() == before) return "";
    return LastCallText();
}

} // namespace kestrix::test
