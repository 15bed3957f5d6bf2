// The working values of the competitive call after a take-out double, an
// intervention or a jump (the last resort of the later-round deciders): the
// facts read once at entry, the ways a rule ends and the rule groups run in
// order. A rule chooses; the decider's epilogue makes the one call.
#pragma once

#include "core/auction_record.h"
#include "core/calls.h"
#include "core/sides.h"
#include "core/state.h"
#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/entry_calls.h"
#include "bidding/common/reads.h"
#include "bidding/common/response_choices.h"

namespace kestrix::competitive {

struct CompetitiveTkOutDblFrame {
    bool Decided = false;      // a bid is chosen: the epilogue makes it
    WideChar Strain = 'b';     // the strain handed to MakeBid
    bool PassChosen = false;   // a rule chose the pass: no later rule runs
    bool TurnEnded = false;    // a rule made the call itself: no epilogue

    // Read once at entry, in this order.
    WideChar FreshSuit = '0';  // a fresh five-card suit, '0' none
    i32 LongSuit = 0;          // 0 when the greatest length is shared
    i32 SideLen = -1;          // length in the side's last suit; 0 notrump, -1 no strain
    WideChar PartnerStrain = 'b';
    i32 LosersX2 = 0;
    bool SideFlag = false;
    TCallRec TheirFirst{};
    TCallRec TheirSecond{};
    TCallRec Scratch{};
    i32 CompPts = 0;           // short points in their suits plus total points
    i32 StoppedSuits = 0;
    i32 LongLen = 0;           // 0 when the greatest length is shared
    WideChar LongStrain = 't'; // 't' when the greatest length is shared
    WideChar AgreedStrain = 'b';

    bool Open() const { return !Decided && !PassChosen && !TurnEnded; }

    // ---- How a rule ends.
    // A bid at a written level ('1' = the cheapest legal level).
    bool BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        return BidLevelKept(strain);
    }
    // A bid at the level Auction.NewLevel already holds.
    bool BidLevelKept(WideChar strain)
    {
        Strain = strain;
        Decided = true;
        return true;
    }
    // The bid in partner's strain with the strain agreed.
    bool AgreeAt(WideChar level)
    {
        SetSideAgreedSuit(PartnerStrain);
        return BidAt(level, PartnerStrain);
    }
    bool AgreeLevelKept()
    {
        SetSideAgreedSuit(PartnerStrain);
        return BidLevelKept(PartnerStrain);
    }
    bool Pass()
    {
        PassChosen = true;
        return true;
    }
    // An ace ask; the epilogue makes it, or passes when none was prepared.
    bool AskForAces()
    {
        StartAceAsk(Decided, Strain);
        if (!Decided) PassChosen = true;
        return true;
    }
    // A splinter; the epilogue makes it, or passes when none was found.
    bool Splinter()
    {
        TrySplinterBid(Decided, Strain);
        if (!Decided) PassChosen = true;
        return true;
    }

    // The bid made by the rule itself and stored as the side's fourth bid;
    // the epilogue is not run. Level 0 keeps the level Auction.NewLevel holds.
    bool OwnBid(WideChar level, WideChar strain)
    {
        if (level != 0) Auction.NewLevel = level;
        WideChar s = strain;
        MakeBid(s);
        StoreSideFourthBid();
        TurnEnded = true;
        return true;
    }
    // A double of their contract, made and completed here; a penalty double
    // carries its mark. Only their undoubled contract can be doubled: with
    // any other contract the rule does not apply.
    bool DoubleTheirs(bool penalty, bool storeFourth)
    {
        if (!OpponentsHoldUndoubled()) return false;
        if (penalty) MarkPenaltyDbl();
        MakeDoubleCall();
        FinishCall();
        if (storeFourth) StoreSideFourthBid();
        TurnEnded = true;
        return true;
    }
    // A take-out double; over a contract that cannot be doubled the seat
    // passes instead.
    bool TakeoutDouble()
    {
        if (!OpponentsHoldUndoubled()) return Pass();
        bool done = false;
        MakeTakeoutDouble(done);
        TurnEnded = true;
        return true;
    }

    // A cue bid in their last suit with the alert and the side's call flag
    // (and the side flag where the rule says so); level 0 keeps the level
    // Auction.NewLevel holds. A last suit that names no strain has no cue
    // bid, and the rule does not apply.
    bool CueBidTheirLastSuit(WideChar level, bool markSideFlag)
    {
        const WideChar theirs = OppLastSuit();
        if (!NamesABidStrain(theirs)) return false;
        ConsultManualIfOn();
        SetSideCallFlag();
        if (markSideFlag) SetSideFlag(true);
        return level == 0 ? BidLevelKept(theirs) : BidAt(level, theirs);
    }

    // ---- Shared reads of the rules.
    // Partner's last call was a bid in a suit: what a raise of partner needs.
    bool PartnerBidSuit() const { return IsSuitStrain(PartnerStrain); }
    // At most `n` cards in the suit of their first bid; a first bid naming
    // no suit has no suit to be short in.
    bool AtMostInTheirFirstSuit(i32 n) const { return IsSuitStrain(TheirFirst.Strain) && LenInTheirFirstSuit() <= n; }
    bool PartnersContract() const { return PartnerHoldsContract(); }
    bool TheyHaveSecondBid() const { return !IsBlankLetter(TheirSecond.By); }
    bool PartnerMajor() const { return PartnerStrain == 'h' || PartnerStrain == 's'; }
    bool PartnersContractAt(WideChar level) const { return PartnersContract() && ContractAt(level); }
    bool LongestIsMajor() const { return LongSuit == kSpades || LongSuit == kHearts; }
    bool LongestIsMinor() const { return LongSuit == kClubs || LongSuit == kDiamonds; }
    // The longest suit headed by A-K-Q-J (its fourth card is the jack).
    bool LongestSolidToJack() const { return RankAt(LongSuit, 4) == kJack; }
    bool PartnerMinor() const { return PartnerStrain == 'c' || PartnerStrain == 'd'; }
    // A stopper in their first suit (the switch on) or their last (off).
    static bool StopperInTheirFirst() { return StopsOppSuit(true); }
    static bool StopperInTheirLast() { return StopsOppSuit(false); }
    // The number of cards held in the suit of their first bid; none when
    // that bid names no suit.
    i32 LenInTheirFirstSuit() const { return LengthOfStrain(TheirFirst.Strain); }
    // A card of the examined suit; no suit examined reads as no card.
    static i32 ExaminedRank(i32 slot) { return RankAt(CurSuit, slot); }
};

// Nothing is decided yet: the rule tables of the competitive call run while
// this holds.
inline bool FrameOpen(const CompetitiveTkOutDblFrame& f) { return f.Open(); }
// The strain s differs from both of their bids.
inline bool DiffersFromTheirStrains(const CompetitiveTkOutDblFrame& f, WideChar s)
{
    return s != f.TheirFirst.Strain && s != f.TheirSecond.Strain;
}
// Partner's last suit is headed by the jack or better.
inline bool PartnerSuitTopJackOrBetter() { return RankAt(PartnerLastCallSuit(), 1) >= kJack; }

// ---- The nested procedures.
// The first suit of five or more cards (the longest, else S, H, C, D) whose
// strain differs from both of their bids; '0' none.
WideChar FreshFiveCardSuit(const CompetitiveTkOutDblFrame& f);
void CompetitivePass();
void JumpInLongestSuit(CompetitiveTkOutDblFrame& f);
void JumpRaisePartner(CompetitiveTkOutDblFrame& f);
bool BetterMajorVsMinors(const CompetitiveTkOutDblFrame& f);
bool BetterMinorVsMajors(const CompetitiveTkOutDblFrame& f);

// ---- The rule groups, in the order the decider tries them.
// Group 1: partner jump-shifted or the side jump-bid. Never falls through.
void CompetitiveCallAfterJump(CompetitiveTkOutDblFrame& f);

// Groups 2 to 4: the intervener, two equal long suits, a passed partner.
void CompetitiveIntervenerRules(CompetitiveTkOutDblFrame& f);
void CompetitiveEqualLongSuitRules(CompetitiveTkOutDblFrame& f);
void CompetitivePassedPartnerRules(CompetitiveTkOutDblFrame& f);
// Group 5, first stage: two-suiters, notrump and jump shifts; balanced
// hands and cue bids.
void CompetitiveTwoSuiterRules(CompetitiveTkOutDblFrame& f);
void CompetitiveBalancedAndCueRules(CompetitiveTkOutDblFrame& f);
// Group 5, second stage: blocks tried while nothing is decided.
void CompetitiveDoubleAndLongSuitRules(CompetitiveTkOutDblFrame& f);
void CompetitiveStrongOneSuitRules(CompetitiveTkOutDblFrame& f);
void CompetitiveStrongUnbalancedRules(CompetitiveTkOutDblFrame& f);
void CompetitiveModerateHandRules(CompetitiveTkOutDblFrame& f);
// Group 5, closing stage: the closing notrump rules.
void CompetitiveClosingNotrumpRules(CompetitiveTkOutDblFrame& f);
// Group 6: after a forcing or cue-bid sequence.
void CompetitiveAfterForcingRules(CompetitiveTkOutDblFrame& f);
// Group 7: after partner's notrump.
void CompetitiveAfterPartnerNotrumpRules(CompetitiveTkOutDblFrame& f);

} // namespace kestrix::competitive
