// The long-fit rules of the declaring side's notrump leads, on fixed
// positions: South declarer (North the dummy), the earlier blocks left
// undecided. Hands read spades, hearts, clubs, diamonds; the opponents'
// cards are only those played.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/play_state.h"
#include "core/prefs.h"
#include "core/state.h"
#include "play/notrump/nt_decl_lead_frame.h"
#include "play/predicates/play_analyses.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/predicates/start_of_play.h"
#include "tests/support/nt_defence_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

using Trick1 = std::vector<std::pair<i32, const char*>>;

struct Position {
    const char* North;
    const char* South;
    const char* Played;
    i32 LongFit = 0;     // LongFitSuit as the dispatcher left it
    i32 Margin = 0;      // TrickMargin
    i32 LongSuit = 0;    // LongSuitNT on entry
    bool HandedOver = false;  // reached from the honour-suit block's hand-over
};

struct Outcome {
    std::string Lead;
    i32 LongSuitAfter = 0;
};

Outcome BlockRun(const Position& p)
{
    const Trick1 last{{4, "D5"}, {1, "D7"}, {2, "D8"}, {3, "DA"}};
    NTDefencePos d{{p.North, "", p.South, ""}, p.Played, last, 3, 2};
    SetNTDefence(d);
    LongSuitMarksNS = LongSuitMarksEW = TLongSuitMarkRec{};
    for (i32 s = 1; s <= 4; ++s) AceSuitMark(s) = false;
    LongSuitNT = p.LongSuit;
    SuitMemo = 0;
    NTShortfallF = false;
    TrickMargin = p.Margin;
    LongFitSuit = p.LongFit;
    ChosenSuit = 0;
    ChosenCardIdx = 0;
    CurSuit = LeadCard.Suit;
    TNTDeclLeadFrame f;
    LoadNTDeclLeadFrame(f);
    if (p.HandedOver) f.Resume = TNTDeclResume::LongFitStart;
    bool Done = false;
    NTDeclLongFitBlockRules(Done, f);
    return {ChosenLeadOf(3, Done), LongSuitNT};
}

struct Case {
    const char* Name;
    Position Pos;
    const char* Want;
};

} // namespace

TEST(NTDeclLongFitBlock, NotrumpLongSuitAndLongFit)
{
    const TPrefsRec keep = Prefs;
    const Case cases[] = {
        {"hearts the side's notrump long suit, South holding its master: the ace",
         {"J65.6543.765.643", "K32.AK32.A432.K", "...A875", 0, 1, kHearts}, "HA"},
        {"without the notrump long suit the search for a suit to lead again finds the diamond king",
         {"J65.6543.765.643", "K32.AK32.A432.K", "...A875", 0, 1, 0}, "DK"},
        {"dummy's A-Q-J-x-x over South's K-x, no trick to spare: the king from the shorter hand",
         {"AQJ65.654.765.64", "K2.AK32.A432.K3", "...A875", kSpades, 0, 0}, "SK"},
        {"the same reached from the honour-suit block's hand-over with a trick to spare",
         {"AQJ65.654.765.64", "K2.AK32.A432.K3", "...A875", kSpades, 1, 0, true}, "SK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(BlockRun(c.Pos).Lead, c.Want);
    }
    Prefs = keep;
}

// The long fit becomes the side's notrump long suit when its rules run.
TEST(NTDeclLongFitBlock, LongFitBecomesTheNotrumpLongSuit)
{
    const TPrefsRec keep = Prefs;
    EXPECT_EQ(BlockRun({"AQJ65.654.765.64", "K2.AK32.A432.K3", "...A875", kSpades, 0, 0}).LongSuitAfter, kSpades);
    EXPECT_EQ(BlockRun({"AQJ65.654.765.64", "K2.AK32.A432.K3", "...A875", 0, 0, 0}).LongSuitAfter, 0);
    Prefs = keep;
}
