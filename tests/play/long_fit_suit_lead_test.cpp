// The leads around the side's longest combined suit, each group called
// directly after the entry values are taken as the routine takes them.
// North declares spades and is on lead after winning every trick so far;
// South is the dummy; hearts are the long fit.
#include <gtest/gtest.h>

#include <string>

#include "play/predicates/lead_state.h"
#include "play/predicates/predicates.h"
#include "play/suit_leads/entries.h"
#include "play/suit_leads/long_fit_frame.h"
#include "tests/support/lead_chain_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

enum class Group { First, Second, Whole };

struct Row {
    const char* Name;
    const char* North;
    const char* South;
    i32 TrumpsGone;  // the opponents' highest trumps already played
    void (*Adjust)();
    const char* Want;  // North's card, "none" when nothing was decided
};

std::string RunLongFit(Group g, const Row& r, bool* fired = nullptr, const char* contract = "4s",
                       const char* east = "..AQJ.KJT")
{
    NorthToLeadAfterAce(contract, 2, r.North, r.South, east, r.TrumpsGone, kClubs, false);
    LongFitSuit = kHearts;
    OpeningLd = TOpeningLdRec{};
    BidHand = {};
    if (r.Adjust) r.Adjust();
    bool done = false;
    if (g == Group::Whole) {
        LongFitSuitRules(done);
        return NorthChoice(done);
    }
    TLongFitFacts f = LongFitEntryValues();
    if (g == Group::First) {
        const bool ended = LongFitTopsAndFinesses(done, f);
        if (fired) *fired = ended;
    } else {
        LongFitPlansAndLowLeads(done, f);
    }
    return NorthChoice(done);
}

template <std::size_t N>
void RunRows(Group g, const Row (&rows)[N])
{
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        EXPECT_EQ(RunLongFit(g, r), r.Want);
    }
}

void OpenedWithHeartKing()
{
    OpeningLd = TOpeningLdRec{kWest, kKing, kHearts, 'W'};
    PlayedCards[kHearts][1] = TCardRec{kKing, kHearts};
    PlayedCards[kHearts][1].Seat = kWest;
}

} // namespace

TEST(LongFitSuitLeads, LowTrumpTowardPartnersEntryOrTheFitChosenAgain)
{
    // Diamonds are trumps here, so that partner's entry is the spade ace.
    const Row decides{"trumps drawn, partner's spade entry, North's low trump under partner's king",
                      "32.KQ32.432.Q2", "AK5.J54.765.KJ3", 8, nullptr, "D2"};
    EXPECT_EQ(RunLongFit(Group::First, decides, nullptr, "4d", "..AQJ."), decides.Want);

    const Row passes{"North's trumps over partner's: not this rule, and the fit is chosen again", "32.KQ32.432.Q8",
                     "AK5.J54.765.543", 8, nullptr, "none"};
    bool fired = true;
    EXPECT_EQ(RunLongFit(Group::First, passes, &fired, "4d", "..AQJ."), "none");
    EXPECT_FALSE(fired);
    EXPECT_EQ(ChosenSuit, kHearts);
}

TEST(LongFitSuitLeads, FinesseAndPartnersAceAfterTheOpeningKing)
{
    const Row rows[] = {
        {"A-J opposite 10-9 with the king and queen out: the top card starts the finesse", "AK2.AJ32.32.32",
         "J543.T95.765.AK", 3, nullptr, "HA"},
        {"the king already gone: not the finesse", "AK2.AJ32.32.32", "J543.T95.765.AK", 3,
         [] { PlayedCards[kHearts][1] = TCardRec{kKing, kHearts}; }, "none"},
        {"jack third under partner's ace after the opening king: the jack", "AK2.J32.432.32", "J543.A54.765.54", 3,
         OpenedWithHeartKing, "HJ"},
        {"partner's A-J after the opening king: North's lowest", "AK2.T32.432.32", "J543.AJ4.765.54", 3,
         OpenedWithHeartKing, "H2"},
        {"no opening king: not this rule", "AK2.T32.432.32", "J543.AJ4.765.54", 3, nullptr, "none"},
    };
    RunRows(Group::First, rows);
    // The finesse notes its suit.
    RunLongFit(Group::First, rows[0]);
    EXPECT_EQ(FinesseSuit, kHearts);
}

TEST(LongFitSuitLeads, LowInTheFitOrItsTopCardAtLast)
{
    const Row rows[] = {
        {"no master in the fit: the lowest heart", "AK2.K32.432.32", "J543.Q54.765.54", 3, nullptr, "H2"},
        {"North's ace over partner's queen: the top heart at last", "AK2.A32.432.32", "J543.Q54.765.54", 3, nullptr,
         "HA"},
    };
    RunRows(Group::Second, rows);
}

TEST(LongFitSuitLeads, LeaderVoidInTheFitLeadsNothingHere)
{
    const Row r{"North void in hearts", "AK2..5432.5432", "J543.Q54.765.54", 3, nullptr, "none"};
    EXPECT_EQ(RunLongFit(Group::Whole, r), "none");
}

TEST(LongFitSuitLeads, QueenSecondWithPartnersHonour)
{
    const Row rows[] = {
        {"A-Q opposite partner's K-x: low or top by the shared picker", "AK2.AQ32.432.32", "J543.K5.765.54", 3,
         nullptr, "H2"},
        {"partner's K-x-x: not this rule, the top heart at last", "AK2.AQ32.432.32", "J543.K54.765.54", 3, nullptr,
         "HA"},
    };
    RunRows(Group::Second, rows);
}

TEST(LongFitSuitLeads, TopOfAStrongDealtFit)
{
    // The leader's dealt hand as the dispatcher evaluates it: no heart has gone.
    auto dealtAsHeld = [] { BidHand = Hands[kNorth]; };
    const Row rows[] = {
        {"A-K-J-x-x dealt opposite a doubleton: the top heart", "AK2.AKJ32.32.32", "J543.54.765.54", 3, dealtAsHeld,
         "HA"},
        {"A-K-J-x dealt, only four: not this rule", "AK2.AKJ3.432.32", "J543.54.765.54", 3, dealtAsHeld, "none"},
        {"partner with three hearts: not this rule", "AK2.AKJ32.32.32", "J543.654.765.5", 3, dealtAsHeld, "none"},
        {"a heart already played: not this rule", "AK2.AKJ32.32.32", "J543.54.765.54", 3,
         [] {
             BidHand = Hands[kNorth];
             PlayedCards[kHearts][1] = TCardRec{kQueen, kHearts};
         },
         "none"},
    };
    RunRows(Group::First, rows);
}
