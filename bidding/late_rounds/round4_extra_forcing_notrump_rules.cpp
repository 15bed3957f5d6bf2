// The round-four extra decider after partner's forcing 1NT, partner's
// Jacoby 2NT raise and Stayman; the answers to partner's ace asks (Gerber,
// Blackwood, the grand slam force) and the 2NT opener's slam answers.
#include "bidding/common/hand_tests.h"
#include "bidding/common/penalty_double_now.h"
#include "bidding/common/rule_module.h"
#include "bidding/common/strain_length.h"
#include "bidding/competitive/entries.h"
#include "bidding/late_rounds/entries.h"
#include "bidding/late_rounds/round4_extra_frame.h"
#include "bidding/notrump/entries.h"
#include "bidding/slam/entries.h"
#include "core/auction_tests.h"
#include "core/bid_memory.h"
#include "core/cue_bids.h"

namespace kestrix::late_rounds {

namespace {

using Rule = RuleOf<Round4ExtraFrame>;

bool OpenedMajorOrNotrump(const Round4ExtraFrame& f) { return f.OwnFirstBid.Strain >= 'h' && f.OwnFirstBid.Strain <= 't'; }

// ---- Forcing notrump answer, no reverse made.

bool AfterForcingNotrump(Round4ExtraFrame& f)
{
    if (ReverseMade || !ForcingNotrumpOn() || !OpenedMajorOrNotrump(f) || !IsOneNotrump(f.OwnSecondBid)) return false;
    if (!IsBlankLetter(f.EnemyFirstBid.Level) || PartnerIsPassedHand()) return false;
    const i32 callsBefore = RecordedCallCount();
    if (f.OwnThirdBid.Strain == 't' && TransferPendingF) {
        NTAuctionDecider();
        f.Decided = true;
    } else if (f.AgreedSuit != 'b' && f.PartnerIsSplinterBidder()) {
        SplinterReply(f.Decided, f.PassWanted, f.BidStrain);
    } else {
        // Two of its rules choose nothing and leave the chain going on.
        ForcingNTThirdCall(f.Decided, f.PassWanted, f.BidStrain);
    }
    if (!f.PassWanted && NamesABidStrain(f.BidStrain)) f.BidKept(f.BidStrain);
    // A reply that chose no call (no strain, no pass, no double) passes.
    f.PassWhenNoCallMade(callsBefore);
    return !f.Open();
}

bool FiveCardSuitOppositePassedHand(Round4ExtraFrame& f)
{
    if (f.AgreedSuit != 'b' || ContractLevelChar() >= '3' || ReverseMade || !ForcingNotrumpOn()) return false;
    if (!OpenedMajorOrNotrump(f) || !IsOneNotrump(f.OwnSecondBid) || !f.TheyHaveNotCalled() || !PartnerIsPassedHand())
        return false;
    const WideChar other = OtherFiveCardSuit();
    if (!IsSuitStrain(other)) return false;
    return f.BidKept(other);
}

// ---- Jacoby 2NT.

bool JacobyRaise(const Round4ExtraFrame& f)
{
    return IsConvOn("Jacoby2NT") && IsMajorStrain(f.OwnFirstBid.Strain) && IsTwoNotrump(f.OwnSecondBid) &&
           !PartnerIsPassedHand() && PartnerJumpShifted();
}

bool JacobySlamRules(Round4ExtraFrame& f)
{
    if (!JacobyRaise(f) || !f.TheyHaveNotCalled()) return false;
    if (BlackwoodAsker == BidLetter && f.OwnFirstBid.By == BidLetter) return false;
    const i32 callsBefore = RecordedCallCount();
    JacobyRaiseSlamRules(f.Decided, f.PassWanted, f.BidStrain);
    if (!f.PassWanted && NamesABidStrain(f.BidStrain)) f.BidKept(f.BidStrain);
    f.PassWhenNoCallMade(callsBefore);
    return !f.Open();
}

// At most one card of their suit, and that one below the queen.
bool NoControlOfConcernIn(WideChar theirs)
{
    const i32 suit = LetterToSuit(theirs);
    return LengthOf(suit) <= 1 && RankAt(suit, 1) < kQueen;
}

bool JacobyRaiseOverTheirFourLevel(Round4ExtraFrame& f)
{
    if (!NoAceAskUnderWay() || !JacobyRaise(f) || ContractLevelChar() < '4') return false;
    if (PartnerHoldsContract() || BidderHoldsContract()) return false;
    if (f.OwnLastCall.By == 'D' && PartnerPenaltyDoubled()) return f.Pass();
    const WideChar theirs = OppAgreedSuit();
    const bool theyAgreed = IsSuitStrain(theirs);
    if (theyAgreed && HasFirmStopper(false) && AdjPts >= 19 && CountAces() >= 2 && HasSingleton() &&
        (!HasSingletonKQJ() || AdjPts >= 22))
        return f.AskForAces();
    if (theyAgreed && ContractUndoubled() && NoControlOfConcernIn(theirs) && AdjPts >= 16 && CountAces() >= 2 &&
        (HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 19)))) {
        // The raise agreed the opened major even when no agreed strain is
        // on record: a slam bid needs a strain.
        const WideChar trumps = f.AgreedSuit != 'b' ? f.AgreedSuit : f.OwnFirstBid.Strain;
        return f.BidAt('6', trumps);
    }
    // A doubled contract cannot be doubled again (the double maker would
    // double partner's double once more): the seat passes.
    if (ContractDoubledOrRedoubled() || !PenaltyDoubleNow()) return f.Pass();
    f.Decided = true;
    return true;
}

// ---- Stayman, the 1NT rebid and slam sign-offs.

bool PassOverStaymanThreeClubs(Round4ExtraFrame& f)
{
    if (!StaymanClubsF || !SideUsedStayman() || !CallIs(f.OwnLastCall, '3', 'c')) return false;
    return f.Pass();
}

bool RaiseOfPartnersSuitAfterOurOneNotrump(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (f.OwnFirstBid.By == BidLetter || last.Level < '3' || f.AgreedSuit != 'b') return false;
    if (f.OwnSecondBid.By != BidLetter || !IsOneNotrump(f.OwnSecondBid) || f.OwnFirstBid.By != PartnerLetter()) return false;
    if (f.LastCallSuitLen < 4 || AdjPts < 15 || IsGameReached() || !OppsOvercalled()) return false;
    SetSideAgreedSuit(last.Strain);
    return f.BidKept(last.Strain);
}

// Short in the suit of their first bid; a notrump bid names no suit to be
// short in, so it never counts.
bool ShortInTheirFirstSuit()
{
    const i32 suit = OppFirstBidSuit();
    return IsSuit(suit) && LengthOf(suit) <= 1;
}

bool RaiseOfPartnersFourLevelMinor(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (f.AgreedSuit != 'b' || f.OwnFirstBid.By != BidLetter || !IsOneNotrump(f.OwnSecondBid)) return false;
    if (f.OwnThirdBid.Strain == f.OwnFirstBid.Strain || AdjPts < 16) return false;
    if (last.Level != '4' || !IsMinorStrain(last.Strain) || last.Strain == f.EnemyLastSuit || !ForcingNotrumpOn()) return false;
    if (f.LongSuitLen >= 6 || f.LongSuit == kClubs || f.LongSuit == kDiamonds || f.LastCallSuitLen < 3) return false;
    if (!OppsOvercalled() || IsGameReached() || !ShortInTheirFirstSuit()) return false;
    SetSideAgreedSuit(last.Strain);
    return f.BidKept(last.Strain);
}

bool SixCardMajorWithShortness(const Round4ExtraFrame& f)
{
    return CallIs(f.OwnLastCall, '3', 't') && IsBlankLetter(f.EnemyLastSuit) && f.LongSuitLen >= 6 &&
           (f.LongSuit == kSpades || f.LongSuit == kHearts) && (HasVoid() || TwoOrMoreSingletons()) &&
           !ForcingNotrumpOn();
}

bool WeakPassAfterOneNotrump(Round4ExtraFrame& f)
{
    if (f.AgreedSuit != 'b' || !IsOneNotrump(f.OwnSecondBid) || f.OwnThirdBid.Strain == f.OwnFirstBid.Strain) return false;
    if (TotalPts >= 16) return false;
    if (!(f.OwnLastCall.Strain == 't' || !IsBlankLetter(f.EnemyLastSuit) || ForcingNotrumpOn())) return false;
    if (SixCardMajorWithShortness(f)) return false;
    return f.Pass();
}

bool PassOfThreeInTheAgreedMajor(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (!IsMajorStrain(f.AgreedSuit) || !IsMinorStrain(f.OwnFirstBid.Strain) || !IsTwoNotrump(f.OwnThirdBid)) return false;
    if (!IsBalanced() || last.Level != '3' || last.Strain != f.AgreedSuit) return false;
    if (f.OwnSecondBid.Level != '1' || f.OwnSecondBid.Strain != last.Strain || !IsBlankLetter(f.EnemyLastSuit)) return false;
    return f.Pass();
}

bool SixOfTheThirdBidStrain(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    const WideChar third = f.OwnThirdBid.Strain;
    if (ContractLevelChar() != '6' || BlackwoodAsker != BidLetter || !IsMinorStrain(f.AgreedSuit)) return false;
    if (!CallIs(CurrentContract(), '6', f.AgreedSuit) || !CallIs(last, '6', f.AgreedSuit) || !TransferDoneF) return false;
    if (third < 'h' || third > 't') return false;
    if (third != 't' && StrainLength(third, 0) + 1 < f.LastCallSuitLen) return false;
    SetSideAgreedSuit(third);
    return f.BidKept(third);
}

bool PassAtTheSixLevel(Round4ExtraFrame& f)
{
    if (ContractLevelChar() < '6') return false;
    const bool inTheAgreedStrain = f.AgreedSuit != 'b' && f.AgreedSuit == ContractStrain();
    if (!inTheAgreedStrain && !(f.OwnLastCall.Strain == 't' && TotalPts < 16)) return false;
    return f.Pass();
}

bool PassOfGameAfterOurMinorAndPartnersMajor(Round4ExtraFrame& f)
{
    if (!IsMinorStrain(f.AgreedSuit) || f.AgreedSuit != f.OwnFirstBid.Strain || !IsGameReached()) return false;
    if (f.OwnThirdBid.Level != '4' || !IsMajorStrain(f.OwnThirdBid.Strain)) return false;
    // Their first and second bids below the three level (blank included).
    if (f.EnemyFirstBid.Level >= '3' || OppSecondBidNow().Level >= '3' || BlackwoodAsker != 'b') return false;
    return f.Pass();
}

// ---- Replies to ace asks: the reply is made and ends the turn.

bool ReplyMade(Round4ExtraFrame& f)
{
    MakeBid(f.BidStrain);
    StoreSideFifthBid();
    f.Decided = true;
    f.TurnDone = true;
    return true;
}

bool ReplyAt(Round4ExtraFrame& f, WideChar level, WideChar strain)
{
    SetCallLevel(level);
    f.BidStrain = strain;
    return ReplyMade(f);
}

bool NotADouble(const TCallRec& c) { return c.By != 'D'; }

bool GerberReplyOverOurNotrump(Round4ExtraFrame& f)
{
    const TCallRec& third = f.OwnThirdBid;
    if (!IsConvOn("GerberF") || !CallIs(f.OwnLastCall, '4', 'c')) return false;
    if (!(f.OwnSecondBid.Level < '3' || f.AgreedSuit != 'b' || SideUsedStayman())) return false;
    if (third.Strain != 't' || third.Level > '3') return false;
    if (SideUsedStayman() && SideOpenedWeakTwo() && CallIs(third, '3', 't')) return false;
    GerberReply(f.BidStrain);
    return ReplyMade(f);
}

bool GerberReplyInTheAgreedSuit(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (!IsConvOn("GerberF") || f.OwnSecondBid.Level > '3' || last.Strain != 'c' || last.Level >= '6') return false;
    if (f.OwnThirdBid.Level != '4' || f.OwnThirdBid.Strain != f.AgreedSuit || GerberAsker != PartnerLetter()) return false;
    if (f.LastCallSuitLen < 4) return false;
    GerberReply(f.BidStrain);
    return ReplyMade(f);
}

bool SixNotrumpOverQuantitativeWithGerber(Round4ExtraFrame& f)
{
    if (!IsConvOn("GerberF") || f.OwnFirstBid.Strain != 't' || !CallIs(f.OwnLastCall, '4', 't')) return false;
    if (!AtLeastForTheRange(HCP, 13, 16, 17)) return false;
    return ReplyAt(f, '6', 't');
}

bool SixNotrumpWithTheMinorAgreed(Round4ExtraFrame& f)
{
    if (!IsMinorStrain(f.AgreedSuit) || !IsConvOn("BlackWoodF")) return false;
    if (!CallIs(f.OwnLastCall, '4', 't') || !NotADouble(f.OwnLastCall)) return false;
    if (!CallIs(f.OwnThirdBid, '3', 't') || f.OwnThirdBid.By != BidLetter) return false;
    if (!IsBalanced() || CountAces() < 2 || HCP < 18) return false;
    return ReplyAt(f, '6', 't');
}

bool BlackwoodReplyInTheAgreedSuit(Round4ExtraFrame& f)
{
    if (f.AgreedSuit == 'b' || !IsConvOn("BlackWoodF")) return false;
    if (!CallIs(f.OwnLastCall, '4', 't') || !NotADouble(f.OwnLastCall)) return false;
    BlackwoodReply(f.BidStrain);
    return ReplyMade(f);
}

bool AnswerToOurDopi(Round4ExtraFrame& f)
{
    const TCallRec& third = f.OwnThirdBid;
    if (DOPIBidder != PartnerLetter() || ContractLevelChar() >= '6' || third.Level != '4') return false;
    if (!((third.Strain == 't' && IsConvOn("BlackWoodF")) || (third.Strain == 'c' && IsConvOn("GerberF")))) return false;
    SlamConvStep0Rules(f.Decided);
    return !f.Open();
}

// ---- The 2NT opener and the notrump opener's slam answers.

bool OpenedTwoNotrump(const Round4ExtraFrame& f) { return f.OwnFirstBid.By == BidLetter && IsTwoNotrump(f.OwnFirstBid); }

bool ClubsOverPartnersFourClubs(Round4ExtraFrame& f)
{
    if (!OpenedTwoNotrump(f) || !PartnerHoldsContract() || !CallIs(CurrentContract(), '4', 'c')) return false;
    if (!CallIs(f.OwnThirdBid, '3', 'd') || f.AgreedSuit != 'b' || !NoAceAskUnderWay()) return false;
    if (f.LastCallSuitLen < 3 || !SideUsedStayman()) return false;
    SetSideAgreedSuit('c');
    if (f.LastCallSuitLen >= 4 && CountAces() == 4) return f.BidAt('6', 'c');
    return f.BidKept('c');
}

bool TwoNotrumpOpenerOverFourOfASuit(Round4ExtraFrame& f)
{
    const TCallRec& last = f.OwnLastCall;
    if (!OpenedTwoNotrump(f) || ContractLevelChar() != '4' || f.AgreedSuit != 'b' || f.SlamStage != ' ') return false;
    if (!IsMajorStrain(f.OwnThirdBid.Strain) || !SideUsedStayman()) return false;
    const bool quiet = IsBlankLetter(f.EnemyLastSuit);
    const bool openedAtTwo = f.OwnFirstBid.Level == '2';
    const bool thirdBelowNotrump = f.OwnThirdBid.Strain < 't';
    if (f.LastCallSuitLen >= 4) {
        const WideChar cue = AceControlCueBid();
        if (cue != '0' && (cue > last.Strain || AdjPts >= 13)) {
            SetSideAgreedSuit(last.Strain);
            const WideChar again = AceControlCueBid();
            if (again != '0') {
                MarkSideCueBid();
                return f.BidKept(again);
            }
            // Once the suit is agreed no control is left to show: the
            // agreed suit itself.
            return f.BidKept(last.Strain);
        }
        return f.AgreeAndBid(last.Strain);
    }
    const WideChar major = OtherMajor();
    if (last.Level == '4' && IsMinorStrain(last.Strain) && quiet && openedAtTwo && major != f.OwnThirdBid.Strain &&
        StrainLength(major, 0) >= 4 && RankAt(LetterToSuit(major), 2) >= kJack)
        return f.BidKept(major);
    if (CallIs(last, '4', 'c') && quiet && openedAtTwo && thirdBelowNotrump) return f.AgreeAndBid('c');
    const bool diamondsHeld = f.LastCallSuitLen >= 4 || (f.LastCallSuitLen == 3 && RankAt(kDiamonds, 1) >= kQueen);
    if (CallIs(last, '4', 'd') && diamondsHeld && quiet && openedAtTwo && thirdBelowNotrump) return f.AgreeAndBid('d');
    f.ReturnNow = true;
    return f.Pass();
}

bool SixNotrumpAfterStaymanDiamonds(Round4ExtraFrame& f)
{
    if (f.OwnFirstBid.By != BidLetter || !SideUsedStayman() || !CallIs(f.OwnThirdBid, '2', 'd')) return false;
    if (!CallIs(f.OwnLastCall, '4', 't') || !NotADouble(f.OwnLastCall) || f.SlamStage != ' ') return false;
    if (!AtLeastByRange(HCP, 19, 16, 15)) return false;
    MarkSideJumpBid();
    return f.BidAt('6', 't');
}

bool TheyDefendWithAnyOf()
{
    static constexpr ConvName kKeys[] = {"NaturalF", "BeckerF", "CappellettiF", "RpstraF", "Transf_overF"};
    for (ConvName key : kKeys)
        if (IsEnemyConvOn(key)) return true;
    return false;
}

bool SpadesOverPartnersFourHearts(Round4ExtraFrame& f)
{
    const TCallRec& theirs = f.EnemyFirstBid;
    if (f.OwnFirstBid.By != BidLetter || f.OwnFirstBid.Strain != 't' || !CallIs(CurrentContract(), '4', 'h')) return false;
    const bool theirBid = theirs.Level == '3' ||
                          (CallIs(theirs, '2', 'c') && !IsConvOn("LebensohlF") && IsEnemyConvOn("CappellettiF")) ||
                          (theirs.Level == '2' && (theirs.Strain == 's' || theirs.Strain == 't') &&
                           IsEnemyConvOn("Transf_overF"));
    if (!theirBid || f.AgreedSuit != 'b' || f.SlamStage != ' ' || SpadeLen <= HeartLen) return false;
    if (!SideUsedStayman() || !TheyDefendWithAnyOf()) return false;
    return f.BidKept('s');
}

bool SixNotrumpAfterLebensohl(Round4ExtraFrame& f)
{
    if (!IsConvOn("LebensohlF") || f.OwnFirstBid.By != BidLetter || f.OwnFirstBid.Strain != 't') return false;
    if (!PartnerHoldsContract() || !CallIs(CurrentContract(), '4', 't') || f.AgreedSuit != 'b') return false;
    if (f.SlamStage != ' ' || !CallIs(f.OwnThirdBid, '3', 'c') || !AtLeastByRange(HCP, 19, 16, 15)) return false;
    return f.BidAt('6', 't');
}

bool AnswerGrandSlamForce(Round4ExtraFrame& f)
{
    if (Prefs.Basic || f.SlamStage != ' ' || !CallIs(f.OwnLastCall, '5', 't') || f.AgreedSuit == 'b') return false;
    const i32 callsBefore = RecordedCallCount();
    GrandSlamForceReply(f.BidStrain, f.Decided);
    // It takes the turn without a call after our weak two and their
    // overcall: the seat passes then.
    f.PassWhenNoCallMade(callsBefore);
    return !f.Open();
}

constexpr Rule kForcingNotrumpRules[] = {
    AfterForcingNotrump,
    FiveCardSuitOppositePassedHand,
    JacobySlamRules,
    JacobyRaiseOverTheirFourLevel,
    PassOverStaymanThreeClubs,
    RaiseOfPartnersSuitAfterOurOneNotrump,
    RaiseOfPartnersFourLevelMinor,
    WeakPassAfterOneNotrump,
    PassOfThreeInTheAgreedMajor,
    SixOfTheThirdBidStrain,
    PassAtTheSixLevel,
    PassOfGameAfterOurMinorAndPartnersMajor,
    GerberReplyOverOurNotrump,
    GerberReplyInTheAgreedSuit,
    SixNotrumpOverQuantitativeWithGerber,
    SixNotrumpWithTheMinorAgreed,
    BlackwoodReplyInTheAgreedSuit,
    AnswerToOurDopi,
    ClubsOverPartnersFourClubs,
    TwoNotrumpOpenerOverFourOfASuit,
    SixNotrumpAfterStaymanDiamonds,
    SpadesOverPartnersFourHearts,
    SixNotrumpAfterLebensohl,
    AnswerGrandSlamForce,
};

} // namespace

void Round4ExtraForcingNotrumpRules(Round4ExtraFrame& f)
{
    for (Rule rule : kForcingNotrumpRules)
        if (!f.Open() || rule(f)) return;
}

} // namespace kestrix::late_rounds
