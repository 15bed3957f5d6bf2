// The later rules of the third call's minimum-hand block: the cue bid of
// their suit, the negative double of the side's second round, preferences
// and new suits after the opponents' interference. They apply only when no
// jump was made and partner's last call is not in a suit the opponents bid.
#include <initializer_list>
#include <iterator>

#include "bidding/opener_rebid/minimum_hand_block.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/third_call.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

using namespace minimum_block;

namespace {

// None of the letters named holds the contract.
bool ContractByNone(std::initializer_list<WideChar> letters)
{
    for (WideChar by : letters)
        if (ContractByLetter() == by) return false;
    return true;
}

bool CueBidTheirSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (IsConvOn("SupportDbF") || v.OwnLast.Strain != 'b' || v.OppLastStrain == ' ' || ContractLevelChar() > '2') return s.Decided || s.Ended;
    if (HCP < 12 || StopsOppSuit(true) || !ShortInTheirFirstSuit(v, 2)) return s.Decided || s.Ended;
    SetSideCallFlag();
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    DecideAt(s, v.OppLastStrain, '1');
    return s.Decided || s.Ended;
}

bool SecondBidderWithVeryLongSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.LongLen < 8 || BidLetter != v.SecondBidder || AdjPts < 14 || RankAt(v.LongSuit, 2) < kTen) return s.Decided || s.Ended;
    if (v.OwnLast.Strain != 'b' || PartnerHoldsContract() || ContractByLetter() == 'D') return s.Decided || s.Ended;
    if (!(ContractLevelChar() < '4' || (ContractLevelChar() == '4' && ContractStrain() < v.LongLetter))) return s.Decided || s.Ended;
    if (SideOvercaller() == PartnerLetter() && ShortInTheirFirstSuit(v, 1)) Decide(s, v.LongLetter);
    return s.Decided || s.Ended;
}

bool NewFourCardSuitOverTheirRaise(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar suit = NewFourCardSuit();
    if (v.OppLastStrain != ' ' && v.OppFirst.Strain == v.OppSecond.Strain && v.OwnFirst.By == BidLetter &&
        v.OwnLast.By == PartnerLetter() && ContractLevelChar() <= '2' && v.LastSuitLen < 4 && v.LongLen < 6 &&
        ShortInTheirFirstSuit(v, 1) && IsSuitStrain(suit) && suit > ContractStrain())
        Decide(s, suit);
    return s.Decided || s.Ended;
}

bool LongSuitAfterPartnersOpening(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (BidderHoldsContract() || v.OwnLast.Strain != 'b' || v.OwnFirst.By != PartnerLetter() || v.LongLen < 6) return s.Decided || s.Ended;
    if (RankAt(v.LongSuit, 4) < kNine && RankAt(v.LongSuit, 3) != kQueen) return s.Decided || s.Ended;
    if (HCP < 10 || !(ContractLevelChar() < '2' || (ContractLevelChar() == '2' && ContractStrain() < v.LongLetter)) || SideRound() < 2) return s.Decided || s.Ended;
    Decide(s, v.LongLetter);
    return s.Decided || s.Ended;
}

bool NegativeDoubleOfTheirMinor(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.OwnFirst.Strain >= 'h' || BidderHoldsContract() || SideOvercaller() != ' ') return s.Decided || s.Ended;
    if (v.OwnLast.Strain != 'b' || v.OwnFirst.By != PartnerLetter() || HCP < 8 || ContractLevelChar() > '2') return s.Decided || s.Ended;
    if (SideRound() != 2 || !IsMinorStrain(v.OppLastStrain) || LenIn(v.OppLastStrain) > 2) return s.Decided || s.Ended;
    if (SpadeLen < 4 || HeartLen < 4 || !IsConvOn("NegDblF")) return s.Decided || s.Ended;
    SideDblF = true;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    if (CallFlags[0]) {
        s.Decided = true;
        FinishCall();
        StoreSideThirdBid();
    } else {
        // A double the call maker refused leaves the seat a pass.
        PassAndCount();
    }
    s.Ended = true;
    return s.Decided || s.Ended;
}

bool OvercallerCompetesInOwnSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!IsOvercaller() || PartnerHoldsContract() || ContractByLetter() == 'D') return s.Decided || s.Ended;
    if (v.OwnLast.Level != '2' || v.OwnLast.Strain != v.OwnFirst.Strain || v.LongLen < 6) return s.Decided || s.Ended;
    if (v.AgreedStrain != v.LongLetter || RankAt(v.LongSuit, 1) < kKing || RankAt(v.LongSuit, 2) < kJack) return s.Decided || s.Ended;
    if (QuickTricks < 2 || IsSideVul() || AdjPts < 12) return s.Decided || s.Ended;
    if (ContractLevelChar() == '3' || (ContractLevelChar() == '4' && ContractStrain() < v.OwnLast.Strain)) {
        Auction.NewLevel = '1';
        DecideAgreed(s, v.OwnLast.Strain);
    }
    return s.Decided || s.Ended;
}

bool HeartsAfterSpadeRebidWithShortness(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (SpadeLen < 5 || HeartLen < 4 || v.OwnFirst.By != PartnerLetter() || OwnSecond().Strain != 's') return s.Decided || s.Ended;
    if (ContractLevelChar() >= '5' || SideOvercaller() != ' ' || ContractByLetter() == 'D' || v.OwnLast.Strain != 'b') return s.Decided || s.Ended;
    if (!HasSingleton() && !HasVoid()) return s.Decided || s.Ended;
    if (!((AdjPts >= 13 && !HasSingletonKQJ()) || AdjPts >= 16)) return s.Decided || s.Ended;
    const WideChar theirs = v.OppFirst.Strain;
    if ((SuitOfLength(1) == theirs || SuitOfLength(0) == theirs) && !IsSideVul()) DecideAt(s, 'h', '1');
    return s.Decided || s.Ended;
}

bool PassedPartnersQuietRaise(const RebidValues& v, i32 maxHcp)
{
    return v.OwnLast.Level == '1' && v.OwnLast.Strain != 't' && HCP < maxHcp && PartnerHoldsContract() &&
           v.OppLastStrain == ' ' && IsBalanced() && PartnerIsPassedHand();
}

bool PassPassedPartnersRaise(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.LastSuitLen == 3 && PassedPartnersQuietRaise(v, 12) && CheapestNewSuit() != 'b') PassNow(s);
    return s.Decided || s.Ended;
}

bool CheapestSuitOverPassedPartner(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.LastSuitLen < 4 && PassedPartnersQuietRaise(v, 15) && CheapestNewSuit() != 'b') Decide(s, CheapestNewSuit());
    return s.Decided || s.Ended;
}

bool NotrumpOverPassedPartner(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.LastSuitLen < 4 && PassedPartnersQuietRaise(v, 15)) Decide(s, 't');
    return s.Decided || s.Ended;
}

bool PreferenceToPartnersOpening(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnLast.Strain != 'b' || v.OwnFirst.By != PartnerLetter()) return s.Decided || s.Ended;
    if (v.OwnFirst.Strain == 'c' && !IsConvOn("ACOLF")) return s.Decided || s.Ended;
    if (v.FirstSuitLen >= 4 && SideOvercaller() == ' ' && ContractLevelChar() == '2' && ContractStrain() < v.OwnFirst.Strain &&
        AdjPts >= 10)
        DecideAgreed(s, v.OwnFirst.Strain);
    return s.Decided || s.Ended;
}

bool AgreedMajorOverTheirRaise(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (ContractLevelChar() == '3' && SideOvercaller() == ' ' && ContractByNone({'D', BidLetter, PartnerLetter()}) &&
        v.AgreedStrain == v.OwnLast.Strain && v.AgreedStrain >= 'h' && v.AgreedStrain > ContractStrain() && AdjPts >= 13 &&
        v.OppFirst.Strain == v.OppSecond.Strain && v.OppLastStrain != ' ')
        Decide(s, v.AgreedStrain);
    return s.Decided || s.Ended;
}

// A jump to three in the suit with 10 or more; otherwise the level already
// standing.
void JumpWithTen(ThirdCallState& s, WideChar strain, i32 points)
{
    if (points >= 10) {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    DecideAgreed(s, strain);
}

bool ThreeCardSupportAfterOneNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const TCallRec second = OwnSecond();
    if (v.OwnLast.Strain != 'b' || v.OwnFirst.By != PartnerLetter() || ContractLevelChar() != '2') return s.Decided || s.Ended;
    if (!ContractByNone({'D', BidLetter, PartnerLetter()}) || v.AgreedStrain != 'b' || v.OppSecond.By != ' ') return s.Decided || s.Ended;
    if (v.OppLastStrain == ' ' || ContractStrain() >= v.OwnFirst.Strain) return s.Decided || s.Ended;
    if (second.Level != '1' || second.Strain != 't' || second.By != BidLetter) return s.Decided || s.Ended;
    if (v.FirstSuitLen == 3 && !IsConvOn("ACOLF")) JumpWithTen(s, v.OwnFirst.Strain, AdjPts);
    return s.Decided || s.Ended;
}

bool NewSuitAfterTwoNotrump(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar suit = NewBiddableSuit();
    if (v.OwnFirst.By == BidLetter && ContractLevelChar() == '3' && ContractByNone({'D', BidLetter, PartnerLetter()}) &&
        v.AgreedStrain == 'b' && v.OwnLast.Level == '2' && v.OwnLast.Strain == 't' && AdjPts >= 13 &&
        IsOvercaller() && IsSuitStrain(suit) && suit > ContractStrain() && v.OppFirst.Strain == v.OppSecond.Strain)
        Decide(s, suit);
    return s.Decided || s.Ended;
}

bool SupportPartnersOvercall(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (SideOvercaller() != PartnerLetter() || v.OwnFirst.By != PartnerLetter() || PartnerHoldsContract() ||
        ContractByLetter() == 'D' || v.OwnLast.Strain != 'b')
        return s.Decided || s.Ended;
    if (v.FirstSuitLen >= 4 && AdjPts >= 6 && ContractLevelChar() == '2' && ContractStrain() < v.OwnFirst.Strain)
        JumpWithTen(s, v.OwnFirst.Strain, AdjPts);
    return s.Decided || s.Ended;
}

bool SupportPartnersMajorOpening(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (!ContractByNone({PartnerLetter(), 'D', 'Z', BidLetter}) || v.OwnFirst.By != PartnerLetter()) return s.Decided || s.Ended;
    if (v.OwnFirst.Strain < 'h' || v.FirstSuitLen < 3 || ContractLevelChar() > '2' || OppOvercaller() == ' ') return s.Decided || s.Ended;
    DecideAgreed(s, v.OwnFirst.Strain);
    if (ContractLevelChar() == '2' && v.FirstSuitLen >= 4 && AdjPts >= 12) LevelFixedF = true;
    if (HCP >= 10 && OwnSecond().Level == '1') {
        Auction.NewLevel = '3';
        MarkSideJumpBid();
    }
    return s.Decided || s.Ended;
}

bool OpenersLongMajorAtTwo(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.OppLastStrain == ' ' || v.LongLen < 6 || !IsMajorSuit(v.LongSuit)) return s.Decided || s.Ended;
    if (ContractStrain() >= v.LongLetter || OwnSecond().Level != '2') return s.Decided || s.Ended;
    if (BidLetter == v.SecondBidder || v.OwnFirst.By != BidLetter) return s.Decided || s.Ended;
    if (ContractLevelChar() == '2' && ContractByNone({PartnerLetter(), BidLetter, 'D', 'Z'})) Decide(s, v.OwnFirst.Strain);
    return s.Decided || s.Ended;
}

bool SecondSuitWithShortnessInPartners(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const WideChar second = SecondSuitChar();
    if (v.AgreedStrain == 'b' && v.OppLastStrain == ' ' && ContractLevelChar() == '1' && ContractStrain() != 't' &&
        v.LastSuitLen < 2 && second != 'b' && second > ContractStrain())
        Decide(s, second);
    return s.Decided || s.Ended;
}

bool RebidSevenCardSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain == 'b' && ContractByNone({'D', 'Z', BidLetter, PartnerLetter()}) && v.LongLen >= 7 &&
        ContractLevelChar() <= '3' && ContractStrain() != 't' && LongScore(v) >= 10)
        Decide(s, v.LongLetter);
    return s.Decided || s.Ended;
}

bool CompeteInAgreedFirstSuit(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    const TCallRec second = OwnSecond();
    if (v.AgreedStrain != v.OwnFirst.Strain || v.OppLastStrain == ' ' || v.OwnLast.Strain != 'b') return s.Decided || s.Ended;
    if (!ContractByNone({'D', 'Z', BidLetter}) || ContractLevelChar() != '2') return s.Decided || s.Ended;
    if (BidLetter != v.SecondBidder || v.OwnFirst.By == BidLetter || AdjPts < 11 || SideJumpBid()) return s.Decided || s.Ended;
    if (second.Level == '1' || (second.Level == '2' && v.AgreedStrain < v.OppFirst.Strain))
        DecideAgreed(s, v.AgreedStrain);
    return s.Decided || s.Ended;
}

bool NewSuitOverPassedPartnersContract(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.LastSuitLen >= 2 || v.LongLen < 5 || !PartnerIsPassedHand() || !PartnerHoldsContract())
        return s.Decided || s.Ended;
    if (ContractStrain() == 't' && !IsConvOn("Forcing1NTF")) return s.Decided || s.Ended;
    const WideChar suit = NewBiddableSuit();
    Decide(s, suit == 'b' ? v.OwnFirst.Strain : suit);
    return s.Decided || s.Ended;
}

bool PartnersSecondSuitWithVoid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain == 'b' || v.OppLastStrain == ' ' || v.OwnLast.Strain != 'b') return s.Decided || s.Ended;
    if (SideOvercaller() != PartnerLetter() || PartnerHoldsContract() || ContractByLetter() == 'D' || AdjPts < 15) return s.Decided || s.Ended;
    if (ContractLevelChar() == '3' && v.OwnFirst.Level == '2' && LenInSideSecondBidSuit() >= 4 &&
        SuitOfLength(0) == v.OppLastStrain)
        DecideAgreed(s, OwnSecond().Strain);
    return s.Decided || s.Ended;
}

bool OtherFiveCardSuitWithShortness(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.OppLastStrain == ' ' || v.OwnLast.Level != '1' || v.OwnLast.Strain != 't') return s.Decided || s.Ended;
    if (SideOvercaller() != ' ' || PartnerHoldsContract() || ContractByLetter() == 'D' || AdjPts < 16 || ContractLevelChar() > '2') return s.Decided || s.Ended;
    const WideChar other = OtherFiveCardSuit();
    if (v.OppSecond.By == ' ' && v.LongLen >= 6 && other != 'b' &&
        (SuitOfLength(0) == v.OppLastStrain || SuitOfLength(1) == v.OppLastStrain))
        Decide(s, other);
    return s.Decided || s.Ended;
}

bool BackToOvercallSuitAtFour(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.OppLastStrain == ' ' || v.OwnLast.By != v.OwnFirst.By) return s.Decided || s.Ended;
    if (v.OwnLast.Level != '4' || v.OwnLast.Strain == 't' || SideOvercaller() != v.OwnFirst.By) return s.Decided || s.Ended;
    if (!PartnerHoldsContract() || v.OppSecond.By == ' ' || v.FirstSuitLen < v.LastSuitLen + 2) return s.Decided || s.Ended;
    if (v.OwnFirst.Strain > v.OwnLast.Strain && v.OwnFirst.Strain != v.OppFirst.Strain)
        DecideAgreed(s, v.OwnFirst.Strain);
    return s.Decided || s.Ended;
}

bool OwnSecondSuitOverTheirSecondBid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || v.OppLastStrain == ' ' || v.LongLen < 6 || v.OwnLast.Strain != 'b') return s.Decided || s.Ended;
    if (SideOvercaller() != ' ' || !ContractByNone({PartnerLetter(), BidLetter, 'D'})) return s.Decided || s.Ended;
    if (v.OppSecond.By != ' ' && ContractLevelChar() == '2' && LongScore(v) >= 9 && OwnSecond().Strain > ContractStrain())
        Decide(s, OwnSecond().Strain);
    return s.Decided || s.Ended;
}

bool PartnerRebidOwnSuitAtThree(const RebidValues& v)
{
    return v.AgreedStrain == 'b' && PartnerHoldsContract() && v.OwnFirst.By == v.SecondBidder &&
           v.OwnFirst.By == v.OwnLast.By && v.OwnLast.Level == '3' && v.OppSecond.By == ' ';
}

bool RaiseAfterPartnersIntervention(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OppLastStrain != ' ' && Intervener == PartnerLetter() && SideOvercaller() == ' ' &&
        PartnerRebidOwnSuitAtThree(v) && v.LastSuitLen >= 4 && AdjPts >= 12 && IsEnemyConvOn("int_OvercallF"))
        DecideAgreed(s, v.OwnLast.Strain);
    return s.Decided || s.Ended;
}

bool RaiseOpenersThreeLevelRebid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (OppOvercaller() != ' ' && Intervener == '0' && PartnerRebidOwnSuitAtThree(v) && v.LastSuitLen >= 2 &&
        AdjPts >= 10 && v.OwnLast.Strain > v.OppFirst.Strain)
        DecideAgreed(s, v.OwnLast.Strain);
    return s.Decided || s.Ended;
}

bool RaiseOpenersFourLevelRebid(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.AgreedStrain != 'b' || OppOvercaller() == ' ' || !PartnerHoldsContract() || Intervener != '0') return s.Decided || s.Ended;
    if (v.OwnFirst.By != v.SecondBidder || v.OwnFirst.Strain != v.OwnLast.Strain || v.LastSuitLen < 4) return s.Decided || s.Ended;
    if (AdjPts < 12 || v.OppSecond.By != ' ' || RankAt(v.LastSuitNum, 1) < kJack || ContractLevelChar() != '4') return s.Decided || s.Ended;
    const WideChar theirs = v.OppFirst.Strain;
    if (!IsSuitStrain(theirs)) return s.Decided || s.Ended;
    if (LenIn(theirs) <= 1 || (LenIn(theirs) == 2 && RankIn(theirs, 1) >= kKing)) DecideAgreed(s, v.OwnLast.Strain);
    return s.Decided || s.Ended;
}

bool PassPartnersFirstSuit(ThirdCallState& s)
{
    if (PartnerHoldsContract() && ContractStrain() == s.V.OwnFirst.Strain) PassNow(s);
    return s.Decided || s.Ended;
}

bool OvercallersLongMinorAgain(ThirdCallState& s)
{
    const RebidValues& v = s.V;
    if (v.OwnFirst.By == BidLetter && ContractLevelChar() <= '3' && PartnerHoldsContract() && v.AgreedStrain == 'b' &&
        v.OwnLast.Level == '3' && v.OwnLast.Strain < 'h' && AdjPts >= 13 && IsOvercaller() &&
        NewBiddableSuit() == 'b' && v.OppSecond.By == ' ' && v.LongLen >= 6 && v.LastSuitLen < 3)
        Decide(s, v.LongLetter);
    return s.Decided || s.Ended;
}

bool LaterRulesApply(const ThirdCallState& s)
{
    const RebidValues& v = s.V;
    return !SideJumpBid() && !PartnerJumpShifted() && v.OwnLast.Strain != v.OppLastStrain &&
           v.OwnLast.Strain != v.OppFirst.Strain;
}

} // namespace

void MinimumBlockLaterRules(ThirdCallState& s)
{
    using Rule = RuleOf<ThirdCallState>;
    static constexpr Rule kRules[] = {
        CueBidTheirSuit,
        SecondBidderWithVeryLongSuit,
        NewFourCardSuitOverTheirRaise,
        LongSuitAfterPartnersOpening,
        NegativeDoubleOfTheirMinor,
        OvercallerCompetesInOwnSuit,
        HeartsAfterSpadeRebidWithShortness,
        PassPassedPartnersRaise,
        CheapestSuitOverPassedPartner,
        NotrumpOverPassedPartner,
        PreferenceToPartnersOpening,
        AgreedMajorOverTheirRaise,
        ThreeCardSupportAfterOneNotrump,
        NewSuitAfterTwoNotrump,
        SupportPartnersOvercall,
        SupportPartnersMajorOpening,
        OpenersLongMajorAtTwo,
        SecondSuitWithShortnessInPartners,
        RebidSevenCardSuit,
        CompeteInAgreedFirstSuit,
        NewSuitOverPassedPartnersContract,
        PartnersSecondSuitWithVoid,
        OtherFiveCardSuitWithShortness,
        BackToOvercallSuitAtFour,
        OwnSecondSuitOverTheirSecondBid,
        RaiseAfterPartnersIntervention,
        RaiseOpenersThreeLevelRebid,
        RaiseOpenersFourLevelRebid,
        PassPartnersFirstSuit,
        OvercallersLongMinorAgain,
    };
    if (!LaterRulesApply(s)) return;
    if (s.Decided || s.Ended) return;
    for (Rule rule : kRules)
        if (rule(s)) return;
}

} // namespace kestrix
