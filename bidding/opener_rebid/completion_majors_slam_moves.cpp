// The completion after its minimum-hand block: a four-card major over a
// minor answer, the advancer after partner's overcall, the strong hand that
// entered over their opening, game and slam moves in an agreed suit, the
// competitive double, the call-flag request after partner's penalty double,
// the balanced notrump jump, support after their overcall, and the strong
// hands after the side's forcing call.
#include "bidding/competitive/entries.h"
#include "bidding/common/hand_tests.h"
#include "bidding/opener_rebid/completion_frame.h"
#include "bidding/common/slam_calls.h"
#include "bidding/common/ace_asks.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "bidding/common/four_card_suit.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/opener_rebid/rebid_values.h"
#include "bidding/common/reads.h"
#include "bidding/opener_rebid/not_two_over_one.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

using namespace completion_terms;

namespace {

bool Free(const RebidState& c) { return !c.Decided && !c.Ended && !c.CallMadeF; }
bool ByNoneOf(WideChar a, WideChar b, WideChar d, WideChar e)
{
    const WideChar by = Auction.Contract.By;
    return by != a && by != b && by != d && by != e;
}
bool NotRedoubledNorOwn() { return Auction.Contract.By != 'Z' && Auction.Contract.By != BidLetter; }

// ---- A four-card major after a minor-suit answer.
bool FourCardMajorOverMinor(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || (v.OwnLast.Strain != 'c' && v.OwnLast.Strain != 'd') || ContractLevelChar() > '1') return c.Ended;
    const bool spades = v.OppLastStrain != 's' && HoldsCard(kSpades, 4);
    const bool hearts = v.OppLastStrain < 'h' && HoldsCard(kHearts, 4);
    if (!spades && !hearts) return c.Ended;
    DecideStrain(c, HoldsCard(kHearts, 4) && v.OppLastStrain != 'h' ? 'h' : 's');
    return c.Ended;
}

// ---- Partner overcalled and passed; the opponents went on to three.
bool AdvancerAfterPartnersPass(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || ContractLevelChar() < '3' || v.OwnLast.Strain != 'b' || SideOvercaller() != PartnerLetter()) return c.Ended;
    const bool theirs = ByNoneOf(BidLetter, PartnerLetter(), 'D', 'Z');
    const bool partnerFirst = v.OwnFirst.By == PartnerLetter();
    if (theirs && v.AgreedStrain > ContractStrain() && ContractLevelChar() == '3' && LenIn(v.AgreedStrain) >= 4 &&
        RankIn(v.AgreedStrain, 1) >= kQueen) {
        c.BidNoLevel(v.AgreedStrain);
        return c.Ended;
    }
    if (theirs && partnerFirst && v.LongLen <= 6 && v.AgreedStrain == 'b' && HCP < 10) {
        c.ChoosePass();
        return c.Ended;
    }
    if (theirs && partnerFirst && v.LongLen >= 6 && v.AgreedStrain == 'b' && ContractStrain() < v.LongLetter &&
        ((ContractLevelChar() == '3' && LongScore(v) >= 9) || (ContractLevelChar() == '4' && v.LongLen >= 7 && LongScore(v) >= 10)) &&
        v.LongLetter != v.OppFirst.Strain) {
        c.BidNoLevel(v.LongLetter);
        return c.Ended;
    }
    if (theirs && partnerFirst && v.AgreedStrain == 'b' && v.OwnFirst.Strain >= 'h' && v.LongLen < 6 &&
        ContractLevelChar() == '3' && v.FirstSuitLen >= 3 && AdjPts >= 15) {
        c.BidNoLevel(v.OwnFirst.Strain);
        SetSideAgreedSuit(c.Strain);
        return c.Ended;
    }
    c.ChoosePass();
    return c.Ended;
}

// ---- This hand entered over their opening with a strong hand.
bool StrongIntervenerJumps(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || Intervener != BidLetter || ContractLevelChar() >= '3' || v.OwnLast.Strain == 'b' || TotalPts < 19 ||
        !PartnerHoldsContract())
        return c.Ended;
    const WideChar newSuit = NewBiddableSuit();
    if (newSuit != 'b') {
        c.Strain = newSuit;
        if (newSuit != v.OwnLast.Strain) {
            MarkJumpShift(c.Strain);
            Auction.NewLevel = ContractLevelPlus(c.Strain > v.OwnLast.Strain ? 1 : 2);
            c.Decided = true;
        }
    }
    if (c.Decided || v.LastSuitLen < 4) return c.Ended;
    if ((v.OwnLast.Strain == 'c' || v.OwnLast.Strain == 'd') && v.LastSuitLen < 5 && StopsOppSuit(true)) {
        c.BidNoLevel('t');
        return c.Ended;
    }
    c.Strain = v.OwnLast.Strain;
    MarkSideJumpBid();
    Auction.NewLevel = ContractLevelPlus(2);
    c.Decided = true;
    return c.Ended;
}

bool PassAfterOwnNotrump(RebidState& c)
{
    const RebidValues& v = c.V;
    const TCallRec second = SideSecondBidNow();
    if (Free(c) && Auction.Contract.By != BidLetter && v.OwnLast.Strain == 'b' && v.OwnFirst.By == BidLetter &&
        ContractLevelChar() >= '2' && TotalPts < 19 && second.Level == '1' && second.Strain == 't')
        c.ChoosePass();
    return c.Ended;
}

bool PartnersSuitAfterPass(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || Auction.Contract.By == BidLetter || v.OwnFirst.By != PartnerLetter() || v.FirstSuitLen < 4 ||
        v.OwnLast.Strain != 'b' || TotalPts < 16 || v.OwnFirst.Strain == 'c')
        return c.Ended;
    c.Strain = v.OwnFirst.Strain;
    if (ContractLevelChar() == '1') {
        MarkSideJumpBid();
        Auction.NewLevel = ContractLevelPlus(2);
    } else {
        Auction.NewLevel = '1';
    }
    SetSideAgreedSuit(c.Strain);
    c.Decided = true;
    return c.Ended;
}

bool RaiseOverTheirGame(RebidState& c)
{
    const RebidValues& v = c.V;
    if (Free(c) && ContractLevelChar() == '4' && ByNoneOf(BidLetter, 'D', 'Z', BidLetter) && v.LastSuitLen >= 4 && AdjPts >= 19 &&
        SideOvercaller() == ' ' && !SideJumpBid()) {
        c.Bid(v.OwnLast.Strain, '1');
        SetSideAgreedSuit(c.Strain);
    }
    return c.Ended;
}

// ---- Game and slam moves in the agreed suit.
bool AceAskWithShortnessInTheirSuit(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || OppMadeTakeoutDbl() || v.OppLastStrain == ' ' || v.AgreedStrain <= 'c' ||
        v.AgreedStrain <= v.OppLastStrain || !SideJumpBid() || CountAces() < 2 || AdjPts < 19 ||
        SideOvercaller() != ' ' || IsConvOn("LmtRF") || SuitOfLength(1) != v.OppLastStrain || AceAskUnsuitable())
        return c.Ended;
    StartAceAsk(c.Decided, c.Strain);
    return c.Ended;
}

bool AgreedSuitOverTheirGame(RebidState& c)
{
    const RebidValues& v = c.V;
    const i32 theirSuit = OppFirstBidSuit();
    const bool under = NotRedoubledNorOwn() && ContractStrain() < v.AgreedStrain && v.AgreedStrain != 'b';
    if (Free(c) && under && OppAgreedSuit() != 'b' && ContractLevelChar() == '4' && AdjPts >= 18 && OppFirstBidNow().Strain != ' ' &&
        !HoldsCard(theirSuit, 3) && RankIn(v.AgreedStrain, 2) == kKing)
        DecideStrain(c, v.OwnLast.Strain);
    if (Free(c) && under && v.SideMark && ContractLevelChar() <= '5' && OppAgreedSuit() != 'b' && !HoldsCard(theirSuit, 2) &&
        v.AgreedStrain == v.LongLetter && v.LongLen >= 7 && LongScore(v) >= 11)
        DecideStrain(c, v.AgreedStrain);
    if (Free(c) && under && ContractLevelChar() == '4' && v.AgreedStrain >= 'h' && AdjPts >= 16 && OppAgreedSuit() == 'b' &&
        !HoldsCard(theirSuit, 3) && v.AgreedStrain == v.LongLetter && v.LongLen >= 5 && LongScore(v) >= 9 &&
        SideJumpBid())
        DecideStrain(c, v.AgreedStrain);
    if (Free(c) && ContractLevelChar() == '4' && ByNoneOf(PartnerLetter(), 'D', BidLetter, 'Z') && v.LongLen >= 6 &&
        ContractStrain() < v.LongLetter && v.AgreedStrain == 'b' && AdjPts >= 16 && OppAgreedSuit() == 'b' &&
        LongScore(v) >= 9 && PartnerJumpShifted())
        DecideStrain(c, v.LongLetter);
    return c.Ended;
}

bool FirstSuitOverTheirThree(RebidState& c)
{
    const RebidValues& v = c.V;
    const TCallRec second = SideSecondBidNow();
    if (Free(c) && v.OwnFirst.Strain >= 'h' && AdjPts >= 9 && ContractLevelChar() == '3' && ContractStrain() != 't' &&
        ContractStrain() < v.OwnFirst.Strain && ByNoneOf(PartnerLetter(), 'D', BidLetter, 'Z') && v.OwnLast.Strain == 'b' &&
        second.Strain == v.OwnFirst.Strain && second.By == v.OwnFirst.By && v.FirstSuitLen >= 2 &&
        RankIn(v.OwnFirst.Strain, 2) >= kTen && OppMadeTakeoutDbl() && OppAgreedSuit() != 'b' && OppsOvercalled()) {
        DecideStrain(c, v.OwnFirst.Strain);
        SetSideAgreedSuit(c.Strain);
    }
    const TCallRec oppSecond = OppSecondBidNow();
    if (Free(c) && ContractLevelChar() == '3' && v.OwnFirst.Strain < 'h' && v.OwnFirst.Strain == v.OwnLast.Strain &&
        v.OwnLast.Level == '2' && HCP >= 13 && second.By == v.OwnFirst.By && IsBalanced() && v.OppFirst.Level == '2' &&
        oppSecond.By == v.OppFirst.By && oppSecond.Strain == v.OppFirst.Strain && OppsOvercalled() && HasFirmStopper(true))
        DecideStrain(c, 't');
    return c.Ended;
}

// ---- The competitive double.
bool CompetitiveDoubleNow(RebidState& c)
{
    if (!Free(c) || !(ContractLevelChar() > '2' || ContractStrain() == 't')) return c.Ended;
    i32 result = 0;
    ConsiderCompetitiveDouble(result, c.Decided);
    if (!c.Decided) return c.Ended;
    StoreSideThirdBid();
    IncSideRound();
    c.CallMadeF = true;
    c.Ended = true;
    return c.Ended;
}

// Runs whether or not a call is decided: after partner's penalty double a
// strong hand asks for the side's call flag.
bool CallFlagAfterPenaltyDouble(RebidState& c)
{
    if (c.Ended || LastDoubler != PartnerLetter() || !CallFlags[3]) return c.Ended;
    const WideChar own = c.V.OwnLast.Strain;
    if ((TotalPts >= 16 && (own == 't' || own == 's' || own == 'h')) ||
        (TotalPts >= 19 && (own == 'd' || own == 'c')))
        c.CallFlagWanted = true;
    return c.Ended;
}

// ---- The notrump jump with a balanced 16 or more.
bool BalancedNotrumpJump(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || v.AgreedStrain != 'b' || PartnerHoldsContract() || ContractLevelChar() > '2' || !OppsOvercalled() ||
        v.LastSuitLen >= 4 || TotalPts < 16 || !IsBalanced() || c.SuitsToStop != 2 || c.StoppersHeld != 2)
        return c.Ended;
    if (OppAgreedSuit() != 'b' && !HasFirmStopper(false)) {
        Auction.NewLevel = '1';
    } else {
        Auction.NewLevel = ContractLevelChar() == '1' ? '2' : '3';
        c.CallFlagWanted = true;
        MarkJumpShift(c.Strain);
        if (ContractStrain() == 't') JumpShiftAlert = false;
    }
    DecideStrain(c, 't');
    return c.Ended;
}

// ---- Support for partner after their overcall.
bool SupportAfterOvercall(const RebidValues& v)
{
    if (v.LastSuitLen >= 4) return true;
    if (v.LastSuitLen != 3 || v.OwnLast.Strain < 'h' || IsConvOn("ACOLF")) return false;
    if (AdjPts >= 16) return true;
    if (v.OppLastStrain == v.OwnLast.Strain || v.OppLastStrain == v.OwnFirst.Strain) return v.LongLen >= 6;
    return true;
}

// The call of the support rule is made here; the rule set returns.
void MakeSupportCallNow(RebidState& c)
{
    MakeBid(c.Strain);
    c.CallMadeF = true;
    c.Ended = true;
}

bool SupportForPartner(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || v.AgreedStrain != 'b' || v.OppFirst.Level >= '3' || PartnerHoldsContract() ||
        PartnerPenaltyDoubled())
        return c.Ended;
    if (!(ContractLevelChar() <= '3' || (ContractLevelChar() == '4' && ContractStrain() < v.OwnLast.Strain)) || !OppsOvercalled()) return c.Ended;
    if (!SupportAfterOvercall(v) || AdjPts < 15) return c.Ended;
    Auction.NewLevel = '1';
    bool ending = false;
    if (AdjPts >= 22 && (OppOvercaller() == ' ' || AdjPts >= 24 || !HasSingletonKQJ()) && !AceAskUnsuitable()) {
        StartAceAsk(c.Decided, c.Strain);
        ending = true;
    } else if (AdjPts >= 19 && ContractLevelChar() < '3' && v.LastSuitLen == 3 && v.OwnLast.Strain >= 'h' &&
               !IsConvOn("SupportDbF")) {
        c.Strain = v.OppLastStrain;
        SetSideCallFlag();
        c.Decided = true;
        ConsultManualIfOn();
        EnterBidStrain(c.Strain);
        FinishCall();
        SaveLastBid();
        c.CallMadeF = true;
        c.Ended = true;
        return c.Ended;
    } else if (ContractLevelChar() < '3' && v.LastSuitLen < 4 && v.LongLen >= 6 && LongScore(v) >= 10 &&
               (TotalPts >= 16 || ContractStrain() < v.LongLetter)) {
        DecideStrain(c, v.LongLetter);
        MakeSupportCallNow(c);
        return c.Ended;
    } else if (ContractLevelChar() <= '3' && v.LastSuitLen < 4 && v.LongLen < 7 && LongScore(v) < 10 && HCP >= 19 &&
               OppsOvercalled() && StopsOppSuit(true) && (!HasSingleton() || HasSingletonKQJ()) && !HasVoid()) {
        c.Strain = 't';
        Auction.NewLevel = '3';
        if (ContractLevelChar() == '2') MarkJumpShift('t');
        c.Decided = true;
        MakeSupportCallNow(c);
        return c.Ended;
    } else {
        c.Strain = v.OwnLast.Strain;
        ending = true;
    }
    if (!ending) return c.Ended;
    if (ContractLevelChar() == '3' && AdjPts >= 19 && ContractStrain() < v.OwnLast.Strain) Auction.NewLevel = '4';
    SetSideAgreedSuit(v.OwnLast.Strain);
    c.Decided = true;
    return c.Ended;
}

// ---- Strong hands after the side's call flag.
void CueBidWithCallFlag(RebidState& c)
{
    Auction.NewLevel = '1';
    c.Strain = c.V.OppLastStrain;
    ConsultManualIfOn();
    SetSideFlag(true);
    c.CallFlagWanted = true;
    c.Decided = true;
}

void LongSuitBelowPartners(RebidState& c)
{
    const RebidValues& v = c.V;
    if (AdjPts >= 16 && v.OwnLast.Strain >= 'h') {
        c.Strain = FourCardSuitToBid(true, c.Decided);
        if (!c.Decided) c.Strain = PickThreeCardSuit(c.Decided);
        return;
    }
    if (!PartnerIsPassedHand() && v.OwnLast.Strain != 't' && c.StoppersHeld >= 3 && c.SuitsToStop == 3 &&
        TotalPts >= 19 && StopsOppSuit(false) && ContractLevelChar() <= '3' && v.LongLen <= 6 &&
        (v.LongSuit == kClubs || v.LongSuit == kDiamonds)) {
        c.Strain = 't';
        if (ContractLevelChar() <= '2') {
            Auction.NewLevel = '3';
            MarkJumpShift('t');
        } else {
            Auction.NewLevel = '1';
        }
        c.Decided = true;
        return;
    }
    // A pass is chosen without deciding: later rules still run and the
    // closing step passes.
    PassChosenF = true;
}

bool StrongHandsAfterCallFlag(RebidState& c)
{
    const RebidValues& v = c.V;
    if (!Free(c) || v.AgreedStrain != 'b' || !SideCallFlag() || ContractLevelChar() > '3' || PartnerHoldsContract()) return c.Ended;
    Auction.NewLevel = '1';
    // Two further tests compare the contract's strain with a level
    // character, which no strain equals; they can never fire and are left out.
    if (v.LongSuit != 0 && ContractStrain() > v.LongLetter && v.OwnLast.Strain != 'b' && v.LongLetter < v.OwnLast.Strain) {
        LongSuitBelowPartners(c);
        return c.Ended;
    }
    if (!Prefs.Basic && TotalPts >= 19 && !StopsOppSuit(false) && IsBalanced()) {
        CueBidWithCallFlag(c);
        return c.Ended;
    }
    if (v.LongLen >= 5 && v.LongLetter == v.OwnFirst.Strain && RhoHasPassed()) {
        DecideStrain(c, v.LongLetter);
        return c.Ended;
    }
    if (v.LongLen >= 7 && TotalPts >= 16 && (ContractLevelChar() <= '2' || (ContractLevelChar() == '3' && ContractStrain() < v.LongLetter))) {
        DecideStrain(c, v.LongLetter);
        return c.Ended;
    }
    if (v.OwnLast.Strain == 'b' && RhoHasPassed() && !StopsOppSuit(false) && ContractLevelChar() <= '3' &&
        Doubler == BidLetter && IsConvOn("ModernTkOutResponseF") && OppMadeTakeoutDbl())
        CueBidWithCallFlag(c);
    return c.Ended;
}

} // namespace

void CompletionMajorsAndSlamMoves(RebidState& c)
{
    using Rule = RuleOf<RebidState>;
    static constexpr Rule kRules[] = {
        FourCardMajorOverMinor,  AdvancerAfterPartnersPass,      StrongIntervenerJumps,
        PassAfterOwnNotrump,     PartnersSuitAfterPass,          RaiseOverTheirGame,
        AceAskWithShortnessInTheirSuit, AgreedSuitOverTheirGame, FirstSuitOverTheirThree,
        CompetitiveDoubleNow,    CallFlagAfterPenaltyDouble,     BalancedNotrumpJump,
        SupportForPartner,       StrongHandsAfterCallFlag,
    };
    for (Rule rule : kRules)
        if (rule(c)) return;
}

} // namespace kestrix
