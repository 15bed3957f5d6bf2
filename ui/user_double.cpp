#include "ui/user_double.h"
#include "ui/back_buffer.h"

#include "bidding/competitive/auction_readings.h"
#include "bidding/competitive/competitive_doubles.h"
#include "bidding/competitive/lead_directing_doubles.h"
#include "core/first_bid_tests.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "core/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "ui/prompts.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/deal_flags.h"
#include "platform/platform.h"
#include "play/predicates/predicates.h"
#include "core/prefs.h"
#include "core/alert_flags.h"
#include "ui/call_entry.h"

namespace kestrix {

namespace {

constexpr WideChar kUser = 'S', kPartner = 'N';

// ---- Vocabulary of the rules ----

bool None(const TCallRec& c) { return c.By == ' '; }  // a cell that holds no call
bool NT(WideChar s) { return s == 't'; }
bool InSuit(WideChar s) { return s == 's' || s == 'h' || s == 'c' || s == 'd'; }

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
bool Own(const char* key) { return IsConvOn(key); }
bool Enemy(const char* key) { return IsEnemyConvOn(key); }
bool Advanced() { return Prefs.Advanced != 0; }
bool BidderNoneOf(const View& v, std::initializer_list<WideChar> letters)
{
    for (WideChar l : letters)
        if (v.k.By == l) return false;
    return true;
}

// 5+ cards with the third card ten or better (min3) and the top card at least top.
bool GoodFive(i32 suit, i32 min3, i32 top) { return HandSuitLen(suit) >= 5 && HandRank(suit, 3) >= min3 && HandRank(suit, 1) >= top; }

void Refuse()
{
    HumanDblEnteredF = true;
    InvalidEntryFlash();
}

void AfterDouble()
{
    ClearContinuePrompt();
    ShowContinuePrompt(false);
    Plat().RepaintFromBackBuffer();
    IncSideRound();
    HumanCallDoneF = true;
}

// The special doubles: the call is recorded and counted, with the rule's extras.
void PlainBookkeeping()
{
    HumanDblF = true;
    MakeDoubleCall();
    AfterDouble();
}

// A lead-directing double: its alert and flag.
void MarkLeadDirectingOnly()
{
    if (Prefs.ALeadDir) LeadDirDblAlert = true;
    LeadDirDbl = true;
}

void MarkLeadDirecting(i32 level, i32 suit)
{
    MarkLeadDirectingOnly();
    LeadDirDblBid.Level = level;
    LeadDirDblBid.Suit = suit;
}

i32 Digit(WideChar level) { return level >= '0' && level <= '9' ? level - '0' : 0; }

bool Rule14SupportDouble(const View& v)
{
    return !NT(v.k.Strain) && Own("SupportDbF") && v.sideRound == 2 && SideOvercaller() == ' ' && v.lb.Level <= '2' &&
           v.b1.By == kUser && v.b2.By == kPartner && (v.b2.Strain == 'h' || v.b2.Strain == 's') &&
           v.b2.Strain > v.k.Strain && LhoIsPassedHand();
}

void SupportDouble(const View& v, bool setAgreed)
{
    PlainBookkeeping();
    SupportDblAlert = true;
    if (setAgreed) SetSideAgreedSuit(v.b2.Strain);
}

void NegativeDouble()
{
    RecordUserTakeoutDouble();
    NegDoubler = kUser;
    if (Prefs.ANgDb) NegativeDblAlert = true;
}

void ResponsiveTakeout()
{
    RecordUserTakeoutDouble();
    ResponsiveDblAlert = true;
}

// Rules 6 to 28: the user's side has not bid, or partner has passed.
void FirstGroup(const View& v)
{
    if (CallFlags[2] && v.k.By == kPartner && LastDoubler == kUser && CallFlags[1] && v.oppRound == 0 &&
        v.sideRound == 0)
        return Refuse();
    if (TransferDoneF && TransferPendingF && OlsSuit(v) && HandSuitLen(v.ols) >= 5 && HandRank(v.ols, 3) >= 9)
        return RecordUserPenaltyDouble();
    if (Advanced() && v.k.Strain == v.b1.Strain && TotalPts < 16 && v.k.By != v.b1.By && v.k.By != kPartner &&
        GoodFive(v.sfs, 10, 13))
        return RecordUserPenaltyDouble();
    if (NT(v.o1.Strain) && OppOvercaller() == ' ') {
        if (!Enemy("JTBF") && v.k.Level == '2' && OlsSuit(v) && v.sideRound == 0 && v.partnerPassed)
            return RecordUserTakeoutDouble();
        if (v.k.Level == '1' && Own("AstroF") && !Enemy("T12_14")) return RecordUserTakeoutDouble();
        if (Enemy("JTBF") && TransferDoneF && v.k.Level == '2' && OlsSuit(v) && v.sideRound == 0 && v.partnerPassed)
            return RecordUserTakeoutDouble();
        if (Enemy("T12_14") && !TransferDoneF &&
            ((v.k.Level == '1' && v.ols == -1 && v.sideRound == 0 && None(v.o2)) ||
             (v.k.Level == '2' && OlsSuit(v) && v.sideRound == 1)) &&
            !IsPassedHand())
            return RecordUserTakeoutDouble();
        RecordUserPenaltyDouble();
        if (v.k.Level == '1' && NT(v.k.Strain)) {
            if (Own("D_O_N_TF")) StoreSideFirstBid();
            else if (Own("NaturalF")) RecordSideOvercaller();
        }
        return;
    }
    if (Own("TwoWeakBidF") && OppOvercaller() != ' ' && !HasPassed() && NotDoubled(v) && v.k.Level <= '3' &&
        v.lb.By != 'D' && v.b1.Level == '2' && v.b1.Strain == 'c')
        return CheckUserDouble();
    if (!HasPassed() && v.b1.By == kUser && v.partnerPassed && NotDoubled(v) && OppOvercaller() != ' ' &&
        v.k.Level >= '2' && NT(v.lb.Strain) && v.lb.By != kUser && v.lb.By != kPartner && v.lb.By != 'D') {
        CheckUserDouble();
        if (Prefs.ALeadDir) LeadDirDblAlert = true;
        LeadDirDbl = true;
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return;
    }
    if (v.k.Level < '3' && (v.ols == 3 || (v.ols == 4 && Own("BenjF"))) && OppOpenedWeakTwo())
        return CheckUserDouble();
    if (v.sideRound == 1 && v.b1.By == kUser && SideMadeTakeoutDbl() && v.o1.Strain != OppLastSuit() && !None(v.o2) &&
        v.partnerPassed && v.k.By != 'Z' && OppOpenedWeakTwo() && v.o1.Strain != 'c' &&
        !(v.o1.Strain == 'd' && Enemy("BenjF")) && !HasPassed() && NotDoubled(v) && v.k.Level <= '3' &&
        v.lb.By != 'D')
        return CheckUserDouble();
    if (Rule14SupportDouble(v)) return SupportDouble(v, true);
    if (!HasPassed() && NotDoubled(v) && v.k.Level <= '2' && v.lb.By != 'D' && !NT(v.lb.Strain))
        return RecordUserTakeoutDouble();
    if (OppsFirstBidThreePlus() && !HasPassed() && v.k.By != kUser && v.k.By != 'D' && v.k.Level == '4' &&
        v.ols == 2 && v.lb.By != 'D')
        return RecordUserTakeoutDouble();
    if (OppsFirstBidThreePlus() && OppOvercaller() == ' ' && v.k.By != kUser && v.k.By != 'D' && v.k.Level == '5' &&
        v.lb.By != 'D')
        return RecordUserTakeoutDouble();
    if (Enemy("TwoWeakBidF") && OppOvercaller() == ' ' && !HasPassed() && NotDoubled(v) && v.k.Level == '4' &&
        v.lb.By != 'D' && OppAgreedSuit() >= 'h' && OppAgreedSuit() != 't' && !IsPassedHand() && v.partnerPassed &&
        v.o1.Level == '2' && v.o1.Strain > 'c' && !NT(v.o1.Strain))
        return RecordUserTakeoutDouble();
    if (OppsFirstBidThreePlus() && None(v.b1) && OppAgreedSuit() >= 'h' && OppAgreedSuit() != 't' && v.k.Level < '6' &&
        QuickTricks >= 3 && HandSuitLen(v.ols) < 3)
        return RecordUserTakeoutDouble();
    if (v.k.Level == '1' && v.oppRound >= 2) return RecordUserTakeoutDouble();
    const bool rule21Common = OppsFirstBidThreePlus() && v.k.Level == '3' && v.oppRound == 1 &&
                              OppOvercaller() == ' ' && !NT(v.o1.Strain) && !SideMadeTakeoutDbl() &&
                              BidderNoneOf(v, {'D', 'Z', kUser}) && OlsSuit(v) && None(v.o2) && !HasPassed();
    if (rule21Common && !NT(v.k.Strain) && RhoHasPassed()) return RecordUserTakeoutDouble();
    if (rule21Common && v.k.Strain >= 'h' && v.k.Strain != 't' && StopsOppSuit(true) && HasFourOfOppsOtherMajor() &&
        CountStoppedSuits(true) >= 3)
        return RecordUserTakeoutDouble();
    if (OppOvercaller() != ' ' && v.k.Level < '5' && NotDoubled(v) && v.oppRound == 1 && v.sideRound == 1 &&
        !NT(v.o1.Strain) && !NT(v.k.Strain) && !SideMadeTakeoutDbl() && OlsSuit(v) && None(v.o2) && v.partnerPassed &&
        v.b1.By == kUser && RhoHasPassed() && !HasPassed())
        return RecordUserTakeoutDouble();
    if (v.k.Level == '3' && None(v.b1) && v.oppRound == 1 && OppsFirstBidThreePlus() && OlsSuit(v) &&
        OppOvercaller() == ' ' && None(v.o2))
        return RecordUserTakeoutDouble();
    if (OppsFirstBidThreePlus() && v.k.Strain < 'h' && BidderNoneOf(v, {kPartner, 'D', 'Z', kUser}) &&
        v.k.Level == '4')
        return RecordUserTakeoutDouble();
    if (v.k.Strain < 'h' && BidderNoneOf(v, {kPartner, 'D', 'Z', kUser}) && v.k.Level == '3' && v.sideRound == 1 &&
        SideMadeTakeoutDbl() && OppAgreedSuit() != 'b' && v.partnerPassed)
        return RecordUserTakeoutDouble();
    if (Doubled(v) && v.k.Level <= '2' && v.sideRound == 1 && OppMadeTakeoutDbl() && v.partnerPassed)
        return RecordUserTakeoutDouble();
    CheckUserDouble();
}

// Rules 29 to 50.
void SecondGroup(const View& v)
{
    const bool partnerNotContract = v.k.By != kPartner;
    if (Own("LebensohlF") && partnerNotContract && v.b1.By == kPartner && v.b1.Level == '1' && NT(v.b1.Strain) &&
        v.k.Level == '3' && OppOvercaller() != ' ' && v.sideRound == 1)
        return RecordUserTakeoutDouble();
    if (((Own("LebensohlF") && Enemy("CappellettiF")) || Enemy("D_O_N_TF")) && partnerNotContract &&
        v.b1.By == kPartner && v.b1.Level == '1' && v.k.Level == '2' && v.k.Strain == 'c' && OppOvercaller() != ' ' &&
        v.sideRound == 1) {
        MarkStaymanUsed();
        return PlainBookkeeping();
    }
    if (v.k.Level <= '3' && v.k.By != 'N' && v.k.By != 'S' && !NT(v.k.Strain) && OlsSuit(v) &&
        v.sideLast.Strain == 'b' && v.b2.By == 'D')
        return RecordUserTakeoutDouble();
    if ((Own("LebensohlF") || (Enemy("D_O_N_TF") && v.k.Level == '2' && (v.ols == 4 || v.ols == 2))) &&
        !Enemy("CappellettiF") && partnerNotContract && v.b1.By == kPartner && v.b1.Level == '1' &&
        NT(v.b1.Strain) && v.k.By != kUser && v.k.Level <= '3' && OppOvercaller() != ' ' && v.sideRound == 1) {
        if (!Enemy("D_O_N_TF")) LebensohlAlert = true;
        return PlainBookkeeping();
    }
    if (Own("NegDblF") && partnerNotContract && v.b1.By == kPartner && !NT(v.b1.Strain) && v.k.By != kUser &&
        !NT(v.k.Strain) && v.k.Level <= '2' && OppOvercaller() != ' ' && v.sideRound == 1 &&
        !(SideOpenedWeakTwo() && !SideFirstBidStrongTwo() && OlsSuit(v)) &&
        !(SideFirstBidStrongTwo() && LeadDirDbl && LeadDirDblBid.Suit == 3))
        return NegativeDouble();
    if (Advanced() && OppAgreedSuit() != 'b' && (v.sideRound == 2 || (v.sideRound == 3 && v.b1.Level == '1' &&
                                                                      v.b1.Strain == 'c')) &&
        SideOvercaller() == ' ' && v.lb.Level == '3' && v.b1.By == kUser && v.b2.By == kPartner) {
        const bool later = LhoIsPassedHand() && v.oppRound == 1 && v.sideRound >= 2;
        const bool hearts = SideAgreedSuit() == 'h' && (OppAgreedSuit() == 'd' || (OppLastSuit() == 'd' && later));
        const bool spades = SideAgreedSuit() == 's' && (OppAgreedSuit() == 'h' || (OppLastSuit() == 'h' && later));
        if (hearts || spades) {
            PlainBookkeeping();
            if (Prefs.AMaxDbF) MaxOvercallDblAlert = true;
            return;
        }
    }
    if (Rule14SupportDouble(v)) return SupportDouble(v, true);
    if (Advanced() && OppOpenedWeakTwo() && OppAgreedSuit() != 'b' && !OppsFirstBidStrongTwo() &&
        SideMadeTakeoutDbl() && v.b1.By == kPartner && v.b1.Strain == ' ' && !v.partnerPassed && v.lb.Level <= '3')
        return ResponsiveTakeout();
    if (Advanced() && OppOpenedWeakTwo() && SideMadeTakeoutDbl() && v.b1.By == kPartner && v.b1.Strain == ' ' &&
        v.o1.Strain >= 'h' && v.o1.Strain != 't' && !v.partnerPassed && v.lb.Level <= '3' && OppAgreedSuit() > 'd' &&
        OppAgreedSuit() != 't')
        return ResponsiveTakeout();
    if (v.k.Level == '2' && v.oppRound == 3 && v.sideRound == 0 && !SideMadeTakeoutDbl() && IsPassedHand() &&
        v.partnerPassed && v.o1.Strain == v.k.Strain && NT(v.o2.Strain))
        return CheckUserDouble();
    if (v.k.Level <= '3' && !SideMadeTakeoutDbl() && BidderNoneOf(v, {'N', 'D', 'Z', 'S'}) && !NT(v.k.Strain) &&
        OlsSuit(v) && None(v.b1) && None(v.b2) && OppOvercaller() == ' ' && (v.k.Level <= '2' || !OppOpenedStrongTwo()))
        return RecordUserTakeoutDouble();
    if (v.ols == 2 && v.k.By != kPartner && v.k.By != kUser && v.o1.Level == '4' && v.k.Level == '4' &&
        !NT(v.k.Strain) && OppOvercaller() == ' ' && v.sideRound == 0)
        return RecordUserTakeoutDouble();
    if (v.k.Level <= '3' && !NT(v.k.Strain) && !SideMadeTakeoutDbl() && BidderNoneOf(v, {'N', 'D', 'Z', 'S'}) &&
        OlsSuit(v) && v.b1.By == 'S' && None(v.b2) && OppOvercaller() != ' ' && v.partnerPassed)
        return RecordUserTakeoutDouble();
    if (v.k.Level == '1' && OppMadeTakeoutDbl() && NegDoubler != ' ' && NegDoubler != '0' && Doubled(v) &&
        IsBalanced() && v.b1.Strain < 'h' && v.b1.By == 'N' && None(v.b2))
        return RecordUserTakeoutDouble();
    if (v.k.Level <= '2' && !NT(v.k.Strain) && !SideMadeTakeoutDbl() && BidderNoneOf(v, {'N', 'D', 'Z', 'S'}) &&
        OlsSuit(v) && OppOvercaller() != ' ' && !(SideOpenedWeakTwo() && !SideFirstBidStrongTwo()) && Own("NegDblF"))
        return RecordUserTakeoutDouble();
    if (v.k.Level == '1' && NT(v.o1.Strain) && OppOvercaller() == ' ' && Own("AstroF") && !Enemy("T12_14"))
        return RecordUserTakeoutDouble();
    if (v.k.Level <= '2' && !NT(v.o1.Strain) && !NT(v.k.Strain) && !SideMadeTakeoutDbl() &&
        BidderNoneOf(v, {'N', 'D', 'Z', 'S'}) && OlsSuit(v) && NT(v.o2.Strain))
        return RecordUserTakeoutDouble();
    const bool preempter = PreemptBidder != ' ' && PreemptBidder != kUser && PreemptBidder != kPartner;
    if (preempter && v.k.Level == '3' && !NT(v.k.Strain) && v.b1.By == kPartner && v.b1.Level == '1' &&
        !NT(v.b1.Strain) && v.o1.Level == '3' && !NT(v.o1.Strain) && !SideMadeTakeoutDbl() &&
        BidderNoneOf(v, {'N', 'D', 'Z', 'S'}) && OppOvercaller() != ' ' && OlsSuit(v) && None(v.o2) && Own("NegDblF"))
        return NegativeDouble();
    if (preempter && v.k.Strain < 'h' && BidderNoneOf(v, {kPartner, 'D', 'Z', kUser}) && v.k.Level == '4')
        return RecordUserTakeoutDouble();
    if (Advanced() && v.b1.Strain < 'h' && v.sideRound == 1 && v.k.Level == '3' && v.k.Strain < 'h' &&
        !SideMadeTakeoutDbl() && BidderNoneOf(v, {kPartner, 'D', 'Z', kUser}) && OlsSuit(v) &&
        SideOvercaller() == kPartner && v.o1.Strain < 'h' && v.o1.Strain == v.k.Strain)
        return RecordUserTakeoutDouble();
    if (NT(v.k.Strain) && Own("SupportDbF") && v.sideRound == 2 && OppOvercaller() != ' ' && v.lb.Level == '1' &&
        v.b1.By == kUser && v.b2.By == kPartner && (v.b2.Strain == 'h' || v.b2.Strain == 's') && LhoIsPassedHand())
        return SupportDouble(v, false);
    CheckUserDouble();
}

} // namespace

void RecordUserTakeoutDouble()
{
    HumanDblF = true;
    SideDblF = true;
    if (PartnerIsPassedHand() && RhoHasPassed()) Intervener = kUser;
    RecordSideTakeoutDbl();
    MakeDoubleCall();
    AfterDouble();
}

void RecordUserPenaltyDouble()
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

    const View v = Look();
    const bool isDouble = Auction.DblFactor != 4;
    const i32 level = Digit(v.k.Level);
    const i32 contractSuit = LetterToSuit(v.k.Strain);
    const bool noSplinter = SplinterBid.Bidder == ' ' || SplinterBid.Bidder == 0;
    // A lead-directing double of a slam.
    if (Advanced() && noSplinter && v.k.Level >= '6' && !NT(v.k.Strain) && HasVoid() && PartnerWouldLead() &&
        (FindVoidForLeadDirDbl() || CountAces() >= 1 || (v.k.Level == '7' && v.oppRound == 1))) {
        const i32 doubledSuit = LetterToSuit(DoubledContract.Strain);
        const i32 trumps = DealState.TrumpSuit;
        if ((isDouble && HandSuitLen(doubledSuit) > 0) || (trumps >= 1 && trumps <= 4 && HandSuitLen(trumps) > 0))
            MarkLeadDirecting(level, contractSuit);
    }
    AfterDouble();

    // First lead-directing cascade.
    if (v.k.Level < '3' && v.o1.Level == '2' && (v.o1.Strain == 'c' || (v.o1.Strain == 'd' && Own("BenjF"))) &&
        OlsSuit(v) && OppOpenedWeakTwo()) {
        MarkLeadDirectingOnly();
        LeadDirDblBid.Suit = v.ols;
    } else if (Advanced() && None(v.b1) && v.k.Level == '3' && NT(v.k.Strain) && NT(v.o1.Strain) && v.o1.Level < '3' &&
               PartnerWouldLead() && v.oppRound == 2) {
        MarkLeadDirectingOnly();
    } else if (Advanced() && None(v.b1) && v.k.Level == '3' && NT(v.k.Strain) && v.o1.Level < '3' &&
               (InSuit(v.o1.Strain) || v.o1.Strain == 'p') && PartnerWouldLead()) {
        MarkLeadDirectingOnly();
        for (const TCallRec* bid : {&v.o1, &v.o2, &v.o3})
            if (bid->By == DummyLetter && InSuit(bid->Strain)) {
                LeadDirDblBid.Suit = LetterToSuit(bid->Strain);
                PlanSuits[1] = LeadDirDblBid.Suit;
                break;
            }
    } else if (((v.o1.Strain == 'c' && Enemy("TwoWeakBidF")) || (v.o1.Strain == 'd' && Enemy("BenjF"))) &&
               !NT(v.k.Strain) && OlsSuit(v) && GoodFive(v.ols, 9, 12) && v.oppRound == 2) {
        MarkLeadDirecting(level, v.ols);
        LeadDirSuit = TLeadDirSuit{v.ols, 0};
    }

    // Second lead-directing cascade.
    const bool splinterOpp = !noSplinter && SplinterBid.Bidder != kPartner && SplinterBid.Bidder != kUser;
    if (Advanced() && noSplinter && v.k.Level >= '6' && !NT(v.k.Strain) && HasVoid() && PartnerWouldLead() &&
        SideAgreedSuit() >= 'h' && SideAgreedSuit() != 't' && HandSuitLen(contractSuit) >= 2) {
        i32 voidSuit = 0;
        for (i32 s = 1; s <= 4 && !voidSuit; ++s)
            if (HandSuitLen(s) == 0) voidSuit = s;
        MarkLeadDirectingOnly();
        LeadDirDblBid.Suit = voidSuit;
    } else if (v.k.Level >= '6' && !NT(v.k.Strain) && v.k.Strain == OppAgreedSuit()) {
        i32 suit = contractSuit;
        if (InSuit(v.o2.Strain) && v.o2.Strain != OppAgreedSuit()) suit = LetterToSuit(v.o2.Strain);
        MarkLeadDirecting(level, suit);
        LeadDirSuit = TLeadDirSuit{suit, 0};
    } else if (Own("JTBF") && v.sideRound == 1 && TransferPendingF && NT(v.o1.Strain) && OppOvercaller() == ' ') {
        MarkLeadDirecting(level, v.ols);
        LeadDirSuit = TLeadDirSuit{contractSuit, 1};
    } else if (OppMadeTakeoutDbl() && Advanced() && v.b1.By == kUser && v.lb.Strain == v.b1.Strain &&
               v.lb.By != v.b1.By && v.lb.By != kPartner && TotalPts < 16 && GoodFive(v.sfs, 10, 13)) {
        MarkLeadDirecting(level, v.sfs);
    } else if (v.k.Level < '5' && Enemy("SplinterF") && !Enemy("GerberF") && Advanced() && splinterOpp &&
               !(!IsSideVul() && IsOppVul() && HCP > 15)) {
        MarkLeadDirecting(level, ChooseLeadDirSuit());
    } else if (Enemy("SplinterF") && !Enemy("GerberF") && Advanced() && splinterOpp) {
        MarkLeadDirecting(level, v.ols);
    } else if (NT(v.b1.Strain) && v.b1.By == kUser && !isDouble && Own("JTBF") && v.sideRound == 3 &&
               LeadDirDblBid.Level == 2 && LeadDirDblBid.Suit >= 1 && LeadDirDblBid.Suit <= 4) {
        TransferPendingF = false;
        TransferDoneF = true;
    } else if (OppUsedStayman() && v.partnerPassed && OppOvercaller() == ' ' && !Enemy("GerberF") && noSplinter &&
               v.oppRound == 2 && HandSuitLen(3) >= 5) {
        MarkLeadDirecting(level, v.ols);
    }
}

void CheckUserDouble()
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
    RecordUserPenaltyDouble();
}

void HandleUserDouble()
{
    const View v = Look();
    GetBidderQuickTricks(QuickTricks);
    if (v.k.Level <= '2' && NegDoubler == kPartner && v.sideRound == 2 && OppAgreedSuit() >= 'h' &&
        OppAgreedSuit() != 't')
        return ResponsiveTakeout();
    if ((NegDoubler == kUser || NegDoubler == kPartner) && v.sideRound >= 2 && !None(v.o2) && v.o2.Strain != v.o1.Strain)
        return RecordUserPenaltyDouble();
    if (!Prefs.Basic && !NT(v.o1.Strain) && v.sideRound == 0 && v.lb.Level == '3' && NT(v.lb.Strain) &&
        v.oppRound > 2)
        return RecordUserPenaltyDouble();
    if (Advanced() && Gambling3NTBidder != '0' && Gambling3NTBidder != ' ' && v.sideRound == 0 && v.lb.Level == '3' &&
        NT(v.lb.Strain)) {
        PlainBookkeeping();
        if (Prefs.AConsultMF) ConsultManualAlert = true;
        return;
    }
    if (v.oppRound >= 3 || (v.sideRound != 0 && !v.partnerPassed)) SecondGroup(v);
    else FirstGroup(v);
}

} // namespace kestrix
