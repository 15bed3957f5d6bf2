#include "bidding/competitive/user_doubles.h"

#include <initializer_list>
#include <optional>

#include "bidding/common/auction_readings.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/lead_directing_doubles.h"
#include "core/first_bid_tests.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/deal_flags.h"
#include "core/prefs.h"
#include "core/alert_flags.h"
#include "bidding/common/bidding_markers.h"
#include "bidding/common/hand_tests.h"
#include "core/vocabulary.h"

namespace kestrix {

namespace {

constexpr WideChar kUser = 'S', kPartner = 'N';

// ---- Vocabulary of the rules ----

bool None(const TCallRec& c) { return c.By == ' '; }  // a cell that holds no call
bool NT(WideChar s) { return s == 't'; }

struct View {
    TCallRec k, lb, o1, o2, o3, b1, b2, sideLast;
    i32 ols = -1, sfs = -1;
    i32 sideRound = 0, oppRound = 0;
    bool partnerPassed = false;
};

View Look()
{
    View v;
    v.k = Auction.Contract;
    v.lb = Auction.LastBid;
    OppFirstBid(v.o1);
    OppSecondBid(v.o2);
    OppThirdBid(v.o3);
    SideFirstBid(v.b1);
    SideSecondBid(v.b2);
    SideLastCall(v.sideLast);
    v.ols = LetterToSuit(OppLastSuit());
    v.sfs = SideFirstBidSuit();
    v.sideRound = SideRound();
    v.oppRound = OppRound();
    v.partnerPassed = PartnerIsPassedHand();
    return v;
}

bool OlsSuit(const View& v) { return v.ols >= 1 && v.ols <= 4; }
bool Doubled(const View& v) { return v.k.By == 'D'; }
bool NotDoubled(const View& v) { return v.k.By != 'D' && v.k.By != 'Z'; }
bool BidderNoneOf(const View& v, std::initializer_list<WideChar> letters)
{
    for (WideChar l : letters)
        if (v.k.By == l) return false;
    return true;
}

// 5+ cards with the third card ten or better (min3) and the top card at least top.
bool GoodFive(i32 suit, i32 min3, i32 top) { return HandSuitLen(suit) >= 5 && HandRank(suit, 3) >= min3 && HandRank(suit, 1) >= top; }

// ---- The outcomes ----

UserDoubleResult Refuse()
{
    HumanDblEnteredF = true;
    return UserDoubleResult::Refused;
}

// The double is made: the side's round is counted and the user's turn ends.
UserDoubleResult EndTurnWithDouble()
{
    IncSideRound();
    HumanCallDoneF = true;
    return UserDoubleResult::Recorded;
}

// The special doubles: the call is recorded and counted, with the rule's extras.
UserDoubleResult PlainBookkeeping()
{
    HumanDblF = true;
    MakeDoubleCall();
    return EndTurnWithDouble();
}

UserDoubleResult SupportDouble(const View& v, bool setAgreed)
{
    const UserDoubleResult r = PlainBookkeeping();
    SupportDblAlert = true;
    if (setAgreed) SetSideAgreedSuit(v.b2.Strain);
    return r;
}

UserDoubleResult NegativeDouble()
{
    const UserDoubleResult r = RecordUserTakeoutDouble();
    NegDoubler = kUser;
    if (Prefs.ANgDb) NegativeDblAlert = true;
    return r;
}

UserDoubleResult ResponsiveTakeout()
{
    const UserDoubleResult r = RecordUserTakeoutDouble();
    ResponsiveDblAlert = true;
    return r;
}

// ---- The rules: each gives the outcome when it applies, nothing otherwise;
// the first that applies decides ----

using Outcome = std::optional<UserDoubleResult>;
using Rule = Outcome (*)(const View&);

template <std::size_t N>
Outcome FirstRuleThatApplies(const Rule (&rules)[N], const View& v)
{
    for (Rule rule : rules)
        if (const Outcome o = rule(v)) return o;
    return std::nullopt;
}

// ---- Before the groups ----

Outcome ResponsiveAfterPartnersNegativeDouble(const View& v)
{
    if (v.k.Level <= '2' && NegDoubler == kPartner && v.sideRound == 2 && OppAgreedSuit() >= 'h' &&
        OppAgreedSuit() != 't')
        return ResponsiveTakeout();
    return std::nullopt;
}

Outcome PenaltyAfterNegativeDoubleAndNewSuit(const View& v)
{
    if ((NegDoubler == kUser || NegDoubler == kPartner) && v.sideRound >= 2 && !None(v.o2) && v.o2.Strain != v.o1.Strain)
        return RecordUserPenaltyDouble();
    return std::nullopt;
}

Outcome PenaltyOfLateThreeNT(const View& v)
{
    if (!Prefs.Basic && !NT(v.o1.Strain) && v.sideRound == 0 && v.lb.Level == '3' && NT(v.lb.Strain) &&
        v.oppRound > 2)
        return RecordUserPenaltyDouble();
    return std::nullopt;
}

Outcome DoubleOfGamblingThreeNT(const View& v)
{
    if (AdvancedLevel() && Gambling3NTBidder != '0' && Gambling3NTBidder != ' ' && v.sideRound == 0 && v.lb.Level == '3' &&
        NT(v.lb.Strain)) {
        const UserDoubleResult r = PlainBookkeeping();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return r;
    }
    return std::nullopt;
}

bool SupportDoubleOfPartnersMajor(const View& v)
{
    return !NT(v.k.Strain) && IsConvOn("SupportDbF") && v.sideRound == 2 && SideOvercaller() == ' ' && v.lb.Level <= '2' &&
           v.b1.By == kUser && v.b2.By == kPartner && (v.b2.Strain == 'h' || v.b2.Strain == 's') &&
           v.b2.Strain > v.k.Strain && LhoIsPassedHand();
}

Outcome SupportDoubleOverSuit(const View& v)
{
    if (SupportDoubleOfPartnersMajor(v)) return SupportDouble(v, true);
    return std::nullopt;
}

// ---- The first group: the user's side has not bid, or partner has passed ----

Outcome RefuseRedoubleAfterOwnDouble(const View& v)
{
    if (CallFlags[2] && v.k.By == kPartner && LastDoubler == kUser && CallFlags[1] && v.oppRound == 0 &&
        v.sideRound == 0)
        return Refuse();
    return std::nullopt;
}

Outcome PenaltyOfTransferSuit(const View& v)
{
    if (TransferDoneF && TransferPendingF && OlsSuit(v) && HandSuitLen(v.ols) >= 5 && HandRank(v.ols, 3) >= 9)
        return RecordUserPenaltyDouble();
    return std::nullopt;
}

Outcome PenaltyInSidesOwnSuit(const View& v)
{
    if (AdvancedLevel() && v.k.Strain == v.b1.Strain && TotalPts < 16 && v.k.By != v.b1.By && v.k.By != kPartner &&
        GoodFive(v.sfs, 10, 13))
        return RecordUserPenaltyDouble();
    return std::nullopt;
}

// Over the opponents' notrump opening: take-out in the cases below, else
// penalty; a penalty double of 1NT is the side's first bid with DONT, an
// overcall with natural defences.
Outcome OverEnemyNotrumpOpening(const View& v)
{
    if (!(NT(v.o1.Strain) && OppOvercaller() == ' ')) return std::nullopt;
    if (!IsEnemyConvOn("JTBF") && v.k.Level == '2' && OlsSuit(v) && v.sideRound == 0 && v.partnerPassed)
        return RecordUserTakeoutDouble();
    if (v.k.Level == '1' && IsConvOn("AstroF") && !IsEnemyConvOn("T12_14")) return RecordUserTakeoutDouble();
    if (IsEnemyConvOn("JTBF") && TransferDoneF && v.k.Level == '2' && OlsSuit(v) && v.sideRound == 0 && v.partnerPassed)
        return RecordUserTakeoutDouble();
    if (IsEnemyConvOn("T12_14") && !TransferDoneF &&
        ((v.k.Level == '1' && v.ols == -1 && v.sideRound == 0 && None(v.o2)) ||
         (v.k.Level == '2' && OlsSuit(v) && v.sideRound == 1)) &&
        !IsPassedHand())
        return RecordUserTakeoutDouble();
    const UserDoubleResult r = RecordUserPenaltyDouble();
    if (v.k.Level == '1' && NT(v.k.Strain)) {
        if (IsConvOn("D_O_N_TF")) StoreSideFirstBid();
        else if (IsConvOn("NaturalF")) RecordSideOvercaller();
    }
    return r;
}

Outcome CheckAfterSidesTwoClubs(const View& v)
{
    if (IsConvOn("TwoWeakBidF") && OppOvercaller() != ' ' && !HasPassed() && NotDoubled(v) && v.k.Level <= '3' &&
        v.lb.By != 'D' && v.b1.Level == '2' && v.b1.Strain == 'c')
        return CheckUserDouble();
    return std::nullopt;
}

// After the user's opening and an overcall, a double of the opponents'
// notrump directs the lead.
Outcome LeadDirectingDoubleOfEnemyNotrump(const View& v)
{
    if (!HasPassed() && v.b1.By == kUser && v.partnerPassed && NotDoubled(v) && OppOvercaller() != ' ' &&
        v.k.Level >= '2' && NT(v.lb.Strain) && v.lb.By != kUser && v.lb.By != kPartner && v.lb.By != 'D') {
        const UserDoubleResult r = CheckUserDouble();
        MarkLeadDirectingDouble();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return r;
    }
    return std::nullopt;
}

Outcome CheckOverEnemyWeakTwoInMinor(const View& v)
{
    if (v.k.Level < '3' && (v.ols == 3 || (v.ols == 4 && IsConvOn("BenjF"))) && OppOpenedWeakTwo())
        return CheckUserDouble();
    return std::nullopt;
}

Outcome CheckAfterTakeoutOfEnemyWeakTwo(const View& v)
{
    if (v.sideRound == 1 && v.b1.By == kUser && SideMadeTakeoutDbl() && v.o1.Strain != OppLastSuit() && !None(v.o2) &&
        v.partnerPassed && v.k.By != 'Z' && OppOpenedWeakTwo() && v.o1.Strain != 'c' &&
        !(v.o1.Strain == 'd' && IsEnemyConvOn("BenjF")) && !HasPassed() && NotDoubled(v) && v.k.Level <= '3' &&
        v.lb.By != 'D')
        return CheckUserDouble();
    return std::nullopt;
}

Outcome TakeoutOfLowContract(const View& v)
{
    if (!HasPassed() && NotDoubled(v) && v.k.Level <= '2' && v.lb.By != 'D' && !NT(v.lb.Strain))
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

// Four hearts or five of anything after the opponents opened at the three
// level or higher.
Outcome TakeoutOfHighEnemyOpening(const View& v)
{
    if (OppsFirstBidThreePlus() && !HasPassed() && v.k.By != kUser && v.k.By != 'D' && v.k.Level == '4' &&
        v.ols == 2 && v.lb.By != 'D')
        return RecordUserTakeoutDouble();
    if (OppsFirstBidThreePlus() && OppOvercaller() == ' ' && v.k.By != kUser && v.k.By != 'D' && v.k.Level == '5' &&
        v.lb.By != 'D')
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutOfGameAfterEnemyWeakTwo(const View& v)
{
    if (IsEnemyConvOn("TwoWeakBidF") && OppOvercaller() == ' ' && !HasPassed() && NotDoubled(v) && v.k.Level == '4' &&
        v.lb.By != 'D' && OppAgreedSuit() >= 'h' && OppAgreedSuit() != 't' && !IsPassedHand() && v.partnerPassed &&
        v.o1.Level == '2' && v.o1.Strain > 'c' && !NT(v.o1.Strain))
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutOfPreemptWithQuickTricks(const View& v)
{
    if (OppsFirstBidThreePlus() && None(v.b1) && OppAgreedSuit() >= 'h' && OppAgreedSuit() != 't' && v.k.Level < '6' &&
        QuickTricks >= 3 && HandSuitLen(v.ols) < 3)
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutOfOneLevelAfterEnemyRounds(const View& v)
{
    if (v.k.Level == '1' && v.oppRound >= 2) return RecordUserTakeoutDouble();
    return std::nullopt;
}

// Over the opponents' three-level opening, alone in the auction: a suit
// contract when RHO has passed, or a major contract with their suit
// stopped, four of the other major and three suits stopped.
Outcome TakeoutOfThreeLevelOpening(const View& v)
{
    const bool unopposedPreempt = OppsFirstBidThreePlus() && v.k.Level == '3' && v.oppRound == 1 &&
                                  OppOvercaller() == ' ' && !NT(v.o1.Strain) && !SideMadeTakeoutDbl() &&
                                  BidderNoneOf(v, {'D', 'Z', kUser}) && OlsSuit(v) && None(v.o2) && !HasPassed();
    if (unopposedPreempt && !NT(v.k.Strain) && RhoHasPassed()) return RecordUserTakeoutDouble();
    if (unopposedPreempt && v.k.Strain >= 'h' && v.k.Strain != 't' && StopsOppSuit(true) && HasFourOfOppsOtherMajor() &&
        CountStoppedSuits(true) >= 3)
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutAfterOwnOpeningAndOvercall(const View& v)
{
    if (OppOvercaller() != ' ' && v.k.Level < '5' && NotDoubled(v) && v.oppRound == 1 && v.sideRound == 1 &&
        !NT(v.o1.Strain) && !NT(v.k.Strain) && !SideMadeTakeoutDbl() && OlsSuit(v) && None(v.o2) && v.partnerPassed &&
        v.b1.By == kUser && RhoHasPassed() && !HasPassed())
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutOfThreeLevelSuitOpening(const View& v)
{
    if (v.k.Level == '3' && None(v.b1) && v.oppRound == 1 && OppsFirstBidThreePlus() && OlsSuit(v) &&
        OppOvercaller() == ' ' && None(v.o2))
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutOfFourOfMinorAfterHighOpening(const View& v)
{
    if (OppsFirstBidThreePlus() && v.k.Strain < 'h' && BidderNoneOf(v, {kPartner, 'D', 'Z', kUser}) &&
        v.k.Level == '4')
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutOfThreeOfMinorAfterSidesTakeout(const View& v)
{
    if (v.k.Strain < 'h' && BidderNoneOf(v, {kPartner, 'D', 'Z', kUser}) && v.k.Level == '3' && v.sideRound == 1 &&
        SideMadeTakeoutDbl() && OppAgreedSuit() != 'b' && v.partnerPassed)
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutAfterEnemyTakeoutDouble(const View& v)
{
    if (Doubled(v) && v.k.Level <= '2' && v.sideRound == 1 && OppMadeTakeoutDbl() && v.partnerPassed)
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

UserDoubleResult FirstGroup(const View& v)
{
    static constexpr Rule kRules[] = {
        RefuseRedoubleAfterOwnDouble,
        PenaltyOfTransferSuit,
        PenaltyInSidesOwnSuit,
        OverEnemyNotrumpOpening,
        CheckAfterSidesTwoClubs,
        LeadDirectingDoubleOfEnemyNotrump,
        CheckOverEnemyWeakTwoInMinor,
        CheckAfterTakeoutOfEnemyWeakTwo,
        SupportDoubleOverSuit,
        TakeoutOfLowContract,
        TakeoutOfHighEnemyOpening,
        TakeoutOfGameAfterEnemyWeakTwo,
        TakeoutOfPreemptWithQuickTricks,
        TakeoutOfOneLevelAfterEnemyRounds,
        TakeoutOfThreeLevelOpening,
        TakeoutAfterOwnOpeningAndOvercall,
        TakeoutOfThreeLevelSuitOpening,
        TakeoutOfFourOfMinorAfterHighOpening,
        TakeoutOfThreeOfMinorAfterSidesTakeout,
        TakeoutAfterEnemyTakeoutDouble,
    };
    if (const Outcome o = FirstRuleThatApplies(kRules, v)) return *o;
    return CheckUserDouble();
}

// ---- The second group: the opponents' third round, or partner has bid ----

Outcome LebensohlTakeoutOverThreeLevel(const View& v)
{
    if (IsConvOn("LebensohlF") && v.k.By != kPartner && v.b1.By == kPartner && v.b1.Level == '1' && NT(v.b1.Strain) &&
        v.k.Level == '3' && OppOvercaller() != ' ' && v.sideRound == 1)
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome StaymanDoubleOfTwoClubs(const View& v)
{
    if (((IsConvOn("LebensohlF") && IsEnemyConvOn("CappellettiF")) || IsEnemyConvOn("D_O_N_TF")) && v.k.By != kPartner &&
        v.b1.By == kPartner && v.b1.Level == '1' && v.k.Level == '2' && v.k.Strain == 'c' && OppOvercaller() != ' ' &&
        v.sideRound == 1) {
        MarkStaymanUsed();
        return PlainBookkeeping();
    }
    return std::nullopt;
}

Outcome TakeoutAfterSidesSecondDouble(const View& v)
{
    if (v.k.Level <= '3' && v.k.By != 'N' && v.k.By != 'S' && !NT(v.k.Strain) && OlsSuit(v) &&
        v.sideLast.Strain == 'b' && v.b2.By == 'D')
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome LebensohlDouble(const View& v)
{
    if ((IsConvOn("LebensohlF") || (IsEnemyConvOn("D_O_N_TF") && v.k.Level == '2' && (v.ols == 4 || v.ols == 2))) &&
        !IsEnemyConvOn("CappellettiF") && v.k.By != kPartner && v.b1.By == kPartner && v.b1.Level == '1' &&
        NT(v.b1.Strain) && v.k.By != kUser && v.k.Level <= '3' && OppOvercaller() != ' ' && v.sideRound == 1) {
        if (!IsEnemyConvOn("D_O_N_TF")) LebensohlAlert = true;
        return PlainBookkeeping();
    }
    return std::nullopt;
}

Outcome NegativeDoubleOfOvercall(const View& v)
{
    if (IsConvOn("NegDblF") && v.k.By != kPartner && v.b1.By == kPartner && !NT(v.b1.Strain) && v.k.By != kUser &&
        !NT(v.k.Strain) && v.k.Level <= '2' && OppOvercaller() != ' ' && v.sideRound == 1 &&
        !(SideOpenedWeakTwo() && !SideFirstBidStrongTwo() && OlsSuit(v)) &&
        !(SideFirstBidStrongTwo() && LeadDirDbl && LeadDirDblBid.Suit == 3))
        return NegativeDouble();
    return std::nullopt;
}

// At the three level, over the opponents' suit just below the side's agreed
// major.
Outcome MaximalOvercallDouble(const View& v)
{
    if (AdvancedLevel() && OppAgreedSuit() != 'b' && (v.sideRound == 2 || (v.sideRound == 3 && v.b1.Level == '1' &&
                                                                      v.b1.Strain == 'c')) &&
        SideOvercaller() == ' ' && v.lb.Level == '3' && v.b1.By == kUser && v.b2.By == kPartner) {
        const bool later = LhoIsPassedHand() && v.oppRound == 1 && v.sideRound >= 2;
        const bool hearts = SideAgreedSuit() == 'h' && (OppAgreedSuit() == 'd' || (OppLastSuit() == 'd' && later));
        const bool spades = SideAgreedSuit() == 's' && (OppAgreedSuit() == 'h' || (OppLastSuit() == 'h' && later));
        if (hearts || spades) {
            const UserDoubleResult r = PlainBookkeeping();
            if (Prefs.AMaxDbF) MaxOvercallDblAlert = true;
            return r;
        }
    }
    return std::nullopt;
}

// After partner's take-out double of a weak two.
Outcome ResponsiveOverEnemyWeakTwo(const View& v)
{
    if (AdvancedLevel() && OppOpenedWeakTwo() && OppAgreedSuit() != 'b' && !OppsFirstBidStrongTwo() &&
        SideMadeTakeoutDbl() && v.b1.By == kPartner && v.b1.Strain == ' ' && !v.partnerPassed && v.lb.Level <= '3')
        return ResponsiveTakeout();
    if (AdvancedLevel() && OppOpenedWeakTwo() && SideMadeTakeoutDbl() && v.b1.By == kPartner && v.b1.Strain == ' ' &&
        v.o1.Strain >= 'h' && v.o1.Strain != 't' && !v.partnerPassed && v.lb.Level <= '3' && OppAgreedSuit() > 'd' &&
        OppAgreedSuit() != 't')
        return ResponsiveTakeout();
    return std::nullopt;
}

Outcome CheckAfterEnemyNotrumpRebid(const View& v)
{
    if (v.k.Level == '2' && v.oppRound == 3 && v.sideRound == 0 && !SideMadeTakeoutDbl() && IsPassedHand() &&
        v.partnerPassed && v.o1.Strain == v.k.Strain && NT(v.o2.Strain))
        return CheckUserDouble();
    return std::nullopt;
}

Outcome TakeoutBeforeSideHasBid(const View& v)
{
    if (v.k.Level <= '3' && !SideMadeTakeoutDbl() && BidderNoneOf(v, {'N', 'D', 'Z', 'S'}) && !NT(v.k.Strain) &&
        OlsSuit(v) && None(v.b1) && None(v.b2) && OppOvercaller() == ' ' && (v.k.Level <= '2' || !OppOpenedStrongTwo()))
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutOfFourHeartsOpening(const View& v)
{
    if (v.ols == 2 && v.k.By != kPartner && v.k.By != kUser && v.o1.Level == '4' && v.k.Level == '4' &&
        !NT(v.k.Strain) && OppOvercaller() == ' ' && v.sideRound == 0)
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutAfterOwnBidAndOvercall(const View& v)
{
    if (v.k.Level <= '3' && !NT(v.k.Strain) && !SideMadeTakeoutDbl() && BidderNoneOf(v, {'N', 'D', 'Z', 'S'}) &&
        OlsSuit(v) && v.b1.By == 'S' && None(v.b2) && OppOvercaller() != ' ' && v.partnerPassed)
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutOfOneLevelAfterNegativeDouble(const View& v)
{
    if (v.k.Level == '1' && OppMadeTakeoutDbl() && NegDoubler != ' ' && NegDoubler != '0' && Doubled(v) &&
        IsBalanced() && v.b1.Strain < 'h' && v.b1.By == 'N' && None(v.b2))
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome NegativeTakeoutOfLowOvercall(const View& v)
{
    if (v.k.Level <= '2' && !NT(v.k.Strain) && !SideMadeTakeoutDbl() && BidderNoneOf(v, {'N', 'D', 'Z', 'S'}) &&
        OlsSuit(v) && OppOvercaller() != ' ' && !(SideOpenedWeakTwo() && !SideFirstBidStrongTwo()) && IsConvOn("NegDblF"))
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome AstroDoubleOfOneNT(const View& v)
{
    if (v.k.Level == '1' && NT(v.o1.Strain) && OppOvercaller() == ' ' && IsConvOn("AstroF") && !IsEnemyConvOn("T12_14"))
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutAfterEnemyNotrumpResponse(const View& v)
{
    if (v.k.Level <= '2' && !NT(v.o1.Strain) && !NT(v.k.Strain) && !SideMadeTakeoutDbl() &&
        BidderNoneOf(v, {'N', 'D', 'Z', 'S'}) && OlsSuit(v) && NT(v.o2.Strain))
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

bool EnemyPreempted() { return PreemptBidder != ' ' && PreemptBidder != kUser && PreemptBidder != kPartner; }

Outcome NegativeDoubleOfPreemptiveOvercall(const View& v)
{
    if (EnemyPreempted() && v.k.Level == '3' && !NT(v.k.Strain) && v.b1.By == kPartner && v.b1.Level == '1' &&
        !NT(v.b1.Strain) && v.o1.Level == '3' && !NT(v.o1.Strain) && !SideMadeTakeoutDbl() &&
        BidderNoneOf(v, {'N', 'D', 'Z', 'S'}) && OppOvercaller() != ' ' && OlsSuit(v) && None(v.o2) && IsConvOn("NegDblF"))
        return NegativeDouble();
    return std::nullopt;
}

Outcome TakeoutOfFourOfMinorAfterPreempt(const View& v)
{
    if (EnemyPreempted() && v.k.Strain < 'h' && BidderNoneOf(v, {kPartner, 'D', 'Z', kUser}) && v.k.Level == '4')
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome TakeoutAfterPartnersMinorOvercall(const View& v)
{
    if (AdvancedLevel() && v.b1.Strain < 'h' && v.sideRound == 1 && v.k.Level == '3' && v.k.Strain < 'h' &&
        !SideMadeTakeoutDbl() && BidderNoneOf(v, {kPartner, 'D', 'Z', kUser}) && OlsSuit(v) &&
        SideOvercaller() == kPartner && v.o1.Strain < 'h' && v.o1.Strain == v.k.Strain)
        return RecordUserTakeoutDouble();
    return std::nullopt;
}

Outcome SupportDoubleOverNotrump(const View& v)
{
    if (NT(v.k.Strain) && IsConvOn("SupportDbF") && v.sideRound == 2 && OppOvercaller() != ' ' && v.lb.Level == '1' &&
        v.b1.By == kUser && v.b2.By == kPartner && (v.b2.Strain == 'h' || v.b2.Strain == 's') && LhoIsPassedHand())
        return SupportDouble(v, false);
    return std::nullopt;
}

UserDoubleResult SecondGroup(const View& v)
{
    static constexpr Rule kRules[] = {
        LebensohlTakeoutOverThreeLevel,
        StaymanDoubleOfTwoClubs,
        TakeoutAfterSidesSecondDouble,
        LebensohlDouble,
        NegativeDoubleOfOvercall,
        MaximalOvercallDouble,
        SupportDoubleOverSuit,
        ResponsiveOverEnemyWeakTwo,
        CheckAfterEnemyNotrumpRebid,
        TakeoutBeforeSideHasBid,
        TakeoutOfFourHeartsOpening,
        TakeoutAfterOwnBidAndOvercall,
        TakeoutOfOneLevelAfterNegativeDouble,
        NegativeTakeoutOfLowOvercall,
        AstroDoubleOfOneNT,
        TakeoutAfterEnemyNotrumpResponse,
        NegativeDoubleOfPreemptiveOvercall,
        TakeoutOfFourOfMinorAfterPreempt,
        TakeoutAfterPartnersMinorOvercall,
        SupportDoubleOverNotrump,
    };
    if (const Outcome o = FirstRuleThatApplies(kRules, v)) return *o;
    return CheckUserDouble();
}

// ---- The penalty double and its lead-directing marks ----

// What the lead-directing rules read of the penalty double just made.
struct PenaltyDouble {
    View v;
    bool isDouble = false;     // not a redouble
    i32 level = 0;             // the contract's level as a number
    i32 contractSuit = 0;
    bool noSplinter = false;   // nobody made a splinter bid
};

i32 Digit(WideChar level) { return level >= '0' && level <= '9' ? level - '0' : 0; }

// A double of the contract, or a redouble; the contract is marked and kept
// as the side's last call.
void RecordPenaltyCall()
{
    HumanDblF = true;
    MarkPenaltyDbl();
    MakeDoubleCall();
    if (Auction.DblFactor == 4) {
        CallFlags[3] = false;
        Auction.Contract.By = 'Z';
    } else {
        Auction.Contract.By = 'D';
    }
    StoreSideLastCall(Auction.Contract);
}

PenaltyDouble ReadPenaltyDouble()
{
    PenaltyDouble d;
    d.v = Look();
    d.isDouble = Auction.DblFactor != 4;
    d.level = Digit(d.v.k.Level);
    d.contractSuit = LetterToSuit(d.v.k.Strain);
    d.noSplinter = SplinterBid.Bidder == ' ' || SplinterBid.Bidder == 0;
    return d;
}

// A double of a suit slam with a void, at the Advanced level, when partner
// would lead and the hand can ruff.
void LeadDirectingDoubleOfSlam(const PenaltyDouble& d)
{
    const View& v = d.v;
    if (AdvancedLevel() && d.noSplinter && v.k.Level >= '6' && !NT(v.k.Strain) && HasVoid() && PartnerWouldLead() &&
        (FindVoidForLeadDirDbl() || CountAces() >= 1 || (v.k.Level == '7' && v.oppRound == 1))) {
        const i32 doubledSuit = LetterToSuit(DoubledContract.Strain);
        const i32 trumps = DealState.TrumpSuit;
        if ((d.isDouble && HandSuitLen(doubledSuit) > 0) || (trumps >= 1 && trumps <= 4 && HandSuitLen(trumps) > 0))
            MarkLeadDirectingDouble(d.level, d.contractSuit);
    }
}

// ---- The first lead-directing cascade: the first that holds acts ----

void LeadDirectingOverEnemyWeakTwoInMinor(const PenaltyDouble& d, bool& Done)
{
    if (Done) return;
    const View& v = d.v;
    if (v.k.Level < '3' && v.o1.Level == '2' && (v.o1.Strain == 'c' || (v.o1.Strain == 'd' && IsConvOn("BenjF"))) &&
        OlsSuit(v) && OppOpenedWeakTwo()) {
        MarkLeadDirectingDouble();
        LeadDirDblBid.Suit = v.ols;
        Done = true;
    }
}

void LeadDirectingOfThreeNTAfterEnemyNotrump(const PenaltyDouble& d, bool& Done)
{
    if (Done) return;
    const View& v = d.v;
    if (AdvancedLevel() && None(v.b1) && v.k.Level == '3' && NT(v.k.Strain) && NT(v.o1.Strain) && v.o1.Level < '3' &&
        PartnerWouldLead() && v.oppRound == 2) {
        MarkLeadDirectingDouble();
        Done = true;
    }
}

// The suit is the would-be dummy's first suit; it is also the defenders'
// plan suit.
void LeadDirectingOfThreeNTAfterEnemySuit(const PenaltyDouble& d, bool& Done)
{
    if (Done) return;
    const View& v = d.v;
    if (AdvancedLevel() && None(v.b1) && v.k.Level == '3' && NT(v.k.Strain) && v.o1.Level < '3' &&
        (IsSuitStrain(v.o1.Strain) || v.o1.Strain == 'p') && PartnerWouldLead()) {
        MarkLeadDirectingDouble();
        for (const TCallRec* bid : {&v.o1, &v.o2, &v.o3})
            if (bid->By == DummyLetter && IsSuitStrain(bid->Strain)) {
                LeadDirDblBid.Suit = LetterToSuit(bid->Strain);
                PlanSuits[1] = LeadDirDblBid.Suit;
                break;
            }
        Done = true;
    }
}

void LeadDirectingWithGoodSuitOverEnemyTwoBid(const PenaltyDouble& d, bool& Done)
{
    if (Done) return;
    const View& v = d.v;
    if (((v.o1.Strain == 'c' && IsEnemyConvOn("TwoWeakBidF")) || (v.o1.Strain == 'd' && IsEnemyConvOn("BenjF"))) &&
        !NT(v.k.Strain) && OlsSuit(v) && GoodFive(v.ols, 9, 12) && v.oppRound == 2) {
        MarkLeadDirectingDouble(d.level, v.ols);
        LeadDirSuit = TLeadDirSuit{v.ols, 0};
        Done = true;
    }
}

void FirstLeadDirectingCascade(const PenaltyDouble& d)
{
    bool Done = false;
    LeadDirectingOverEnemyWeakTwoInMinor(d, Done);
    LeadDirectingOfThreeNTAfterEnemyNotrump(d, Done);
    LeadDirectingOfThreeNTAfterEnemySuit(d, Done);
    LeadDirectingWithGoodSuitOverEnemyTwoBid(d, Done);
}

// ---- The second lead-directing cascade: the first that holds acts ----

bool SplinterByOpponents(const PenaltyDouble& d)
{
    return !d.noSplinter && SplinterBid.Bidder != kPartner && SplinterBid.Bidder != kUser;
}

// The user's void against a slam in the opponents' suit when the side has a
// major fit; the void is the first in the order spades, hearts, clubs,
// diamonds.
void LeadDirectingVoidAgainstSlam(const PenaltyDouble& d, bool& Done)
{
    if (Done) return;
    const View& v = d.v;
    if (AdvancedLevel() && d.noSplinter && v.k.Level >= '6' && !NT(v.k.Strain) && HasVoid() && PartnerWouldLead() &&
        SideAgreedSuit() >= 'h' && SideAgreedSuit() != 't' && HandSuitLen(d.contractSuit) >= 2) {
        i32 voidSuit = 0;
        for (i32 s = 1; s <= 4 && !voidSuit; ++s)
            if (HandSuitLen(s) == 0) voidSuit = s;
        MarkLeadDirectingDouble();
        LeadDirDblBid.Suit = voidSuit;
        Done = true;
    }
}

// A slam in the opponents' agreed suit: their side suit when they bid one.
void LeadDirectingOfSlamInEnemySuit(const PenaltyDouble& d, bool& Done)
{
    if (Done) return;
    const View& v = d.v;
    if (v.k.Level >= '6' && !NT(v.k.Strain) && v.k.Strain == OppAgreedSuit()) {
        i32 suit = d.contractSuit;
        if (IsSuitStrain(v.o2.Strain) && v.o2.Strain != OppAgreedSuit()) suit = LetterToSuit(v.o2.Strain);
        MarkLeadDirectingDouble(d.level, suit);
        LeadDirSuit = TLeadDirSuit{suit, 0};
        Done = true;
    }
}

void LeadDirectingOfTransferOverEnemyNotrump(const PenaltyDouble& d, bool& Done)
{
    if (Done) return;
    const View& v = d.v;
    if (IsConvOn("JTBF") && v.sideRound == 1 && TransferPendingF && NT(v.o1.Strain) && OppOvercaller() == ' ') {
        MarkLeadDirectingDouble(d.level, v.ols);
        LeadDirSuit = TLeadDirSuit{d.contractSuit, 1};
        Done = true;
    }
}

void LeadDirectingInOwnSuitAfterEnemyTakeout(const PenaltyDouble& d, bool& Done)
{
    if (Done) return;
    const View& v = d.v;
    if (OppMadeTakeoutDbl() && AdvancedLevel() && v.b1.By == kUser && v.lb.Strain == v.b1.Strain && v.lb.By != v.b1.By &&
        v.lb.By != kPartner && TotalPts < 16 && GoodFive(v.sfs, 10, 13)) {
        MarkLeadDirectingDouble(d.level, v.sfs);
        Done = true;
    }
}

// After the opponents' splinter: below five the suit the hand can lead
// (unless it is too strong at favourable vulnerability), else their last
// suit.
void LeadDirectingAfterEnemySplinter(const PenaltyDouble& d, bool& Done)
{
    if (Done) return;
    const View& v = d.v;
    if (v.k.Level < '5' && IsEnemyConvOn("SplinterF") && !IsEnemyConvOn("GerberF") && AdvancedLevel() && SplinterByOpponents(d) &&
        !(!IsSideVul() && IsOppVul() && HCP > 15)) {
        MarkLeadDirectingDouble(d.level, ChooseLeadDirSuit());
        Done = true;
    } else if (IsEnemyConvOn("SplinterF") && !IsEnemyConvOn("GerberF") && AdvancedLevel() && SplinterByOpponents(d)) {
        MarkLeadDirectingDouble(d.level, v.ols);
        Done = true;
    }
}

// The user's redouble after the side's notrump and a transfer: the transfer
// is complete.
void TransferCompletedByRedouble(const PenaltyDouble& d, bool& Done)
{
    if (Done) return;
    const View& v = d.v;
    if (NT(v.b1.Strain) && v.b1.By == kUser && !d.isDouble && IsConvOn("JTBF") && v.sideRound == 3 &&
        LeadDirDblBid.Level == 2 && LeadDirDblBid.Suit >= 1 && LeadDirDblBid.Suit <= 4) {
        TransferPendingF = false;
        TransferDoneF = true;
        Done = true;
    }
}

void LeadDirectingAfterEnemyStayman(const PenaltyDouble& d, bool& Done)
{
    if (Done) return;
    const View& v = d.v;
    if (OppUsedStayman() && v.partnerPassed && OppOvercaller() == ' ' && !IsEnemyConvOn("GerberF") && d.noSplinter &&
        v.oppRound == 2 && HandSuitLen(3) >= 5) {
        MarkLeadDirectingDouble(d.level, v.ols);
        Done = true;
    }
}

void SecondLeadDirectingCascade(const PenaltyDouble& d)
{
    bool Done = false;
    LeadDirectingVoidAgainstSlam(d, Done);
    LeadDirectingOfSlamInEnemySuit(d, Done);
    LeadDirectingOfTransferOverEnemyNotrump(d, Done);
    LeadDirectingInOwnSuitAfterEnemyTakeout(d, Done);
    LeadDirectingAfterEnemySplinter(d, Done);
    TransferCompletedByRedouble(d, Done);
    LeadDirectingAfterEnemyStayman(d, Done);
}

} // namespace

UserDoubleResult RecordUserTakeoutDouble()
{
    HumanDblF = true;
    SideDblF = true;
    if (PartnerIsPassedHand() && RhoHasPassed()) Intervener = kUser;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    return EndTurnWithDouble();
}

// The lead-directing rules read the auction as it stood when the call was
// made; the side's round is counted between the slam's mark and the two
// cascades.
UserDoubleResult RecordUserPenaltyDouble()
{
    RecordPenaltyCall();
    const PenaltyDouble d = ReadPenaltyDouble();
    LeadDirectingDoubleOfSlam(d);
    const UserDoubleResult r = EndTurnWithDouble();
    FirstLeadDirectingCascade(d);
    SecondLeadDirectingCascade(d);
    return r;
}

UserDoubleResult CheckUserDouble()
{
    const WideChar by = Auction.Contract.By;
    // Partner's contract, also once the opponents have doubled it.
    const bool partnersContract = by == kPartner || ((by == 'D' || by == 'Z') && Auction.LastBid.By == kPartner);
    const bool doublerSet = LastDoubler != '0' && LastDoubler != ' ';
    if (partnersContract && doublerSet && LastDoubler != kPartner && LastDoubler != kUser)
        return RecordUserPenaltyDouble();
    if (CallFlags[2] && CallFlags[3]) return Refuse();
    if (by == 'Z') return Refuse();
    if (partnersContract) return Refuse();
    if (LastDoubler != kPartner && OppRound() != 0 && LastDoubler != kUser) return RecordUserPenaltyDouble();
    if (CallFlags[1]) return Refuse();
    return RecordUserPenaltyDouble();
}

UserDoubleResult RecordUserDouble()
{
    const View v = Look();
    GetBidderQuickTricks(QuickTricks);
    static constexpr Rule kRules[] = {
        ResponsiveAfterPartnersNegativeDouble,
        PenaltyAfterNegativeDoubleAndNewSuit,
        PenaltyOfLateThreeNT,
        DoubleOfGamblingThreeNT,
    };
    if (const Outcome o = FirstRuleThatApplies(kRules, v)) return *o;
    if (v.oppRound >= 3 || (v.sideRound != 0 && !v.partnerPassed)) return SecondGroup(v);
    return FirstGroup(v);
}

} // namespace kestrix
