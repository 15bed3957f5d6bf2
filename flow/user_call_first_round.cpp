// The user's call as the side's first bid or double: the kind of call, the
// notrump calls read as unusual notrump, two-level openings, the intervener,
// jump shifts, then the bids themselves (overcalls, jump overcalls,
// pre-empts, defences to the opponents' 1NT, cue bids, gambling 3NT). Each
// group tries its rules in order; the first that applies records its facts.
#include "bidding/common/entry_calls.h"
#include "bidding/common/opening_hand_tests.h"
#include "core/alert_flags.h"
#include "core/auction_position.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/deal_flags.h"
#include "core/double_state.h"
#include "bidding/common/doubles.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "core/state.h"
#include "flow/user_call_process.h"
#include "flow/user_call_tests.h"
#include "platform/platform.h"

namespace kestrix {

namespace {

// What the rules read, taken once when the group starts.
struct FirstRound {
    TCallRec F, L, O, O2;  // the side's first bid and last call, the opponents' first and second bids
    TCallRec X;            // the user's call
    TCallRec Last;         // the last bid before the user's
    WideChar Partner = 'N';
};

FirstRound r;

bool HasLevel(const TCallRec& c) { return c.Level >= '1' && c.Level <= '7'; }
bool Blank(const TCallRec& c) { return c.Level == ' ' || c.Level == 0; }
bool IsMajor(WideChar s) { return s == 'h' || s == 's'; }
bool IsMinor(WideChar s) { return s == 'c' || s == 'd'; }
bool IsSuitLetter(WideChar s) { return IsMajor(s) || IsMinor(s); }
bool Is(const TCallRec& c, WideChar level, WideChar strain) { return c.Level == level && c.Strain == strain; }
bool Notrump(const TCallRec& c) { return HasLevel(c) && c.Strain == 't'; }
bool Advanced() { return Prefs.Advanced != 0; }
bool UserOvercalled() { return SideOvercaller() == BidLetter; }
bool BothPassed() { return IsPassedHand() && PartnerIsPassedHand(); }
bool SplinterRecorded() { return SplinterBid.Bidder != ' ' && SplinterBid.Bidder != 0; }

// An alert is raised only while its switch is on.
void Raise(bool& flag, std::uint8_t TPrefsRec::*pref)
{
    if (Prefs.*pref) flag = true;
}

// True when an opponent made the opponents' first call, the user is a passed
// hand and the opponents have no overcaller.
bool PassedHandOverOpening()
{
    const WideChar by = r.O.By;
    const bool byOpponent = by != ' ' && by != 0 && by != BidLetter && by != r.Partner && by != 'D' && by != 'Z';
    return byOpponent && IsPassedHand() && OppOvercaller() == ' ';
}

// ---- The kind of call ----

bool NoteUserPass()
{
    if (r.X.Strain != 'b') return false;
    if (TkOutDblMade && Doubler == r.Partner && OppMadeTakeoutDbl()) ResetSideRound();
    if (r.F.By != BidLetter) MarkPassedHand();
    MarkPassFlag();
    return true;
}

bool UnusualFourNotrumpOverThreeLevelOpening()
{
    if (r.O.Level != '3' || !Notrump(r.X) || r.X.Level <= '2') return false;
    if (PreemptBidder != ' ' && IsMajor(r.O.Strain) && r.X.Level == '4') Raise(UnusualNTAlert, &TPrefsRec::AUnusual2);
    return true;
}

bool NotrumpOvercallOfOneLevelOpening()
{
    if (!Advanced() || r.O.Level != '1' || r.X.Strain != 't') return false;
    const bool twoLevel = r.X.Level == '2';
    const bool upToFourOverMajorFit = r.X.Level <= '4' && IsMajor(OppAgreedSuit()) && PartnerIsPassedHand();
    if (!twoLevel && !upToFourOverMajorFit) return false;
    RecordSideOvercaller();
    return true;
}

bool SuitOvercall()
{
    if (!HasLevel(r.O) || r.X.Strain == 'b' || r.X.Strain == ' ' || TkOutDblMade || LeadDirDbl) return false;
    RecordSideOvercaller();
    return true;
}

void NoteKindOfCall()
{
    for (auto rule : {NoteUserPass, UnusualFourNotrumpOverThreeLevelOpening, NotrumpOvercallOfOneLevelOpening,
                      SuitOvercall})
        if (rule()) return;
}

// ---- Notrump calls as unusual notrump ----

bool HighNotrumpAfterSplinterOrMajorFit()
{
    if (!Advanced() || !Notrump(r.X) || r.X.Level < '3' || !UserOvercalled()) return false;
    return SplinterRecorded() ||
           (IsMajor(OppAgreedSuit()) && r.X.Level == r.O2.Level && HasLevel(r.O2) && r.O2.Level >= '3');
}

bool ThreeNotrumpOverTwoNotrumpOpening()
{
    return Advanced() && Is(r.X, '3', 't') && UserOvercalled() && Is(r.O, '2', 't') && Blank(r.O2) &&
           OppFirstBidByRHO();
}

bool PassedHandsOneNotrump() { return Advanced() && Is(r.X, '1', 't') && UserOvercalled() && BothPassed(); }

bool NotrumpOverTwoClubsOrOneNotrump()
{
    if (!Advanced() || !Notrump(r.X)) return false;
    return (IsConvOn("TwoWeakBidF") && r.X.Level == '2' && Is(r.O, '2', 'c')) ||
           (Is(r.O2, '1', 't') && r.Last.Level == '1');
}

bool FourNotrumpOverWeakTwoMajor()
{
    return Advanced() && Is(r.X, '4', 't') && IsConvOn("TwoWeakBidF") && r.O.Level == '2' && IsMajor(r.O.Strain) &&
           r.O2.Strain != 't' && !IsMinor(r.O2.Strain) && r.Last.Level <= '3';
}

bool TwoNotrumpOverRaisedMajor()
{
    return Advanced() && Is(r.X, '2', 't') && r.O.Level == '1' && r.O2.Strain == r.O.Strain && IsMajor(r.O2.Strain) &&
           r.Last.Level == '2';
}

bool FourNotrumpOverHeartsByPassedPartner()
{
    return !Prefs.Basic && Is(r.X, '4', 't') && r.O.Strain == 'h' && r.O2.Strain == 'h' && r.Last.Level < '4' &&
           UserOvercalled() && PartnerIsPassedHand();
}

bool NotrumpOverThreeLevelOpening()
{
    if (!Notrump(r.X) || IsPassedHand() || r.O.Level != '3' || OppOvercaller() != ' ') return false;
    if (r.Last.Level != '3' || r.Last.Strain == 't' || r.Last.By == 'D') return false;
    RecordSideOvercaller();
    return true;
}

bool NaturalNotrump()
{
    if (!Notrump(r.X) || IsPassedHand() || r.Last.Strain == 't') return false;
    if (UnusualNTAlert && UserOvercalled() && r.X.Level == '2') return false;
    if (UserOvercalled() && OppOpenedWeakTwo() && r.O.Level == '2') return false;
    if (TkOutDblMade && Doubler == BidLetter && r.F.By == r.Partner) return false;
    SetSideNTAuction();
    return true;
}

void ReadNotrumpCall()
{
    for (auto rule : {HighNotrumpAfterSplinterOrMajorFit, ThreeNotrumpOverTwoNotrumpOpening, PassedHandsOneNotrump,
                      NotrumpOverTwoClubsOrOneNotrump, FourNotrumpOverWeakTwoMajor, TwoNotrumpOverRaisedMajor,
                      FourNotrumpOverHeartsByPassedPartner}) {
        if (rule()) {
            Raise(UnusualNTAlert, &TPrefsRec::AUnusual2);
            return;
        }
    }
    if (NotrumpOverThreeLevelOpening()) return;
    NaturalNotrump();
}

// ---- Two-level openings ----

void ReadTwoLevelOpening()
{
    const TCallRec& x = r.X;
    if (DealState.HumanPassF || TkOutDblMade || x.Level != '2' || !IsSuitLetter(x.Strain) || !Blank(r.O)) return;
    if (x.Strain == 'c' || !IsConvOn("ACOLF") || IsConvOn("BenjF")) {
        if (!IsConvOn("TwoWeakBidF")) {
            SetSideFlag(true);
            MarkStrongTwoOpening();
            Raise(StrongTwoAlert, &TPrefsRec::ATwoClubForce);
            return;
        }
        // The switch of each alert gates only its raising, not which
        // reading of the opening applies.
        if (IsConvOn("BenjF") && x.Strain == 'd') Raise(TwoDiamondForceAlert, &TPrefsRec::ATwoClubForce);
        else if (!(IsMinor(x.Strain) && (IsConvOn("ACOLF") || x.Strain == 'c'))) Raise(WeakTwoAlert, &TPrefsRec::AWeak2Op);
        else if (x.Strain == 'c') Raise(TwoClubForceAlert, &TPrefsRec::ATwoClubForce);
        MarkSideWeakTwo();
        return;
    }
    MarkStrongTwoOpening();  // an ACOL two in diamonds, hearts or spades
    SetSideCallFlag();
    Raise(StrongTwoAlert, &TPrefsRec::ATwoClubForce);
}

// ---- The intervener ----

bool InterveneOverOpeningAfterPasses()
{
    const bool lowOpening =
        r.Last.Level == '1' || (r.Last.Level == '2' && r.Last.Strain != 'c' && OppOpenedWeakTwo());
    return lowOpening && RhoIsPassedHand() && PartnerIsPassedHand() && OppFirstBidSuit() > 0 && r.Last.By != 'E';
}

bool InterveneInBalancingSeat()
{
    if (Prefs.Basic || Auction.Contract.Level >= '3' || !IsBalancingSeat()) return false;
    return HasLevel(r.X) || (r.X.Level == ' ' && LastDoubler == BidLetter && CallFlags[1]);
}

bool InterveneAfterPartnersPass()
{
    return HasLevel(r.O) && (r.F.By == ' ' || r.F.By == 0) && Auction.Contract.Level < '3' &&
           PassCounter(kNorth) == 1 && RhoHasPassed() && !LhoHasPassed();
}

void ReadIntervener()
{
    for (auto rule : {InterveneOverOpeningAfterPasses, InterveneInBalancingSeat, InterveneAfterPartnersPass})
        if (rule()) {
            Intervener = BidLetter;
            return;
        }
}

// ---- Jump shifts and the unusual 2NT reply ----

void ReadJumpShift()
{
    const bool oneLevelSuit = r.Last.Level == '1' && r.Last.Strain != 't';
    const bool unusualReply =
        r.L.Strain == 't' &&
        (r.L.Level == '2' ||
         (r.L.Level == '1' && IsMajor(r.O.Strain) && BothPassed() && Intervener != '0'));
    if (Advanced() && Doubler != BidLetter && Intervener != BidLetter && oneLevelSuit && !OppOpenedWeakTwo() &&
        unusualReply) {
        Raise(UnusualNTAlert, &TPrefsRec::AUnusual2);
        ClearSideNTAuction();
        return;
    }
    if (!Blank(r.O) && HasLevel(r.X) && r.Last.Strain != 't' && IsHumanJumpShift(1) && r.F.Strain != 't')
        MarkJumpShift(r.X.Strain);
}

// ---- Bids ----

void NoteTakeoutCueOfFourLevelMajor()
{
    if (IsMajor(r.X.Strain) && r.X.Strain == r.O.Strain && r.O.Level == '4' && OppOvercaller() == ' ') {
        SideDblF = true;
        RecordSideTakeoutDbl();
        Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
    }
}

void StoreUserFirstBid()
{
    if (!TkOutDblMade) {
        StoreSideFirstBid();
        return;
    }
    TkOutDblMade = false;
    DbledCall = r.F;
    SideDblF = false;
    if (!PartnerHasPassed() || r.Last.By != 'W') {
        StoreSideThirdBid();
    } else if (Doubler == BidLetter && SideRound() == 1 && OppMadeTakeoutDbl()) {
        StoreSideSecondBid(Auction.Contract);
        SaveLastBid();
    } else {
        Intervener = BidLetter;
        StoreSideFirstBid();
    }
}

void NoteOvercallOfPassedHands()
{
    if (LhoIsPassedHand() && RhoIsPassedHand() && PartnerIsPassedHand() &&
        !(Auction.NewLevel == '1' && Auction.NewStrain == 't')) {
        Intervener = BidLetter;
        OvercallerLetter = BidLetter;
    }
}

// A single jump over the opponents' one-level suit: three of a lower strain
// or two of a higher one (2NT reads as notrump with the Advanced level).
bool SingleJumpOverOneLevel()
{
    const WideChar opp = OppLastSuit();
    if (r.X.Level == '3' && r.X.Strain < opp) return true;
    return r.X.Level == '2' && r.X.Strain > opp && !(r.X.Strain == 't' && Advanced());
}

bool ThreeLevelCueOfOneLevelOpening()
{
    if (!Advanced() || OppOvercaller() != ' ' || OppRound() != 1) return false;
    if (r.X.Level != '3' || r.X.Strain != r.O.Strain || r.O.Level != '1') return false;
    RecordSideOvercaller();
    MarkSideJumpBid();
    Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
    return true;
}

bool WeakJumpOvercall()
{
    if (Intervener == BidLetter || !IsConvOn("weak_OvercallF") || r.Last.Level != '1' || !SingleJumpOverOneLevel())
        return false;
    Raise(WeakJumpOvercallAlert, &TPrefsRec::AWkJumpOvercall);
    JumpShiftAlert = false;
    WeakJumpOvercaller = BidLetter;
    RecordSideOvercaller();
    return true;
}

bool WeakJumpOverSecondBid()
{
    if (Blank(r.O2) || !JumpShiftAlert || !IsConvOn("weak_OvercallF") || r.Last.Level != '2') return false;
    if (r.X.Level != '3' || r.X.Strain <= r.O2.Strain || r.X.Strain == 't') return false;
    Raise(WeakJumpOvercallAlert, &TPrefsRec::AWkJumpOvercall);
    JumpShiftAlert = false;
    WeakJumpOvercaller = BidLetter;
    return true;
}

bool IntermediateJumpOvercall()
{
    if (!(IsConvOn("int_OvercallF") || Intervener == BidLetter) || r.Last.Level != '1' || !SingleJumpOverOneLevel())
        return false;
    JumpShiftAlert = false;
    Raise(IntmJumpOvercallAlert, &TPrefsRec::AIntJumpOvercall);
    RecordSideOvercaller();
    return true;
}

bool PreemptiveOvercall()
{
    const TCallRec& x = r.X;
    if (x.Strain == 't' || r.O.Level >= '3' || x.Level < '3' || x.Level >= '6') return false;
    const bool above = x.Level > r.Last.Level && x.Level != r.Last.Level + 1;
    const bool sameLevelHigher = x.Level == r.Last.Level && x.Strain > OppLastSuit();
    if (!above && !sameLevelHigher) return false;
    // Four over the opponents' weak two, or four hearts over their raised
    // major after a splinter: no pre-empt.
    if (x.Level == '4' && OppOpenedWeakTwo() && r.O.Level == '2' &&
        ((r.O.Strain >= 'd' && !IsEnemyConvOn("ACOLF")) || (r.O.Strain >= 'h' && IsEnemyConvOn("BenjF"))))
        return true;
    if (Is(x, '4', 'h') && UserOvercalled() && SplinterRecorded() && IsMajor(OppAgreedSuit()) && HasLevel(r.O2) &&
        r.O2.Level >= '3' && r.O2.Strain <= 'd')
        return true;
    PreemptBidder = BidLetter;
    Raise(PreemptAlert, &TPrefsRec::APreEmpt);
    if (HasJumpShifted()) {
        JumpShiftedBy(kSouth) = false;
        JumpShiftAlert = false;
    }
    return true;
}

void ReadOvercall()
{
    if (IsPassedHand() || OppFirstBidSuit() <= 0) return;
    for (auto rule : {ThreeLevelCueOfOneLevelOpening, WeakJumpOvercall, WeakJumpOverSecondBid, IntermediateJumpOvercall,
                      PreemptiveOvercall})
        if (rule()) return;
}

bool OneNotrumpOpening() { return Is(r.O, '1', 't'); }

bool TakeoutOfTransferResponse()
{
    TCallRec third;
    OppThirdBid(third);
    if (r.Last.Level != '2' || !TransferDoneF || !OneNotrumpOpening() || OppOvercaller() != ' ') return false;
    if (third.Strain != r.X.Strain || !BothPassed() || !OppFirstBidByLHO()) return false;
    SideDblF = true;
    RecordSideTakeoutDbl();
    Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
    return true;
}

bool DefenceToOneNotrump()
{
    if (!Advanced() || r.X.Level >= '4' || !OneNotrumpOpening() || OppOvercaller() != ' ') return false;
    if (TransferDoneF && OppRound() >= 1 && UserOvercalled() && BothPassed() && SideRound() <= 1) return false;
    // The defences carry no switch of their own: the side's card names one.
    if (IsConvOn("AstroF")) AstroAlert = true;
    else if (IsConvOn("BeckerF")) BeckerAlert = true;
    else if (IsConvOn("LandyF")) LandyAlert = true;
    else if (IsConvOn("CappellettiF") && (r.X.Level == '2' || Is(r.X, '3', 'c'))) CappellettiAlert = true;
    else if (IsConvOn("D_O_N_TF")) DONTAlert = true;
    else if (IsConvOn("Transf_overF")) TransferOvercallAlert = true;
    else if (IsConvOn("RpstraF")) RipstraAlert = true;
    else if (IsConvOn("BrozelF")) BrozelAlert = true;
    return true;
}

void ReadDefenceToOneNotrump()
{
    if (r.L.Strain == 't' && r.L.Level == '2' && OneNotrumpOpening()) {
        if (Intervener != BidLetter) Raise(UnusualNTAlert, &TPrefsRec::AUnusual2);
        ClearSideNTAuction();
        return;
    }
    if (!TakeoutOfTransferResponse()) DefenceToOneNotrump();
}

bool MichaelsOverTransfer()
{
    if (!IsConvOn("JTBF") || !IsConvOn("MichaelsCueBF") || r.O.Strain != 't' || OppOvercaller() != ' ') return false;
    if (r.X.Level != '2' || r.X.Strain != OppLastSuitTransfer() || PassedHandOverOpening()) return false;
    MarkMichaelsBid();
    return true;
}

bool MichaelsCueBid()
{
    if (!IsConvOn("MichaelsCueBF") || Blank(r.O) || r.Last.Strain == 't' || r.Last.Strain != r.X.Strain) return false;
    if (Auction.Contract.Level > '2') return false;
    if (IsPassedHand() && !(PassedHandOverOpening() && LhoIsPassedHand() && PartnerIsPassedHand())) return false;
    MarkMichaelsBid();
    return true;
}

bool NaturalCueWithoutMichaels()
{
    if (IsConvOn("MichaelsCueBF") || !Advanced() || Blank(r.O) || r.X.Strain != r.O.Strain) return false;
    if (IsMajor(r.F.Strain) || r.F.Strain == 't') SetSideFlag(true);
    SetSideCallFlag();
    return true;
}

bool ThreeLevelCueOfTransfer()
{
    if (r.X.Strain != OppLastSuitTransfer() || r.O.Strain != 't' || r.X.Level != '3' || OppOvercaller() != ' ' ||
        IsPassedHand())
        return false;
    SideDblF = true;
    RecordSideTakeoutDbl();
    return true;
}

bool PassedHandMajorInTheirSuit()
{
    return r.X.Level == '2' && IsMajor(r.X.Strain) && r.X.Strain == r.O.Strain && IsPassedHand() && HasLevel(r.O2) &&
           OppOvercaller() == ' ' && r.O2.Strain != 't' && r.O.Strain != 't';
}

bool MichaelsOverWeakTwoDiamonds()
{
    if (!IsConvOn("MichaelsCueBF") || !Is(r.O, '2', 'd') || r.Last.Strain == 't' || r.Last.Strain != r.X.Strain)
        return false;
    if (Auction.Contract.Level != '3' || IsPassedHand() || IsEnemyConvOn("BenjF") || !OppOpenedWeakTwo()) return false;
    MarkMichaelsBid();
    return true;
}

bool CueOfTheirSuit()
{
    if (r.X.Strain != r.O.Strain && r.X.Strain != OppLastSuit()) return false;
    if (OppOvercaller() != ' ') return false;
    if (r.L.Strain == 't' && HasLevel(r.L) && r.L.Level >= '2' && OneNotrumpOpening()) return false;
    if (Is(r.L, '3', 't') && Is(r.O, '2', 't')) return false;
    if (SideDblF && TransferDoneF && OneNotrumpOpening()) return false;
    if (Is(r.O, '1', 'c') && !IsConvOn("ACOLF") && OppRound() >= 3) return false;
    SetSideCallFlag();
    SetSideFlag(true);
    Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
    return true;
}

bool ThreeNotrumpOpeningOfTheirs()
{
    if (!IsEnemyConvOn("TwoWeakBidF") || !Advanced() || !Is(r.O, '3', 't') || OppOvercaller() != ' ') return false;
    Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
    return true;
}

bool PreemptiveOpening()
{
    if (!Blank(r.O) || r.X.Level <= '2' || r.X.Level >= '6' || r.X.Strain == 't') return false;
    if (!IsMinor(r.X.Strain) && r.X.Level == '5') return false;
    Raise(PreemptAlert, &TPrefsRec::APreEmpt);
    PreemptBidder = BidLetter;
    return true;
}

bool GamblingThreeNotrump()
{
    if (!IsConvOn("TwoWeakBidF") || !Advanced() || !Blank(r.O) || !Is(r.X, '3', 't')) return false;
    if (Prefs.AGambl3NT) Gambling3NTAlert = BidLetter;
    Gambling3NTBidder = BidLetter;
    return true;
}

void ReadCueBidsAndOpenings()
{
    if (Advanced() && r.O.Level == '1' && IsMajor(r.O.Strain) && OppOvercaller() == ' ' && !IsPassedHand() &&
        r.X.Level == '3' && r.X.Strain == r.O.Strain) {
        Raise(ConsultManualAlert, &TPrefsRec::AConsultMF);
        return;
    }
    for (auto rule : {MichaelsOverTransfer, MichaelsCueBid, NaturalCueWithoutMichaels, ThreeLevelCueOfTransfer,
                      PassedHandMajorInTheirSuit, MichaelsOverWeakTwoDiamonds, CueOfTheirSuit,
                      ThreeNotrumpOpeningOfTheirs, PreemptiveOpening, GamblingThreeNotrump})
        if (rule()) return;
}

void ReadUserBid()
{
    NoteTakeoutCueOfFourLevelMajor();
    StoreUserFirstBid();
    JustStartedF = false;
    LastBidderLetter = BidLetter;
    NoteOvercallOfPassedHands();
    ReadOvercall();
    ReadDefenceToOneNotrump();
    ReadCueBidsAndOpenings();
    SaveLastBid();
    Plat().SetMenuEnabled("Claim4", true);
}

} // namespace

void InterpretHumanCall1()
{
    SideFirstBid(r.F);
    SideLastCall(r.L);
    OppFirstBid(r.O);
    OppSecondBid(r.O2);
    r.X = HumanBid;
    r.Last = Auction.LastBid;
    r.Partner = PartnerLetter();
    NoteKindOfCall();
    ReadNotrumpCall();
    ReadTwoLevelOpening();
    ReadIntervener();
    ReadJumpShift();
    if (HasLevel(r.X)) ReadUserBid();
}

} // namespace kestrix
