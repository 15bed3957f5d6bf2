// The continuation of the partnership's third call: its entry, the side's
// defences to the opponents' 1NT (and their weak two over the side's
// notrump), and the side's three-level and notrump overcalls.
#include "bidding/common/hand_tests.h"
#include "bidding/notrump/entries.h"
#include "bidding/opener_rebid/continuation_frame.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/opener_rebid/entries.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "bidding/common/four_card_suit.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/reads.h"

namespace kestrix {

void ContinuationState::Double()
{
    MarkPenaltyDbl();
    MakeDoubleCall();
    // A double of partner's own contract is no call: the rules go on.
    if (!CallFlags[0]) return;
    Decided = true;
    FinishCall();
    Made();
}

bool HasAceQueenOrJackDoubleton()
{
    const i32 agreed = SideAgreedSuitNum();
    for (i32 suit = kSpades; suit <= kDiamonds; ++suit) {
        if (suit == agreed || HoldsCard(suit, 3)) continue;
        const i32 second = RankAt(suit, 2);
        if (RankAt(suit, 1) == kAce && (second == kQueen || second == kJack)) return true;
    }
    return false;
}

WideChar SuitAboveOppSecondBid()
{
    TCallRec second = kEmptyCall;
    OppSecondBid(second);
    switch (second.Strain) {
    case 'd': return 'h';
    case 'h': return 's';
    case 's': return 'c';
    case 't': return 'd';
    default: return 'b';
    }
}

namespace {

bool OneNotrumpOpened(const RebidValues& v) { return CallIs(v.OppFirst, '1', 't'); }
bool SplinterNotPartner() { return SplinterBid.Bidder != PartnerLetter(); }

void Def1NTRebid(ContinuationState& c) { Def1NTOvercallerRebid(c.Decided, c.PassNowF, c.CallStrain); }

// The defence keys of the side's card that continue over their 1NT.
bool DefenceApplies(const RebidValues& v, bool astroAlways)
{
    const bool strongNT = IsEnemyConvOn("T12_14");
    if (IsConvOn("AstroF") && (astroAlways || HCP < 15 || !strongNT)) return true;
    if (IsConvOn("BrozelF") || IsConvOn("RpstraF") || IsConvOn("BeckerF") || IsConvOn("CappellettiF") ||
        IsConvOn("LandyF"))
        return true;
    if (IsConvOn("D_O_N_TF") && v.OwnFirst.Strain != 's') return true;
    return IsConvOn("Transf_overF");
}

bool AllDefenceKeysOn()
{
    static constexpr ConvName kKeys[] = {"AstroF",       "BrozelF", "RpstraF",  "BeckerF",
                                         "CappellettiF", "LandyF",  "D_O_N_TF", "Transf_overF"};
    for (ConvName key : kKeys)
        if (!IsConvOn(key)) return false;
    return true;
}

void NotrumpAndRedoubledOpenings(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (CallIs(v.OwnLast, '3', 't') && IsEnemyConvOn("TwoWeakBidF") && ContractLevelChar() == '3' && v.OppFirst.Strain != 'c' &&
        v.OwnFirst.Strain == 't' && OppOpenedWeakTwo()) {
        c.PassNow();
        return;
    }
    if (v.OwnLast.By == 'Z' && ContractLevelChar() == '2' && OppPenaltyDoubled() && IsPassedHand() && PartnerIsPassedHand() &&
        SideOvercaller() == BidLetter && v.OwnFirst.Strain == v.OppFirst.Strain) {
        const WideChar four = NewFourCardSuit();
        if (four != 'b') {
            c.BidNoLevel(four);
            return;
        }
        c.CallStrain = FourCardSuitToBid(true, c.Decided);
        if (c.Decided) return;
        c.CallStrain = PickThreeCardSuit(c.Decided);
        if (c.Decided) return;
        c.PassNow();
        return;
    }
    const bool cappelletti = OneNotrumpOpened(v) && IsConvOn("CappellettiF") && NoOppOvercaller();
    if (cappelletti && v.OwnFirst.Strain == 'c' && MadeByPartner(v.OwnFirst) && MadeByPartner(v.OwnLast) && OppPenaltyDoubled()) {
        c.PassNow();
        return;
    }
    if (cappelletti && CallIs(v.OwnFirst, '2', 'c') && v.OwnFirst.By == BidLetter && v.OwnLast.By == 'Z') {
        if (v.LongSuit > 0 && AdjPts >= 12 && ContractLevelChar() == '2' && (ContractStrain() == 'd' || ContractStrain() != v.LongLetter))
            c.BidNoLevel(v.LongLetter);
        else
            c.PassNow();
        return;
    }
    if (c.Open() && ContractLevelChar() < '5' && !PartnerHoldsContract() && ContractByLetter() != 'D' && v.LongLen >= 7 && LongScore(v) >= 10 &&
        OneNotrumpOpened(v) && v.AgreedStrain != 'b' && v.AgreedStrain == v.LongLetter && v.OwnFirst.Level == '3' &&
        v.OwnFirst.Strain != 't' && v.OwnFirst.By == BidLetter && SideOvercaller() == BidLetter &&
        BlackwoodAsker == 'b' && GerberAsker == 'b' && MadeByPartner(v.OwnLast) && SplinterNotPartner() && TransferDoneF &&
        IsEnemyConvOn("T12_14"))
        c.BidNoLevel(v.LongLetter);
}

// Returns true when the rules go on past the Brozel and DONT answers.
bool DefenceRebids(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || !OneNotrumpOpened(v) || !NoOppOvercaller()) return false;
    if (!(CallIs(v.OwnFirst, '2', 't') && SideOvercaller() == BidLetter) && BlackwoodAsker == 'b' && GerberAsker == 'b' &&
        v.OwnFirst.By == BidLetter && MadeByPartner(v.OwnLast) && SplinterNotPartner() && DefenceApplies(v, false) &&
        !(SideMadeTakeoutDbl() && IsEnemyConvOn("T12_14"))) {
        Def1NTRebid(c);
        if (c.PassNowF) c.Ended = true;
        return true;
    }
    if (v.OwnFirst.By == 'D' && MadeByPartner(v.OwnLast) && (CallIs(v.OwnLast, '2', 'c') || CallIs(v.OwnLast, '2', 't')) &&
        IsConvOn("BrozelF")) {
        if (ContractByLetter() == 'D' && PartnerIsPassedHand() && DoubledContract.By == PartnerLetter() &&
            DoubledContract.Strain < 'h' && AdjPts >= 15 && v.LongLen >= 5 && LongScore(v) >= 8)
            c.BidNoLevel(v.LongLetter);
        else if (PartnerHoldsContract())
            Def1NTRebid(c);
        else
            c.PassNowF = true;
        if (c.PassNowF) c.Ended = true;
        return true;
    }
    if (v.OwnFirst.By == 'D' && MadeByPartner(v.OwnLast) && v.OwnLast.Level == '2' && v.OwnLast.Strain > 'c' &&
        v.LongLen < 7 && IsConvOn("D_O_N_TF")) {
        TCallRec oppSecond = v.OppSecond;
        const bool keep = AdjPts >= 22 && v.LastSuitLen >= 4 && v.OwnLast.Strain >= 'h' && TransferDoneF &&
                          (oppSecond.By == 'Z' || oppSecond.Strain == 'c');
        if (!keep) c.PassNow();
    }
    return false;
}

void PenaltyAnswers(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || !OneNotrumpOpened(v) || v.OwnFirst.By != 'D' || v.LongLen >= 6 || !NoOppOvercaller()) return;
    if (!(IsConvOn("BrozelF") || ((IsConvOn("CappellettiF") || IsConvOn("NaturalF")) && PartnerPenaltyDoubled())) ||
        OppUsedStayman())
        return;
    const bool answer = v.OwnLast.Level >= '2' && v.OwnLast.By != 'D' && AdjPts >= 10 && v.LastSuitLen >= 2 &&
                        (!IsPassedHand() || v.LastSuitLen >= 3 || AdjPts >= 13 || IsEnemyConvOn("T12_14")) &&
                        (AdjPts >= 19 || v.LastSuitLen >= 6 || !IsConvOn("BrozelF") || !PartnerIsPassedHand() ||
                         v.OwnLast.Strain >= 'h');
    if (!answer) {
        c.PassNow();
        return;
    }
    c.CallStrain = v.OwnLast.Strain;
    SetSideAgreedSuit(c.CallStrain);
    if (AdjPts >= 13 && v.OwnLast.Strain < 'h' && v.LastSuitLen >= 5 && ContractLevelChar() == '3' && CountAces() >= 2 &&
        (HasVoid() || HasSingleton())) {
        c.CallStrain = v.OppLastStrain;
        SetSideCallFlag();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
    }
    c.Decided = true;
}

// Returns true when the rules go on at the side's three-level overcalls.
bool LaterDefenceRules(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || !OneNotrumpOpened(v) || !NoOppOvercaller()) return false;
    const bool clubsAnswer = ContractLevelChar() >= '2' && v.OwnFirst.By == 'D' && MadeByPartner(v.OwnLast) && v.OwnLast.Strain == 'c' &&
                             (IsConvOn("BrozelF") || IsConvOn("D_O_N_TF"));
    const bool redoubled = ContractLevelChar() == '2' && v.OwnFirst.By != 'D' && v.OwnLast.By == 'Z' && IsConvOn("D_O_N_TF");
    if (clubsAnswer || redoubled) {
        Def1NTRebid(c);
        if (c.PassNowF) c.Ended = true;
        return true;
    }
    if (ContractLevelChar() == '2' && v.OwnFirst.By != 'D' && MadeByPartner(v.OwnLast) && v.OwnLast.Strain == 's' &&
        v.LastSuitLen < 3 && v.LongLen >= 6 && v.LongSuit == kHearts && LongScore(v) >= 10 && IsConvOn("AstroF")) {
        c.BidNoLevel('h');
        return true;
    }
    if (v.LongLen >= 7 && RankAt(v.LongSuit, 3) == kQueen && v.OwnLast.Strain == 'b' && ContractStrain() == 't' &&
        ContractLevelChar() > '1' && OppFirstBidByRHO()) {
        c.Double();
        if (c.Ended) return true;
    }
    if (!PartnerHoldsContract() && v.OwnLast.Strain == 'b' && v.OppSecond.By != ' ' && ContractByLetter() != 'D' && ContractByLetter() != BidLetter &&
        ContractByLetter() != 'Z' && HCP >= 19 && RhoHasPassed() && ContractLevelChar() == '2' && HasPenaltyDoubled() &&
        IsEnemyConvOn("T12_14") && HasFirmStopper(false) && IsConvOn("BeckerF")) {
        MakePenaltyDouble(c.Decided);
        // The double is made here; it is recorded as made so that the
        // decider does not make a second call for the same turn.
        if (CallFlags[0]) {
            FinishCall();
            c.Made();
        }
        return true;
    }
    if (v.OwnLast.Strain == 'b' && DefenceApplies(v, true)) {
        c.PassNow();
        return true;
    }
    const bool partnersThree = v.OwnLast.Level == '3' && MadeByPartner(v.OwnLast) && CallIs(v.OwnFirst, '2', 't');
    if (partnersThree && PartnerHoldsContract() && !TransferDoneF && TransferPendingF &&
        SuitAboveOppSecondBid() == v.OwnLast.Strain) {
        c.BidNoLevel(ClubLen >= DiamondLen ? 'c' : 'd');
        return true;
    }
    if (partnersThree) {
        if ((IsConvOn("CappellettiF") || IsConvOn("AstroF") || IsConvOn("BrozelF")) && SideOvercaller() == BidLetter &&
            AdjPts >= 19 && v.OwnLast.Strain < 'h') {
            Def1NTRebid(c);
            if (c.PassNowF) c.Ended = true;
            return true;
        }
        if (!AllDefenceKeysOn()) c.PassNow();
        return true;
    }
    return false;
}

} // namespace

void ContinuationDefencesToNotrump(ContinuationState& c)
{
    NotrumpAndRedoubledOpenings(c);
    if (c.Ended) return;
    DefenceRebids(c);
    if (c.Ended) return;
    PenaltyAnswers(c);
    if (c.Ended) return;
    LaterDefenceRules(c);
}

namespace {

void NotrumpOvercallAtThree(ContinuationState& c)
{
    const RebidValues& v = c.V;
    const bool base = c.Open() && Prefs.Advanced && v.OwnLast.Strain != v.OppLastStrain && CallIs(v.OwnFirst, '3', 't') &&
                      PartnerHoldsContract() && SideOvercaller() == BidLetter && PartnerIsPassedHand();
    if (base && v.OwnLast.Strain == 'c' && v.LongSuit == kDiamonds) {
        if (v.OwnLast.Level == '5' && v.OppSecond.By != ' ' && v.LastSuitLen >= 3 && RankAt(CurSuit, 1) >= kJack)
            c.PassNow();
        else
            c.Bid(v.LongLetter, '1');
        return;  // the next rule is passed over
    }
    if (base && v.OwnLast.Strain <= 'd') c.PassNow();
}

void OvercallInTheirSuit(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || SideOvercaller() != BidLetter || v.OwnFirst.Level != '3' || v.OwnFirst.Strain != v.OppFirst.Strain ||
        v.OppFirst.Level != '1' || v.OppFirst.Strain <= 'd' || IsPassedHand())
        return;
    if (v.OwnLast.Strain == 't' && PartnerHoldsContract()) {
        c.PassNow();
    } else if (ContractLevelChar() < '5' && AdjPts >= 22) {
        c.Bid(v.LongLetter, '1');
    } else if (v.LongLen >= 6 && ContractLevelChar() < '5' && AdjPts >= 19 && v.LastSuitLen < 3 && !StopsOppSuit(true) &&
               LongScore(v) >= 11) {
        c.Bid(v.LongLetter, '1');
    } else {
        c.PassNow();
    }
}

// Returns true when the rules go on past the high-level block.
bool TheirThreeLevelMinor(ContinuationState& c)
{
    const RebidValues& v = c.V;
    if (!c.Open() || v.OppFirst.Level != '3' || v.OppFirst.Strain >= 'h' || v.OwnFirst.Strain != v.OppFirst.Strain ||
        (SideOpenedWeakTwo() && v.OwnFirst.Strain == 'c') || (IsConvOn("BenjF") && CallIs(v.OwnFirst, '2', 'd')))
        return false;
    if (v.LastSuitLen >= 5 && v.OwnLast.Strain != v.OwnFirst.Strain && AdjPts >= 28 && PartnerHoldsContract() &&
        CountAces() >= 3 && !AceAskUnsuitable()) {
        SetSideAgreedSuit(v.OwnLast.Strain);
        if (HasTrumpQueen())
            StartAceAsk(c.Decided, c.CallStrain);
        else
            c.Bid(v.OwnLast.Strain, '6');
        return true;
    }
    if (v.LastSuitLen >= 4 && v.OwnLast.Strain != v.OwnFirst.Strain && PartnerHoldsContract() && IsGameReached()) {
        c.PassNow();
        return true;
    }
    const WideChar top = TopOfEqualLongSuits();
    if (v.LastSuitLen < 2 && (v.LongSuit > 0 || top >= 'h')) {
        c.Bid(v.LongSuit > 0 ? v.LongLetter : top, '1');
        if (c.CallStrain == v.OwnLast.Strain) SetSideAgreedSuit(c.CallStrain);
        return true;
    }
    c.PassNow();
    return true;
}

} // namespace

void ContinuationOvercallsAtThree(ContinuationState& c)
{
    NotrumpOvercallAtThree(c);
    if (c.Ended) return;
    OvercallInTheirSuit(c);
    if (c.Ended) return;
    if (TheirThreeLevelMinor(c) || c.Ended) {
        c.SkipHighLevelBlock = true;
        return;
    }
    const RebidValues& v = c.V;
    if (c.Open() && CallIs(v.OppFirst, '4', 's') && CallIs(v.OwnFirst, '4', 't') && PartnerHoldsContract() && v.OwnLast.Level > '4')
        c.SkipHighLevelBlock = true;
}

void ThirdCallContinuation(i32 suitsToStop, i32 stoppersHeld, bool& decided, bool& callMadeF, bool& passNowF,
                           WideChar& strain)
{
    ContinuationState c(suitsToStop, stoppersHeld, decided, callMadeF, passNowF, strain);
    LoadRebidValues(c.V);
    SideSecondBid(c.OwnSecond);
    callMadeF = false;
    ContinuationDefencesToNotrump(c);
    if (!c.Ended) ContinuationOvercallsAtThree(c);
    if (!c.Ended && !c.SkipHighLevelBlock) ContinuationHighLevelBlock(c);
    if (!c.Ended) ContinuationDruryAndJacoby(c);
    if (!c.Ended) ContinuationLaterGroups(c);
    // A group that ends the routine without a call or a pass leaves the turn
    // to the last rule set, as when no rule has acted.
    if (c.Decided || c.PassNowF || c.CallMadeF) return;
    OpenRad5RulesC(stoppersHeld, suitsToStop, decided, callMadeF, passNowF, strain);
}

} // namespace kestrix
