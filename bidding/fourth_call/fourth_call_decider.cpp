#include "bidding/fourth_call/entries.h"

#include "bidding/fourth_call/ace_reply.h"
#include "bidding/two_bids/entries.h"
#include "core/auction_record.h"
#include "core/calls.h"
#include "core/conventions.h"
#include "core/evaluation.h"
#include "core/first_bid_tests.h"
#include "core/seats.h"
#include "core/sides.h"
#include "bidding/common/reads.h"

namespace kestrix {

namespace {


bool OppsBidNoSuit()
{
    TCallRec first, second;
    OppFirstBid(first);
    OppSecondBid(second);
    const WideChar last = OppLastSuit();
    auto suit = [](WideChar s) { return s == 'c' || s == 'd' || s == 'h' || s == 's'; };
    return !suit(first.Strain) && !suit(second.Strain) && !suit(last);
}

void PassHere(bool& decided)
{
    PassBid();
    CountPass();
    decided = true;
}

// The strong-two auction: the grand slam in notrump, the passes at the
// slam level, the reply to an ace ask, or the responder's rebid rules.
void StrongTwoFourthCall(bool& decided)
{
    TCallRec last, second, oppFirst;
    SideLastCall(last);
    SideSecondBid(second);
    OppFirstBid(oppFirst);
    const TCallRec& c = Auction.Contract;
    const i32 level = LevelNum(c.Level);
    if (last.Level == '6' && last.Strain == 't' && level < 7 && second.Strain == 't' && TotalPts >= 13) {
        Auction.NewLevel = '1';
        WideChar strain = 't';
        MakeBid(strain);
        decided = true;
        return;
    }
    if (level > 5 && OppsBidNoSuit()) {
        PassHere(decided);
        return;
    }
    const bool ask = (IsConvOn("BlackWoodF") && last.Level == '4' && last.Strain == 't') ||
                     (IsConvOn("GerberF") && last.Level == '4' && last.Strain == 'c');
    const bool oppsHighMajor = oppFirst.Level == '4' &&
                               (oppFirst.Strain == 'h' || oppFirst.Strain == 's' || oppFirst.Strain == 't');
    if (ask && second.Strain != 't' && !oppsHighMajor) {
        MakeAceAskReply(decided);
        if (decided) return;
    }
    if (c.By == PartnerLetter() && level >= 6 && LetterIsNone(BlackwoodAsker) && LetterIsNone(GerberAsker) && !SideCueBid()) {
        PassHere(decided);
        return;
    }
    FourthCallAfterStrongTwo(decided);
    if (decided && c.By == BidLetter) StoreSideFourthBid();
}

} // namespace

// The fourth calls after the side's two-level openings; the other rules of
// the fourth call come later, and until then the seat records nothing and
// the auction loop passes for it.
void FourthCallDecider()
{
    PassChosenF = false;
    CallFlags[0] = false;
    const i32 callsAtStart = RecordedCallCount();
    if (!SideOpenedWeakTwo()) return;
    LoadBidderValues();
    TCallRec first;
    SideFirstBid(first);
    bool decided = false;
    WideChar strain = 'b';
    if (first.Strain != 'c' && !(first.Strain == 'd' && IsConvOn("BenjF"))) {
        FourthCallAfterWeakTwo(decided, strain);
        if (Auction.Contract.By == BidLetter && RecordedCallCount() > callsAtStart) StoreSideFourthBid();
    } else if (SideFirstBidStrongTwo()) {
        StrongTwoFourthCall(decided);
    } else {
        return;
    }
    LaterRoundF = true;
    // A pass chosen alone, or a decision that entered no call, is made here.
    if (RecordedCallCount() == callsAtStart && (PassChosenF || decided)) {
        PassBid();
        CountPass();
    }
}

} // namespace kestrix
