// The completion's answers when the opponents compete: a take-out double of
// their agreed major, new suits and notrump after partner's pass, the
// preferences over their major, partner's call in their suit, the long suit
// and the penalty double over their overcall, the answer after the side's
// own take-out double, and the rebids after partner's notrump or cue bid.
#include "bidding/common/hand_tests.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/opener_rebid/completion_frame.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "bidding/common/bidding_choosers.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/auction_readings.h"
#include "core/vocabulary.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/not_two_over_one.h"

namespace kestrix {

using namespace completion_terms;

namespace {

bool Free(const RebidState& c) { return !c.Decided && !c.Ended && !c.CallMadeF; }
void DecideFixed(RebidState& c, WideChar strain)
{
    DecideStrain(c, strain);
    LevelFixedF = true;
}

// ---- A take-out double of their agreed major with five of the other.
void TakeoutDoubleOfTheirMajor(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || v.AgreedStrain != 'b' || !IsMajorStrain(OppAgreedSuit()) || !OppsOvercalled()) return;
    if (HCPWithShortPts() < 13 || v.OwnLast.Strain != 'b' || PartnerHoldsContract() || ContractDoubled()) return;
    if (ContractLevelChar() > '2' || v.LongSuit <= 0 || HCP < 12) return;
    if (HoldsCard(OppFirstBidSuit(), 3) || LenIn(OtherMajor()) < 5) return;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    if (CallFlags[0]) {
        FinishCall();
        StoreSideThirdBid();
    }
    c.CallMadeF = true;
    c.Ended = true;
}

// ---- New suits and notrump after partner's pass.
void NewSuitOrNotrumpAfterPass(RebidState& c)
{
    const RebidValues& v = c.V;
    const WideChar unbid = UnbidBiddableSuit();
    if (Free(c) && v.OwnLast.Strain == 'b' && !ContractDoubled() && !BidderMadeFirstBid(v) && ContractLevelChar() <= '2' && HCP >= 10 &&
        unbid != 'b' && OppsOvercalled() && !IsConvOn("SupportDbF"))
        DecideStrain(c, unbid);
    const WideChar by = Auction.Contract.By;
    if (Free(c) && v.OwnLast.Strain == 'b' && v.AgreedStrain == 'b' && HCP >= 10 && v.OppLastStrain >= 'h' &&
        ContractLevelChar() == '1' && by != 'D' && by != PartnerLetter() && by != BidLetter && v.OwnFirst.Strain < 'h' &&
        StopsOppSuit(false) && OppMadeTakeoutDbl() && IsPassedHand() && IsBalanced())
        DecideStrain(c, 't');
}

// ---- Preferences over the opponents' major.
void PreferencesOverTheirMajor(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool partnerFresh = !PartnerIsPassedHand() && OppSecondBidNow().By == ' ';
    if (Free(c) && v.OwnLast.By == v.OwnFirst.By && AdjPts >= 10 && v.OppLastStrain >= 'h' && ContractLevelChar() == '2' &&
        v.LastSuitLen >= 6 && PartnerHoldsContract() && v.OwnFirst.Strain < 'h' && !OppMadeTakeoutDbl() &&
        IsPassedHand() && SideHasNoOvercaller() && partnerFresh)
        DecideAgreedStrain(c, v.OwnLast.Strain);
    if (Free(c) && v.OwnLast.Strain == 'b' && v.AgreedStrain == 'b' && v.OppLastStrain != ' ' &&
        v.OppLastStrain != v.LongLetter && v.OppFirst.Strain != 't' && v.FirstSuitLen < 2 && HCP >= 8 &&
        !PartnerHoldsContract() && !ContractDoubled() && Auction.Contract.By != BidLetter && ContractLevelChar() == '2' &&
        !OppMadeTakeoutDbl() && !HoldsCard(OppFirstBidSuit(), 4) && SideHasNoOvercaller() && v.LongLen >= 6 &&
        v.LongLetter > v.OppLastStrain && LongScore(v) >= 8 && OppSecondBidNow().By == ' ')
        DecideStrain(c, v.LongLetter);
    if (Free(c) && v.OwnLast.By == v.OwnFirst.By && AdjPts >= 8 && v.OppLastStrain >= 'h' && ContractLevelChar() == '3' &&
        PartnerHoldsContract() && v.OwnFirst.Strain > v.OwnLast.Strain && !OppMadeTakeoutDbl() && IsPassedHand() &&
        SideHasNoOvercaller() && partnerFresh && v.FirstSuitLen + 2 >= v.LastSuitLen)
        DecideAgreedStrain(c, v.OwnFirst.Strain);
    if (Free(c) && !BidderMadeFirstBid(v) && AdjPts >= 12 && v.OppLastStrain != ' ' && ContractLevelChar() == '3' &&
        PartnerHoldsContract() && v.OwnLast.Strain != 't' && !OppMadeTakeoutDbl() && IsPassedHand() &&
        SideHasNoOvercaller() && partnerFresh && v.LastSuitLen >= 5 && v.FirstSuitLen + 2 < v.LastSuitLen)
        DecideAgreedStrain(c, v.OwnLast.Strain);
    // The queen test reads the suit the cursor stands on, which the values'
    // loading left on the side's last-call suit.
    if (Free(c) && BidderMadeFirstBid(v) && IsMajorStrain(v.AgreedStrain) && AdjPts >= 16 && v.OppLastStrain != ' ' &&
        ContractLevelChar() == '3' && PartnerHoldsContract() && v.AgreedStrain == v.OwnLast.Strain && !OppMadeTakeoutDbl() &&
        SideHasNoOvercaller() && OppSecondBidNow().By == ' ' && v.LastSuitLen >= 5 && RankAt(CurSuit, 2) >= kQueen)
        DecideAgreedStrain(c, v.OwnLast.Strain);
}

// ---- Partner's call in the opponents' suit after their overcall.
void PartnersCallInTheirSuit(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool cue = v.OwnLast.Strain == v.OppLastStrain && OppsOvercalled() && Auction.Contract.By == v.OwnLast.By &&
                     !StopsOppSuit(true) && v.OwnLast.Strain != 'b';
    if (Free(c) && cue && v.OppLastStrain != v.LongLetter && v.LongLen > 0 &&
        (PartnerHoldsContract() || SideSecondBidNow().By == v.OwnFirst.By)) {
        DecideStrain(c, v.LongLetter);
        return;
    }
    const bool noLongSuit = cue && v.LongLetter == 't' && v.LongLen == 0 && PartnerHoldsContract() && !IsGameReached() &&
                            v.AgreedStrain == 'b';
    // The unbid suit is picked as the rule is tested: its strain and level
    // stay written even when the rule does not fire.
    if (Free(c) && noLongSuit && v.OwnLast.By == v.OwnFirst.By && ContractLevelChar() < '4' &&
        PickUnbidSuit(v.OwnFirst.Strain, c.Strain) && c.Strain < v.OwnFirst.Strain &&
        v.OppLastStrain < v.OwnFirst.Strain && v.FirstSuitLen >= 4) {
        DecideAgreedStrain(c, v.OwnFirst.Strain);
        return;
    }
    if (Free(c) && noLongSuit && ContractLevelChar() <= '4' && PickUnbidSuit(v.OwnFirst.Strain, c.Strain) && c.Strain != 'b') {
        c.Decided = true;
        LevelFixedF = true;
    }
}

// ---- Game in the agreed minor; the long suit over the overcall.
void LongSuitOverTheOvercall(RebidState& c)
{
    const RebidValues& v = c.V;
    if (Free(c) && v.OwnLast.Strain != 'b' && AdjPts >= 16 && v.OwnLast.Strain != v.OppLastStrain &&
        v.OppFirst.Level >= '3' && v.AgreedStrain == v.LongLetter && v.LongLen >= 5 && OppsOvercalled() &&
        Auction.Contract.By == v.OwnLast.By && ContractStrain() < 'h' && ContractLevelChar() == '4' && StopsOppSuit(true) &&
        PartnerHoldsContract() && !IsGameReached())
        DecideStrain(c, v.AgreedStrain);
    if (Free(c) && v.OwnLast.Strain == v.OwnFirst.Strain && AdjPts >= 17 && v.OwnLast.By != v.OwnFirst.By &&
        v.OppFirst.By == ' ' && v.AgreedStrain == v.LongLetter && v.LongLen >= 5 && ContractStrain() >= 'h' &&
        ContractLevelChar() == '2')
        DecideStrain(c, v.AgreedStrain);
    const bool shortInBoth = v.LastSuitLen < 2 && v.OwnFirst.Strain > v.OppLastStrain && v.FirstSuitLen < 2 &&
                             v.OwnLast.Strain != v.OwnFirst.Strain && v.OwnLast.Strain != v.OppLastStrain &&
                             v.OppLastStrain != v.LongLetter && OppsOvercalled() && ContractLevelChar() < '4' &&
                             StopsOppSuit(true) && SideSecondBidNow().By == v.OwnFirst.By;
    if (Free(c) && shortInBoth && v.OppFirst.Level >= '2' && Auction.Contract.By == v.OwnLast.By && v.LongLen >= 6 &&
        LongScore(v) >= 9) {
        DecideFixed(c, v.LongLetter);
        return;
    }
    if (Free(c) && shortInBoth && v.OppFirst.Level == '2' && Auction.Contract.By != v.OwnLast.By &&
        HasLengthInContractStrain() && HasGoodHoldingInBidSuit() && OppSecondBidNow().By == v.OppFirst.By &&
        !IsEnemyConvOn("int_OvercallF")) {
        PenaltyDoubleSequence(c);
        return;
    }
    const TCallRec oppSecond = OppSecondBidNow();
    if (Free(c) && v.AgreedStrain != 'b' && AdjPts >= 15 && SideOvercaller() == BidLetter && v.LastSuitLen >= 5 &&
        v.OppFirst.Level == '1' && v.OwnLast.Strain == v.OwnFirst.Strain && v.OppLastStrain != v.LongLetter &&
        PartnerHoldsContract() && SideJumpBid() && ContractLevelChar() == '3' && oppSecond.Level <= '1' && HasVoid() &&
        SuitOfLength(0) == v.OppFirst.Strain)
        DecideStrain(c, v.LongLetter);
    if (Free(c) && v.AgreedStrain == 'b' && AdjPts >= 10 && OppsOvercalled() && v.OppFirst.Level == '1' &&
        oppSecond.By == v.OppFirst.By && v.OwnLast.Strain == v.OwnFirst.Strain && v.OppLastStrain != v.LongLetter &&
        v.OppLastStrain != v.OwnLast.Strain && !PartnerHoldsContract() && !ContractDoubled() && SideJumpBid() &&
        ContractLevelChar() == '3' && oppSecond.Level <= '3' && v.LastSuitLen >= 3 && v.OwnFirst.By == v.OwnLast.By &&
        !IsConvOn("NegDblF") && !IsEnemyConvOn("MichaelsCueBF"))
        DecideAgreedStrain(c, v.OwnLast.Strain);
}

// ---- After the side's own take-out double.
void AfterOwnTakeoutDouble(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || !SideMadeTakeoutDbl() || !PartnerMadeFirstBid(v) || v.OwnFirst.Strain != ' ') return;
    if (v.AgreedStrain != 'b' || v.OwnLast.Strain != v.OppLastStrain || !PartnerHoldsContract() || !IsPassedHand())
        return;
    if (v.OwnLast.By == v.OwnFirst.By && ContractLevelChar() <= '3' && OppAgreedSuit() == 'h' && AdjPts >= 9 &&
        HoldsCard(kSpades, 3) && RankAt(kSpades, 1) >= kQueen && IsBalanced()) {
        DecideAgreedStrain(c, 's');
        return;
    }
    AnswerPartnerTkOutDbl();
    c.CallMadeF = true;
    c.Ended = true;
}

// ---- The long suit after partner's notrump or new suit over the overcall.
void LongSuitAfterPartnersNotrump(RebidState& c)
{
    const RebidValues& v = c.V;
    if (Free(c) && v.AgreedStrain == 'b' && v.LongLen >= 5 && LongScore(v) >= 9 && AdjPts >= 16 && OppsOvercalled() &&
        (v.OppFirst.Level == '1' || (v.OppFirst.Level == '2' && v.LongLetter > v.OppFirst.Strain)) &&
        OppSecondBidNow().By == ' ' && v.OwnLast.Strain == 't' && v.OppLastStrain != v.LongLetter &&
        v.OppLastStrain != v.OwnLast.Strain && !PartnerHoldsContract() && !ContractDoubled() && ContractLevelChar() <= '2' &&
        v.OwnFirst.By != v.OwnLast.By)
        DecideAgreedStrain(c, v.LongLetter);
    if (Free(c) && v.AgreedStrain == 'b' && v.LongLen >= 5 && v.OwnLast.Strain == v.LongLetter && AdjPts >= 9 &&
        OppsOvercalled() && IsPassedHand() && OppSecondBidNow().By == v.OppFirst.By && v.OwnLast.Strain != v.OwnFirst.Strain &&
        v.OwnLast.By == v.OwnFirst.By && v.OppLastStrain != v.LongLetter && !PartnerHoldsContract() && !ContractDoubled() &&
        ContractLevelChar() <= '3' && LhoIsPassedHand())
        DecideFixed(c, v.LongLetter);
}

// ---- Partner bid the opponents' suit higher.
void AfterPartnersHigherCueBid(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool higher = v.OwnLast.Strain == v.OppFirst.Strain && v.OwnLast.Level > v.OppFirst.Level &&
                        PartnerHoldsContract() && ContractLevelChar() <= '3' && v.LongSuit == 0;
    if (Free(c) && higher && v.AgreedStrain == 'b' && SideOvercaller() == PartnerLetter() && IsPassedHand() &&
        v.OwnLast.By == v.OwnFirst.By && v.OppLastStrain != v.LongLetter && v.FirstSuitLen >= 3) {
        DecideAgreedStrain(c, v.OwnFirst.Strain);
        LevelFixedF = true;
    }
    if (Free(c) && higher && v.AgreedStrain != 'b' && OppsOvercalled() && v.OwnLast.By != v.OwnFirst.By &&
        v.FirstSuitLen >= 4 && SecondSuitChar() == v.OppFirst.Strain)
        DecideStrain(c, v.AgreedStrain);
}

// ---- A strong long suit short in their suit; preference after their penalty double.
bool ShortInTheirLastSuit(const RebidValues& v)
{
    if (HasVoid() && SuitOfLength(0) == v.OppLastStrain) return true;
    return HasSingleton() && SuitOfLength(1) == v.OppLastStrain && !HasSingletonKQJ();
}

bool WeakMinorPreference(const RebidValues& v)
{
    return v.OwnFirst.Strain < 'h' && v.FirstSuitLen < 5 && ContractLevelChar() == '1' && AdjPts < 11 && !HasVoid() &&
           v.LongLen < 6;
}

void StrongSuitAndPreferences(RebidState& c)
{
    const RebidValues& v = c.V;
    if (Free(c) && v.AgreedStrain == 'b' && OppAgreedSuit() != 'b' && OppsOvercalled() && v.OwnLast.By != v.OwnFirst.By &&
        !PartnerHoldsContract() && !ContractDoubled() && ContractLevelChar() <= '3' && v.LongSuit > 0 && v.FirstSuitLen >= 6 &&
        AdjPts >= 18 && SecondSuitChar() == 'b' && ShortInTheirLastSuit(v))
        DecideStrain(c, v.LongLetter);
    if (Free(c) && v.AgreedStrain == 'b' && OppsOvercalled() && v.OwnLast.Strain != 't' && v.OwnLast.By == v.OwnFirst.By &&
        v.OwnLast.Strain < v.OwnFirst.Strain && ContractDoubled() && OppPenaltyDoubled() && ContractLevelChar() <= '3' &&
        v.LastSuitLen + 2 <= v.FirstSuitLen) {
        DecideAgreedStrain(c, v.OwnFirst.Strain);
        LevelFixedF = true;
    }
    if (Free(c) && v.AgreedStrain == 'b' && OppsOvercalled() && v.OwnLast.Strain == 't' && Intervener == PartnerLetter() &&
        !OppPenaltyDoubled() && ContractLevelChar() <= '2' && v.FirstSuitLen >= 4 && AdjPts >= 7 && !WeakMinorPreference(v)) {
        DecideAgreedStrain(c, v.OwnFirst.Strain);
        LevelFixedF = true;
    }
}

} // namespace

void CompletionAfterTheirOvercall(RebidState& c)
{
    TakeoutDoubleOfTheirMajor(c);
    NewSuitOrNotrumpAfterPass(c);
    PreferencesOverTheirMajor(c);
    PartnersCallInTheirSuit(c);
    LongSuitOverTheOvercall(c);
    AfterOwnTakeoutDouble(c);
    LongSuitAfterPartnersNotrump(c);
    AfterPartnersHigherCueBid(c);
    StrongSuitAndPreferences(c);
}

} // namespace kestrix
