// The working values of the fourth call after partner's pass, read once at
// entry and shared by its rule groups, and the calls they make.
#pragma once

#include "bidding/common/doubles.h"
#include "bidding/common/reads.h"
#include "core/state.h"

namespace kestrix::responder_rebid {

struct PartnerPassedFrame {
    bool& Done;              // set only to choose the pass
    bool DoubleMade = false; // every double of the decider sets it
    WideChar Agreed = 'b';   // as on entry: later agreements do not change it
    i32 LongSuit = 0;        // strictly longest suit, 0 when shared
    i32 LongLen = 0;
    TCallRec Second{};
    i32 SecondSuit = -1;     // 1..4, 0 notrump, -1 none
    TCallRec Last{};
    TCallRec First{};
    WideChar LongStrain = 'b';
    TCallRec Third{};
    TCallRec OppFirst{};
    WideChar OppLastSuit = ' ';
    bool SideFlag = false;
    WideChar Strain = 'b';

    // The bid in Strain at Auction.NewLevel, booked as the side's fourth bid.
    void MakeFourthBid()
    {
        MakeBid(Strain);
        StoreSideFourthBid();
    }
    void Bid(WideChar strain)
    {
        Strain = strain;
        MakeFourthBid();
    }
    void BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        Bid(strain);
    }
    void AgreeAndBid(WideChar level, WideChar strain)
    {
        SetSideAgreedSuit(strain);
        if (level != 0) Auction.NewLevel = level;
        Bid(strain);
    }
    void BidAgreedCheapest() { BidAt('1', Agreed); }
    void Pass() { Done = true; }
    // A double made and completed here: it does not book the fourth bid.
    void Double()
    {
        DoubleMade = true;
        MakeDoubleCall();
        FinishCall();
    }
    void PenaltyDouble()
    {
        MarkPenaltyDbl();
        Double();
    }
};

// The hand holds n or more cards in the suit of a strain (none for notrump
// or no strain); short means a suit of at most one card.
inline bool HoldsCardsIn(WideChar strain, i32 n) { return RankAt(LetterToSuit(strain), n) != 0; }
inline bool ShortIn(WideChar strain) { return IsSuitStrain(strain) && !HoldsCardsIn(strain, 2); }
// A seat letter of an opponent: neither none, partner nor this seat.
inline bool IsOpponentSeat(WideChar seat, WideChar none)
{
    return seat != none && seat != 0 && !IsPartnerLetter(seat) && seat != BidLetter;
}

// The rule groups in their order. The first three end the decider when
// they decide (true); the game group's pass and doubles go on to the later
// groups.
bool PartnerPassedOpeningRules(PartnerPassedFrame& f);
bool PartnerPassedTakeoutDoubleRules(PartnerPassedFrame& f);
bool PartnerPassedContinuationRules(PartnerPassedFrame& f);
bool PartnerPassedGameRules(PartnerPassedFrame& f);
// The later groups and the exit step, which books the fourth bid after a
// double and passes when nothing else was called.
void PartnerPassedLaterGroups(PartnerPassedFrame& f);

} // namespace kestrix::responder_rebid
