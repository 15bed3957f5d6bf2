// The rebid of a hand with 16 to 18 total points: rules for particular
// auctions (notrump games with stoppers, a raise of partner's two-level
// minor, long first suits, major games, cue bids, help-suit tries), then
// the new-suit block, in which a four-card suit the opponents have not
// named becomes the call and the block's rules may replace or adjust it.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/opener_rebid/help_suit_tries.h"
#include "bidding/opener_rebid/rebid_services.h"
#include "bidding/common/notrump_hand_tests.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/opener_rebid/sixteen_to_eighteen.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "bidding/common/bidding_choosers.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/two_suiter_tests.h"
#include "bidding/common/auction_readings.h"
#include "bidding/common/response_choices.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

using namespace sixteen_terms;

namespace {

bool HeldStoppers(const RebidState& r)
{
    return (r.StoppersHeld >= 3 && r.SuitsToStop == 3) || (r.StoppersHeld >= 2 && r.SuitsToStop == 2);
}

// ---- Particular auctions: the first rule that fires ends the section.
bool ThreeNotrumpOverTwoLevelMinor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || v.OwnFirst.Strain >= 'h' || HasVoid() || PartnerIsPassedHand()) return false;
    if (v.OwnLast.Level != '2' || v.OwnLast.Strain >= 'h') return false;
    const i32 theirs = OppFirstBidSuit();
    const bool silent = theirs < 0 && HeldStoppers(r);
    const bool stopped = theirs > 0 && StopsOppSuit(false) &&
                         ((r.StoppersHeld >= 3 && r.SuitsToStop == 3) ||
                          (r.StoppersHeld >= 2 && r.SuitsToStop == 2 && OppAgreedSuit() == 'b'));
    if (!silent && !stopped) return false;
    r.Bid('t', '3');
    return true;
}

bool RaiseTwoLevelMinorOverTheirFit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || IsConvOn("NegDblF") || ContractLevelChar() > '3') return false;
    if (!(v.LastSuitLen >= 4 || (v.LastSuitLen == 3 && RankAt(LastCallSuit(), 1) >= kJack))) return false;
    if (v.OwnFirst.Strain >= 'h' || PartnerIsPassedHand() || v.OwnLast.Level != '2' || v.OwnLast.Strain >= 'h') return false;
    if (OppFirstBidSuit() <= 0 || !StopsOppSuit(false) || r.StoppersHeld < 2 || r.SuitsToStop != 2 ||
        OppAgreedSuit() == 'b')
        return false;
    r.Bid(v.OwnLast.Strain, '1');
    SetSideAgreedSuit(v.OwnLast.Strain);
    return true;
}

bool NotrumpAfterTwoNotrumpOvercall(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.OwnFirst.Level != '2' || v.OwnFirst.Strain != 't' || CurSuit <= 0 || ContractLevelChar() > '3' || !BidderIsIntervener() ||
        v.LastSuitLen >= 4 || v.OwnLast.Level != '3' || !StopsOppSuit(false))
        return false;
    r.Bid('t', '3');
    return true;
}

bool ThreeNotrumpOverPartnersOneNotrump(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!Prefs.Advanced || v.OwnFirst.Strain > 'd' || TotalPts < 18 || v.LongLen > 6 || v.LongSuit == 0 ||
        RankAt(v.LongSuit, 3) != kQueen)
        return false;
    if (r.SuitsToStop != 3 || r.StoppersHeld < 2 || !(v.OppFirst.Level == '1' || v.OppFirst.Level == '2')) return false;
    if (ContractLevelChar() >= '3' || v.OwnLast.Level != '1' || v.OwnLast.Strain != 't' || PartnerJumpShifted() || SideJumpBid())
        return false;
    r.Bid('t', '3');
    return true;
}

bool TheyBidBelowThree(const RebidValues& v) { return TheyBid(v) && ContractLevelChar() < '3'; }

bool AceAskWithLongFirstSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.FirstSuitLen < 6 || RankAt(SideFirstBidSuit(), 4) < kTen || !TheyBidBelowThree(v)) return false;
    if (v.OwnLast.Strain <= v.OwnFirst.Strain || PartnerJumpShifted() || v.AgreedStrain != 'b') return false;
    if (AdjPts < 19 || HCP < 16 || v.OwnLast.Level < '2' || !HasLowSingletonInOppSuit(true) || CountAces() < 1) return false;
    if (!(RankAt(v.LongSuit, 1) == kKing || RankAt(v.LongSuit, 2) == kKing) || AceAskUnsuitable()) return false;
    StartAceAsk(r.Decided, r.Strain);
    return true;
}

bool JumpRebidOfLongFirstSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.LongLen < 6 || LongScore(v) < 11 || RankAt(v.LongSuit, 3) != kQueen || !TheyBidBelowThree(v)) return false;
    if (v.OwnLast.Strain <= v.OwnFirst.Strain || PartnerJumpShifted() || SideJumpBid()) return false;
    r.Decided = true;
    if (ContractStrain() < v.OwnFirst.Strain && !PartnerHoldsContract() && ContractLevelChar() == '2')
        SetCallLevel('3');
    else
        SetJumpLevel();
    // A jump: two levels above the first bid over a contract at that level,
    // or over a contract one level up in a lower strain.
    const WideChar first = v.OwnFirst.Level;
    const bool twoAbove = Auction.NewLevel == first + 2;
    if (twoAbove && (ContractLevelChar() == first || (ContractLevelChar() == first + 1 && ContractStrain() < v.OwnFirst.Strain))) MarkSideJumpBid();
    r.Strain = v.OwnFirst.Strain;
    return true;
}

bool RaisePartnersMajorUncontested(RebidState& r)
{
    const RebidValues& v = r.V;
    if (OppFirstBidSuit() >= 0 || v.LastSuitLen < 4 || v.OwnFirst.Strain >= 'h' || !IsMajorStrain(v.OwnLast.Strain))
        return false;
    r.Decided = true;
    // Game outright without the Acol limit structure on a hand of at most
    // 19, or whenever partner has passed.
    if ((!IsConvOn("ACOLF") && AdjPts <= 19) || PartnerIsPassedHand()) {
        SetCallLevel('4');
    } else {
        SetJumpLevel();
        MarkSideJumpBid();
    }
    r.Strain = v.OwnLast.Strain;
    SetSideAgreedSuit(r.Strain);
    return true;
}

bool CueBidWithMinorFitAsOvercaller(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!(ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < v.OppLastStrain))) return false;
    if (!(v.OppSecond.By == ' ' || OppAgreedSuit() != 'b') || !IsOvercaller() || !IsMinorStrain(v.AgreedStrain)) return false;
    if (StopsOppSuit(true) || r.StoppersHeld < 3 || v.LongLen >= 6) return false;
    r.Bid(v.OppLastStrain, '1');
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    r.CallFlagWanted = true;
    return true;
}

bool NotrumpWithAgreedSuitAndStoppers(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain == 'b' || v.OppLastStrain != ' ' || v.OwnFirst.Strain >= 'h' || v.OwnLast.Level != '2' ||
        r.StoppersHeld < 3 || r.SuitsToStop != 3)
        return false;
    r.Bid('t', '1');
    return true;
}

bool AgreedMinorOverTheirContract(RebidState& r)
{
    const RebidValues& v = r.V;
    if (ContractLevelChar() > '2' || PartnerHoldsContract() || !IsMinorStrain(v.AgreedStrain) || v.LastSuitLen < 4) return false;
    r.Bid(v.AgreedStrain, '1');
    return true;
}

bool HelpSuitTryInAgreedMajor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!IsConvOn("HelpSuitGF") || SideOvercaller() != ' ' || v.OppFirst.Strain != ' ' || OppMadeTakeoutDbl()) return false;
    if (v.LosersX2 != 12 || AdjPts < 16 || !IsMajorStrain(v.AgreedStrain)) return false;
    if (!(ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < v.AgreedStrain)) || !PickHelpSuitTry(r.Strain)) return false;
    SetCallLevel('1');
    r.Decided = true;
    return true;
}

bool OvercallerPassesAfterNegativeDouble(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain == 'b' || !PartnerHoldsContract() || !IsOvercaller()) return false;
    if (!((IsMinorStrain(v.AgreedStrain) && AdjPts < 22) || (IsMajorStrain(v.AgreedStrain) && AdjPts < 19))) return false;
    if (NegDoubler == ' ') return false;
    r.PassAtOnce();
    return true;
}

bool ParticularAuctions(RebidState& r)
{
    using Rule = RuleOf<RebidState>;
    static constexpr Rule kRules[] = {
        ThreeNotrumpOverTwoLevelMinor,    RaiseTwoLevelMinorOverTheirFit, NotrumpAfterTwoNotrumpOvercall,
        ThreeNotrumpOverPartnersOneNotrump, AceAskWithLongFirstSuit,      JumpRebidOfLongFirstSuit,
        RaisePartnersMajorUncontested,    CueBidWithMinorFitAsOvercaller, NotrumpWithAgreedSuitAndStoppers,
        AgreedMinorOverTheirContract,     HelpSuitTryInAgreedMajor,       OvercallerPassesAfterNegativeDouble,
    };
    for (Rule rule : kRules)
        if (rule(r)) return true;
    return false;
}

// ---- The new-suit block's entry: the suit found becomes the call.
bool EnterNewSuitBlock(RebidState& r)
{
    const RebidValues& v = r.V;
    const bool bidNotOneNotrump = v.OwnLast.Level > '1' || (v.OwnLast.Level == '1' && v.OwnLast.Strain != 't');
    if (!(bidNotOneNotrump || v.OwnLast.By == 'Z') || v.OppFirst.Level >= '3' || PartnerPenaltyDoubled()) return false;
    if (!PickUnbidSuit(v.OwnFirst.Strain, r.Strain)) return false;
    if (!(v.OppSecond.Level < '3' || (v.OppSecond.Level == '3' && r.Strain > v.OppSecond.Strain && r.Strain == 'd')))
        return false;
    r.Decided = true;
    return true;
}

// ---- The block's first rules; the first that applies ends the block.
bool AgreedSuitOverTheirThreeLevelBid(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain == 'b' || AdjPts < 17 || !IsOvercaller() || ContractLevelChar() != '3' || PartnerHoldsContract() ||
        ContractStrain() >= v.AgreedStrain)
        return false;
    r.Strain = v.AgreedStrain;
    return true;
}

bool GameInMajorOverTheirNotrump(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!IsMajorStrain(v.AgreedStrain) || AdjPts < 19 || !IsOvercaller() || !PartnerHoldsContract() || ContractLevelChar() != '2' ||
        v.OppSecond.Strain != 't')
        return false;
    r.Strain = v.AgreedStrain;
    SetCallLevel('4');
    MarkSideJumpBid();
    return true;
}

bool OvercallerWithLongSuitAndFit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain == 'b' || AdjPts < 19 || !IsOvercaller() || !PartnerHoldsContract() || ContractLevelChar() > '4' ||
        v.LongLen < 6 || LongScore(v) < 9)
        return false;
    r.Strain = v.AgreedStrain;
    const bool voidInTheirs = SuitOfLength(0) == v.OppFirst.Strain;
    const bool aceSingleton = SuitOfLength(1) == v.OppFirst.Strain && RankIn(v.OppFirst.Strain, 1) == kAce;
    if (CountAces() >= 2 && (voidInTheirs || aceSingleton)) SetCallLevel('6');
    return true;
}

bool OvercallerPassesWithoutExtras(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain == 'b' || !IsOvercaller() || SideJumpBid()) return false;
    const i32 theirs = OppFirstBidSuit();
    const bool aceOfTheirsShort = v.OwnLast.Level >= '3' && RankAt(theirs, 1) == kAce && HandSuitLen(theirs) <= 2;
    const bool weak = (IsMinorStrain(v.AgreedStrain) && AdjPts < 22) || (IsMajorStrain(v.AgreedStrain) && AdjPts < 16) ||
                      (IsMajorStrain(v.AgreedStrain) && AdjPts <= 18 && !aceOfTheirsShort);
    if (!weak) return false;
    r.PassAtOnce();
    return true;
}

bool GameAfterPartnersCueBid(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!IsMajorStrain(v.AgreedStrain) || AdjPts < 15) return false;
    if (!(ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < v.AgreedStrain)) || v.AgreedStrain <= r.Strain) return false;
    if (SideOvercaller() != ' ' || v.OwnLast.Strain != v.OppFirst.Strain || v.AgreedStrain <= v.OppFirst.Strain ||
        !IsConvOn("LmtRF"))
        return false;
    SetCallLevel('4');
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && HasTrumpKing());
    if (HCP >= 17 && AdjPts >= 18 && aces && HasSingleton() && !HasSingletonKQJ() && !AceAskUnsuitable()) {
        StartAceAsk(r.Decided, r.Strain);
        return true;
    }
    const WideChar doubleton = FirstDoubletonSuit();
    const bool slam = Prefs.Advanced && v.OwnLast.Level == '3' && v.OwnLast.Level > v.OppFirst.Level &&
                      v.OppLastStrain != ' ' && AdjPts >= 21 && !ContractDoubled() && Auction.Contract.By != BidLetter &&
                      HasVoid() && CountAces() >= 2 && v.LongLen >= 6 && RankAt(v.LongSuit, 1) >= kKing &&
                      RankAt(v.LongSuit, 3) >= kEight && doubleton != '0' && RankIn(doubleton, 2) >= kQueen;
    r.Strain = v.AgreedStrain;
    if (slam) SetCallLevel('6');
    return true;
}

bool PassWeakDoubletonFacingPassedPartner(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!IsMajorStrain(v.AgreedStrain) || ContractLevelChar() > '2' || !PartnerIsPassedHand() || r.Strain >= 'h' ||
        SideOvercaller() != ' ' || AdjPts > 17 || !HasWeakDoubletonForNT())
        return false;
    r.PassAtOnce();
    return true;
}

bool AgreedMajorOverMinorSuitFound(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!IsConvOn("HelpSuitGF") || !IsMajorStrain(v.AgreedStrain)) return false;
    if (!((ContractLevelChar() <= '2' && !PartnerIsPassedHand()) || (ContractLevelChar() == '3' && ContractStrain() < v.AgreedStrain))) return false;
    if (r.Strain >= 'h' || SideOvercaller() != ' ') return false;
    r.Strain = v.AgreedStrain;
    SetCallLevel('1');
    return true;
}

bool AgreedSuitFacingPassedJumpOrWeakTwo(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain == 'b') return false;
    if (!((PartnerIsPassedHand() && SideJumpBid()) || (OppOpenedWeakTwo() && v.OppFirst.Strain != 'c'))) return false;
    r.Strain = v.AgreedStrain;
    SetCallLevel('1');
    return true;
}

bool OvercallerPassesTwoSuiterOverClubs(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!IsOvercaller() || v.AgreedStrain != 'b' || v.OppFirst.Strain != 'c' || v.OppSecond.Strain != ' ') return false;
    if (ContractLevelChar() > '3' || v.OwnLast.Level > '3' || SideMadeTakeoutDbl() || v.LosersX2 > 11) return false;
    const WideChar voidSuit = SuitOfLength(0);
    if (v.OwnLast.Strain != 'h' || v.LastSuitLen != 4 || !(voidSuit == 's' || voidSuit == 'c')) return false;
    if (!TwoSuiterHonoursInside(true)) return false;
    r.PassAtOnce();
    return true;
}

WideChar ShortSuitForSplinter()
{
    const WideChar voidSuit = SuitOfLength(0);
    if (voidSuit != 'b') return voidSuit;
    const WideChar single = SuitOfLength(1);
    return single != 'b' && RankIn(single, 1) < kKing ? single : 'b';
}

bool OvercallerSplintersOrRaises(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!IsOvercaller() || !IsConvOn("SplinterF") || IsConvOn("GerberF") || v.AgreedStrain != 'b') return false;
    if (ContractLevelChar() > '3' || v.OwnLast.Level > '3' || SideMadeTakeoutDbl() || v.LosersX2 > 14 || v.LastSuitLen < 4) return false;
    const WideChar shortSuit = ShortSuitForSplinter();
    if (shortSuit == 'b' || shortSuit <= r.Strain || shortSuit == ContractStrain()) return false;
    if (!(ContractStrain() >= 'h' || AdjPts > 18)) return false;
    // The block has decided already: the splinter reports on its own flag.
    bool splintered = false;
    TrySplinterBid(splintered, r.Strain);
    if (splintered) return true;
    r.Strain = v.OwnLast.Strain;
    SetSideAgreedSuit(r.Strain);
    if (AdjPts >= 19 && CountAces() >= 3) {
        SetCallLevel('6');
    } else if (IsMinorStrain(v.OwnLast.Strain) && (ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < v.OwnLast.Strain))) {
        SetCallLevel('5');
        MarkSideJumpBid();
    }
    r.Decided = true;
    return true;
}

bool NotrumpJumpWithFlatHand(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || ContractLevelChar() != '1' || v.OppFirst.Level != ' ' || v.OwnFirst.Strain >= 'h' ||
        !IsMajorStrain(v.OwnLast.Strain) || IsNot4333())
        return false;
    const bool range = (HCP >= 18 && HCP <= 19 && IsConvOn("T15_17")) || (HCP >= 19 && HCP <= 20 && IsConvOn("T16_18")) ||
                       (HCP >= 21 && HCP <= 22 && IsConvOn("T12_14"));
    if (!range) return false;
    r.Strain = 't';
    SetCallLevel('2');
    MarkJumpShift('t');
    SetSideFlag(true);
    r.CallFlagWanted = true;
    return true;
}

bool FitForPartnersLastSuit(const RebidValues& v)
{
    const WideChar s = v.OwnLast.Strain;
    return ((IsMajorStrain(s) || s == 't') && v.LastSuitLen >= 4) || (s == 'c' && v.LastSuitLen >= 5) ||
           (s == 'd' && v.LastSuitLen >= 4);
}

bool JumpRaiseOfPartnersSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || !FitForPartnersLastSuit(v)) return false;
    r.Strain = v.OwnLast.Strain;
    const bool partners = PartnerHoldsContract();
    const bool partnersInIt = partners && ContractStrain() == r.Strain;
    if (partnersInIt || (!partners && (ContractStrain() < r.Strain || ContractLevelChar() == '1'))) {
        MarkSideJumpBid();
        if (v.OppFirst.By == ' ' && AdjPts >= 19 && AdjPts <= 21 && CountAces() < 3 && partnersInIt &&
            PartnerIsPassedHand()) {
            SetCallLevel('4');
            r.Decided = true;
            ClearSideJumpBid();
        } else if (partnersInIt || (!partners && (ContractStrain() == 't' || ContractLevelChar() == '1'))) {
            JumpBy(2);
        } else {
            JumpBy(1);
        }
    }
    SetSideAgreedSuit(r.Strain);
    return true;
}

bool SupportPartnerWithShortSideSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.OppFirst.By != ' ' || v.AgreedStrain != 'b' || r.Strain <= v.OwnFirst.Strain || ContractLevelChar() != '1' ||
        ContractStrain() == 't' || TotalPts >= 17)
        return false;
    if (!HasSingleton() || RankIn(SuitOfLength(1), 1) >= kQueen || !IsMinorSuit(v.LongSuit) || v.LongLen != 5) return false;
    if (v.LastSuitLen != 3 || RankAt(v.LastSuitNum, 3) < kJack) return false;
    r.Strain = v.OwnLast.Strain;
    SetSideAgreedSuit(r.Strain);
    return true;
}

bool ReverseOrItsWithdrawal(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.OppFirst.Level != ' ' || v.AgreedStrain != 'b' || r.Strain <= v.OwnFirst.Strain) return false;
    if (!NewSuitReverseCheck(r.NewSuitFoundF, r.Decided, r.Strain)) return false;
    const bool flat = !IsNot4432() || !IsNot4333();
    if (TotalPts < 17 && v.LosersX2 > 10 && ContractLevelChar() == '1' && flat) {
        ReverseMade = false;
        r.Strain = 't';
        if (IsConvOn("ACOLF") && HCP == 18) {
            SetCallLevel('2');
            MarkJumpShift('t');
        } else {
            SetCallLevel('1');
        }
        ReverseBidAlert = false;
        ClearSideCallFlag();
    } else if (v.LongLen == 6 && TotalPts < 17 && HCP < 15 && v.LosersX2 >= 10 && ContractLevelChar() == '1' &&
               v.LastSuitLen <= 2 && IsSixFour()) {
        r.Strain = v.LongLetter;
        ReverseBidAlert = false;
        ReverseMade = false;
        ClearSideCallFlag();
    } else if (((v.LongLen < 6 && TotalPts < 17) || v.LongLen == 0) && v.LosersX2 >= 10 && ContractLevelChar() == '1' &&
               r.Strain > v.OwnLast.Strain && v.LastSuitLen < 2) {
        ReverseMade = false;
        SetCallLevel('1');
        ReverseBidAlert = false;
        ClearSideCallFlag();
    }
    return true;
}

bool IntervenerOverPassesWithFiveCardSuit(const RebidValues& v)
{
    return v.AgreedStrain == 'b' && v.OwnFirst.Strain <= 'd' && v.OwnLast.Strain >= 'h' && v.LastSuitLen < 4 &&
           BidderIsIntervener() && LhoIsPassedHand() && RhoIsPassedHand() && PartnerIsPassedHand() && !PartnerHoldsContract();
}

bool IntervenerShowsSecondSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (HCP < 16 || HCP > 18 || v.FirstSuitLen != 5 || !IntervenerOverPassesWithFiveCardSuit(v)) return false;
    const WideChar other = NewBiddableSuit();
    if (other == 'b') return false;
    r.Strain = other;
    return true;
}

bool IntervenerRebidsFirstSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.FirstSuitLen < 5 || !IntervenerOverPassesWithFiveCardSuit(v)) return false;
    r.Decided = true;
    if (TotalPts >= 16 && ContractLevelChar() == '1') {
        SetCallLevel('3');
        MarkSideJumpBid();
    } else {
        SetCallLevel('1');
    }
    r.Strain = v.OwnFirst.Strain;
    return true;
}

bool JumpInSixHeartsOverOneSpade(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || v.OwnLast.Level != '1' || v.OwnLast.Strain != 's' || !PartnerHoldsContract() ||
        v.LastSuitLen != 3 || v.LongLen < 6 || v.LongSuit != kHearts)
        return false;
    r.Strain = v.LongLetter;
    JumpBy(2);
    MarkSideJumpBid();
    return true;
}

bool StrongNotrumpRange()
{
    return HCP >= 21 || (HCP >= 18 && IsConvOn("T15_17")) || (HCP >= 19 && IsConvOn("T16_18"));
}

bool NotrumpJumpWithSingletonInPartnersSuit(RebidState& r)
{
    const RebidValues& v = r.V;
    if (HCP < 18 || v.AgreedStrain != 'b' || v.OwnFirst.Level != '1' || v.OppLastStrain != ' ' || !PartnerHoldsContract())
        return false;
    if (v.OwnLast.Level != '1' || v.LastSuitLen >= 3 || r.Strain == v.OwnLast.Strain || !StrongNotrumpRange()) return false;
    if (r.Strain <= v.OwnFirst.Strain || v.LongLen != 0 || v.TopLongLetter != '0' || HasVoid() ||
        SuitOfLength(1) != v.OwnLast.Strain)
        return false;
    r.Strain = 't';
    SetCallLevel('2');
    MarkJumpShift('t');
    return true;
}

bool JumpShiftWithStrongHand(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.AgreedStrain != 'b' || v.OwnFirst.Level != '1' || v.OppLastStrain != ' ' || r.Strain == v.OwnLast.Strain ||
        !StrongNotrumpRange() || r.Strain <= v.OwnFirst.Strain)
        return false;
    MarkJumpShift(r.Strain);
    JumpBy(r.Strain > v.OwnLast.Strain ? 1 : 2);
    SetSideFlag(true);
    r.CallFlagWanted = true;
    return true;
}

bool AceAskAfterJumpInAgreedMajor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (!(Prefs.Basic || (Prefs.Intm && !IsConvOn("LmtRF")))) return false;
    if (!IsMajorStrain(v.AgreedStrain) || v.AgreedStrain != v.OwnLast.Strain || !SideJumpBid() || ContractLevelChar() > '4') return false;
    if (AdjPts < 19 || v.LongLen < 6 || CountAces() < 1 || !KingOnTopOfLastSuit() || !HasSingleton()) return false;
    StartAceAsk(r.Decided, r.Strain);
    return true;
}

bool RebidLongMajorOverWeakMinor(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Strain > 'd' || !IsMajorSuit(v.LongSuit) || v.LongLen < 6 || RankAt(v.LongSuit, 3) < kTen ||
        RankIn(r.Strain, 2) >= kJack || !(HCP <= 15 || ContractLevelChar() > '1'))
        return false;
    r.Strain = v.OwnFirst.Strain;
    if (ContractLevelChar() == '1' && AdjPts >= 19 && HasVoid() && (PartnerHoldsContract() || ContractStrain() < v.OwnFirst.Strain)) {
        MarkSideJumpBid();
        JumpBy(ContractStrain() <= r.Strain ? 1 : 2);
    }
    return true;
}

bool OvercallerWithMajorFitAndMinorFound(RebidState& r)
{
    const RebidValues& v = r.V;
    if (r.Strain > 'd' || !IsMajorStrain(v.AgreedStrain) || !IsOvercaller()) return false;
    if (AdjPts >= 17)
        r.Strain = v.OwnFirst.Strain;
    else
        r.PassAtOnce();
    return true;
}

bool ControlCueBidWithKings(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.OppLastStrain != ' ' || !v.SideMark || Prefs.Advanced || !IsMajorStrain(v.AgreedStrain) || AdjPts < 20) return false;
    if (CountKings() < 3 || RankAt(SideAgreedSuitNum(), 2) < kQueen || !SideJumpBid() || AceControlCueBid() == '0')
        return false;
    r.Strain = AceControlCueBid();
    MarkSideCueBid();
    return true;
}

bool AgreedMajorWithoutHelpSuitTries(RebidState& r)
{
    const RebidValues& v = r.V;
    if (v.OppLastStrain != ' ' || r.Strain > 'd' || !IsMajorStrain(v.AgreedStrain) || IsConvOn("HelpSuitGF")) return false;
    r.Strain = v.AgreedStrain;
    if (AdjPts >= 19 && ContractLevelChar() == '2') {
        SetCallLevel('4');
        MarkSideJumpBid();
    } else {
        SetCallLevel('1');
    }
    return true;
}

bool NewSuitBlockFirstRules(RebidState& r)
{
    using Rule = RuleOf<RebidState>;
    static constexpr Rule kRules[] = {
        AgreedSuitOverTheirThreeLevelBid,  GameInMajorOverTheirNotrump,    OvercallerWithLongSuitAndFit,
        OvercallerPassesWithoutExtras,     GameAfterPartnersCueBid,        PassWeakDoubletonFacingPassedPartner,
        AgreedMajorOverMinorSuitFound,     AgreedSuitFacingPassedJumpOrWeakTwo, OvercallerPassesTwoSuiterOverClubs,
        OvercallerSplintersOrRaises,       NotrumpJumpWithFlatHand,        JumpRaiseOfPartnersSuit,
        SupportPartnerWithShortSideSuit,   ReverseOrItsWithdrawal,         IntervenerShowsSecondSuit,
        IntervenerRebidsFirstSuit,         JumpInSixHeartsOverOneSpade,    NotrumpJumpWithSingletonInPartnersSuit,
        JumpShiftWithStrongHand,           AceAskAfterJumpInAgreedMajor,   RebidLongMajorOverWeakMinor,
        OvercallerWithMajorFitAndMinorFound, ControlCueBidWithKings,       AgreedMajorWithoutHelpSuitTries,
    };
    for (Rule rule : kRules)
        if (rule(r)) return true;
    return false;
}

} // namespace

void SixteenToEighteenRebids(RebidState& r)
{
    if (r.Decided || TotalPts < 16 || TotalPts > 18) return;
    if (ParticularAuctions(r) || r.Ended) return;
    if (!EnterNewSuitBlock(r)) {
        SixteenToEighteenWithoutNewSuit(r);
        return;
    }
    if (!NewSuitBlockFirstRules(r) && !r.Ended) NewSuitBlockLaterRules(r);
    if (r.Ended) return;
    // The close: a rebid of partner's suit agrees it.
    if (r.Strain == r.V.OwnLast.Strain) SetSideAgreedSuit(r.Strain);
}

} // namespace kestrix
