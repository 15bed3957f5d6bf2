// The last rules of the rebid's completion, in the auctions where the
// opponents overcalled: preference to the side's first suit, notrump with
// stoppers, raises of the agreed suit, the answers to their intermediate
// jump overcall or take-out double, a take-out double with a six-four hand,
// and the closing step that makes the call.
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/raise_and_preference_choosers.h"
#include "bidding/opener_rebid/completion_frame.h"
#include "bidding/common/slam_calls.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "bidding/common/four_card_suit.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/rebid_values.h"

namespace kestrix {

using namespace completion_terms;

namespace {

bool Undecided(const RebidState& c) { return !c.Decided; }
// Fewer than three cards in the suit of the opponents' second bid, or a
// stopper in their suit.
bool SecondSuitCovered(const TCallRec& oppSecond)
{
    return !HoldsCard(LetterToSuit(oppSecond.Strain), 3) || StopsOppSuit(false);
}

void Agree(RebidState& c, WideChar strain)
{
    c.BidNoLevel(strain);
    SetSideAgreedSuit(strain);
}

// ---- Preference and rebids over the opponents' overcall.
void PreferenceOverOvercall(RebidState& c)
{
    const RebidValues& v = c.V;
    const TCallRec oppSecond = OppSecondBidNow();
    if (Undecided(c) && v.AgreedStrain == 'b' && ContractLevelChar() == '3' && !BidderMadeFirstBid(v) && v.OwnFirst.Strain >= 'h' &&
        IsPassedHand() && v.OwnFirst.Strain > v.OwnLast.Strain && OppsOvercalled() && v.OwnLast.Strain != 't' &&
        NoIntervener() && !OppPenaltyDoubled() && v.FirstSuitLen > v.LastSuitLen && AdjPts >= 9 && v.FirstSuitLen > 0 &&
        (OppAgreedSuit() <= v.OwnFirst.Strain || PartnerHoldsContract() || Auction.Contract.By == BidLetter ||
         v.FirstSuitLen >= 3 || AdjPts >= 13)) {
        Agree(c, v.OwnFirst.Strain);
        LevelFixedF = true;
    }
    if (Undecided(c) && v.AgreedStrain != 'b' && BidderMadeFirstBid(v) && v.OwnFirst.Strain < 'h' &&
        v.OwnFirst.Strain == v.OwnLast.Strain && OppsOvercalled() && Intervener == BidLetter && !OppPenaltyDoubled() &&
        ContractLevelChar() == '4' && v.OppFirst.Level == '1' && v.FirstSuitLen >= 5 && AdjPts >= 15 && oppSecond.By == ' ')
        c.BidNoLevel(v.OwnLast.Strain);
    if (Undecided(c) && v.AgreedStrain == 'b' && BidderMadeFirstBid(v) && v.OwnFirst.Strain != v.OwnLast.Strain &&
        OppPenaltyDoubled() && NoIntervener() && ContractLevelChar() <= '2' && v.OppFirst.Level == '1' && v.FirstSuitLen >= 5 &&
        oppSecond.By == 'D' && ContractDoubled() && HasFirmStopper(true) && OppsOvercalled())
        c.BidNoLevel('t');
    if (Undecided(c) && v.AgreedStrain == 'b' && !BidderMadeFirstBid(v) && v.OwnFirst.Strain >= 'h' &&
        v.OwnFirst.Strain != v.OwnLast.Strain && v.OwnLast.Strain < 't' && OppsOvercalled() && NoIntervener() &&
        !OppPenaltyDoubled() && ContractLevelChar() == '3' && v.OppFirst.Level == '3' && v.FirstSuitLen + 1 >= v.LastSuitLen &&
        AdjPts >= 11 && oppSecond.By == ' ' && IsEnemyConvOn("int_OvercallF"))
        Agree(c, v.OwnFirst.Strain);
    if (Undecided(c) && v.AgreedStrain == 'b' && !BidderMadeFirstBid(v) && v.OwnFirst.Strain >= 'h' && v.OwnLast.Strain == 'b' &&
        OppsOvercalled() && NoIntervener() && !OppPenaltyDoubled() && ContractLevelChar() <= '2' && v.FirstSuitLen > v.LastSuitLen &&
        AdjPts >= 14 && v.LongLen >= 6 && ContractStrain() < v.LongLetter && LongScore(v) >= 9 &&
        SideSecondBidNow().Strain == 't')
        c.BidNoLevel(v.LongLetter);
}

// ---- Notrump by the opener with an agreed minor.
void NotrumpWithAgreedMinor(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool base = IsMinorStrain(v.AgreedStrain) && BidderMadeFirstBid(v) && v.OwnFirst.Strain < 'h' &&
                      v.AgreedStrain == v.OwnLast.Strain && OppsOvercalled() && NoIntervener() && !OppPenaltyDoubled() &&
                      ContractLevelChar() <= '2' && PartnerHoldsContract() && !HasVoid() && StopsOppSuit(true) &&
                      OppSecondBidNow().By == ' ';
    if (Undecided(c) && base && HCP >= 16 && !HasSingleton()) {
        c.BidNoLevel('t');
        if (HCP >= 19) {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        }
    }
    if (Undecided(c) && base && v.LongLen == 0 && HCP >= 19 && HasSingleton() && SuitOfLength(1) == v.OppLastStrain) {
        c.Bid('t', '3');
        MarkJumpShift('t');
    }
}

// ---- Responder's preference over the overcall.
void ResponderPreference(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool base = v.AgreedStrain == 'b' && !BidderMadeFirstBid(v) && OppsOvercalled() && NoIntervener() &&
                      !OppPenaltyDoubled() && PartnerHoldsContract() && OppSecondBidNow().By == ' ';
    if (Undecided(c) && base && v.LongLen >= 5 && v.OwnFirst.Strain >= 'h' && ContractLevelChar() <= '3' && AdjPts >= 8 &&
        StopsOppSuit(true) && v.LongLetter == v.OwnLast.Strain)
        Agree(c, v.OwnLast.Strain);
    if (Undecided(c) && base && v.LongLen <= 6 && v.OwnFirst.Strain >= 'h' && ContractLevelChar() <= '2' && AdjPts >= 6 &&
        v.OwnFirst.By == v.OwnLast.By && v.OwnFirst.Strain != v.OwnLast.Strain &&
        v.OwnLast.Strain != v.OppFirst.Strain && v.FirstSuitLen >= v.LastSuitLen) {
        Agree(c, v.OwnFirst.Strain);
        LevelFixedF = true;
    }
    // The passed responder names his long suit after partner's 1NT overcall.
    if (Undecided(c) && v.AgreedStrain == 'b' && v.LongLen >= 5 && !BidderMadeFirstBid(v) && v.OwnFirst.Strain < 'h' &&
        v.OwnLast.Strain == 't' && IsPassedHand() && v.LongSuit > 0 && v.LongLetter != v.OppLastStrain &&
        OppsOvercalled() && Intervener == PartnerLetter() && !OppPenaltyDoubled() && ContractLevelChar() == '1' &&
        PartnerHoldsContract() && AdjPts >= 8 && OppSecondBidNow().By == ' ')
        c.BidNoLevel(v.LongLetter);
}

// ---- The opener's major after the opponents' raise or preempt.
void OpenersMajorAfterTheirRaise(RebidState& c)
{
    const RebidValues& v = c.V;
    const TCallRec oppSecond = OppSecondBidNow();
    const bool majorBase = IsMajorStrain(v.AgreedStrain) && BidderMadeFirstBid(v) && v.AgreedStrain == v.OwnFirst.Strain &&
                           OppsOvercalled() && v.LongSuit < 3 && NoIntervener() && !OppPenaltyDoubled() &&
                           !PartnerHoldsContract();
    if (Undecided(c) && majorBase && v.LongLen >= 5 && v.LongLetter != v.OppLastStrain && ContractLevelChar() <= '3' && AdjPts >= 13 &&
        oppSecond.By != ' ' && IsConvOn("LmtRF") && SideSecondBidNow().Strain == v.OppFirst.Strain &&
        v.OppLastStrain != v.OppFirst.Strain && v.AgreedStrain > v.OppLastStrain)
        c.BidNoLevel(v.AgreedStrain);
    const WideChar pre = PreemptBidder;
    if (Undecided(c) && majorBase && v.LongLen >= 6 && pre != ' ' && pre != BidLetter && pre != PartnerLetter() &&
        (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && v.AgreedStrain > v.OppLastStrain)) && AdjPts >= 18 &&
        oppSecond.By == ' ' && v.AgreedStrain > v.OppLastStrain && !HoldsCard(OppFirstBidSuit(), 2) &&
        LhoIsPassedHand())
        c.BidNoLevel(v.AgreedStrain);
    if (Undecided(c) && IsMinorStrain(v.AgreedStrain) && v.AgreedStrain == v.LongLetter &&
        v.AgreedStrain == v.OwnFirst.Strain && v.LongLen >= 5 && BidderMadeFirstBid(v) && NoIntervener() &&
        ContractLevelChar() == '4' && PartnerHoldsContract() && AdjPts >= 15 &&
        !(SideOvercaller() == BidLetter && SideJumpBid() && AdjPts < 19))
        c.BidNoLevel(v.AgreedStrain);
}

// ---- Notrump and preference by responder after the overcall.
void ResponderNotrumpAndPreference(RebidState& c)
{
    const RebidValues& v = c.V;
    const TCallRec oppSecond = OppSecondBidNow();
    const bool noDouble = Auction.Contract.By != 'D';
    const bool secondSuitOk = oppSecond.By == v.OppFirst.By && oppSecond.Strain != v.OppFirst.Strain &&
                              oppSecond.Strain != v.OwnLast.Strain && SecondSuitCovered(oppSecond);
    if (Undecided(c) && v.AgreedStrain == 'b' && OppsOvercalled() && PartnerHoldsContract() && NoIntervener() &&
        !BidderMadeFirstBid(v) && v.OwnLast.By == v.OwnFirst.By && v.OwnLast.Level == '3' && SideJumpBid() &&
        v.LastSuitLen < 2 && TotalPts >= 9 && StopsOppSuit(true) && FirstUnshownSuitStopped())
        c.BidNoLevel('t');
    if (Undecided(c) && v.AgreedStrain == 'b' && OppsOvercalled() && !PartnerHoldsContract() && noDouble && NoIntervener() &&
        !BidderMadeFirstBid(v) && v.OwnLast.By == v.OwnFirst.By && v.OwnLast.Strain == v.OwnFirst.Strain &&
        v.OwnLast.Level == '2' && v.LastSuitLen > 2 && ContractLevelChar() <= '2' && AdjPts >= 6 && StopsOppSuit(true) &&
        FirstUnshownSuitStopped() && secondSuitOk) {
        Agree(c, v.OwnLast.Strain);
        LevelFixedF = true;
    }
    if (Undecided(c) && v.AgreedStrain == 'b' && SideOvercaller() == BidLetter && !PartnerHoldsContract() && noDouble &&
        NoIntervener() && BidderMadeFirstBid(v) && v.OwnLast.Strain == v.OppFirst.Strain &&
        v.OwnLast.Level > v.OppFirst.Level && ContractLevelChar() <= '3' && AdjPts >= 19 && StopsOppSuit(true) &&
        FirstUnshownSuitStopped() && secondSuitOk) {
        const WideChar newSuit = NewBiddableSuit();
        if (newSuit != 'b')
            c.Strain = newSuit;
        else if (v.LongLen >= 5)
            c.Strain = v.LongLetter;
        if (c.Strain != 'b') c.Decided = true;
    }
    const WideChar unbid = UnbidBiddableSuit();
    if (Undecided(c) && v.AgreedStrain == 'b' && OppsOvercalled() && !PartnerHoldsContract() && noDouble && NoIntervener() &&
        BidderMadeFirstBid(v) && v.OwnLast.By != v.OwnFirst.By && v.OwnLast.Strain != v.OwnFirst.Strain &&
        v.OwnLast.Level == '2' && v.LastSuitLen < 4 && ContractLevelChar() <= '3' && AdjPts >= 19 && FirstUnshownSuitStopped() &&
        OppAgreedSuit() != 'b' && oppSecond.Strain < unbid && SecondSuitCovered(oppSecond))
        c.BidNoLevel(unbid);
    if (Undecided(c) && v.AgreedStrain == 'b' && OppsOvercalled() && PartnerHoldsContract() && NoIntervener() &&
        !BidderMadeFirstBid(v) && v.OwnLast.By == v.OwnFirst.By && v.OwnLast.Strain != v.OwnFirst.Strain &&
        v.OwnLast.Level == '2' && v.LastSuitLen < 4 && ContractLevelChar() <= '2' && AdjPts >= 6 && oppSecond.By == ' ' &&
        v.OppFirst.Strain == 't' && v.FirstSuitLen >= v.LastSuitLen && v.OwnLast.Strain < 'h' && IsPassedHand())
        Agree(c, v.OwnFirst.Strain);
    const WideChar otherFive = OtherFiveCardSuit();
    const WideChar by = Auction.Contract.By;
    if (Undecided(c) && v.AgreedStrain == 'b' && PartnerMadeFirstBid(v) && OppsOvercalled() && !PartnerHoldsContract() &&
        NoIntervener() && by != 'D' && by != BidLetter && OppAgreedSuit() != 'b' &&
        HandSuitLen(OppFirstBidSuit()) == 0 && IsSuit(OppFirstBidSuit()) && AdjPts >= 18 && ContractLevelChar() <= '3' &&
        otherFive != 'b')
        c.BidNoLevel(otherFive);
    if (Undecided(c) && v.AgreedStrain == 'b' && OppsOvercalled() && PartnerHoldsContract() && NoIntervener() &&
        !BidderMadeFirstBid(v) && v.OwnLast.By == v.OwnFirst.By && v.OwnLast.Strain < v.OwnFirst.Strain &&
        v.OwnLast.Level == '2' && v.LastSuitLen < 3 && ContractLevelChar() <= '2' && AdjPts >= 5 &&
        v.LastSuitLen + 2 <= v.FirstSuitLen && v.OwnLast.Strain < 'h' && IsPassedHand())
        Agree(c, v.OwnFirst.Strain);
}

// ---- Raises of the agreed major by the opener.
void OpenersRaises(RebidState& c)
{
    const RebidValues& v = c.V;
    const i32 theirSuit = OppFirstBidSuit();
    if (Undecided(c) && IsMajorStrain(v.AgreedStrain) && SideOvercaller() == BidLetter && PartnerHoldsContract() &&
        NoIntervener() && v.OwnLast.By != v.OwnFirst.By && v.OwnLast.Strain == v.OwnFirst.Strain &&
        v.OwnLast.Level == '3' && v.LastSuitLen > 4 && ContractLevelChar() == '3' && AdjPts >= 18 && OppAgreedSuit() != 'b' &&
        !IsPassedHand() && !PartnerIsPassedHand() && !HoldsCard(theirSuit, 3) && RankAt(theirSuit, 1) < kJack)
        c.BidNoLevel(v.OwnLast.Strain);
    if (Undecided(c) && v.AgreedStrain != 'b' && PartnerHoldsContract() && NoIntervener() && BidderMadeFirstBid(v) &&
        v.OwnLast.Level == '2' && ContractLevelChar() <= '2' && AdjPts >= 16 && v.OppFirst.By == ' ' && !IsPassedHand())
        c.BidNoLevel(v.AgreedStrain);
    if (Undecided(c) && v.AgreedStrain != 'b' && OppAgreedSuit() != 'b' && v.AgreedStrain > OppAgreedSuit() &&
        NoIntervener() && BidderMadeFirstBid(v) && v.OwnLast.Level == '3' && ContractLevelChar() == '4' && AdjPts >= 21 &&
        !IsPassedHand() && !HoldsCard(theirSuit, 2))
        c.BidNoLevel(v.AgreedStrain);
}

// ---- After their intermediate jump overcall or take-out double.
void AfterJumpOvercallOrTakeoutDouble(RebidState& c)
{
    const RebidValues& v = c.V;
    if (Undecided(c) && v.AgreedStrain == 'b' && PartnerHoldsContract() && NoIntervener() && AdjPts >= 6 && OppsOvercalled() &&
        IsEnemyConvOn("int_OvercallF") && v.OppFirst.Strain < v.OwnFirst.Strain && v.OppFirst.Level == '3' &&
        v.OwnFirst.By == v.OwnLast.By && v.OwnFirst.Strain != v.OwnLast.Strain && LhoIsPassedHand())
        RaiseOrRebidFirstSuit(c.Decided, c.Strain);
    if (Undecided(c) && v.AgreedStrain == 'b' && PartnerHoldsContract() && ContractLevelChar() == '1' && OppMadeTakeoutDbl() &&
        v.OwnFirst.By == v.OwnLast.By && v.OwnFirst.Strain != v.OwnLast.Strain && RhoIsPassedHand() &&
        v.OwnFirst.Strain < 'h' && IsMajorStrain(v.OwnLast.Strain) && v.LastSuitLen + 2 <= v.FirstSuitLen)
        Agree(c, v.OwnFirst.Strain);
    if (Undecided(c) && v.AgreedStrain == 'b' && ReverseMade && PartnerHoldsContract() && ContractLevelChar() == '2' &&
        OppMadeTakeoutDbl() && v.OwnFirst.By == v.OwnLast.By && v.OwnFirst.Strain < v.OwnLast.Strain &&
        v.LastSuitLen >= 4)
        Agree(c, v.OwnLast.Strain);
}

// ---- A take-out double with a six-four hand.
bool TakeoutDoubleSixFour(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Undecided(c) || v.AgreedStrain != 'b' || v.OwnFirst.Strain >= 'h' || v.LongLetter == v.OwnFirst.Strain) return false;
    if (!IsMajorStrain(OppAgreedSuit()) || !OppsOvercalled() || HCPWithShortPts() < 16 || v.OwnLast.Strain != 'b') return false;
    if (PartnerHoldsContract() || ContractDoubled() || ContractLevelChar() > '2' || v.LongSuit <= 0 || HCP < 12) return false;
    if (HoldsCard(OppFirstBidSuit(), 3) || !IsSixFour() || !FirstUnshownSuitStopped()) return false;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    if (CallFlags[0]) {
        FinishCall();
        StoreSideThirdBid();
    }
    c.CallMadeF = true;
    return true;
}

// ---- Partner bid the opponents' suit higher.
void AfterPartnersCueBid(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool cue = PartnerHoldsContract() && NoIntervener() && OppsOvercalled() && v.OppFirst.Level == '2' &&
                     v.OppFirst.Strain == v.OwnLast.Strain && v.OppFirst.Level < v.OwnLast.Level;
    if (Undecided(c) && v.AgreedStrain == 'b' && cue && v.OppFirst.Strain < v.OwnFirst.Strain) {
        c.Strain = FourCardSuitToBid(true, c.Decided);
        if (!c.Decided) c.Strain = PickThreeCardSuit(c.Decided);
        LevelFixedF = true;
    }
    if (Undecided(c) && v.AgreedStrain != 'b' && cue && PartnerIsPassedHand() && IsConvOn("LmtRF")) {
        c.Bid(v.AgreedStrain, '1');
        SetSideAgreedSuit(c.Strain);
    }
}

// ---- Preference after the opponents' raise.
void PreferenceAfterTheirRaise(RebidState& c)
{
    const RebidValues& v = c.V;
    const WideChar theirs = OppAgreedSuit();
    if (Undecided(c) && v.AgreedStrain == 'b' && v.OwnFirst.Strain < 'h' && v.LongLetter == v.OwnFirst.Strain &&
        PartnerMadeFirstBid(v) && theirs != 'b' && theirs < v.LongLetter && OppsOvercalled() && AdjPts > 12 &&
        v.OwnLast.Strain == 'b' && !PartnerHoldsContract() && !ContractDoubled() && ContractLevelChar() == '3' &&
        !HoldsCard(OppFirstBidSuit(), 2)) {
        c.Bid(v.LongLetter, '1');
        SetSideAgreedSuit(c.Strain);
    }
    if (Undecided(c) && v.AgreedStrain == 'b' && v.OwnFirst.By == v.OwnLast.By && v.OwnFirst.Strain != v.OwnLast.Strain &&
        v.OwnFirst.Strain >= 'h' && OppSecondBidNow().By == ' ' && PartnerHoldsContract() && ContractLevelChar() < '3' && OppsOvercalled() &&
        v.FirstSuitLen >= v.LastSuitLen) {
        Agree(c, v.OwnFirst.Strain);
        LevelFixedF = true;
    }
}

} // namespace

void CompletionLastCompetitiveRules(RebidState& c)
{
    PreferenceOverOvercall(c);
    NotrumpWithAgreedMinor(c);
    ResponderPreference(c);
    OpenersMajorAfterTheirRaise(c);
    ResponderNotrumpAndPreference(c);
    OpenersRaises(c);
    AfterJumpOvercallOrTakeoutDouble(c);
    if (TakeoutDoubleSixFour(c)) return;
    AfterPartnersCueBid(c);
    PreferenceAfterTheirRaise(c);
}

void CompletionClosingCall(RebidState& c)
{
    if (!CallFlags[0]) {
        if (!c.Decided || PassChosenF) {
            PassBid();
            CountPass();
            return;
        }
    } else if (!c.Decided) {
        return;
    }
    EnterBidStrain(c.Strain);
    if (PassChosenF) {
        PassBid();
        CountPass();
        return;
    }
    // A decision without a strain enters no bid: booking it would record a
    // call that was never made, so the seat is left to the auction loop.
    if (!IsSuitStrain(c.Strain) && c.Strain != 't') return;
    FinishCall();
    SaveLastBid();
}

} // namespace kestrix
