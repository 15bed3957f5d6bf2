// The declaring side's lead in a notrump contract after the first trick,
// declarer or dummy on lead: the shared entry values, a recorded plan
// continued at once, the two larger cascades, then the rule blocks in
// their order with the hand-overs between them.
#include "core/cursor_scope.h"
#include "core/evaluation.h"
#include "core/hand_shape.h"
#include "core/play_state.h"
#include "play/notrump/entries.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/notrump/nt_lead_frame.h"
#include "play/predicates/counting.h"
#include "play/predicates/find_side_bid_honour_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/short_reads.h"
#include "play/suit_leads/entries.h"

namespace kestrix {

namespace {

using F = TNTDeclLeadFrame;

// A plan recorded at an earlier trick for the side's plan suit goes on.
bool RecordedPlanContinues()
{
    return SuitPlanSet && PlanSuits[0] > 0 && PlanSuits[0] == LeadPlan.DeclSuit;
}

struct TBlock {
    TNTDeclResume StartsAt;  // the hand-over that reaches this block (None: only in order)
    void (*Run)(bool&, F&);
};

// In their order. A hand-over passes over every block before the one it
// names; the long-fit block itself starts at its long-fit rules then.
constexpr TBlock kBlocks[] = {
    {TNTDeclResume::None, NTDeclFirstBlockRules},
    {TNTDeclResume::None, NTDeclLongSuitBlockRules},
    {TNTDeclResume::None, NTDeclDevSuitBlockRules},
    {TNTDeclResume::None, NTDeclHonourSuitBlockRules},
    {TNTDeclResume::TenaceBlock, NTDeclTenaceBlockRules},
    {TNTDeclResume::None, NTDeclDefenceAwareBlockRules},
    {TNTDeclResume::LongFitStart, NTDeclLongFitBlockRules},
    {TNTDeclResume::None, NTDeclClosingBlockRules},
};

constexpr i32 kBlockCount = static_cast<i32>(sizeof(kBlocks) / sizeof(kBlocks[0]));

// The index of the block a hand-over goes on at; 0 for none.
i32 BlockOf(TNTDeclResume r)
{
    if (r == TNTDeclResume::None) return 0;
    for (i32 i = 0; i < kBlockCount; ++i)
        if (kBlocks[i].StartsAt == r) return i;
    return 0;
}

} // namespace

// The held-length counters are filled with declarer's present lengths
// whichever hand is on lead (dummy's are counted by the dispatcher into the
// counted-length counters).
void LoadNTDeclLeadFrame(TNTDeclLeadFrame& f)
{
    f.SkipF = false;
    f.SuitLedLast = CurSuit;
    f.SideMemoSuit = RememberedSuitForSide();
    f.Partner = PartnerSeat();
    TCallRec bidHonour;
    FindSideBidHonourSuit(bidHonour);
    f.SideBidHonourSuit = LetterToSuit(bidHonour.Strain);
    f.IsDecl = IsDeclarer();
    f.BothOutSuit = BothOppsOutOfSomeSuit();
    f.AnyLongMark = AnyLongSuitMarked();
    f.TricksDone = CardsPlayedByCurSeat();
    {
        CursorScope keep(BidLetter, EvalSeat, BidSeat);
        SavedSeat = CurSeat;
        CountSuitLengths();
        f.DealtLongLen = LongestSuitLen();
        f.DealtLongSuit = LongestSuit();
        if (BidLetter == DummyLetter) {
            CountPartnerSuits();
            BidSeat = CurSeat = SavedSeat;
        }
        CurSeat = SavedSeat;
    }
    if (BidLetter != DummyLetter) CountBidSeatSuits();
    CurSuit = LeadCard.Suit;
    f.StopF = false;
}

void NTLeadRules(bool& Done)
{
    if (!IsSeat(CurSeat)) return;
    F f;
    LoadNTDeclLeadFrame(f);
    if (RecordedPlanContinues()) LaterLeadRules(Done);
    if (!Done) NTInit2Rules(Done);
    CurSuit = LeadCard.Suit;
    if (!Done) {
        FurtherOffNTLeadRules(Done, f.StopF, f.SkipF);
        if (f.SkipF) f.Resume = TNTDeclResume::TenaceBlock;
    }
    // The blocks run whether or not Done is set: a few of their rules act
    // on a card already chosen and revise it.
    for (i32 i = 0; i < kBlockCount && !f.Ended; ++i) {
        if (i < BlockOf(f.Resume)) continue;
        kBlocks[i].Run(Done, f);
    }
}

} // namespace kestrix
