#include "bidding/slam/slam_dispatch.h"

#include "bidding/common/bidding_markers.h"
#include "bidding/common/hand_tests.h"
#include "bidding/fourth_call/entries.h"
#include "bidding/common/response_calls.h"
#include "bidding/slam/slam_stages.h"
#include "bidding/slam/entries.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/common/reads.h"
#include "bidding/common/turn_reads.h"

namespace kestrix {

namespace {

bool StageBlank(WideChar stage) { return stage == ' ' || stage == 0; }

// Honours of the agreed suit counted as held where they stand: the king as
// first or second card, the queen among the top three.
bool HoldsTopKing(i32 suit) { return HandRank(suit, 1) == kKing || HandRank(suit, 2) == kKing; }
bool HoldsTopQueen(i32 suit)
{
    return HandRank(suit, 1) == kQueen || HandRank(suit, 2) == kQueen || HandRank(suit, 3) == kQueen;
}

bool LongestThirdCardQueen(i32 minLen)
{
    const i32 s = LongestSuit();
    return LongestSuitLen() >= minLen && HandRank(s, 3) == kQueen;
}

bool HasSuitOfAtLeast(i32 len)
{
    for (i32 s = 1; s <= 4; ++s)
        if (HandSuitLen(s) >= len) return true;
    return false;
}

struct SlamReads {
    TCallRec First, Second;
    WideChar Agreed = 'b';
};

SlamReads ReadSide()
{
    SlamReads r;
    SideFirstBid(r.First);
    SideSecondBid(r.Second);
    r.Agreed = SideAgreedSuit();
    return r;
}


// The step-2 rules make their pass without setting done (their callers
// read it from the auction record); the dispatch counts that pass as the
// turn's call, so no second call follows it.
void Step2Rules(bool& done)
{
    SlamConvStep2Rules(done);
    if (!done && SeatJustPassed()) done = true;
}

void DispatchStage(WideChar stage, bool& done)
{
    const bool keyCards = IsConvOn("RKCF") && !SlamConvUsedF;
    switch (stage) {
    case '0': SlamConvStep0Rules(done); break;
    case '1': SlamStep1Answer(done); break;
    case '2': Step2Rules(done); break;
    case '3':
        if (!keyCards) break;
        if (MinorRaiseSequence()) MinorStage3Continue(done);
        else Stage3Continue(done);
        break;
    case '4':
        if (!keyCards) break;
        if (MinorRaiseSequence()) MinorStage4Continue(done);
        else Stage4Continue(done);
        break;
    default: break;
    }
}

// The answer to partner's Malowan six-club force: seven with two of the
// three top honours of the agreed suit, else the small slam.
bool AnswerSixClubForce(WideChar agreed)
{
    if (!(ContractLevelChar() == '6' && PartnerLetter() == MalowanBidder)) return false;
    MakeBidAt(HandRank(LetterToSuit(agreed), 2) >= kQueen ? '7' : '1', agreed);
    SlamConvUsedF = true;
    SetSideLevel2();
    MalowanBidder = ' ';
    return true;
}

void CloseWithPass()
{
    SlamConvUsedF = true;
    PassAndCount();
    ClearSideLevel();
}

// ---- The later rounds' stage-'0' asker ----

bool CueBidNextSuit(WideChar a)
{
    const TCallRec& k = Auction.Contract;
    if (!(k.Level == '5' && a == 'c' && (k.Strain == 'd' || k.Strain == 'h' || k.Strain == 's') &&
          k.By == PartnerLetter()))
        return false;
    TCallRec opp;
    OppFirstBid(opp);
    if (PartnerMadeSideFirstBid() && HCP >= 20 && CountAces() == 2 && !HasCall(opp) && HoldsTopKing(kClubs))
        return false;
    const WideChar cue = NextUnshownSuitUp();
    if (cue == '0') return false;
    MakeBidAt('1', cue);
    if (Prefs.AConsultMF) ConsultManualAlert = true;
    SetSideLevel1();
    return true;
}

bool SixNotrumpOverAceQueenInTheirSuit(WideChar a, const TCallRec& last)
{
    if (!(ContractLevelChar() < '6' && a != 'b' && IsConvOn("RKCF") && CountAces() == 3 &&
          (last.Strain == 's' || last.Strain == 't') && CountKings() >= 1 && OppFirstBidByRHO()))
        return false;
    TCallRec opp;
    OppFirstBid(opp);
    const i32 s = LetterToSuit(opp.Strain);
    if (!(IsSuit(s) && HandSuitLen(s) == 2 && HandRank(s, 1) == kAce && HandRank(s, 2) == kQueen)) return false;
    if (!(opp.Level > '2' || WeakJumpOvercaller != ' ')) return false;
    if (!(IsMinorStrain(a) && !HasSingleton() && HandSuitLen(LetterToSuit(a)) <= 2)) return false;
    MakeBidAt('6', 't');
    SetSideLevel1();
    return true;
}

bool SixOfLongMinorHolding(WideChar a, const TCallRec& last)
{
    if (!(ContractLevelChar() == '5' && IsMinorStrain(a) && CountAces() == 3 && last.Strain > 'c' && LongestThirdCardQueen(7)))
        return false;
    MakeBidAt('6', SuitToLetter(LongestSuit()));
    SetSideLevel1();
    return true;
}

bool GerberAskerSixOfLongSuit(WideChar a, const TCallRec& last)
{
    if (!(BidLetter == GerberAsker && ContractLevelChar() < '5' && IsMinorStrain(a) && CountAces() == 2 && HCP >= 20 &&
          CountKings() >= 3 && HasSingleton() && LongestThirdCardQueen(6) &&
          (last.Strain == 's' || last.Strain == 't') && !IsConvOn("VelInvMinorR")))
        return false;
    MakeBidAt('6', SuitToLetter(LongestSuit()));
    SetSideLevel1();
    return true;
}

bool BlackwoodAskerMajorOverPreempt(WideChar a, const TCallRec& last)
{
    const i32 trumps = LetterToSuit(a);
    if (!(BidLetter == BlackwoodAsker && ContractLevelChar() == '5' && IsMajorStrain(a) && CountAces() == 2 &&
          !HoldsTopKing(trumps) && AdjPts >= 16 && HasSingleton() && HasSuitOfAtLeast(6) && last.Strain == 'c' &&
          OppsFirstBidThreePlus()))
        return false;
    MakeBidAt('1', a);
    SetSideLevel1();
    return true;
}

bool SixNotrumpOverPartnersMinor(WideChar a, const SlamReads& r)
{
    if (!(BidLetter == BlackwoodAsker && PartnerMadeSideFirstBid() && IsMinorStrain(r.First.Strain) &&
          LongestSuit() == LetterToSuit(a) && ContractLevelChar() == '5' && a == 'c' && CountAces() == 2 &&
          HoldsTopKing(kClubs) && HCP >= 20 && IsBalanced()))
        return false;
    // All four suits, the suit of the side's last call included.
    if (CountStoppedSuits(true) != 4) return false;
    MakeBidAt('6', 't');
    SetSideLevel1();
    return true;
}

bool Step0ExitToOrdinaryRules(const SlamReads& r, const TCallRec& last)
{
    const WideChar partner = PartnerLetter();
    const bool rkc = IsConvOn("RKCF");
    const bool fiveNT = last.Level == '5' && last.Strain == 't';
    if (rkc && fiveNT && CountAces() == 2 && partner == KeyQueenShower) return true;
    if (rkc && fiveNT && SideTwoOverOne() && r.Agreed == r.First.Strain && IsConvOn("Forcing1NTF") &&
        CountAces() == 1 && CountKings() >= 3 && HandRank(LetterToSuit(r.Second.Strain), 1) == kAce &&
        HandRank(LetterToSuit(r.Agreed), 1) == kKing)
        return true;
    return SideTwoOverOne() && r.Agreed != r.First.Strain && SplinterBid.Bidder == partner && r.Agreed == 'c' &&
           CountAces() >= 2;
}

// The later rounds' own rules after the stage dispatch found nothing.
bool RunToNotrumpFromPenaltyDouble(WideChar a)
{
    const WideChar by = LastDoubler;
    const bool oppPenalty = CallFlags[3] && by != '0' && by != BidLetter && by != PartnerLetter();
    if (!(Prefs.Advanced && ContractLevelChar() >= '6' && IsMinorStrain(a) && oppPenalty)) return false;
    const TCallRec& k = Auction.Contract;
    if (k.By == 'D' && (k.Strain == 't' || k.Strain == a)) return false;
    MakeBidAt('1', 't');
    SlamConvUsedF = true;
    ClearSideLevel();
    return true;
}

bool StandThePenaltyDouble()
{
    const WideChar by = LastDoubler;
    if (!(ContractLevelChar() >= '6' && CallFlags[3] && by != '0' && by != BidLetter && by != PartnerLetter())) return false;
    PassChosenF = true;
    return true;
}

bool KeepsTakeoutDoubleLow(const SlamReads& r)
{
    TCallRec third;
    SideThirdBid(third);
    return IsConvOn("ModernTkOutResponseF") && SideDblF && r.Agreed != 'b' && AdjPts < 15 &&
           HandSuitLen(LetterToSuit(r.Agreed)) < 3 && ContractLevelChar() < '4' && third.By == 'D' && r.First.By == BidLetter;
}

} // namespace

bool MinorRaiseSequence()
{
    const SlamReads r = ReadSide();
    return IsConvOn("VelInvMinorR") && IsMinorStrain(r.First.Strain) && r.Agreed == r.First.Strain &&
           r.Second.Level == '2' && r.Second.Strain == r.First.Strain && SideJumpBid();
}

void CloseSlamConv(bool& done)
{
    SlamConvUsedF = true;
    ClearSideLevel();
    done = true;
}

bool LastCallAboveEarlierSuits()
{
    TCallRec last, bids[4];
    SideLastCall(last);
    if (last.Strain == 't') return false;
    SideFirstBid(bids[0]);
    SideSecondBid(bids[1]);
    SideThirdBid(bids[2]);
    SideFourthBid(bids[3]);
    for (i32 i = 0; i < 4; ++i) {
        const TCallRec& b = bids[i];
        if (i > 0 && b.Strain == 't' && b.Level <= '4') continue;
        if (!(last.Strain > b.Strain)) return false;
    }
    return true;
}

void SlamStep1Answer(bool& done)
{
    LoadHandBySuit();
    const SlamReads r = ReadSide();
    done = true;
    if (AnswerSixClubForce(r.Agreed)) return;
    if (ContractLevelChar() < '6') {
        if (IsConvOn("BlackWoodF")) BlackwoodKingReply();
        else GerberKingReply();
        return;
    }
    if (r.Agreed == 'c' && PartnerLetter() == BlackwoodAsker && SideOpenedWeakTwo() && SideFirstBidStrongTwo() &&
        !SideStrongTwoAuction() && !HasVoid() && HCP >= 16 && HoldsQueen()) {
        MakeBidAt('6', 't');
        SetSideLevel2();
        return;
    }
    CloseWithPass();
}

void SlamStep1AnswerEx(bool& decided)
{
    TCallRec last, third, opp;
    SideLastCall(last);
    SideThirdBid(third);
    OppFirstBid(opp);
    const SlamReads r = ReadSide();
    decided = true;
    if (AnswerSixClubForce(r.Agreed)) return;
    const bool rkc = IsConvOn("RKCF");
    const bool kingAsk = IsConvOn("BlackWoodF") && ((last.Level == '5' && last.Strain == 't') || rkc);
    const bool minorRaiseAsk = rkc && IsMinorStrain(r.Agreed) && SideJumpBid() && IsConvOn("VelInvMinorR") &&
                               !HasCall(opp) && r.Second.Level == '2' && third.Level == '4' &&
                               third.Strain == r.Agreed;
    if (kingAsk || minorRaiseAsk) {
        BlackwoodKingReply();
        return;
    }
    if (last.Level == '5' && last.Strain == 'c') {
        GerberKingReply();
        return;
    }
    if (r.Agreed == 'c' && last.Level == '5' && LastCallAboveEarlierSuits()) {
        MakeBidAt('1', 't');
        SlamConvUsedF = true;
        SetSideLevel2();
        return;
    }
    CloseWithPass();
}

void SlamStep0RulesEx(bool& decided)
{
    TCallRec last;
    SideLastCall(last);
    const SlamReads r = ReadSide();
    const WideChar a = r.Agreed;
    const TCallRec& k = Auction.Contract;
    decided = true;
    if (CueBidNextSuit(a)) return;
    if (k.Level == '6' && k.Strain == a) {
        decided = false;
        SlamConvStep0Rules(decided);
        return;
    }
    if (SixNotrumpOverAceQueenInTheirSuit(a, last)) return;
    if (k.Level == '5' && k.Strain == a && IsMinorStrain(a)) {
        decided = false;
        SlamConvStep0Rules(decided);
        return;
    }
    if (SixOfLongMinorHolding(a, last)) return;
    if (GerberAskerSixOfLongSuit(a, last)) return;
    if (SixOfLongMinorHolding(a, last)) return;
    if (BlackwoodAskerMajorOverPreempt(a, last)) return;
    if (SixNotrumpOverPartnersMinor(a, r)) return;
    MakeBidAt('1', a);
    SlamConvUsedF = true;
    ClearSideLevel();
}

bool UseLateStep0Rules()
{
    TCallRec last, third;
    SideLastCall(last);
    SideThirdBid(third);
    const SlamReads r = ReadSide();
    const WideChar a = r.Agreed;
    const i32 trumps = LetterToSuit(a);
    const TCallRec& k = Auction.Contract;
    const bool partnerOpened = PartnerMadeSideFirstBid();
    const i32 aces = CountAces(), kings = CountKings();
    const bool trumpKing = HoldsTopKing(trumps);
    const bool shortness = HasVoid() || HasSingleton();
    const bool minorRaise = IsConvOn("VelInvMinorR") && a == r.First.Strain && r.Second.Level == '2' &&
                            r.Second.Strain == r.First.Strain;

    if (aces >= 3 && partnerOpened && AdjPts >= 22 && shortness) return false;
    if (aces >= 3 && partnerOpened && AdjPts >= 19 && (HasVoid() || (HasSingleton() && !HasSingletonKQJ())) &&
        SideJumpBid() && r.Second.Strain == a && third.Strain == a && a != r.First.Strain && IsConvOn("ACOLF"))
        return false;
    if (k.Level == '5' && k.By == PartnerLetter() && partnerOpened && IsMajorStrain(a) && aces == 3 &&
        last.Strain > 'c' && AdjPts >= 22)
        return false;
    if (minorRaise && (kings >= 2 || (kings == 1 && !trumpKing)) && IsMinorStrain(a) && shortness &&
        (HoldsTopQueen(trumps) || (IsConvOn("GerberF") && k.Strain == 't') ||
         (IsConvOn("BlackWoodF") && k.Strain == 's')))
        return false;
    if (k.Level == '5' && aces == 3 && partnerOpened && AdjPts >= 21 && a < 'h' && last.Strain > 'c') return false;
    if (k.Level == '5' && aces >= 2 && trumpKing && partnerOpened && AdjPts >= 21 && a < 'h' && last.Strain == 's')
        return false;
    if (k.Level == '5' && aces == 1 && partnerOpened && AdjPts < 18 && last.Strain == a && IsMajorStrain(last.Strain))
        return false;
    if (minorRaise && kings >= 2 && !trumpKing && IsMinorStrain(a) && !IsNot4333() && HoldsTopQueen(trumps) &&
        BidLetter == GerberAsker && (k.Strain == 's' || k.Strain == 't'))
        return false;
    if (kings < 4 && IsMinorStrain(a)) return true;
    return kings == 1 && a != 's';
}

void ContinueSlamConv(bool& done)
{
    LoadHandBySuit();
    done = false;
    DispatchStage(DealState.SlamStageEW, done);
    // One call a turn: when both sides hold a digit and East-West's rules
    // have made the call, North-South's wait for their own turn.
    if (!done) DispatchStage(DealState.SlamStageNS, done);
}

void ContinueSlamConvEx(bool tryCompetitive, bool& done)
{
    done = false;
    bool decided = false;
    WideChar strain = 'b';
    LoadHandBySuit();
    TCallRec last;
    SideLastCall(last);
    const SlamReads r = ReadSide();
    if (SlamConvDoneF) {
        PassChosenF = true;
        return;
    }
    auto dispatch = [&](WideChar stage) {
        const bool keyCards = IsConvOn("RKCF") && !SlamConvUsedF;
        switch (stage) {
        case '0': {
            const bool late = r.Agreed != 'b' && !HasJumpShifted() && !SideOpenedWeakTwo() &&
                              !Step0ExitToOrdinaryRules(r, last) && UseLateStep0Rules();
            if (late) SlamStep0RulesEx(decided);
            else SlamConvStep0Rules(decided);
            break;
        }
        case '1': SlamStep1AnswerEx(decided); break;
        case '2': Step2Rules(decided); break;
        case '3':
            if (keyCards) Stage3Continue(decided);
            break;
        case '4':
            if (keyCards) Stage4Continue(decided);
            break;
        default: break;
        }
    };
    dispatch(DealState.SlamStageEW);
    if (!decided) dispatch(DealState.SlamStageNS);
    if (decided) {
        done = true;
        return;
    }

    const WideChar stage = SideSlamStage();
    const bool open = (StageBlank(stage) || stage == '0') && !SlamConvUsedF;
    if (RunToNotrumpFromPenaltyDouble(r.Agreed)) {
        strain = 't';
    } else if (StandThePenaltyDouble()) {
    } else if (IsConvOn("GerberF") && PartnerLetter() == GerberAsker && last.Level == '4' && last.Strain == 'c' &&
               r.Agreed != 'c' && !done) {
        AnswerAceAsk();
        done = true;
        return;
    } else if (tryCompetitive && open) {
        Round4FallbackDecider(strain);
    } else if (open && !KeepsTakeoutDoubleLow(r)) {
        LateRoundFallbackDecider(strain);
    }

    if (strain != 'b' || LastDoubler == BidLetter) done = true;
    else if (!done && tryCompetitive && StageBlank(SideSlamStage()) && SlamConvUsedF) PassChosenF = true;
}

} // namespace kestrix
