#include "bidding/first_call/first_call.h"
#include "bidding/first_call/entries.h"
#include "core/turn_state.h"

#include "bidding/common/auction_readings.h"
#include "bidding/common/lead_directing_doubles.h"
#include "bidding/common/opening_hand_tests.h"
#include "bidding/first_call/acol_nt_range.h"
#include "bidding/first_call/first_call_steps.h"
#include "core/auction_position.h"
#include "core/bid_evaluators.h"
#include "core/bid_memory.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "bidding/common/doubles.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/holdings.h"
#include "core/play_state.h"
#include "core/seats.h"
#include "core/sides.h"
#include "platform/platform.h"
#include "core/prefs.h"
#include "core/alert_flags.h"
#include "core/auction_record.h"
#include "bidding/common/reads.h"

namespace kestrix {

TFirstCallValues FC;
const TurnStateEntries kFirstCallTurnState{FC};

namespace {

void SetUp(i32& stopCount)
{
    PassChosenF = false;
    CallFlags[0] = false;
    stopCount = 0;
    FC = TFirstCallValues{};
    FC.CallsAtStart = RecordedCallCount();

    LoadHandBySuit();
    CountSuitLengths();
    FC.LS = LongestSuit();
    FC.LSL = SuitToLetter(FC.LS);
    LoadBidderHCP();
    GetTotalPoints(BidSeat, TotalPts);
    FC.LTC = LosingTricksX2();
    GetBidderQuickTricks(QuickTricks);
    ClearSideCallFlag();
    FC.OLS = OppLastSuit();
    if (IsBlankLetter(FC.OLS)) FC.OLS = ' ';
    FC.OLSN = LetterToSuit(FC.OLS);
    SideLastCall(FC.MyLast);
    stopCount = CountStoppedSuits(true);
    FC.Stopped = stopCount;
    FC.Long8 = EightPlusSuitLen(FC.WorkStrain);
    FC.SideRun = SolidSideSuitLength();
    FC.Aces = CountAces();
    FC.AKQSuits = CountAKQSuits();
    FC.L = LongestSuitLen();
    OppFirstBid(FC.OppFirst);
    OppSecondBid(FC.OppSecond);
    FC.Vul = IsSideVul();
    FC.TopEq = TopOfEqualLongSuits();
    StoreAdjustedPoints();
    LoadAdjustedPoints();
    FC.Strain = 'b';

    const bool ns = BidSeat == 1 || BidSeat == 3;
    const std::uint8_t allVul = ns ? ConvCards.AllVulnNT : ConvCards.EnemyAllVulnNT;
    if (IsConvOn("ACOLF") && allVul == 0) SetAcolNTRange(FC.Vul);

    SideFirstBid(FC.MyFirst);
}

// The competitive stages: the doubler's next call, direct slam openings,
// competitive entries, the first call over an enemy opening and the calls
// over enemy action. Each stops once a call is decided or made.
void CompetitiveStages()
{
    DoublerNextCallStage();
    if (FC.CallMadeF) return;
    DirectSlamOpeningsStage();
    CompetitiveEntriesStage();
    if (FC.CallMadeF) return;
    OverEnemyOpeningStage();
    EnemyActionStage();
}

void PassNow()
{
    PassBid();
    CountPass();
    FC.PassedF = true;
    MarkPassedHand();
}

// A weak hand passes over an enemy opening at the three level or higher.
void PassOverHighEnemyOpening(bool& Done)
{
    if (Done) return;
    // A double a stage has already made is this turn's call: no pass is added.
    const bool callMade = RecordedCallCount() > FC.CallsAtStart;
    const WideChar overcaller = SideOvercaller();
    const bool soundOwnSuit = overcaller == BidLetter && !SoundOvercallOfPreempt(FC.Strain) &&
                              (FC.Strain < 'h' || OppThreeNTBidder() == 'b');
    if (!callMade && Intervener != BidLetter && TotalPts <= 15 && LevelNum(FC.OppFirst.Level) >= 3 && !IsSlamLeadDirDouble() &&
        (IsBlankLetter(overcaller) || soundOwnSuit) && IsBlankLetter(PreemptBidder) && FC.Strain != 't' &&
        !SideDblF) {
        PassNow();
        Done = true;
    }
}

// After the side's double: the doubler passes in the first round when
// nothing was chosen, else the call is finished as it stands.
void CallAfterSideDouble(bool& Done)
{
    if (Done) return;
    if ((SideDblF && !LaterRoundF) || LeadDirDblBid.Suit == 3) {
        if (TkOutDblMade && Doubler == BidLetter && SideRound() == 0 && !FC.Decided && !FC.PassedF &&
            FC.Strain == 'b') {
            PassBid();
            CountPass();
        } else {
            FinishCall();
        }
        Done = true;
    }
}

// The decided call, or a pass: over the opponents' take-out double a seat
// without a call passes, the contract going back to the last bid.
void MakeDecidedCallOrPass(bool& Done)
{
    if (Done) return;
    const bool callMade = RecordedCallCount() > FC.CallsAtStart;
    if (FC.Decided) {
        const i32 before = RecordedCallCount();
        EnterBidStrain(FC.Strain);
        // A decision without a strain the call maker can enter, and no
        // double made by a stage, leaves no call: the seat passes rather
        // than book a bid it never made.
        if (RecordedCallCount() == before && !PassChosenF && !callMade) FC.Decided = false;
    }
    if (!CallFlags[0] && OppMadeTakeoutDbl() && (!FC.Decided || PassChosenF)) {
        ClearSideLastSuit();
        Auction.Contract = Auction.LastBid;
        PassBid();
        CountPass();
        SetSideFirstCallMark();
        FC.PassedF = true;
        MarkPassedHand();
    } else {
        if (FC.Decided && IsFourthSeatOpening() && !(Auction.NewLevel == '1' && Auction.NewStrain == 't'))
            Intervener = BidLetter;
        if (FC.Decided && !PassChosenF) FinishCall();
        else PassNow();
    }
}

// Bookkeeping of the side's bids.
void RecordSideBids()
{
    const bool partnersTakeout =
        TkOutDblMade && Doubler == PartnerLetter() && SideRound() == 0 && OppMadeTakeoutDbl();
    if (SideDblF || ((FC.MyLast.Level != '0' || FC.PassedF) && !partnersTakeout)) {
        if (FC.TakeoutF) {
            StoreSideThirdBid();
        } else if (Intervener == BidLetter && Auction.Contract.By == BidLetter) {
            const WideChar s = FC.MyFirst.Strain;
            if (!(s == 'c' || s == 'd' || s == 'h' || s == 's' || s == 't')) StoreSideFirstBid();
        }
    } else {
        if (!TkOutDblMade && Doubler == BidLetter && SideRound() == 1 && OppMadeTakeoutDbl()) {
            StoreSideSecondBid(Auction.Contract);
            SaveLastBid();
        } else {
            StoreSideFirstBid();
        }
        LastBidderLetter = BidLetter;
        if (HasPlatform()) Plat().SetMenuEnabled("Claim4", true);
    }
}

void Closing()
{
    bool Done = false;
    PassOverHighEnemyOpening(Done);
    CallAfterSideDouble(Done);
    MakeDecidedCallOrPass(Done);
    RecordSideBids();
}

} // namespace

// ---- Readings ----

bool FCActive() { return !FC.Decided && !FC.Left; }
bool NoBidYet()
{
    const WideChar s = Auction.Contract.Strain;
    return !(s == 'c' || s == 'd' || s == 'h' || s == 's' || s == 't');
}
bool NobodyHasBid() { return LevelNum(Auction.Contract.Level) == 0; }
bool ContractHasNoBidder() { return IsBlankLetter(Auction.Contract.By); }
bool HasNoCall(const TCallRec& c) { return IsBlankLetter(c.By); }
bool NoEnemyBid() { return LevelNum(FC.OppFirst.Level) == 0; }
bool InNTRange()
{
    return (IsConvOn("T12_14") && HCP >= 12 && HCP <= 14) || (IsConvOn("T15_17") && HCP >= 15 && HCP <= 17) ||
           (IsConvOn("T16_18") && HCP >= 16 && HCP <= 18);
}
bool IsShape(int a, int b, int c, int d)
{
    int want[14] = {}, have[14] = {};
    ++want[a]; ++want[b]; ++want[c]; ++want[d];
    for (i32 s = 1; s <= 4; ++s) ++have[HandSuitLen(s)];
    for (int i = 0; i < 14; ++i)
        if (want[i] != have[i]) return false;
    return true;
}

// ---- Shared sub-steps ----

void PassFirstCall()
{
    PassBid();
    CountPass();
    MarkPassedHand();
    FC.Left = true;
}

void CommitOneLevelStrain()
{
    const WideChar s = FC.Strain;
    if (s != FC.OLS && s != FC.OppFirst.Strain && IsCallStrainLetter(s)) {
        FC.Decided = true;
    } else {
        Auction.Contract = Auction.LastBid;
    }
}

namespace {
void OpenOne(WideChar strain)
{
    Auction.NewLevel = '1';
    FC.Strain = strain;
    CommitOneLevelStrain();
}
} // namespace

void OpenOneSpade() { OpenOne('s'); }
void OpenOneHeart() { OpenOne('h'); }
void OpenOneDiamond() { OpenOne('d'); }
void OpenOneClub() { OpenOne('c'); }

void OpenOneFourCardMinor()
{
    Auction.NewLevel = '1';
    if (ClubLen >= 4) {
        FC.Strain = 'c';
        FC.Decided = true;
    } else if (DiamondLen >= 4) {
        FC.Strain = 'd';
        FC.Decided = true;
    }
}

void OpenOneWorkStrain()
{
    Auction.NewLevel = '1';
    FC.Strain = FC.WorkStrain;
    FC.Decided = true;
}

void DirectPreempt(WideChar level)
{
    Auction.NewLevel = level;
    FC.Strain = FC.LSL;
    FC.Decided = true;
    PreemptBidder = BidLetter;
    if (Prefs.APreEmpt) PreemptAlert = true;
}

bool IsSlamLeadDirDouble()
{
    return FC.Decided && Auction.Contract.Level == '6' && LeadDirDbl && HasPenaltyDoubled();
}

bool MichaelsOpeningGate()
{
    return !((FC.L == 0 || IsMinorSuit(FC.LS)) && (FC.TopEq == '0' || FC.TopEq == 'c' || FC.TopEq == 'd') &&
             IsConvOn("MichaelsCueBF"));
}

void FirstCallDecider(i32& stopCount)
{
    SetUp(stopCount);
    CompetitiveStages();
    if (FC.CallMadeF) {
        LevelFixedF = false;
        return;
    }
    if (!FC.Left) StrongOpeningsStage();
    if (!FC.Left) OneNotrumpByRange();
    if (!FC.Left) PreemptAndStrengthStage();
    if (!FC.Left) LateOpeningRules();
    if (!FC.Left) Closing();
    LevelFixedF = false;
}

} // namespace kestrix
