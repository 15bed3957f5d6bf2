// The working values of the takeout-double rebid decider: the facts read
// once at entry, the call under construction and the rule groups it tries
// in order. A group runs only while the turn is open.
#pragma once

#include "bidding/common/ace_asks.h"
#include "bidding/common/reads.h"
#include "core/calls.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/state.h"
#include "core/vocabulary.h"

namespace kestrix::competitive {

struct TkOutDblRebidFrame {
    // Read once at entry, in this order.
    TCallRec SideFirst{};       // strain ' ' when the side's first call was a double
    i32 PartnerSuitLen = -1;    // cards in partner's last strain; 0 notrump, -1 a pass
    TCallRec PartnerLast{};     // partner's last call, passes and doubles included
    TCallRec SideSecond{};      // blank when there is none; By 'D' when it stood doubled
    i32 SecondBidSuit = -1;     // 1..4, 0 notrump, -1 none
    i32 SecondSuit = 0;         // the hand's second suit, 0 none
    bool SideFlag = false;
    i32 Longest = 0;            // strictly longest suit, 0 when shared
    i32 LongestLen = 0;
    WideChar LongestLetter = 't';
    WideChar AgreedSuit = 'b';
    i32 SecondBidSuitLen = 0;
    WideChar SlamStage = ' ';

    // The call under construction.
    WideChar Strain = 'b';
    bool Decided = false;  // handed to the services that take it; never read here
    bool Ended = false;    // a call has been made (or handed over): no later rule runs
    bool SkipClosing = false;

    bool Open() const { return !Ended; }

    // A bid at a written level ('1' = the cheapest legal level).
    bool BidAt(WideChar level, WideChar strain)
    {
        Auction.NewLevel = level;
        return BidKept(strain);
    }
    // A bid at the level the last bid built left in NewLevel. A picker that
    // found no suit leaves a strain no bid can name: the seat then passes,
    // so that the turn still ends in one call.
    bool BidKept(WideChar strain)
    {
        if (!NamesABidStrain(strain)) return Pass();
        Strain = strain;
        MakeBid(Strain);
        Ended = true;
        return true;
    }
    // The same bids with the strain agreed first.
    bool AgreeBidAt(WideChar level, WideChar strain)
    {
        SetSideAgreedSuit(strain);
        return BidAt(level, strain);
    }
    bool AgreeBidKept(WideChar strain)
    {
        SetSideAgreedSuit(strain);
        return BidKept(strain);
    }
    // The ace ask: the slam rules set its level and strain, the bid follows.
    bool AskAces()
    {
        StartAceAsk(Decided, Strain);
        if (!Decided) return Pass();
        return BidKept(Strain);
    }
    // The counted pass.
    bool Pass();
    // The counted pass; the side's fifth bid is not stored after it.
    bool PassWithoutClosing()
    {
        SkipClosing = true;
        return Pass();
    }

    // This seat made the side's first call, and it was a double.
    bool ThisSeatDoubledFirst() const { return SideFirst.Strain == ' ' && SideFirst.By == BidLetter; }
    bool SecondBidMarkedDoubled() const { return SideSecond.By == 'D'; }
    bool PartnerBidLast() const;
    bool PartnerPassedLast() const { return PartnerLast.Strain == 'b'; }
    WideChar PartnerStrain() const { return PartnerLast.Strain; }
    WideChar SecondStrain() const { return SideSecond.Strain; }
    bool HasSecondBid() const { return !IsBlankLetter(SideSecond.Strain); }
    bool SecondBidInSuit() const { return IsSuit(SecondBidSuit); }
    // Partner's last strain is the strain of the side's second bid.
    bool PartnerRepeatsSecondStrain() const { return PartnerLast.Strain == SideSecond.Strain; }
    bool ThisSeatMadeFirstCall() const { return SideFirst.By == BidLetter; }
    bool PartnerMadeFirstCall() const { return IsPartnerLetter(SideFirst.By); }
    // The strictly longest suit's k-th card (0 when the longest is shared).
    i32 LongestCard(i32 slot) const { return RankAt(Longest, slot); }
    // An agreed suit exists and is partner's last strain.
    bool AgreedIsPartners() const { return AgreedSuit != 'b' && AgreedSuit == PartnerLast.Strain; }
    bool LongestIsMajor() const { return Longest == kSpades || Longest == kHearts; }
    bool LongestIsMinor() const { return Longest == kClubs || Longest == kDiamonds; }
};

// Shortness for a slam: a void, a low singleton, or a singleton king, queen
// or jack with at least `honourPts` adjusted points.
inline bool ShortnessForSlam(i32 honourPts)
{
    return HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || AdjPts >= honourPts));
}

// The rule groups, in the order they are tried.
void RebidAfterBothDoubles(TkOutDblRebidFrame& f);          // group A
void RebidOverPartnersTwoNotrump(TkOutDblRebidFrame& f);    // group B
void RebidInPartnersSecondBidStrain(TkOutDblRebidFrame& f); // group C
void RebidUnderCallFlag(TkOutDblRebidFrame& f);             // group D
void RebidMainRulesFirstHalf(TkOutDblRebidFrame& f);        // group E
void RebidMainRulesSecondHalf(TkOutDblRebidFrame& f);       // group F

// A new suit beside the side's third bid and the opponents' suits: the
// first of spades, hearts, clubs, diamonds with 5+ cards, or 4 headed by the
// jack or better; 'b' none.
WideChar NewSuitBesideThirdBid();

// The rule tables run while the frame is open (a free function for RunWhileOpen).
inline bool FrameOpen(const TkOutDblRebidFrame& f) { return f.Open(); }

} // namespace kestrix::competitive
