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

namespace kestrix {

using namespace completion_terms;

namespace {

bool Free(const RebidState& c) { return !c.Decided && !c.Ended && !c.CallMadeF; }
bool Overcalled() { return OppOvercaller() != ' '; }
bool SideDidNotOvercall() { return SideOvercaller() == ' '; }
bool BidderMadeFirst(const RebidValues& v) { return v.OwnFirst.By == BidLetter; }
bool PartnerMadeFirst(const RebidValues& v) { return v.OwnFirst.By == PartnerLetter(); }
bool Doubled() { return Auction.Contract.By == 'D'; }
bool Major(WideChar s) { return s == 'h' || s == 's'; }
TCallRec OwnSecondNow()
{
    TCallRec r = kEmptyCall;
    SideSecondBid(r);
    return r;
}
TCallRec OppSecondNow()
{
    TCallRec r = kEmptyCall;
    OppSecondBid(r);
    return r;
}
void Decide(RebidState& c, WideChar strain)
{
    c.Strain = strain;
    c.Decided = true;
}
void DecideAgreed(RebidState& c, WideChar strain)
{
    Decide(c, strain);
    SetSideAgreedSuit(strain);
}
void DecideFixed(RebidState& c, WideChar strain)
{
    Decide(c, strain);
    LevelFixedF = true;
}
i32 LongScoreNow(const RebidValues& v) { return LongSuitQuality() + v.LongLen; }

// ---- A take-out double of their agreed major with five of the other.
void TakeoutDoubleOfTheirMajor(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || v.AgreedStrain != 'b' || !Major(OppAgreedSuit()) || !Overcalled()) return;
    if (HCPWithShortPts() < 13 || v.OwnLast.Strain != 'b' || PartnerBidContract() || Doubled()) return;
    if (CLevel() > '2' || v.LongSuit <= 0 || HCP < 12) return;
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
    if (Free(c) && v.OwnLast.Strain == 'b' && !Doubled() && !BidderMadeFirst(v) && CLevel() <= '2' && HCP >= 10 &&
        unbid != 'b' && Overcalled() && !IsConvOn("SupportDbF"))
        Decide(c, unbid);
    const WideChar by = Auction.Contract.By;
    if (Free(c) && v.OwnLast.Strain == 'b' && v.AgreedStrain == 'b' && HCP >= 10 && v.OppLastStrain >= 'h' &&
        CLevel() == '1' && by != 'D' && by != PartnerLetter() && by != BidLetter && v.OwnFirst.Strain < 'h' &&
        StopsOppSuit(false) && OppMadeTakeoutDbl() && IsPassedHand() && IsBalanced())
        Decide(c, 't');
}

// ---- Preferences over the opponents' major.
void PreferencesOverTheirMajor(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool partnerFresh = !PartnerIsPassedHand() && OppSecondNow().By == ' ';
    if (Free(c) && v.OwnLast.By == v.OwnFirst.By && AdjPts >= 10 && v.OppLastStrain >= 'h' && CLevel() == '2' &&
        v.LastSuitLen >= 6 && PartnerBidContract() && v.OwnFirst.Strain < 'h' && !OppMadeTakeoutDbl() &&
        IsPassedHand() && SideDidNotOvercall() && partnerFresh)
        DecideAgreed(c, v.OwnLast.Strain);
    if (Free(c) && v.OwnLast.Strain == 'b' && v.AgreedStrain == 'b' && v.OppLastStrain != ' ' &&
        v.OppLastStrain != v.LongLetter && v.OppFirst.Strain != 't' && v.FirstSuitLen < 2 && HCP >= 8 &&
        !PartnerBidContract() && !Doubled() && Auction.Contract.By != BidLetter && CLevel() == '2' &&
        !OppMadeTakeoutDbl() && !HoldsCard(OppFirstBidSuit(), 4) && SideDidNotOvercall() && v.LongLen >= 6 &&
        v.LongLetter > v.OppLastStrain && LongScoreNow(v) >= 8 && OppSecondNow().By == ' ')
        Decide(c, v.LongLetter);
    if (Free(c) && v.OwnLast.By == v.OwnFirst.By && AdjPts >= 8 && v.OppLastStrain >= 'h' && CLevel() == '3' &&
        PartnerBidContract() && v.OwnFirst.Strain > v.OwnLast.Strain && !OppMadeTakeoutDbl() && IsPassedHand() &&
        SideDidNotOvercall() && partnerFresh && v.FirstSuitLen + 2 >= v.LastSuitLen)
        DecideAgreed(c, v.OwnFirst.Strain);
    if (Free(c) && !BidderMadeFirst(v) && AdjPts >= 12 && v.OppLastStrain != ' ' && CLevel() == '3' &&
        PartnerBidContract() && v.OwnLast.Strain != 't' && !OppMadeTakeoutDbl() && IsPassedHand() &&
        SideDidNotOvercall() && partnerFresh && v.LastSuitLen >= 5 && v.FirstSuitLen + 2 < v.LastSuitLen)
        DecideAgreed(c, v.OwnLast.Strain);
    // The queen test reads the suit the cursor stands on, which the values'
    // loading left on the side's last-call suit.
    if (Free(c) && BidderMadeFirst(v) && Major(v.AgreedStrain) && AdjPts >= 16 && v.OppLastStrain != ' ' &&
        CLevel() == '3' && PartnerBidContract() && v.AgreedStrain == v.OwnLast.Strain && !OppMadeTakeoutDbl() &&
        SideDidNotOvercall() && OppSecondNow().By == ' ' && v.LastSuitLen >= 5 && RankOf(CurSuit, 2) >= kQueen)
        DecideAgreed(c, v.OwnLast.Strain);
}

// ---- Partner's call in the opponents' suit after their overcall.
void PartnersCallInTheirSuit(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool cue = v.OwnLast.Strain == v.OppLastStrain && Overcalled() && Auction.Contract.By == v.OwnLast.By &&
                     !StopsOppSuit(true) && v.OwnLast.Strain != 'b';
    if (Free(c) && cue && v.OppLastStrain != v.LongLetter && v.LongLen > 0 &&
        (PartnerBidContract() || OwnSecondNow().By == v.OwnFirst.By)) {
        Decide(c, v.LongLetter);
        return;
    }
    const bool noLongSuit = cue && v.LongLetter == 't' && v.LongLen == 0 && PartnerBidContract() && !IsGameReached() &&
                            v.AgreedStrain == 'b';
    // The unbid suit is picked as the rule is tested: its strain and level
    // stay written even when the rule does not fire.
    if (Free(c) && noLongSuit && v.OwnLast.By == v.OwnFirst.By && CLevel() < '4' &&
        PickUnbidSuit(v.OwnFirst.Strain, c.Strain) && c.Strain < v.OwnFirst.Strain &&
        v.OppLastStrain < v.OwnFirst.Strain && v.FirstSuitLen >= 4) {
        DecideAgreed(c, v.OwnFirst.Strain);
        return;
    }
    if (Free(c) && noLongSuit && CLevel() <= '4' && PickUnbidSuit(v.OwnFirst.Strain, c.Strain) && c.Strain != 'b') {
        c.Decided = true;
        LevelFixedF = true;
    }
}

// ---- Game in the agreed minor; the long suit over the overcall.
void LongSuitOverTheOvercall(RebidState& c)
{
    const RebidValues& v = c.V;
    if (Free(c) && v.OwnLast.Strain != 'b' && AdjPts >= 16 && v.OwnLast.Strain != v.OppLastStrain &&
        v.OppFirst.Level >= '3' && v.AgreedStrain == v.LongLetter && v.LongLen >= 5 && Overcalled() &&
        Auction.Contract.By == v.OwnLast.By && CStrain() < 'h' && CLevel() == '4' && StopsOppSuit(true) &&
        PartnerBidContract() && !IsGameReached())
        Decide(c, v.AgreedStrain);
    if (Free(c) && v.OwnLast.Strain == v.OwnFirst.Strain && AdjPts >= 17 && v.OwnLast.By != v.OwnFirst.By &&
        v.OppFirst.By == ' ' && v.AgreedStrain == v.LongLetter && v.LongLen >= 5 && CStrain() >= 'h' &&
        CLevel() == '2')
        Decide(c, v.AgreedStrain);
    const bool shortInBoth = v.LastSuitLen < 2 && v.OwnFirst.Strain > v.OppLastStrain && v.FirstSuitLen < 2 &&
                             v.OwnLast.Strain != v.OwnFirst.Strain && v.OwnLast.Strain != v.OppLastStrain &&
                             v.OppLastStrain != v.LongLetter && Overcalled() && CLevel() < '4' &&
                             StopsOppSuit(true) && OwnSecondNow().By == v.OwnFirst.By;
    if (Free(c) && shortInBoth && v.OppFirst.Level >= '2' && Auction.Contract.By == v.OwnLast.By && v.LongLen >= 6 &&
        LongScoreNow(v) >= 9) {
        DecideFixed(c, v.LongLetter);
        return;
    }
    if (Free(c) && shortInBoth && v.OppFirst.Level == '2' && Auction.Contract.By != v.OwnLast.By &&
        HasLengthInContractStrain() && HasGoodHoldingInBidSuit() && OppSecondNow().By == v.OppFirst.By &&
        !IsEnemyConvOn("int_OvercallF")) {
        PenaltyDoubleSequence(c);
        return;
    }
    const TCallRec oppSecond = OppSecondNow();
    if (Free(c) && v.AgreedStrain != 'b' && AdjPts >= 15 && SideOvercaller() == BidLetter && v.LastSuitLen >= 5 &&
        v.OppFirst.Level == '1' && v.OwnLast.Strain == v.OwnFirst.Strain && v.OppLastStrain != v.LongLetter &&
        PartnerBidContract() && SideJumpBid() && CLevel() == '3' && oppSecond.Level <= '1' && HasVoid() &&
        SuitOfLength(0) == v.OppFirst.Strain)
        Decide(c, v.LongLetter);
    if (Free(c) && v.AgreedStrain == 'b' && AdjPts >= 10 && Overcalled() && v.OppFirst.Level == '1' &&
        oppSecond.By == v.OppFirst.By && v.OwnLast.Strain == v.OwnFirst.Strain && v.OppLastStrain != v.LongLetter &&
        v.OppLastStrain != v.OwnLast.Strain && !PartnerBidContract() && !Doubled() && SideJumpBid() &&
        CLevel() == '3' && oppSecond.Level <= '3' && v.LastSuitLen >= 3 && v.OwnFirst.By == v.OwnLast.By &&
        !IsConvOn("NegDblF") && !IsEnemyConvOn("MichaelsCueBF"))
        DecideAgreed(c, v.OwnLast.Strain);
}

// ---- After the side's own take-out double.
void AfterOwnTakeoutDouble(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || !SideMadeTakeoutDbl() || !PartnerMadeFirst(v) || v.OwnFirst.Strain != ' ') return;
    if (v.AgreedStrain != 'b' || v.OwnLast.Strain != v.OppLastStrain || !PartnerBidContract() || !IsPassedHand())
        return;
    if (v.OwnLast.By == v.OwnFirst.By && CLevel() <= '3' && OppAgreedSuit() == 'h' && AdjPts >= 9 &&
        HoldsCard(kSpades, 3) && RankOf(kSpades, 1) >= kQueen && IsBalanced()) {
        DecideAgreed(c, 's');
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
    if (Free(c) && v.AgreedStrain == 'b' && v.LongLen >= 5 && LongScoreNow(v) >= 9 && AdjPts >= 16 && Overcalled() &&
        (v.OppFirst.Level == '1' || (v.OppFirst.Level == '2' && v.LongLetter > v.OppFirst.Strain)) &&
        OppSecondNow().By == ' ' && v.OwnLast.Strain == 't' && v.OppLastStrain != v.LongLetter &&
        v.OppLastStrain != v.OwnLast.Strain && !PartnerBidContract() && !Doubled() && CLevel() <= '2' &&
        v.OwnFirst.By != v.OwnLast.By)
        DecideAgreed(c, v.LongLetter);
    if (Free(c) && v.AgreedStrain == 'b' && v.LongLen >= 5 && v.OwnLast.Strain == v.LongLetter && AdjPts >= 9 &&
        Overcalled() && IsPassedHand() && OppSecondNow().By == v.OppFirst.By && v.OwnLast.Strain != v.OwnFirst.Strain &&
        v.OwnLast.By == v.OwnFirst.By && v.OppLastStrain != v.LongLetter && !PartnerBidContract() && !Doubled() &&
        CLevel() <= '3' && LhoIsPassedHand())
        DecideFixed(c, v.LongLetter);
}

// ---- Partner bid the opponents' suit higher.
void AfterPartnersHigherCueBid(RebidState& c)
{
    const RebidValues& v = c.V;
    const bool higher = v.OwnLast.Strain == v.OppFirst.Strain && v.OwnLast.Level > v.OppFirst.Level &&
                        PartnerBidContract() && CLevel() <= '3' && v.LongSuit == 0;
    if (Free(c) && higher && v.AgreedStrain == 'b' && SideOvercaller() == PartnerLetter() && IsPassedHand() &&
        v.OwnLast.By == v.OwnFirst.By && v.OppLastStrain != v.LongLetter && v.FirstSuitLen >= 3) {
        DecideAgreed(c, v.OwnFirst.Strain);
        LevelFixedF = true;
    }
    if (Free(c) && higher && v.AgreedStrain != 'b' && Overcalled() && v.OwnLast.By != v.OwnFirst.By &&
        v.FirstSuitLen >= 4 && SecondSuitChar() == v.OppFirst.Strain)
        Decide(c, v.AgreedStrain);
}

// ---- A strong long suit short in their suit; preference after their penalty double.
bool ShortInTheirLastSuit(const RebidValues& v)
{
    if (HasVoid() && SuitOfLength(0) == v.OppLastStrain) return true;
    return HasSingleton() && SuitOfLength(1) == v.OppLastStrain && !HasSingletonKQJ();
}

bool WeakMinorPreference(const RebidValues& v)
{
    return v.OwnFirst.Strain < 'h' && v.FirstSuitLen < 5 && CLevel() == '1' && AdjPts < 11 && !HasVoid() &&
           v.LongLen < 6;
}

void StrongSuitAndPreferences(RebidState& c)
{
    const RebidValues& v = c.V;
    if (Free(c) && v.AgreedStrain == 'b' && OppAgreedSuit() != 'b' && Overcalled() && v.OwnLast.By != v.OwnFirst.By &&
        !PartnerBidContract() && !Doubled() && CLevel() <= '3' && v.LongSuit > 0 && v.FirstSuitLen >= 6 &&
        AdjPts >= 18 && SecondSuitChar() == 'b' && ShortInTheirLastSuit(v))
        Decide(c, v.LongLetter);
    if (Free(c) && v.AgreedStrain == 'b' && Overcalled() && v.OwnLast.Strain != 't' && v.OwnLast.By == v.OwnFirst.By &&
        v.OwnLast.Strain < v.OwnFirst.Strain && Doubled() && OppPenaltyDoubled() && CLevel() <= '3' &&
        v.LastSuitLen + 2 <= v.FirstSuitLen) {
        DecideAgreed(c, v.OwnFirst.Strain);
        LevelFixedF = true;
    }
    if (Free(c) && v.AgreedStrain == 'b' && Overcalled() && v.OwnLast.Strain == 't' && Intervener == PartnerLetter() &&
        !OppPenaltyDoubled() && CLevel() <= '2' && v.FirstSuitLen >= 4 && AdjPts >= 7 && !WeakMinorPreference(v)) {
        DecideAgreed(c, v.OwnFirst.Strain);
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
