// The first rules of the second call: a solid grand slam, the penalty double
// of the opponents' game after partner's two-level overcall, and the long
// auctions in which both partners are passed hands.
#include "bidding/common/entry_calls.h"
#include "bidding/common/response_choices.h"
#include "bidding/competitive/entries.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/slam_calls.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/evaluation.h"
#include "core/holdings.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

bool SplinterByOpponent()
{
    const WideChar b = SplinterBid.Bidder;
    return b != ' ' && b != PartnerLetter() && b != BidLetter;
}
bool DoubledAtOneLevel() { return Auction.Contract.By == 'D' && Auction.Contract.Level == '1'; }

bool SolidGrandSlam(SecondCallFrame& f)
{
    if (LosingTricksX2() != 0 || f.OppLastSuitCh == ' ' || f.LongSuitLen < 7) return false;
    if (HandRank(f.LongSuitNo, 3) != kQueen) return false;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    Auction.NewLevel = '7';
    return true;
}

bool DoubleGameAfterPartnersOvercall(SecondCallFrame& f)
{
    if (!OppsContract() || f.OppFirst.Strain == 't' || f.OppLastSuitNo <= 0 || !Holds(f.OppLastSuitNo, 3)) return false;
    if (Auction.Contract.Strain == 't' || f.SideFirst.Level != '2' || f.SideFirst.By != PartnerLetter()) return false;
    if (!PartnerIsPassedHand() || !(HCP >= 14 || (HCP >= 10 && !SideOpenedWeakTwo()))) return false;
    if (!PartnerOvercalled() || !IsGameReached() || !StopsOppSuit(false)) return false;
    MakePenaltyDouble(f.Done);
    return true;
}

bool RescueAfterPartnersTakeoutDouble(SecondCallFrame& f)
{
    if (!OppsContract() || Auction.Contract.Level > '3' || !IsMajorStrain(OppAgreedSuit())) return false;
    if (f.SideFirst.By != PartnerLetter() || !BothPassedHands() || OppRound() <= 3) return false;
    if (!SideMadeTakeoutDbl() || f.SideLast.By != 'D' || f.LongSuitLen < 5 || AdjPts < 11) return false;
    if (HandRank(f.LongSuitNo, 2) < kQueen || Auction.Contract.Strain == f.LongSuitCh) return false;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    LevelFixedF = true;
    f.OwnLevelF = true;
    return true;
}

bool RunToSecondFiveCardSuit(SecondCallFrame& f)
{
    if (Auction.Contract.Level >= '3' || !BothPassedHands() || OppRound() <= 3) return false;
    if (f.SideFirst.By != BidLetter) return false;
    const WideChar top = TopOfEqualLongSuits();
    const bool twoLong = (top != '0' && StrainLen(top) >= 6) || TwoSuiterLongSuit() != '0';
    const WideChar other = OtherFiveCardSuit();
    if (!twoLong || other == 'b' || Auction.Contract.By != 'D' || !OppPenaltyDoubled()) return false;
    f.Strain = other;
    f.Done = true;
    LevelFixedF = true;
    f.OwnLevelF = true;
    return true;
}

bool AnswerNotrumpAfterOpposingSplinter(SecondCallFrame& f)
{
    if (!BothPassedHands() || OppRound() <= 3 || f.SideLast.Strain != 't' || f.SideLast.Level > '4') return false;
    if (BlackwoodAsker != 'b' || !SplinterByOpponent() || !PartnerOvercalled()) return false;
    Auction.NewLevel = '1';
    f.Strain = HeartsOrOtherMinor();
    // Without a minor opening there is no suit to name: the seat passes, as
    // it does after partner's doubled notrump below, rather than enter no call.
    if (f.Strain == 'b') {
        DecidePass(f);
        return true;
    }
    LevelFixedF = true;
    SetSideAgreedSuit(f.Strain);
    f.Done = true;
    f.OwnLevelF = true;
    return true;
}

bool AgainstSupportDouble(SecondCallFrame& f)
{
    if (!IsEnemyConvOn("SupportDbF") || f.OppSecond.Strain < 'h' || f.OppSecond.Strain >= 't') return false;
    if (!IsPassedHand() || OppRound() != 3 || !DoubledAtOneLevel() || f.SideLast.Strain != 't') return false;
    if (BlackwoodAsker != 'b' || SplinterBid.Bidder != ' ' || !PartnerOvercalled()) return false;
    if (AdjPts >= 13 && StrainLen(OtherMajor()) >= 3) {
        f.Strain = OtherMajor();
        SetSideAgreedSuit(f.Strain);
        f.Done = true;
    } else {
        DecidePass(f);
    }
    return true;
}

bool PartnersDoubledNotrump(SecondCallFrame& f)
{
    if (!BothPassedHands() || OppRound() < 3 || !DoubledAtOneLevel() || f.SideLast.Strain != 't') return false;
    if (BlackwoodAsker != 'b' || SplinterBid.Bidder != ' ' || !PartnerOvercalled()) return false;
    Auction.NewLevel = '1';
    f.Strain = HeartsOrOtherMinor();
    if (f.Strain == 'b') {
        DecidePass(f);
        return true;
    }
    LevelFixedF = true;
    SetSideAgreedSuit(f.Strain);
    f.Done = true;
    f.OwnLevelF = true;
    return true;
}

bool PassedHandsAfterFourOpposingCalls(SecondCallFrame& f)
{
    if (!BothPassedHands() || OppRound() <= 3) return false;
    if (f.SideFirst.By == PartnerLetter() && f.SideFirst.Level == '2' && !SideOpenedWeakTwo()) return false;
    if (SideMadeTakeoutDbl() && f.SideLast.By == 'D' && f.SideLast.Level <= '2' && Auction.Contract.Level <= '2' &&
        Auction.Contract.By == 'D')
        return false;
    if (f.SideLast.Strain == 't' && f.SideLast.Level <= '4' && SplinterByOpponent() && PartnerOvercalled())
        return false;
    DecidePass(f);
    return true;
}

} // namespace

void FirstRuleGroup(SecondCallFrame& f)
{
    using Rule = RuleOf<SecondCallFrame>;
    static const Rule kRules[] = {
        SolidGrandSlam,         DoubleGameAfterPartnersOvercall, RescueAfterPartnersTakeoutDouble,
        RunToSecondFiveCardSuit, AnswerNotrumpAfterOpposingSplinter, AgainstSupportDouble,
        PartnersDoubledNotrump, PassedHandsAfterFourOpposingCalls,
    };
    for (Rule rule : kRules)
        if (rule(f)) return;
}

} // namespace kestrix
