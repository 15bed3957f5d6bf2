// Leading a suit again: the cashing set and the partner set. South declares
// and leads, North is the dummy; the opponents' cards are the ones neither
// played nor held.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "core/state.h"
#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/auxiliary_lead_finders.h"
#include "play/suit_leads/entries.h"
#include "tests/support/last_resort_fixture.h"
#include "tests/support/play_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

struct Row {
    const char* Name;
    bool Flag;
    const char* Call;
    const char* South;
    const char* North;
    const char* Played;
    i32 Rank;
    void (*Adjust)();
    const char* Want;  // South's card, "none" when nothing is decided
};

void RunRows(const Row* begin, const Row* end, bool decidedOnEntry = false)
{
    for (const Row* r = begin; r != end; ++r) {
        SCOPED_TRACE(r->Name);
        LastResortPosition(r->South, r->North, r->Played, 2, r->Call);
        Ruffed = {};
        AvoidSuit = 0;
        LdToPartnerF = false;
        ClearSuitLedMarks();
        if (r->Adjust) r->Adjust();
        bool done = decidedOnEntry;
        ChosenSuit = decidedOnEntry ? kHearts : 0;
        ChosenCardIdx = decidedOnEntry ? 1 : 0;
        ContinueSuitRules(r->Flag, kHearts, r->Rank, done);
        EXPECT_EQ(ChosenLeadOf(kSouth, done), r->Want);
        // The suit stays the current suit whatever the rules did.
        EXPECT_EQ(CurSuit, kHearts);
    }
    Ruffed = {};
    AvoidSuit = 0;
    LdToPartnerF = false;
}

} // namespace

TEST(SuitContinuation, TopRunPlayedToReadsTheRunFromTheAce)
{
    const struct {
        const char* Played;
        i32 Rank;
        bool Want;
    } rows[] = {
        {".AKQ", kQueen, true},  {".AKQ", kKing, true}, {".AQ", kKing, false}, {".AKQJT", kTen, false},
        {".AKQJ", kJack, true}, {".KQ", kKing, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Played);
        LastResortPosition("AKQ2.32.432.5432", "JT98.54.AK5.8765", r.Played, 2);
        CurSuit = kHearts;
        EXPECT_EQ(TopRunPlayedTo(r.Rank), r.Want);
    }
}

TEST(SuitContinuation, CashingSet)
{
    const Row rows[] = {
        {"the ace and king gone: the queen", false, "4s", "AKQ2.Q32.432.432", "JT98.J54.AK5.765", ".AK", kKing, nullptr,
         "HQ"},
        {"only the ace gone: no run to the king", false, "4s", "AKQ2.Q32.432.432", "JT98.J54.AK5.765", ".A", kKing,
         nullptr, "none"},
        {"the dummy void with trumps: held back", false, "4s", "AKQ2.Q32.432.432", "JT987..AK52.7654", ".AK", kKing,
         nullptr, "none"},
        {"an opponent ruffed hearts and trumps are out: held back", false, "4s", "AKQ2.Q32.432.432",
         "JT98.J54.AK5.765", ".AK", kKing, [] { RuffedBy(kEast, kHearts) = true; }, "none"},
        {"the ace over the dummy's jack", false, "4s", "AKQ2.A32.432.432", "JT98.J54.AK5.765", "", kTwo, nullptr,
         "HA"},
        {"the ace under the dummy's Q-x-x-x: held", false, "4s", "AKQ2.A32.432.432", "JT9.Q654.AK5.765", "", kTwo,
         nullptr, "none"},
        {"notrump: the ace", false, "3n", "AKQ2.A32.432.432", "JT98.J54.AK5.765", "", kTwo, nullptr, "HA"},
        {"notrump: hearts to be avoided", false, "3n", "AKQ2.A32.432.432", "JT98.J54.AK5.765", "", kTwo,
         [] { AvoidSuit = kHearts; }, "none"},
    };
    RunRows(std::begin(rows), std::end(rows));
}

TEST(SuitContinuation, PartnerSet)
{
    const Row rows[] = {
        {"partner's ace is the next master: low to it", true, "4s", "AKQ2.Q32.432.432", "JT98.A54.AK5.765", "",
         kKing, nullptr, "H2"},
        {"the king master after the ace: cashed", true, "4s", "AKQ2.KQ3.432.432", "JT98.J54.AK5.765", ".A", kAce,
         nullptr, "HK"},
        {"notrump, the ace over partner's short suit: low to partner's master", true, "3n", "AKQ.A32.432.5432",
         "JT98.5.AKQ5.8765", "", kTwo, nullptr, "C2"},
        {"A-x over partner's singleton king: low", true, "4s", "AKQ2.A32.432.432", "JT98.K.AK54.7654", "", kTwo,
         nullptr, "H2"},
        {"notrump, the ace of the suit to cash: the ace", true, "3n", "K32.A32.K432.432", "T987..T987.T9876", "",
         kTwo, nullptr, "HA"},
        {"no suit to cash beside partner's masters: nothing", true, "3n", "K32.A32.K432.432", "T987.J5.T987.T98",
         "", kTwo, nullptr, "none"},
        {"the queen over partner's A-K-x: the queen", true, "4s", "AKQ2.Q3.5432.432", "JT98.AK5.AK5.765", "", kTwo,
         nullptr, "HQ"},
        {"Q-x under partner's A-J-x, the king out: the queen, finessing", true, "4s", "AKQ2.Q3.5432.432",
         "JT98.AJ5.AK5.765", "", kTwo, nullptr, "HQ"},
        {"K-x under partner's A-x-x-x: the king unblocks", true, "4s", "AKQ2.K3.5432.432", "JT98.A654.T76.T9", "",
         kTwo, nullptr, "HK"},
        {"low to partner's ace", true, "4s", "AKQ2.32.5432.432", "JT98.A54.AK5.765", "", kTwo, nullptr, "H2"},
        {"no rule: nothing", true, "4s", "AKQ2.32.5432.432", "JT98.K54.AK5.765", "", kTwo, nullptr, "none"},
    };
    RunRows(std::begin(rows), std::end(rows));
}

TEST(SuitContinuation, PartnerSetFinesseNotesTheSuit)
{
    LastResortPosition("AKQ2.Q3.5432.432", "JT98.AJ5.AK5.765", "", 2);
    Ruffed = {};
    LdToPartnerF = false;
    bool done = false;
    ContinueSuitRules(true, kHearts, kTwo, done);
    EXPECT_EQ(ChosenLeadOf(kSouth, done), "HQ");
    EXPECT_EQ(FinesseSuit, kHearts);
    EXPECT_TRUE(LdToPartnerF);
    LdToPartnerF = false;
    FinesseSuit = 0;
}

TEST(SuitContinuation, PartnerSetReplacesATopLeadOnlyWhenTheTopsTouch)
{
    const Row rows[] = {
        {"the queen touching partner's king: low instead", true, "4s", "AKQ2.Q32.432.432", "JT98.K54.AK5.765", "",
         kTwo, nullptr, "H2"},
        {"the jack under partner's king: the top lead stays", true, "4s", "AKQ2.J32.432.432", "JT98.K54.AK5.765", "",
         kTwo, nullptr, "HJ"},
    };
    RunRows(std::begin(rows), std::end(rows), true);
}
