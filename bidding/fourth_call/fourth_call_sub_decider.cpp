#include "bidding/fourth_call/fourth_call_sub_frame.h"

#include "bidding/common/ace_asks.h"
#include "bidding/common/doubles.h"
#include "bidding/common/pass_and_mark.h"
#include "bidding/slam/entries.h"
#include "core/auction_record.h"

namespace kestrix::fourth_call {

void FourthCallSubFrame::BidStrainAndStop()
{
    // A rule whose routine found no strain ('b', or '0' for no cue bid)
    // leaves the seat a pass: the turn still makes exactly one call.
    if (!IsCallStrainLetter(Strain)) {
        PassAndCount();
        StopNow = true;
        return;
    }
    MakeBid(Strain);
    StoreSideFourthBid();
    StopNow = true;
}

void FourthCallSubFrame::DoubleAndStop()
{
    // The call maker settles double or redouble from marks that other seats'
    // turns leave behind; the record says which one can stand now: a
    // redouble of the opponents' double of our bid, else a double of their
    // undoubled bid. When neither can (our own contract, or our side's
    // double), the seat passes.
    if (IsLegalCall(AuctionCalls, {BidLetter, 'R', 'D'})) {
        CallFlags[1] = false;
        CallFlags[2] = true;
        MakeDoubleCall();
    } else if (IsLegalCall(AuctionCalls, {BidLetter, 'D', 'b'})) {
        CallFlags[1] = true;
        CallFlags[2] = false;
        MakeDoubleCall();
    }
    if (CallFlags[0]) FinishCall();
    else PassAndCount();
    StopNow = true;
}

void FourthCallSubFrame::PenaltyDoubleAndStop()
{
    MarkPenaltyDbl();
    DoubleAndStop();
}

void LoadSubFrame(FourthCallSubFrame& f)
{
    SideLastCall(f.Last);
    SideSecondBid(f.Second);
    f.Agreed = SideAgreedSuit();
    f.AgreedNum = SideAgreedSuitNum();
    SideFirstBid(f.First);
    OppFirstBid(f.OppFirst);
    LenInSideLastCallSuit(f.LastLen);
    // The suit of the last call as LenInSideLastCallSuit leaves it in the
    // cursor; -1 when the call names no strain.
    f.LastSuit = f.LastLen < 0 ? -1 : CurSuit;
    OppSecondBid(f.OppSecond);
    SideAcesShown(f.KeyCards);
    f.SlamStage = SideSlamStage();
    SideFourthBid(f.Fourth);
    GetSideFlag(f.SideFlag);
    f.LongSuit = LongestSuit();
    f.LongLen = LongestSuitLen();
    f.LongLetter = f.LongSuit == 0 ? 't' : SuitToLetter(f.LongSuit);
}

void FourthCallSubDecider(bool& decided, bool& passWanted, bool& stopNow)
{
    stopNow = false;
    FourthCallSubFrame f{decided, passWanted, stopNow};
    f.Strain = 'b';
    LoadSubFrame(f);
    static constexpr SubRule kRunOne[] = {AceAskAndCompetitionRules, SupportDoubleRules,
                                          OpenerSupportAndNewMinorRules, MajorRaiseAndInvertedMinorRules};
    if (TrySubRules(kRunOne, f) == SubStep::End) return;
    FourthCallSubDeciderRun2(f);
}

void NewMinorForcingCall(FourthCallSubFrame& f)
{
    Auction.NewLevel = '1';
    if (HCP >= 13 && f.LongSuit >= 3 && CallIs(f.Last, '2', 't') && PartnerJumpShifted() && IsBalanced()) {
        // The balanced minor hand opposite a jump shift to 2NT goes straight
        // to notrump at the level its points reach.
        if (HCP >= 18) Auction.NewLevel = '7';
        else if (HCP == 17) Auction.NewLevel = '5';
        else if (HCP >= 15) Auction.NewLevel = '6';
        else if (TotalPts >= 15) Auction.NewLevel = '4';
        f.Strain = 't';
    } else if (f.First.Strain >= 'h' && f.LongLen >= 5 && f.LongSuit < 3 && f.LongLetter != f.First.Strain &&
               CallIs(f.Last, '2', 't') && PartnerJumpShifted()) {
        f.Strain = 'c';
    } else {
        f.Strain = f.First.Strain == 'd' ? 'c' : 'd';
    }
    if (Prefs.ANwMinorF && Auction.NewLevel == '1') NwMinorForcingAlert = true;
    SetSideCallFlag();
    f.BidStrainAndStop();
}

void MinorKeyCardAsk(FourthCallSubFrame& f)
{
    const bool queenWithoutKing = CountAces() == 3 && f.Last.Strain != f.Agreed && HasTrumpQueen() &&
                                  !HasTrumpKing() && CountKings() >= 2;
    if (IsConvOn("RKCF") && !queenWithoutKing) {
        Auction.NewLevel = '4';
        f.Strain = f.Agreed;
        MarkSideJumpBid();
        if (Prefs.ABlackwF) BlackwoodAlert = true;
        f.Decided = true;
        // Four of the agreed minor is the side's key-card ask.
        BlackwoodAsker = BidLetter;
    } else {
        StartAceAsk(f.Decided, f.Strain);
    }
}

} // namespace kestrix::fourth_call
