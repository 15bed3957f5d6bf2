// The negative doubler's rebid with invitational values (10 to 12 total
// points) and with game-going values (13 or more): raises, notrump by the
// stoppers, game in partner's major, the ace asks and the cue bid.
#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/fourth_call/neg_doubler_rebid.h"
#include "core/auction_record.h"
#include "core/auction_tests.h"
#include "core/cue_bids.h"

namespace kestrix::fourth_call {

namespace {

using F = NegDoublerFrame;
using Rule = bool (*)(F&);

bool BothMinorsAndDifferent(const F& f)
{
    return f.Last.Strain <= 'd' && f.First.Strain <= 'd' && f.Last.Strain != f.First.Strain;
}
// Four or more cards of partner's last suit, or three headed by the jack or
// better in the opening suit.
bool SupportForRaise(const F& f, i32 three)
{
    return f.LastLen >= three + 1 || (f.LastLen == three && RankAt(f.FirstSuit, 1) >= kJack);
}
bool HoldsBothMajorsStopped() { return HasStopper(1) && HasStopper(2); }
bool Raise(F& f, bool jump)
{
    f.JumpWanted = jump;
    f.RaiseFirstBidSuit();
    return true;
}
bool NotrumpByHCP(F& f)
{
    f.BidNTByHCP();
    return true;
}
bool Bid(F& f, WideChar level, WideChar strain, bool agree = false)
{
    f.BidAt(level, strain, false, agree);
    return true;
}
bool BidKept(F& f, WideChar strain, bool agree = false)
{
    f.BidKept(strain, false, agree);
    return true;
}
// Game where partner's suit has two top honours and the hand is full, else
// the cheapest raise.
bool GameOrRaise(F& f, bool game)
{
    return Bid(f, game ? '4' : '1', f.Last.Strain, true);
}

// ---- 10 to 12 total points.

bool LongerSecondMajor(F& f)
{
    if (!IsMajorStrain(f.First.Strain) || !IsMajorStrain(f.Last.Strain) || f.First.Strain == f.Last.Strain || f.LastLen < 4 ||
        TotalPts < 11 || F::FirstLen() + 2 >= f.LastLen)
        return false;
    return GameOrRaise(f, RankAt(PartnerLastCallSuit(), 2) >= kQueen && TotalPts >= 12);
}

bool SecondSuitOverShortMajor(F& f)
{
    if (f.FirstSuit > 2 || f.FirstSuit == SuitOfCallOrNone(f.Last) || F::FirstLen() >= 2 || !SupportForRaise(f, 3))
        return false;
    if (f.LastLen >= 5 && ContractLevelChar() < '4' && F::FirstLen() == 0 && AdjPts >= 15) {
        Auction.NewLevel = '4';
        MarkSideJumpBid();
    }
    return BidKept(f, f.Last.Strain, true);
}

bool JumpRaiseOfRebidMajor(F& f)
{
    if (f.FirstSuit > 2 || f.First.Strain != f.Last.Strain || !SupportForRaise(f, 3)) return false;
    return Raise(f, true);
}

bool JumpRaiseOfThreeSpades(F& f)
{
    if (f.First.Strain != 's' || !CallIs(f.Last, '3', 's') || !SupportForRaise(f, 2)) return false;
    return Raise(f, true);
}

bool NotrumpOverJumpInMinor(F& f)
{
    if (ContractLevelChar() != '3' || !SideJumpBid() || f.Last.Strain > 'd' || !IsBalanced() || !StopsOppSuit(false)) return false;
    return Bid(f, '1', 't');
}

bool MajorOverTheirMajor(F& f)
{
    if (ContractLevelChar() >= '4' || f.LastLen < 4 || f.Last.Strain < 'h' || f.First.Strain >= 'h' || f.OppFirst.Strain < 'h')
        return false;
    if (ContractLevelChar() == '3' && !PartnerHoldsContract() && AdjPts < 12 && f.LastLen <= 4 && !StopsOppSuit(true)) {
        F::MakeChosenPass();
        return true;
    }
    if (AdjPts >= 13) {
        Auction.NewLevel = '4';
        if (f.Last.Level == '2') MarkSideJumpBid();
    }
    return BidKept(f, f.Last.Strain, true);
}

bool NotrumpOverOneNotrump(F& f)
{
    const WideChar level = ContractLevelChar();
    if (!((level <= '2' && HCP >= 10) || (level == '1' && HCP == 9)) || HCP > 12 || !IsOneNotrump(f.Last) ||
        !(IsBalanced() || (f.Longest >= 3 && NoShortSuit())))
        return false;
    return NotrumpByHCP(f);
}

bool PassGameInMajorWithFewAces(F& f)
{
    if (f.First.Strain >= 'h' || !IsMajorStrain(f.Last.Strain) || f.Last.Level != '4' || !HasFourCardMajor() ||
        TotalPts < 11 || AdjPts >= 13 || CountAces() >= 2)
        return false;
    F::MakeChosenPass();
    return true;
}

bool RaiseMajorWithFourCardMajor(F& f)
{
    if (f.First.Strain >= 'h' || !IsMajorStrain(f.Last.Strain) || !HasFourCardMajor() ||
        !((TotalPts >= 11 && Shape4333()) || TotalPts >= 12))
        return false;
    return GameOrRaise(f, StopsOppSuit(false) && RankAt(PartnerLastCallSuit(), 2) >= kQueen && TotalPts >= 12);
}

bool RaiseMajorAfterMinorOpening(F& f)
{
    const bool openAuction = !IsGameReached() || (ContractLevelChar() <= '4' && ContractStrain() < f.Last.Strain &&
                                                  !RhoHasPassed() && PartnerJumpShifted());
    if (f.First.Strain >= 'h' || !IsMajorStrain(f.Last.Strain) || f.LastLen < 4 ||
        !(f.Last.Level == '3' || (f.Last.Level == '2' && !RhoHasPassed())) || !openAuction)
        return false;
    if (ContractLevelChar() < '4' && AdjPts >= 13 && f.LastLen >= 5) {
        MarkSideJumpBid();
        return Bid(f, '4', f.Last.Strain, true);
    }
    return Bid(f, '1', f.Last.Strain, true);
}

bool RaiseMajorByPoints(F& f)
{
    if (ContractLevelChar() >= '4' || f.LastLen < 4 || f.Last.Strain < 'h' || f.First.Strain >= 'h') return false;
    if (AdjPts >= 13) {
        if (f.Last.Level == '2') MarkSideJumpBid();
        return Bid(f, '4', f.Last.Strain, true);
    }
    return Bid(f, '1', f.Last.Strain, true);
}

bool RaiseSecondSuitShortInFirst(F& f)
{
    if (ContractLevelChar() >= '4' || f.LastLen < 4 || f.Last.Strain == f.First.Strain || F::FirstLen() >= 2) return false;
    return Bid(f, '1', f.Last.Strain, true);
}

bool NotrumpWithMajorsStopped(F& f)
{
    if (ContractLevelChar() > '2' || !IsBetween(HCP, 10, 12) || f.Last.Strain > 'd' || f.Last.Strain != f.First.Strain ||
        !HoldsBothMajorsStopped() || !IsBalanced())
        return false;
    return NotrumpByHCP(f);
}

bool SupportSecondMajor(F& f)
{
    if (ContractLevelChar() >= '4' || f.First.Strain == f.Last.Strain || f.LastLen < 4 || !IsMajorStrain(f.Last.Strain)) return false;
    return BidKept(f, f.Last.Strain, true);
}

bool NotrumpOverSecondMinor(F& f)
{
    if (ContractLevelChar() > '2' || !IsBetween(HCP, 10, 12) || f.Last.Strain > 'd' || f.Last.Strain == f.First.Strain ||
        f.First.Strain >= 'h' || !HoldsBothMajorsStopped() || !StopsOppSuit(true) || !IsBalanced())
        return false;
    return BidKept(f, 't');
}

bool RaiseClubsOverDiamondOpening(F& f)
{
    if (ContractLevelChar() != '2' || f.Last.Strain != 'c' || f.First.Strain != 'd' || f.LastLen < 4 || F::FirstLen() >= 4 ||
        RankAt(3, 2) < kJack)
        return false;
    return Bid(f, '1', 'c', true);
}

bool JumpRaiseWithSupport(F& f)
{
    if (ContractLevelChar() >= '4' || !SupportForRaise(f, 3)) return false;
    return Raise(f, true);
}

bool NotrumpOverOneNotrumpWithEleven(F& f)
{
    if (ContractLevelChar() > '2' || TotalPts < 11 || !IsOneNotrump(f.Last) || !IsBalanced()) return false;
    return NotrumpByHCP(f);
}

bool RaiseFourLevelMinor(F& f)
{
    if (f.Last.Level != '4' || ContractLevelChar() > '4' || PartnerHoldsContract() || f.Last.Strain > 'd' ||
        f.Last.Strain != f.First.Strain || f.LastLen < 4 || AdjPts < 12)
        return false;
    return Raise(f, false);
}

bool LongSuitOverThreeLevelRebid(F& f)
{
    if (f.Last.Strain >= f.OppSecond.Strain || f.Last.Level != '3' || f.Last.Strain != f.First.Strain ||
        f.Last.Strain == 't' || f.LastLen >= 2 || LongestSuitLen() < 6 || OppFirstBidSuit() == f.Longest)
        return false;
    return Bid(f, '1', SuitToLetter(f.Longest));
}

bool RaiseThreeLevelRebid(F& f)
{
    const bool around = (f.OppSecond.Level == '2' && f.OppSecond.Strain > f.Last.Strain) ||
                        (f.OppSecond.Level == '3' && f.OppSecond.Strain < f.Last.Strain);
    if (!around || f.Last.Level != '3' || f.Last.Strain == 't') return false;
    return Bid(f, '1', f.Last.Strain, true);
}

bool PreferenceOverTwoNotrump(F& f)
{
    const i32 firstLen = F::FirstLen();
    if (ContractLevelChar() >= '4' || HCP < 10 || !CallIs(f.Last, '2', 't') ||
        !(firstLen >= 5 || (f.First.Strain != 'c' && firstLen >= 4)) || RankAt(f.FirstSuit, 1) < kJack)
        return false;
    return Raise(f, false);
}

bool NotrumpOverJumpShiftTwoNotrump(F& f)
{
    if (!(ContractLevelChar() == '2' && ContractStrain() == 't') || f.Last.Strain != 't' || HCP < 9 || !NoShortSuit() ||
        !PartnerJumpShifted())
        return false;
    return Bid(f, '1', 't');
}

bool NotrumpOverMinors(F& f)
{
    if (ContractLevelChar() != '2' || !IsBetween(HCP, 10, 12) || !BothMinorsAndDifferent(f) || !StopsOppSuit(true) ||
        !IsBalanced())
        return false;
    return Bid(f, '1', 't');
}

bool PreferOpeningMinorWithoutStopper(F& f)
{
    if (ContractLevelChar() != '2' || !IsBetween(HCP, 10, 12) || !BothMinorsAndDifferent(f) || StopsOppSuit(true) ||
        !IsBalanced() || F::FirstLen() < f.LastLen || !PartnerHoldsContract())
        return false;
    return Raise(f, false);
}

bool RebidLongOpeningSuit(F& f)
{
    if (F::FirstLen() < 5 || ContractStrain() >= f.First.Strain || !PartnerHoldsContract()) return false;
    return BidKept(f, f.First.Strain, true);
}

bool RaiseOpeningAfterJump(F& f)
{
    if (ContractLevelChar() != '3' || f.Last.Strain <= 'd' || F::FirstLen() < 2 || ContractStrain() != f.First.Strain ||
        !PartnerHoldsContract() || AdjPts < 8 || !SideJumpBid())
        return false;
    return BidKept(f, f.First.Strain, true);
}

bool PreferOpeningMinorAtFour(F& f)
{
    if (ContractLevelChar() != '4' || f.Last.Strain <= f.First.Strain || f.Last.Strain >= 'h' || f.LastLen > 4 ||
        f.First.Strain >= 'h' || F::FirstLen() < 4 || ContractStrain() == f.First.Strain || !PartnerHoldsContract() ||
        AdjPts < 12)
        return false;
    return BidKept(f, f.First.Strain, true);
}

bool LongSuitOverOneNotrump(F& f)
{
    if (HasCall(f.OppSecond) || !IsOneNotrump(f.Last) || LongestSuitLen() < 6 || OppFirstBidSuit() == f.Longest)
        return false;
    return BidKept(f, SuitToLetter(f.Longest));
}

bool RaiseLowerMinorAtFour(F& f)
{
    if (ContractLevelChar() != '4' || f.Last.Strain >= f.First.Strain || f.Last.Strain >= 'h' || f.LastLen < 5 ||
        f.First.Strain >= 'h' || F::FirstLen() >= 4 || ContractStrain() == f.First.Strain || !PartnerHoldsContract() ||
        AdjPts < 13 || f.OppFirst.Strain != f.OppSecond.Strain || RankAt(SuitOfStrain(f.OppFirst.Strain), 2) != 0)
        return false;
    return BidKept(f, f.Last.Strain, true);
}

bool NotrumpWithTheirSuitStopped(F& f)
{
    const bool shape = IsBalanced() || (Shape4441() && RankAt(SuitOfStrain(f.OppFirst.Strain), 2) != 0);
    if (ContractLevelChar() > '3' || HCP < 11 || !BothMinorsAndDifferent(f) || !StopsOppSuit(true) || HasVoid() ||
        f.OppFirst.Level > '2' || HasCall(f.OppSecond) || !shape)
        return false;
    return Bid(f, '1', 't');
}

constexpr Rule kInvitational[] = {
    LongerSecondMajor, SecondSuitOverShortMajor, JumpRaiseOfRebidMajor, JumpRaiseOfThreeSpades,
    NotrumpOverJumpInMinor, MajorOverTheirMajor, NotrumpOverOneNotrump, PassGameInMajorWithFewAces,
    RaiseMajorWithFourCardMajor, RaiseMajorAfterMinorOpening, RaiseMajorByPoints, RaiseSecondSuitShortInFirst,
    NotrumpWithMajorsStopped, SupportSecondMajor, NotrumpOverSecondMinor, RaiseClubsOverDiamondOpening,
    JumpRaiseWithSupport, NotrumpOverOneNotrumpWithEleven, RaiseFourLevelMinor, LongSuitOverThreeLevelRebid,
    RaiseThreeLevelRebid, PreferenceOverTwoNotrump, NotrumpOverJumpShiftTwoNotrump, NotrumpOverMinors,
    PreferOpeningMinorWithoutStopper, RebidLongOpeningSuit, RaiseOpeningAfterJump, PreferOpeningMinorAtFour,
    LongSuitOverOneNotrump, RaiseLowerMinorAtFour, NotrumpWithTheirSuitStopped,
};

// ---- 13 or more: each rule sets the strain and the level; the exit bids.

bool AceAsk(F& f)
{
    bool done = false;
    StartAceAsk(done, f.Strain);
    return true;
}
bool Set(F& f, WideChar level, WideChar strain)
{
    Auction.NewLevel = level;
    f.Strain = strain;
    return true;
}
bool CueBidTheirSuit(F& f)
{
    Auction.NewLevel = '1';
    f.Strain = f.OppLast;
    ConsultManualIfOn();
    SetSideFlag(true);
    SetSideCallFlag();
    return true;
}

bool PassAtGame(F&)
{
    if (!IsGameReached()) return false;
    F::MakeChosenPass();
    return true;
}

bool GameInHeartsOverTheirSpades(F& f)
{
    if (f.First.Strain > 'd' || f.Last.Strain != 'h' || f.OppFirst.Strain != 's') return false;
    return Set(f, '4', 'h');
}

bool RaiseWithShortness(F& f)
{
    const bool shortness = HasVoid() || (HasSingleton() && (!HasSingletonKQJ() || AdjPts >= 20));
    if (f.First.Strain > 'd' || f.First.Strain != f.Third.Strain || ContractLevelChar() > '3' || f.LastLen < 5 || AdjPts < 16 ||
        !shortness)
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    if (ContractLevelChar() == '2') {
        MarkSideJumpBid();
        return Set(f, '4', f.Last.Strain);
    }
    return Set(f, '1', f.Last.Strain);
}

bool AceAskWithTheirSuitControlled(F& f)
{
    const i32 theirs = SuitOfStrain(f.OppFirst.Strain);
    if (ContractLevelChar() != '3' || f.Last.Strain != f.First.Strain || RankAt(theirs, 3) != 0 || RankAt(theirs, 1) != kAce ||
        HCP < 20 || CountAces() < 3 || f.LastLen < 2 || AceAskUnsuitable())
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    return AceAsk(f);
}

bool GerberOverOneNotrump(F& f)
{
    const i32 aces = CountAces();
    if (f.First.Strain > 'd' || f.LongLen < 5 || SuitToLetter(f.Longest) != f.First.Strain || ContractLevelChar() != '1' ||
        f.Last.Strain != 't' || HCP < 15 || !HasSingleton() ||
        !(aces >= 3 || (aces == 2 && SuitOfLength(1) == f.OppFirst.Strain)) ||
        !(RankAt(f.Longest, 1) == kKing || RankAt(f.Longest, 2) == kKing))
        return false;
    SwitchSideToGerber();
    return AceAsk(f);
}

bool JumpToFourNotrump(F& f)
{
    if (f.First.Strain > 'd' || ContractLevelChar() != '2' || f.Last.Strain != 't' || HCP < 15 || HasVoid()) return false;
    MarkSideJumpBid();
    return Set(f, '4', 't');
}

bool GameNotrumpOverTheirSpades(F& f)
{
    if (f.First.Strain > 'd' || ContractLevelChar() > '3' || !(f.Last.Strain == 't' || f.Last.Strain <= 'd') ||
        f.OppFirst.Strain != 's')
        return false;
    return Set(f, '3', 't');
}

bool GameNotrumpBalanced(F& f)
{
    if (f.First.Strain > 'd' || f.Last.Strain > 'd' || ContractLevelChar() > '3' || !IsBalanced() || !StopsOppSuit(true))
        return false;
    return Set(f, '3', 't');
}

bool SpadesOverTheirHearts(F& f)
{
    if (f.First.Strain > 'd' || f.Last.Strain != 's' || f.OppFirst.Strain != 'h' || (f.LastLen >= 4 && AdjPts >= 20))
        return false;
    const bool minimum = AdjPts - ShortHonourDoubletonPts() < 13 && PartnerHoldsContract();
    return Set(f, minimum ? '1' : '4', 's');
}

bool AceAskOverLongMajor(F& f)
{
    const i32 aces = CountAces();
    if (f.First.Strain > 'd' || ContractLevelChar() != '3' || !IsMajorStrain(f.Last.Strain) || f.OppFirst.Strain > 'd' ||
        f.LastLen < 6)
        return false;
    const WideChar cheapest = CheapestUncuedSuitBelow();
    if (cheapest == 'b' || SuitOfLength(1) != cheapest || !(aces > 2 || (aces == 2 && TwoOrMoreSingletons())) ||
        AdjPts < 20 || AceAskUnsuitable())
        return false;
    SetSideAgreedSuit(f.Last.Strain);
    return AceAsk(f);
}

bool GameInPartnersMajor(F& f)
{
    if (f.First.Strain > 'd' || ContractLevelChar() > '4' || !IsMajorStrain(f.Last.Strain) || f.OppFirst.Strain > 'd' || f.LastLen < 4)
        return false;
    return Set(f, '4', f.Last.Strain);
}

bool GameNotrumpOverTheirHearts(F& f)
{
    if (f.First.Strain > 'd' || ContractLevelChar() > '3' || f.Last.Strain != 't' || f.OppFirst.Strain != 'h') return false;
    return Set(f, '3', 't');
}

bool GameInMajorOverTheirMinor(F& f)
{
    if (f.First.Strain <= 'd' || f.OppFirst.Strain >= 'h' || f.LastLen < 4) return false;
    if (f.Last.Strain == 's') return Set(f, '4', 's');
    if (f.Last.Strain == 'h') return Set(f, '4', 'h');
    return CueBidTheirSuit(f);
}

bool RaiseAfterHighOvercall(F& f)
{
    if (f.First.Strain > 'd' || f.OppFirst.Level < '3' || f.First.Strain != f.Third.Strain || f.LastLen < 3 ||
        IsGameReached())
        return false;
    return Set(f, '1', f.Last.Strain);
}

bool NotrumpOverTwoNotrumpRebid(F& f)
{
    if (f.First.Strain <= 'd' || HCP < 12 || ContractLevelChar() > '3' || !CallIs(f.Last, '2', 't') || f.OppFirst.Strain < 'h' ||
        f.OppFirst.Strain == f.First.Strain || ClubLen >= 6 || DiamondLen >= 6 || HasVoid())
        return false;
    return Set(f, '1', 't');
}

bool GameNotrumpWithShortOpening(F& f)
{
    if (f.Last.Strain == f.First.Strain || f.Last.Strain >= 'h' || ContractLevelChar() != '3' || !PartnerHoldsContract() ||
        f.LastLen >= 5 || !IsBetween(HCP, 14, 18) || !OppsOvercalled() || HasCall(f.OppSecond) || !StopsOppSuit(true) ||
        !Shape4441() || SuitOfLength(1) != f.First.Strain)
        return false;
    return Set(f, '3', 't');
}

constexpr Rule kGame[] = {
    PassAtGame, GameInHeartsOverTheirSpades, RaiseWithShortness, AceAskWithTheirSuitControlled,
    GerberOverOneNotrump, JumpToFourNotrump, GameNotrumpOverTheirSpades, GameNotrumpBalanced,
    SpadesOverTheirHearts, AceAskOverLongMajor, GameInPartnersMajor, GameNotrumpOverTheirHearts,
    GameInMajorOverTheirMinor, RaiseAfterHighOvercall, NotrumpOverTwoNotrumpRebid, GameNotrumpWithShortOpening,
    CueBidTheirSuit,
};

} // namespace

void NegDoublerInvitationalRules(NegDoublerFrame& f)
{
    for (Rule rule : kInvitational)
        if (rule(f)) return;
    F::MakeChosenPass();
}

void NegDoublerGameRules(NegDoublerFrame& f)
{
    const i32 before = RecordedCallCount();
    for (Rule rule : kGame)
        if (rule(f)) break;
    if (IsCallStrainLetter(f.Strain)) {
        const WideChar strain = f.Strain;
        MakeBid(f.Strain);
        if (strain == f.Last.Strain) SetSideAgreedSuit(strain);
    } else if (RecordedCallCount() == before) {
        // The cue bid finds no suit of theirs only when they bid none: the
        // seat passes rather than leave the turn without a call.
        F::MakeChosenPass();
    }
}

} // namespace kestrix::fourth_call
