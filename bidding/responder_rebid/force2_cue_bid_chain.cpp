// The forcing-response rules once the side has cue-bid: control cue bids,
// ace asks, slams in the agreed strain, and a penalty double of their
// five-level save. The first rule that applies decides.
#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/hand_tests.h"
#include "bidding/common/reads.h"
#include "bidding/common/rebid_tools.h"
#include "bidding/responder_rebid/respond_force2_frame.h"
#include "core/auction_tests.h"
#include "core/bid_evaluators.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/cue_bids.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/sides.h"

namespace kestrix::force2 {

namespace {

using CueRule = bool (*)(Force2Frame&);

bool OwnSplinter() { return SplinterBid.Bidder == BidLetter; }
bool JumpSplinterOrTransfer() { return SideJumpBid() || OwnSplinter() || TransferDoneF; }
// A row that bids the agreed strain needs one: with none agreed it decides
// nothing, so that no call goes out without a strain.
bool StrainAgreed(const Force2Frame& f) { return f.Agreed != 'b'; }

void AceAskAndClearCue(Force2Frame& f)
{
    StartAceAsk(f.Done, f.Strain);
    ClearSideCueBid();
}

// The next control cue bid at the cheapest level. A picker that finds no
// cue bid decides nothing, so that no call goes out without a strain; the
// later rules are tried.
bool CueBidCall(Force2Frame& f, bool freeLevel)
{
    const WideChar cue = ChooseCueBid(freeLevel, true);
    if (cue == '0') return false;
    Auction.NewLevel = '1';
    Decide(f, kLevelKept, cue);
    return true;
}

bool CueAfterOwnSplinterRedoubled(Force2Frame& f)
{
    return OwnSplinter() && f.Last.By == 'Z' && CueBidCall(f, false);
}

bool AceAskAfterJumpBid(Force2Frame& f)
{
    if (!(TotalPts >= 19 && ContractLevelChar() <= '4' && SideJumpBid() && !HasAceInUncuedSuit() &&
          !AceAskUnsuitable()))
        return false;
    AceAskAndClearCue(f);
    return true;
}

bool CueFacingOvercallerAfterJump(Force2Frame& f)
{
    if (!(SideJumpBid() && PartnerOvercalled() && f.Agreed != 'b' && CueBidCall(f, false))) return false;
    LevelFixedF = true;
    return true;
}

bool AceAskAfterOwnSplinter(Force2Frame& f)
{
    const bool agreedAce = HoldsAce(LetterToSuit(f.Agreed));
    const bool aces = CountAces() >= 2 || (CountAces() == 1 && !agreedAce && HasTrumpKing());
    if (!(AdjPts >= 17 && OwnSplinter() && IsMajorStrain(f.Agreed) && aces && !AceAskUnsuitable())) return false;
    AceAskAndClearCue(f);
    return true;
}

bool NotrumpWithMinorAgreed(Force2Frame& f)
{
    if (!(ContractLevelChar() < '4' && SideJumpBid() && IsMinorStrain(f.Agreed) && !IsConvOn("VelInvMinorR") &&
          HCP <= 15 && CountStoppedUnshownSuits() >= 2))
        return false;
    Decide(f, kLevelKept, 't');
    return true;
}

bool MinorCueAtFreeLevel(Force2Frame& f)
{
    if (!(ContractLevelChar() < '5' && SideJumpBid() && IsMinorStrain(f.Agreed) && !HasAceInUncuedSuit() &&
          (IsConvOn("ACOLF") || !IsConvOn("VelInvMinorR")) && ChooseCueBid(false, false) != '0'))
        return false;
    if (!CueBidCall(f, true)) return false;
    LevelFixedF = true;
    return true;
}

bool SlamOverTheirMichaels(Force2Frame& f)
{
    const WideChar single = SuitOfLength(1);
    const bool shortness = HasVoid() || (HasSingleton() && !HoldsAce(LetterToSuit(single)));
    if (!(OwnSplinter() && IsMajorStrain(f.Agreed) && CountAces() >= 2 && shortness &&
          f.OppFirst.Strain == f.First.Strain && IsEnemyConvOn("MichaelsCueBF") && f.Last.Strain == OtherMajor() &&
          !HoldsAce(f.LastSuit)))
        return false;
    Auction.NewLevel = '6';
    Decide(f, kLevelKept, f.Agreed);
    return true;
}

bool KingCueWithTrumpAce(Force2Frame& f)
{
    const bool outsideKing = (CountKings() >= 2 && HasTrumpKing()) || (CountKings() >= 1 && !HasTrumpKing());
    if (!(IsMajorStrain(f.Agreed) && CountAces() == 1 && HoldsAce(LetterToSuit(f.Agreed)) && outsideKing &&
          !HasAceInUncuedSuit()))
        return false;
    const WideChar king = KingControlSuitPeek();
    if (king == '0' || f.Agreed <= king) return false;
    Decide(f, kLevelKept, KingControlCueBid());
    return true;
}

bool SlamAfterOwnSplinter(Force2Frame& f)
{
    if (!(AdjPts >= 20 && ContractLevelChar() <= '5' && OwnSplinter() && !HasAceInUncuedSuit() &&
          CountAces() >= 2 && !HoldsAce(f.LastSuit) && !HoldsAce(f.SecondSuit) && f.LastSuit != f.SecondSuit &&
          StrainAgreed(f)))
        return false;
    Auction.NewLevel = '6';
    Decide(f, kLevelKept, f.Agreed);
    return true;
}

bool AgreedWithAllAcesCued(Force2Frame& f)
{
    if (!(JumpSplinterOrTransfer() && !HasAceInUncuedSuit() && StrainAgreed(f))) return false;
    f.Strain = f.Agreed;
    if (OwnSplinter() && ContractStrain() < ChooseCueBid(false, false)) {
        const WideChar cue = ChooseCueBid(false, true);
        if (cue != '0') f.Strain = cue;
    } else {
        Auction.NewLevel = ContractLevelChar() < '5' ? '4' : '1';
    }
    f.Done = true;
    LevelFixedF = true;
    return true;
}

bool AceAskWithMinorAces(Force2Frame& f)
{
    if (Prefs.Advanced || f.Agreed != 'h' || f.Last.Strain != 's') return false;
    if (!(HoldsAce(kDiamonds) && HoldsAce(kClubs) && !HasVoid() && SideJumpBid() && HasAceInUncuedSuit())) return false;
    AceAskAndClearCue(f);
    return true;
}

bool AfterTransferWithShortness(Force2Frame& f)
{
    if (!(TransferDoneF && f.Third.Strain != f.Agreed && MadeByPartner(f.First) && f.Agreed != 'c' &&
          VoidOrSmallSingleton()))
        return false;
    if (IsConvOn("BlackWoodF") && ContractLevelChar() <= '4' && HasAceInUncuedSuit()) {
        AceAskAndClearCue(f);
    } else if (AtLeastByRange(HCP, 13, 10, 9) && f.Last.Strain != f.Agreed && f.Agreed < 'h' &&
               ContractLevelChar() <= '3' && f.LongLen <= 5 && CountStoppedSuits(false) >= 2 && !HasVoid()) {
        Decide(f, kLevelKept, 't');
        ClearSideCueBid();
    } else if (f.Last.Strain == f.Agreed) {
        DecidePass(f.Done);
    } else if (StrainAgreed(f)) {
        if (f.Agreed < 'h' && ContractLevelChar() < '5' && AtLeastByRange(AdjPts, 16, 13, 12))
            Auction.NewLevel = '5';
        Decide(f, kLevelKept, f.Agreed);
    } else {
        return false;
    }
    return true;
}

bool AceAskAfterOwnSplinterWithUncuedAce(Force2Frame& f)
{
    const i32 aces = CountAces();
    const bool enough = aces >= 3 || (f.Agreed >= 'd' && (aces >= 2 || (aces == 1 && HasTrumpKing())));
    if (!(OwnSplinter() && !HoldsAce(f.LastSuit) && f.Last.Strain != f.First.Strain && HasAceInUncuedSuit() &&
          enough && !AceAskUnsuitable()))
        return false;
    AceAskAndClearCue(f);
    return true;
}

bool CueTheUncuedAce(Force2Frame& f)
{
    if (!(JumpSplinterOrTransfer() && HasAceInUncuedSuit() && CueBidCall(f, false))) return false;
    if (TransferDoneF && f.Strain == f.Third.Strain && f.Agreed != 'b' && ContractLevelChar() < '4')
        f.Strain = f.Agreed;
    LevelFixedF = true;
    return true;
}

bool SplinterAfterTransfer(Force2Frame& f)
{
    if (!(f.Agreed != 'b' && f.OppLastSuit == ' ' && OwnSplinter() && TransferDoneF)) return false;
    if (IsConvOn("BlackWoodF") && ContractLevelChar() <= '4' && ControlsBetweenSuits())
        AceAskAndClearCue(f);
    else if (f.Last.Strain == f.Agreed)
        DecidePass(f.Done);
    else
        Decide(f, kLevelKept, f.Agreed);
    return true;
}

bool CueBelowGameAfterSplinter(Force2Frame& f)
{
    return f.Agreed != 'b' && f.OppLastSuit == ' ' && OwnSplinter() && !IsGameReached() && f.Last.Strain != 't' &&
           (f.Last.Strain != f.Agreed || AdjPts >= 15) && CueBidCall(f, false);
}

bool CueAfterLimitRaise(Force2Frame& f)
{
    return IsConvOn("LmtRF") && SideJumpBid() && IsMajorStrain(f.Agreed) && f.OppLastSuit == ' ' &&
           !IsGameReached() && f.Last.Strain != 't' && f.Last.Strain != f.Agreed &&
           (AdjPts >= 16 || (AdjPts >= 13 && HasShortSuit())) && CueBidCall(f, false);
}

// Shows the void (else the singleton) of a raised minor, unless a cheaper
// control cue bid exists.
bool ShortnessAfterMinorRaise(Force2Frame& f)
{
    if (!(!IsConvOn("VelInvMinorR") && f.First.Strain <= 'd' && f.Second.Strain == f.First.Strain && AdjPts >= 13 &&
          f.Agreed != 'b' && ContractLevelChar() < '5' && f.Last.Strain != 't' && MadeByPartner(f.Last) &&
          f.Last.Strain != f.Agreed && VoidOrSmallSingleton()))
        return false;
    f.Strain = HasVoid() ? SuitOfLength(0) : SuitOfLength(1);
    const WideChar cheaper = ChooseCueBid(false, false);
    if (cheaper != '0' && cheaper < f.Strain) {
        const WideChar cue = ChooseCueBid(false, true);
        if (cue != '0') f.Strain = cue;
    }
    Auction.NewLevel = '1';
    f.Done = true;
    MarkSuitCueBid(f.Strain);
    MarkSideCueBid();
    return true;
}

// Their save at the five level, above our cue bids: doubled. A redoubled
// contract cannot be doubled again, so it is left to the later rules.
bool DoubleTheirFiveLevelSave(const Force2Frame& f)
{
    return f.Agreed != 'b' && ContractLevelChar() == '5' && ChooseCueBid(false, false) < ContractStrain() &&
           !PartnerHoldsContract() && ContractByLetter() != BidLetter && ContractByLetter() != 'D' &&
           ContractByLetter() != 'Z' && OppsOvercalled();
}

void MakePenaltyDouble()
{
    ClearSideCueBid();
    MarkPenaltyDbl();
    MakeDoubleCall();
    FinishCall();
    StoreSideFourthBid();
}

bool TheirSuitOpenAndOurAcesAround(const Force2Frame& f, WideChar cue)
{
    TCallRec oppSecond;
    OppSecondBid(oppSecond);
    const i32 theirTop = RankAt(OppFirstBidSuit(), 1);
    return AdjPts >= 18 && ContractLevelChar() == '4' && cue < f.Agreed && CallIsBlank(oppSecond) &&
           OppsOvercalled() && !StopsOppSuit(true) && HoldsAce(SideFirstBidSuit()) && theirTop > 0 &&
           theirTop <= kTen && IsBalanced() && f.LongLen <= 4 && CountAces() >= 2 && CountQueens() >= 2 &&
           CountKings() >= 2;
}

bool CueOrAgreedAfterPartnersNewSuit(Force2Frame& f)
{
    if (!(f.Agreed != 'b' && ContractLevelChar() < '6' && f.Last.Strain != 't' && MadeByPartner(f.Last) &&
          f.Last.Strain != f.Agreed && ChooseCueBid(false, false) < ContractStrain()))
        return false;
    const WideChar cue = ChooseCueBid(false, true);
    f.Done = true;
    LevelFixedF = true;
    if (cue == f.Agreed || cue == '0') {
        f.Strain = f.Agreed;
        if (ContractLevelChar() < '4' && AdjPts <= 8 && f.Second.Level == '2') {
            Auction.NewLevel = '4';
            MarkSideJumpBid();
        } else {
            Auction.NewLevel = '1';
        }
    } else if (TheirSuitOpenAndOurAcesAround(f, cue)) {
        f.Strain = f.Agreed;
        Auction.NewLevel = '5';
        MarkJumpShift(f.Agreed);
        ConsultManualIfOn();
    } else {
        f.Strain = cue;
    }
    return true;
}

constexpr CueRule kBeforeTheDouble[] = {
    CueAfterOwnSplinterRedoubled, AceAskAfterJumpBid, CueFacingOvercallerAfterJump, AceAskAfterOwnSplinter,
    NotrumpWithMinorAgreed, MinorCueAtFreeLevel, SlamOverTheirMichaels, KingCueWithTrumpAce, SlamAfterOwnSplinter,
    AgreedWithAllAcesCued, AceAskWithMinorAces, AfterTransferWithShortness, AceAskAfterOwnSplinterWithUncuedAce,
    CueTheUncuedAce, SplinterAfterTransfer, CueBelowGameAfterSplinter, CueAfterLimitRaise, ShortnessAfterMinorRaise,
};

} // namespace

Force2End Force2CueBidChain(Force2Frame& f)
{
    if (f.Done || !SideCueBid()) return Force2End::GoOn;
    for (CueRule rule : kBeforeTheDouble)
        if (!f.Done && rule(f)) return Force2End::GoOn;
    if (f.Done) return Force2End::GoOn;
    if (DoubleTheirFiveLevelSave(f)) {
        MakePenaltyDouble();
        return Force2End::Return;
    }
    CueOrAgreedAfterPartnersNewSuit(f);
    return Force2End::GoOn;
}

} // namespace kestrix::force2
