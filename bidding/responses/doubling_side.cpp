// The second call after doubles: a few answers when the opponents opened in
// notrump and the side doubled or entered over them, then the rules of a
// side that has doubled for take-out (or negatively) when partner is not the
// take-out doubler: the strong hands over a pre-empt, leaving a double in,
// long suits over a fourth enemy bid, the enemy weak two, and a sacrifice
// over five of their minor. What the block does not settle goes to the
// answer to partner's take-out double, which makes the call itself.
#include "bidding/common/hand_tests.h"
#include "bidding/competitive/entries.h"
#include "bidding/common/response_choices.h"
#include "bidding/responses/preempt_strong_hands.h"
#include "bidding/responses/response_helpers.h"
#include "bidding/responses/second_call_frame.h"
#include "bidding/common/slam_calls.h"
#include "core/auction_position.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/conventions.h"
#include "core/double_predicates.h"
#include "bidding/common/doubles.h"
#include "core/prefs.h"
#include "bidding/common/response_marks.h"
#include "core/sides.h"
#include "bidding/common/reads.h"
#include "bidding/common/rule_module.h"

namespace kestrix {

namespace {

bool IsBidStrainOf(const TCallRec& c) { return c.Strain != ' ' && c.Strain != 'b'; }
bool BothPenaltyBytes() { return CallFlags[1] && CallFlags[3]; }

void BidTheLongSuit(SecondCallFrame& f)
{
    Auction.NewLevel = '1';
    f.Strain = f.LongSuitCh;
    f.Done = true;
}

// Becker: partner's two-level minor over 1NT was doubled for penalty; the
// seat names the better of the pair partner's call stood for.
void BeckerAnswer(SecondCallFrame& f)
{
    if (f.Done || !IsOneNotrump(f.OppFirst) || f.SideLast.Strain >= 'h' || SideOvercaller() != PartnerLetter()) return;
    const TCallRec& c = Auction.Contract;
    if (f.SideLast.Level != '2' || c.Level != '2' || c.By != 'D' || !OppPenaltyDoubled() || !IsConvOn("BeckerF")) return;
    if (f.SideLast.Strain != 'd') f.Strain = DiamondLen < ClubLen ? 'c' : 'd';
    else f.Strain = HeartLen < SpadeLen ? 's' : 'h';
    SetSideAgreedSuit(f.Strain);
    f.Done = true;
}

// Partner's minor over their 3NT opening, doubled: a four-card major instead.
void MajorOverTheirThreeNT(SecondCallFrame& f)
{
    if (!Prefs.Advanced || f.Done || f.OppFirst.Level != '3' || f.OppFirst.Strain != 't') return;
    if (!IsPartnerLetter(f.SideLast.By) || !BothPenaltyBytes() || IsPartnerLetter(LastDoubler) || OppSlamStage() != ' ') return;
    if (f.SideLast.Strain == 'd' && SpadeLen < 5 && HeartLen >= 4) f.Strain = 'h';
    else if (f.SideLast.Strain == 'c' && HeartLen < 5 && SpadeLen >= 4) f.Strain = 's';
    else return;
    f.Done = true;
    SpecialCallF = true;
    LevelFixedF = true;
}

void PenaltyDoubleChoice(SecondCallFrame& f)
{
    if (f.Done || f.SideLast.Strain == f.OppFirst.Strain || IsPartnerLetter(WeakJumpOvercaller)) return;
    if (!BothPenaltyBytes() || IsPartnerLetter(LastDoubler)) return;
    if (f.SideFirst.Strain == 't' && f.SideFirst.Level == '2') return;
    if (OppSlamStage() != ' ') return;
    // No earlier rule names a case: the decision is asked for with none.
    i32 penaltyCase = 0;
    PenaltyDoubleDecision(penaltyCase, f.Done);
}

// A long suit after the side's double of their weak 1NT; taken whatever an
// earlier group chose.
void LongSuitOverWeakNT(SecondCallFrame& f)
{
    if (f.SideLast.By != 'D' || !IsOneNotrump(f.SideLast) || f.LongSuitLen < 8 || LongSuitQL(f) < 10) return;
    if (!IsEnemyConvOn("T12_14") || !(IsConvOn("BeckerF") || IsConvOn("RpstraF") || IsConvOn("Transf_overF"))) return;
    f.Strain = f.LongSuitCh;
    f.Done = true;
    Auction.NewLevel = (LongSuitQL(f) >= 11 && f.LongSuitNo >= kClubs) ? '5' : '4';
}

void PassPartnersDouble(SecondCallFrame& f)
{
    if (f.Done || !BothPenaltyBytes() || !IsPartnerLetter(LastDoubler)) return;
    DecidePass(f);
}

// True when the answer to partner's take-out double has made the call.
bool HandOverWhileDoubleStands(SecondCallFrame& f)
{
    if (f.Done || f.OppFirst.Level >= '4' || !CallFlags[2] || IsPartnerLetter(LastDoubler)) return false;
    if (PartnerPenaltyDoubled() || HasPenaltyDoubled()) return false;
    AnswerPartnerTkOutDbl();
    // A hand-over that made no call leaves the choice to the later rules, so
    // the turn never ends without a call.
    f.Ended = CallAlreadyMade();
    return f.Ended;
}

// ---- The side that doubled for take-out, partner not the doubler.

using Rule = RuleOf<SecondCallFrame>;

bool LeavePartnersNegativeDoubleIn(SecondCallFrame& f)
{
    if (!IsConvOn("NegDblF")) return false;
    SideSecondBid(f.CallBuf);
    if (f.CallBuf.By != 'D' || f.OppFirst.Level < '3' || f.OppLastSuitCh == ' ') return false;
    const WideChar overcaller = SideOvercaller();
    if (IsPartnerLetter(overcaller) || overcaller == BidLetter || TotalPts < 8) return false;
    if (!HasGoodHoldingInBidSuit() || !HasLengthInContractStrain()) return false;
    DecidePass(f);
    return true;
}

bool TwoEnemySuits(const SecondCallFrame& f)
{
    return IsBidStrainOf(f.OppFirst) && IsBidStrainOf(f.OppSecond) && f.OppFirst.Strain != f.OppSecond.Strain;
}

bool LongSuitOverFourthEnemyBid(SecondCallFrame& f)
{
    if (OppRound() != 4 || Auction.Contract.Level != '1' || !TwoEnemySuits(f) || !IsPassedHand()) return false;
    if (PartnerIsPassedHand() || f.SideFirst.Strain != ' ' || f.LongSuitLen < 7 || LongSuitQL(f) < 9) return false;
    BidTheLongSuit(f);
    return true;
}

bool PenaltyDoubleOfTheirGame(SecondCallFrame& f)
{
    if (OppRound() < 4 || f.SideLast.Strain != 'b' || f.SideLast.Level != '0' || !IsGameReached()) return false;
    if (Auction.Contract.Level >= '6' || HCP < 20 || !HasLengthInContractStrain() || !HasGoodHoldingInBidSuit())
        return false;
    MakePenaltyDouble(f.Done);
    return true;
}

bool SacrificeAgainstTheirSlam(SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    if (OppRound() != 4 || c.Level != '6' || OppAgreedSuit() == 'b' || c.Strain == f.LongSuitCh) return false;
    if (NegDoubler != ' ' || !OppTwoOverOne() || !IsPassedHand() || PartnerIsPassedHand() || !TwoEnemySuits(f))
        return false;
    if (DoubledContract.Strain == f.LongSuitCh || f.LongSuitLen < 5 || LongSuitQL(f) < 7) return false;
    BidTheLongSuit(f);
    return true;
}

bool PassOverFourthEnemyBid(SecondCallFrame& f)
{
    if (OppRound() < 4) return false;
    const bool ownLowDoubleStands = f.SideLast.By == 'D' && f.SideLast.Level <= '2' &&
                                    Auction.Contract.Level <= '2' && Auction.Contract.By == 'D';
    if (ownLowDoubleStands) return false;
    DecidePass(f);
    return true;
}

bool PassWithSpadesOverTheirHeartGame(SecondCallFrame& f)
{
    if (f.OppFirst.Level != '1' || f.OppFirst.Strain != 'h' || f.OppSecond.Level != '4' || f.OppSecond.Strain != 'h')
        return false;
    if (!(Holds(kSpades, 3) || (Holds(kSpades, 2) && HandRank(kSpades, 1) >= kQueen)) || !IsPassedHand()) return false;
    DecidePass(f);
    return true;
}

bool NewSuitWithAceInTheirs(SecondCallFrame& f)
{
    if (!OppOpenedWeakNotStrongTwo()) return false;
    if (!((f.OppFirst.Strain == 'h' && SpadeLen <= 3) || (f.OppFirst.Strain == 's' && HeartLen <= 3))) return false;
    const TCallRec& c = Auction.Contract;
    if (c.Level >= '4' || f.SideLast.By != 'D' || c.By == 'D' || OppAgreedSuit() == 'b' || AdjPts < 11) return false;
    if (Holds(f.OppLastSuitNo, 4) || HandRank(f.OppLastSuitNo, 1) != kAce) return false;
    if (f.LongSuitLen < 5 || f.LongSuitNo == f.OppLastSuitNo || HandRank(f.LongSuitNo, 1) < kJack) return false;
    BidTheLongSuit(f);
    return true;
}

// The hand is worth a move over their weak two (goes on to the later rules).
bool WorthAMoveOverWeakTwo(const SecondCallFrame& f)
{
    const TCallRec& c = Auction.Contract;
    const bool ownDouble = f.SideLast.By == 'D';
    if (c.Level >= '4' || HCP >= 13) return true;
    if (c.Level < '3' && c.By == 'D' && ownDouble) return true;
    if (c.Level <= '3' && c.Strain == 'd' && ownDouble) return true;
    const bool theirSuitStands = c.Strain == f.OppFirst.Strain && c.By != 'D' && ownDouble;
    if (c.Level == '3' && c.Strain == 'h' && Holds(kSpades, 5) && AdjPts >= 10 && theirSuitStands) return true;
    if (c.Level == '3' && c.Strain == 's' && SpadeLen < 5 && Holds(kHearts, 5) && HandRank(kHearts, 2) >= kQueen &&
        AdjPts >= 12 && theirSuitStands)
        return true;
    return ownDouble && c.By != 'D' && OppAgreedSuit() != 'b' && f.SideLast.Strain < 's' && AdjPts >= 12 &&
           !Holds(f.OppLastSuitNo, 3) && (SpadeLen >= 4 || (f.OppFirst.Strain < 'h' && HeartLen >= 4));
}

bool PassUnlessWorthAMove(SecondCallFrame& f)
{
    if (!OppOpenedWeakNotStrongTwo() || WorthAMoveOverWeakTwo(f)) return false;
    DecidePass(f);
    return true;
}

bool TheirWeakTwoDoubledAtLowLevel(const SecondCallFrame& f)
{
    return OppOpenedWeakNotStrongTwo() && Auction.Contract.Level < '3' && Auction.Contract.By == 'D' && f.SideLast.By == 'D';
}

bool PassedHandsSuitOverDoubledWeakTwo(SecondCallFrame& f)
{
    if (!TheirWeakTwoDoubledAtLowLevel(f) || !IsPassedHand() || !LhoIsPassedHand() || HCP < 7 || HCP > 10) return false;
    if (f.LongSuitLen < 5 || HandRank(f.LongSuitNo, 2) < kJack || f.LongSuitCh == f.OppFirst.Strain) return false;
    BidTheLongSuit(f);
    return true;
}

bool OtherMajorOverDoubledWeakTwo(SecondCallFrame& f)
{
    if (!TheirWeakTwoDoubledAtLowLevel(f)) return false;
    const WideChar cs = Auction.Contract.Strain;
    const bool spades = SpadeLen >= 4 || (SpadeLen == 3 && HandRank(kSpades, 1) >= kQueen);
    const bool hearts = HeartLen >= 4 || (HeartLen == 3 && HandRank(kHearts, 1) >= kQueen);
    if (!((cs == 'h' && spades) || (cs == 's' && hearts))) return false;
    if (f.OppFirst.Strain < 'h' || !IsPassedHand() || !LhoIsPassedHand()) return false;
    Auction.NewLevel = '1';
    f.Strain = cs == 'h' ? 's' : 'h';
    f.Done = true;
    return true;
}

bool SacrificeOverTheirFiveMinor(SecondCallFrame& f)
{
    // The void is looked for in the suit of the side's last call; with no
    // such suit on record the rule stands aside.
    if (!IsSuit(CurSuit) || Auction.Contract.Level != '5' || AdjPts < 11 || Holds(CurSuit, 1)) return false;
    if (PreemptBidder == ' ' || PreemptBidder == BidLetter || IsPartnerLetter(PreemptBidder)) return false;
    if (f.LongSuitLen < 6 || f.LongSuitNo == 0 || f.LongSuitNo >= kClubs || OppRound() != 2) return false;
    if (f.SideLast.By != 'D' || f.SideLast.Level != '5' || Auction.Contract.By != 'D') return false;
    const WideChar agreed = OppAgreedSuit();
    if ((agreed != 'c' && agreed != 'd') || !IsPassedHand()) return false;
    f.Strain = f.LongSuitCh;
    Auction.NewLevel = '1';
    f.Done = true;
    return true;
}

} // namespace

DoublingSideNext DoublingSideRules(SecondCallFrame& f)
{
    BeckerAnswer(f);
    MajorOverTheirThreeNT(f);
    PenaltyDoubleChoice(f);
    LongSuitOverWeakNT(f);
    PassPartnersDouble(f);
    if (HandOverWhileDoubleStands(f)) return DoublingSideNext::Ended;

    // Every earlier group comes together here, decided or not.
    if (f.Done || PassChosenF) return DoublingSideNext::TwoLevelOpenings;
    if (SideMadeTakeoutDbl() && f.SideLast.Level == '0' && OppRound() < 4) {
        StrongHandOverOppPreempt(f.Done, f.PreemptAltF, f.Strain);
        if (f.Done) {
            if (LevelFixedF && SideCallFlag()) f.OwnLevelF = true;
            else ContSuitCheckF = true;
        } else {
            f.PreemptRulesNoCallF = true;
        }
        return DoublingSideNext::AfterTwoLevelOpenings;
    }
    if (IsPartnerLetter(Doubler) || !SideMadeTakeoutDbl()) return DoublingSideNext::TwoLevelOpenings;
    static const Rule kBlock[] = {
        LeavePartnersNegativeDoubleIn, LongSuitOverFourthEnemyBid,    PenaltyDoubleOfTheirGame,
        SacrificeAgainstTheirSlam,     PassOverFourthEnemyBid,        PassWithSpadesOverTheirHeartGame,
        NewSuitWithAceInTheirs,        PassUnlessWorthAMove,          PassedHandsSuitOverDoubledWeakTwo,
        OtherMajorOverDoubledWeakTwo,  SacrificeOverTheirFiveMinor,
    };
    for (Rule rule : kBlock)
        if (rule(f)) return DoublingSideNext::AfterTwoLevelOpenings;
    AnswerPartnerTkOutDbl();
    f.Ended = CallAlreadyMade();
    return f.Ended ? DoublingSideNext::Ended : DoublingSideNext::AfterTwoLevelOpenings;
}

} // namespace kestrix
