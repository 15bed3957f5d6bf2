// The dummy's card at second hand: its facts, its first-trick steps, the
// rule stages in order, and the lowest card kept or replaced at the end.
#include "core/auction_position.h"
#include "core/play_state.h"
#include "core/prefs.h"
#include "core/seats.h"
#include "core/sides.h"
#include "play/following/entries.h"
#include "play/predicates/counting.h"
#include "play/predicates/holding_services.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/notrump_services.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/suit_marks.h"
#include "play/predicates/trump_tests.h"
#include "play/second_hand/dummy_second.h"
#include "play/second_hand/dummy_second_card.h"
#include "play/second_hand/pending_following_rules.h"

namespace kestrix {

SecondAct PlayLedCard(bool& Decided, const TDummySecondFacts& f, i32 k)
{
    CurSuit = f.LedSuit;
    CurCardIdx = k;
    Decided = true;
    UpdateTrickWinner();
    return SecondAct::Done;
}

static void ComputeDummySecondFacts(bool& Decided, TDummySecondFacts& f)
{
    f.Partner = PartnerSeat();
    SideFirstBid(f.SideBid);
    Decided = false;
    CurSuit = CurrentTrick[1].Suit;
    OppFirstBid(f.OppBid);
    f.LedSuit = CurSuit;
    if (SuitContract) {
        f.MoreTrumps = SideHasMoreTrumps();
        SolidTrumpsAKQ();
    }
    CurSuit = f.LedSuit;
    TCallRec call{'0', '0', '0'};
    FindSideBidSuitWithHonour(call);
    f.HonourBidSuit = LetterToSuit(call.Strain);
    f.TrumpsCounted = TrumpsAllAccounted();
    f.PlayedByMe = CardsPlayedByCurSeat();
    f.Trump = DealState.TrumpSuit;
}

// The dummy's first card of the deal.
static void DummyFirstTrickSteps(bool& Decided, const TDummySecondFacts& f)
{
    if (!SuitContract) {
        const char oppLevel = f.OppBid.Level;
        const bool strongBid = (oppLevel >= '3' && oppLevel <= '7') || (oppLevel == '2' && f.SideBid.Strain != 't');
        if (strongBid && f.LedSuit == OpeningLd.Suit && (!RankAccountedFor(kAce) || !RankAccountedFor(kKing)))
            RememberSuitForSide();
        ComputeTopCardScore();
    }
    DummyTrickOneRules(Decided);
}

// Advanced play keeps the lowest card under the declarer's master, unless
// a later review finds a better one.
static bool LowCardGate(const TDummySecondFacts& f)
{
    return Prefs.Advanced != 0 && PartnerTopIsMaster() && f.LedSuit != f.HonourBidSuit &&
           ChooseLowestInCurSuit() != 0;
}

void DeclSideSecondCd(bool& Decided)
{
    TDummySecondFacts f;
    ComputeDummySecondFacts(Decided, f);
    if (SuitContract && f.LedSuit == f.Trump) TrumpLedF = true;
    if (f.PlayedByMe == 0) {
        DummyFirstTrickSteps(Decided, f);
        if (Decided) return;
    }
    // Stage one: the first rule that fires ends it.
    if (!DummySecondSlamTenaceRules(Decided, f) && !DummySecondAceRules(Decided, f))
        DummySecondMasterRules(Decided, f);
    if (Decided) return;
    // Stage two.
    if (DummySecondOpeningRules(Decided, f)) return;
    if (LowCardGate(f)) {
        DummySecondLowCardReview(f);
        UpdateTrickWinner();
        Decided = true;
        return;
    }
    if (DummySecondRuffRules(Decided, f)) return;
    CompleteSecondCdRules(Decided);
}

} // namespace kestrix
