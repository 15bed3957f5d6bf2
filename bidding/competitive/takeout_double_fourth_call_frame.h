// The working values of the fourth call after a takeout-double auction: the
// facts read once at entry, the call under construction and the rule
// groups tried in order. A group runs only while the turn is open.
#pragma once

#include "bidding/common/reads.h"
#include "core/state.h"
#include "core/vocabulary.h"

namespace kestrix::competitive {

struct TkOutDblFourthFrame {
    // Read once at entry, in this order.
    TCallRec PartnerLast{};     // partner's last call, passes and doubles included
    i32 PartnerSuitLen = -1;    // cards in partner's last strain; 0 notrump, -1 a pass
    i32 LosersX2 = 0;           // half losers
    i32 Longest = 0;            // strictly longest suit, 0 when shared
    TCallRec OppFirst{};
    TCallRec OppSecond{};
    TCallRec SideSecond{};      // blank when there is none; By 'D' when it stood doubled
    i32 SecondBidSuit = -1;     // 1..4, 0 notrump, -1 none
    TCallRec SideFirst{};       // strain ' ' when the side's first call was a double
    WideChar AgreedSuit = 'b';
    i32 LongestLen = 0;
    WideChar LongestLetter = 't';
    bool SideFlag = false;

    // The call under construction: a chosen bid sets Decided and Strain
    // (and NewLevel where the rule writes one), and the closing step makes it.
    bool Decided = false;
    WideChar Strain = 'b';
    bool Ended = false;       // a pass or double is made, or the turn is left without a call
    bool DoubleMade = false;  // the penalty double stands: no bid after it

    bool Open() const { return !Decided && !Ended; }

    bool BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        return BidKept(strain);
    }
    bool BidKept(WideChar strain)
    {
        Strain = strain;
        Decided = true;
        return true;
    }
    bool Pass();

    // Partner's strain agreed, then bid at a written level or as left.
    bool AgreeAndBidAt(WideChar level)
    {
        SetSideAgreedSuit(PartnerLast.Strain);
        return BidAt(level, PartnerLast.Strain);
    }
    bool AgreeAndBidKept()
    {
        SetSideAgreedSuit(PartnerLast.Strain);
        return BidKept(PartnerLast.Strain);
    }
    // The cue bid of the opponents' last suit at the cheapest level, with the
    // side's call flag, the side flag where asked and the manual alert. A
    // last suit that names no bid gives no cue bid: nothing is chosen.
    bool CueTheirLastSuit(bool markSideFlag)
    {
        const WideChar theirs = OppLastSuit();
        if (!NamesABidStrain(theirs)) return false;
        SetSideCallFlag();
        if (markSideFlag) SetSideFlag(true);
        ConsultManualIfOn();
        return BidAt('1', theirs);
    }

    WideChar PartnerStrain() const { return PartnerLast.Strain; }
    bool PartnerBidLast() const { return PartnerLast.By == PartnerLetter(); }
    bool PartnerMadeFirstCall() const { return SideFirst.By == PartnerLetter(); }
    // The side's first call was partner's double.
    bool PartnerDoubledFirst() const { return StrainIsBlank(SideFirst) && PartnerMadeFirstCall(); }
    bool SecondBidMarkedDoubled() const { return SideSecond.By == 'D'; }
    bool TheyHaveNoSecondBid() const { return CallIsBlank(OppSecond); }
    bool TheirSecondStrainBlank() const { return StrainIsBlank(OppSecond); }
    bool NoAgreedSuit() const { return AgreedSuit == 'b'; }
    bool SecondBidInTheirFirstStrain() const { return SideSecond.Strain == OppFirst.Strain; }
    bool LongestHeadedBy(i32 slot, i32 rank) const { return RankAt(Longest, slot) >= rank; }
};

// The answer-suit tail: the suit answering the double, or a three-card
// suit; it always ends the turn (a bid for the closing step, or a pass).
void FourthCallAnswerSuitTail(TkOutDblFourthFrame& f);

// The rule groups, in the order they are tried.
void FourthCallFirstRules(TkOutDblFourthFrame& f);         // ace replies and the first rules
void FourthCallFirstRulesLevelFixed(TkOutDblFourthFrame& f);  // the last first rules, level fixed
void FourthCallNotrumpBlock(TkOutDblFourthFrame& f);       // partner's notrump; always decides
void FourthCallAfterNotrumpRules(TkOutDblFourthFrame& f);  // partner's suit
void FourthCallCueBidBlock(TkOutDblFourthFrame& f);        // the side's cue bid; always decides
void FourthCallJumpRules(TkOutDblFourthFrame& f);          // no cue bid: the jump auctions
void FourthCallCallFlagBlock(TkOutDblFourthFrame& f);      // the call flag and the answer suit
void FourthCallLastRules(TkOutDblFourthFrame& f);          // the last rules

// The rule tables run while the frame is open (a free function for RunWhileOpen).
inline bool FrameOpen(const TkOutDblFourthFrame& f) { return f.Open(); }

} // namespace kestrix::competitive
