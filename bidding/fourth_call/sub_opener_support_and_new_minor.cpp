// The fourth-call sub-decider's rules for the opener after partner's major
// response and their overcall, the single support-double rules, New Minor
// Forcing after partner's notrump rebid, and the hand-overs to the Drury
// bidder's and the forcing 1NT responder's rebids.
#include "bidding/fourth_call/fourth_call_sub_frame.h"

#include "bidding/common/ace_asks.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/late_round_picks.h"
#include "bidding/fourth_call/entries.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/play_state.h"

namespace kestrix::fourth_call {

namespace {


// ---- The opener's group: we opened, partner answered in a major, they
// overcalled, and partner made the side's last call.

bool OpenerGroupHolds(const FourthCallSubFrame& f)
{
    if (!IsConvOn("SupportDbF") || ContractLevelChar() >= '3' || !SecondIsOneOrTwoMajor(f)) return false;
    if (OppOvercaller() == ' ' || CallIsBlank(f.OppFirst) || !MadeByBidder(f.First)) return false;
    return LhoIsPassedHand() && f.Last.By == f.Second.By;
}

void AgreeAndBidKeptLevel(FourthCallSubFrame& f, WideChar strain)
{
    AgreeStrain(strain);
    f.BidKeptLevel(strain);
}
void AgreeAndBidCheapest(FourthCallSubFrame& f, WideChar strain)
{
    AgreeStrain(strain);
    f.BidAt('1', strain);
}

// Partner's lower new suit at two, at least as long in partner's major:
// prefer the major.
SubStep PreferPartnersMajor(FourthCallSubFrame& f)
{
    if (f.Second.Strain <= f.Last.Strain || LenInSideSecondBidSuit() < f.LastLen || f.Last.Level != '2' ||
        !PartnerHoldsContract())
        return SubStep::Next;
    AgreeAndBidKeptLevel(f, f.Second.Strain);
    return SubStep::End;
}

// Short in partner's new two-level suit and a minimum: pass.
SubStep PassPartnersNewSuitWithMinimum(FourthCallSubFrame& f)
{
    if (f.LastLen >= 3 || HCP >= 14 || f.Last.Level != '2' || !PartnerHoldsContract()) return SubStep::Next;
    return PassThenRun2(f);
}

// Partner rebid the major: raise it, to game with fifteen.
SubStep RaisePartnersRebidMajor(FourthCallSubFrame& f)
{
    if (f.LastLen < 2 || f.Last.Strain != f.Second.Strain) return SubStep::Next;
    WideChar level = '1';
    if (AdjPts >= 15 && f.Last.Level == '2' && ContractLevelChar() <= '3') {
        MarkSideJumpBid();
        level = '4';
    }
    AgreeStrain(f.Last.Strain);
    f.BidAt(level, f.Last.Strain);
    return SubStep::End;
}

// Four cards in partner's new suit: notrump with their suit stopped, a cue
// answered, or a raise.
SubStep FitForPartnersNewSuit(FourthCallSubFrame& f)
{
    if (f.LastLen < 4 || f.Last.Strain == f.Second.Strain) return SubStep::Next;
    // The void asked about is the bidding hand's: the play's counted lengths
    // still hold the previous deal's play during the auction.
    if (f.Last.Level == '2' && !HasVoid() && f.Last.Strain <= 'd' && ContractLevelChar() <= '3' &&
        StopsOppSuit(true)) {
        f.BidAt(HCP >= 19 ? '3' : '1', 't');
        return SubStep::End;
    }
    if (f.Last.Strain == f.OppFirst.Strain && CallIsBlank(f.OppSecond) && CallIsBlank(f.Fourth) && SideCallFlag()) {
        if (StopsOppSuit(true)) f.BidKeptLevel('t');
        else AgreeAndBidKeptLevel(f, f.Second.Strain);
        return SubStep::End;
    }
    AgreeAndBidCheapest(f, f.Last.Strain);
    return SubStep::End;
}

// Partner's jump shift to notrump, a sound opening without a void: notrump.
SubStep NotrumpAfterJumpShift(FourthCallSubFrame& f)
{
    if (f.Last.Strain != 't' || ContractLevelChar() > '3' || TotalPts < 15 || HCP < 13 || HasVoid() ||
        !PartnerJumpShifted())
        return SubStep::Next;
    f.BidAt('1', 't');
    return SubStep::End;
}

// Four cards in partner's higher major, short in the last suit: raise the major.
SubStep RaiseMajorWithFour(FourthCallSubFrame& f)
{
    if (f.Second.Strain <= f.Last.Strain || f.Second.Strain == 't' || ContractLevelChar() > '2' || f.LastLen >= 3)
        return SubStep::Next;
    if (RankAt(LetterToSuit(f.Second.Strain), 4) == 0) return SubStep::Next;
    AgreeAndBidCheapest(f, f.Second.Strain);
    return SubStep::End;
}

// Partner cue-bid their suit: run 2 decides.
SubStep LeaveCueBidToRunTwo(FourthCallSubFrame& f)
{
    if (f.Last.Strain != f.OppFirst.Strain || !PartnerHoldsContract()) return SubStep::Next;
    return SubStep::Run2;
}

// Clearly longer in partner's major than in the last suit: the major.
SubStep PreferLongerMajor(FourthCallSubFrame& f)
{
    if (!PartnerHoldsContract() || f.Second.Strain == f.Last.Strain || ContractLevelChar() > '2' || f.LastLen >= 3)
        return SubStep::Next;
    const i32 majorLen = LenInSideSecondBidSuit();
    if (majorLen < 3 || majorLen <= f.LastLen + 1) return SubStep::Next;
    AgreeAndBidCheapest(f, f.Second.Strain);
    return SubStep::End;
}

// A five-card minor opposite a jump shift to 2NT: notrump.
SubStep NotrumpWithFiveCardMinor(FourthCallSubFrame& f)
{
    if (!Prefs.Advanced || f.Last.Strain != 't' || ContractLevelChar() != '2' || f.LongLen != 5 || f.LongSuit < 3)
        return SubStep::Next;
    if (TotalPts < 14 || HCP < 13 || HasVoid() || !PartnerJumpShifted() || f.OppFirst.Level != '1' ||
        LenInSideSecondBidSuit() >= 3)
        return SubStep::Next;
    f.BidAt('1', 't');
    return SubStep::End;
}

SubStep OpenerAfterPartnersMajor(FourthCallSubFrame& f)
{
    if (!OpenerGroupHolds(f)) return SubStep::Next;
    static constexpr SubRule kRows[] = {
        PreferPartnersMajor,  PassPartnersNewSuitWithMinimum, RaisePartnersRebidMajor,
        FitForPartnersNewSuit, NotrumpAfterJumpShift,         RaiseMajorWithFour,
        LeaveCueBidToRunTwo,  PreferLongerMajor,              NotrumpWithFiveCardMinor,
    };
    const SubStep step = TrySubRules(kRows, f);
    if (step != SubStep::Next) return step;
    return PassThenRun2(f);
}

// ---- Single support-double rules.

// Our major opening, our support double over their 2NT and partner's pass:
// a long suit, a penalty double or a pass; the call is the side's fifth bid.
SubStep AfterSupportDoubleOverTheirNotrump(FourthCallSubFrame& f)
{
    if (!IsConvOn("SupportDbF") || f.LongLen < 6 || f.LongSuit == f.AgreedNum) return SubStep::Next;
    TCallRec third = kEmptyCall;
    SideThirdBid(third);
    if (third.By != 'D' || f.Last.Strain != 'b' || f.Second.Strain < 'h' || f.First.Strain < 'h') return SubStep::Next;
    if (!LhoIsPassedHand() || !SecondIsOneOrTwoMajor(f) || !CallIs(f.OppFirst, '2', 't') || !MadeByBidder(f.First))
        return SubStep::Next;
    if (BidderHoldsContract() || f.Agreed < 'h') return SubStep::Next;
    const i32 s = f.LongSuit;
    const bool atThree = f.OppSecond.Level == '3';
    const bool veryLong = RankAt(s, 8) != 0 || (RankAt(s, 7) != 0 && RankAt(s, 3) >= kTen);
    const bool shortMinor = RankAt(4, 2) == 0 || RankAt(3, 2) == 0;
    if (atThree && veryLong && shortMinor) {
        Auction.NewLevel = '4';
        f.Strain = f.LongLetter;
        MakeBid(f.Strain);
        f.StopNow = true;
    } else if (atThree && RankAt(s, 6) != 0 && RankAt(s, 1) >= kQueen && RankAt(s, 2) >= kTen) {
        Auction.NewLevel = '1';
        f.Strain = f.LongLetter;
        MakeBid(f.Strain);
        f.StopNow = true;
    } else if ((HasLengthInContractStrain() && HasGoodHoldingInBidSuit()) || f.OppSecond.Level > '3') {
        f.PenaltyDoubleAndStop();
    } else {
        f.PassWanted = true;
    }
    StoreSideFifthBid();
    return SubStep::End;
}

bool PartnerOpenedAndWeAnsweredMajor(const FourthCallSubFrame& f)
{
    return IsConvOn("SupportDbF") && SecondIsOneOrTwoMajor(f) && !OppMadeTakeoutDbl() && HasCall(f.OppFirst) &&
           MadeByPartner(f.First) && OppOvercaller() != ' ';
}
// Partner's minor, our major, their contract doubled below game.
bool TheirDoubledContractAfterOurMajor(const FourthCallSubFrame& f)
{
    return PartnerOpenedAndWeAnsweredMajor(f) && ContractDoubled() && f.Agreed >= 'h' && !IsGameReached();
}

// A long minor of partner's with sixteen: game in it.
SubStep GameInPartnersLongMinor(FourthCallSubFrame& f)
{
    if (AdjPts < 16 || !TheirDoubledContractAfterOurMajor(f)) return SubStep::Next;
    const bool diamonds = f.First.Strain == 'd' && DiamondLen >= 5;
    const bool clubs = f.First.Strain == 'c' && (ClubLen >= 6 || (ClubLen == 5 && !IsConvOn("ACOLF")));
    if (!diamonds && !clubs) return SubStep::Next;
    AgreeStrainAfresh(f.First.Strain);
    f.BidAt('4', f.First.Strain);
    return SubStep::End;
}

// Slam values and two aces: ask.
SubStep AceAskOverDoubledContract(FourthCallSubFrame& f)
{
    if (!TheirDoubledContractAfterOurMajor(f) || PartnerPenaltyDoubled() || !LetterIsNone(NegDoubler)) return SubStep::Next;
    if (!(AdjPts >= 19 || (AdjPts >= 16 && HasSingletonNotHonour())) || CountAces() < 2 || AceAskUnsuitable())
        return SubStep::Next;
    StartAceAsk(f.Decided, f.Strain);
    f.BidStrainAndStop();
    return SubStep::End;
}

// The agreed major: game with five and twelve, three with five and nine.
SubStep AgreedMajorOverDoubledContract(FourthCallSubFrame& f)
{
    if (!TheirDoubledContractAfterOurMajor(f) || NegDoubler == BidLetter) return SubStep::Next;
    if (f.Last.Strain == f.Agreed && OppPenaltyDoubled()) return SubStep::Next;
    const bool five = RankAt(f.AgreedNum, 5) != 0;
    if (five && AdjPts >= 12) f.BidAt('4', f.Agreed);
    else if (five && AdjPts >= 9) f.BidAt('3', f.Agreed);
    else f.BidKeptLevel(f.Agreed);
    return SubStep::End;
}

// Our minor answered, partner's notrump over their overcall: 3NT.
SubStep ThreeNotrumpAfterMinorResponse(FourthCallSubFrame& f)
{
    if (!IsConvOn("SupportDbF") || f.Second.Strain >= 'h' || f.Last.Strain != 't' || ContractLevelChar() > '3')
        return SubStep::Next;
    if (OppMadeTakeoutDbl() || CallIsBlank(f.OppFirst) || !MadeByPartner(f.First) || f.Agreed != 'b' || HCP < 13 ||
        HasVoid())
        return SubStep::Next;
    if (!(f.LongLen < 6 || (f.LongLen == 6 && f.LongSuit >= 3))) return SubStep::Next;
    if (OppOvercaller() == ' ' || !OppFirstBidAboveSecondBid() || !RhoIsPassedHand() || PartnerPenaltyDoubled())
        return SubStep::Next;
    if (ContractLevelChar() == '1') MarkSideJumpBid();
    f.BidAt('3', 't');
    return SubStep::End;
}

// ---- New Minor Forcing after partner's 1NT rebid (or 2NT after a jump shift).

bool NewMinorOn() { return IsConvOn("NwMinorF"); }

// Five spades without the top honours and good hearts: hearts.
SubStep HeartsWithFiveFour(FourthCallSubFrame& f)
{
    if (!StrainIsBlank(f.OppFirst) || !NewMinorOn() || TotalPts < 10 || HCP > 12 || f.Last.Level != '1') return SubStep::Next;
    if (ContractLevelChar() != '1' || !PartnerHoldsContract() || f.Last.Strain != 't' || f.First.Strain > 'd')
        return SubStep::Next;
    if (SpadeLen != 5 || HeartLen != 4 || RankAt(1, 1) >= kJack || RankAt(2, 2) < kJack) return SubStep::Next;
    f.BidKeptLevel('h');
    return SubStep::End;
}

// Two equal long suits: the unbid five-card suit.
SubStep UnbidFiveCardSuitOverNotrump(FourthCallSubFrame& f)
{
    if (ContractLevelChar() != '1' || !NewMinorOn() || !PartnerHoldsContract() || HCP < 10 || f.Last.Strain != 't')
        return SubStep::Next;
    if (f.First.Strain > 'd' || TopOfEqualLongSuits() == '0') return SubStep::Next;
    f.Strain = UnbidFiveCardSuit();
    SetSideCallFlag();
    f.BidStrainAndStop();
    return SubStep::End;
}

// Invitational values and a five-card major: the new minor.
SubStep NewMinorWithInvitation(FourthCallSubFrame& f)
{
    if (!(StrainIsBlank(f.OppFirst) || f.OppFirst.Strain > 'd') || !NewMinorOn() || !IsBetween(HCP, 9, 12) ||
        f.Last.Level != '1')
        return SubStep::Next;
    if (!(ContractLevelChar() < '3' || PartnerHoldsContract() || ContractDoubled()) || f.Last.Strain != 't')
        return SubStep::Next;
    if (!(f.First.Strain <= 'd' || (f.First.Strain == 'h' && f.Second.Strain == 's'))) return SubStep::Next;
    if (!((f.LongLen == 5 && f.LongSuit < 3) || TopOfEqualLongSuits() >= 'h')) return SubStep::Next;
    if (f.First.Strain == 'h') {
        if (DiamondLen > ClubLen) {
            f.Strain = 'd';
        } else if (DiamondLen < ClubLen) {
            f.Strain = 'c';
        } else {
            // Equal minors: diamonds unless the clubs hold more points; the
            // cursor is left at clubs.
            CurSuit = 4;
            const i32 diamonds = CurSuitHCP();
            CurSuit = 3;
            f.Strain = CurSuitHCP() > diamonds ? 'c' : 'd';
        }
    } else {
        f.Strain = f.First.Strain == 'd' ? 'c' : 'd';
    }
    if (Prefs.ANwMinorF) NwMinorForcingAlert = true;
    SetSideCallFlag();
    f.BidStrainAndStop();
    return SubStep::End;
}

SubStep ForceWithNewMinor(FourthCallSubFrame& f)
{
    NewMinorForcingCall(f);
    return SubStep::End;
}

// Twelve or thirteen and one five-card major: New Minor Forcing.
SubStep NewMinorWithOpeningValues(FourthCallSubFrame& f)
{
    if (!NewMinorOn() || !CallIsBlank(f.OppFirst) || !IsBetween(HCP, 12, 13) || !IsOneNotrump(f.Last) ||
        f.First.Strain > 'd')
        return SubStep::Next;
    if ((SpadeLen != 5 && HeartLen != 5) || TopOfEqualLongSuits() != '0' || (SpadeLen >= 5 && HeartLen >= 4))
        return SubStep::Next;
    return ForceWithNewMinor(f);
}

// Sixteen, two equal long suits and an unbid five-card minor: jump shift in it.
SubStep JumpShiftInUnbidMinor(FourthCallSubFrame& f)
{
    if (!NewMinorOn() || HCP < 16 || !IsOneNotrump(f.Last) || f.Second.Strain < 'h' || f.Second.Strain == 't')
        return SubStep::Next;
    const WideChar minor = UnbidFiveCardSuit();
    if (TopOfEqualLongSuits() == '0' || minor == 'b' || minor >= 'h' || !CallIsBlank(f.OppFirst)) return SubStep::Next;
    f.Strain = minor;
    MarkJumpShift(f.Strain);
    f.BidAt('3', minor);
    return SubStep::End;
}

// Two good five-card suits and eighteen: New Minor Forcing.
SubStep NewMinorWithTwoGoodSuits(FourthCallSubFrame& f)
{
    if (!NewMinorOn() || !CallIsBlank(f.OppFirst) || HCP < 13 || AdjPts < 18 || !IsOneNotrump(f.Last) ||
        f.First.Strain > 'd')
        return SubStep::Next;
    const WideChar top = TopOfEqualLongSuits();
    const WideChar good = GoodUnbidFiveCardSuit();
    if (top == '0' || good == 'b') return SubStep::Next;
    if (RankAt(LetterToSuit(good), 2) < kJack || RankAt(LetterToSuit(top), 2) < kJack) return SubStep::Next;
    if (HCP >= 19 && good != f.First.Strain) return SubStep::Next;
    if (AdjPts >= 19 && good == f.First.Strain) return SubStep::Next;
    return ForceWithNewMinor(f);
}

// A six-card suit, shortness and three aces: New Minor Forcing.
SubStep NewMinorWithSlamHand(FourthCallSubFrame& f)
{
    if (!NewMinorOn() || !CallIsBlank(f.OppFirst) || f.LongLen < 6 || HCP < 16 || AdjPts < 19 ||
        !IsOneNotrump(f.Last) || f.First.Strain > 'd')
        return SubStep::Next;
    if (!(HasVoid() || (HasSingleton() && (AdjPts >= 23 || !HasSingletonKQJ()))) || CountAces() != 3) return SubStep::Next;
    if (f.First.Strain == 'c' && f.Second.Strain == 'd') return SubStep::Next;
    return ForceWithNewMinor(f);
}

bool GoodFiveCardMajor(const FourthCallSubFrame& f)
{
    return (f.LongSuit == 1 || f.LongSuit == 2) && f.LongLen == 5 && RankAt(f.LongSuit, 2) >= kJack;
}

// A good five-card major opposite the 2NT jump shift: New Minor Forcing.
SubStep NewMinorOverJumpShiftNotrump(FourthCallSubFrame& f)
{
    if (!NewMinorOn() || !CallIsBlank(f.OppFirst) || HCP < 14 || AdjPts < 19 || !CallIs(f.Last, '2', 't')) return SubStep::Next;
    if (f.First.Strain > 'd' || f.First.Level != '1' || !GoodFiveCardMajor(f) || !PartnerJumpShifted()) return SubStep::Next;
    return ForceWithNewMinor(f);
}

// Nineteen and a good five-card major over 1NT: New Minor Forcing.
SubStep NewMinorWithNineteen(FourthCallSubFrame& f)
{
    if (!NewMinorOn() || !CallIsBlank(f.OppFirst) || HCP < 19 || !IsOneNotrump(f.Last)) return SubStep::Next;
    if (f.First.Strain > 'd' || f.First.Level != '1' || !GoodFiveCardMajor(f)) return SubStep::Next;
    if (TopOfEqualLongSuits() != '0' || UnbidBiddableSuit() != 'b') return SubStep::Next;
    return ForceWithNewMinor(f);
}

// ---- Hand-overs to the Drury bidder's and the forcing 1NT responder's rebids.

SubStep DruryBidderRebidsLater(FourthCallSubFrame& f)
{
    if (!IsConvOn("DruryF") || DruryBidder != BidLetter) return SubStep::Next;
    return HandOverToDruryRebid(f);
}

SubStep ForcingNotrumpResponderRebids(FourthCallSubFrame& f)
{
    if (ReverseMade || !ForcingNotrumpOn() || !MadeByPartner(f.First) || f.First.Strain < 'h' || f.First.Strain == 't')
        return SubStep::Next;
    if (f.OppFirst.Level != ' ' || OppMadeTakeoutDbl() || !IsOneNotrump(f.Second) || !MadeByBidder(f.Second))
        return SubStep::Next;
    if (PartnerIsPassedHand() || IsPassedHand()) return SubStep::Next;
    Forcing1NTRebidDecider(f.Decided, f.PassWanted, f.Strain);
    if (f.PassWanted) return SubStep::End;
    if (!f.Decided) return SubStep::Run2;
    f.BidStrainAndStop();
    return SubStep::End;
}

} // namespace

SubStep OpenerSupportAndNewMinorRules(FourthCallSubFrame& f)
{
    static constexpr SubRule kRules[] = {
        OpenerAfterPartnersMajor,     AfterSupportDoubleOverTheirNotrump, GameInPartnersLongMinor,
        AceAskOverDoubledContract,    AgreedMajorOverDoubledContract,     ThreeNotrumpAfterMinorResponse,
        HeartsWithFiveFour,           UnbidFiveCardSuitOverNotrump,       NewMinorWithInvitation,
        NewMinorWithOpeningValues,    JumpShiftInUnbidMinor,              NewMinorWithTwoGoodSuits,
        NewMinorWithSlamHand,         NewMinorOverJumpShiftNotrump,       NewMinorWithNineteen,
        DruryBidderRebidsLater,       ForcingNotrumpResponderRebids,
    };
    return TrySubRules(kRules, f);
}

} // namespace kestrix::fourth_call
