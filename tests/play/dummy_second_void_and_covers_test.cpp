// The dummy's later and final second-hand rules: covers, ducks, the second
// card with the top recorded, discards when void, and the low card at the
// end.
#include <gtest/gtest.h>

#include "core/play_state.h"
#include "play/lead_dispatch/lead_dispatch.h"
#include "play/predicates/partner_low_singleton_suit.h"
#include "play/predicates/predicates.h"
#include "play/predicates/rule_memory.h"
#include "play/second_hand/dummy_second.h"
#include "tests/support/play_fixture.h"
#include "tests/support/trick_fixture.h"

using namespace kestrix;
using namespace kestrix::test;

namespace {

// South declares; West leads and the dummy (North) plays second.
void SetDummySecond(const char* call, const char* north, const char* south, const char* lead)
{
    ClearPlayRuleMemory();
    SetTable({call, 3, {north, "", south, ""}, "", {{4, lead}}, 1});
    OpeningLd = TOpeningLdRec{};
    SavedSeat = kNorth;
    CurSuit = CurrentTrick[1].Suit;
    FindLowestWinningCd(false);
    CurSuit = CurrentTrick[1].Suit;
}

std::string WinnerText()
{
    if (!IsSuit(WinningCard.Suit) || WinningCard.Rank == 0) return "none";
    return std::string(1, " SHCD"[WinningCard.Suit]) + " 23456789TJQKA"[WinningCard.Rank];
}

struct Case {
    const char* Name;
    const char* Call;
    const char* North;  // the dummy
    const char* South;  // the declarer, to play last
    const char* Lead;
    const char* Want;
    const char* Winner;  // the trick's winning-card record afterwards
};

void RunCases(const Case* begin, const Case* end)
{
    for (const Case* c = begin; c != end; ++c) {
        SetDummySecond(c->Call, c->North, c->South, c->Lead);
        bool done = false;
        CompleteSecondCdRules(done);
        EXPECT_TRUE(done) << c->Name;
        EXPECT_EQ(CursorCardText(), c->Want) << c->Name;
        EXPECT_EQ(WinnerText(), c->Winner) << c->Name;
    }
}

} // namespace

TEST(DummySecondHandLater, CoversAndDucksOverTheCardLed)
{
    const Case cases[] = {
        {"the ace over the king led beside the declarer's queen", "4h", "A32.J32.98.5432", "Q54.AKQ54.32.AK", "SK", "SA",
         "SA"},
        {"the king over the jack led with K-Q-9", "4h", "KQ9.J32.98.5432", "54.AKQ54.32.AK76", "SJ", "SK", "SK"},
        {"the queen from K-Q-x with the ace out", "4h", "KQ5.J32.98.5432", "862.AKQ54.32.AK", "S4", "SQ", "SQ"},
        {"the jack over the king's three-card suit", "4h", "J5.J32.987.5432", "K84.AKQ54.32.AK", "S3", "SJ", "SJ"},
        {"the king over the queen led with K-J", "4h", "KJ5.J32.98.5432", "432.AKQ54.32.AK", "SQ", "SK", "SK"},
    };
    RunCases(std::begin(cases), std::end(cases));
}

TEST(DummySecondHandLater, PlaysTheSecondCardWithTheTopRecorded)
{
    const Case cases[] = {
        {"the nine from J-9-x opposite K-10-x", "3t", "J92.J32.987.543", "KT3.AKQ.5432.AK", "S6", "S9", "SJ"},
        {"the queen from Q-9-x opposite K-x-x", "3t", "Q92.J32.987.543", "K43.AKQ.5432.AK", "S6", "SQ", "SQ"},
        {"the ten from K-10-x opposite Q-x-x", "3t", "KT2.J32.987.543", "Q53.AKQ.5432.AK", "S4", "ST", "SK"},
    };
    RunCases(std::begin(cases), std::end(cases));
}

TEST(DummySecondHandLater, EndsLowWhenNoRuleApplies)
{
    const Case cases[] = {
        {"low from small cards", "4h", "432.J32.987.5432", "765.AKQ54.32.AK", "S9", "S2", "S9"},
        {"low from small cards in notrump", "3t", "432.J32.987.543", "765.AKQ.5432.AK", "S9", "S2", "S9"},
    };
    RunCases(std::begin(cases), std::end(cases));
}

TEST(DummySecondHandLater, ShedsASingletonWhenVoidInTheSuitLed)
{
    struct Row {
        const char* Name;
        const char* North;
        const char* South;
        const char* Want;
    } rows[] = {
        {"a low singleton club", ".J32.5.98765432", "432.AKQ54.Q32.A", "C5"},
        {"a bare jack with the side's master out", ".J32.J.98765432", "432.AKQ54.Q32.A", "CJ"},
    };
    for (const Row& r : rows) {
        SetDummySecond("4h", r.North, r.South, "SK");
        bool done = false;
        CompleteSecondCdRules(done);
        EXPECT_TRUE(done) << r.Name;
        EXPECT_EQ(CursorCardText(), r.Want) << r.Name;
    }
}

TEST(DummySecondHandLater, KeepsABareJackWhenPartnerHoldsTheMaster)
{
    SetDummySecond("4h", ".J32.J.98765432", "432.AKQ54.A32.A", "SK");
    bool done = false;
    CompleteSecondCdRules(done);
    EXPECT_NE(CursorCardText(), "CJ");
}

TEST(DummySecondHandLater, PartnerLowSingletonSuitFindsTheSuit)
{
    struct Row {
        const char* Name;
        const char* North;
        const char* South;
        bool Found;
        i32 Suit;  // CurSuit afterwards
    } rows[] = {
        {"partner's low singleton club", "A32.J32.9876.543", "Q54.AKQ54.5.AK2", true, kClubs},
        {"a singleton ten is too high", "A32.J32.9876.543", "Q54.AKQ54.T.AK2", false, kSpades},
        {"the seat's own master is skipped", "A32.J32.A987.543", "Q54.AKQ54.5.K32", false, kSpades},
        {"trumps are never the suit", "A32.J32.9876.543", "Q54.5.AKQ54.AK2", false, kSpades},
    };
    for (const Row& r : rows) {
        SetTable({"4h", 3, {r.North, "", r.South, ""}, "", {{4, "S9"}}, 1});
        CurSuit = kSpades;
        CurCardIdx = 3;
        EXPECT_EQ(PartnerLowSingletonSuit(), r.Found) << r.Name;
        EXPECT_EQ(CurSuit, r.Suit) << r.Name;
        if (r.Found) {
            EXPECT_EQ(CurCardIdx, 1) << r.Name;
        }
    }
}

TEST(DummySecondHandLater, DucksTheAceOfALongFitAndPlansToLeadIt)
{
    SetDummySecond("4h", "A5432.J7632.9.5", "876.AKQ98.32.AK2", "SQ");
    SolidTrumps = true;
    bool done = false;
    CompleteSecondCdRules(done);
    EXPECT_TRUE(done);
    EXPECT_EQ(CursorCardText(), "S2");
    EXPECT_EQ(FollowUpLead.Suit, kSpades);
    EXPECT_EQ(FollowUpLead.Seat, kNorth);
}

TEST(DummySecondHandLater, WinsWithTheAceWhenTheTrumpsAreNotSolid)
{
    SetDummySecond("4h", "A5432.J7632.9.5", "876.AKQ98.32.AK2", "SQ");
    SolidTrumps = false;
    bool done = false;
    CompleteSecondCdRules(done);
    EXPECT_TRUE(done);
    EXPECT_NE(CursorCardText(), "S2");
    EXPECT_EQ(FollowUpLead.Suit, 0);
}
